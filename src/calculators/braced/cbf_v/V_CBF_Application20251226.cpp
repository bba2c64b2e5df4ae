// The chevron designer with every storey's braces fixed to "V".
#include "calculators/braced/chevron/designer_window.h"
#include "framework/registry.h"

namespace kelvaron::calc::cbf_v_brace::v_cbf_application20251226 {

class CBFCalcGUI : public chevron::DesignerWindow {
public:
    CBFCalcGUI() : DesignerWindow(braced::BraceType::V, QStringLiteral("V-Brace CBF Design")) {}
};

}  // namespace kelvaron::calc::cbf_v_brace::v_cbf_application20251226

KELVARON_REGISTER_WINDOW("Braces/04-CBF-V-Brace", "V_CBF_Application20251226", "CBFCalcGUI",
                         kelvaron::calc::cbf_v_brace::v_cbf_application20251226::CBFCalcGUI)

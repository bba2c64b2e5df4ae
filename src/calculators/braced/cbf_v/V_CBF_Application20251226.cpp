// The chevron designer with every storey's braces fixed to "V".
#include "calculators/braced/chevron/designer_window.h"
#include "framework/registry.h"

namespace kelvaron::calc::braced::cbf_v::v_cbf_application20251226 {

class CBFCalcGUI : public calc::braced::chevron::DesignerWindow {
public:
    CBFCalcGUI() : DesignerWindow(kelvaron::braced::BraceType::V, QStringLiteral("V-Brace CBF Design")) {}
};

}  // namespace kelvaron::calc::braced::cbf_v::v_cbf_application20251226

KELVARON_REGISTER_WINDOW("Braces/04-CBF-V-Brace", "V_CBF_Application20251226", "CBFCalcGUI",
                         kelvaron::calc::braced::cbf_v::v_cbf_application20251226::CBFCalcGUI)

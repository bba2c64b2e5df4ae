// The chevron designer with every storey's braces fixed to "Invert V".
#include "calculators/braced/chevron/designer_window.h"
#include "framework/registry.h"

namespace kelvaron::calc::cbf_invert_v_brace::inverted_v_cbf_application20251226 {

class CBFCalcGUI : public chevron::DesignerWindow {
public:
    CBFCalcGUI() : DesignerWindow(braced::BraceType::InvertV, QStringLiteral("Inverted V-Brace CBF Design")) {}
};

}  // namespace kelvaron::calc::cbf_invert_v_brace::inverted_v_cbf_application20251226

KELVARON_REGISTER_WINDOW("Braces/03-CBF-Invert-V-Brace", "Inverted_V_CBF_Application20251226", "CBFCalcGUI",
                         kelvaron::calc::cbf_invert_v_brace::inverted_v_cbf_application20251226::CBFCalcGUI)

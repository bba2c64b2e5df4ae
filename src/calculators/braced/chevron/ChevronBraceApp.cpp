// The free chevron braced-frame designer: every storey takes "V", "Invert V"
// or "Modify Brace" (an "Invert V" storey under a "V" storey pairs with it).
// It runs only by itself.
#include "calculators/braced/chevron/designer_window.h"
#include "framework/registry.h"

namespace kelvaron::calc::braced::chevron::main {

class ChevronBraceApp : public DesignerWindow {
public:
    ChevronBraceApp() : DesignerWindow(std::nullopt, QStringLiteral("Chevron Brace Design")) {}
};

}  // namespace kelvaron::calc::braced::chevron::main

KELVARON_REGISTER_WINDOW("SeismicChapter/Brace/CBF", "main", "ChevronBraceApp",
                         kelvaron::calc::braced::chevron::main::ChevronBraceApp)

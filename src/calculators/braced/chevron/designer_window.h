#pragma once
// The chevron braced-frame designer's main window: a storey list, the input
// pane on the left and the results pane on the right (extra width 1 : 3, the
// input pane at least 300 px wide, and as wide as its pages need where the
// screen has no room for its share). The free designer lets every storey take
// "V", "Invert V" or "Modify Brace"; the two catalogue designers fix one
// arrangement.
#include <QMainWindow>

#include <memory>
#include <optional>

#include "core/braced/floor_record.h"

namespace kelvaron::calc::braced::chevron {

namespace input_pane {
class InputModule;
}
namespace results_pane {
class VisualizationModule;
}

class DesignerWindow : public QMainWindow {
    Q_OBJECT
public:
    // `fixed_type`: the one arrangement of every storey, or none (free).
    DesignerWindow(std::optional<kelvaron::braced::BraceType> fixed_type, const QString& title);
    ~DesignerWindow() override;

    kelvaron::braced::DataManager data_manager;
    input_pane::InputModule* input_module = nullptr;
    results_pane::VisualizationModule* visualization_module = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keep_input_pane_width();
};

}  // namespace kelvaron::calc::braced::chevron

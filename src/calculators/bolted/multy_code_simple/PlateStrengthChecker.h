#pragma once
// Design tensile strength of a bolted plate (clause 10-2-2-5 with 10-2-3):
// yielding on the gross section, rupture on the least net section of the
// straight hole columns, the staggered paths of a genetic search and the
// exact least chain; the plate, its holes, the column sections and the
// governing section drawn at equal scale. A secondary window of the
// comprehensive bolt-connection calculator, which opens it with copies of
// its plate values and holes; started by itself it shows a sample plate.
#include <optional>
#include <vector>

#include "core/bolted/plate_tension.h"
#include "framework/window/calculator_window.h"

class QLabel;
class QListWidget;

namespace kelvaron::ui {
class ChartView;
}

namespace kelvaron::calc::bolted::multy_code_simple {

// The frame both windows of this folder share: Persian first, Vazirmatn 12,
// no export or picture, the own middle panel, one row as wide as its panel.
ui::WindowConfig folder_config(const QRect& geometry);

}  // namespace kelvaron::calc::bolted::multy_code_simple

namespace kelvaron::calc::bolted::multy_code_simple::plate_strength_checker {

// What the opener hands over: numbers, not its fields.
struct PlateValues {
    double width = 100.0;      // mm
    double height = 50.0;      // mm
    double thickness = 10.0;   // mm
    double fy = 240.0;         // MPa
    double fu = 400.0;         // MPa
    double tu = 100.0;         // kN
    // x, y and the width d deducted for each hole, in the opener's order.
    std::vector<::kelvaron::bolted::PlateHole> holes;
    // The part of each d beyond the hole's nominal width (mm): 2 where the
    // opener gives its holes' nominal widths plus 2 mm, 0 where d is taken
    // as it stands.
    double hole_allowance = 0.0;
    // X, or Y: sections across the width.
    ::kelvaron::bolted::ForceDirection force = ::kelvaron::bolted::ForceDirection::X;
};

// The sample plate: 100 x 50 x 10, Fy 240, Fu 400, Tu 100, holes (20, 25)
// and (80, 25) of d 20.
PlateValues sample_plate();

class PlateStrengthChecker : public ui::CalculatorWindow {
    Q_OBJECT
public:
    // Started by itself: the sample plate.
    PlateStrengthChecker();
    // Opened by a calculator; `parent` (may be null) owns it as a window of its own.
    explicit PlateStrengthChecker(PlateValues values, QWidget* parent = nullptr);

    // The values of the last calculation (the received ones before it).
    PlateValues plate;
    // The search each Calculate runs: the genetic search drawing from the
    // process's unseeded source.
    ::kelvaron::bolted::GeneticSearcher path_search;
    std::optional<::kelvaron::bolted::PlateTensionResult> evaluation;

    ui::NumberField width_field, height_field, thickness_field, fy_field, fu_field, tu_field;
    ui::ChartView* canvas = nullptr;
    QLabel* result_text = nullptr;
    QListWidget* hole_list = nullptr;
    QPushButton* lang_button = nullptr;

    // What the drawing shows, in plate coordinates, for a look at it.
    std::vector<::kelvaron::bolted::Path> drawn_sections;
    ::kelvaron::bolted::Path drawn_governing;

public Q_SLOTS:
    void toggle_language();
    void plot_plate();

protected:
    void fill_panel(ui::PanelPart part, QVBoxLayout* layout) override;
    // Each field in its order must hold a number above 0: the first that
    // does not is refused, named by its label.
    void check_at_calculate(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    // The summary and the drawing of the calculation shown.
    void calculated() override;

private:
    void declare();
    QString section_name() const;
    // The number typed into `field` (read as every number field reads), or nothing.
    std::optional<double> typed(ui::NumberField field) const;
    QStringList hole_lines() const;
    QString summary(double tu) const;
};

}  // namespace kelvaron::calc::bolted::multy_code_simple::plate_strength_checker

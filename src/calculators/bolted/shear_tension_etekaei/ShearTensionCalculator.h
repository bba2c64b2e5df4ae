#pragma once
// Bearing-type bolts of a group under tension and two-way shear (10-2-9-3-6):
// the shared bolt-group editor, the spacing table, the resistance table bolt
// by bolt with the critical bolt's summary, its interaction diagram, and the
// two-sheet workbook.
#include "calculators/bolted/bolt_group/bolt_group_window.h"

namespace kelvaron::calc::bolted::shear_tension_etekaei::shear_tension_calculator {

class ShearTensionCalculator : public bolted::bolt_group::BoltGroupWindow {
    Q_OBJECT
public:
    ShearTensionCalculator();

    QPushButton* plot_interaction_button = nullptr;
    // The last calculation's critical bolt's stresses (MPa).
    double fut = 0.0, fuv = 0.0, fnt = 0.0, fnv = 0.0;

public Q_SLOTS:
    void plot_interaction_button_pushed();

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    // The critical bolt's stresses for the interaction diagram.
    void calculated() override;
    void window_buttons_changed(bool fields_valid) override;

private:
    double computed_fut_ = 0.0, computed_fuv_ = 0.0, computed_fnt_ = 0.0, computed_fnv_ = 0.0;
};

}  // namespace kelvaron::calc::bolted::shear_tension_etekaei::shear_tension_calculator

#pragma once
// Bearing-type bolts of a group under tension and two-way shear (10-2-9-3-6):
// the shared bolt-group editor, the spacing table, the resistance table bolt
// by bolt with the critical bolt's summary, its interaction diagram, and the
// two-sheet workbook.
#include <optional>

#include "calculators/bolted/bolt_group/bolt_group_window.h"

class QTableWidget;

namespace kelvaron::calc::bolted::shear_tension_etekaei::shear_tension_calculator {

class ShearTensionCalculator : public bolted::bolt_group::BoltGroupWindow {
    Q_OBJECT
public:
    ShearTensionCalculator();

    QTableWidget* pn_table = nullptr;
    QLabel* result_label = nullptr;
    QPushButton* plot_interaction_button = nullptr;
    // The last calculation's critical bolt (from 1) and its stresses (MPa).
    std::optional<int> critical_bolt_idx;
    double fut = 0.0, fuv = 0.0, fnt = 0.0, fnv = 0.0;
    bool spacing_failed = false;

public Q_SLOTS:
    void calculate_button_pushed() override;
    void plot_interaction_button_pushed();
    void update_ui_texts() override;

protected:
    void fill_panel(ui::PanelPart part, QVBoxLayout* layout) override;
    void window_buttons_changed(bool fields_valid) override;

private:
    void calculate();
};

}  // namespace kelvaron::calc::bolted::shear_tension_etekaei::shear_tension_calculator

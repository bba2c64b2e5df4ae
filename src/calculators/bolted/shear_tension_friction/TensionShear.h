#pragma once
// Slip-critical (pretensioned) bolts of a group under tension and two-way
// shear (10-2-9-3): the shared bolt-group editor, the spacing table, the slip
// resistance bolt by bolt with its reduction by the tension, the critical
// bolt's summary, and the two-sheet workbook.
#include <optional>

#include "calculators/bolted/bolt_group/bolt_group_window.h"

class QTableWidget;

namespace kelvaron::calc::bolted::shear_tension_friction::tension_shear {

class TensionShear : public bolted::bolt_group::BoltGroupWindow {
    Q_OBJECT
public:
    TensionShear();

    QTableWidget* pn_table = nullptr;
    QLabel* result_label = nullptr;
    // The last calculation's critical bolt, from 1.
    std::optional<int> critical_bolt_idx;
    bool spacing_failed = false;

public Q_SLOTS:
    void calculate_button_pushed() override;
    void update_ui_texts() override;
    // A switch puts the prompt back into the summary (a save's re-labelling keeps it).
    void change_language(int index) override;

protected:
    void fill_panel(ui::PanelPart part, QVBoxLayout* layout) override;

private:
    void calculate();
};

}  // namespace kelvaron::calc::bolted::shear_tension_friction::tension_shear

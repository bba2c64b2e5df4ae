#pragma once
// The two windows of an eccentric bolt group under a torque in its plane, by
// the elastic method: the torque with two shear forces through the centroid
// (TorsionShear, rows of display texts) or the torque alone (Torsion, rows
// held as numbers), both with Fn = Fnv = 0.45 Fu (threads in the shear plane). Both stand on the shared
// bolt-group editor, the spacing table and the two-sheet workbook (variant C).
#include <optional>

#include "calculators/bolted/bolt_group/bolt_group_window.h"

class QTableWidget;

namespace kelvaron::calc::bolted::bolt_group {

class TorsionGroupWindow : public BoltGroupWindow {
    Q_OBJECT
public:
    QTableWidget* pn_table = nullptr;
    QLabel* result_label = nullptr;
    QLabel* sign_note = nullptr;
    // The last calculation: the critical bolt from 1 (0 when it stopped
    // without rows), its resultant stress (MPa), shear force and design
    // resistance (kN).
    std::optional<int> critical_bolt_idx;
    double tau_max = 0.0, fu_bolt = 0.0, phi_rn = 0.0;
    bool spacing_failed = false;

public Q_SLOTS:
    void calculate_button_pushed() override;
    void update_ui_texts() override;
    // A switch puts the prompt back into the summary (a save's re-labelling keeps it).
    void change_language(int index) override;

protected:
    // `variant`: TorsionShear or Torsion.
    TorsionGroupWindow(const QString& folder_path, GroupVariant variant);
    void fill_panel(ui::PanelPart part, QVBoxLayout* layout) override;
    std::vector<ui::Sheet> export_sheets() const override;

private:
    bool with_shear() const { return variant == GroupVariant::TorsionShear; }
    void calculate();
};

}  // namespace kelvaron::calc::bolted::bolt_group

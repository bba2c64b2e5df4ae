#pragma once
// The two windows of an eccentric bolt group under a torque in its plane, by
// the elastic method: the torque with two shear forces through the centroid
// (TorsionShear, rows of display texts) or the torque alone (Torsion, rows
// held as numbers), both with Fn = Fnv = 0.45 Fu (threads in the shear plane). Both stand on the shared
// bolt-group editor, the spacing table and the two-sheet workbook (variant C).
#include "calculators/bolted/bolt_group/bolt_group_window.h"

namespace kelvaron::calc::bolted::bolt_group {

class TorsionGroupWindow : public BoltGroupWindow {
    Q_OBJECT
public:
    QLabel* sign_note = nullptr;

protected:
    // `variant`: TorsionShear or Torsion.
    TorsionGroupWindow(const QString& folder_path, GroupVariant variant);
    void fill_panel(ui::PanelPart part, QVBoxLayout* layout) override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;

private:
    bool with_shear() const { return variant == GroupVariant::TorsionShear; }
};

}  // namespace kelvaron::calc::bolted::bolt_group

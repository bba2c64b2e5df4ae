#pragma once
// Compressive strength of a single angle loaded through one leg, clause
// 10-2-4-5: section properties, the effective slenderness of the connection
// type, Fe, Fcr and Pn in fourteen rows with their formulas, the column
// curve with the member's point, and the export of the rows.
#include "core/compression/single_angle.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::compression::single_angle_compressive_strength_calc {

class SingleAngleCompressiveStrengthCalc : public ui::CalculatorWindow {
    Q_OBJECT
public:
    SingleAngleCompressiveStrengthCalc();

public Q_SLOTS:
    // Re-applies the texts; the connection type returns to its first item.
    void update_ui_texts() override;
    // This window's own flow: its messages, a five-cell error row and the
    // fourteen rows held as shown.
    void calculate_button_pushed() override;
    // Fcr against KL/r at 501 points with the member's point, in a chart window.
    void plot_fcr_vs_klr();
    // Saves the held rows to a workbook (dialog "Save Results").
    void save_to_excel();
    void maximize_window();

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    void option_changed(const QString& name, int index) override;
    void place_buttons(QGridLayout* grid, int row) override;
    void validation_changed(bool valid) override;

private:
    ::kelvaron::compression::AngleConnection connection() const;
    // The message of a broken rule; swapped legs name their relation.
    QString invalid_message(const ui::Inputs& in) const;
    QString slenderness_message(double klr) const;
    void fail(const QString& message);
    void arrange_panels();
};

}  // namespace kelvaron::calc::compression::single_angle_compressive_strength_calc

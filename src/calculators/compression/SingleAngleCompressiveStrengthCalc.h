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
    // Fcr against KL/r at 501 points with the member's point, in a chart window.
    void plot_fcr_vs_klr();

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    void option_changed(const QString& name, int index) override;
    // A broken rule names the swapped legs.
    QString rule_suffix(const ui::Inputs& in) const override;

private:
    ::kelvaron::compression::AngleConnection connection() const;
    QString slenderness_message(double klr) const;
};

}  // namespace kelvaron::calc::compression::single_angle_compressive_strength_calc

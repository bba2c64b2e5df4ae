#pragma once
// Design strength of a fillet weld, clause 10-2-9 (equation 10-2-9-5): n
// longitudinal lines of length L and one transverse line, equal or unequal
// legs, the size and length rules as warning rows, and the export of the
// table to a workbook. English only.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::welded::connection_welded::fillet_weld_calculator {

class FilletWeldCalculator : public ui::CalculatorWindow {
    Q_OBJECT
public:
    FilletWeldCalculator();

    ui::NumberField a1, a2, L, L_trans, thickness, custom_fue, n;
    ui::OptionField electrode;
    ui::CheckField use_custom_fue, dynamic, ignore_thickness, multiple_lines, transverse, asymmetric;

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    void check_at_calculate(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return "General.png"; }
};

}  // namespace kelvaron::calc::welded::connection_welded::fillet_weld_calculator

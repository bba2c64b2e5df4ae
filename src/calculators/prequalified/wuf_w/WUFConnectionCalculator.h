#pragma once
// The welded unreinforced flange, welded web (WUF-W) connection of a beam to
// a column flange, clause 10-3-7-6: beam depth and flange limits, span to
// depth, protected zone, the shear plate (thickness from the shear, raised
// to the web thickness), its fillet weld to the web and the access hole
// dimensions, as fifteen design-check rows, every number with two decimals;
// the rows to a workbook with the numbers as number cells of that format.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::prequalified::wuf_w::wuf_connection_calculator {

class WUFConnectionCalculator : public ui::CalculatorWindow {
    Q_OBJECT
public:
    WUFConnectionCalculator();

    ui::NumberField h_w, t_w, b_bf, t_bf, span, v_u, h_p, f_yp, a, c, e, b, d;
    ui::OptionField section_type, num_shear_plates, electrode, frame_type;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    // The held rows: the headers of the calculation's language, the row
    // names of the current one, every shown number a number cell ("0.00").
    std::vector<ui::Sheet> export_sheets() const override;
};

}  // namespace kelvaron::calc::prequalified::wuf_w::wuf_connection_calculator

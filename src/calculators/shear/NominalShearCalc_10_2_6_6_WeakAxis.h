#pragma once
// Nominal shear strength of I, tee and channel sections sheared along their
// weak axis, clause 10-2-6-6: the flanges carry the shear, b/t goes through
// the shear buckling ladder with kv = 1.2; eight rows with the formula and
// the formula with the numbers put in. Every failure shows a box and leaves
// the table without rows.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_6_weak_axis {

class NominalShearCalcGUI : public ui::CalculatorWindow {
    Q_OBJECT
public:
    NominalShearCalcGUI();

    ui::OptionField section_type;
    ui::NumberField bf, tf, E, Fy;

protected:
    void check_at_calculate(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    // The upper picture follows the section type; the lower one stays.
    QString frame_picture_name(int frame) const override;
};

}  // namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_6_weak_axis

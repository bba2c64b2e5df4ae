#pragma once
// Nominal shear strength of a round hollow section, clause 10-2-6-5: the
// design wall thickness by the weld type, the larger of the two shell
// buckling stresses capped at 0.6·Fy, and Vn in five rows.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_5_hollow_circular {

class NominalShearCalcGUI : public ui::CalculatorWindow {
    Q_OBJECT
public:
    NominalShearCalcGUI();

    ui::OptionField weld_type;
    ui::NumberField D, t_nominal, Lv, E, Fy;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString frame_picture_name(int frame) const override { return frame == 0 ? "Circular.png" : "CircularAlternate.png"; }
};

}  // namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_5_hollow_circular

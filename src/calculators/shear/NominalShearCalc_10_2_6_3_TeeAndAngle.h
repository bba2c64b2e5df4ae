#pragma once
// Nominal shear strength of a tee stem or a single-angle leg loaded in shear
// parallel to it, clause 10-2-6-3: the shear buckling ladder with kv = 1.2
// in eight rows.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_3_tee_and_angle {

class NominalShearCalcGUI : public ui::CalculatorWindow {
    Q_OBJECT
public:
    NominalShearCalcGUI();

    ui::NumberField b, thickness, E, Fy;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString frame_picture_name(int frame) const override { return frame == 0 ? "Tee.png" : "Angle.png"; }
};

}  // namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_3_tee_and_angle

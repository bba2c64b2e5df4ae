#pragma once
// Nominal shear strength of a stiffened web panel of an I or channel
// section with tension-field action, clause 10-2-6-2-2 (cases b-1 and b-2):
// kv, the shear buckling ladder, the flange ratios and Vn in eleven rows.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_2_2_i_and_channel {

class NominalShearCalcGUI : public ui::CalculatorWindow {
    Q_OBJECT
public:
    NominalShearCalcGUI();

    ui::NumberField d, tw, tf, bfc, bft, a, E, Fy;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString frame_picture_name(int frame) const override { return frame == 0 ? "ISection.png" : "Channel.png"; }
};

}  // namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_2_2_i_and_channel

#pragma once
// Nominal flexural strength of a box section or a rectangular hollow section
// bent about its strong or weak axis, clause 10-2-5-7.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_7_box_hss {

class NominalMomentCalcBoxHSS : public ui::CalculatorWindow {
    Q_OBJECT
public:
    NominalMomentCalcBoxHSS();

    ui::OptionField section_type, axis_type;
    ui::NumberField B, H, t, E, Fy;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return "HSS.png"; }
};

}  // namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_7_box_hss

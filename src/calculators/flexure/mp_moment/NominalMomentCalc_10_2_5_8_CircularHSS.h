/*
 * Four numeric inputs feed compute(), which returns the result rows; with no option field the
 * picture is fixed, and the member t hides the text lookup t(key) inside the class.
 */
#pragma once
// Nominal flexural strength of a round hollow section, clause 10-2-5-8.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_8_circular_hss {

class NominalMomentCalcCircularHSS : public ui::CalculatorWindow {
    Q_OBJECT
public:
    NominalMomentCalcCircularHSS();

    ui::NumberField D, t, E, Fy;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return "Circular.png"; }
};

}  // namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_8_circular_hss

#pragma once
// Nominal flexural strength of a solid rectangle or a solid circle, clause
// 10-2-5-11: yielding, Mn = Fy Z at most 1.6 Fy S, and for a rectangle bent
// about its major axis lateral-torsional buckling in Lb d/t^2.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_11_solid_section {

class NominalMomentCalcSolidSection : public ui::CalculatorWindow {
    Q_OBJECT
public:
    NominalMomentCalcSolidSection();

    ui::OptionField section_type;
    ui::NumberField B, H, D, Lb, Cb, E, Fy;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return is_circle() ? "CircularSteel.png" : "rec.png"; }

private:
    bool is_circle() const { return index(section_type) == 1; }
};

}  // namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_11_solid_section

#pragma once
// Nominal shear strength of the web of a rolled I, another I or a channel
// section without tension-field action, with or without transverse
// stiffeners, clause 10-2-6-2-1: kv, Cv1 and Vn in eight rows with their
// formulas and the formulas with the numbers put in.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_2_1_i_and_channel {

class NominalShearCalcGUI : public ui::CalculatorWindow {
    Q_OBJECT
public:
    NominalShearCalcGUI();

    ui::OptionField section_type;
    ui::NumberField d, tw, tf, a, E, Fy;
    ui::CheckField stiffener;

protected:
    void check_at_calculate(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return "ISection.png"; }

private:
    bool ticked() const { return is_checked(stiffener); }
};

}  // namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_2_1_i_and_channel

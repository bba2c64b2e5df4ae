#pragma once
// I section with unequal flanges from three plates: area, second moments,
// elastic moduli for the top and bottom fibres and the weak axis, plastic
// moduli, neutral axes, extreme-fibre distances and radii of gyration.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::cal_section_properties::i_section_calculator_asymmetric {

class ISectionCalculatorAsymmetric : public ui::CalculatorWindow {
public:
    ISectionCalculatorAsymmetric();

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return "ISection.png"; }
};

}  // namespace kelvaron::calc::cal_section_properties::i_section_calculator_asymmetric

#pragma once
// I section with unequal flanges from three plates: area, second moments,
// elastic moduli for the top and bottom fibres and the weak axis, plastic
// moduli, neutral axes, extreme-fibre distances and radii of gyration.
#include "core/sections/section_properties.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::sections::cal_section_properties::i_section_calculator_asymmetric {

class ISectionCalculatorAsymmetric : public ui::CalculatorWindow {
public:
    ISectionCalculatorAsymmetric();

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return "ISection.png"; }

private:
    kelvaron::sections::UnequalFlangeI plates(const ui::Inputs& in) const;
    ui::NumberField bf_top_, bf_bot_, tf_top_, tf_bot_, hw_, tw_;
};

}  // namespace kelvaron::calc::sections::cal_section_properties::i_section_calculator_asymmetric

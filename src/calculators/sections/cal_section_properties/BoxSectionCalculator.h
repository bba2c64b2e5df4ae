#pragma once
// Square box section: area, second moment, section moduli, neutral axes and
// radius of gyration from the outer width and the wall thickness.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::sections::cal_section_properties::box_section_calculator {

class BoxSectionCalculator : public ui::CalculatorWindow {
public:
    BoxSectionCalculator();

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return "BoxGuide.png"; }

private:
    ui::NumberField outer_, t_;
};

}  // namespace kelvaron::calc::sections::cal_section_properties::box_section_calculator

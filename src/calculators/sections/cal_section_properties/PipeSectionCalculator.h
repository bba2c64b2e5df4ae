#pragma once
// Circular tube: area, second moment, section moduli, neutral axes and radius
// of gyration from the outer diameter and the wall thickness.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::sections::cal_section_properties::pipe_section_calculator {

class PipeSectionCalculator : public ui::CalculatorWindow {
public:
    PipeSectionCalculator();

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return "Pipe.png"; }

private:
    ui::NumberField outer_, t_;
};

}  // namespace kelvaron::calc::sections::cal_section_properties::pipe_section_calculator

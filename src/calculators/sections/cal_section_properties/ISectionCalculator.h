#pragma once
// Doubly symmetric I section from three plates: area, second moments, section
// moduli about both axes, neutral axes and radii of gyration.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::cal_section_properties::i_section_calculator {

class ISectionCalculator : public ui::CalculatorWindow {
public:
    ISectionCalculator();

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return "ISection.png"; }
};

}  // namespace kelvaron::calc::cal_section_properties::i_section_calculator

#pragma once
// Doubly symmetric I section from three plates: area, second moments, section
// moduli about both axes, neutral axes and radii of gyration.
#include "core/sections/section_properties.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::sections::cal_section_properties::i_section_calculator {

class ISectionCalculator : public ui::CalculatorWindow {
public:
    ISectionCalculator();

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return "ISectionSymmetric.png"; }

private:
    kelvaron::sections::ISectionInput plates(const ui::Inputs& in) const;
    ui::NumberField bf_, tf_, hw_, tw_;
};

}  // namespace kelvaron::calc::sections::cal_section_properties::i_section_calculator

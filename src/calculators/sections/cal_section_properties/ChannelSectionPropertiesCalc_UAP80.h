#pragma once
// Channel built from a web plate and two equal flange plates: area, centroid,
// second moments, radii of gyration, elastic and plastic moduli.
#include "core/sections/section_properties.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::sections::cal_section_properties::channel_section_properties_calc_uap80 {

class ChannelSectionPropertiesCalc_UAP80 : public ui::CalculatorWindow {
public:
    ChannelSectionPropertiesCalc_UAP80();

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return "Channel.png"; }

private:
    kelvaron::sections::ChannelInput plates(const ui::Inputs& in) const;
    ui::NumberField bf_, tf_, hw_, tw_;
};

}  // namespace kelvaron::calc::sections::cal_section_properties::channel_section_properties_calc_uap80

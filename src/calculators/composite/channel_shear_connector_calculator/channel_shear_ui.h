#pragma once
// Channel shear connectors of a composite beam (10-2-8-8): the horizontal
// shear of the slab against the strength of n channels, with the steel area
// typed or computed from the plates of an I-section, the effective width
// computed or typed, an Excel export and a guide picture in a window of its
// own.
#include "calculators/composite/effective_width_fields.h"

namespace kelvaron::calc::composite::channel_shear_connector_calculator::channel_shear_ui {

class ChannelShearCalculator : public calc::composite::SlabWidthWindow {
    Q_OBJECT
public:
    ChannelShearCalculator();

    ui::CheckField manual_section;
    ui::OptionField section_type;
    ui::NumberField fc, fy, as, d, bf, tf, bft, tft, bfb, tfb, tw, ts, tf_ch, tw_ch, la, n;
    QPushButton* image_button = nullptr;

    // The picture window, or a box when the picture is missing.
    void show_guide_image();

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;

private:
    bool plates() const { return is_checked(manual_section); }
    bool symmetric() const { return index(section_type) == 0; }
};

}  // namespace kelvaron::calc::composite::channel_shear_connector_calculator::channel_shear_ui

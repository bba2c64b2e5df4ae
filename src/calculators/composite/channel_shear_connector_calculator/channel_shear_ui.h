#pragma once
// Channel shear connectors of a composite beam (10-2-8-8): the horizontal
// shear of the slab against the strength of n channels, with the steel area
// typed or computed from the plates of an I-section, the effective width
// computed or typed, an Excel export and a guide picture in a window of its
// own.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::channel_shear_connector_calculator::channel_shear_ui {

class ChannelShearCalculator : public ui::CalculatorWindow {
    Q_OBJECT
public:
    ChannelShearCalculator();

    ui::CheckField manual_section, unequal;
    ui::OptionField section_type, beam_type, be_mode;
    ui::NumberField be_manual, span, spacing, spacing_right, edge, fc, fy, as, d, bf, tf, bft, tft, bfb, tfb, tw,
        ts, tf_ch, tw_ch, la, n;
    QPushButton* image_button = nullptr;

    // The picture window, or a box when the picture is missing.
    void show_guide_image();
    void change_language(int index) override;
    void update_ui_texts() override;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    void option_changed(const QString& name, int index) override;
    void validation_changed(bool valid) override;

private:
    bool automatic() const { return index(be_mode) == 0; }
    bool internal() const { return index(beam_type) == 0; }
    bool plates() const { return is_checked(manual_section); }
    bool symmetric() const { return index(section_type) == 0; }
    bool unequal_sides() const { return automatic() && internal() && is_checked(unequal); }
    // The form as the options stand: the spacing label, and "0" in every
    // hidden line field.
    void update_section_fields();
    void set_all_fields_to_zero();
};

}  // namespace kelvaron::calc::channel_shear_connector_calculator::channel_shear_ui

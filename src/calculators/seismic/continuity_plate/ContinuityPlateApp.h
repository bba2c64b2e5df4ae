#pragma once
// Continuity plate of a moment-frame beam-to-column joint, clause
// 10-3-3-2-8: the flange force of the moment over its lever arm, the plate
// area and thickness it needs, and the tests of thickness, width, weld type
// and width-to-thickness ratio in seven rows, with a warning when one fails.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::seismic::continuity_plate::continuity_plate_app {

class ContinuityPlateApp : public ui::CalculatorWindow {
    Q_OBJECT
public:
    ContinuityPlateApp();

    ui::OptionField frame_type, connection_type;
    ui::NumberField M_f, d_star, b, t_beam;
    // Typed numbers read only at Calculate (an empty one takes its default).
    ui::TextField F_y, E, Ry;

public Q_SLOTS:
    void calculate_button_pushed() override;
    void update_ui_texts() override;

protected:
    // The held rows, in the language of their calculation, under the current headers.
    std::vector<ui::Sheet> export_sheets() const override;

private:
    void calculate();
    void show_placeholder_rows();
    // The one-row table of a refused or failed calculation; no box.
    void show_message_row(const QString& message);
    bool placeholders_shown_ = false;
};

}  // namespace kelvaron::calc::seismic::continuity_plate::continuity_plate_app

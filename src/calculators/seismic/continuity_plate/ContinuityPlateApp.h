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

protected:
    // The fields are read and refused by the window itself (check_typed_fields).
    void check_at_calculate(const ui::Inputs&) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    // A test that fails: the warning box.
    void calculated() override;

private:
    // Refuses (error row only) dimensions that are not positive and typed
    // material values that are no numbers.
    void check_typed_fields() const;
    void show_placeholder_rows();
};

}  // namespace kelvaron::calc::seismic::continuity_plate::continuity_plate_app

#pragma once
// What the two reduced beam section windows share: the frame (three panels,
// the fields scrolling on the left, the buttons in a column, the guide
// picture, the held table), the beam, load and material fields in their
// order, the flange choice and the language selector that lists its items
// in the current language.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::prequalified::rbs {

// The frame both windows start from; each sets its size, its font, its
// column widths and its saving on top.
ui::WindowConfig rbs_window_config();

class RbsBeamWindow : public ui::CalculatorWindow {
    Q_OBJECT
public:
    ui::OptionField frame_type, section_type, c_top_bot_equal;
    ui::NumberField mu, vu, bf, bf_top, bf_bot, tf, tf_top, tf_bot, hw, tw, fy, e, a, span, weight;
    ui::CheckField stiffener;

protected:
    explicit RbsBeamWindow(ui::WindowConfig config);
    QString picture_name() const override { return "RBS.png"; }

    // A field that must be positive (refused with the window's own text).
    ui::FieldBuilder<ui::NumberField> positive_field(const QString& name);
    // frame_type, section_type, c_top_bot_equal, mu, vu, the flanges (one
    // pair or top and bottom, as the section), hw, tw, fy and e, in order.
    void declare_beam_fields();
    bool unequal() const;
};

}  // namespace kelvaron::calc::prequalified::rbs

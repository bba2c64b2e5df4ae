#pragma once
// Width-to-thickness classification of one element of a flexural member,
// table 10-2-2-3, cases 10 to 21: the ratio, the compact and non-compact
// limits and the class, with kc and FL (case 11), the elastic moduli of the
// built-up I (cases 11, 16) or the second wall pair (cases 17, 19, 21).
#include "core/flexure/flexural_width_thickness.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::flexure::section_slenderness_app_moment {

class SectionSlendernessMoment : public ui::CalculatorWindow {
    Q_OBJECT
public:
    SectionSlendernessMoment();

    // The case of table 10-2-2-3 chosen (10 to 21).
    int current_case() const;

    ui::OptionField section_type;
    ui::NumberField E, Fy, b, thickness, B, H, bf_top, bf_bot, tf_top, tf_bot, hw, tw;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return "GideLine-2.jpeg"; }

};

}  // namespace kelvaron::calc::flexure::section_slenderness_app_moment

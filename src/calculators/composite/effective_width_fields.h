#pragma once
// The effective slab width the composite windows ask for: computed from
// the span and the beam spacings (an internal beam, its two sides equal or
// not; an edge beam, with its slab edge) or typed. The base holds the
// fields, the predicates their visibility rules read, the label of the left
// spacing that follows the spacings, and the width input of the rule.
#include <functional>

#include "core/composite/slab.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::composite {

class SlabWidthWindow : public ui::CalculatorWindow {
    Q_OBJECT
public:
    ui::OptionField beam_type, be_mode;
    ui::CheckField unequal;
    ui::NumberField be_manual, span, spacing, spacing_right, edge;

protected:
    // `left_spacing`: the field name of the left spacing; its label reads
    // "spacing_left_unequal_label" while the two sides differ, else its own.
    SlabWidthWindow(ui::WindowConfig config, QString left_spacing);

    bool automatic() const { return index(be_mode) == 0; }
    bool internal() const { return index(beam_type) == 0; }
    bool unequal_sides() const { return automatic() && internal() && is_checked(unequal); }

    // The form as the options stand: the fields shown (a hidden field holds
    // "0" where the window says so), the left spacing's label, Calculate.
    void update_section_fields();
    // After build(): the left spacing's label follows the spacings.
    void follow_spacing_label();
    // "Clear" of the held-table windows: every line field at "0".
    void set_all_fields_to_zero();
    // The width the options and fields give; a beam at the slab edge keeps
    // the slab toward its adjacent beam.
    kelvaron::composite::SlabWidthInput width_input(const ui::Inputs& in) const;

    // The declarations the section and channel windows share. A line field
    // reading 0 when empty and refused with "error_msg" unless positive.
    ui::NumberField positive_field(const QString& name, const QString& en, const QString& fa,
                                   std::function<bool()> shown = {});
    // The beam type and the width mode, in that order.
    void declare_width_options();
    // Where the slab edge stands among the width fields.
    enum class EdgeRow { AfterSpacing, Last };
    // The typed width, the span, the left spacing, then the unequal check
    // with the right spacing and the slab edge in the order `edge_row` says.
    void declare_width_fields(EdgeRow edge_row);

private:
    const QString left_spacing_;
};

}  // namespace kelvaron::calc::composite

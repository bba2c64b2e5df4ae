#pragma once
// Headed stud shear connectors of a composite beam (10-2-8-8): the slab
// demand Vu against the strength n Qn of the studs on a plain slab or a
// formed deck, with a verdict. The table always shows its 35 row names; a
// calculation fills their values, a language switch empties them again.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::shear_stud_calculations::shear_stud_calculator_gui {

class ShearStudCalculatorGUI : public ui::CalculatorWindow {
    Q_OBJECT
public:
    ShearStudCalculatorGUI();

    ui::OptionField be_mode, beam_type, section_type, deck_type;
    ui::CheckField unequal, manual_isection;
    ui::NumberField be_manual, L, s1, s2, edge, bf, tf, bft, tft, bfb, tfb, d, tw, Fy, As, fc, ts, Asa, Fu, n_studs,
        wr_hr, per_rib;

    void calculate_button_pushed() override;
    void change_language(int index) override;
    void update_ui_texts() override;
    // The row names of the current language, without values.
    void update_table_with_params();

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    void option_changed(const QString& name, int index) override;

private:
    bool automatic() const { return index(be_mode) == 0; }
    bool internal() const { return index(beam_type) == 0; }
    bool plates() const { return is_checked(manual_isection); }
    bool symmetric() const { return index(section_type) == 0; }
    bool unequal_sides() const { return automatic() && internal() && is_checked(unequal); }
    int deck() const { return index(deck_type); }
    void update_spacing_label();
};

}  // namespace kelvaron::calc::shear_stud_calculations::shear_stud_calculator_gui

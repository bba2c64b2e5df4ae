#pragma once
// Headed stud shear connectors of a composite beam (10-2-8-8): the slab
// demand Vu against the strength n Qn of the studs on a plain slab or a
// formed deck, with a verdict. The table always shows its 35 row names; a
// calculation fills their values, a language switch empties them again.
#include "calculators/composite/effective_width_fields.h"

namespace kelvaron::calc::composite::shear_stud_calculations::shear_stud_calculator_gui {

class ShearStudCalculatorGUI : public calc::composite::SlabWidthWindow {
    Q_OBJECT
public:
    ShearStudCalculatorGUI();

    ui::OptionField section_type, deck_type;
    ui::CheckField manual_isection;
    ui::NumberField bf, tf, bft, tft, bfb, tfb, d, tw, Fy, As, fc, ts, Asa, Fu, n_studs, wr_hr, per_rib;

    void calculate_button_pushed() override;
    void change_language(int index) override;
    // The row names of the current language, without values.
    void update_table_with_params();

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;

private:
    bool plates() const { return is_checked(manual_isection); }
    bool symmetric() const { return index(section_type) == 0; }
    int deck() const { return index(deck_type); }
};

}  // namespace kelvaron::calc::composite::shear_stud_calculations::shear_stud_calculator_gui

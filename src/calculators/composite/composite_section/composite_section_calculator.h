#pragma once
// The nominal moment of a composite beam (10-2-8-3-3): a steel I-section,
// symmetric or with unequal flanges, acting with its slab, the effective
// width computed or typed; plastic for a compact web, elastic otherwise;
// a two-column table in English that is saved as an Excel workbook.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::composite_section::composite_section_calculator {

class CompositeSectionCalculator : public ui::CalculatorWindow {
    Q_OBJECT
public:
    CompositeSectionCalculator();

    ui::OptionField section_type, beam_type, be_mode;
    ui::CheckField unequal;
    ui::NumberField be_manual, span, spacing, spacing_right, edge, fc, fy, d, bf, tf, bft, tft, bfb, tfb, tw, ts;

    void change_language(int index) override;
    void update_ui_texts() override;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    void option_changed(const QString& name, int index) override;
    void validation_changed(bool valid) override;

private:
    bool symmetric() const { return index(section_type) == 0; }
    bool internal() const { return index(beam_type) == 0; }
    bool automatic() const { return index(be_mode) == 0; }
    bool unequal_sides() const { return automatic() && internal() && is_checked(unequal); }
    // The form as the options stand: the spacing label, and "0" in every
    // hidden line field.
    void update_section_fields();
};

}  // namespace kelvaron::calc::composite_section::composite_section_calculator

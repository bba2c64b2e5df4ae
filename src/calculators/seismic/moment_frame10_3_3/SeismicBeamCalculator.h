#pragma once
// Seismic demands of a moment-frame beam (10-3-3): Ry of the section family,
// the plastic moment typed or from a symmetric or unequal-flange I, the
// factored distributed load, then by frame class the amplified and expected
// moments and the earthquake and expected shears, in five columns with each
// formula written out; a guide picture per frame class; Clear; the rows to a
// workbook with numeric values.
#include "core/seismic/beam_demands.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::seismic::moment_frame10_3_3::seismic_beam_calculator {

class SeismicBeamCalculatorGUI : public ui::CalculatorWindow {
    Q_OBJECT
public:
    SeismicBeamCalculatorGUI();

    ui::OptionField calc_mode, frame_type, section_type;
    ui::NumberField bf, tf, hw, tw, bf_top, bf_bot, tf_top, tf_bot, hw_asym, tw_asym, fy_i_section;
    ui::NumberField mp1, mp2, mp, fy, fu, cpr, lcf, lh, sh, qu, d_load, l_load, s_load;
    ui::CheckField cpr_manual, qu_manual;

public Q_SLOTS:
    void update_guide_image() override;
    // Every edit back to "0" (each change running its handlers, so the Cpr
    // warning may show), then both check boxes cleared, the table and the
    // held rows emptied; the selectors and the language stay.
    void clear_fields() override;

protected:
    void option_changed(const QString& name, int index) override;
    void check_at_calculate(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override;
    // The held rows under the current headers, the values as numbers.
    std::vector<ui::Sheet> export_sheets() const override;

private:
    int mode() const { return index(calc_mode); }
    int frame() const { return index(frame_type); }
    std::vector<ui::NumberField> all_fields() const;
    void cpr_field_changed();
};

}  // namespace kelvaron::calc::seismic::moment_frame10_3_3::seismic_beam_calculator

#pragma once
// Serviceability of one beam (folder "Mp-Moment/10-2-5"): the deflection
// under the live load and under the dead load plus a quarter of the live
// load against span fractions, and the natural frequency against the
// minimum of the structure's usage, in nine rows. The rule's refusals show
// in the error row without a box; a language switch renames the rows only.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::flexure::mp_moment::beam_analysis_gui {

class BeamAnalysisGUI : public ui::CalculatorWindow {
    Q_OBJECT
public:
    BeamAnalysisGUI();

    ui::OptionField support_type, load_type, usage;
    ui::NumberField E, I, L, P, q, D;

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    void check_at_calculate(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;

private:
    bool point_load() const { return index(load_type) == 0; }
};

}  // namespace kelvaron::calc::flexure::mp_moment::beam_analysis_gui

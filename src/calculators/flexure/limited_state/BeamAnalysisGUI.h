#pragma once
// Serviceability of one beam (folder "Limited State"): the deflection under
// the live load and under the dead load plus a quarter of the live load
// against span fractions, and the natural frequency against the minimum of
// the structure's usage. Failures show in the one-row table, without a box;
// a language switch with a result held calculates again in the new language.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::flexure::limited_state::beam_analysis_gui {

class BeamAnalysisGUI : public ui::CalculatorWindow {
    Q_OBJECT
public:
    BeamAnalysisGUI();

    ui::OptionField support_type, load_type, usage;
    ui::NumberField e, i, l, p, q, d;

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    void check_at_calculate(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;

private:
    bool point_load() const { return index(load_type) == 0; }
    double live_load(ui::NumberField f) const;
};

}  // namespace kelvaron::calc::flexure::limited_state::beam_analysis_gui

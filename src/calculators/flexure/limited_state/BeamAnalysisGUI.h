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

public Q_SLOTS:
    void change_language(int index) override;
    void calculate_button_pushed() override;
    // Defaults back, table and held result emptied (no control calls it).
    void clear_fields() override;

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    void option_changed(const QString& name, int index) override;

private:
    bool point_load() const { return index(load_type) == 0; }
    // The dead-load label in the wording of the selected load type.
    void update_dead_load_label();
    // The one-row table: the first header, the message, an empty unit.
    void show_failure_row(const QString& message);
};

}  // namespace kelvaron::calc::flexure::limited_state::beam_analysis_gui

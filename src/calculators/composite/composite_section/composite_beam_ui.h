#pragma once
// Effective slab width of a composite beam (10-2-8-3-1): an internal beam
// with equal or unequal spacing, or an edge beam with the slab edge on one
// side and the adjacent beam on the other.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::composite::composite_section::composite_beam_ui {

class CompositeBeamGUI : public ui::CalculatorWindow {
public:
    CompositeBeamGUI();

    ui::OptionField beam_type;
    ui::NumberField span, spacing, spacing_right, edge;
    ui::CheckField unequal;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;

private:
    bool internal() const { return index(beam_type) == 0; }
    // The row name of a field: its label without the " (mm):" ending.
    ui::ResultRow field_row(const QString& field, double value) const;
};

}  // namespace kelvaron::calc::composite::composite_section::composite_beam_ui

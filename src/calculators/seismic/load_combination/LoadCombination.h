#pragma once
// Strength load combinations of the seismic chapter with the overstrength
// factor Ω0 for one force of one member: a1..a8 (1.2 D + L ± Ex Ω0x ± 0.3 Ey
// Ω0y ± Ev + 0.2 S), b1..b8 (0.9 D ± ...) and their extremes, 22 rows with
// each combination written out. English only.
#include "core/seismic/load_combinations.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::seismic::load_combination::load_combination {

class LoadCombination : public ui::CalculatorWindow {
    Q_OBJECT
public:
    LoadCombination();

    ui::OptionField earthquake_type, system_x, system_y;
    ui::CheckField same_system;
    ui::NumberField D, L, S, Ex, Ey, Ev;

protected:
    void check_at_calculate(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;

private:
    bool with_overstrength() const;
    ::kelvaron::seismic::Overstrength factors() const;
};

}  // namespace kelvaron::calc::seismic::load_combination::load_combination

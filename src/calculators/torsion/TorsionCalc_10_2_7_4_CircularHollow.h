#pragma once
// Nominal torsional strength of a round hollow section, clause 10-2-7-4: the
// torsional constant C and the critical stress Fcr, the larger of the two
// shell buckling stresses capped at 0.6·Fy. Two guide pictures, stretched
// into their frames; a missing one is reported in a box and its frame hidden.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::torsion::circular_hollow {

class TorsionCalcGUI : public ui::CalculatorWindow {
    Q_OBJECT
public:
    TorsionCalcGUI();

    ui::NumberField D, wall, L, E, Fy;  // wall: the field "t"

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    void check_at_calculate(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString frame_picture_name(int frame) const override;
    void language_texts_applied() override;

private:
    void show_placeholder_rows();
};

}  // namespace kelvaron::calc::torsion::circular_hollow

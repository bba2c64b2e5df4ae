#pragma once
// Nominal torsional strength of round and rectangular hollow sections and
// boxes, clause 10-2-7-4: C, Fcr and Tn. The round section takes its length
// L, the rectangular ones their smaller side B; the field that does not
// apply is hidden and emptied. Both guide pictures are fitted into their
// frames; a missing one leaves a text in its frame.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::torsion::sections {

class TorsionCalcGUI : public ui::CalculatorWindow {
    Q_OBJECT
public:
    TorsionCalcGUI();

    ui::OptionField section_type;
    ui::NumberField D_or_H, wall, L, B, E, Fy;  // wall: the field "t"

public Q_SLOTS:
    void change_language(int index) override;

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    void check_at_calculate(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString frame_picture_name(int frame) const override;
    void option_changed(const QString& name, int index) override;

private:
    bool round() const { return index(section_type) == 0; }
    // Empties the field the chosen section does not take (B or L).
    void clear_hidden_field();
};

}  // namespace kelvaron::calc::torsion::sections

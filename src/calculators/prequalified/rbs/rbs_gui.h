#pragma once
// The window of the split reduced beam section program, which runs only by
// itself: the beam, load and material inputs, the guide picture, and the
// four-column rows of its computation class (rbs_calculator.h).
#include "calculators/prequalified/rbs/rbs_calculator.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::rbs::split {

class RBSGui : public ui::CalculatorWindow {
    Q_OBJECT
public:
    RBSGui();

    ui::OptionField frame_type, section_type, c_top_bot_equal;
    ui::NumberField mu, vu, bf, bf_top, bf_bot, tf, tf_top, tf_bot, hw, tw, fy, e, a, span, weight;
    ui::CheckField stiffener;
    RBSCalculator calculator;

public Q_SLOTS:
    void change_language(int index) override;
    void update_ui_texts() override;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    void option_changed(const QString& name, int index) override;
    std::vector<ui::Sheet> export_sheets() const override;
    QString picture_name() const override { return "RBS.png"; }

private:
    bool unequal() const;
    // Hidden flange and spacing fields are emptied; equal flanges put the
    // cut-depth option back on its first item.
    void clear_hidden();
};

}  // namespace kelvaron::calc::rbs::split

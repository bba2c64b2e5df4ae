#pragma once
// The window of the split reduced beam section program, which runs only by
// itself: the beam, load and material inputs, the guide picture, and the
// four-column rows of its computation class (rbs_calculator.h).
#include "calculators/prequalified/rbs/rbs_calculator.h"
#include "calculators/prequalified/rbs/rbs_window.h"

namespace kelvaron::calc::prequalified::rbs::split {

class RBSGui : public RbsBeamWindow {
    Q_OBJECT
public:
    RBSGui();

    RBSCalculator calculator;

public Q_SLOTS:
    void change_language(int index) override;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    void option_changed(const QString& name, int index) override;
    std::vector<ui::Sheet> export_sheets() const override;

private:
    // Hidden flange and spacing fields are emptied; equal flanges put the
    // cut-depth option back on its first item.
    void clear_hidden();
};

}  // namespace kelvaron::calc::prequalified::rbs::split

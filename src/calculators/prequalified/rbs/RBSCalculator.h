#pragma once
// The reduced beam section (RBS) connection of clause 10-3-7-2: the cut
// dimensions searched within their ranges or typed, the reduced section's
// design moment against Mu, the cut radius, the plastic hinge and the web
// shear against Vu, as seven-column rows; the rows to a workbook.
#include "calculators/prequalified/rbs/rbs_window.h"
#include "core/optimise/differential_evolution.h"

namespace kelvaron::calc::prequalified::rbs::rbs_calculator {

class RBSCalculator : public RbsBeamWindow {
    Q_OBJECT
public:
    RBSCalculator();

    ui::NumberField rbs_a, rbs_b, rbs_c, rbs_c_top, rbs_c_bot;
    ui::CheckField manual_rbs;

    // The search of the cut dimensions: the differential-evolution search
    // drawing from the process's unseeded engine; tests may put a stub here.
    optimise::Minimiser search;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;

private:
    bool one_cut() const;  // equal flanges, or equal cuts
    bool manual() const;
    std::vector<ui::ResultRow> design_rows(const ui::Inputs& in);
};

}  // namespace kelvaron::calc::prequalified::rbs::rbs_calculator

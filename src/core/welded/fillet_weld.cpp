/*
 * Finds the design strength of a fillet weld from its metal strength and effective area, the
 * throat times the summed effective lengths. Input is checked before anything is computed, and
 * warnings are collected alongside without stopping the calculation. Leg a1 drives the length
 * checks and the reduction, while a2 enters only the size check and the throat.
 */
#include "core/welded/fillet_weld.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <cmath>

namespace kelvaron::welded {

namespace {

bool is_number_at_least(double x, double lower) { return std::isfinite(x) && x >= lower; }

void check_input(const FilletWeldInput& in)
{
    // The longitudinal length may be 0 as long as a transverse line is in use and has length;
    // otherwise no weld would carry load.
    const bool transverse_carries = in.transverse && is_positive(in.L_trans);
    const bool ok = is_number_at_least(in.n, 1.0) && is_positive(in.a1) &&
                    (!in.asymmetric || is_positive(in.a2)) && is_number_at_least(in.L, 0.0) &&
                    (!in.transverse || is_number_at_least(in.L_trans, 0.0)) &&
                    (in.L > 0.0 || transverse_carries) && is_positive(in.plate.t);
    if (!ok) {
        throw RuleError("invalid_input", {in.n, in.a1, in.a2, in.L, in.L_trans, in.plate.t});
    }
}

}  // namespace

FilletWeldResult fillet_weld_strength(const FilletWeldInput& in)
{
    check_input(in);

    FilletWeldResult r;
    r.a1 = in.a1;
    r.asymmetric = in.asymmetric;
    r.a2 = in.asymmetric ? in.a2 : in.a1;
    r.L = in.L;
    r.transverse = in.transverse;
    r.L_trans = in.transverse ? in.L_trans : 0.0;
    r.n = in.n;
    r.t = in.plate.t;
    r.thickness_ignored = in.plate.ignored;

    r.Fue = weld_metal_strength(in.fue, "invalid_input");

    // Warnings in the rule order: sizes, lengths, reduction.
    r.limits = weld_size_limits(in.plate, in.dynamic_loading);
    std::vector<WeldLeg> legs{{WarningSubject::LegA1, r.a1}};
    if (r.asymmetric) legs.push_back({WarningSubject::LegA2, r.a2});
    add_size_warnings(r.warnings, r.limits, in.plate, legs);

    r.min_effective_length = min_effective_length(r.a1);
    add_length_warning(r.warnings, WarningSubject::Longitudinal, r.L, r.a1);
    if (r.transverse) add_length_warning(r.warnings, WarningSubject::Transverse, r.L_trans, r.a1);

    // Judged on the length of one line, before n multiplies it: two lines of 200 are reduced as
    // 200, not as 400.
    r.reduction = long_weld_reduction(r.L, r.a1);
    add_reduction_warning(r.warnings, WarningSubject::Longitudinal, r.reduction);

    // The reduction applies to every longitudinal line; the transverse line
    // counts once and in full.
    r.Le_long = require_finite(r.n * r.reduction.Le, Quantity::Length);
    r.Le_trans = r.L_trans;
    // With n = 2, a reduced line length of 200 and a transverse line of 100, the total is 500.
    r.Le_total = require_finite(r.Le_long + r.Le_trans, Quantity::Length);

    r.te = r.asymmetric ? effective_throat_unequal(r.a1, r.a2) : effective_throat(r.a1);
    r.Awe = require_finite(r.te * r.Le_total, Quantity::SectionArea);
    r.phi_Rn = design_strength_kN(r.Fue, r.Awe);
    return r;
}

}  // namespace kelvaron::welded

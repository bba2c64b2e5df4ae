/*
 * Runs one elastic check for a weld line under a force and a moment; the two public functions
 * differ only in how the stresses are combined. weld_line validates the input, gathers limits and
 * warnings, then derives moment, throat, area and second moment, which the two stresses need. The
 * combined stress against the design stress gives the status.
 */
#include "core/welded/weld_line.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"

#include <cmath>

namespace kelvaron::welded {

namespace {

// Takes the bound itself, so n = 1 and P = 0 pass, while NaN and infinity fail.
bool at_least(double x, double lower) { return std::isfinite(x) && x >= lower; }

WeldLineResult weld_line(const WeldLineInput& in, LineCombination combination)
{
    // Only the moment source in use is tested, so a leftover lever does not block a typed moment.
    const bool ok = at_least(in.n, 1.0) && is_positive(in.a) && is_positive(in.L) &&
                    at_least(in.P, 0.0) &&
                    (in.manual_moment ? at_least(in.M, 0.0) : at_least(in.lever, 0.0)) &&
                    (in.plate.ignored || is_positive(in.plate.t));
    if (!ok) {
        throw RuleError("invalid_input", {in.n, in.a, in.L, in.P, in.manual_moment ? in.M : in.lever});
    }

    WeldLineResult r;
    r.a = in.a;
    r.L = in.L;
    r.P = in.P;
    r.n = in.n;
    r.manual_moment = in.manual_moment;
    r.lever = in.manual_moment ? 0.0 : in.lever;
    r.plate = in.plate;
    r.combination = combination;
    r.Fue = weld_metal_strength(in.fue, "invalid_input");

    r.limits = weld_size_limits(in.plate);
    add_size_warnings(r.warnings, r.limits, in.plate, {{WarningSubject::Weld, in.a}});
    r.min_effective_length = min_effective_length(in.a);
    add_length_warning(r.warnings, WarningSubject::Weld, in.L, in.a);
    r.reduction = long_weld_reduction(in.L, in.a);
    add_reduction_warning(r.warnings, WarningSubject::Weld, r.reduction);
    r.Le = r.reduction.Le;

    // kN times mm: P = 50 at a lever of 200 gives 10000 kN-mm.
    r.M = require_finite(in.manual_moment ? in.M : in.P * in.lever, Quantity::Moment);
    r.te = effective_throat(in.a);
    r.Aw = require_finite(r.n * r.te * r.Le, Quantity::SectionArea);
    r.sigma_p = require_finite(units::N_from_kN(r.P) / r.Aw, Quantity::Stress);

    // The second moment takes the full length, not Le.
    r.I = require_finite(r.n * r.te * r.L * r.L * r.L / 12.0, Quantity::SecondMoment);
    r.c = r.L / 2.0;
    r.sigma_m = require_finite(units::Nmm_from_kNmm(r.M) * r.c / r.I, Quantity::Stress);

    // Bending 30 and direct 40 give 50 as perpendicular stresses but 70 as parallel ones.
    r.sigma_total = require_finite(combination == LineCombination::VectorSum
                                       ? std::hypot(r.sigma_m, r.sigma_p)
                                       : r.sigma_m + r.sigma_p, Quantity::Stress);
    r.allowable = design_stress(r.Fue);
    r.status = stress_status(r.sigma_total, r.allowable);
    return r;
}

}  // namespace

WeldLineResult weld_line_shear_bending(const WeldLineInput& in)
{
    return weld_line(in, LineCombination::VectorSum);
}

WeldLineResult weld_line_tension_bending(const WeldLineInput& in)
{
    return weld_line(in, LineCombination::PlainSum);
}

}  // namespace kelvaron::welded

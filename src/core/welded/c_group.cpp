/*
 * Checks a C-shaped weld group by turning shear and torque into stresses at its four extreme
 * points and comparing the largest with the allowable stress. The steps build on each other:
 * throat and reduced length give the area, the full lengths give the polar moment, and both must
 * exist before the point stresses. The result also carries the inputs as used and the warnings
 * gathered on the way.
 */
#include "core/welded/c_group.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"

#include <cmath>

namespace kelvaron::welded {

namespace {

// An unused Puy is read as 0, so a leftover value neither causes a refusal nor counts as a load.
void check_input(const CGroupInput& in)
{
    const double Puy = in.use_Puy ? in.Puy : 0.0;
    const bool ok = is_positive(in.a) && is_positive(in.b) && is_positive(in.d) &&
                    (in.plate.ignored || is_positive(in.plate.t)) && std::isfinite(in.Pux) &&
                    std::isfinite(Puy) && std::isfinite(in.Tu) &&
                    !(in.Pux == 0.0 && Puy == 0.0 && in.Tu == 0.0) &&
                    (!in.manual_eccentricity || (std::isfinite(in.e) && in.e >= 0.0));
    if (!ok) throw RuleError("invalid_input", {in.a, in.b, in.d, in.plate.t, in.Pux, Puy, in.Tu, in.e});
}

}  // namespace

CGroupResult c_group_shear_torsion(const CGroupInput& in)
{
    check_input(in);

    CGroupResult r;
    r.a = in.a;
    r.b = in.b;
    r.d = in.d;
    r.Pux = in.Pux;
    r.use_Puy = in.use_Puy;
    r.Puy = in.use_Puy ? in.Puy : 0.0;
    r.Tu = in.Tu;
    r.manual_eccentricity = in.manual_eccentricity;
    r.plate = in.plate;
    r.Fue = weld_metal_strength(in.fue, "invalid_input");

    r.limits = weld_size_limits(in.plate);
    add_size_warnings(r.warnings, r.limits, in.plate, {{WarningSubject::Weld, in.a}});

    const double b = in.b, d = in.d;
    const double total = 2.0 * b + d;
    r.te = effective_throat(in.a);
    r.L = require_finite(total, Quantity::Length);
    r.reduction = long_weld_reduction(r.L, in.a);
    add_reduction_warning(r.warnings, WarningSubject::Weld, r.reduction);
    r.Le = r.reduction.Le;

    // A typed e moves only the arms of the points; J keeps the centroid that follows from b and d.
    // With b = 100 and d = 200, e = 10000 / 400 = 25, giving arms of 75 and -25.
    r.e = in.manual_eccentricity ? in.e : require_finite(b * b / total, Quantity::Length);

    // Polar moment about the centroid from the full lengths: the sum of the
    // lines' moments about the web centre, less L times the centroid shift.
    r.J = require_finite(r.te * (total * total * total / 12.0 - b * b * (b + d) * (b + d) / total), Quantity::SecondMoment);
    r.Aw = require_finite(r.n * r.te * r.Le, Quantity::SectionArea);
    if (!(r.J > 0.0 && r.Aw > 0.0)) throw RuleError("invalid_input", {r.J, r.Aw});

    r.Fuvx = require_finite(units::N_from_kN(r.Pux) / r.Aw, Quantity::Stress);
    r.Fuvy = require_finite(units::N_from_kN(r.Puy) / r.Aw, Quantity::Stress);

    // Flange tips come before web corners to match the order of point_kinds, which is read with
    // the same index.
    const double xs[] = {b - r.e, -r.e};
    const double ys[] = {d / 2.0, -d / 2.0};
    std::size_t k = 0;
    for (double xA : xs) {
        for (double yA : ys) r.points[k++] = stress_at(xA, yA, r.Tu, r.J, r.Fuvx, r.Fuvy);
    }
    r.governing = most_stressed(r.points);
    r.critical = r.points[r.governing];
    r.critical_kind = r.point_kinds[r.governing];
    r.sigma_total = r.critical.sigma;

    r.allowable = design_stress(r.Fue);
    r.status = stress_status(r.sigma_total, r.allowable);
    return r;
}

}  // namespace kelvaron::welded

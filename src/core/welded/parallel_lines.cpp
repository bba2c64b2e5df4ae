/*
 * Finds the elastic stress at the four ends of a pair of parallel welds and judges the largest
 * against the design stress. The check refuses unusable input first, then takes size limits,
 * throat and effective length from the weld rules and builds the polar moment and the area. Those
 * two feed stress_at for each end, and most_stressed picks the end that decides the status.
 * Warnings collect in the result along the way without stopping it.
 */
#include "core/welded/parallel_lines.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"

#include <algorithm>
#include <cmath>

namespace kelvaron::welded {

StressPoint stress_at(double xA, double yA, double Tu, double J, double Fuvx, double Fuvy)
{
    StressPoint p;
    p.xA = xA;
    p.yA = yA;
    p.x = xA;
    p.y = -yA;
    const double T = units::Nmm_from_kNmm(Tu);
    p.Futx = require_finite(T * yA / J, Quantity::Stress);
    p.Futy = require_finite(T * xA / J, Quantity::Stress);
    p.Fuvx = Fuvx;
    p.Fuvy = Fuvy;
    p.sigma = require_finite(std::hypot(p.Futx + p.Fuvx, p.Futy + p.Fuvy), Quantity::Stress);
    return p;
}

std::size_t most_stressed(const std::array<StressPoint, 4>& points)
{
    const auto worst = std::max_element(points.begin(), points.end(),
                                        [](const StressPoint& x, const StressPoint& y) { return x.sigma < y.sigma; });
    return static_cast<std::size_t>(worst - points.begin());
}

ParallelLinesResult parallel_lines_shear_torsion(const ParallelLinesInput& in)
{
    const bool ok = is_positive(in.a) && is_positive(in.b) && is_positive(in.d) &&
                    (in.plate.ignored || is_positive(in.plate.t)) && std::isfinite(in.Puy) &&
                    std::isfinite(in.Tu) && !(in.Puy == 0.0 && in.Tu == 0.0);
    if (!ok) throw RuleError("invalid_input", {in.a, in.b, in.d, in.plate.t, in.Puy, in.Tu});

    ParallelLinesResult r;
    r.a = in.a;
    r.b = in.b;
    r.d = in.d;
    r.Puy = in.Puy;
    r.Tu = in.Tu;
    r.plate = in.plate;
    r.Fue = weld_metal_strength(in.fue, "invalid_fue");

    r.limits = weld_size_limits(in.plate);
    add_size_warnings(r.warnings, r.limits, in.plate, {{WarningSubject::Weld, in.a}});

    r.te = effective_throat(in.a);
    r.L = in.b;
    r.reduction = long_weld_reduction(r.L, in.a);
    add_reduction_warning(r.warnings, WarningSubject::Weld, r.reduction);
    r.Le = r.reduction.Le;

    // Section properties from the unreduced length.
    const double b = in.b, d = in.d;
    // A leg of 10 with b = d = 100 gives te = 7.07 and J = 7.07 (1e6 + 3e6) / 6, about 4.71e6
    // mm^4.
    r.J = require_finite(r.te * (b * b * b + 3.0 * b * d * d) / 6.0, Quantity::SecondMoment);
    r.Aw = require_finite(r.n * r.te * r.Le, Quantity::SectionArea);
    // Tiny positive sizes can underflow to a zero J or Aw, and both are divisors below.
    if (!(r.J > 0.0 && r.Aw > 0.0)) throw RuleError("invalid_input", {r.J, r.Aw});

    const double Fuvy = require_finite(units::N_from_kN(in.Puy) / r.Aw, Quantity::Stress);
    const double xs[] = {b / 2.0, -b / 2.0};
    const double ys[] = {d / 2.0, -d / 2.0};
    std::size_t k = 0;
    // The arms run (+,+), (-,+), (+,-), (-,-), so on a tie the earlier end in this order governs.
    for (double yA : ys) {
        for (double xA : xs) r.points[k++] = stress_at(xA, yA, in.Tu, r.J, 0.0, Fuvy);
    }
    r.governing = most_stressed(r.points);
    r.critical = r.points[r.governing];
    r.sigma_total = r.critical.sigma;

    r.allowable = design_stress(r.Fue);
    r.status = stress_status(r.sigma_total, r.allowable);
    return r;
}

}  // namespace kelvaron::welded

/*
 * Computes the block shear strength of a bolted plate and compares it with the applied force.
 * Input is validated first, then the bolt diameters are averaged, the hole deductions and areas
 * follow, and the strengths come last. Either the whole result is returned or an exception leaves
 * the function.
 */
#include "core/bolted/block_shear.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <algorithm>
#include <cmath>

namespace kelvaron::bolted {

namespace {

// A bolt count above this is no layout (and keeps n - 0.5 exact).
constexpr double kMaxBoltCount = 1e6;

double planes_factor(BlockShearPlanes planes) { return planes == BlockShearPlanes::Two ? 2.0 : 1.0; }

// Diameters the tension plane loses: n' - 0.5 beside one shear plane,
// n' - 1 (at least one) between two.
double holes_across(const BlockShearInput& in)
{
    // Two planes with n' = 4 lose 3 diameters and one plane loses 3.5; the floor of 1 matters only
    // for n' = 1, where n' - 1 would deduct nothing.
    if (in.planes == BlockShearPlanes::Two) return std::max(in.n_across - 1.0, 1.0);
    return in.n_across - kHalfHole;
}

}  // namespace

double ubs_factor(TensionStress stress)
{
    return stress == TensionStress::Uniform ? kUbsUniform : kUbsNonUniform;
}

double mean_diameter(const std::vector<double>& diameters)
{
    if (diameters.empty()) throw RuleError("no_bolt_diameters");
    double sum = 0.0;
    // Each diameter is checked before it enters the sum, so a bad one cannot hide in the mean: 20
    // and 24 give 22. The list's length is not compared with n or n'.
    for (double d : diameters) sum += require_positive(d, "bolt_diameter");
    return require_finite(sum / static_cast<double>(diameters.size()), Quantity::Length);
}

bool valid_bolt_count(double n)
{
    return std::isfinite(n) && n >= 1.0 && n <= kMaxBoltCount && n == std::floor(n);
}

BlockShearResult block_shear_strength(const BlockShearInput& in)
{
    for (double v : {in.tw, in.a, in.b, in.fy, in.fu, in.tu}) {
        if (!is_positive(v)) {
            throw RuleError("block_shear_input_not_positive", {in.tw, in.a, in.b, in.fy, in.fu, in.tu});
        }
    }
    if (!valid_bolt_count(in.n) || !valid_bolt_count(in.n_across)) {
        throw RuleError("bolt_count_invalid", {in.n, in.n_across});
    }

    BlockShearResult r;
    r.d = mean_diameter(in.diameters);
    r.holes_across = holes_across(in);
    r.ubs = ubs_factor(in.stress);
    const double k = planes_factor(in.planes);

    // For two planes with a = 200, tw = 10, n = 3 and D = 20: Agv = 2·200·10 = 4000 and Anv =
    // 2·(200 - 2.5·20)·10 = 3000.
    r.agv = require_finite(k * in.a * in.tw, Quantity::SectionArea);
    r.anv = require_finite(k * (in.a - (in.n - kHalfHole) * r.d) * in.tw, Quantity::SectionArea);
    r.ant = require_finite((in.b - r.holes_across * r.d) * in.tw, Quantity::SectionArea);
    // Holes that take the whole plane leave no net area to tear: the holes
    // do not fit the plane's length.
    if (!(r.anv > 0.0)) throw RuleError("holes_exceed_shear_plane", {(in.n - kHalfHole) * r.d, in.a});
    if (!(r.ant > 0.0)) throw RuleError("holes_exceed_tension_plane", {r.holes_across * r.d, in.b});

    r.shear_rupture = require_finite(kShearRuptureFactor * in.fu * r.anv / 1000.0, Quantity::ShearStrength);
    r.tension_rupture = require_finite(r.ubs * in.fu * r.ant / 1000.0, Quantity::Strength);
    r.shear_yield = require_finite(kShearRuptureFactor * in.fy * r.agv / 1000.0, Quantity::ShearStrength);
    // Tension rupture is in both sums, so the smaller shear term decides: with shear rupture 720,
    // shear yield 576 and tension 160, Rn = min(880, 736) = 736 and the design strength is 552 kN.
    r.rn = require_finite(std::min(r.shear_rupture + r.tension_rupture, r.shear_yield + r.tension_rupture), Quantity::ShearStrength);
    r.design = kPhiBlockShear * r.rn;
    r.safe = r.design >= in.tu;
    return r;
}

}  // namespace kelvaron::bolted

/*
 * Turns a slenderness, a steel's E and Fy and an area into a flexural buckling strength, and
 * samples the same two-branch curve for plotting or tabulation. A member calculation first reduces
 * K, L and one radius of gyration to a slenderness, then passes it on to the shared strength
 * calculation. There the slenderness is compared with the branch limit, Fe is derived from it, and
 * Fcr times the area gives the strength. The functions share no mutable state, so they can be
 * called in any order.
 */
#include "core/compression/flexural_buckling.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"

#include <cmath>
#include <stdexcept>

namespace kelvaron::compression {

namespace {

constexpr double kPi = 3.14159265358979323846;
// These three factors belong together: at the limit Fy/Fe = 4.71²/π² ≈ 2.248, where 0.658^2.248 ≈
// 0.3903 and 0.877/2.248 ≈ 0.3902, so changing one alone widens the step between branches.
constexpr double kBranchLimitFactor = 4.71;
constexpr double kInelasticBase = 0.658;
constexpr double kElasticFactor = 0.877;

void require_material(double E, double Fy)
{
    if (!is_positive(E) || !is_positive(Fy)) {
        throw std::invalid_argument("Modulus of elasticity (E) and yield stress (Fy) must be "
                                    "positive numbers.");
    }
}

}  // namespace

double slenderness_branch_limit(double E, double Fy)
{
    require_material(E, Fy);
    return kBranchLimitFactor * std::sqrt(E / Fy);
}

double elastic_buckling_stress(double slenderness, double E)
{
    if (!is_positive(slenderness)) {
        throw std::invalid_argument("The elastic buckling stress needs a slenderness ratio "
                                    "(KL/r) greater than 0.");
    }
    return require_finite(kPi * kPi * E / (slenderness * slenderness), Quantity::Stress);
}

double inelastic_critical_stress(double Fe, double Fy)
{
    return std::pow(kInelasticBase, Fy / Fe) * Fy;
}

double elastic_critical_stress(double Fe) { return kElasticFactor * Fe; }

// Takes the branch from the caller and does not check it against Fe.
double critical_stress(double Fe, double Fy, BucklingState state)
{
    switch (state) {
    case BucklingState::Inelastic: return inelastic_critical_stress(Fe, Fy);
    case BucklingState::Elastic: return elastic_critical_stress(Fe);
    case BucklingState::Invalid: break;
    }
    throw std::invalid_argument("No critical stress above the slenderness limit of 200.");
}

CompressiveStrength compressive_strength_from_slenderness(double slenderness, double Ag,
                                                          double E, double Fy,
                                                          double max_slenderness)
{
    if (std::isnan(slenderness) || slenderness < 0.0) {
        throw std::invalid_argument("Slenderness ratio (KL/r) must be zero or positive.");
    }
    if (!is_positive(Ag)) throw std::invalid_argument("Section area (Ag) must be positive.");
    require_material(E, Fy);

    CompressiveStrength result;
    result.slenderness = slenderness;
    // The negated comparison also sends a NaN limit to the Invalid state, with fe, fcr and pn left
    // empty.
    if (!(slenderness <= max_slenderness)) {
        result.state = BucklingState::Invalid;
        return result;
    }

    const double limit = slenderness_branch_limit(E, Fy);
    // Equality belongs to the inelastic branch. For E = 200000 and Fy = 250 the limit is about
    // 133.2, so a slenderness of 100 gives Fe ≈ 197.4 and Fcr ≈ 147.1 MPa.
    result.state = slenderness <= limit ? BucklingState::Inelastic : BucklingState::Elastic;
    if (slenderness == 0.0) {
        // A zero effective length: no finite Fe; the column curve ends at Fy.
        result.fcr = Fy;
    } else {
        const double fe = elastic_buckling_stress(slenderness, E);
        result.fe = fe;
        result.fcr = critical_stress(fe, Fy, result.state);
    }
    // Both paths above have set fcr, so the dereference has a value. MPa times mm² is N, hence the
    // conversion.
    result.pn = require_finite(units::kN_from_N(*result.fcr * Ag), Quantity::AxialStrength);
    return result;
}

CompressiveStrength calculate_compressive_strength(const FlexuralBucklingInput& in)
{
    if (!is_positive(in.Ag) || !is_positive(in.rx) || !is_positive(in.ry) || !is_positive(in.L) ||
        !is_positive(in.E) || !is_positive(in.Fy) || !std::isfinite(in.K) || in.K < 0.0) {
        throw std::invalid_argument("Ag, rx, ry, L, E and Fy must be positive numbers and K "
                                    "zero or positive.");
    }
    // Only the chosen axis's radius enters the result, although both must be positive.
    const double r = in.axis == BucklingAxis::X ? in.rx : in.ry;
    // An overflowing K L / r is infinite and so above the limit of 200.
    return compressive_strength_from_slenderness(in.K * in.L / r, in.Ag, in.E, in.Fy);
}

std::vector<CurvePoint> column_curve(double E, double Fy, double max_slenderness, int count)
{
    if (count < 2 || !is_positive(max_slenderness)) {
        throw std::invalid_argument("A column curve needs at least two points and a positive "
                                    "slenderness range.");
    }
    require_material(E, Fy);
    const double limit = slenderness_branch_limit(E, Fy);
    std::vector<CurvePoint> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The last point is assigned directly so rounding cannot shift it off the end of the
        // range. With 500 points up to 200 the step is 200/499 ≈ 0.401.
        const double klr =
            i == count - 1 ? max_slenderness : max_slenderness * i / (count - 1);
        double fcr = Fy;
        if (klr > 0.0) {
            // If a tiny slenderness makes Fe infinite, Fy/Fe becomes 0 and the inelastic formula
            // still yields Fy.
            const double fe = kPi * kPi * E / (klr * klr);
            fcr = klr <= limit ? inelastic_critical_stress(fe, Fy) : elastic_critical_stress(fe);
        }
        points.push_back({klr, require_finite(fcr, Quantity::Stress)});
    }
    return points;
}

}  // namespace kelvaron::compression

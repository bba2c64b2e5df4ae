/*
 * Computes nominal torsional strength as a critical stress times a torsional constant, for round
 * tubes and for rectangular tubes or boxes. Both checks first refuse values that are not positive
 * and walls too thick for the section, since the later divisions and roots rely on that. They then
 * choose between yielding and buckling, record the choice, and test the results for overflow
 * before returning.
 */
#include "core/torsion/hollow_torsion.h"

#include <algorithm>
#include <cmath>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

namespace kelvaron::torsion {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNmm_per_kNm = 1.0e6;

double round_torsion_constant(double D, double t) { return kPi / 2.0 * (D - t) * (D - t) * t; }

}  // namespace

// The match is exact, case included: "rectangular hss" comes back as Box, which later takes 2t
// instead of 3t off the longer side.
TorsionSection parse_torsion_section(std::string_view english_item)
{
    if (english_item == "Circular Hollow") return TorsionSection::CircularHollow;
    if (english_item == "Rectangular HSS") return TorsionSection::RectangularHss;
    return TorsionSection::Box;
}

RoundTorsionResult round_hollow_torsion(const RoundTorsionInput& in)
{
    const double D = require_positive(in.D, "D");
    const double t = require_positive(in.t, "t");
    const double L = require_positive(in.L, "L");
    const double E = require_positive(in.E, "E");
    const double Fy = require_positive(in.Fy, "Fy");
    if (t >= D / 2.0) throw RuleError("wall_not_below_half_diameter", {t, D});

    RoundTorsionResult r;
    r.C = round_torsion_constant(D, t);
    r.D_t = D / t;
    r.Fcr_long = kRoundLongFactor * E / (std::sqrt(L / D) * std::pow(r.D_t, kRoundLongExponent));
    r.Fcr_short = kRoundShortFactor * E / std::pow(r.D_t, kRoundShortExponent);
    r.Fcr_yield = kTorsionYieldFactor * Fy;
    // The higher of the two elastic stresses counts, capped by yield; a tie is reported as
    // yielding. With D = 200, t = 10, E = 200000 and Fy = 240, Fcr_short is about 1342 against
    // 144, so Fcr is 144.
    const double buckling = std::max(r.Fcr_long, r.Fcr_short);
    r.Fcr = std::min(buckling, r.Fcr_yield);
    r.state = buckling >= r.Fcr_yield ? TorsionState::Yielding : TorsionState::ElasticBuckling;
    r.Tn = r.Fcr * r.C / kNmm_per_kNm;
    require_finite(r.C, Quantity::TorsionConstant);
    require_finite(r.Fcr, Quantity::Stress);
    require_finite(r.Tn, Quantity::TorsionalStrength);
    return r;
}

double rect_torsion_constant(double H, double B, double t)
{
    return 2.0 * (B - t) * (H - t) * t - kCornerConstantFactor * (4.0 - kPi) * t * t * t;
}

RectTorsionResult rect_hollow_torsion(const RectTorsionInput& in)
{
    const double H = require_positive(in.H, "H");
    const double B = require_positive(in.B, "B");
    const double t = require_positive(in.t, "t");
    const double E = require_positive(in.E, "E");
    const double Fy = require_positive(in.Fy, "Fy");
    if (t >= H / 2.0) throw RuleError("wall_not_below_half_depth", {t, H});
    if (t >= B / 2.0) throw RuleError("wall_not_below_half_width", {t, B});

    RectTorsionResult r;
    r.C = rect_torsion_constant(H, B, t);
    // A wall can pass both half-side tests and still fail here: H = B = 100 with t = 49 gives
    // about 254898 - 454459. The negated test also refuses NaN.
    if (!(r.C > 0.0)) throw RuleError("torsion_constant_not_positive", {r.C, H, B, t});

    // The longer side's wall is the slenderer one, whichever field holds it.
    const double corner_walls = in.section == TorsionSection::Box ? kBoxCornerWalls : kHssCornerWalls;
    r.h = std::max(H, B) - corner_walls * t;
    r.lambda = r.h / t;
    const double root = std::sqrt(E / Fy);
    r.lambda_p = kCompactWallFactor * root;
    r.lambda_r = kNoncompactWallFactor * root;
    if (r.lambda <= r.lambda_p) {
        r.Fcr = kTorsionYieldFactor * Fy;
        r.state = TorsionState::Yielding;
    } else if (r.lambda <= r.lambda_r) {
        // The factor is 1 at lambda_p, so the stress joins the yield branch without a step. With E
        // = 200000 and Fy = 240, lambda_p is about 70.7, and a wall at 80 gets about 127 MPa.
        r.Fcr = kTorsionYieldFactor * Fy * r.lambda_p / r.lambda;
        r.state = TorsionState::InelasticBuckling;
    } else if (r.lambda <= kWallSlendernessLimit) {
        r.Fcr = kElasticWallFactor * kPi * kPi * E / (r.lambda * r.lambda);
        r.state = TorsionState::ElasticBuckling;
    } else {
        throw RuleError("wall_slenderness_above_limit", {r.lambda, kWallSlendernessLimit});
    }
    r.Tn = r.Fcr * r.C / kNmm_per_kNm;
    require_finite(r.Fcr, Quantity::Stress);
    require_finite(r.Tn, Quantity::TorsionalStrength);
    return r;
}

}  // namespace kelvaron::torsion

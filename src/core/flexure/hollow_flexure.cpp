/*
 * Computes the nominal bending strength of box and round tubes in two independent functions that
 * share no state. Both refuse unusable input first, then derive the section moduli and the plastic
 * moment, class the wall by its slenderness and choose the moment formula for that class. Lengths
 * and stresses stay in mm and MPa throughout, and moments are converted to kN.m as they are
 * stored. A finiteness check on the strengths comes last, so overflow is caught before a result
 * leaves.
 */
#include "core/flexure/hollow_flexure.h"

#include <algorithm>
#include <cmath>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"
#include "core/sections/section_properties.h"

namespace kelvaron::flexure {

using units::kNm_from_Nmm;

BoxFlexureResult calculate_box_flexure(const BoxFlexureInput& in)
{
    require_positive(in.B, "B");
    require_positive(in.H, "H");
    require_positive(in.t, "t");
    require_positive(in.E, "E");
    require_positive(in.Fy, "Fy");
    const double smaller = std::min(in.B, in.H);
    // Equality is refused too: B = 100, H = 200, t = 50 would leave a clear width of 0. Past this
    // point bf, hw and lambda are above zero.
    if (2 * in.t >= smaller) throw RuleError("wall_too_thick", {in.t, smaller});

    const bool strong = in.axis == BendingAxis::Strong;
    // Swapping the sides lets one set of formulas serve both axes. With B = 100 and H = 200,
    // weak-axis bending has depth 100 and the 200 side as its flange.
    const double depth = strong ? in.H : in.B;
    const double width = strong ? in.B : in.H;
    BoxFlexureResult r;
    r.bf = width - 2 * in.t;
    r.hw = depth - 2 * in.t;
    // The outer rectangle less the void.
    r.S = (width * std::pow(depth, 3) - r.bf * std::pow(r.hw, 3)) / (6 * depth);
    r.Z = (width * depth * depth - r.bf * r.hw * r.hw) / 4;
    r.Mp = kNm_from_Nmm(r.Z * in.Fy);

    const double root = std::sqrt(in.E / in.Fy);
    r.lambda = r.bf / in.t;
    r.lambda_p = kBoxLambdaP * root;
    r.lambda_r = kBoxLambdaR * root;
    r.flange = classify_element(r.lambda, r.lambda_p, r.lambda_r);
    switch (r.flange) {
    case ElementStatus::Compact: r.Mn = r.Mp; break;
    case ElementStatus::NonCompact: {
        const double My = kNm_from_Nmm(in.Fy * r.S);
        // Falls linearly from Mp at lambda_p to My at lambda_r; the divisor is 0.28 root, never
        // zero.
        r.Mn = r.Mp - (r.Mp - My) * (r.lambda - r.lambda_p) / (r.lambda_r - r.lambda_p);
        break;
    }
    case ElementStatus::Slender: {
        // With root = 25, t = 4 and bf = 160, lambda is 40 and be = 192 * (1 - 0.2375) = 146.4, so
        // a strip 13.6 wide is lost. The cap at bf keeps the lost area from going negative.
        r.be = std::min(kBoxEffectiveWidth * in.t * root * (1 - kBoxEffectiveReduction * root / r.lambda), r.bf);
        const double lost = (r.bf - r.be) * in.t;  // the middle of the compression flange
        const double arm = (depth - in.t) / 2;
        const double I = r.S * depth / 2;
        const double Ae = width * depth - r.bf * r.hw - lost;
        const double delta = lost * arm / Ae;
        const double Ie = I - (r.bf - r.be) * std::pow(in.t, 3) / 12 - lost * arm * arm - Ae * delta * delta;
        // The axis has moved towards the tension flange, so the compression face is now the
        // farthest fibre and sets the modulus.
        r.Se = Ie / (depth / 2 + delta);
        r.Mn = kNm_from_Nmm(in.Fy * r.Se);
        break;
    }
    }
    for (auto [v, name] : {std::pair{r.S, Quantity::SectionModulus}, {r.Z, Quantity::SectionModulus},
                           {r.Mp, Quantity::FlexuralStrength}, {r.Se, Quantity::SectionModulus},
                           {r.Mn, Quantity::FlexuralStrength}})
        require_finite(v, name);
    return r;
}

RoundFlexureResult calculate_round_flexure(const RoundFlexureInput& in)
{
    require_positive(in.D, "D");
    require_positive(in.t, "t");
    require_positive(in.E, "E");
    require_positive(in.Fy, "Fy");
    if (2 * in.t >= in.D) throw RuleError("wall_too_thick", {in.t, in.D});

    RoundFlexureResult r;
    r.D_t = in.D / in.t;
    const double e_fy = in.E / in.Fy;
    r.D_t_limit = kRoundDtLimit * e_fy;
    if (r.D_t > r.D_t_limit) throw RuleError("dt_limit", {r.D_t, r.D_t_limit});
    r.lambda_p = kRoundLambdaP * e_fy;
    r.lambda_r = kRoundLambdaR * e_fy;

    const sections::HollowSectionProperties p = sections::calculate_section_properties(sections::PipeInput{in.D, in.t});
    r.A = p.area;
    r.I = p.inertia;
    r.S = p.elastic_modulus;
    r.Z = p.plastic_modulus;
    r.Mp = kNm_from_Nmm(r.Z * in.Fy);
    r.wall = classify_element(r.D_t, r.lambda_p, r.lambda_r);
    switch (r.wall) {
    case ElementStatus::Compact: r.Mn = r.Mp; break;
    case ElementStatus::NonCompact:
        r.Fcr = kRoundNonCompact * in.E / r.D_t + in.Fy;
        // The cap matters near lambda_p: at D/t = 0.07 E/Fy the stress is 1.3 Fy, and that times S
        // can exceed Fy Z.
        r.Mn = std::min(kNm_from_Nmm(r.Fcr * r.S), r.Mp);
        break;
    case ElementStatus::Slender:
        r.Fcr = kRoundSlender * in.E / r.D_t;
        r.Mn = std::min(kNm_from_Nmm(r.Fcr * r.S), r.Mp);
        break;
    }
    require_finite(r.Mp, Quantity::FlexuralStrength);
    require_finite(r.Mn, Quantity::FlexuralStrength);
    return r;
}

}  // namespace kelvaron::flexure

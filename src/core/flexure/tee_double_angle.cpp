/*
 * Finds the nominal moment of a tee or a pair of angles, with the stem in tension or in
 * compression. calculate_tee_flexure computes the section properties and the yielding moment,
 * passes one result through the flange, stem and lateral-torsional checks, and then takes the
 * least moment that applies. The checks store their values in that result and read what was put
 * there before, so the properties and Mp_cap must come first. Some moments are recorded even when
 * they do not limit the strength; flange_limits and stem_limits tell which ones count.
 */
#include "core/flexure/tee_double_angle.h"

#include <algorithm>
#include <cmath>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"

namespace kelvaron::flexure {

using units::kNm_from_Nmm;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The tee b x tf on a stem w x hw: area, centroid from the stem tip, Ix and
// the plastic modulus, filled into r.
void tee_geometry(double b, double tf, double w, double hw, TeeResult& r)
{
    const double d = hw + tf;
    r.b = b;
    r.w = w;
    r.hw = hw;
    r.Af = b * tf;
    r.Aw = hw * w;
    r.Ag = r.Af + r.Aw;
    r.y_bar = (r.Af * (d - tf / 2) + r.Aw * hw / 2) / r.Ag;
    r.Ix = b * std::pow(tf, 3) / 12 + r.Af * std::pow(d - tf / 2 - r.y_bar, 2) + w * std::pow(hw, 3) / 12 +
           r.Aw * std::pow(r.y_bar - hw / 2, 2);
    r.axis_in_flange = r.Af > r.Aw;
    if (r.axis_in_flange) {
        // e runs from the outer face of the flange to the axis that halves the area. With b = 200,
        // tf = 20, w = 10 and hw = 200, Aw is 2000 and e = 10 + 5 = 15, which leaves 3000 of the
        // 6000 mm2 on each side.
        r.e = tf / 2 + r.Aw / (2 * b);
        r.Zx = b * r.e * (r.e / 2) + b * std::pow(tf - r.e, 2) / 2 + r.Aw * (hw / 2 + (tf - r.e));
    } else {
        // Here e runs from the underside of the flange down the stem. Equal flange and stem areas
        // give e = 0, the same axis the other branch would find.
        r.e = hw / 2 - r.Af / (2 * w);
        r.Zx = w * std::pow(hw - r.e, 2) / 2 + w * r.e * r.e / 2 + r.Af * (tf / 2 + r.e);
    }
}

// Flange local buckling of the flange; it limits Mn when the flange is in
// compression and not compact. Mp_cap and My are set.
void flange_local_buckling(const TeeInput& in, bool tee, double root, TeeResult& r)
{
    r.lambda_pf = (tee ? kTeeLambdaP : kLegLambdaP) * root;
    r.lambda_rf = (tee ? kTeeLambdaR : kLegLambdaR) * root;
    r.flange = classify_element(r.lambda_f, r.lambda_pf, r.lambda_rf);
    switch (r.flange) {
    case ElementStatus::Compact: r.Fcr = in.Fy; break;
    case ElementStatus::NonCompact:
        // A tee's flange interpolates the moment from Mp down to 0.7 Fy Sxc.
        if (tee) {
            // Fcr is 0 because this case interpolates the moment directly. The assignment after
            // the switch has to skip it, or Mn_lfb would be overwritten with 0.
            r.Fcr = 0.0;
            const double at_r = kNm_from_Nmm(kTeeResidual * in.Fy * r.Sxc);
            const double moment =
                r.Mp_cap - (r.Mp_cap - at_r) * (r.lambda_f - r.lambda_pf) / (r.lambda_rf - r.lambda_pf);
            r.Mn_lfb = std::min(moment, kTeeYieldCap * r.My);
        } else {
            r.Fcr = (kLegInelasticA - kLegInelasticB * r.lambda_f / root) * in.Fy;
        }
        break;
    case ElementStatus::Slender:
        r.Fcr = (tee ? kTeeSlenderFactor : kLegElastic) * in.E / (r.lambda_f * r.lambda_f);
        break;
    }
    if (!(tee && r.flange == ElementStatus::NonCompact)) r.Mn_lfb = kNm_from_Nmm(r.Fcr * r.Sxc);
    // With the stem in compression the flange is in tension, so the moment above is stored but
    // left out of the minimum.
    r.flange_limits = in.stem == TeeStem::InTension && r.flange != ElementStatus::Compact;
}

// Local buckling of the stem (tee) or of the vertical legs (double angle),
// with the stem in compression; Sxc is then the modulus at the stem tip.
void stem_local_buckling(const TeeInput& in, bool tee, double root, TeeResult& r)
{
    if (in.stem != TeeStem::InCompression) return;
    r.lambda_s = tee ? in.d / in.tw : in.d / in.tf;
    r.lambda_ps = (tee ? kTeeStemLambdaP : kLegLambdaP) * root;
    r.lambda_rs = (tee ? kTeeStemLambdaR : kLegLambdaR) * root;
    r.stem = classify_element(r.lambda_s, r.lambda_ps, r.lambda_rs);
    const double slender_factor = tee ? kTeeStemElastic : kLegElastic;
    switch (r.stem) {
    case ElementStatus::Compact: r.Fcr_stem = in.Fy; break;
    case ElementStatus::NonCompact:
        r.Fcr_stem = tee ? (kTeeStemInelasticA - kTeeStemInelasticB * r.lambda_s / root) * in.Fy
                         : (kLegInelasticA - kLegInelasticB * r.lambda_s / root) * in.Fy;
        break;
    case ElementStatus::Slender: r.Fcr_stem = slender_factor * in.E / (r.lambda_s * r.lambda_s); break;
    }
    // The compact legs of a double angle do not buckle locally.
    r.stem_limits = tee || r.stem != ElementStatus::Compact;
    // A compact tee stem still takes part in the minimum, with Fy Sxc.
    if (r.stem_limits) r.Mn_slb = kNm_from_Nmm(r.Fcr_stem * r.Sxc);
}

// Lateral-torsional buckling; Mp_cap, My, Iy, J, ry and G are set.
void lateral_torsional_buckling(const TeeInput& in, bool tee, TeeResult& r)
{
    const bool stem_in_tension = in.stem == TeeStem::InTension;
    const double EG = in.E * r.G;
    const double torsion = kPi * std::sqrt(EG * r.Iy * r.J);  // N.mm.mm
    if (in.Lb > 0) {
        // A stem in compression makes B negative, which lowers Mcr: for B = 0.5 the factor B +
        // sqrt(1 + B^2) is 1.618, for B = -0.5 it is 0.618.
        const double sign = stem_in_tension ? 1.0 : -1.0;
        r.B = sign * kTeeBFactor * (in.d / in.Lb) * std::sqrt(r.Iy / r.J);
        r.Mcr = kNm_from_Nmm(torsion / in.Lb * (r.B + std::sqrt(1 + r.B * r.B)));
        r.has_Mcr = true;
    }
    if (stem_in_tension) {
        r.Lp = kTeeLpFactor * r.ry * std::sqrt(in.E / in.Fy);
        const double My = units::Nmm_from_kNm(r.My);
        const double a = torsion / My;
        // This is the length at which Mcr equals My, solved in closed form because B itself
        // depends on Lb. The inelastic line therefore ends at the moment where the elastic range
        // begins.
        r.Lr = a * std::sqrt(1 + 2 * kTeeBFactor * in.d * My / (kPi * std::sqrt(EG) * r.J));
        if (in.Lb <= r.Lp) {
            r.Mn_ltb = r.Mp_cap;
        } else if (in.Lb <= r.Lr) {
            r.ltb_range = TeeLtbRange::Inelastic;
            r.Mn_ltb = r.Mp_cap - (r.Mp_cap - r.My) * (in.Lb - r.Lp) / (r.Lr - r.Lp);
        } else {
            r.ltb_range = TeeLtbRange::Elastic;
            // Lb is above Lr here and so above zero, which means Mcr has been set.
            r.Mn_ltb = r.Mcr;
        }
        return;
    }
    // A zero Lb leaves no Mcr to compare, so buckling does not lower the yielding moment.
    if (!r.has_Mcr) {
        r.Mn_ltb = r.Mp_cap;
        return;
    }
    r.ltb_range = TeeLtbRange::Elastic;
    if (tee) {
        r.Mn_ltb = std::min(r.Mcr, r.My);
    } else if (r.Mcr <= r.My) {
        r.Mn_ltb = (kPairElasticA - kPairElasticB * r.Mcr / r.My) * r.Mcr;
    } else {
        // The square root shrinks as Mcr grows past My, so the factor rises with a shorter Lb
        // until the cap stops it.
        r.Mn_ltb = std::min((kPairInelasticA - kPairInelasticB * std::sqrt(r.My / r.Mcr)) * r.My,
                            kPairLegsCompressionCap * r.My);
    }
}

}  // namespace

TeeResult calculate_tee_flexure(const TeeInput& in)
{
    const bool tee = in.shape == TeeShape::Tee;
    require_positive(in.bf, "bf");
    require_positive(in.tf, "tf");
    require_positive(in.d, "d");
    if (tee) require_positive(in.tw, "tw");
    else require_non_negative(in.s, "s");
    require_non_negative(in.Lb, "Lb");
    require_positive(in.E, "E");
    require_positive(in.Fy, "Fy");
    // A stem (or vertical leg) of negative height is no section.
    if (in.d < in.tf) throw RuleError("invalid_geometry", {in.d, in.tf});

    const double bf = in.bf, tf = in.tf, d = in.d, hw = d - tf;
    TeeResult r;
    if (tee) {
        tee_geometry(bf, tf, in.tw, hw, r);
        r.x_bar = bf / 2;
        r.Iy = tf * std::pow(bf, 3) / 12 + d * std::pow(in.tw, 3) / 12;
        r.lambda_f = bf / (2 * tf);
    } else {
        // The pair is treated as one tee with a flange 2 bf wide and a stem 2 tf thick. The gap s
        // only moves areas sideways, so Ix, y_bar and Zx do not depend on it, while Iy below does.
        tee_geometry(2 * bf, tf, 2 * tf, hw, r);
        const double half_s = in.s / 2;
        // The factor 2 matches Ag, which covers both angles, so x_bar is the centroid of a single
        // angle measured from the back of its vertical leg.
        r.x_bar = 2 * (bf * tf * (bf / 2) + hw * tf * (tf / 2)) / r.Ag;
        r.Iy = 2 * (tf * std::pow(bf, 3) / 12 + bf * tf * std::pow(bf / 2 + half_s, 2) + hw * std::pow(tf, 3) / 12 +
                    hw * tf * std::pow(tf / 2 + half_s, 2));
        r.lambda_f = bf / tf;  // b/t of the flange leg
    }

    // y_bar < d for every section with d >= tf, and y_bar > 0.
    const bool stem_in_tension = in.stem == TeeStem::InTension;
    const double flange_side = r.Ix / (d - r.y_bar), stem_side = r.Ix / r.y_bar;
    r.Sxc = stem_in_tension ? flange_side : stem_side;
    r.Sxt = stem_in_tension ? stem_side : flange_side;
    r.Mp = kNm_from_Nmm(in.Fy * r.Zx);
    r.My = kNm_from_Nmm(std::min(in.Fy * r.Sxc, in.Fy * r.Sxt));
    const double root = std::sqrt(in.E / in.Fy);

    // Yielding of the stem's case.
    const double capped = kTeeYieldCap * r.My;
    if (stem_in_tension) r.Mp_cap = std::min(r.Mp, capped);
    else r.Mp_cap = (tee ? kTeeStemCompressionCap : kPairLegsCompressionCap) * r.My;

    flange_local_buckling(in, tee, root, r);
    stem_local_buckling(in, tee, root, r);
    r.J = tee ? (bf * std::pow(tf, 3) + hw * std::pow(in.tw, 3)) / 3 : 2 * (bf + hw) * std::pow(tf, 3) / 3;
    r.ry = std::sqrt(r.Iy / r.Ag);
    r.G = units::shear_modulus(in.E);
    lateral_torsional_buckling(in, tee, r);

    r.Mn = r.Mp_cap;
    r.governing = stem_in_tension && r.Mp_cap < r.Mp ? TeeLimitState::YieldingCapped : TeeLimitState::Yielding;
    // The strict comparison keeps the earlier state on a tie: yielding first, then the states in
    // the order of the calls below.
    auto limit = [&](bool applies, double value, TeeLimitState state) {
        if (applies && value < r.Mn) {
            r.Mn = value;
            r.governing = state;
        }
    };
    limit(r.flange_limits, r.Mn_lfb, TeeLimitState::FlangeLocalBuckling);
    limit(r.stem_limits, r.Mn_slb, TeeLimitState::StemLocalBuckling);
    limit(true, r.Mn_ltb, TeeLimitState::LateralTorsionalBuckling);

    // Values are tested one by one because an overflow in a moment that did not govern would not
    // show in Mn.
    for (auto [v, name] : {std::pair{r.Ag, "Gross Area (Ag)"}, {r.Ix, "Moment of Inertia (Ix)"},
                           {r.Iy, "Moment of Inertia (Iy)"}, {r.Sxc, "Elastic Modulus (Sxc)"},
                           {r.Sxt, "Elastic Modulus (Sxt)"}, {r.Zx, "Plastic Modulus (Zx)"},
                           {r.Mn_lfb, "Moment from Local Flange Buckling"}, {r.Mn_slb, "Moment from Stem Local Buckling"},
                           {r.J, "Torsional Constant (J)"}, {r.Lp, "Limiting Length (Lp)"}, {r.Lr, "Limiting Length (Lr)"},
                           {r.Mcr, "Critical Moment (Mcr)"}, {r.Mn_ltb, "Moment from Lateral-Torsional Buckling"},
                           {r.Mn, "Nominal Moment (Mn)"}})
        require_finite(v, name);
    return r;
}

}  // namespace kelvaron::flexure

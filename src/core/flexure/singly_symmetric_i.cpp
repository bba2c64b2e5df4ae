#include "core/flexure/singly_symmetric_i.h"

#include <algorithm>
#include <cmath>

#include "core/common/rule_error.h"
#include "core/flexure/flexural_width_thickness.h"

namespace kelvaron::flexure {

namespace {

constexpr double kPi = 3.14159265358979323846;

double finite(double v) { return require_finite_result(v, "non_finite_result"); }

// Inputs, section, hc, aw and rts shared by both clauses.
SinglySymmetricResult common_part(const SinglySymmetricInput& in)
{
    SinglySymmetricResult r;
    r.input = in;
    require_positive(in.E, "E");
    require_positive(in.Fy, "Fy");
    require_positive(in.Cb, "Cb");
    require_non_negative(in.Lb, "Lb");
    r.section = unequal_i_section(in.plates);
    const UnequalISection& s = r.section;
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // values. A positive hc also keeps aw positive, which the radicand below relies on.
    if (!(s.hc > 0.0)) throw RuleError("web_height_not_positive", {s.hc});
    const UnequalFlangeI& p = in.plates;
    r.aw = s.hc * p.tw / (p.bf_top * p.tf_top);
    const double radicand = 12.0 * (s.h0 / s.d + r.aw * s.hc * s.hc / (6.0 * s.h0 * s.d));
    if (!(radicand > 0.0)) throw RuleError("web_height_not_positive", {s.hc});  // h0 > 0, hc > 0
    r.rts = finite(p.bf_top / std::sqrt(radicand));
    r.Mp = finite(in.Fy * s.Zx / kNmmPerkNm);
    r.Myc = finite(in.Fy * s.Sxc / kNmmPerkNm);
    r.Myt = finite(in.Fy * s.Sxt / kNmmPerkNm);
    r.lambda_f = p.bf_top / (2.0 * p.tf_top);
    r.lambda_pf = kFlangeCompactFactor * std::sqrt(in.E / in.Fy);
    r.kc = kc(p.hw, p.tw);
    return r;
}

// Web plastification factor of 10-2-5-4 for the flange with moment of
// inertia Iy_flange and yield moment My.
double web_plastification(const SinglySymmetricResult& r, double Iy_flange, double My)
{
    const double ratio = r.Mp / My;
    double R = 1.0;
    if (Iy_flange / r.section.Iy > kFlangeRatioForRpc) {
        // With ratio 1.2 and lambda_w midway between the limits, R is 1.2 - 0.2 * 0.5 = 1.1; at
        // lambda_rw it has come down to 1.
        R = r.lambda_w <= r.lambda_pw
                ? ratio
                : ratio - (ratio - 1.0) * (r.lambda_w - r.lambda_pw) / (r.lambda_rw - r.lambda_pw);
    }
    // The cap keeps R My from exceeding Mp. It matters when the elastic modulus on this side is
    // larger than Zx, as in a very unequal section: ratio is then below 1 while R may still be 1.
    return std::min(R, ratio);
}

void govern(SinglySymmetricResult& r)
{
    r.Mn = std::min({r.Mn_CY, r.Mn_LB, r.Mn_LT, r.Mn_TY});
    if (r.Mn == r.Mn_CY)
        r.governing = MomentLimitState::CompressionFlangeYielding;
    else if (r.Mn == r.Mn_LB)
        r.governing = MomentLimitState::FlangeLocalBuckling;
    else if (r.Mn == r.Mn_LT)
        r.governing = MomentLimitState::LateralTorsionalBuckling;
    else
        r.governing = MomentLimitState::TensionFlangeYielding;
    if (!(finite(r.Mn) > 0.0)) throw RuleError("strength_not_positive", {r.Mn});
}

}  // namespace

double calculate_rpg(double hc, double tw, double bf_fc, double tf_fc, double E, double Fy)
{
    require_positive(hc, "hc");
    require_positive(tw, "tw");
    require_positive(bf_fc, "bf_fc");
    require_positive(tf_fc, "tf_fc");
    require_positive(E, "E");
    require_positive(Fy, "Fy");
    const double aw = hc * tw / (bf_fc * tf_fc);
    const double lambda_rw = kWebNoncompactFactor * std::sqrt(E / Fy);
    // With aw = 1, hc/tw = 200 and lambda_rw = 164.5 the result is 1 - 35.5/1500 = 0.976. A web
    // below lambda_rw makes the bracket negative, and the cap then holds the factor at 1.
    return finite(std::min(1.0 - aw / (1200.0 + 300.0 * aw) * (hc / tw - lambda_rw), 1.0));
}

SinglySymmetricResult calculate_singly_symmetric_i(const SinglySymmetricInput& in)
{
    SinglySymmetricResult r = common_part(in);
    const UnequalISection& s = r.section;
    const UnequalFlangeI& p = in.plates;
    const double E = in.E, Fy = in.Fy, root = std::sqrt(E / Fy);

    r.J = (p.bf_top * std::pow(p.tf_top, 3) + p.bf_bot * std::pow(p.tf_bot, 3) +
           p.hw * std::pow(p.tw, 3)) / 3.0;
    r.FL = FL(Fy, s.Sxt, s.Sxc);
    r.lambda_w = p.hw / p.tw;
    r.lambda_pw = kWebCompactFactor * root;
    r.lambda_rw = kWebNoncompactFactor * root;
    // Past lambda_rw the interpolation in web_plastification would carry a factor that starts
    // above 1 down below 1, so the web is refused before the call.
    if (r.lambda_w > r.lambda_rw) throw RuleError("web_beyond_clause", {r.lambda_w, r.lambda_rw});
    r.Rpc = web_plastification(r, s.Iyc, r.Myc);
    r.Rpt = web_plastification(r, s.Iyt, r.Myt);
    const double RpcMyc = r.Rpc * r.Myc;
    const double FLSxc = r.FL * s.Sxc / kNmmPerkNm;

    r.Mn_CY = RpcMyc;
    r.Mn_TY = r.Rpt * r.Myt;

    r.lambda_rf = 0.95 * std::sqrt(r.kc * E / r.FL);
    r.flange = classify_element(r.lambda_f, r.lambda_pf, r.lambda_rf);
    switch (r.flange) {
    case ElementStatus::Compact: r.Mn_LB = r.Mp; break;
    case ElementStatus::NonCompact:
        r.Mn_LB = RpcMyc - (RpcMyc - FLSxc) * (r.lambda_f - r.lambda_pf) / (r.lambda_rf - r.lambda_pf);
        break;
    case ElementStatus::Slender:
        // At lambda_rf this gives 0.9/0.95^2 = 0.997 of FL Sxc, so it takes over almost exactly
        // where the straight line ends.
        r.Mn_LB = std::min(0.9 * E * r.kc * s.Sxc / (r.lambda_f * r.lambda_f) / kNmmPerkNm, r.Mp);
        break;
    }

    r.Lp = finite(kSinglySymmetricLpFactor * r.rts * root);
    const double j = r.J / (s.Sxc * s.h0);
    r.Lr = finite(kLrFactor * r.rts * (E / r.FL) *
                  std::sqrt(j + std::sqrt(j * j + kLrRootTerm * std::pow(r.FL / E, 2))));
    const double Lb = in.Lb;
    if (Lb <= r.Lp) {
        r.Mn_LT = r.Mp;
        r.lateral = LimitState::Yielding;
    } else if (Lb <= r.Lr) {
        // Cb scales the straight line before the cap: with Rpc Myc = 500, FL Sxc = 300, Lb midway
        // and Cb = 1.3, the product 1.3 * 400 = 520 is cut to 500.
        r.Mn_LT = std::min(in.Cb * (RpcMyc - (RpcMyc - FLSxc) * (Lb - r.Lp) / (r.Lr - r.Lp)), RpcMyc);
        r.lateral = LimitState::InelasticBuckling;
    } else {
        const double slenderness = Lb / r.rts;
        const double inv = 1.0 / slenderness;  // no overflow for a very long Lb
        // For slenderness s this equals Cb pi^2 E/s^2 sqrt(1 + 0.078 j s^2), with 1/s^2 moved
        // under the root.
        r.Fcr_LT = finite(in.Cb * kPi * kPi * E *
                          std::sqrt(inv * inv * inv * inv + kFcrTorsionTerm * j * inv * inv));
        r.Mn_LT = std::min(*r.Fcr_LT * s.Sxc / kNmmPerkNm, RpcMyc);
        r.lateral = LimitState::ElasticBuckling;
    }
    govern(r);
    return r;
}

// Works with stresses and multiplies the three compression-side moments by Rpg, but not tension
// flange yielding. J, FL, Rpc, Rpt and lambda_pw keep their defaults. A web below lambda_rw is not
// refused here; its Rpg is 1.
SinglySymmetricResult calculate_slender_web_i(const SinglySymmetricInput& in)
{
    SinglySymmetricResult r = common_part(in);
    const UnequalISection& s = r.section;
    const UnequalFlangeI& p = in.plates;
    const double E = in.E, Fy = in.Fy, root = std::sqrt(E / Fy);

    r.lambda_w = s.hc / p.tw;
    r.lambda_rw = kWebNoncompactFactor * root;
    r.Rpg = calculate_rpg(s.hc, p.tw, p.bf_top, p.tf_top, E, Fy);
    if (!(r.Rpg > 0.0)) throw RuleError("rpg_not_positive", {r.Rpg});
    const double Sxc = s.Sxc / kNmmPerkNm;  // so that stress * Sxc is in kN.m

    r.Mn_CY = r.Rpg * Fy * Sxc;
    r.Mn_TY = Fy * s.Sxt / kNmmPerkNm;

    r.lambda_rf = 0.95 * std::sqrt(r.kc * E / (kResidualStressFactor * Fy));
    r.flange = classify_element(r.lambda_f, r.lambda_pf, r.lambda_rf);
    switch (r.flange) {
    case ElementStatus::Compact: r.Fcr_LB = Fy; break;
    case ElementStatus::NonCompact:
        r.Fcr_LB = Fy - 0.3 * Fy * (r.lambda_f - r.lambda_pf) / (r.lambda_rf - r.lambda_pf);
        break;
    case ElementStatus::Slender: r.Fcr_LB = 0.9 * E * r.kc / (r.lambda_f * r.lambda_f); break;
    }
    r.Mn_LB = r.Rpg * *r.Fcr_LB * Sxc;

    r.Lp = finite(kSinglySymmetricLpFactor * r.rts * root);
    // Lr is the length at which the elastic stress for Cb = 1 equals 0.7 Fy, so the straight line
    // and the elastic curve meet there.
    r.Lr = finite(kPi * r.rts * std::sqrt(E / (kResidualStressFactor * Fy)));
    const double Lb = in.Lb;
    if (Lb <= r.Lp) {
        r.Fcr_LT = Fy;
        r.lateral = LimitState::Yielding;
    } else if (Lb <= r.Lr) {
        r.Fcr_LT = std::min(in.Cb * (Fy - 0.3 * Fy * (Lb - r.Lp) / (r.Lr - r.Lp)), Fy);
        r.lateral = LimitState::InelasticBuckling;
    } else {
        const double slenderness = Lb / r.rts;
        // The overflow check comes before the cap, since min would replace an infinite stress by
        // Fy.
        r.Fcr_LT = std::min(finite(in.Cb * kPi * kPi * E / (slenderness * slenderness)), Fy);
        r.lateral = LimitState::ElasticBuckling;
    }
    r.Mn_LT = r.Rpg * *r.Fcr_LT * Sxc;
    govern(r);
    return r;
}

}  // namespace kelvaron::flexure

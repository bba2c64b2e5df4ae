/*
 * Finds the nominal moment of an I-section as the lesser of lateral-torsional and flange local
 * buckling strength. The lateral-torsional step runs first because its Mp, Mr and section feed the
 * flange step. The curve reuses that stored result at other lengths and repeats one flange
 * strength, which does not depend on Lb.
 */
#include "core/flexure/custom_i.h"

#include <algorithm>
#include <cmath>

#include "core/common/rule_error.h"
#include "core/flexure/flexural_width_thickness.h"

namespace kelvaron::flexure {

CustomIResult calculate_custom_i(const CustomIInput& in)
{
    CustomIResult r;
    r.input = in;
    LtbInput ltb;
    ltb.section = built_up_i_section(in.plates);
    ltb.E = in.E, ltb.Fy = in.Fy, ltb.Cb = in.Cb, ltb.Lb = in.Lb;
    r.ltb = lateral_torsional_strength(ltb);
    r.Mn_LT = r.ltb.Mn;

    const PlateI& p = in.plates;
    const double E = in.E, Fy = in.Fy;
    r.lambda_f = p.bf / (2.0 * p.tf);
    r.lambda_pf = kFlangeCompactFactor * std::sqrt(E / Fy);
    r.kc = kc(p.h, p.tw);
    r.lambda_rf = 0.95 * std::sqrt(r.kc * E / (kResidualStressFactor * Fy));
    r.flange = classify_element(r.lambda_f, r.lambda_pf, r.lambda_rf);
    const double Mp = r.ltb.Mp, Mr = r.ltb.Mr;
    switch (r.flange) {
    case ElementStatus::Compact: r.Mn_LB = Mp; break;
    case ElementStatus::NonCompact:
        // Falls linearly from Mp at lambda_pf to Mr at lambda_rf. The divisor is above zero, since
        // this class requires lambda_pf < lambda_f <= lambda_rf.
        r.Mn_LB = Mp - (Mp - Mr) * (r.lambda_f - r.lambda_pf) / (r.lambda_rf - r.lambda_pf);
        break;
    case ElementStatus::Slender:
        r.Mn_LB = std::min(0.9 * E * r.kc * ltb.section.Sx / (r.lambda_f * r.lambda_f) / kNmmPerkNm, Mp);
        break;
    }
    r.Mn = std::min(r.Mn_LT, r.Mn_LB);
    if (!std::isfinite(r.Mn)) throw RuleError("non_finite_result", {r.Mn});
    return r;
}

std::vector<CustomICurvePoint> custom_i_curve(const CustomIResult& r)
{
    std::vector<CustomICurvePoint> points;
    const double end = 2.0 * r.ltb.Lr + kCustomICurveStep;
    // The negated test also refuses a NaN length. Lr = 5000 gives end = 10100 and 101 points, from
    // 0 to 10000.
    if (!(end / kCustomICurveStep <= kCustomICurveMaxPoints))
        throw RuleError("curve_too_long", {r.ltb.Lr});
    for (int i = 0;; ++i) {
        const double Lb = i * kCustomICurveStep;
        if (!(Lb < end)) break;
        points.push_back({Lb, nominal_moment_at(r.ltb, Lb).Mn, r.Mn_LB});
    }
    return points;
}

}  // namespace kelvaron::flexure

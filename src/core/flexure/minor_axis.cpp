#include "core/flexure/minor_axis.h"

#include <algorithm>
#include <cmath>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"
#include "core/sections/section_properties.h"

namespace kelvaron::flexure {

using units::kNm_from_Nmm;

namespace {

struct MinorSection {
    double Iy = 0.0, Sy = 0.0, Zy = 0.0, lambda_f = 0.0;
};

MinorSection i_section(const MinorAxisInput& in)
{
    sections::UnequalFlangeI plates;
    plates.bf_top = in.bf_top;
    plates.tf_top = in.tf_top;
    plates.bf_bot = in.bf_bot;
    plates.tf_bot = in.tf_bot;
    plates.hw = in.hw;
    plates.tw = in.tw;
    const sections::UnequalFlangeIProperties p = sections::calculate_section_properties(plates);
    // Both flange tips of one side are in compression: the slenderer flange
    // buckles first.
    const double lambda = std::max(in.bf_top / (2 * in.tf_top), in.bf_bot / (2 * in.tf_bot));
    return {p.Iy, p.Sy, p.Zy, lambda};
}

MinorSection channel(const MinorAxisInput& in)
{
    const sections::ChannelProperties p =
        sections::calculate_section_properties(sections::ChannelInput{in.bf_top, in.tf_top, in.hw, in.tw});
    // A channel flange stands out from one side of the web only, so its full width counts, not
    // half.
    return {p.Iy, p.Sy, p.Zy, in.bf_top / in.tf_top};
}

}  // namespace

MinorAxisResult calculate_minor_axis(const MinorAxisInput& in)
{
    const bool is_i = in.shape == MinorAxisShape::ISection;
    require_positive(in.bf_top, "bf_top");
    require_positive(in.tf_top, "tf_top");
    if (is_i) {
        require_positive(in.bf_bot, "bf_bot");
        require_positive(in.tf_bot, "tf_bot");
    }
    require_positive(in.hw, "hw");
    require_positive(in.tw, "tw");
    require_positive(in.E, "E");
    require_positive(in.Fy, "Fy");

    const MinorSection s = is_i ? i_section(in) : channel(in);
    MinorAxisResult r;
    r.Iy = s.Iy;
    r.Sy = s.Sy;
    r.Zy = s.Zy;
    r.Mp = kNm_from_Nmm(in.Fy * s.Zy);
    r.Mn_yield = std::min(r.Mp, kNm_from_Nmm(kMinorAxisYieldCap * in.Fy * s.Sy));

    const double root = std::sqrt(in.E / in.Fy);
    r.lambda_f = s.lambda_f;
    r.lambda_pf = kMinorAxisLambdaP * root;
    r.lambda_rf = kMinorAxisLambdaR * root;
    r.flange = classify_element(r.lambda_f, r.lambda_pf, r.lambda_rf);
    switch (r.flange) {
    case ElementStatus::Compact: r.Mn_flb = r.Mn_yield; break;
    case ElementStatus::NonCompact: {
        // The straight line from Mp at lambda_pf to 0.7 Fy Sy at lambda_rf.
        const double Mr = kNm_from_Nmm(kMinorAxisResidual * in.Fy * s.Sy);
        // The line starts from Mp, not from the capped Mn_yield, so just past lambda_pf it can lie
        // above the yielding moment; the minimum taken below settles that.
        r.Mn_flb = r.Mp - (r.Mp - Mr) * (r.lambda_f - r.lambda_pf) / (r.lambda_rf - r.lambda_pf);
        break;
    }
    case ElementStatus::Slender:
        // Meets the line above at lambda_rf: there lambda_f^2 = E/Fy, and the expression becomes
        // 0.7 Fy Sy.
        r.Mn_flb = kNm_from_Nmm(kMinorAxisSlenderFactor * in.E * s.Sy / (r.lambda_f * r.lambda_f));
        break;
    }
    r.Mn = std::min(r.Mn_yield, r.Mn_flb);
    // A compact flange sets both moments equal, and the strict comparison then reports yielding.
    r.governing = r.Mn_flb < r.Mn_yield ? MinorAxisState::FlangeLocalBuckling : MinorAxisState::Yielding;
    for (double v : {r.Mp, r.Mn_yield, r.lambda_f, r.lambda_pf, r.lambda_rf, r.Mn_flb, r.Mn})
        require_finite(v, Quantity::FlexuralStrength);
    return r;
}

}  // namespace kelvaron::flexure

#include "core/flexure/tee_double_angle.h"

#include <algorithm>
#include <cmath>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"

namespace kelvaron::flexure {

using units::kNm_from_Nmm;

namespace {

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
        r.e = tf / 2 + r.Aw / (2 * b);
        r.Zx = b * r.e * (r.e / 2) + b * std::pow(tf - r.e, 2) / 2 + r.Aw * (hw / 2 + (tf - r.e));
    } else {
        r.e = hw / 2 - r.Af / (2 * w);
        r.Zx = w * std::pow(hw - r.e, 2) / 2 + w * r.e * r.e / 2 + r.Af * (tf / 2 + r.e);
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
        tee_geometry(2 * bf, tf, 2 * tf, hw, r);
        const double half_s = in.s / 2;
        r.x_bar = 2 * (bf * tf * (bf / 2) + hw * tf * (tf / 2)) / r.Ag;
        r.Iy = 2 * (tf * std::pow(bf, 3) / 12 + bf * tf * std::pow(bf / 2 + half_s, 2) + hw * std::pow(tf, 3) / 12 +
                    hw * tf * std::pow(tf / 2 + half_s, 2));
        r.lambda_f = (bf - tf) / tf;
    }

    // The flange side in compression, the stem tip in tension; y_bar < d
    // for every section with d >= tf.
    r.Sxc = r.Ix / (d - r.y_bar);
    r.Sxt = r.Ix / r.y_bar;
    r.Mp = kNm_from_Nmm(in.Fy * r.Zx);
    r.My = kNm_from_Nmm(std::min(in.Fy * r.Sxc, in.Fy * r.Sxt));
    const double root = std::sqrt(in.E / in.Fy);
    r.lambda_pf = kTeeLambdaP * root;
    r.lambda_rf = kTeeLambdaR * root;
    r.flange = classify_element(r.lambda_f, r.lambda_pf, r.lambda_rf);
    switch (r.flange) {
    case ElementStatus::Compact: r.Fcr = in.Fy; break;
    case ElementStatus::NonCompact:
        r.Fcr = in.Fy - (in.Fy - kTeeResidual * in.Fy) * (r.lambda_f - r.lambda_pf) / (r.lambda_rf - r.lambda_pf);
        break;
    case ElementStatus::Slender: r.Fcr = kTeeSlenderFactor * in.E / (r.lambda_f * r.lambda_f); break;
    }
    r.Mn_lfb = kNm_from_Nmm(r.Fcr * r.Sxc);

    const double capped = kTeeYieldCap * r.My;
    r.Mn = std::min(r.Mp, capped);
    if (r.flange != ElementStatus::Compact) r.Mn = std::min(r.Mn, r.Mn_lfb);
    if (r.Mn == r.Mp) r.governing = TeeLimitState::Yielding;
    else if (r.Mn == capped) r.governing = TeeLimitState::YieldingCapped;
    else r.governing = TeeLimitState::FlangeLocalBuckling;

    for (auto [v, name] : {std::pair{r.Ag, "Gross Area (Ag)"}, {r.Ix, "Moment of Inertia (Ix)"},
                           {r.Iy, "Moment of Inertia (Iy)"}, {r.Sxc, "Elastic Modulus (Sxc)"},
                           {r.Sxt, "Elastic Modulus (Sxt)"}, {r.Zx, "Plastic Modulus (Zx)"},
                           {r.Mn_lfb, "Moment from Local Flange Buckling"}, {r.Mn, "Nominal Moment (Mn)"}})
        require_finite(v, name);
    return r;
}

}  // namespace kelvaron::flexure

#include "core/sections/plastic_modulus.h"

#include "core/common/numbers.h"
#include "core/sections/checks.h"

namespace kelvaron::sections {

bool is_valid(const UnequalFlangeI& in)
{
    return detail::all_positive({in.bf_top, in.tf_top, in.bf_bot, in.tf_bot, in.hw, in.tw});
}

PlasticAxis calculate_zx_asymmetric(const UnequalFlangeI& s)
{
    detail::require_valid_plates(is_valid(s));
    const double h = s.hw + s.tf_top + s.tf_bot;
    const double a_top = s.bf_top * s.tf_top;
    const double a_bot = s.bf_bot * s.tf_bot;
    const double a_web = s.hw * s.tw;
    const double half = (a_top + a_bot + a_web) / 2;

    // Centroid heights of the whole plates above the bottom face.
    const double y_bot = s.tf_bot / 2;
    const double y_web = s.tf_bot + s.hw / 2;
    const double y_top = h - s.tf_top / 2;
    // A plate the axis cuts, b wide with p below and q above the axis: each
    // part's area times the distance of its own centroid, b·p²/2 + b·q²/2.
    const auto cut = [](double b, double p, double q) { return b * (p * p + q * q) / 2; };

    PlasticAxis r;
    if (a_bot >= half) {
        r.yp = half / s.bf_bot;
        r.Zx = cut(s.bf_bot, r.yp, s.tf_bot - r.yp) + a_web * (y_web - r.yp) +
               a_top * (y_top - r.yp);
    } else if (a_bot + a_web >= half) {
        r.yp = s.tf_bot + (half - a_bot) / s.tw;
        r.Zx = a_bot * (r.yp - y_bot) + cut(s.tw, r.yp - s.tf_bot, s.tf_bot + s.hw - r.yp) +
               a_top * (y_top - r.yp);
    } else {
        r.yp = s.tf_bot + s.hw + (half - a_bot - a_web) / s.bf_top;
        r.Zx = a_bot * (r.yp - y_bot) + a_web * (r.yp - y_web) +
               cut(s.bf_top, r.yp - s.tf_bot - s.hw, h - r.yp);
    }
    require_finite(r.yp, Quantity::NeutralAxis);
    require_finite(r.Zx, Quantity::SectionModulus);
    return r;
}

}  // namespace kelvaron::sections

#include "core/flexure/unequal_i_section.h"

#include <cmath>

#include "core/common/rule_error.h"

namespace kelvaron::flexure {

UnequalISection unequal_i_section(const UnequalFlangeI& p)
{
    require_positive(p.bf_top, "bf_top");
    require_positive(p.tf_top, "tf_top");
    require_positive(p.bf_bot, "bf_bot");
    require_positive(p.tf_bot, "tf_bot");
    require_positive(p.hw, "hw");
    require_positive(p.tw, "tw");
    UnequalISection s;
    s.plates = p;
    s.d = p.hw + p.tf_top + p.tf_bot;
    s.h0 = s.d - p.tf_top / 2.0 - p.tf_bot / 2.0;
    s.A_top = p.bf_top * p.tf_top;
    s.A_bot = p.bf_bot * p.tf_bot;
    s.A_web = p.hw * p.tw;
    s.A = s.A_top + s.A_bot + s.A_web;
    const double y_top = s.d - p.tf_top / 2.0;
    const double y_web = p.tf_bot + p.hw / 2.0;
    const double y_bot = p.tf_bot / 2.0;
    s.yc = (s.A_top * y_top + s.A_web * y_web + s.A_bot * y_bot) / s.A;
    s.Ix = p.bf_top * std::pow(p.tf_top, 3) / 12.0 + s.A_top * std::pow(y_top - s.yc, 2) +
           p.bf_bot * std::pow(p.tf_bot, 3) / 12.0 + s.A_bot * std::pow(s.yc - y_bot, 2) +
           p.tw * std::pow(p.hw, 3) / 12.0 + s.A_web * std::pow(s.yc - y_web, 2);
    s.Sxc = s.Ix / (s.d - s.yc);
    s.Sxt = s.Ix / s.yc;
    s.Iyc = p.tf_top * std::pow(p.bf_top, 3) / 12.0;
    s.Iyt = p.tf_bot * std::pow(p.bf_bot, 3) / 12.0;
    s.Iy = s.Iyc + s.Iyt + p.hw * std::pow(p.tw, 3) / 12.0;
    const sections::PlasticAxis axis = sections::calculate_zx_asymmetric(p);
    s.yp = axis.yp;
    s.Zx = axis.Zx;
    // With both flanges 10 thick and equal, hw = 200 gives d = 220, yc = 110 and hc = 2 (220 - 110
    // - 10) = 200, the web height.
    s.hc = 2.0 * (s.d - s.yc - p.tf_top);
    s.hp = 2.0 * (s.d - s.yp - p.tf_top);
    for (double v : {s.d, s.A, s.yc, s.Ix, s.Sxc, s.Sxt, s.Iy, s.Zx, s.hc, s.hp})
        if (!std::isfinite(v)) throw RuleError("non_finite_result", {v});
    return s;
}

}  // namespace kelvaron::flexure

/*
 * Works in one forward pass: clear height, area and slenderness come first, then kv, then Cv1 from
 * kv, then Vn from Cv1, each step reading what earlier ones stored in the result.
 */
#include "core/shear/web_without_tension_field.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

namespace kelvaron::shear {

namespace {

// h = d − 2·tf; a web of no height is no web.
double clear_web_height(double d, double tf)
{
    const double h = d - 2.0 * tf;
    // The negated test also refuses NaN, which h <= 0.0 would let through; d = 20 with tf = 10
    // gives h = 0 and throws.
    if (!(h > 0.0)) throw RuleError("web_height_not_positive", {d, tf, h});
    return h;
}

}  // namespace

WebShearResult web_shear_without_tension_field(const WebShearInput& in)
{
    require_positive(in.d, "d");
    require_positive(in.tw, "tw");
    require_positive(in.tf, "tf");
    require_positive(in.E, "E");
    require_positive(in.Fy, "Fy");
    if (in.has_stiffeners) require_positive(in.a, "a");

    WebShearResult out;
    out.h = clear_web_height(in.d, in.tf);
    out.Aw = require_finite(in.d * in.tw, Quantity::SectionArea);
    out.h_tw = require_finite(out.h / in.tw, Quantity::Slenderness);

    out.kv = web_kv({in.has_stiffeners, in.a, out.h});
    out.cv = web_shear_cv1({in.kind, out.h_tw, out.kv.kv, in.E, in.Fy});
    out.Vn = nominal_shear_strength(in.Fy, out.Aw, out.cv.cv1);
    return out;
}

}  // namespace kelvaron::shear

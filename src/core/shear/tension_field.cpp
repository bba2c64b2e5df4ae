/*
 * Computes the strength of a stiffened web panel, adding tension-field action once the web is past
 * its yielding range. Geometry comes first, then kv and the ladder on h/tw, then the flange
 * ratios, which decide between the two tension-field cases. The chosen case sets a single
 * coefficient that nominal_shear_strength applies to the web area.
 */
#include "core/shear/tension_field.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <cmath>

namespace kelvaron::shear {

namespace {

// Reads ratios from the partly built result, so they must be filled in before this call. A value
// exactly on a limit passes.
bool flanges_anchor_full_field(const TensionFieldResult& r)
{
    return r.web_to_flange_ratio <= kMaxWebToFlangeAreaRatio &&
           r.h_bfc <= kMaxWebHeightToFlangeWidth && r.h_bft <= kMaxWebHeightToFlangeWidth;
}

// The tension-field term's denominator: 1.15·√(1 + (a/h)²) in case b-1,
// 1.15·(a/h + √(1 + (a/h)²)) in case b-2.
double tension_field_denominator(TensionFieldCase c, double a_over_h)
{
    const double diagonal = std::sqrt(1.0 + a_over_h * a_over_h);  // a/h <= 3
    // At a/h = 1 the denominator is about 1.626 in B1 and 2.776 in B2. With Cv2 = 0.5 the
    // coefficients become about 0.807 and 0.680, so weaker flanges earn less from the field.
    const double sum = c == TensionFieldCase::B1 ? diagonal : a_over_h + diagonal;
    return kTensionFieldFactor * sum;
}

}  // namespace

TensionFieldResult tension_field_shear(const TensionFieldInput& in)
{
    require_positive(in.d, "d");
    require_positive(in.tw, "tw");
    require_positive(in.tf, "tf");
    require_positive(in.bfc, "bfc");
    require_positive(in.bft, "bft");
    require_positive(in.a, "a");
    require_positive(in.E, "E");
    require_positive(in.Fy, "Fy");

    TensionFieldResult out;
    out.h = in.d - 2.0 * in.tf;
    // Tested ahead of panel_aspect_ratio, which would also refuse this h but without reporting d
    // and tf.
    if (out.h == 0.0) throw RuleError("web_height_zero", {in.d, in.tf});
    if (out.h < 0.0) throw RuleError("web_height_not_positive", {in.d, in.tf, out.h});

    out.a_over_h = panel_aspect_ratio(in.a, out.h);
    // Must precede stiffened_web_kv, which accepts a wider spacing and quietly returns the
    // unstiffened kv.
    if (!stiffeners_count(out.a_over_h)) {
        throw RuleError("a_over_h_above_limit", {out.a_over_h, kMaxStiffenedAspectRatio});
    }
    out.Aw = require_finite(in.d * in.tw, Quantity::SectionArea);
    out.h_tw = require_finite(out.h / in.tw, Quantity::Slenderness);
    out.kv = stiffened_web_kv(out.a_over_h);
    out.ladder = shear_buckling_ladder(out.h_tw, out.kv, in.E, in.Fy);

    out.Afc = require_finite(in.bfc * in.tf, Quantity::SectionArea);
    out.Aft = require_finite(in.bft * in.tf, Quantity::SectionArea);
    out.h_bfc = require_finite(out.h / in.bfc, Quantity::Slenderness);
    out.h_bft = require_finite(out.h / in.bft, Quantity::Slenderness);
    out.web_to_flange_ratio = require_finite(2.0 * out.Aw / (out.Afc + out.Aft), Quantity::Ratio);

    if (out.ladder.state == ShearBucklingState::YieldingCompact) {
        out.tension_field = TensionFieldCase::None;
        out.coefficient = 1.0;
    } else {
        out.tension_field =
            flanges_anchor_full_field(out) ? TensionFieldCase::B1 : TensionFieldCase::B2;
        const double cv2 = out.ladder.cv2;
        // Past the yielding range Cv2 is below 1 and the denominator is at least 1.15, so the sum
        // stays below 1, within the range nominal_shear_strength accepts.
        out.coefficient =
            cv2 + (1.0 - cv2) / tension_field_denominator(out.tension_field, out.a_over_h);
    }
    out.Vn = nominal_shear_strength(in.Fy, out.Aw, out.coefficient);
    return out;
}

}  // namespace kelvaron::shear

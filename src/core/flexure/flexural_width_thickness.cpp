/*
 * Classifies a flexural element by computing its ratio and two limits in a switch on the table
 * case, then passing them through one shared finiteness check and classification. Limits that
 * depend on E/Fy alone come from plain_limits; cases 11 and 16 derive theirs from the section
 * properties of the plates, case 11 through kc and FL. A case with two wall pairs is classified
 * twice and keeps the worse class.
 */
#include "core/flexure/flexural_width_thickness.h"

#include <algorithm>
#include <cmath>

#include "core/common/rule_error.h"

namespace kelvaron::flexure {

namespace {

double finite(double v) { return require_finite_result(v, "non_finite_result"); }

struct Limits {
    double p, r;
};

// Factors of sqrt(E/Fy) (case 20: of E/Fy).
Limits plain_limits(int table_case, double root, double ratio_E_Fy)
{
    switch (table_case) {
    case 10:
    case 13: return {0.38 * root, 1.0 * root};
    case 12: return {0.54 * root, 0.91 * root};
    case 14: return {0.84 * root, 1.52 * root};
    case 15: return {3.76 * root, 5.70 * root};
    case 17:
    case 18: return {1.12 * root, 1.40 * root};
    case 19: return {2.42 * root, 5.70 * root};
    case 20: return {0.07 * ratio_E_Fy, 0.31 * ratio_E_Fy};
    case 21: return {1.12 * root, 1.49 * root};
    // Cases 11 and 16 would end here too; width_thickness_limits computes their limits itself and
    // does not send them.
    default: throw RuleError("case_out_of_range", {static_cast<double>(table_case)});
    }
}

}  // namespace

double kc(double hw, double tw)
{
    require_positive(hw, "hw");
    require_positive(tw, "tw");
    // The bounds take over when hw/tw is below about 27.7 or above about 130.6; between them,
    // hw/tw = 64 gives 4/8 = 0.5.
    return std::clamp(4.0 / std::sqrt(hw / tw), kKcMin, kKcMax);
}

double FL(double Fy, double Sxt, double Sxc)
{
    require_positive(Fy, "Fy");
    require_positive(Sxt, "Sxt");
    require_positive(Sxc, "Sxc");
    const double ratio = Sxt / Sxc;
    // A ratio of exactly 0.7 goes to the next line and gives the same 0.7 Fy, so there is no jump.
    // A ratio of 0.6 gives 0.6 Fy, and 0.4 is raised to 0.5 Fy.
    if (ratio > kFLRatioLimit) return kFLHigh * Fy;
    return std::max(Fy * ratio, kFLLow * Fy);
}

FlexuralClassification width_thickness_limits(const FlexuralElementInput& in)
{
    const int table_case = in.table_case;
    if (table_case < kFirstFlexuralCase || table_case > kLastFlexuralCase)
        throw RuleError("case_out_of_range", {static_cast<double>(table_case)});
    const double E = require_positive(in.E, "E");
    const double Fy = require_positive(in.Fy, "Fy");
    const double root = std::sqrt(E / Fy);

    FlexuralClassification c;
    c.table_case = table_case;
    switch (table_case) {
    case 10:
    case 12:
    case 13:
    case 14:
    case 18:
    case 20: {
        const double b = require_positive(in.b, "b");
        const double t = require_positive(in.t, "t");
        // Cases 10 and 13 take b as the full flange width and halve it: b = 200 and t = 10 give
        // 10, where the other cases here give 20.
        c.lambda = (table_case == 10 || table_case == 13) ? (b / 2.0) / t : b / t;
        const Limits l = plain_limits(table_case, root, E / Fy);
        c.lambda_p = l.p, c.lambda_r = l.r;
        break;
    }
    case 15: {
        const double hw = require_positive(in.plates.hw, "hw");
        const double tw = require_positive(in.plates.tw, "tw");
        c.lambda = hw / tw;
        const Limits l = plain_limits(table_case, root, E / Fy);
        c.lambda_p = l.p, c.lambda_r = l.r;
        break;
    }
    case 17:
    case 19:
    case 21: {
        const double B = require_positive(in.B, "B");
        const double H = require_positive(in.H, "H");
        const double t = require_positive(in.t, "t");
        // With B = 200, H = 300 and t = 10, case 17 gives the ratios 17 and 27, while cases 19 and
        // 21 give 18 and 28.
        const double walls = table_case == 17 ? 3.0 : 2.0;
        c.lambda = (B - walls * t) / t;
        c.lambda_h = (H - walls * t) / t;
        if (!(c.lambda > 0.0)) throw RuleError("width_not_positive", {c.lambda});
        if (!(*c.lambda_h > 0.0)) throw RuleError("width_not_positive", {*c.lambda_h});
        const Limits l = plain_limits(table_case, root, E / Fy);
        c.lambda_p = l.p, c.lambda_r = l.r;
        break;
    }
    case 11: {
        const UnequalISection s = unequal_i_section(in.plates);
        c.Sxt = s.Sxt, c.Sxc = s.Sxc;
        c.kc = kc(in.plates.hw, in.plates.tw);
        c.FL = FL(Fy, s.Sxt, s.Sxc);
        c.lambda = in.plates.bf_top / (2.0 * in.plates.tf_top);
        c.lambda_p = 0.38 * root;
        c.lambda_r = 0.95 * std::sqrt(*c.kc * E / *c.FL);
        break;
    }
    case 16: {
        const UnequalISection s = unequal_i_section(in.plates);
        c.Sxt = s.Sxt, c.Sxc = s.Sxc;
        c.hc = s.hc, c.hp = s.hp;
        // hc is the numerator of the ratio and hp a divisor in lambda_p, so both must be above
        // zero before either is used.
        if (!(s.hc > 0.0) || !(s.hp > 0.0)) throw RuleError("web_height_not_positive", {s.hc, s.hp});
        c.My = Fy * s.Sxc;
        c.Mp = Fy * s.Zx;
        // Fy cancels, leaving Zx/Sxc. A ratio of 1.2 gives 0.648 - 0.09 = 0.558, and with hc = hp
        // lambda_p is then about 3.21 root.
        const double denominator = 0.54 * *c.Mp / *c.My - 0.09;
        if (denominator == 0.0) throw RuleError("no_compact_limit", {*c.Mp, *c.My});
        c.lambda = s.hc / in.plates.tw;
        c.lambda_r = 5.70 * root;
        c.lambda_p = finite((s.hc / s.hp) * root / (denominator * denominator));
        // Keeps lambda_p from passing lambda_r. Once capped the limits are equal, so the web is
        // either compact or slender.
        if (c.lambda_p > c.lambda_r) {
            c.lambda_p = c.lambda_r;
            c.lambda_p_capped = true;
        }
        break;
    }
    }
    // Must come before classification: a NaN ratio fails both comparisons in classify_element and
    // would be reported as Slender.
    finite(c.lambda), finite(c.lambda_p), finite(c.lambda_r);
    c.status = classify_element(c.lambda, c.lambda_p, c.lambda_r);
    // Only the two-pair cases set lambda_h. The status found above belongs to the B pair, so it is
    // saved before the worse class replaces it.
    if (c.lambda_h) {
        c.status_b = c.status;
        c.status_h = classify_element(finite(*c.lambda_h), c.lambda_p, c.lambda_r);
        c.status = worse(*c.status_b, *c.status_h);
    }
    return c;
}

}  // namespace kelvaron::flexure

/*
 * Turns a beam and either typed or searched cut dimensions into a complete RBS design. Both routes
 * start with rbs_ranges, which checks the input and derives the depth, phi_m and the ranges that
 * later steps read. The manual route keeps the typed cut and records range warnings, while the
 * searched one gives a penalised value to the minimiser and converts its best point back to a cut.
 * Both end in finish, which needs the ranges and the cut already stored in the design.
 */
#include "core/prequalified/rbs_design.h"

#include <algorithm>
#include <cmath>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/prequalified/wuf_w.h"
#include "core/sections/plastic_modulus.h"

namespace kelvaron::prequalified {

namespace {

using optimise::Bounds;

// The search is case-sensitive, and parse_rbs_cuts depends on that: "Unequal" holds "equal" but
// not "Equal", so it gives Separate.
bool contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

Bounds range_of(double low_factor, double high_factor, double length)
{
    return {low_factor * length, high_factor * length};
}

// R = (4 c² + b²) / (8 c); c > 0 is checked by the callers.
double cut_radius(double b, double c)
{
    // The negated test refuses NaN as well as zero, which would divide by zero below. For b = 300
    // and c = 50 the radius is (10000 + 90000) / 400 = 250 mm.
    if (!(c > 0.0)) throw RuleError("c_not_positive", {c});
    return require_finite((4.0 * c * c + b * b) / (8.0 * c), Quantity::Length);
}

void add_warning(std::vector<RbsRangeWarning>& out, RbsDimension d, double v, const Bounds& r)
{
    if (!within(v, r)) out.push_back({d, v, r});
}

// Zx_rbs, M_rbs, the radii, Sh, the protected zone and the shear at `cut`.
void finish(RbsDesign& d, const RbsInput& in)
{
    // The reduced section goes first because it refuses a cut that leaves no flange, before radii
    // or shear are worked out for it.
    d.section = rbs_reduced_section(in, d.ranges, d.cut.c_top, d.cut.c_bot);
    d.moment_adequate = strength_adequate(d.section.PhiMn, in.Mu);
    d.R_top = cut_radius(d.cut.b, d.cut.c_top);
    d.R_bot = cut_radius(d.cut.b, d.cut.c_bot);
    d.Sh = require_finite(d.cut.a + d.cut.b / 2.0, Quantity::Length);
    d.protected_zone = require_finite(d.cut.a + d.cut.b, Quantity::Length);
    d.shear = rbs_shear(in, d.ranges);
}

}  // namespace

RbsFlanges parse_rbs_flanges(std::string_view english_item)
{
    return contains(english_item, "Asymmetric") ? RbsFlanges::Unequal : RbsFlanges::Equal;
}

RbsCuts parse_rbs_cuts(std::string_view english_item)
{
    return contains(english_item, "Equal") ? RbsCuts::Common : RbsCuts::Separate;
}

seismic::FrameType parse_rbs_frame(std::string_view english_item)
{
    return contains(english_item, "Special") ? seismic::FrameType::Special : seismic::FrameType::Intermediate;
}

bool one_cut_depth(const RbsInput& in) { return in.flanges == RbsFlanges::Equal || in.cuts == RbsCuts::Common; }

bool within(double v, const Bounds& r)
{
    // The allowance scales with the larger end, but with no less than 1: for a range of 100 to 150
    // it is 1.5e-7. A NaN fails both comparisons and so counts as outside.
    const double allowance = kRbsRangeTolerance * std::max({std::abs(r.low), std::abs(r.high), 1.0});
    return v >= r.low - allowance && v <= r.high + allowance;
}

RbsRanges rbs_ranges(const RbsInput& in)
{
    require_positive(in.Mu, "Mu");
    require_positive(in.Vu, "Vu");
    require_positive(in.bf_top, "bf_top");
    require_positive(in.tf_top, "tf_top");
    require_positive(in.bf_bot, "bf_bot");
    require_positive(in.tf_bot, "tf_bot");
    require_positive(in.hw, "hw");
    require_positive(in.tw, "tw");
    require_positive(in.Fy, "Fy");
    require_positive(in.E, "E");
    require_positive(in.span, "span");
    require_positive(in.weight, "weight");
    if (in.has_stiffeners) require_positive(in.a_stiff, "a_stiff");

    RbsRanges r;
    r.h = require_finite(in.hw + in.tf_top + in.tf_bot, Quantity::Length);
    r.tf_shear = (in.tf_top + in.tf_bot) / 2.0;
    r.span_mm = require_finite(in.span * 1000.0, Quantity::Length);
    r.span_to_depth = require_finite(r.span_mm / r.h, Quantity::Ratio);
    r.phi_m = in.frame == seismic::FrameType::Special ? kRbsPhiMomentSpecial : kRbsPhiMomentOther;
    const double narrow = std::min(in.bf_top, in.bf_bot);
    const double wide = std::max(in.bf_top, in.bf_bot);
    r.a = range_of(kRbsAMinFactor, kRbsAMaxFactor, narrow);
    r.b = range_of(kRbsBMinFactor, kRbsBMaxFactor, r.h);
    // The low end follows the wider flange and the high end the narrower, so that one depth suits
    // both. The range is empty once one flange is more than 2.5 times as wide as the other: widths
    // of 500 and 180 give 50 to 45, which rbs_search_problem refuses.
    r.c = {kRbsCMinFactor * wide, kRbsCMaxFactor * narrow};
    r.c_top = range_of(kRbsCMinFactor, kRbsCMaxFactor, in.bf_top);
    r.c_bot = range_of(kRbsCMinFactor, kRbsCMaxFactor, in.bf_bot);
    return r;
}

RbsReducedSection rbs_reduced_section(const RbsInput& in, const RbsRanges& r, double c_top, double c_bot)
{
    if (!(c_top > 0.0)) throw RuleError("c_not_positive", {c_top});
    if (!(c_bot > 0.0)) throw RuleError("c_not_positive", {c_bot});
    RbsReducedSection s;
    s.bf_top_rbs = in.bf_top - 2.0 * c_top;
    s.bf_bot_rbs = in.bf_bot - 2.0 * c_bot;
    // A shared depth is reported against the narrower flange, whichever test failed; the two tests
    // below are then reached only with separate cuts or when both flanges remain. A cut of exactly
    // half the width leaves zero and is refused.
    if (one_cut_depth(in) && (!(s.bf_top_rbs > 0.0) || !(s.bf_bot_rbs > 0.0)))
        throw RuleError("cut_too_deep", {c_top, std::min(in.bf_top, in.bf_bot) / 2.0});
    if (!(s.bf_top_rbs > 0.0)) throw RuleError("top_cut_too_deep", {c_top, in.bf_top / 2.0});
    if (!(s.bf_bot_rbs > 0.0)) throw RuleError("bottom_cut_too_deep", {c_bot, in.bf_bot / 2.0});
    const sections::PlasticAxis axis =
        sections::calculate_zx_asymmetric({s.bf_top_rbs, in.tf_top, s.bf_bot_rbs, in.tf_bot, in.hw, in.tw});
    s.yp = axis.yp;
    s.Zx = axis.Zx;
    // mm³ times MPa gives N·mm, and 1e-6 turns that into kN·m: Zx = 2e6 and Fy = 345 give 690, or
    // 621 after phi_m = 0.9.
    s.M = require_finite(s.Zx * in.Fy * 1e-6, Quantity::FlexuralStrength);
    s.PhiMn = r.phi_m * s.M;
    return s;
}

double rbs_objective(const RbsInput& in, const RbsRanges& r, double a, double c_top, double c_bot)
{
    // The range ends are positive (rbs_ranges), so the ratios are defined.
    const double depth = one_cut_depth(in) ? c_top / r.c.high : (c_top / r.c_top.high + c_bot / r.c_bot.high) / 2.0;
    // Lower is better: a larger a reduces the value and a deeper cut raises it. With a at its
    // upper end and c at half of its own, the result is -(0.6 - 0.4 * 0.5) = -0.4.
    return -(kRbsDistanceWeight * a / r.a.high - kRbsDepthWeight * depth);
}

double rbs_moment_shortfall(const RbsInput& in, const RbsRanges& r, double c_top, double c_bot)
{
    return in.Mu - rbs_reduced_section(in, r, c_top, c_bot).PhiMn;
}

RbsCut RbsSearchProblem::cut_at(const std::vector<double>& x) const
{
    if (x.size() != bounds.size()) throw RuleError("search_point_invalid", {double(x.size())});
    for (std::size_t i = 0; i < x.size(); ++i)
        if (!std::isfinite(x[i]) || !within(x[i], bounds[i])) throw RuleError("search_point_invalid", {x[i]});
    return separate ? RbsCut{x[0], b, x[1], x[2]} : RbsCut{x[0], b, x[1], x[1]};
}

RbsSearchProblem rbs_search_problem(const RbsInput& in, const RbsRanges& r)
{
    RbsSearchProblem p;
    p.separate = !one_cut_depth(in);
    p.b = r.b.low;
    if (p.separate) {
        p.bounds = {r.a, r.c_top, r.c_bot};
    } else {
        if (r.c.low > r.c.high) throw RuleError("no_common_cut_depth", {r.c.low, r.c.high});
        p.bounds = {r.a, r.c};
    }
    const bool separate = p.separate;
    // Capturing by value lets the objective outlive the arguments. Depths within the bounds take
    // at most half the width of a flange, so the reduced section does not refuse them during the
    // search.
    p.value = [in, r, separate](const std::vector<double>& x) {
        const double c_top = x[1];
        const double c_bot = separate ? x[2] : x[1];
        const double shortfall = rbs_moment_shortfall(in, r, c_top, c_bot);
        // The penalty outweighs the rest: a shortfall of 0.001 kN·m adds 1000, while the objective
        // itself stays below 1 in size within the ranges. Surplus strength earns nothing, since
        // max stops at zero.
        return rbs_objective(in, r, x[0], c_top, c_bot) + kRbsMomentPenalty * std::max(0.0, shortfall);
    };
    return p;
}

RbsShear rbs_shear(const RbsInput& in, const RbsRanges& r)
{
    shear::WebShearInput w;
    w.kind = in.flanges == RbsFlanges::Equal ? shear::WebSectionKind::RolledI : shear::WebSectionKind::OtherIOrChannel;
    w.d = r.h;
    w.tw = in.tw;
    w.tf = r.tf_shear;
    w.has_stiffeners = in.has_stiffeners;
    w.a = in.a_stiff;
    w.E = in.E;
    w.Fy = in.Fy;
    RbsShear s;
    s.web = shear::web_shear_without_tension_field(w);
    // The factor follows the branch that the web calculation took, not a second slenderness test,
    // so phi_v and Cv1 rest on the same decision.
    s.phi_v = s.web.cv.branch == shear::Cv1Branch::CompactRolledI ? kRbsPhiShearCompactRolled : kRbsPhiShear;
    s.PhiVn = s.phi_v * s.web.Vn;
    s.adequate = strength_adequate(s.PhiVn, in.Vu);
    return s;
}

RbsDesign design_rbs_manual(const RbsInput& in, const RbsCut& cut)
{
    RbsDesign d;
    d.ranges = rbs_ranges(in);
    d.mode = RbsMode::Manual;
    require_positive(cut.a, "a");
    require_positive(cut.b, "b");
    require_positive(cut.c_top, "c");
    require_positive(cut.c_bot, "c");
    d.cut = cut;
    const bool one = one_cut_depth(in);
    // With one depth c_top decides, and a c_bot typed beside it is overwritten, although it must
    // be positive to get this far.
    if (one) d.cut.c_bot = d.cut.c_top;
    // The reduced section first: a cut that leaves no flange is refused
    // before any range is named.
    finish(d, in);
    add_warning(d.warnings, RbsDimension::A, d.cut.a, d.ranges.a);
    add_warning(d.warnings, RbsDimension::B, d.cut.b, d.ranges.b);
    if (one) {
        add_warning(d.warnings, RbsDimension::C, d.cut.c_top, d.ranges.c);
    } else {
        add_warning(d.warnings, RbsDimension::CTop, d.cut.c_top, d.ranges.c_top);
        add_warning(d.warnings, RbsDimension::CBot, d.cut.c_bot, d.ranges.c_bot);
    }
    return d;
}

RbsDesign design_rbs_searched(const RbsInput& in, const optimise::Minimiser& minimise)
{
    RbsDesign d;
    d.ranges = rbs_ranges(in);
    d.mode = RbsMode::Searched;
    const RbsSearchProblem problem = rbs_search_problem(in, d.ranges);
    const optimise::MinimiseResult found = minimise(problem.value, problem.bounds);
    d.cut = problem.cut_at(found.x);
    d.search_success = found.success;
    d.search_shortfall = rbs_moment_shortfall(in, d.ranges, d.cut.c_top, d.cut.c_bot);
    // Both conditions are needed: a shortfall of 0.005 kN·m without success is still accepted, and
    // a larger one with success is not marked as failed. Strength itself is judged by
    // moment_adequate in finish.
    d.search_failed = !found.success && d.search_shortfall > kRbsSearchShortfall;
    finish(d, in);
    return d;
}

}  // namespace kelvaron::prequalified

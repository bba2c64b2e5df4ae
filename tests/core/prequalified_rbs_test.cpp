/*
 * Checks the reduced beam section code: reading options, dimension ranges, the plastic modulus and
 * shear strength of the cut beam, manual and searched designs, prequalification limits and a
 * genetic search. Most tests build a beam from one of two helpers, derive its ranges with
 * rbs_ranges and hand both to the function under test, while the design and genetic functions take
 * the beam without ranges. Expected values are worked by hand in the comments beside the cases,
 * and many cases sit at a limit and just beyond it. Lengths are in mm except the span in m,
 * moments in kN.m and forces in kN. The searches run through a Minimiser, which a stub can replace
 * when only the handling of its answer matters.
 */
#include "core/prequalified/rbs_design.h"
#include "core/prequalified/rbs_genetic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/common/numbers.h"
#include "rule_test_support.h"

using namespace kelvaron::prequalified;
using kelvaron::optimise::Bounds;
using kelvaron::optimise::MinimiseResult;
using kelvaron::optimise::Minimiser;
using kelvaron::optimise::RandomEngine;
using kelvaron::seismic::FrameType;
using kelvaron::shear::Cv1Branch;
using kelvaron::test_support::refusal;

namespace {

// bf 200, tf 15, hw 400, tw 10, Fy 345, E 200000, Mu 300, Vu 400, span 6 m,
// weight 60, special moment frame, no stiffeners.
RbsInput equal_beam()
{
    // The tests change single fields of this beam, so its numbers are the base of most worked
    // values below: depth 430, web ratio 400/10 = 40. Changing one here shifts the expected
    // results in nearly all the tests. Fields not set here keep the defaults of RbsInput.
    RbsInput in;
    in.flanges = RbsFlanges::Equal;
    in.frame = FrameType::Special;
    in.Mu = 300;
    in.Vu = 400;
    in.bf_top = in.bf_bot = 200;
    in.tf_top = in.tf_bot = 15;
    in.hw = 400;
    in.tw = 10;
    in.Fy = 345;
    in.E = 200000;
    in.span = 6;
    in.weight = 60;
    return in;
}

// Replaces the section and marks the flanges unequal, while loads, material, span, weight and
// frame stay those of equal_beam(). The cuts are Separate unless a case asks for one depth, which
// decides whether the search has two or three variables.
RbsInput unequal_beam(double bf_top, double tf_top, double bf_bot, double tf_bot, double hw, double tw,
                      RbsCuts cuts = RbsCuts::Separate)
{
    RbsInput in = equal_beam();
    in.flanges = RbsFlanges::Unequal;
    in.cuts = cuts;
    in.bf_top = bf_top;
    in.tf_top = tf_top;
    in.bf_bot = bf_bot;
    in.tf_bot = tf_bot;
    in.hw = hw;
    in.tw = tw;
    return in;
}

// A minimiser that answers with a fixed point.
Minimiser stub(std::vector<double> x, bool success)
{
    // The point and the flag are captured by value because the returned callable outlives the
    // parameters of stub(). The objective and the bounds are ignored, so the stub can also answer
    // with points that a real search would not give, such as one outside the bounds.
    return [x, success](const kelvaron::optimise::Objective&, const std::vector<Bounds>&) {
        MinimiseResult r;
        r.x = x;
        r.success = success;
        return r;
    };
}

}  // namespace

// Both spellings of each option are read, so a parser that returned one value for everything would
// fail here.
TEST(RbsOptions, AreReadFromTheirEnglishItems)
{
    EXPECT_EQ(parse_rbs_flanges("Asymmetric I-Section"), RbsFlanges::Unequal);
    EXPECT_EQ(parse_rbs_flanges("Symmetric I-Section"), RbsFlanges::Equal);
    EXPECT_EQ(parse_rbs_cuts("Equal"), RbsCuts::Common);
    EXPECT_EQ(parse_rbs_cuts("Different"), RbsCuts::Separate);
    EXPECT_EQ(parse_rbs_frame("Special Moment Frame"), FrameType::Special);
    EXPECT_EQ(parse_rbs_frame("Intermediate Moment Frame"), FrameType::Intermediate);
}

// The flange widths set the limits for a and c, and the full depth h sets those for b. The length
// a follows the narrower flange. A common c must suit both flanges, so its low end comes from the
// wider one and its high end from the narrower one.
TEST(RbsRanges, FollowTheFlangesAndTheDepth)
{
    struct Case {
        const char* name;
        RbsInput in;
        double h, tf_shear;
        Bounds a, b, c, c_top, c_bot;
        double span_to_depth, phi_m;
    };
    // Differs from the base beam only in its frame class, so the one expected change is phi_m,
    // from 1.0 to 0.9, with the geometry untouched.
    RbsInput intermediate = equal_beam();
    intermediate.frame = FrameType::Intermediate;
    const std::vector<Case> cases = {
        // h = 400 + 2·15 = 430; a 0.5·200 .. 0.75·200; b 0.65·430 = 279.5 ..
        // 0.85·430 = 365.5; c 20 .. 50; 6000/430 = 13.953.
        {"equal, special", equal_beam(), 430, 15, {100, 150}, {279.5, 365.5}, {20, 50}, {20, 50}, {20, 50},
         6000.0 / 430.0, 1.0},
        {"equal, intermediate", intermediate, 430, 15, {100, 150}, {279.5, 365.5}, {20, 50}, {20, 50}, {20, 50},
         6000.0 / 430.0, 0.9},
        // h = 400 + 15 + 20 = 435, tf (15 + 20)/2 = 17.5; a by the narrower
        // 200: 100 .. 150; one c: 0.1·250 = 25 .. 0.25·200 = 50; per flange
        // 20 .. 50 and 25 .. 62.5.
        {"unequal, wide bottom", unequal_beam(200, 15, 250, 20, 400, 10), 435, 17.5, {100, 150},
         {282.75, 369.75}, {25, 50}, {20, 50}, {25, 62.5}, 6000.0 / 435.0, 1.0},
        // The mirrored flanges: the same a and one-c range, per-flange swapped.
        {"unequal, wide top", unequal_beam(250, 20, 200, 15, 400, 10), 435, 17.5, {100, 150}, {282.75, 369.75},
         {25, 50}, {25, 62.5}, {20, 50}, 6000.0 / 435.0, 1.0},
        // 100 and 300: one c from 0.1·300 = 30 to 0.25·100 = 25: empty.
        {"no common c", unequal_beam(100, 15, 300, 15, 400, 10), 430, 15, {50, 75}, {279.5, 365.5}, {30, 25},
         {10, 25}, {30, 75}, 6000.0 / 430.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RbsRanges r = rbs_ranges(c.in);
        // Low and high ends are compared one by one, so the empty range of the last case, low 30
        // above high 25, must come back as it is. rbs_ranges neither swaps the ends nor refuses;
        // the search refuses such a beam later and a manual design only warns.
        EXPECT_DOUBLE_EQ(r.h, c.h);
        EXPECT_DOUBLE_EQ(r.tf_shear, c.tf_shear);
        EXPECT_DOUBLE_EQ(r.a.low, c.a.low);
        EXPECT_DOUBLE_EQ(r.a.high, c.a.high);
        EXPECT_DOUBLE_EQ(r.b.low, c.b.low);
        EXPECT_DOUBLE_EQ(r.b.high, c.b.high);
        EXPECT_DOUBLE_EQ(r.c.low, c.c.low);
        EXPECT_DOUBLE_EQ(r.c.high, c.c.high);
        EXPECT_DOUBLE_EQ(r.c_top.low, c.c_top.low);
        EXPECT_DOUBLE_EQ(r.c_top.high, c.c_top.high);
        EXPECT_DOUBLE_EQ(r.c_bot.low, c.c_bot.low);
        EXPECT_DOUBLE_EQ(r.c_bot.high, c.c_bot.high);
        EXPECT_DOUBLE_EQ(r.span_to_depth, c.span_to_depth);
        EXPECT_DOUBLE_EQ(r.phi_m, c.phi_m);
    }
}

// The plastic axis halves the area, and yp is its height above the bottom face. Three positions
// are covered, in the web, in the bottom flange and in the top flange, because each needs its own
// split of areas and lever arms. A cut is taken from both edges of a flange, so its width falls by
// 2c.
TEST(RbsReducedSection, PlasticModulusOfTheCutSection)
{
    struct Case {
        const char* name;
        RbsInput in;
        double c_top, c_bot;
        double yp, Zx, M;
    };
    // The factor 345e-6 turns Zx in mm³ times Fy in N/mm² into kN.m. The last two cases are one
    // section turned upside down: Zx has to stay the same and the two yp have to add up to the
    // depth, 19.6875 + 320.3125 = 340.
    const std::vector<Case> cases = {
        // (200 − 60)·15·(430 − 15) + 10·400²/4 = 871500 + 400000 = 1271500;
        // axis at mid-depth 215; M = 1271500·345e-6 = 438.6675.
        {"equal, c 30", equal_beam(), 30, 30, 215, 1271500, 438.6675},
        // c 20: 160·15·415 + 400000 = 1396000; M 481.62.
        {"equal, c 20", equal_beam(), 20, 20, 215, 1396000, 481.62},
        // Top 140 x 15 = 2100, web 4000, bottom 170 x 20 = 3400, half 4750:
        // in the web, yp = 20 + (4750 − 3400)/10 = 155;
        // Zx = 2100·(435 − 7.5 − 155) + 3400·(155 − 10) + 10·135²/2
        //    + 10·(435 − 15 − 155)²/2 = 572250 + 493000 + 91125 + 351125 = 1507500.
        {"unequal, axis in the web", unequal_beam(200, 15, 250, 20, 400, 10), 30, 40, 155, 1507500, 520.0875},
        // Top 120 x 10 = 1200, web 1800, bottom 320 x 30 = 9600, half 6300 <=
        // 9600: yp = 6300/320 = 19.6875; Zx = 320·19.6875²/2 + 320·10.3125²/2
        //  + 1800·(30 + 150 − 19.6875) + 1200·(340 − 5 − 19.6875)
        //  = 62015.625 + 17015.625 + 288562.5 + 378375 = 745968.75.
        {"unequal, axis in the bottom flange", unequal_beam(150, 10, 400, 30, 300, 6), 15, 40, 19.6875, 745968.75,
         745968.75 * 345e-6},
        // The mirror: the axis in the top flange, 340 − 19.6875 = 320.3125.
        {"unequal, axis in the top flange", unequal_beam(400, 30, 150, 10, 300, 6), 40, 15, 320.3125, 745968.75,
         745968.75 * 345e-6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RbsRanges r = rbs_ranges(c.in);
        const RbsReducedSection s = rbs_reduced_section(c.in, r, c.c_top, c.c_bot);
        EXPECT_NEAR(s.yp, c.yp, 1e-9);
        EXPECT_NEAR(s.Zx, c.Zx, 1e-6);
        EXPECT_NEAR(s.M, c.M, 1e-9);
        // These beams are all special frames, so phi_m is 1.0 here and PhiMn equals M. The factor
        // 0.9 is exercised in the manual design test.
        EXPECT_NEAR(s.PhiMn, r.phi_m * c.M, 1e-9);
    }
}

// A cut of depth c removes 2c of width, so it must stay below half the flange it is made in. With
// equal flanges or a common cut there is one code, while separate cuts name the flange that fails.
// A depth of zero has its own code.
TEST(RbsReducedSection, RefusesACutThatLeavesNoFlange)
{
    struct Case {
        const char* name;
        RbsInput in;
        double c_top, c_bot;
        std::string code;
    };
    const std::vector<Case> cases = {
        // bf 200: c 100 leaves 200 − 200 = 0; 99.99 leaves 0.02 mm.
        {"equal, half the width", equal_beam(), 100, 100, "cut_too_deep"},
        {"equal, just under half", equal_beam(), 99.99, 99.99, "none"},
        {"equal, beyond half", equal_beam(), 120, 120, "cut_too_deep"},
        // One depth on 200 and 250: the narrower flange decides (100).
        {"common cut, narrow flange", unequal_beam(200, 15, 250, 20, 400, 10, RbsCuts::Common), 100, 100,
         "cut_too_deep"},
        {"separate, top", unequal_beam(200, 15, 250, 20, 400, 10), 100, 40, "top_cut_too_deep"},
        {"separate, bottom", unequal_beam(200, 15, 250, 20, 400, 10), 30, 125, "bottom_cut_too_deep"},
        {"separate, bottom just under", unequal_beam(200, 15, 250, 20, 400, 10), 30, 124.9, "none"},
        {"zero depth", equal_beam(), 0, 0, "c_not_positive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ranges are computed outside the lambda, so only an exception from
        // rbs_reduced_section can supply the expected code.
        const RbsRanges r = rbs_ranges(c.in);
        EXPECT_EQ(refusal([&] { rbs_reduced_section(c.in, r, c.c_top, c.c_bot); }), c.code);
    }
}

// The search minimises, so the objective is the negative of a merit: 0.6 times a over its upper
// limit, less 0.4 times c over its upper limit. A long a and a shallow cut therefore give the
// lowest value. With separate cuts the two ratios of c are averaged, each over its own flange's
// limit.
TEST(RbsSearchValue, ObjectiveAndMomentPenalty)
{
    // Equal flanges, a 120, c 30: −(0.6·120/150 − 0.4·30/50) = −0.24.
    const RbsInput eq = equal_beam();
    const RbsRanges req = rbs_ranges(eq);
    EXPECT_NEAR(rbs_objective(eq, req, 120, 30, 30), -0.24, 1e-12);
    // Separate cuts on 200 and 250: (30/50 + 40/62.5)/2 = 0.62,
    // −(0.48 − 0.4·0.62) = −0.232.
    const RbsInput sep = unequal_beam(200, 15, 250, 20, 400, 10);
    const RbsRanges rsep = rbs_ranges(sep);
    EXPECT_NEAR(rbs_objective(sep, rsep, 120, 30, 40), -0.232, 1e-12);

    // The penalised value of the search: (a, c) for one depth.
    const RbsSearchProblem p = rbs_search_problem(eq, req);
    // The length b is no search variable: it is fixed at the low end of its range, 0.65·430 =
    // 279.5, leaving a and one cut depth to vary.
    ASSERT_EQ(p.bounds.size(), 2u);
    EXPECT_FALSE(p.separate);
    EXPECT_DOUBLE_EQ(p.b, 279.5);
    // Mu 300 <= 438.67: no penalty.
    EXPECT_NEAR(p.value({120, 30}), -0.24, 1e-12);
    // Mu 450 > 438.6675: −0.24 + 1e6·11.3325.
    RbsInput heavy = eq;
    // Only the demand differs from eq, so the ranges req are used again. The shortfall 450 −
    // 438.6675 = 11.3325 is multiplied by 1e6 and swamps the objective, which steers a search
    // towards cuts that carry the moment before it weighs their size.
    heavy.Mu = 450;
    const RbsSearchProblem ph = rbs_search_problem(heavy, req);
    // The tolerance is wider than for the bare objective because the value is about 1.13e7 and the
    // factor 1e6 also magnifies the rounding in the moment.
    EXPECT_NEAR(ph.value({120, 30}), -0.24 + 1e6 * 11.3325, 1e-5);
    // Separate cuts search (a, c_top, c_bot).
    const RbsSearchProblem ps = rbs_search_problem(sep, rsep);
    ASSERT_EQ(ps.bounds.size(), 3u);
    EXPECT_NEAR(ps.value({120, 30, 40}), -0.232, 1e-12);

    // No common depth on 100 and 300 (30 > 25).
    const RbsInput none = unequal_beam(100, 15, 300, 15, 400, 10, RbsCuts::Common);
    // The empty range has to be refused when the problem is set up, since no depth between 30 and
    // 25 exists for a minimiser to try. With separate cuts each flange has a usable range, 10 to
    // 25 and 30 to 75, so the same section goes through.
    EXPECT_EQ(refusal([&] { rbs_search_problem(none, rbs_ranges(none)); }), "no_common_cut_depth");
    // The same flanges with separate cuts search.
    const RbsInput none_sep = unequal_beam(100, 15, 300, 15, 400, 10);
    EXPECT_EQ(refusal([&] { rbs_search_problem(none_sep, rbs_ranges(none_sep)); }), "none");
}

// The web ratio is compared with two limits: 2.24√(E/Fy), which matters only for equal flanges,
// and 1.10√(kv·E/Fy). Below the first phi_v is 1.0, and otherwise 0.9. Above the second Cv falls
// below 1 as limit/ratio. The shear area is the full depth times the web thickness, not the clear
// web height.
TEST(RbsShear, WebShearOnTheSharedLadder)
{
    struct Case {
        const char* name;
        RbsInput in;
        double h_tw, kv, cv, Vn, phi_v;
        Cv1Branch branch;
    };
    // The flanges stay 15 thick, so the depth is hw + 30 in these cases. Stiffeners are off unless
    // a spacing a is passed with the flag.
    auto equal_web = [](double hw, double tw, bool stiffened = false, double a = 0) {
        RbsInput in = equal_beam();
        in.hw = hw;
        in.tw = tw;
        in.has_stiffeners = stiffened;
        in.a_stiff = a;
        return in;
    };
    // The bottom flange is 15 thick like the top one, so only the widths differ and the shear area
    // matches that of equal_web() for the same web. The pair with hw 400 and tw 10 thus gives the
    // same Vn of 890.1, while phi_v is 1.0 for equal flanges and 0.9 here.
    auto unequal_web = [](double hw, double tw, bool stiffened = false, double a = 0) {
        RbsInput in = unequal_beam(200, 15, 250, 15, hw, tw);
        in.has_stiffeners = stiffened;
        in.a_stiff = a;
        return in;
    };
    // 2.24·√(200000/345) = 53.933; 1.10·√(5.34·200000/345) = 61.2024.
    const double lp = 1.10 * std::sqrt(5.34 * 200000 / 345);
    // The stiffener ratio a/h uses the clear web height hw, so a spacing of 700 on hw 700 gives 1
    // and kv = 5 + 5/1² = 10. The ratio 3 still earns the stiffened value, and beyond it kv
    // returns to the unstiffened 5.34.
    const std::vector<Case> cases = {
        // hw 400, tw 10: 40 <= 53.93, rolled compact: Cv 1, Aw 4300,
        // Vn 0.6·345·4300/1000 = 890.1, phi_v 1.0.
        {"rolled compact", equal_web(400, 10), 40, 5.34, 1.0, 890.1, 1.0, Cv1Branch::CompactRolledI},
        // hw 530: 53 just below 53.93: still 1.0; Aw 560·10, Vn 1159.2.
        {"rolled just below 2.24", equal_web(530, 10), 53, 5.34, 1.0, 1159.2, 1.0, Cv1Branch::CompactRolledI},
        // hw 540: 54 just above 53.93 but <= 61.20: Cv 1, phi_v 0.9; Vn 0.6·345·5700/1000 = 1179.9.
        {"rolled just above 2.24", equal_web(540, 10), 54, 5.34, 1.0, 1179.9, 0.9, Cv1Branch::WithinWebLimit},
        // hw 600: 60, Cv 1.0 (not 0.2432), Aw 6300, Vn 1304.1.
        {"rolled 60", equal_web(600, 10), 60, 5.34, 1.0, 1304.1, 0.9, Cv1Branch::WithinWebLimit},
        // hw 700: 70 > 61.20: Cv 61.2024/70 = 0.87432; Aw 7300, Vn 1321.19.
        {"rolled buckling", equal_web(700, 10), 70, 5.34, lp / 70, 0.6 * 345 * 7300 * lp / 70 / 1000, 0.9,
         Cv1Branch::Buckling},
        // Stiffeners at 700 (a/h 1): kv 10, limit 1.10·√(10·200000/345) = 83.75 > 70: Cv 1.
        {"rolled buckling, stiffened", equal_web(700, 10, true, 700), 70, 10, 1.0, 0.6 * 345 * 7300 / 1000, 0.9,
         Cv1Branch::WithinWebLimit},
        // Unequal flanges of 15, hw 800, tw 8: 100 > 61.20: Cv 0.61202,
        // Aw 830·8 = 6640, Vn 0.6·345·6640·0.61202/1000 = 841.22.
        {"built-up buckling", unequal_web(800, 8), 100, 5.34, lp / 100, 841.2153499175821, 0.9,
         Cv1Branch::Buckling},
        // Unequal, 40: within 61.20, Cv 1, phi_v 0.9 (not a rolled web);
        // Aw 430·10, Vn 890.1.
        {"built-up compact", unequal_web(400, 10), 40, 5.34, 1.0, 890.1, 0.9, Cv1Branch::WithinWebLimit},
        // Stiffeners on h 400: a 800 (a/h 2) 5 + 5/4 = 6.25; 1200 (3)
        // 5 + 5/9 = 5.5556; 1300 (3.25 > 3) 5.34.
        {"stiffened a/h 2", unequal_web(400, 10, true, 800), 40, 6.25, 1.0, 890.1, 0.9, Cv1Branch::WithinWebLimit},
        {"stiffened a/h 3", unequal_web(400, 10, true, 1200), 40, 5.0 + 5.0 / 9.0, 1.0, 890.1, 0.9,
         Cv1Branch::WithinWebLimit},
        {"stiffened a/h 3.25", unequal_web(400, 10, true, 1300), 40, 5.34, 1.0, 890.1, 0.9,
         Cv1Branch::WithinWebLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RbsShear s = rbs_shear(c.in, rbs_ranges(c.in));
        EXPECT_NEAR(s.web.h_tw, c.h_tw, 1e-12);
        EXPECT_NEAR(s.web.kv.kv, c.kv, 1e-12);
        EXPECT_NEAR(s.web.cv.cv1, c.cv, 1e-12);
        EXPECT_NEAR(s.web.Vn, c.Vn, 1e-9);
        EXPECT_EQ(s.phi_v, c.phi_v);
        EXPECT_NEAR(s.PhiVn, c.phi_v * c.Vn, 1e-9);
        EXPECT_EQ(s.web.cv.branch, c.branch);
    }
    // ΦVn exactly equal to Vu is adequate: 890.1 against 890.1, and one
    // hundredth more is not.
    RbsInput at = equal_beam();
    at.Vu = 0.6 * 345 * 4300 / 1000;
    EXPECT_TRUE(rbs_shear(at, rbs_ranges(at)).adequate);
    at.Vu += 0.01;
    EXPECT_FALSE(rbs_shear(at, rbs_ranges(at)).adequate);
}

// A cut is listed as a, b, c_top, c_bot. The radius follows from the chord b and the depth c as
// (4c² + b²)/(8c), Sh is a + b/2 to the centre of the cut, and the protected zone ends with the
// cut at a + b.
TEST(RbsDesign, ManualDimensions)
{
    // The equal-flange example: R (4·30² + 300²)/(8·30) = 390, Sh 120 + 150
    // = 270, zone 420; everything in range, no warning.
    const RbsDesign d = design_rbs_manual(equal_beam(), {120, 300, 30, 30});
    EXPECT_EQ(d.mode, RbsMode::Manual);
    EXPECT_TRUE(d.warnings.empty());
    EXPECT_NEAR(d.section.Zx, 1271500, 1e-6);
    EXPECT_NEAR(d.section.PhiMn, 438.6675, 1e-9);
    EXPECT_TRUE(d.moment_adequate);
    EXPECT_DOUBLE_EQ(d.R_top, 390);
    EXPECT_DOUBLE_EQ(d.R_bot, 390);
    EXPECT_DOUBLE_EQ(d.Sh, 270);
    EXPECT_DOUBLE_EQ(d.protected_zone, 420);
    EXPECT_NEAR(d.shear.PhiVn, 890.1, 1e-9);
    EXPECT_TRUE(d.shear.adequate);

    // ΦMn exactly Mu is adequate: intermediate frame 0.9·438.6675.
    RbsInput at = equal_beam();
    // The intermediate frame brings in phi_m 0.9, so the demand 0.9·438.6675 = 394.80075 sits on
    // the limit. Had the factor been left out of the comparison, the demand raised by 0.01 would
    // still pass.
    at.frame = FrameType::Intermediate;
    at.Mu = 0.9 * 438.6675;
    const RbsDesign eq = design_rbs_manual(at, {120, 300, 30, 30});
    EXPECT_TRUE(eq.moment_adequate);
    at.Mu += 0.01;
    EXPECT_FALSE(design_rbs_manual(at, {120, 300, 30, 30}).moment_adequate);

    // Separate cuts: R_top 390, R_bot (4·1600 + 90000)/320 = 301.25.
    const RbsDesign u = design_rbs_manual(unequal_beam(200, 15, 250, 20, 400, 10), {120, 300, 30, 40});
    EXPECT_NEAR(u.section.Zx, 1507500, 1e-6);
    EXPECT_DOUBLE_EQ(u.R_top, 390);
    EXPECT_DOUBLE_EQ(u.R_bot, 301.25);
    EXPECT_TRUE(u.warnings.empty());
}

// A manual dimension outside its range does not stop the design; it adds a warning. Both ends of a
// range belong to it. Warnings come in the order a, b, c, and a single cut depth gives one warning
// for c even though both c_top and c_bot hold the value.
TEST(RbsDesign, ManualRangeWarnings)
{
    struct Case {
        const char* name;
        RbsInput in;
        RbsCut cut;
        std::vector<RbsDimension> warned;
    };
    const RbsInput eq = equal_beam();  // a 100..150, b 279.5..365.5, c 20..50
    const std::vector<Case> cases = {
        {"at the low ends", eq, {100, 279.5, 20, 20}, {}},
        {"at the high ends", eq, {150, 365.5, 50, 50}, {}},
        {"just below", eq, {99.9, 279.4, 19.9, 19.9}, {RbsDimension::A, RbsDimension::B, RbsDimension::C}},
        {"just above", eq, {150.1, 365.6, 50.1, 50.1}, {RbsDimension::A, RbsDimension::B, RbsDimension::C}},
        // Flanges 150 x 10 and 400 x 30: c_top 15 is its low end 0.1·150,
        // c_bot 40 its low end 0.1·400; a 75..112.5, b 221..289.
        {"flange axis, ends", unequal_beam(150, 10, 400, 30, 300, 6), {100, 250, 15, 40}, {}},
        {"separate, bottom beyond", unequal_beam(150, 10, 400, 30, 300, 6), {100, 250, 15, 100.5},
         {RbsDimension::CBot}},
        {"separate, top below", unequal_beam(150, 10, 400, 30, 300, 6), {100, 250, 14.9, 40}, {RbsDimension::CTop}},
        // One depth on 100 and 300: the range [30, 25] holds no value.
        {"no common c", unequal_beam(100, 15, 300, 15, 400, 10, RbsCuts::Common), {60, 300, 28, 28},
         {RbsDimension::C}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RbsDesign d = design_rbs_manual(c.in, c.cut);
        // The count is asserted before the loop because the loop indexes d.warnings by the
        // expected list and would run past its end if there were fewer.
        ASSERT_EQ(d.warnings.size(), c.warned.size());
        for (std::size_t i = 0; i < c.warned.size(); ++i) EXPECT_EQ(d.warnings[i].dimension, c.warned[i]);
    }
    // The warning carries the value and its range: no common c names [30, 25].
    const RbsDesign d = design_rbs_manual(unequal_beam(100, 15, 300, 15, 400, 10, RbsCuts::Common), {60, 300, 28, 28});
    EXPECT_DOUBLE_EQ(d.warnings[0].value, 28);
    EXPECT_DOUBLE_EQ(d.warnings[0].range.low, 30);
    EXPECT_DOUBLE_EQ(d.warnings[0].range.high, 25);
}

// A beam or cut that cannot be computed is refused with a code naming the field, unlike one that
// is merely out of range. NaN and infinity get the same code as zero or a negative number, so a
// test of the form x <= 0 alone would not be enough: it is false for NaN.
TEST(RbsDesign, Refusals)
{
    struct Case {
        const char* name;
        RbsInput in;
        RbsCut cut;
        std::string code;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The pointer to member lets one line spoil a single field of a valid beam, so the code
    // returned can only stem from that field.
    auto with = [](double RbsInput::*field, double v) {
        RbsInput in = equal_beam();
        in.*field = v;
        return in;
    };
    RbsInput stiff = equal_beam();
    stiff.has_stiffeners = true;
    stiff.a_stiff = 0;
    const RbsCut ok{120, 300, 30, 30};
    // In the overflow case the input itself is finite and positive and passes the field checks.
    // The term tw·hw²/4 then exceeds the largest double, about 1.8e308, and the failure shows up
    // in the result.
    const std::vector<Case> cases = {
        {"Mu zero", with(&RbsInput::Mu, 0), ok, "Mu_not_positive"},
        {"Vu negative", with(&RbsInput::Vu, -1), ok, "Vu_not_positive"},
        {"tw zero", with(&RbsInput::tw, 0), ok, "tw_not_positive"},
        {"hw NaN", with(&RbsInput::hw, nan), ok, "hw_not_positive"},
        {"span infinite", with(&RbsInput::span, inf), ok, "span_not_positive"},
        {"weight zero", with(&RbsInput::weight, 0), ok, "weight_not_positive"},
        {"Fy zero", with(&RbsInput::Fy, 0), ok, "Fy_not_positive"},
        {"E zero", with(&RbsInput::E, 0), ok, "E_not_positive"},
        {"stiffener spacing zero", stiff, ok, "a_stiff_not_positive"},
        {"a zero", equal_beam(), {0, 300, 30, 30}, "a_not_positive"},
        {"b zero", equal_beam(), {120, 0, 30, 30}, "b_not_positive"},
        {"c zero", equal_beam(), {120, 300, 0, 0}, "c_not_positive"},
        {"c half the flange", equal_beam(), {120, 300, 100, 100}, "cut_too_deep"},
        // An overflow of the depth: hw 1e308 + 2·15 stays finite, the span
        // ratio 6000/1e308 too; Zx overflows.
        {"overflow", with(&RbsInput::hw, 1e308), ok, "result_not_finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string code;
        // The three handlers keep a named rule, a non-finite result and anything else apart. The
        // general handler stands last so that the two specific kinds are matched first, and
        // "other" turns an unexpected exception into a plain mismatch for that case.
        try {
            design_rbs_manual(c.in, c.cut);
            code = "none";
        } catch (const kelvaron::RuleError& e) {
            code = e.code();
        } catch (const kelvaron::NonFiniteValue&) {
            code = "result_not_finite";
        } catch (const std::exception&) {
            code = "other";
        }
        EXPECT_EQ(code, c.code);
    }
}

// The objective improves with a longer a and a shallower cut, and a shallower cut also raises the
// moment strength. Objective and penalty thus agree, and the optimum is the corner a_max, c_min
// whether or not the demand can be met.
TEST(RbsDesign, SearchedDimensionsReachTheCorner)
{
    struct Case {
        const char* name;
        RbsInput in;
        double a, c_top, c_bot, b, Zx;
    };
    RbsInput heavy = equal_beam();
    heavy.Mu = 500;  // above 481.62 at the smallest cut
    const std::vector<Case> cases = {
        // a_max 150, c_min 20, b 0.65·430 = 279.5; Zx 1396000 (at c 20).
        {"equal flanges", equal_beam(), 150, 20, 20, 279.5, 1396000},
        // The demand above the capacity at the smallest cut: the penalty
        // drives the search to the same corner.
        {"demand above capacity", heavy, 150, 20, 20, 279.5, 1396000},
        // Separate cuts on 200 and 250: a 150, c_top 20, c_bot 25, b 0.65·435.
        // Top 160 x 15 = 2400, web 4000, bottom 200 x 20 = 4000, half 5200:
        // yp = 20 + 1200/10 = 140; Zx = 2400·(435 − 7.5 − 140) + 4000·130
        // + 10·120²/2 + 10·280²/2 = 690000 + 520000 + 72000 + 392000 = 1674000.
        {"separate cuts", unequal_beam(200, 15, 250, 20, 400, 10), 150, 20, 25, 282.75, 1674000},
        // One depth on 200 and 250: c_min 0.1·250 = 25: top 150 x 15 = 2250,
        // web 4000, bottom 200 x 20 = 4000, half 5125: yp = 20 + 1125/10 = 132.5;
        // Zx = 2250·(435 − 7.5 − 132.5) + 4000·122.5 + 10·112.5²/2 + 10·287.5²/2
        //    = 663750 + 490000 + 63281.25 + 413281.25 = 1630312.5.
        {"common cut", unequal_beam(200, 15, 250, 20, 400, 10, RbsCuts::Common), 150, 25, 25, 282.75, 1630312.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine with the same seed is made for each case, so the draws are repeatable and
        // do not depend on the cases before it.
        RandomEngine random(11);
        const RbsDesign d = design_rbs_searched(c.in, kelvaron::optimise::differential_evolution_minimiser(random));
        EXPECT_EQ(d.mode, RbsMode::Searched);
        // The searched values may stop slightly short of the corner, hence 0.5 mm, while b is not
        // searched and must match exactly. For the equal beam 0.5 mm more cut costs 2·0.5·15·415 =
        // 6225 mm³, about 0.45 % of Zx and so within the 1 % allowed below.
        EXPECT_NEAR(d.cut.a, c.a, 0.5);
        EXPECT_NEAR(d.cut.c_top, c.c_top, 0.5);
        EXPECT_NEAR(d.cut.c_bot, c.c_bot, 0.5);
        EXPECT_DOUBLE_EQ(d.cut.b, c.b);
        EXPECT_NEAR(d.section.Zx, c.Zx, 0.01 * c.Zx);
        EXPECT_TRUE(d.warnings.empty());
    }
    EXPECT_EQ(refusal([] {
                  RandomEngine random(1);
                  design_rbs_searched(unequal_beam(100, 15, 300, 15, 400, 10, RbsCuts::Common),
                                      kelvaron::optimise::differential_evolution_minimiser(random));
              }),
              "no_common_cut_depth");
}

// The shortfall is Mu − PhiMn and is negative when the strength is ample: 300 − 481.62 = −181.62.
// A search counts as failed only if the minimiser reports no success and the shortfall exceeds a
// small tolerance, which lies between the 0.005 and 0.02 tried here. The shortfall is still
// reported when the minimiser claims success.
TEST(RbsDesign, SearchFailureNeedsBothNoSuccessAndAShortfall)
{
    struct Case {
        const char* name;
        double Mu;
        bool success;
        bool failed;
    };
    // The stub answers (150, 20): PhiMn 481.62 (special).
    const std::vector<Case> cases = {
        {"met, no success", 300, false, false},
        {"short by 0.005, no success", 481.625, false, false},
        {"short by 0.02, no success", 481.64, false, true},
        {"short, success", 500, true, false},
        {"short, no success", 500, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RbsInput in = equal_beam();
        in.Mu = c.Mu;
        const RbsDesign d = design_rbs_searched(in, stub({150, 20}, c.success));
        EXPECT_EQ(d.search_failed, c.failed);
        EXPECT_EQ(d.search_success, c.success);
        EXPECT_NEAR(d.search_shortfall, c.Mu - 481.62, 1e-9);
        EXPECT_DOUBLE_EQ(d.cut.a, 150);
    }
    // A best point outside the ranges or of the wrong size is refused.
    EXPECT_EQ(refusal([] { design_rbs_searched(equal_beam(), stub({160, 20}, true)); }), "search_point_invalid");
    EXPECT_EQ(refusal([] { design_rbs_searched(equal_beam(), stub({150}, true)); }), "search_point_invalid");
}

// The limits are inclusive, so a value exactly at one is no breach. Breaches are returned as a
// list in a fixed order, not thrown, and the frame class decides the least span-to-depth ratio.
// The span in m is turned into mm before it is divided by the depth.
TEST(RbsPrequalification, LimitsAtAndJustBeyond)
{
    struct Case {
        const char* name;
        RbsInput in;
        std::vector<RbsLimit> breached;
    };
    auto beam = [](double hw, double tf, double span, double weight, FrameType frame) {
        RbsInput in = equal_beam();
        in.hw = hw;
        in.tf_top = in.tf_bot = tf;
        in.span = span;
        in.weight = weight;
        in.frame = frame;
        return in;
    };
    // With unequal flanges a thick flange is reported under its own name, top or bottom, where an
    // equal section gives the single FlangeThickness entry. The other flange stays thin so that
    // just one of them can be at fault.
    RbsInput top = unequal_beam(200, 50.01, 250, 20, 400, 10);
    RbsInput bot = unequal_beam(200, 15, 250, 50.01, 400, 10);
    const std::vector<Case> cases = {
        // h 970 + 2·15 = 1000 with span 10 m (ratio 10): nothing; 1000.01 breaches.
        {"depth 1000", beam(970, 15, 10, 60, FrameType::Special), {}},
        {"depth 1000.01", beam(970.01, 15, 10, 60, FrameType::Special), {RbsLimit::Depth}},
        {"weight 450", beam(400, 15, 6, 450, FrameType::Special), {}},
        {"weight 450.01", beam(400, 15, 6, 450.01, FrameType::Special), {RbsLimit::Weight}},
        // tf 50: h 500, ratio 12.
        {"tf 50", beam(400, 50, 6, 60, FrameType::Special), {}},
        {"tf 50.01", beam(400, 50.01, 6, 60, FrameType::Special), {RbsLimit::FlangeThickness}},
        {"tf_top 50.01", top, {RbsLimit::TopFlangeThickness}},
        {"tf_bot 50.01", bot, {RbsLimit::BottomFlangeThickness}},
        // h 470 + 30 = 500: 3500/500 = 7 exactly; 3495/500 = 6.99.
        {"special ratio 7", beam(470, 15, 3.5, 60, FrameType::Special), {}},
        {"special ratio 6.99", beam(470, 15, 3.495, 60, FrameType::Special), {RbsLimit::SpanToDepth}},
        // Intermediate: 2500/500 = 5; 2495/500 = 4.99.
        {"intermediate ratio 5", beam(470, 15, 2.5, 60, FrameType::Intermediate), {}},
        {"intermediate ratio 4.99", beam(470, 15, 2.495, 60, FrameType::Intermediate), {RbsLimit::SpanToDepth}},
        // A frame of no known class: no ratio test (1000/500 = 2).
        {"no class", beam(470, 15, 1, 60, FrameType::Ordinary), {}},
        // Everything at once, in order: 1100 + 120 = 1220 mm, 500 kg/m, tf 60, 5000/1220 = 4.1.
        {"all", beam(1100, 60, 5, 500, FrameType::Special),
         {RbsLimit::Depth, RbsLimit::Weight, RbsLimit::FlangeThickness, RbsLimit::SpanToDepth}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto breaches = rbs_prequalification(c.in);
        ASSERT_EQ(breaches.size(), c.breached.size());
        for (std::size_t i = 0; i < breaches.size(); ++i) EXPECT_EQ(breaches[i].limit, c.breached[i]);
    }
    EXPECT_EQ(rbs_least_span_to_depth(FrameType::Special), 7.0);
    EXPECT_EQ(rbs_least_span_to_depth(FrameType::Intermediate), 5.0);
    // Zero stands for a frame class without a ratio limit, in line with the case above whose ratio
    // of 2 raises no breach.
    EXPECT_EQ(rbs_least_span_to_depth(FrameType::Ordinary), 0.0);
}

// The random source is not seeded, so no single run is required to hit the optimum. Facts that
// must hold in each run are checked inside the loop, and the quality of the result is judged over
// 100 runs. Fitness has the opposite sign to the objective, so larger is better here.
TEST(RbsGeneticSearch, ReachesTheKnownOptimumOverUnseededRuns)
{
    struct Case {
        const char* name;
        RbsInput in;
        double a, c_top, c_bot, b, optimum;
    };
    const std::vector<Case> cases = {
        // a_max 150, c_min 20 of c_max 50: 0.6 − 0.4·20/50 = 0.44; b 0.65·430.
        {"one depth", equal_beam(), 150, 20, 20, 279.5, 0.44},
        // Separate on 200 and 250: 0.6 − 0.4·(20/50 + 25/62.5)/2 = 0.44; b 0.65·435.
        {"separate cuts", unequal_beam(200, 15, 250, 20, 400, 10), 150, 20, 25, 282.75, 0.44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> fitness;
        int near = 0;
        for (int run = 0; run < 100; ++run) {
            const RbsGeneticResult r = rbs_genetic_search(c.in, kelvaron::optimise::process_random());
            fitness.push_back(r.fitness);
            if (std::abs(r.cut.a - c.a) <= 3 && std::abs(r.cut.c_top - c.c_top) <= 3 &&
                std::abs(r.cut.c_bot - c.c_bot) <= 3)
                ++near;
            // A run evaluates 50 candidates at the start and then at most 50 in each of 40
            // generations, so no more than 2050 in all. No gene may leave its range, and b stays
            // fixed at its low end as in the other search.
            EXPECT_EQ(r.genes_out_of_range, 0u);
            EXPECT_DOUBLE_EQ(r.cut.b, c.b);
            EXPECT_EQ(r.first_evaluations, 50u);
            ASSERT_EQ(r.evaluations_per_generation.size(), 40u);
            for (std::size_t n : r.evaluations_per_generation) EXPECT_LE(n, 50u);
            // The optimum is the largest fitness possible within the ranges, so a higher one would
            // mean a wrong fitness or a point outside them. The 1e-12 only absorbs rounding.
            EXPECT_LE(r.fitness, c.optimum + 1e-12);
        }
        std::sort(fitness.begin(), fitness.end());
        // With 100 sorted values the median is the mean of those at indices 49 and 50. The allowed
        // loss of 0.5 % is 0.0022 of 0.44, which for the equal beam equals about 0.55 mm in a
        // alone or 0.28 mm in c alone. The count of near hits leaves room for five stray runs.
        const double median = (fitness[49] + fitness[50]) / 2.0;
        EXPECT_GE(median, 0.995 * c.optimum);
        EXPECT_GE(near, 95);
    }
    // The genetic search has to refuse an empty range for the common cut with the same code as the
    // other search, before it could draw a depth from it.
    const RbsInput none = unequal_beam(100, 15, 300, 15, 400, 10, RbsCuts::Common);
    EXPECT_EQ(refusal([&] { rbs_genetic_search(none, kelvaron::optimise::process_random()); }), "no_common_cut_depth");
}

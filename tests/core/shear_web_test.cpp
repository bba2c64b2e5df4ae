/*
 * Checks the web shear rules along the path a calculation takes: the panel ratio a/h gives kv, kv
 * with E and Fy gives the slenderness limits, the limits turn a web slenderness into Cv1 or Cv2,
 * and that coefficient scales the nominal strength. Tables of cases compare results as rounded
 * text, with hand calculations beside them, while unrounded checks cover the joins between ranges.
 * Inputs one representable double to either side of a limit pin down which range owns the limit
 * itself. Invalid input is checked by its refusal code and overflow by exception type. The tests
 * share constants and small helpers but no mutable state, so they can run in any order.
 */
#include "core/shear/web_shear.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "rule_test_support.h"

using namespace kelvaron::shear;
using kelvaron::format_fixed;
using kelvaron::RuleError;

namespace {

// The worked numbers in the comments below rest on this pair: E/Fy = 833.33. Changing either
// constant invalidates the expected strings, except in rows that give their own Fy of 345.
constexpr double kE = 200000.0;
constexpr double kFy = 240.0;
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Steps to the adjacent double, the smallest move that can cross a limit. The step goes towards
// zero, so it is downward for positive x only.
double below(double x) { return std::nextafter(x, 0.0); }
double above(double x) { return std::nextafter(x, kInf); }

using kelvaron::test_support::refusal;

// Cv2 of a slenderness so large that 1.51·kv·E/(Fy·λ²) underflows to zero.
double tee_cv2_underflow()
{
    // The slenderness is finite and non-negative, so it passes the ladder's input check; the
    // refusal expected further down is about the resulting strength, not about lambda.
    const double cv2 = shear_buckling_ladder(1e160, kKvTeeOrAngle, kE, kFy).cv2;
    return nominal_shear_strength(kFy, 2000, cv2);
}

}  // namespace

TEST(ShearLimits, ByKvFamily)
{
    // √(E/Fy) = √833.33 = 28.868; λp = 1.10·√kv·28.868, λr = 1.37·√kv·28.868.
    //   kv 5.34: √(5.34·833.33) = 66.708 -> 73.38, 91.39 (unstiffened I and channel webs)
    //   kv 5:    64.550 -> 71.00, 88.43 (hollow sections and boxes)
    //   kv 1.2:  31.623 -> 34.79, 43.32 (tees, angles, weak axis)
    //   kv 6.25: 72.169 -> 79.39, 98.87 (stiffened web, a/h = 2)
    // Fy 345, kv 5.34: √(5.34·579.71) = 55.639 -> 61.20, 76.22.
    struct Case {
        // Fy varies per row while E stays at kE, so the last row shows that the limits follow E/Fy
        // and not kv alone.
        double kv, Fy;
        const char *root, *lambda_p, *lambda_r;
    };
    const Case cases[] = {
        {kKvUnstiffenedWeb, kFy, "66.71", "73.38", "91.39"},
        {kKvHollowOrBox, kFy, "64.55", "71.00", "88.43"},
        {kKvTeeOrAngle, kFy, "31.62", "34.79", "43.32"},
        {kKvWeakAxis, kFy, "31.62", "34.79", "43.32"},
        {6.25, kFy, "72.17", "79.39", "98.87"},
        {kKvUnstiffenedWeb, 345.0, "55.64", "61.20", "76.22"},
    };
    for (const auto& c : cases) {
        // The trace shows kv only, so the tee and weak-axis rows carry the same label, as do the
        // two unstiffened rows with different Fy.
        SCOPED_TRACE(c.kv);
        const auto l = shear_slenderness_limits(c.kv, kE, c.Fy);
        // Comparing text fixes the value to two decimals: 66.708 must print as 66.71. Smaller
        // drifts in the formula pass unnoticed here.
        EXPECT_EQ(format_fixed(l.sqrt_kv_E_Fy), c.root);
        EXPECT_EQ(format_fixed(l.lambda_p), c.lambda_p);
        EXPECT_EQ(format_fixed(l.lambda_r), c.lambda_r);
    }
    // 2.24·28.868 = 64.66; at Fy 345: 2.24·24.077 = 53.93.
    EXPECT_EQ(format_fixed(rolled_i_compact_limit(kE, kFy)), "64.66");
    // The limit varies with 1/√Fy: 64.663·√(240/345) = 64.663·0.8341 = 53.93. It takes no kv,
    // unlike the limits in the table above.
    EXPECT_EQ(format_fixed(rolled_i_compact_limit(kE, 345.0)), "53.93");
}

TEST(StiffenedWebKv, SteppingDownToUnstiffenedAboveThree)
{
    // kv = 5 + 5/(a/h)² up to a/h = 3: 0.5 -> 25, 1 -> 10, 2 -> 6.25,
    // 3 -> 5.5556; above 3 the unstiffened 5.34.
    struct Case {
        double a_over_h;
        const char* kv;
        bool counts;
    };
    // The neighbours of 3.0 show that the limit belongs to the stiffened side. Very large and
    // infinite ratios are valid input and give the unstiffened value, so an infinite a/h must not
    // be refused here.
    const Case cases[] = {
        {0.5, "25.00", true},  {1.0, "10.00", true},        {2.0, "6.25", true},
        {below(3.0), "5.56", true}, {3.0, "5.56", true},   {above(3.0), "5.34", false},
        {3.01, "5.34", false}, {1e300, "5.34", false},      {kInf, "5.34", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a_over_h);
        EXPECT_EQ(format_fixed(stiffened_web_kv(c.a_over_h)), c.kv);
        // The flag and kv must switch at the same ratio; otherwise a panel could be reported as
        // stiffened while using the unstiffened kv, or the reverse.
        EXPECT_EQ(stiffeners_count(c.a_over_h), c.counts);
    }
    // Two decimals would hide a small error at the join, so the unrounded value is checked: 5 +
    // 5/9 = 5.5556 at exactly 3.
    EXPECT_DOUBLE_EQ(stiffened_web_kv(3.0), 5.0 + 5.0 / 9.0);
    // One double higher, kv drops at once from 5.5556 to the constant itself. Exact equality holds
    // because no formula is evaluated on this side.
    EXPECT_EQ(stiffened_web_kv(above(3.0)), kKvUnstiffenedWeb);

    // The order of arguments is a, then h. Swapping them would give 380/760 = 0.50 and a much
    // larger kv.
    EXPECT_EQ(format_fixed(panel_aspect_ratio(760, 380)), "2.00");
    EXPECT_EQ(refusal([] { stiffened_web_kv(0.0); }), "a_over_h_not_positive");
    EXPECT_EQ(refusal([] { stiffened_web_kv(-2.0); }), "a_over_h_not_positive");
    // NaN makes every ordered comparison false, so a test written as a/h <= 0 would let it
    // through. It has to be refused explicitly or by negating a/h > 0.
    EXPECT_EQ(refusal([] { stiffened_web_kv(kNaN); }), "a_over_h_not_positive");
    EXPECT_EQ(refusal([] { panel_aspect_ratio(0, 380); }), "a_not_positive");
    EXPECT_EQ(refusal([] { panel_aspect_ratio(760, 0); }), "h_not_positive");
    EXPECT_EQ(refusal([] { panel_aspect_ratio(760, -5); }), "h_not_positive");
    // Both lengths are positive, but the quotient of 1e600 exceeds the range of a double. The
    // ratio is refused here even though stiffened_web_kv accepts infinity when given it directly.
    EXPECT_EQ(refusal([] { panel_aspect_ratio(1e300, 1e-300); }), "a_over_h_not_finite");
}

TEST(WebKv, WithAndWithoutStiffeners)
{
    // No stiffeners: 5.34 whatever a and h hold. a 760 over h 380: a/h 2, 6.25;
    // a 1140: a/h 3, 5.5556; a 1141: a/h 3.0026, 5.34.
    struct Case {
        WebKvInput in;
        // A dash in a_over_h stands for a result that holds no ratio.
        const char *kv, *a_over_h;
        WebKvCase kv_case;
    };
    // The zeros in the first row pass because the lengths are not checked without stiffeners. The
    // last two rows both print a ratio of 3.00, so only kv and the case tell 1140/380 from
    // 1141/380 = 3.0026.
    const Case cases[] = {
        {{false, 0, 0}, "5.34", "-", WebKvCase::Unstiffened},
        {{false, 760, 380}, "5.34", "-", WebKvCase::Unstiffened},
        {{true, 760, 380}, "6.25", "2.00", WebKvCase::StiffenedPanel},
        {{true, 1140, 380}, "5.56", "3.00", WebKvCase::StiffenedPanel},
        {{true, 1141, 380}, "5.34", "3.00", WebKvCase::StiffenersTooFarApart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.a);
        const auto r = web_kv(c.in);
        EXPECT_EQ(format_fixed(r.kv), c.kv);
        // The ratio is absent only in the rows without stiffeners. Stiffeners too far apart still
        // report theirs, although kv falls back to 5.34.
        EXPECT_EQ(r.a_over_h ? format_fixed(*r.a_over_h) : "-", c.a_over_h);
        EXPECT_EQ(r.kv_case, c.kv_case);
    }
    // With stiffeners present the lengths matter again, and the same zeros that were accepted
    // above are refused with the codes panel_aspect_ratio uses.
    EXPECT_EQ(refusal([] { web_kv({true, 0, 380}); }), "a_not_positive");
    EXPECT_EQ(refusal([] { web_kv({true, 760, 0}); }), "h_not_positive");
}

TEST(ShearBucklingLadder, ThreeRangesWithTheirBoundsBelow)
{
    // The limits are taken from the library and not typed in as decimals, because a literal such
    // as 73.379 would not land exactly on the boundary. The boundary rows therefore need the
    // ladder to compare against the same computed doubles.
    const auto web = shear_slenderness_limits(kKvUnstiffenedWeb, kE, kFy);
    const auto tee = shear_slenderness_limits(kKvTeeOrAngle, kE, 345.0);
    using S = ShearBucklingState;
    struct Case {
        double lambda, kv, Fy;
        const char* cv2;
        S state;
    };
    // kv 5.34, Fy 240: λp = 73.379, λr = 91.390.
    //   80:  73.379/80 = 0.9172
    //   120: 1.51·5.34·200000/(240·120²) = 1612680/3456000 = 0.4666
    //   at λr: λp/λr = 1.10/1.37 = 0.8029; just past λr: 1.51/1.37² = 0.8045
    // kv 1.2, Fy 345: λp = 29.013, λr = 36.134.
    //   33: 29.013/33 = 0.8792;  50: 1.51·1.2·200000/(345·2500) = 0.4202
    const Case cases[] = {
        {0.0, kKvUnstiffenedWeb, kFy, "1.00", S::YieldingCompact},
        {50.0, kKvUnstiffenedWeb, kFy, "1.00", S::YieldingCompact},
        {below(web.lambda_p), kKvUnstiffenedWeb, kFy, "1.00", S::YieldingCompact},
        {web.lambda_p, kKvUnstiffenedWeb, kFy, "1.00", S::YieldingCompact},
        {above(web.lambda_p), kKvUnstiffenedWeb, kFy, "1.00", S::BucklingNonCompact},
        {80.0, kKvUnstiffenedWeb, kFy, "0.92", S::BucklingNonCompact},
        {below(web.lambda_r), kKvUnstiffenedWeb, kFy, "0.80", S::BucklingNonCompact},
        {web.lambda_r, kKvUnstiffenedWeb, kFy, "0.80", S::BucklingNonCompact},
        {above(web.lambda_r), kKvUnstiffenedWeb, kFy, "0.80", S::BucklingSlender},
        {120.0, kKvUnstiffenedWeb, kFy, "0.47", S::BucklingSlender},
        {tee.lambda_p, kKvTeeOrAngle, 345.0, "1.00", S::YieldingCompact},
        {above(tee.lambda_p), kKvTeeOrAngle, 345.0, "1.00", S::BucklingNonCompact},
        {33.0, kKvTeeOrAngle, 345.0, "0.88", S::BucklingNonCompact},
        {tee.lambda_r, kKvTeeOrAngle, 345.0, "0.80", S::BucklingNonCompact},
        {above(tee.lambda_r), kKvTeeOrAngle, 345.0, "0.80", S::BucklingSlender},
        {50.0, kKvTeeOrAngle, 345.0, "0.42", S::BucklingSlender},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lambda);
        const auto r = shear_buckling_ladder(c.lambda, c.kv, kE, c.Fy);
        EXPECT_EQ(format_fixed(r.cv2), c.cv2);
        EXPECT_EQ(r.state, c.state);
        // Just above λp the quotient λp/λ is so close to 1 that rounding matters. It must still
        // not exceed 1, since nominal_shear_strength refuses a larger coefficient.
        EXPECT_LE(r.cv2, 1.0);
    }
    // The ladder is nearly, not exactly, continuous at λr.
    const double at_r = shear_buckling_ladder(web.lambda_r, kKvUnstiffenedWeb, kE, kFy).cv2;
    // Substituting λr into the slender formula cancels kv, E and Fy and leaves 1.51/1.37² =
    // 0.8045, against 0.8029 at λr. Cv2 thus rises by about 0.0016 across the limit, which the
    // table hides because both print as 0.80.
    const double past_r =
        shear_buckling_ladder(above(web.lambda_r), kKvUnstiffenedWeb, kE, kFy).cv2;
    // One double's step in lambda changes Cv2 far less than 1e-12, so this tolerance still
    // separates the two formulas.
    EXPECT_NEAR(at_r, 1.10 / 1.37, 1e-12);
    EXPECT_NEAR(past_r, 1.51 / (1.37 * 1.37), 1e-12);
    // Cv2 on the middle range is λp/λ itself.
    EXPECT_DOUBLE_EQ(shear_buckling_ladder(80.0, kKvUnstiffenedWeb, kE, kFy).cv2,
                     web.lambda_p / 80.0);
}

TEST(ShearBucklingLadder, Refusals)
{
    // Each call spoils a single argument, so the code names the one at fault. Zero slenderness is
    // valid, as the first ladder row shows; NaN shares the code for negative values.
    EXPECT_EQ(refusal([] { shear_buckling_ladder(-1.0, 5.34, kE, kFy); }), "lambda_negative");
    EXPECT_EQ(refusal([] { shear_buckling_ladder(kNaN, 5.34, kE, kFy); }), "lambda_negative");
    EXPECT_EQ(refusal([] { shear_buckling_ladder(50, 0.0, kE, kFy); }), "kv_not_positive");
    EXPECT_EQ(refusal([] { shear_buckling_ladder(50, 5.34, 0.0, kFy); }), "E_not_positive");
    EXPECT_EQ(refusal([] { shear_buckling_ladder(50, 5.34, kE, -240); }), "Fy_not_positive");
    // An infinite Fy is refused under the not-positive code. Let through, it would make E/Fy zero
    // and collapse both limits to zero.
    EXPECT_EQ(refusal([] { shear_buckling_ladder(50, 5.34, kE, kInf); }), "Fy_not_positive");
    // kv·E/Fy overflowing is no limit at all.
    EXPECT_THROW(shear_slenderness_limits(5.34, 1e308, 1e-10), kelvaron::NonFiniteValue);
}

TEST(WebShearCv1, RolledAndOtherSections)
{
    const double rolled = rolled_i_compact_limit(kE, kFy);  // 64.663
    const double lp = shear_slenderness_limits(kKvUnstiffenedWeb, kE, kFy).lambda_p;  // 73.379
    using K = WebSectionKind;
    using B = Cv1Branch;
    using S = WebShearState;
    // The branch records which rule produced Cv1, while the state also depends on the kind of
    // section: WithinWebLimit becomes Compact for other sections but CompactRolledIByWebLimit for
    // a rolled I.
    struct Case {
        K kind;
        double h_tw, kv, Fy;
        const char *cv1, *shown_p, *shown_r;
        B branch;
        S state;
    };
    // kv 5.34, Fy 240: 76 -> 73.379/76 = 0.9655; 200 -> 73.379/200 = 0.3669
    // (the 1.51 form would give 0.168: Cv1 has no elastic range).
    // kv 6.25 (a/h = 2): λp = 79.386; 100 -> 0.7939.
    // Fy 345: rolled limit 53.93, λp = 61.202; 70 -> 61.202/70 = 0.8743.
    const Case cases[] = {
        {K::RolledI, 60.0, 5.34, kFy, "1.00", "64.66", "64.66", B::CompactRolledI, S::CompactRolledI},
        {K::RolledI, below(rolled), 5.34, kFy, "1.00", "64.66", "64.66", B::CompactRolledI, S::CompactRolledI},
        {K::RolledI, rolled, 5.34, kFy, "1.00", "64.66", "64.66", B::CompactRolledI, S::CompactRolledI},
        // Past 2.24·√(E/Fy) a rolled I is judged by 1.10·√(kv·E/Fy): it
        // shows that line's limits, 73.38 and 1.37·66.708 = 91.39.
        {K::RolledI, above(rolled), 5.34, kFy, "1.00", "73.38", "91.39", B::WithinWebLimit, S::CompactRolledIByWebLimit},
        {K::RolledI, 70.0, 5.34, kFy, "1.00", "73.38", "91.39", B::WithinWebLimit, S::CompactRolledIByWebLimit},
        {K::RolledI, lp, 5.34, kFy, "1.00", "73.38", "91.39", B::WithinWebLimit, S::CompactRolledIByWebLimit},
        {K::RolledI, above(lp), 5.34, kFy, "1.00", "73.38", "91.39", B::Buckling, S::SlenderRolledI},
        {K::RolledI, 76.0, 5.34, kFy, "0.97", "73.38", "91.39", B::Buckling, S::SlenderRolledI},
        {K::RolledI, 200.0, 5.34, kFy, "0.37", "73.38", "91.39", B::Buckling, S::SlenderRolledI},
        {K::OtherIOrChannel, 0.0, 5.34, kFy, "1.00", "73.38", "91.39", B::WithinWebLimit, S::Compact},
        {K::OtherIOrChannel, 60.0, 5.34, kFy, "1.00", "73.38", "91.39", B::WithinWebLimit, S::Compact},
        {K::OtherIOrChannel, below(lp), 5.34, kFy, "1.00", "73.38", "91.39", B::WithinWebLimit, S::Compact},
        {K::OtherIOrChannel, lp, 5.34, kFy, "1.00", "73.38", "91.39", B::WithinWebLimit, S::Compact},
        {K::OtherIOrChannel, above(lp), 5.34, kFy, "1.00", "73.38", "91.39", B::Buckling, S::Slender},
        {K::OtherIOrChannel, 76.0, 5.34, kFy, "0.97", "73.38", "91.39", B::Buckling, S::Slender},
        {K::OtherIOrChannel, 200.0, 5.34, kFy, "0.37", "73.38", "91.39", B::Buckling, S::Slender},
        {K::OtherIOrChannel, 76.0, 6.25, kFy, "1.00", "79.39", "98.87", B::WithinWebLimit, S::Compact},
        {K::OtherIOrChannel, 100.0, 6.25, kFy, "0.79", "79.39", "98.87", B::Buckling, S::Slender},
        // Fy 345: 2.24·√(E/Fy) = 53.93, 1.10·√(kv·E/Fy) = 61.20, 1.37·55.638 = 76.22;
        // a row on each side of both limits.
        {K::RolledI, 50.0, 5.34, 345.0, "1.00", "53.93", "53.93", B::CompactRolledI, S::CompactRolledI},
        {K::RolledI, 53.9, 5.34, 345.0, "1.00", "53.93", "53.93", B::CompactRolledI, S::CompactRolledI},
        {K::RolledI, 54.0, 5.34, 345.0, "1.00", "61.20", "76.22", B::WithinWebLimit, S::CompactRolledIByWebLimit},
        {K::RolledI, 58.0, 5.34, 345.0, "1.00", "61.20", "76.22", B::WithinWebLimit, S::CompactRolledIByWebLimit},
        {K::RolledI, 61.2, 5.34, 345.0, "1.00", "61.20", "76.22", B::WithinWebLimit, S::CompactRolledIByWebLimit},
        // 61.202/61.3 = 0.9984
        {K::RolledI, 61.3, 5.34, 345.0, "1.00", "61.20", "76.22", B::Buckling, S::SlenderRolledI},
        {K::RolledI, 70.0, 5.34, 345.0, "0.87", "61.20", "76.22", B::Buckling, S::SlenderRolledI},
    };
    for (const auto& c : cases) {
        // The label names kind, slenderness, kv and Fy because the same slenderness recurs in rows
        // that differ only in the others.
        SCOPED_TRACE(testing::Message() << (c.kind == K::RolledI ? "rolled " : "other ") << c.h_tw
                                        << " kv " << c.kv << " Fy " << c.Fy);
        const auto r = web_shear_cv1({c.kind, c.h_tw, c.kv, kE, c.Fy});
        EXPECT_EQ(format_fixed(r.cv1), c.cv1);
        EXPECT_EQ(format_fixed(r.shown_lambda_p), c.shown_p);
        EXPECT_EQ(format_fixed(r.shown_lambda_r), c.shown_r);
        EXPECT_EQ(r.branch, c.branch);
        EXPECT_EQ(r.state, c.state);
        // Cv1 stays above 0 and at most 1 even at zero slenderness, where the web-limit branch
        // returns 1 without dividing by h_tw.
        EXPECT_GT(r.cv1, 0.0);
        EXPECT_LE(r.cv1, 1.0);
    }
    // Both kinds carry every limit, whichever they show.
    const auto r = web_shear_cv1({K::RolledI, 76.0, 5.34, kE, kFy});
    EXPECT_EQ(format_fixed(r.limits.lambda_p), "73.38");
    EXPECT_EQ(format_fixed(r.limits.lambda_r), "91.39");
    EXPECT_EQ(format_fixed(r.rolled_limit), "64.66");
    // Checks the unrounded quotient 73.379/76 = 0.9655, and that the λp reported is the one used
    // in the division.
    EXPECT_DOUBLE_EQ(r.cv1, r.limits.lambda_p / 76.0);

    EXPECT_EQ(refusal([] { web_shear_cv1({K::RolledI, -1.0, 5.34, kE, kFy}); }), "h_tw_negative");
    // Fy is a divisor in both the rolled limit and the web limits, so zero has to be refused
    // before either is formed.
    EXPECT_EQ(refusal([] { web_shear_cv1({K::RolledI, 50.0, 5.34, kE, 0.0}); }), "Fy_not_positive");
}

TEST(WebSectionKind, ParsedFromTheEnglishItem)
{
    EXPECT_EQ(parse_web_section_kind("Rolled I-Shape"), WebSectionKind::RolledI);
    EXPECT_EQ(parse_web_section_kind("Other I-Shape/Channel"), WebSectionKind::OtherIOrChannel);
    EXPECT_EQ(parse_web_section_kind(""), WebSectionKind::OtherIOrChannel);
    // Matching is case-sensitive, and unmatched text is not refused but treated as the other kind.
    // In the paired rows above, such as 76.0 at kv 5.34, this leaves Cv1 at 0.97 and changes the
    // state from SlenderRolledI to Slender.
    EXPECT_EQ(parse_web_section_kind("rolled i-shape"), WebSectionKind::OtherIOrChannel);
}

TEST(NominalShearStrength, FormulaAndRefusals)
{
    // 0.6·240·2000·1/1000 = 288; with Cv 0.5: 144; 0.6·345·2400·0.8/1000 = 397.44.
    EXPECT_EQ(format_fixed(nominal_shear_strength(kFy, 2000, 1.0)), "288.00");
    // Halving Cv halves the strength, as the formula is linear in the coefficient.
    EXPECT_EQ(format_fixed(nominal_shear_strength(kFy, 2000, 0.5)), "144.00");
    EXPECT_EQ(format_fixed(nominal_shear_strength(345, 2400, 0.8)), "397.44");

    EXPECT_EQ(refusal([] { nominal_shear_strength(kFy, 0.0, 1.0); }), "Aw_not_positive");
    EXPECT_EQ(refusal([] { nominal_shear_strength(0.0, 2000, 1.0); }), "Fy_not_positive");
    // The accepted range for Cv includes both ends. Zero passes this check and is refused later
    // for the strength it gives, hence the different code below.
    EXPECT_EQ(refusal([] { nominal_shear_strength(kFy, 2000, -0.1); }), "cv_out_of_range");
    EXPECT_EQ(refusal([] { nominal_shear_strength(kFy, 2000, 1.01); }), "cv_out_of_range");
    EXPECT_EQ(refusal([] { nominal_shear_strength(kFy, 2000, kNaN); }), "cv_out_of_range");
    // A strength of zero, from Cv = 0 or an underflow, is never a result.
    EXPECT_EQ(refusal([] { nominal_shear_strength(kFy, 2000, 0.0); }), "strength_not_positive");
    EXPECT_EQ(refusal([] { tee_cv2_underflow(); }), "strength_not_positive");
    // Both inputs are positive and pass their own checks, but their product near 1e-400 underflows
    // to zero. The result therefore needs its own check after the multiplication.
    EXPECT_EQ(refusal([] { nominal_shear_strength(1e-200, 1e-200, 1.0); }),
              "strength_not_positive");
    // The opposite extreme, a product near 1e400, overflows to infinity and is reported by
    // exception type, separately from a strength that is not positive.
    EXPECT_THROW(nominal_shear_strength(1e200, 1e200, 1.0), kelvaron::NonFiniteValue);
    // Called directly, the guard refuses zero as well as negative values, so its bound is strict.
    EXPECT_EQ(refusal([] { require_positive_strength(0.0); }), "strength_not_positive");
    EXPECT_EQ(refusal([] { require_positive_strength(-3.0); }), "strength_not_positive");
}

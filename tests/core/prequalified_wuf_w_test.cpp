/*
 * Runs check_wuf_w on variations of one base connection and compares its figures, its row statuses
 * and its refusal codes with values worked out by hand. Each test copies the base input, changes
 * the few fields it is about and reads the result either directly from its fields or through a
 * lookup of the row by key. The tests share no mutable state and can run in any order, but most
 * expected numbers depend on the base values, so changing one there means recalculating them.
 */
#include "core/prequalified/wuf_w.h"

#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <string>

#include "rule_test_support.h"

using namespace kelvaron::prequalified;
using kelvaron::RuleError;
using kelvaron::seismic::CheckStatus;
using kelvaron::seismic::DesignCheckRow;
using kelvaron::seismic::FrameType;
using kelvaron::welded::Electrode;

namespace {

// h_w 400, t_w 8, t_bf 15, span 6 m, V_u 200 kN, h_p 300, F_yp 345, one
// plate, special frame, E60, access hole a 90, C 30, e 20, b 30, d 60.
WufWInput base()
{
    // Plates, electrode and frame are not set here, so the hand calculations also rely on the
    // defaults of WufWInput. BaseCaseByHand would notice a changed default: two plates would halve
    // the required thickness, another electrode would move Fue from 430, and an intermediate frame
    // would give a least ratio of 5.
    WufWInput in;
    in.h_w = 400;
    in.t_w = 8;
    in.t_bf = 15;
    // In metres, unlike the other lengths, which are in mm; the span to depth ratio therefore
    // starts from 6000.
    in.span = 6;
    in.V_u = 200;
    in.h_p = 300;
    in.F_yp = 345;
    // Kept different from 1 so that a wrong use shows: multiplied into the plate resistance it
    // would give 200 / (1.2*62.1) = 2.684 mm instead of 3.221.
    in.Ry = 1.2;
    // Filled by position in the order a, C, e, b, d. Swapped values still compile and only show up
    // as wrong row statuses.
    in.hole = {90, 30, 20, 30, 60};
    return in;
}

// The reference points into r.rows, so the result must outlive its use.
const DesignCheckRow& row(const WufWResult& r, const std::string& key)
{
    for (const auto& x : r.rows)
        if (x.key == key) return x;
    // An unknown key ends the whole test with an exception, including the table cases still to
    // come, rather than comparing against a wrong row.
    throw std::runtime_error("no row " + key);
}

using kelvaron::test_support::refusal;

}  // namespace

TEST(PrequalifiedWufW, BaseCaseByHand)
{
    const WufWResult r = check_wuf_w(base());
    // d_b = 400 + 2*15 = 430; ratio 6000/430 = 13.9535 >= 7.
    EXPECT_DOUBLE_EQ(r.d_b, 430.0);
    EXPECT_DOUBLE_EQ(r.span_depth, 6000.0 / 430.0);
    EXPECT_DOUBLE_EQ(r.least_ratio, 7.0);
    // t_p = 200 / (1*300*0.6*345/1000) = 200/62.1 = 3.22061 mm, below t_w 8:
    // raised to 8 (the expected-yield ratio is not in the resistance).
    EXPECT_NEAR(r.t_p_required, 3.2206119162640903, 1e-12);
    EXPECT_TRUE(r.plate_raised);
    EXPECT_DOUBLE_EQ(r.t_p, 8.0);
    // t_weld = 6; te = 0.707*6 = 4.242; L = 300 <= 100*6, no reduction;
    // phi Rn = 0.75*0.6*430*4.242*300/1000 = 246.2481 kN >= 200.
    EXPECT_DOUBLE_EQ(r.t_weld, 6.0);
    // Electrode strength in MPa; that d_b is also 430 is a coincidence of the base values.
    EXPECT_DOUBLE_EQ(r.Fue, 430.0);
    EXPECT_NEAR(r.throat, 4.242, 1e-12);
    EXPECT_DOUBLE_EQ(r.weld_length, 300.0);
    EXPECT_NEAR(r.weld_phi_Rn, 246.2481, 1e-9);
    // Must stop the test on a mismatch, because the loop below indexes 15 rows and would read past
    // the end of a shorter list.
    ASSERT_EQ(r.rows.size(), 15u);
    const char* keys[] = {"d_b", "d_b_limit", "t_bf_limit", "span_depth", "protected_zone", "V_per_plate",
                          "t_p_required", "t_p_check", "weld_strength", "t_weld", "a", "C", "e", "b", "d"};
    for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(r.rows[i].key, keys[i]);
    EXPECT_EQ(row(r, "weld_strength").status, CheckStatus::Ok);
    // The design value of this row is the demand per plate, 200 kN, not the weld strength of
    // 246.2481 kN.
    EXPECT_DOUBLE_EQ(*row(r, "weld_strength").design, 200.0);
    // The adopted thickness after raising, not the required 3.22 mm.
    EXPECT_DOUBLE_EQ(*row(r, "t_p_check").design, 8.0);
    // A purely informative row has no status; the verdict on the depth is in the separate row
    // d_b_limit.
    EXPECT_FALSE(row(r, "d_b").status.has_value());
}

// Follows one chain for each case: V over the shear resistance per mm gives the required
// thickness, the larger of that and t_w is adopted, 2 mm less is the weld size, and the weld
// strength is compared with V. With t_w 8.01, for example, the fillet is 6.01 mm.
TEST(PrequalifiedWufW, PlateThicknessAndWeld)
{
    struct Case {
        const char* what;
        double V_u, t_w, h_p, F_yp;
        ShearPlates plates;
        Electrode electrode;
        double V, t_p_required, t_p;
        // True only if the required thickness is strictly below t_w: 8 against 8 stays false, 8
        // against 8.01 is true.
        bool raised;
        double phi_Rn;
        CheckStatus weld;
    };
    const Case cases[] = {
        // h_p 250, F_yp 400: 250*0.6*400/1000 = 60 kN/mm; 480/60 = 8 = t_w: kept.
        // phi Rn = 0.45*430*0.707*6*250/1000 = 205.20675 kN < 480.
        {"t_p at t_w", 480, 8, 250, 400, ShearPlates::One, Electrode::E60, 480, 8, 8, false, 205.20675,
         CheckStatus::NotOk},
        {"t_p just below t_w", 480, 8.01, 250, 400, ShearPlates::One, Electrode::E60, 480, 8, 8.01, true,
         0.45 * 430 * 0.707 * 6.01 * 250 / 1000, CheckStatus::NotOk},
        {"t_p just above t_w", 480, 7.99, 250, 400, ShearPlates::One, Electrode::E60, 480, 8, 8, false, 205.20675,
         CheckStatus::NotOk},
        // Two plates: V = 700/2 = 350; t_p = 350/62.1 = 5.63607 < 8: raised;
        // E70: 0.45*490*0.707*6*300/1000 = 280.60830 kN >= 350? no.
        {"two plates E70", 700, 8, 300, 345, ShearPlates::Two, Electrode::E70, 350, 350 / 62.1, 8, true,
         280.6083, CheckStatus::NotOk},
        // One plate V_u 700: t_p = 700/62.1 = 11.27214 kept; t_weld 9.27214;
        // E80: 0.45*550*0.707*9.27214*300/1000 = 486.7377 kN < 700.
        {"thick plate E80", 700, 8, 300, 345, ShearPlates::One, Electrode::E80, 700, 700 / 62.1, 700 / 62.1, false,
         0.45 * 550 * 0.707 * (700 / 62.1 - 2) * 300 / 1000, CheckStatus::NotOk},
        // Long weld: t_w 4, t_weld 2, L/a = 150 > 100: beta = 1.2 - 0.002*150
        // = 0.9, Le 270; phi Rn = 0.45*430*0.707*2*270/1000 = 73.874430 kN >= 50.
        {"long weld", 50, 4, 300, 345, ShearPlates::One, Electrode::E60, 50, 50 / 62.1, 4, true, 73.87443,
         CheckStatus::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WufWInput in = base();
        in.V_u = c.V_u;
        in.t_w = c.t_w;
        in.h_p = c.h_p;
        in.F_yp = c.F_yp;
        in.plates = c.plates;
        in.electrode = c.electrode;
        const WufWResult r = check_wuf_w(in);
        EXPECT_DOUBLE_EQ(r.V, c.V);
        EXPECT_NEAR(r.t_p_required, c.t_p_required, 1e-12);
        EXPECT_NEAR(r.t_p, c.t_p, 1e-12);
        EXPECT_EQ(r.plate_raised, c.raised);
        EXPECT_NEAR(r.weld_phi_Rn, c.phi_Rn, 1e-9);
        EXPECT_EQ(row(r, "weld_strength").status, c.weld);
    }
}

// The computed product may differ from 273.609 in its last bits, so the first case also checks
// that rounding does not turn equality into a failure. The other two lie 9 N below and 11 N above
// the strength.
TEST(PrequalifiedWufW, WeldStrengthEqualToDemandIsAdequate)
{
    // t_w 12 (t_p raised, t_weld 10), h_p 200, E60:
    // phi Rn = 0.75*0.6*430*7.07*200/1000 = 273.609 kN.
    struct Case {
        double V_u;
        CheckStatus status;
    };
    const Case cases[] = {{273.609, CheckStatus::Ok}, {273.60, CheckStatus::Ok}, {273.62, CheckStatus::NotOk}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.V_u);
        WufWInput in = base();
        // Governs in all three cases, since the largest demand needs only 273.62/41.4 = 6.61 mm.
        // The weld strength therefore stays the same while V_u varies.
        in.t_w = 12;
        in.h_p = 200;
        in.V_u = c.V_u;
        const WufWResult r = check_wuf_w(in);
        EXPECT_TRUE(r.plate_raised);
        EXPECT_NEAR(r.weld_phi_Rn, 273.609, 1e-9);
        EXPECT_EQ(row(r, "weld_strength").status, c.status);
    }
}

TEST(PrequalifiedWufW, InclusiveLimits)
{
    struct Case {
        const char* what;
        double h_w, t_bf, span;
        // Selects the least ratio: 3.0 m over 500 mm gives 6, which passes for an intermediate
        // frame but would fail the 7 of a special one.
        FrameType frame;
        // The cases try both ends for a (60 to 120), C (20 to 40) and e (12 to 25), but only the
        // lower ends for b (25) and d (50).
        AccessHole hole;
        // Only this row is compared; a case says nothing about the others.
        const char* key;
        CheckStatus status;
    };
    const AccessHole ok{90, 30, 20, 30, 60};
    const Case cases[] = {
        // d_b = 940 + 2*30 = 1000.
        {"d_b 1000", 940, 30, 20, FrameType::Special, ok, "d_b_limit", CheckStatus::Ok},
        {"d_b 1000.1", 940.1, 30, 20, FrameType::Special, ok, "d_b_limit", CheckStatus::NotOk},
        {"d_b 999.9", 939.9, 30, 20, FrameType::Special, ok, "d_b_limit", CheckStatus::Ok},
        {"t_bf 30", 400, 30, 20, FrameType::Special, ok, "t_bf_limit", CheckStatus::Ok},
        {"t_bf 30.1", 400, 30.1, 20, FrameType::Special, ok, "t_bf_limit", CheckStatus::NotOk},
        {"t_bf 29.9", 400, 29.9, 20, FrameType::Special, ok, "t_bf_limit", CheckStatus::Ok},
        // d_b = 470 + 30 = 500: 3500/500 = 7, 3499.5/500 = 6.999.
        {"ratio 7 special", 470, 15, 3.5, FrameType::Special, ok, "span_depth", CheckStatus::Ok},
        {"ratio 6.999 special", 470, 15, 3.4995, FrameType::Special, ok, "span_depth", CheckStatus::NotOk},
        {"ratio 7.001 special", 470, 15, 3.5005, FrameType::Special, ok, "span_depth", CheckStatus::Ok},
        {"ratio 5 intermediate", 470, 15, 2.5, FrameType::Intermediate, ok, "span_depth", CheckStatus::Ok},
        {"ratio 4.999 intermediate", 470, 15, 2.4995, FrameType::Intermediate, ok, "span_depth",
         CheckStatus::NotOk},
        {"ratio 6 intermediate", 470, 15, 3.0, FrameType::Intermediate, ok, "span_depth", CheckStatus::Ok},
        {"a 60", 400, 15, 6, FrameType::Special, {60, 30, 20, 30, 60}, "a", CheckStatus::Ok},
        {"a 59.9", 400, 15, 6, FrameType::Special, {59.9, 30, 20, 30, 60}, "a", CheckStatus::NotOk},
        {"a 120", 400, 15, 6, FrameType::Special, {120, 30, 20, 30, 60}, "a", CheckStatus::Ok},
        {"a 120.1", 400, 15, 6, FrameType::Special, {120.1, 30, 20, 30, 60}, "a", CheckStatus::NotOk},
        {"C 20", 400, 15, 6, FrameType::Special, {90, 20, 20, 30, 60}, "C", CheckStatus::Ok},
        {"C 19.9", 400, 15, 6, FrameType::Special, {90, 19.9, 20, 30, 60}, "C", CheckStatus::NotOk},
        {"C 40", 400, 15, 6, FrameType::Special, {90, 40, 20, 30, 60}, "C", CheckStatus::Ok},
        {"C 40.1", 400, 15, 6, FrameType::Special, {90, 40.1, 20, 30, 60}, "C", CheckStatus::NotOk},
        {"e 12", 400, 15, 6, FrameType::Special, {90, 30, 12, 30, 60}, "e", CheckStatus::Ok},
        {"e 11.9", 400, 15, 6, FrameType::Special, {90, 30, 11.9, 30, 60}, "e", CheckStatus::NotOk},
        {"e 25", 400, 15, 6, FrameType::Special, {90, 30, 25, 30, 60}, "e", CheckStatus::Ok},
        {"e 25.1", 400, 15, 6, FrameType::Special, {90, 30, 25.1, 30, 60}, "e", CheckStatus::NotOk},
        {"b 25", 400, 15, 6, FrameType::Special, {90, 30, 20, 25, 60}, "b", CheckStatus::Ok},
        {"b 24.9", 400, 15, 6, FrameType::Special, {90, 30, 20, 24.9, 60}, "b", CheckStatus::NotOk},
        {"d 50", 400, 15, 6, FrameType::Special, {90, 30, 20, 30, 50}, "d", CheckStatus::Ok},
        {"d 49.9", 400, 15, 6, FrameType::Special, {90, 30, 20, 30, 49.9}, "d", CheckStatus::NotOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WufWInput in = base();
        in.h_w = c.h_w;
        in.t_bf = c.t_bf;
        in.span = c.span;
        in.frame = c.frame;
        in.hole = c.hole;
        // The temporary result lives until the end of the full expression, long enough for the
        // reference from row(). Storing that reference in a local variable would leave it
        // dangling.
        EXPECT_EQ(row(check_wuf_w(in), c.key).status, c.status);
    }
}

TEST(PrequalifiedWufW, OptionParsing)
{
    EXPECT_DOUBLE_EQ(wuf_expected_yield_ratio("Tubular/Rolled Box"), 1.25);
    EXPECT_DOUBLE_EQ(wuf_expected_yield_ratio("Other Rolled Sections"), 1.2);
    EXPECT_DOUBLE_EQ(wuf_expected_yield_ratio("Built-up Plates"), 1.15);
    // Unknown text is not refused but gets the same ratio as built-up plates.
    EXPECT_DOUBLE_EQ(wuf_expected_yield_ratio("anything else"), 1.15);
    EXPECT_EQ(parse_shear_plates("Two"), ShearPlates::Two);
    EXPECT_EQ(parse_shear_plates("One"), ShearPlates::One);
    // Matching is case-sensitive, and a misspelt choice silently means one plate, which then
    // carries the full shear.
    EXPECT_EQ(parse_shear_plates("two"), ShearPlates::One);
    EXPECT_DOUBLE_EQ(least_span_depth_ratio(FrameType::Special), 7.0);
    EXPECT_DOUBLE_EQ(least_span_depth_ratio(FrameType::Intermediate), 5.0);
}

TEST(PrequalifiedWufW, Refusals)
{
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*change)(WufWInput&);
        const char* code;
    };
    const Case cases[] = {
        {"h_w zero", [](WufWInput& in) { in.h_w = 0; }, "h_w_not_positive"},
        {"t_w negative", [](WufWInput& in) { in.t_w = -1; }, "t_w_not_positive"},
        {"F_yp zero", [](WufWInput& in) { in.F_yp = 0; }, "F_yp_not_positive"},
        {"d zero", [](WufWInput& in) { in.hole.d = 0; }, "d_not_positive"},
        // t_p raised to t_w 2: t_weld = 0, no fillet.
        {"t_weld zero", [](WufWInput& in) { in.t_w = 2; in.V_u = 10; }, "weld_size_not_positive"},
        {"t_weld negative", [](WufWInput& in) { in.t_w = 1.5; in.V_u = 10; }, "weld_size_not_positive"},
        // 1e308 / (1e-300*0.6*345/1000) overflows.
        {"overflow", [](WufWInput& in) { in.V_u = 1e308; in.h_p = 1e-300; }, "result_not_finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WufWInput in = base();
        c.change(in);
        EXPECT_EQ(refusal([&] { check_wuf_w(in); }), c.code);
    }
    // Just above: t_w 2.01 leaves a 0.01 mm fillet.
    WufWInput in = base();
    in.t_w = 2.01;
    // Keeps the required thickness at 10/62.1 = 0.161 mm, so t_w governs. With the base 200 kN the
    // plate would need 3.22 mm and the fillet would be 1.22 mm, whatever the small t_w.
    in.V_u = 10;
    EXPECT_NEAR(check_wuf_w(in).t_weld, 0.01, 1e-12);
}

/*
 * Checks how width_thickness_limits sorts a flexural element into compact, non-compact or slender,
 * against figures worked by hand. Three builders fill a FlexuralElementInput from one width, from
 * two wall dimensions or from the plates of an I-section; the call returns a
 * FlexuralClassification whose ratio, limits and status are then compared. Figures go mostly
 * through format_fixed, which gives two decimals by default, so the expected values are short
 * strings and need no tolerance. The functions kc and FL are also called directly, and refused
 * input shows up as a RuleError code. The tests share constants and builders but no changing
 * state, so their order does not matter.
 */
#include "core/flexure/flexural_width_thickness.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <string>

using namespace kelvaron::flexure;
using kelvaron::format_fixed;
using kelvaron::RuleError;

namespace {

// The three builders put this pair into each input, so changing E or Fy shifts the expected limits
// throughout. The on-the-limit loop and the "E 0" refusal replace the values after building.
constexpr double kE = 200000.0;
constexpr double kFy = 240.0;  // sqrt(E/Fy) = 28.8675, E/Fy = 833.33

// For the cases described by a single width and thickness. Pass the whole width: where a case
// works on half of it, the halving happens in width_thickness_limits. B, H and plates keep their
// defaults.
FlexuralElementInput plain(int table_case, double b, double t)
{
    FlexuralElementInput in;
    in.table_case = table_case, in.E = kE, in.Fy = kFy, in.b = b, in.t = t;
    return in;
}

// For cases 17, 19 and 21. B and H are outer dimensions; the corner deduction, 3t in case 17 and
// 2t in the other two, is left to the code under test. B leads to lambda and H to lambda_h.
FlexuralElementInput walls(int table_case, double B, double H, double t)
{
    FlexuralElementInput in;
    in.table_case = table_case, in.E = kE, in.Fy = kFy, in.B = B, in.H = H, in.t = t;
    return in;
}

// The plates are listed as top flange width and thickness, bottom flange width and thickness, then
// web height and thickness. The top flange is the one in compression, so swapping the flanges
// changes the result. Case 15 needs just the last two, hence the zeros in its rows.
FlexuralElementInput plates(int table_case, UnequalFlangeI p)
{
    FlexuralElementInput in;
    in.table_case = table_case, in.E = kE, in.Fy = kFy, in.plates = p;
    return in;
}

// Turns the outcome into text so that refused and accepted inputs fit in one table. Only RuleError
// is caught; another exception type escapes and fails the test.
std::string code_of(const FlexuralElementInput& in)
{
    try {
        width_thickness_limits(in);
    } catch (const RuleError& e) {
        return e.code();
    }
    return "accepted";
}

}  // namespace

TEST(FlexuralWidthThickness, LimitsOfEveryPlainCase)
{
    // Factors times 28.8675 (case 20: times 833.33).
    struct Case {
        int table_case;
        // Limits lambda_p and lambda_r at two decimals. Case 10, for example, has 0.38*28.8675 =
        // 10.9697, shown as "10.97", and case 20 has 0.07*833.33 = 58.33.
        const char *p, *r;
    };
    const Case cases[] = {
        {10, "10.97", "28.87"},  {12, "15.59", "26.27"}, {13, "10.97", "28.87"},
        {14, "24.25", "43.88"},  {15, "108.54", "164.54"}, {17, "32.33", "40.41"},
        {18, "32.33", "40.41"},  {19, "69.86", "164.54"}, {20, "58.33", "258.33"},
        {21, "32.33", "43.01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table_case);
        // Each case gets the kind of input it reads. The dimensions only have to be valid, because
        // these limits depend on E/Fy and not on the shape. Cases 11 and 16 are tested separately,
        // as their limits do depend on the plates.
        FlexuralElementInput in = c.table_case == 15   ? plates(15, {0, 0, 0, 0, 400, 8})
                                  : (c.table_case == 17 || c.table_case == 19 || c.table_case == 21)
                                      ? walls(c.table_case, 300, 200, 10)
                                      : plain(c.table_case, 100, 10);
        const FlexuralClassification r = width_thickness_limits(in);
        EXPECT_EQ(format_fixed(r.lambda_p), c.p);
        EXPECT_EQ(format_fixed(r.lambda_r), c.r);
        EXPECT_FALSE(r.kc.has_value());
        EXPECT_FALSE(r.FL.has_value());
        // The second ratio exists only where there are two wall pairs, so it must be absent in the
        // other cases and not zero.
        EXPECT_EQ(r.lambda_h.has_value(), c.table_case == 17 || c.table_case == 19 || c.table_case == 21);
    }
}

TEST(FlexuralWidthThickness, RatiosAndTheLadder)
{
    struct Case {
        FlexuralElementInput in;
        const char* lambda;
        ElementStatus status;
    };
    // The same ratio can fall in different classes: 20 is non-compact in case 12 (15.59 to 26.27)
    // but compact in case 18 (up to 32.33).
    const Case cases[] = {
        // Halved widths in 10 and 13: 200/2/10 = 10 compact; whole in 12 and 18.
        {plain(10, 200, 10), "10.00", ElementStatus::Compact},
        {plain(13, 400, 10), "20.00", ElementStatus::NonCompact},
        {plain(10, 600, 10), "30.00", ElementStatus::Slender},
        {plain(12, 200, 10), "20.00", ElementStatus::NonCompact},
        {plain(18, 200, 10), "20.00", ElementStatus::Compact},
        {plain(14, 300, 10), "30.00", ElementStatus::NonCompact},
        // Case 20: D/t against E/Fy factors.
        {plain(20, 500, 10), "50.00", ElementStatus::Compact},
        {plain(20, 3000, 10), "300.00", ElementStatus::Slender},
        {plates(15, {0, 0, 0, 0, 1200, 8}), "150.00", ElementStatus::NonCompact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.in.table_case) + " " + c.lambda);
        const FlexuralClassification r = width_thickness_limits(c.in);
        EXPECT_EQ(format_fixed(r.lambda), c.lambda);
        EXPECT_EQ(r.status, c.status);
    }
    // On the limits: case 20 with D/t exactly 0.07*E/Fy is compact, exactly
    // 0.31*E/Fy non-compact (E 100, Fy 1: limits 7 and 31).
    for (auto [D, status] : {std::pair{6.99, ElementStatus::Compact}, std::pair{7.0, ElementStatus::Compact},
                             std::pair{7.01, ElementStatus::NonCompact}, std::pair{31.0, ElementStatus::NonCompact},
                             std::pair{31.01, ElementStatus::Slender}}) {
        // A thickness of 1 makes D/t equal to D, with no rounding from the division. This matters
        // because the rows at 7 and 31 test that each limit belongs to the better class.
        FlexuralElementInput in = plain(20, D, 1.0);
        in.E = 100.0, in.Fy = 1.0;
        SCOPED_TRACE(D);
        EXPECT_EQ(width_thickness_limits(in).status, status);
    }
}

TEST(FlexuralWidthThickness, TwoWallPairsTakeTheWorseClass)
{
    struct Case {
        FlexuralElementInput in;
        const char *lambda, *lambda_h;
        // Classes of the B walls, of the H walls and of the whole section. The rows put the worse
        // class on either side, so a result that followed one pair alone would fail.
        ElementStatus b, h, section;
    };
    const Case cases[] = {
        // Case 19, B 300, H 200, t 4: (300-8)/4 = 73 non-compact, (200-8)/4 = 48 compact.
        {walls(19, 300, 200, 4), "73.00", "48.00", ElementStatus::NonCompact, ElementStatus::Compact,
         ElementStatus::NonCompact},
        // The same turned over: the second pair carries the worse class.
        {walls(19, 200, 300, 4), "48.00", "73.00", ElementStatus::Compact, ElementStatus::NonCompact,
         ElementStatus::NonCompact},
        // Case 17, B 200, H 100, t 10: (200-30)/10 = 17, (100-30)/10 = 7.
        {walls(17, 200, 100, 10), "17.00", "7.00", ElementStatus::Compact, ElementStatus::Compact,
         ElementStatus::Compact},
        // Case 21, B 500, H 300, t 10: 48 slender (> 43.01), 28 compact.
        {walls(21, 500, 300, 10), "48.00", "28.00", ElementStatus::Slender, ElementStatus::Compact,
         ElementStatus::Slender},
        // Case 17, B 380, H 500, t 10: 35 non-compact, 47 slender (> 40.41).
        {walls(17, 380, 500, 10), "35.00", "47.00", ElementStatus::NonCompact, ElementStatus::Slender,
         ElementStatus::Slender},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.in.table_case) + " " + c.lambda + " " + c.lambda_h);
        const FlexuralClassification r = width_thickness_limits(c.in);
        EXPECT_EQ(format_fixed(r.lambda), c.lambda);
        // The optional fields may be dereferenced here because all the rows are case 17, 19 or 21.
        // A row for another case would have no lambda_h to read.
        EXPECT_EQ(format_fixed(*r.lambda_h), c.lambda_h);
        EXPECT_EQ(*r.status_b, c.b);
        EXPECT_EQ(*r.status_h, c.h);
        EXPECT_EQ(r.status, c.section);
    }
}

TEST(FlexuralWidthThickness, KcAndFLAreHeldWithinTheirBounds)
{
    // kc = 4/sqrt(hw/tw): 20 -> 0.894 held at 0.76; 27.7 -> 0.760; 50 -> 0.566;
    // 100 -> 0.40; 131 -> 0.3495 held at 0.35; 200 -> 0.283 held at 0.35.
    struct KcCase {
        double hw, tw;
        const char* kc;
    };
    // Some rows print the same with or without the bounds: 277/10 gives 0.76001 and 1310/10 gives
    // 0.3495. The bounds are shown by 200/10 and 2000/10, which would otherwise print 0.89 and
    // 0.28.
    for (const KcCase& c : {KcCase{200, 10, "0.76"}, KcCase{277, 10, "0.76"}, KcCase{400, 8, "0.57"},
                            KcCase{600, 6, "0.40"}, KcCase{1310, 10, "0.35"}, KcCase{2000, 10, "0.35"}}) {
        SCOPED_TRACE(c.hw / c.tw);
        EXPECT_EQ(format_fixed(kc(c.hw, c.tw)), c.kc);
    }
    // Compared with the constants as doubles, since two decimals would hide a small departure from
    // the bound.
    EXPECT_DOUBLE_EQ(kc(200, 10), kKcMax);
    EXPECT_DOUBLE_EQ(kc(2000, 10), kKcMin);
    EXPECT_DOUBLE_EQ(kc(400, 8), 4.0 / std::sqrt(50.0));
    // FL at Fy 240: Sxt/Sxc 1 -> 168; 0.71 -> 168; 0.7 -> 168 by either branch;
    // 0.62 -> 148.8; 0.5 -> 120; 0.4 -> 120 (not 96).
    struct FlCase {
        double Sxt, Sxc;
        const char* fl;
    };
    // The ratio Sxt/Sxc scales Fy between 0.5 and 0.7: 62/100 gives 240*0.62 = 148.80, while
    // 40/100 is raised to 120 and 2/1 stays at 168.
    for (const FlCase& c : {FlCase{1, 1, "168.00"}, FlCase{71, 100, "168.00"}, FlCase{70, 100, "168.00"},
                            FlCase{62, 100, "148.80"}, FlCase{50, 100, "120.00"}, FlCase{40, 100, "120.00"},
                            FlCase{2, 1, "168.00"}}) {
        SCOPED_TRACE(c.Sxt / c.Sxc);
        EXPECT_EQ(format_fixed(FL(kFy, c.Sxt, c.Sxc)), c.fl);
    }
    // Both zeros would end in a division by zero: hw = 0 makes the root in kc zero, and Sxc is the
    // divisor in FL.
    EXPECT_THROW(kc(0, 8), RuleError);
    EXPECT_THROW(FL(kFy, 1, 0), RuleError);
}

TEST(FlexuralWidthThickness, BuiltUpFlangesOfCase11)
{
    // Both flanges 200 x 10, web 400 x 8: yc 210, Ix = 2*(200*1000/12 + 2000*205^2)
    // + 8*400^3/12 = 168133333 + 42666667 = 210800000, Sxc = Sxt = 1003809.5;
    // FL = 0.7*240 = 168, kc = 4/sqrt(50) = 0.5657, lambda = 10,
    // lambda_r = 0.95*sqrt(0.5657*200000/168) = 24.65, compact.
    const FlexuralClassification a = width_thickness_limits(plates(11, {200, 10, 200, 10, 400, 8}));
    EXPECT_EQ(format_fixed(*a.Sxc), "1003809.52");
    // Exact equality is intended: with equal flanges yc is 210, half of the depth 420, so both
    // moduli divide the same Ix by the same distance.
    EXPECT_EQ(*a.Sxt, *a.Sxc);
    EXPECT_EQ(format_fixed(*a.FL), "168.00");
    EXPECT_EQ(format_fixed(*a.kc), "0.57");
    EXPECT_EQ(format_fixed(a.lambda), "10.00");
    EXPECT_EQ(format_fixed(a.lambda_p), "10.97");
    EXPECT_EQ(format_fixed(a.lambda_r), "24.65");
    EXPECT_EQ(a.status, ElementStatus::Compact);
    // Top 300 x 12, bottom 150 x 10, web 600 x 6: d 622, A 8700,
    // yc = (3600*616 + 3600*310 + 1500*5)/8700 = 384.03, Ix = 536997190,
    // Sxc = Ix/237.97 = 2256618, Sxt = Ix/384.03 = 1398305, ratio 0.6196,
    // FL = 240*0.6196 = 148.72, kc = 0.40, lambda 12.5,
    // lambda_r = 0.95*sqrt(0.4*200000/148.72) = 22.03, non-compact.
    const FlexuralClassification b = width_thickness_limits(plates(11, {300, 12, 150, 10, 600, 6}));
    EXPECT_EQ(format_fixed(*b.Sxc), "2256617.66");
    EXPECT_EQ(format_fixed(*b.Sxt), "1398304.62");
    EXPECT_EQ(format_fixed(*b.FL), "148.72");
    EXPECT_EQ(format_fixed(*b.kc), "0.40");
    // Half the top flange over its thickness, 300/2/12 = 12.5, which lies between lambda_p 10.97
    // and lambda_r 22.03.
    EXPECT_EQ(format_fixed(b.lambda), "12.50");
    EXPECT_EQ(format_fixed(b.lambda_r), "22.03");
    EXPECT_EQ(b.status, ElementStatus::NonCompact);
    // The same plates with the flanges swapped: the narrow flange in compression
    // (150/20 = 7.5, compact) and Sxt/Sxc = 1/0.6196 > 0.7, so FL = 168.
    const FlexuralClassification swapped = width_thickness_limits(plates(11, {150, 10, 300, 12, 600, 6}));
    EXPECT_EQ(format_fixed(*swapped.FL), "168.00");
    EXPECT_EQ(format_fixed(swapped.lambda), "7.50");
    EXPECT_EQ(swapped.status, ElementStatus::Compact);
}

TEST(FlexuralWidthThickness, SinglySymmetricWebsOfCase16)
{
    // lambda = hc/tw, hc = 2*(d - yc - tf_top), hp = 2*(d - yp - tf_top),
    // lambda_p = (hc/hp)*28.8675/(0.54*Zx/Sxc - 0.09)^2, at most 164.54.
    struct Case {
        UnequalFlangeI p;
        const char *hc, *hp, *lambda, *lambda_p;
        // Tells whether the formula for lambda_p went past lambda_r and was held there. The flag
        // is needed because a limit of 164.54 does not itself show that it was cut down from
        // 384.6.
        bool capped;
        ElementStatus status;
    };
    // hc and hp are twice the distance from a neutral axis to the inside of the top flange, so
    // they can exceed the web itself: the third row has hc 1482.77 on a web of 1200.
    const Case cases[] = {
        // Equal flanges 200x10, web 400x8: hc = hp = 400, Zx/Sxc = 1140000/1003809.5
        // = 1.13567, lambda_p = 28.8675/(0.61326-0.09)^2 = 105.43, lambda 50.
        {{200, 10, 200, 10, 400, 8}, "400.00", "400.00", "50.00", "105.43", false, ElementStatus::Compact},
        // Equal flanges 250x15, web 700x5: lambda 140 > lambda_p 115.78: non-compact.
        {{250, 15, 250, 15, 700, 5}, "700.00", "700.00", "140.00", "115.78", false, ElementStatus::NonCompact},
        // Top 200x12, bottom 300x20, web 1200x6: yc 478.62, hc 1482.77, yp 320,
        // hp 1800, Zx/Sxc 1.38382, lambda_p = 0.82376*28.8675/(0.65526)^2 = 55.05;
        // lambda 247.13 > 164.54: slender.
        {{200, 12, 300, 20, 1200, 6}, "1482.77", "1800.00", "247.13", "55.05", false, ElementStatus::Slender},
        // Top 300x12, bottom 150x10, web 600x6: hc 451.93, hp 250, Zx/Sxc 0.84877,
        // lambda_p = 1.80772*28.8675/(0.36834)^2 = 384.6, held at 164.54; lambda 75.32.
        {{300, 12, 150, 10, 600, 6}, "451.93", "250.00", "75.32", "164.54", true, ElementStatus::Compact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lambda);
        const FlexuralClassification r = width_thickness_limits(plates(16, c.p));
        EXPECT_EQ(format_fixed(*r.hc), c.hc);
        EXPECT_EQ(format_fixed(*r.hp), c.hp);
        EXPECT_EQ(format_fixed(r.lambda), c.lambda);
        EXPECT_EQ(format_fixed(r.lambda_p), c.lambda_p);
        EXPECT_EQ(format_fixed(r.lambda_r), "164.54");
        EXPECT_EQ(r.lambda_p_capped, c.capped);
        EXPECT_EQ(r.status, c.status);
        EXPECT_FALSE(r.kc.has_value());
        // My is taken at the compression flange. In the first row that is 240*1003809.52, about
        // 240.9 million.
        EXPECT_DOUBLE_EQ(*r.My, kFy * *r.Sxc);
    }
}

TEST(FlexuralWidthThickness, Refusals)
{
    struct Case {
        const char* what;
        FlexuralElementInput in;
        const char* code;
    };
    // Built outside the table because plain sets E to kE; the zero has to be written afterwards.
    FlexuralElementInput no_e = plain(10, 200, 10);
    no_e.E = 0;
    // The table runs from case 10 to case 21, so 9 and 22 are the nearest numbers outside it. The
    // two accepted rows keep a flat width of 0.5, such as 20.5 - 2*10, and show that only zero or
    // less is refused. In the last row yc is about 128.6, above the underside of the top flange at
    // 105, which makes hc negative.
    const Case cases[] = {
        {"case 9", plain(9, 200, 10), "case_out_of_range"},
        {"case 22", plain(22, 200, 10), "case_out_of_range"},
        {"E 0", no_e, "E_not_positive"},
        {"t 0", plain(12, 200, 0), "t_not_positive"},
        {"b negative", plain(14, -1, 10), "b_not_positive"},
        {"case 15 without tw", plates(15, {0, 0, 0, 0, 400, 0}), "tw_not_positive"},
        {"case 11 without bf_bot", plates(11, {200, 10, 0, 10, 400, 8}), "bf_bot_not_positive"},
        // No flat width left: B <= 3t (case 17) or 2t (cases 19, 21); at, just below.
        {"17: B = 3t", walls(17, 30, 100, 10), "width_not_positive"},
        {"17: H < 3t", walls(17, 100, 29, 10), "width_not_positive"},
        {"17: B, H = 50, t 20", walls(17, 50, 50, 20), "width_not_positive"},
        {"19: H = 2t", walls(19, 100, 20, 10), "width_not_positive"},
        {"21: B < 2t", walls(21, 19, 100, 10), "width_not_positive"},
        {"21: B just above 2t", walls(21, 20.5, 100, 10), "accepted"},
        {"17: B just above 3t", walls(17, 30.5, 100, 10), "accepted"},
        // Case 16 with the neutral axes in a heavy top flange: hc -47.3, hp -49.3.
        {"16: axes in the top flange", plates(16, {1000, 50, 50, 5, 100, 5}), "web_height_not_positive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // code_of returns a std::string, so this compares the text of the codes and not two
        // pointers.
        EXPECT_EQ(code_of(c.in), c.code);
    }
}

#include "core/flexure/custom_i.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <string>

using namespace kelvaron::flexure;
using kelvaron::format_fixed;
using kelvaron::RuleError;

namespace {

CustomIInput input(PlateI p, double Lb, double Cb = 1.0)
{
    CustomIInput in;
    in.plates = p, in.E = 200000.0, in.Fy = 235.0, in.Lb = Lb, in.Cb = Cb;
    return in;
}

}  // namespace

// bf 200, tf 10, hw 400, tw 8, E 200000, Fy 235:
//   d 420, h0 410, A 7200, Zx = 200*10*410 + 8*400^2/4 = 1140000,
//   Ix = 200*1000/6 + 8*400^3/12 + 2*2000*205^2 = 210800000, Sx = Ix/210 = 1003809.5,
//   Iy = (2*10*200^3 + 400*512)/12 = 13350400, J = (2*200*1000 + 400*512)/3 = 201600,
//   Cw = 0.25*13350400*410^2 = 5.6105e11, ry = sqrt(Iy/A) = 43.061,
//   rts = sqrt(sqrt(Iy*Cw)/Sx) = 52.215, Lp = 1.76*43.061*29.173 = 2210.93,
//   term1 = 201600/(1003809.5*410) = 4.8984e-4, Lr = 6413.07;
//   Mp = 1140000*235/1e6 = 267.9, Mr = 0.7*235*1003809.5/1e6 = 165.13;
//   Lb 3000: 267.9 - 102.77*(3000 - 2210.93)/(6413.07 - 2210.93) = 248.60;
//   Lb 8000: Lb/rts 153.21, Fcr = 84.10*sqrt(1 + 0.078*4.8984e-4*153.21^2) = 115.82
//            -> 116.26.
//   Flange: 10 <= lambda_pf 11.09, compact; kc = 4/sqrt(50) = 0.5657,
//   lambda_rf = 0.95*sqrt(0.5657*200000/164.5) = 24.91.
// bf 300, tf 8, hw 600, tw 6, Lb 2000: lambda_f 18.75, kc 0.40, lambda_rf 20.95,
//   Sx 1790982, Mp 469.81, Mr 294.62; Mn_LB = 469.81 - 175.19*(18.75 - 11.09)/(20.95 - 11.09)
//   = 333.69 governs over Mn_LT = Mp.
// bf 400: lambda_f 25 slender, Mn_LB = 0.9*200000*0.4*2271093/625/1e6 = 261.63.
TEST(CustomI, LateralTorsionalAndFlangeLocalBuckling)
{
    struct Case {
        const char* what;
        CustomIInput in;
        const char *Mn_LT, *Mn_LB, *Mn;
        LimitState lateral;
        ElementStatus flange;
    };
    const Case cases[] = {
        {"Lb 0", input({200, 10, 400, 8}, 0), "267.90", "267.90", "267.90", LimitState::Yielding,
         ElementStatus::Compact},
        {"Lb 3000", input({200, 10, 400, 8}, 3000), "248.60", "267.90", "248.60",
         LimitState::InelasticBuckling, ElementStatus::Compact},
        {"Lb 3000 Cb 1.3", input({200, 10, 400, 8}, 3000, 1.3), "267.90", "267.90", "267.90",
         LimitState::InelasticBuckling, ElementStatus::Compact},
        {"Lb 8000", input({200, 10, 400, 8}, 8000), "116.26", "267.90", "116.26",
         LimitState::ElasticBuckling, ElementStatus::Compact},
        {"non-compact flange", input({300, 8, 600, 6}, 2000), "469.81", "333.69", "333.69",
         LimitState::Yielding, ElementStatus::NonCompact},
        {"slender flange", input({400, 8, 600, 6}, 2000), "584.12", "261.63", "261.63",
         LimitState::Yielding, ElementStatus::Slender},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CustomIResult r = calculate_custom_i(c.in);
        EXPECT_EQ(format_fixed(r.Mn_LT), c.Mn_LT);
        EXPECT_EQ(format_fixed(r.Mn_LB), c.Mn_LB);
        EXPECT_EQ(format_fixed(r.Mn), c.Mn);
        EXPECT_EQ(r.ltb.state, c.lateral);
        EXPECT_EQ(r.flange, c.flange);
    }
    const CustomIResult r = calculate_custom_i(input({200, 10, 400, 8}, 0));
    EXPECT_EQ(format_fixed(r.ltb.input.section.Zx), "1140000.00");
    EXPECT_EQ(format_fixed(r.ltb.input.section.Sx), "1003809.52");
    EXPECT_EQ(format_fixed(r.ltb.input.section.Cw), "561050560000.00");
    EXPECT_EQ(format_fixed(r.ltb.Lp), "2210.93");
    EXPECT_EQ(format_fixed(r.ltb.Lr), "6413.07");
    EXPECT_EQ(format_fixed(r.lambda_f), "10.00");
    EXPECT_EQ(format_fixed(r.lambda_pf), "11.09");
    EXPECT_EQ(format_fixed(r.lambda_rf), "24.91");
    EXPECT_EQ(format_fixed(calculate_custom_i(input({300, 8, 600, 6}, 0)).lambda_rf), "20.95");
}

TEST(CustomI, FlangeLimitsAndNoWebGate)
{
    // On lambda_pf and lambda_rf of the 200x10 / 400x8 section (flange width
    // 2*tf*limit): compact at lambda_pf, non-compact at lambda_rf, slender beyond;
    // the non-compact line starts at Mp and ends at Mr = 0.7 Fy Sx.
    const CustomIResult base = calculate_custom_i(input({200, 10, 400, 8}, 0));
    struct Row {
        double lambda;
        ElementStatus flange;
    };
    for (const Row& row : {Row{base.lambda_pf, ElementStatus::Compact},
                           Row{base.lambda_pf + 0.01, ElementStatus::NonCompact},
                           Row{base.lambda_rf, ElementStatus::NonCompact},
                           Row{base.lambda_rf + 0.01, ElementStatus::Slender}}) {
        SCOPED_TRACE(row.lambda);
        const CustomIResult r = calculate_custom_i(input({2.0 * 10.0 * row.lambda, 10, 400, 8}, 0));
        EXPECT_EQ(r.flange, row.flange);
        if (row.flange == ElementStatus::NonCompact && row.lambda == base.lambda_rf) {
            EXPECT_NEAR(r.Mn_LB, r.ltb.Mr, 1e-6);
        }
    }
    // A slender web (hw/tw 1000/5 = 200 > 166.3) is not refused here.
    EXPECT_NO_THROW(calculate_custom_i(input({200, 10, 1000, 5}, 0)));
    for (PlateI bad : {PlateI{0, 10, 400, 8}, PlateI{200, 10, 400, -8}}) {
        EXPECT_THROW(calculate_custom_i(input(bad, 0)), RuleError);
    }
    EXPECT_THROW(calculate_custom_i(input({200, 10, 400, 8}, -1)), RuleError);
}

TEST(CustomI, ChartEvery100mmUpToTwiceLr)
{
    // Lr 6413.07: lengths 0, 100, ... 12900 (below 2*6413.07 + 100 = 12926.1),
    // 130 points; the local-buckling line lies at Mp = 267.9.
    const CustomIResult r = calculate_custom_i(input({200, 10, 400, 8}, 3000));
    const std::vector<CustomICurvePoint> points = custom_i_curve(r);
    ASSERT_EQ(points.size(), 130u);
    EXPECT_EQ(points.front().Lb, 0.0);
    EXPECT_EQ(points.back().Lb, 12900.0);
    EXPECT_EQ(points[30].Lb, 3000.0);
    EXPECT_DOUBLE_EQ(points[30].Mn_LT, r.Mn_LT);
    for (const CustomICurvePoint& p : points) EXPECT_EQ(p.Mn_LB, r.Mn_LB);
    EXPECT_EQ(points.front().Mn_LT, r.ltb.Mp);
}

// The same plates in the plastic moment window (calculate_ltb of built_up_i_section)
// and in the I-with-plates window give the same section and the same strength.
// bf 200, tf 10, h 300, tw 6, Fy 235, Lb 6000 (see LateralTorsionalBuckling.BuiltUpISection):
//   Cw = Iy*h0^2/4 = 13338733.3*310^2/4 = 3.20463e11, Lr 7119.73, Mn = 128.274 in both
//   (the web height in place of h0 gave 127.01 in the one and 128.27 in the other).
TEST(CustomI, TheSamePlatesAsThePlasticMomentWindow)
{
    const PlateI plates{200, 10, 300, 6};
    const CustomIResult custom = calculate_custom_i(input(plates, 6000));
    LtbInput li;
    li.section = built_up_i_section(plates);
    li.E = 200000.0, li.Fy = 235.0, li.Cb = 1.0, li.Lb = 6000;
    const LtbResult plastic = calculate_ltb(li);
    EXPECT_NEAR(custom.ltb.input.section.Cw, 320463068333.33, 1.0);
    EXPECT_EQ(custom.ltb.input.section.Cw, plastic.input.section.Cw);
    EXPECT_NEAR(custom.Mn_LT, 128.27367, 1e-5);
    EXPECT_EQ(custom.Mn_LT, plastic.Mn);
    EXPECT_EQ(format_fixed(custom.Mn), "128.27");
}

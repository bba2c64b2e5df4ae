#include "core/flexure/minor_axis.h"

#include "core/common/rule_error.h"
#include "rule_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kelvaron::flexure;
using kelvaron::test_support::refusal;

namespace {

MinorAxisInput i_input(double bt, double tt, double bb, double tb, double hw, double tw, double Fy = 240.0)
{
    MinorAxisInput in;
    in.shape = MinorAxisShape::ISection;
    in.bf_top = bt, in.tf_top = tt, in.bf_bot = bb, in.tf_bot = tb, in.hw = hw, in.tw = tw;
    in.E = 200000.0, in.Fy = Fy;
    return in;
}

MinorAxisInput channel_input(double bf, double tf, double hw, double tw)
{
    MinorAxisInput in = i_input(bf, tf, 0.0, 0.0, hw, tw);
    in.shape = MinorAxisShape::Channel;
    return in;
}

struct Case {
    const char* name;
    MinorAxisInput in;
    double Iy, Sy, Zy, Mp, Mn_yield, lambda_f, Mn_flb, Mn;
    ElementStatus flange;
    MinorAxisState governing;
};

}  // namespace

// E 200000, Fy 240: r = sqrt(E/Fy) = 28.8675, lambda_pf = 0.38 r = 10.9697,
// lambda_rf = 28.8675.
//  equal I 200x10 / web 300x8: Iy = (2*10*200^3 + 300*8^3)/12 = 13346133.3,
//    Sy = Iy/100 = 133461.3, Zy = (2*200^2*10 + 8^2*300)/4 = 204800,
//    Mp = 240*204800/1e6 = 49.152 < 1.6*240*133461.3/1e6 = 51.249; lambda 10 compact.
//  unequal I, bottom 300x10 (either way up): Iy = (10*200^3 + 10*300^3 + 300*512)/12
//    = 29179466.7, Sy = Iy/150 = 194529.8, Zy = (400000 + 900000 + 19200)/4 = 329800,
//    Mp = 79.152, cap 1.6*240*194529.8/1e6 = 74.699 = Mn_yield; the slenderer
//    flange 300/20 = 15 is non-compact:
//    Mn_flb = 79.152 - (79.152 - 0.7*240*194529.8/1e6)(15 - 10.9697)/(28.8675 - 10.9697)
//           = 79.152 - 46.4710*0.225184 = 68.687 < 74.699: flange local buckling.
//  slender I 400x6: lambda 33.33; Iy = (2*6*400^3 + 153600)/12 = 64012800,
//    Sy = 320064, Zy = (2*160000*6 + 19200)/4 = 484800, Mp = 116.352;
//    Mn_flb = 0.7*200000*320064/33.333^2/1e6 = 40.328.
//  channel bf 80, tf 10, hw 200, tw 8 (web over h = 220): A = 1600 + 1760 = 3360,
//    xc = (1600*48 + 1760*4)/3360 = 24.952; Iy = 2*(10*80^3/12 + 800*(48 - 24.952)^2)
//    + 220*8^3/12 + 1760*(24.952 - 4)^2 = 2485272.4; Sy = Iy/max(24.952, 63.048) = 39419.0;
//    web 1760 > A/2 = 1680: xp = 1680/220 = 7.6364, Zy = 220*(7.6364^2 + 0.3636^2)/2
//    + 1600*(48 - 7.6364) = 71010.9; Mp = 17.0426 > 1.6*240*39419.0/1e6 = 15.1369;
//    lambda 80/10 = 8 compact: Mn = 15.137, yielding.
//  channel bf 100, tf 6, hw 300, tw 10: lambda 16.67 non-compact; h 312, A 4320,
//    xc 20.278, Iy 3647666.7, Sy = Iy/89.722 = 40655.1, Zy 72646.2, Mp 17.4351,
//    cap 15.6116; Mn_flb = 17.4351 - (17.4351 - 6.8301)(16.667 - 10.9697)/17.8978 = 14.0594.
//  Limits with Fy = 80 (r = 50, lambda_pf = 19, lambda_rf = 50), web 300x8:
//    380x10: lambda 19 = lambda_pf, compact, Mn = Mp = 80*726800/1e6 = 58.144;
//    381x10: 19.05, non-compact, Mn_flb = 58.4484 - (58.4484 - 27.1005)(0.05/31) = 58.3978;
//    1000x10: 50 = lambda_rf, non-compact: the line ends at 0.7*80*3333358.9/1e6 = 186.668;
//    1001x10: 50.05, slender: 0.7*200000*3340028.9/50.05^2/1e6 = 186.668.
TEST(MinorAxis, CaseTable)
{
    const std::vector<Case> cases = {
        {"equal I", i_input(200, 10, 200, 10, 300, 8), 13346133.33, 133461.33, 204800, 49.152, 49.152, 10.0,
         49.152, 49.152, ElementStatus::Compact, MinorAxisState::Yielding},
        {"bottom flange slenderer", i_input(200, 10, 300, 10, 300, 8), 29179466.67, 194529.78, 329800, 79.152,
         74.6994, 15.0, 68.6874, 68.6874, ElementStatus::NonCompact, MinorAxisState::FlangeLocalBuckling},
        {"top flange slenderer", i_input(300, 10, 200, 10, 300, 8), 29179466.67, 194529.78, 329800, 79.152,
         74.6994, 15.0, 68.6874, 68.6874, ElementStatus::NonCompact, MinorAxisState::FlangeLocalBuckling},
        {"slender I", i_input(400, 6, 400, 6, 300, 8), 64012800, 320064, 484800, 116.352, 116.352, 33.3333,
         40.3281, 40.3281, ElementStatus::Slender, MinorAxisState::FlangeLocalBuckling},
        {"compact channel, cap", channel_input(80, 10, 200, 8), 2485272.38, 39418.97, 71010.91, 17.0426, 15.1369,
         8.0, 15.1369, 15.1369, ElementStatus::Compact, MinorAxisState::Yielding},
        {"non-compact channel", channel_input(100, 6, 300, 10), 3647666.67, 40655.11, 72646.15, 17.4351, 15.6116,
         16.6667, 14.0594, 14.0594, ElementStatus::NonCompact, MinorAxisState::FlangeLocalBuckling},
        {"at lambda_pf", i_input(380, 10, 380, 10, 300, 8, 80), 91466133.33, 481400.70, 726800, 58.144, 58.144,
         19.0, 58.144, 58.144, ElementStatus::Compact, MinorAxisState::Yielding},
        {"above lambda_pf", i_input(381, 10, 381, 10, 300, 8, 80), 92190035.0, 483937.19, 730605, 58.4484,
         58.4484, 19.05, 58.3978, 58.3978, ElementStatus::NonCompact, MinorAxisState::FlangeLocalBuckling},
        {"at lambda_rf", i_input(1000, 10, 1000, 10, 300, 8, 80), 1666679466.67, 3333358.93, 5004800, 400.384,
         400.384, 50.0, 186.6681, 186.6681, ElementStatus::NonCompact, MinorAxisState::FlangeLocalBuckling},
        {"above lambda_rf", i_input(1001, 10, 1001, 10, 300, 8, 80), 1671684468.33, 3340028.91, 5014805,
         401.1844, 401.1844, 50.05, 186.6681, 186.6681, ElementStatus::Slender,
         MinorAxisState::FlangeLocalBuckling},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MinorAxisResult r = calculate_minor_axis(c.in);
        EXPECT_NEAR(r.Iy, c.Iy, 0.01);
        EXPECT_NEAR(r.Sy, c.Sy, 0.01);
        EXPECT_NEAR(r.Zy, c.Zy, 0.01);
        EXPECT_NEAR(r.Mp, c.Mp, 1e-4);
        EXPECT_NEAR(r.Mn_yield, c.Mn_yield, 1e-4);
        EXPECT_NEAR(r.lambda_f, c.lambda_f, 1e-4);
        EXPECT_NEAR(r.Mn_flb, c.Mn_flb, 1e-4);
        EXPECT_NEAR(r.Mn, c.Mn, 1e-4);
        EXPECT_EQ(r.flange, c.flange);
        EXPECT_EQ(r.governing, c.governing);
    }
}

// The channel ignores the bottom-flange inputs; an I refuses them when not
// positive.
TEST(MinorAxis, Refusals)
{
    MinorAxisInput c = channel_input(80, 10, 200, 8);
    c.bf_bot = -1;
    EXPECT_EQ(refusal([&] { calculate_minor_axis(c); }), "none");
    EXPECT_EQ(refusal([&] { calculate_minor_axis(i_input(200, 10, 0, 10, 300, 8)); }), "bf_bot_not_positive");
    EXPECT_EQ(refusal([&] { calculate_minor_axis(i_input(200, 10, 200, 10, 300, 0)); }), "tw_not_positive");
    EXPECT_EQ(refusal([&] { calculate_minor_axis(i_input(200, 10, 200, 10, 300, 8, 0)); }), "Fy_not_positive");
}

#include "core/flexure/hollow_flexure.h"

#include "core/common/rule_error.h"
#include "core/sections/section_properties.h"
#include "rule_test_support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kelvaron::flexure;
using kelvaron::test_support::refusal;

namespace {

BoxFlexureInput box(double B, double H, double t, BendingAxis axis = BendingAxis::Strong, double Fy = 240.0)
{
    return {B, H, t, 200000.0, Fy, axis};
}

struct BoxCase {
    const char* name;
    BoxFlexureInput in;
    double S, Z, Mp, lambda, be, Se, Mn;
    ElementStatus flange;
};

}  // namespace

// E 200000, Fy 240: r = 28.8675, lambda_p = 1.12 r = 32.3316, lambda_r = 1.40 r = 40.4145.
//  200x300x10 strong: bf 180, hw 280, S = (200*300^3 - 180*280^3)/(6*300) = 804800,
//    Z = (200*300^2 - 180*280^2)/4 = 972000, Mp = 233.28; lambda 18 compact.
//  weak: depth B = 200: S = (300*200^3 - 280*180^3)/1200 = 639200,
//    Z = (300*200^2 - 280*180^2)/4 = 732000, Mp = 175.68; lambda 280/10 = 28.
//  300x200x8 strong: lambda 284/8 = 35.5 non-compact; S = (300*8e6 - 284*184^3)/1200
//    = 525684.05, Z = (300*40000 - 284*33856)/4 = 596224, Mp = 143.0938;
//    Mn = 143.0938 - (143.0938 - 126.1642)(35.5 - 32.3316)/8.0829 = 136.4576.
//  400x200x5 strong: lambda 78 slender: be = 1.92*5*28.8675*(1 - 0.38*28.8675/78)
//    = 238.1538 of bf 390; the lost strip (390 - 238.1538)*5 = 759.231 at (200 - 5)/2 = 97.5;
//    A = 80000 - 390*190 = 5900, Ae = 5140.769, delta = 759.231*97.5/5140.769 = 14.3996;
//    I = S*100 = 43749166.67, Ie = I - 151.846*125/12 - 759.231*97.5^2 - 5140.769*14.3996^2
//    = 35464212.59, Se = Ie/(100 + 14.3996) = 310002.93, Mn = 240*Se/1e6 = 74.4007
//    (the plate-buckling formula gave 8.19).
//  400x100x5: be 238.1538, lost 759.231 at 47.5, Ae 4140.769, delta 8.70937,
//    Ie = 9640833.33 - 1581.73 - 1712997.9 - 314089.8 = 7612146.21, Se = Ie/58.70937 = 129658.12,
//    Mn 31.1179.
//  700x700x5: lambda 138, be = 277.1281*(1 - 0.38*28.8675/138) = 255.0991, lost
//    (690 - 255.0991)*5 = 2174.504 at 347.5, Ae = 13900 - 2174.504 = 11725.496,
//    delta = 2174.504*347.5/11725.496 = 64.4442, Ie = 807779686.86,
//    Se = Ie/(350 + 64.4442) = 1949067.40, Mn 467.7762.
//  Limits with Fy = 80 (r = 50, lambda_p = 56, lambda_r = 70), square boxes t 5:
//    290: lambda 56 = lambda_p, compact: Z = (290^3 - 280^3)/4 = 609250, Mn = Mp = 48.74;
//    300: lambda 58: S 570661.11, Z 652750, Mp 52.22,
//         Mn = 52.22 - (52.22 - 45.6529)(2/14) = 51.2818;
//    360: lambda 70 = lambda_r, non-compact: Mn = Fy S = 80*S/1e6 with
//         S = (360^4 - 350^4)/(6*360) = 828662.04 -> 66.2930;
//    362: lambda 70.4 slender, be = 1.92*5*50*(1 - 0.38*50/70.4) = 350.4545 of 352:
//         lost 7.2727 at 178.5, Ae 7132.273, delta 0.193391, S = (362^4 - 352^4)/2172
//         = 838088.73, Ie = 151694058.0 - 15.15 - 231722.2 - 266.7 = 151447568.86,
//         Se = Ie/181.193391 = 835833.85, Mn = 80*Se/1e6 = 66.8667 (continuous with 66.29 at
//         lambda_r; the plate-buckling formula gave 14.31).
TEST(BoxFlexure, CaseTable)
{
    const std::vector<BoxCase> cases = {
        {"strong compact", box(200, 300, 10), 804800, 972000, 233.28, 18, 0, 0, 233.28, ElementStatus::Compact},
        {"weak compact", box(200, 300, 10, BendingAxis::Weak), 639200, 732000, 175.68, 28, 0, 0, 175.68,
         ElementStatus::Compact},
        {"non-compact", box(300, 200, 8), 525684.05, 596224, 143.0938, 35.5, 0, 0, 136.4576,
         ElementStatus::NonCompact},
        {"slender", box(400, 200, 5), 437491.67, 480250, 115.26, 78, 238.15377, 310002.93, 74.4007,
         ElementStatus::Slender},
        {"slender, shallow", box(400, 100, 5), 192816.67, 210250, 50.46, 78, 238.15377, 129658.12, 31.1179,
         ElementStatus::Slender},
        {"slender, square", box(700, 700, 5), 3197330.95, 3622750, 869.46, 138, 255.09914, 1949067.40, 467.7762,
         ElementStatus::Slender},
        {"at lambda_p", box(290, 290, 5, BendingAxis::Strong, 80), 532327.59, 609250, 48.74, 56, 0, 0, 48.74,
         ElementStatus::Compact},
        {"above lambda_p", box(300, 300, 5, BendingAxis::Strong, 80), 570661.11, 652750, 52.22, 58, 0, 0,
         51.2818, ElementStatus::NonCompact},
        {"at lambda_r", box(360, 360, 5, BendingAxis::Strong, 80), 828662.04, 945250, 75.62, 70, 0, 0, 66.2930,
         ElementStatus::NonCompact},
        {"above lambda_r", box(362, 362, 5, BendingAxis::Strong, 80), 838088.73, 955930, 76.4744, 70.4, 350.45455,
         835833.85, 66.8667, ElementStatus::Slender},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BoxFlexureResult r = calculate_box_flexure(c.in);
        EXPECT_NEAR(r.S, c.S, 0.01);
        EXPECT_NEAR(r.Z, c.Z, 0.01);
        EXPECT_NEAR(r.Mp, c.Mp, 1e-4);
        EXPECT_NEAR(r.lambda, c.lambda, 1e-9);
        EXPECT_NEAR(r.be, c.be, 1e-5);
        EXPECT_NEAR(r.Se, c.Se, 0.01);
        EXPECT_NEAR(r.Mn, c.Mn, 1e-4);
        EXPECT_EQ(r.flange, c.flange);
    }
}

// A square box about either axis has the moduli of the shared box geometry.
TEST(BoxFlexure, SquareBoxIsTheSharedBox)
{
    const auto shared = kelvaron::sections::calculate_section_properties(kelvaron::sections::BoxInput{250, 12});
    for (BendingAxis axis : {BendingAxis::Strong, BendingAxis::Weak}) {
        const BoxFlexureResult r = calculate_box_flexure(box(250, 250, 12, axis));
        EXPECT_NEAR(r.S, shared.elastic_modulus, 1e-6 * shared.elastic_modulus);
        EXPECT_NEAR(r.Z, shared.plastic_modulus, 1e-6 * shared.plastic_modulus);
    }
}

// 2t must stay below the smaller outer size: t 100 in a 200 x 300 box leaves
// no void, t 99.9 does.
TEST(BoxFlexure, Refusals)
{
    EXPECT_EQ(refusal([] { calculate_box_flexure(box(200, 300, 100)); }), "wall_too_thick");
    EXPECT_EQ(refusal([] { calculate_box_flexure(box(300, 200, 100, BendingAxis::Weak)); }), "wall_too_thick");
    EXPECT_EQ(refusal([] { calculate_box_flexure(box(200, 300, 99.9)); }), "none");
    EXPECT_EQ(refusal([] { calculate_box_flexure(box(0, 300, 10)); }), "B_not_positive");
    EXPECT_EQ(refusal([] { calculate_box_flexure({200, 300, 10, 0, 240, BendingAxis::Strong}); }), "E_not_positive");
}

namespace {

struct RoundCase {
    const char* name;
    double D, t, Fy;
    double D_t, A, I, S, Z, Mp, Fcr, Mn;
    ElementStatus wall;
};

}  // namespace

// E 200000, Fy 240: lambda_p = 0.07*833.33 = 58.333, lambda_r = 258.333, limit 375.
//  D 200 t 8: Di 184, A = pi*8*192 = 4825.49, I = pi(200^4 - 184^4)/64 = 22274444.8,
//    S = I/100 = 222744.4, Z = (200^3 - 184^3)/6 = 295082.67, Mp = 70.8198, compact.
//  D 400 t 4: D/t 100 non-compact, Fcr = 0.021*2e5/100 + 240 = 282,
//    S = pi(400^4 - 392^4)/(64*200) = 487775.24, Mn = 282*487775.24/1e6 = 137.5526 < Mp 150.5485.
//  D 600 t 2: D/t 300 slender, Fcr = 0.33*2e5/300 = 220, S 559856.90, Mn 123.1685.
//  D 750 t 2: D/t 375 = the limit, accepted: Fcr 176, S 876529.45, Mn 154.2692.
//  D 590 t 10: D/t 59, Fcr = 71.186 + 240 = 311.186, Fcr S = 808.48 > Mp = 807.44: Mn = Mp.
//  Limits with Fy 200 (E/Fy 1000: lambda_p 70, lambda_r 310), t 10:
//    D 700: 70 compact, Mn = Mp = 200*(700^3 - 680^3)/6/1e6 = 952.2667;
//    D 701: 70.1 non-compact, Fcr = 4200/70.1 + 200 = 259.914, Fcr S 961.01 > Mp 955.0287;
//    D 3100: 310 non-compact, Fcr = 213.548, S 74749479.7, Mn 15962.63;
//    D 3101: 310.1 slender, Fcr = 66000/310.1 = 212.835, S 74797946.7, Mn 15919.59.
TEST(RoundFlexure, CaseTable)
{
    const std::vector<RoundCase> cases = {
        {"compact", 200, 8, 240, 25, 4825.4863, 22274444.83, 222744.45, 295082.67, 70.8198, 0, 70.8198,
         ElementStatus::Compact},
        {"non-compact", 400, 4, 240, 100, 4976.2828, 97555047.29, 487775.24, 627285.33, 150.5485, 282, 137.5526,
         ElementStatus::NonCompact},
        {"slender", 600, 2, 240, 300, 3757.3448, 167957070.52, 559856.90, 715210.67, 171.6506, 220, 123.1685,
         ElementStatus::Slender},
        {"on the D/t limit", 750, 2, 240, 375, 4699.8226, 328698543.59, 876529.45, 1119010.67, 268.5626, 176,
         154.2692, ElementStatus::Slender},
        {"Fcr S above Mp", 590, 10, 240, 59, 18221.2374, 766430797.75, 2598070.50, 3364333.33, 807.44, 311.18644,
         807.44, ElementStatus::NonCompact},
        {"at lambda_p", 700, 10, 200, 70, 21676.9893, 1290322788.66, 3686636.54, 4761333.33, 952.2667, 0, 952.2667,
         ElementStatus::Compact},
        {"above lambda_p", 701, 10, 200, 70.1, 21708.4052, 1295940235.15, 3697404.38, 4775143.33, 955.0287,
         259.91441, 955.0287, ElementStatus::NonCompact},
        {"at lambda_r", 3100, 10, 200, 310, 97075.2130, 115861693590.96, 74749479.74, 95481333.33, 19096.2667,
         213.54839, 15962.6308, ElementStatus::NonCompact},
        {"above lambda_r", 3101, 10, 200, 310.1, 97106.6289, 115974216293.85, 74797946.66, 95543143.33,
         19108.6287, 212.83457, 15919.5888, ElementStatus::Slender},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RoundFlexureResult r = calculate_round_flexure({c.D, c.t, 200000.0, c.Fy});
        EXPECT_NEAR(r.D_t, c.D_t, 1e-9);
        EXPECT_NEAR(r.A, c.A, 1e-3);
        EXPECT_NEAR(r.I, c.I, 1e-6 * c.I);
        EXPECT_NEAR(r.S, c.S, 0.01);
        EXPECT_NEAR(r.Z, c.Z, 0.01);
        EXPECT_NEAR(r.Mp, c.Mp, 1e-4);
        EXPECT_NEAR(r.Fcr, c.Fcr, 1e-4);
        EXPECT_NEAR(r.Mn, c.Mn, 1e-4);
        EXPECT_EQ(r.wall, c.wall);
    }
}

// D 800, t 2: D/t 400 above 375. t = D/2 (no bore) and beyond is refused.
TEST(RoundFlexure, Refusals)
{
    try {
        calculate_round_flexure({800, 2, 200000, 240});
        ADD_FAILURE() << "accepted";
    } catch (const kelvaron::RuleError& e) {
        EXPECT_EQ(e.code(), "dt_limit");
        ASSERT_EQ(e.values().size(), 2u);
        EXPECT_DOUBLE_EQ(e.values()[0], 400.0);
        EXPECT_DOUBLE_EQ(e.values()[1], 375.0);
    }
    EXPECT_EQ(refusal([] { calculate_round_flexure({100, 50, 200000, 240}); }), "wall_too_thick");
    EXPECT_EQ(refusal([] { calculate_round_flexure({100, 49.9, 200000, 240}); }), "none");
    EXPECT_EQ(refusal([] { calculate_round_flexure({100, 0, 200000, 240}); }), "t_not_positive");
}

#include "core/flexure/solid_flexure.h"

#include "core/common/rule_error.h"
#include "rule_test_support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kelvaron::flexure;
using kelvaron::test_support::refusal;

// Rectangle B 100, H 200, Fy 240: A 20000, I = 100*200^3/12 = 66666666.7, S 666666.7,
//   Z = 100*200^2/4 = 1000000, Mp = 240 < 1.6*240*666666.7/1e6 = 256: Mn = 240.
// Rectangle B 200, H 100, Fy 355: I 16666666.7, S 333333.3, Z 500000, Mp 177.5 < 189.333.
// Circle D 100, Fy 240: A = pi*100^2/4 = 7853.98, I = pi*100^4/64 = 4908738.5,
//   S = 98174.77, Z = 100^3/6 = 166666.7, Mp = 40.0 > 1.6*240*98174.77/1e6 = 37.6991 = Mn.
// Circle D 100, Fy 355: Mp 59.1667, cap 1.6*355*98174.77/1e6 = 55.7633 = Mn.
TEST(SolidFlexure, CaseTable)
{
    struct Case {
        const char* name;
        SolidInput in;
        double A, I, S, Z, Mp, M_cap, Mn;
    };
    const std::vector<Case> cases = {
        {"rectangle", {SolidShape::Rectangle, 100, 200, 0, 200000, 240}, 20000, 66666666.67, 666666.67, 1000000,
         240, 256, 240},
        {"rectangle on its side", {SolidShape::Rectangle, 200, 100, 0, 200000, 355}, 20000, 16666666.67, 333333.33,
         500000, 177.5, 189.3333, 177.5},
        {"circle", {SolidShape::Circle, 0, 0, 100, 200000, 240}, 7853.9816, 4908738.52, 98174.77, 166666.67, 40,
         37.6991, 37.6991},
        {"circle Fy 355", {SolidShape::Circle, 0, 0, 100, 200000, 355}, 7853.9816, 4908738.52, 98174.77, 166666.67,
         59.1667, 55.7633, 55.7633},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SolidResult r = calculate_solid_flexure(c.in);
        EXPECT_NEAR(r.A, c.A, 1e-4);
        EXPECT_NEAR(r.I, c.I, 0.01);
        EXPECT_NEAR(r.S, c.S, 0.01);
        EXPECT_NEAR(r.Z, c.Z, 0.01);
        EXPECT_NEAR(r.Mp, c.Mp, 1e-4);
        EXPECT_NEAR(r.M_cap, c.M_cap, 1e-4);
        EXPECT_NEAR(r.Mn, c.Mn, 1e-4);
    }
}

// Only the shape's own dimensions are read; E must be positive though it
// enters no formula.
TEST(SolidFlexure, Refusals)
{
    EXPECT_EQ(refusal([] { calculate_solid_flexure({SolidShape::Rectangle, 100, 0, -5, 200000, 240}); }),
              "H_not_positive");
    EXPECT_EQ(refusal([] { calculate_solid_flexure({SolidShape::Rectangle, 100, 200, -5, 200000, 240}); }), "none");
    EXPECT_EQ(refusal([] { calculate_solid_flexure({SolidShape::Circle, -1, 0, 100, 200000, 240}); }), "none");
    EXPECT_EQ(refusal([] { calculate_solid_flexure({SolidShape::Circle, 0, 0, 100, 0, 240}); }), "E_not_positive");
}

namespace {

SolidInput bar(double B, double H, double Lb, double Cb = 1.0, double Fy = 240.0)
{
    SolidInput in;
    in.shape = SolidShape::Rectangle;
    in.B = B, in.H = H, in.E = 200000, in.Fy = Fy, in.Lb = Lb, in.Cb = Cb;
    return in;
}

}  // namespace

// Bar 20 x 200 about its major axis, Fy 240: S = 20*200^2/6 = 133333.33, Z = 200000,
//   Mp = 48, My = 32; Lb d/t^2 = Lb*200/400 = Lb/2, limits 0.08*833.33 = 66.67 and
//   1.9*833.33 = 1583.33.
//   Lb 130: 65, no buckling, Mn = Mp = 48.
//   Lb 140: 70, Mn = (1.52 - 0.274*70/833.33)*32 = 47.90349.
//   Lb 3100: 1550, Mn = (1.52 - 0.274*1.86)*32 = 32.33152.
//   Lb 3200: 1600, Fcr = 1.9*2e5/1600 = 237.5, Mn = 237.5*133333.33/1e6 = 31.66667.
//   Cb 1.3: Lb 140 1.3*47.90349 = 62.27 held at Mp 48; Lb 3100 42.03098;
//     Lb 3200 Fcr = 308.75, Mn 41.16667.
//   Fy 355, Lb 1000 (500 within 45.07..1070.42): (1.52 - 0.274*500/563.38)*355*133333.33/1e6
//     = 60.43638 below Mp 71.
// Bar 40 x 80, Fy 250: S = 40*80^2/6 = 42666.67, Z = 40*80^2/4 = 64000, Mp = 16,
//   My = 10.66667; limits 0.08*800 = 64 and 1.9*800 = 1520.
//   Lb 1280: 1280*80/1600 = 64 on the limit, no buckling: Mn = Mp = 16 (just past it,
//     (1.52 - 0.274*64/800)*10.66667 = 15.97952).
//   Lb 32000, Cb 3: 1600, Fcr = 1.9*2e5*3/1600 = 712.5, Fcr S = 30.40 held at Mp 16.
// The bar on its side (B 200, H 20) and a square bar take yielding alone at any Lb:
//   200 x 20: Z = 200*400/4 = 20000, Mp 4.8 < 1.6*240*13333.33/1e6 = 5.12;
//   50 x 50: Mp = 240*31250/1e6 = 7.5.
TEST(SolidFlexure, RectangularBarLateralTorsionalBuckling)
{
    using R = BarLtbRange;
    struct Case {
        const char* name;
        SolidInput in;
        double lambda, Fcr, Mn;
        R range;
    };
    const std::vector<Case> cases = {
        {"below 0.08 E/Fy", bar(20, 200, 130), 65, 0, 48, R::NoBuckling},
        {"above 0.08 E/Fy", bar(20, 200, 140), 70, 0, 47.90349, R::Inelastic},
        {"below 1.9 E/Fy", bar(20, 200, 3100), 1550, 0, 32.33152, R::Inelastic},
        {"above 1.9 E/Fy", bar(20, 200, 3200), 1600, 237.5, 31.66667, R::Elastic},
        {"Cb 1.3, held at Mp", bar(20, 200, 140, 1.3), 70, 0, 48, R::Inelastic},
        {"Cb 1.3, inelastic", bar(20, 200, 3100, 1.3), 1550, 0, 42.03098, R::Inelastic},
        {"Cb 1.3, elastic", bar(20, 200, 3200, 1.3), 1600, 308.75, 41.16667, R::Elastic},
        {"Fy 355", bar(20, 200, 1000, 1.0, 355), 500, 0, 60.43638, R::Inelastic},
        {"at 0.08 E/Fy", bar(40, 80, 1280, 1.0, 250), 64, 0, 16, R::NoBuckling},
        {"elastic Cb 3, held at Mp", bar(40, 80, 32000, 3.0, 250), 1600, 712.5, 16, R::Elastic},
        {"minor axis", bar(200, 20, 5000), 0, 0, 4.8, R::NotApplicable},
        {"square", bar(50, 50, 10000), 0, 0, 7.5, R::NotApplicable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SolidResult r = calculate_solid_flexure(c.in);
        EXPECT_NEAR(r.lambda, c.lambda, 1e-9);
        EXPECT_NEAR(r.Fcr, c.Fcr, 1e-9);
        EXPECT_NEAR(r.Mn, c.Mn, 1e-5);
        // The buckling moment shown is the one Mn takes: never above Mp.
        if (c.range != R::NotApplicable) {
            EXPECT_NEAR(r.Mn_ltb, c.Mn, 1e-5);
        }
        EXPECT_EQ(r.range, c.range);
    }
    // Lb and Cb are read for the major axis only.
    EXPECT_EQ(refusal([] { calculate_solid_flexure(bar(20, 200, -1)); }), "Lb_negative");
    EXPECT_EQ(refusal([] { calculate_solid_flexure(bar(20, 200, 1000, 0)); }), "Cb_not_positive");
    EXPECT_EQ(refusal([] { calculate_solid_flexure(bar(200, 20, -1, 0)); }), "none");
}

// Single angles loaded through one leg: section properties and the effective
// slenderness of clause 10-2-4-5, worked by hand in the comments.
#include "core/compression/single_angle.h"
#include "core/common/numbers.h"

#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace kelvaron::compression;
using kelvaron::format_fixed;

namespace {
std::string f2(double v) { return format_fixed(v); }
}  // namespace

// Angle bl 100, bs 75, t 10:
//   Ag = 100·10 + 65·10 = 1650
//   x_c = (100·10²/2 + 650·(32.5 + 10))/1650 = (5000 + 27625)/1650 = 19.77
//   y_c = (75·10·5 + 900·(45 + 10))/1650 = (3750 + 49500)/1650 = 32.27
//   Ix = 10·100³/12 + 1000·(50 - 32.27)² + 10³·65/12 + 650·(32.27 - 5)² = 1636477.27
//   Iy = 100·10³/12 + 1000·(19.77 - 5)² + 10·65³/12 + 650·(42.5 - 19.77)² = 791164.77
//   Ixy = 1000·17.73·(-14.77) + 650·22.73·(-27.27) = -664772.73
//   Iz = [2427642.05 - √(845312.5² + 4·664772.73²)]/2 = (2427642.05 - 1575513.99)/2 = 426064.03
//   rx = √(1636477.27/1650) = 31.49, ry = 21.90, rz = √(426064.03/1650) = 16.07
TEST(SingleAngleProperties, UnequalLegsMatchTheHandCalculation)
{
    const auto p = single_angle_properties(100, 75, 10, AngleConnection::LongerLegPlanarTruss);
    EXPECT_EQ(f2(p.Ag), "1650.00");
    EXPECT_EQ(f2(p.x_c), "19.77");
    EXPECT_EQ(f2(p.y_c), "32.27");
    EXPECT_EQ(f2(p.Ix), "1636477.27");
    EXPECT_EQ(f2(p.Iy), "791164.77");
    EXPECT_EQ(f2(p.Iz), "426064.03");
    EXPECT_EQ(f2(p.rx), "31.49");
    EXPECT_EQ(f2(p.ry), "21.90");
    EXPECT_EQ(f2(p.rz), "16.07");
    // ra is the radius about the axis parallel to the connected leg.
    EXPECT_DOUBLE_EQ(p.ra, p.ry);
    EXPECT_DOUBLE_EQ(single_angle_properties(100, 75, 10, AngleConnection::LongerLegBoxOrSpaceTruss).ra, p.ry);
    EXPECT_DOUBLE_EQ(single_angle_properties(100, 75, 10, AngleConnection::ShorterLeg).ra, p.rx);
}

TEST(SingleAngleProperties, EqualLegsAreSymmetric)
{
    // 80 x 80 x 8: Ix = Iy = 737297.96, Ixy = -436547.37, Iz = 737297.96 - 436547.37 = 300750.60.
    const auto p = single_angle_properties(80, 80, 8, AngleConnection::ShorterLeg);
    EXPECT_NEAR(p.Ix, p.Iy, 1e-6);
    EXPECT_DOUBLE_EQ(p.x_c, p.y_c);
    EXPECT_EQ(f2(p.Iz), "300750.60");
}

TEST(SingleAngleProperties, LegsNotWiderThanTheThicknessAreRefused)
{
    EXPECT_THROW(single_angle_properties(10, 75, 10, AngleConnection::ShorterLeg), std::invalid_argument);
    EXPECT_THROW(single_angle_properties(100, 10, 10, AngleConnection::ShorterLeg), std::invalid_argument);
    EXPECT_THROW(single_angle_properties(100, 75, 0, AngleConnection::ShorterLeg), kelvaron::RuleError);
}

// The same angle, ra = ry = 21.90 (longer leg) or rx = 31.49 (shorter leg), rz 16.07:
//   planar, L 2000: L/ra = 91.34 > 80: 32 + 1.25·91.34 = 146.17
//   planar, L 3000: L/ra = 137.00: 32 + 1.25·137.00 = 203.25
//   box or space, L 2000: 91.34 > 75: 45 + 91.34 = 136.34
//   box or space, L 3000: 45 + 137.00 = 182.00
//   planar, L/ra = 60 (L = 60·ra): 72 + 0.75·60 = 117.00
//   box or space, L/ra = 60: 60 + 0.8·60 = 108.00
//   shorter leg, L 2000: L/rx = 63.51 ≤ 75: 60 + 0.8·63.51 = 110.80, plus
//     6·[(100/75)² - 1] = 6·0.77778 = 4.67, gives 115.47 > 0.82·2000/16.07 = 102.06
//   shorter leg, L 2800: L/rx = 88.91 > 75: 45 + 88.91 + 4.67 = 138.58 < 0.82·2800/16.07
//     = 142.88, so 142.88
// Each formula joint on both sides and at the limit, where the two formulas
// part (a moved limit shows): planar λa 78: 72 + 0.75·78 = 130.50 (the other
// 129.50), λa 80: 132.00 both, λa 82: 32 + 1.25·82 = 134.50 (the other 133.50);
// box or space λa 73: 60 + 0.8·73 = 118.40 (the other 118.00), λa 75: 120.00,
// λa 77: 45 + 77 = 122.00 (the other 121.60); shorter leg λa 73:
// 118.40 + 4.67 = 123.07, λa 77: 122.00 + 4.67 = 126.67 (0.82·L/rz is
// 117.30 and 123.72 there, below).
TEST(SingleAngleSlenderness, ConnectionTypesAndTheLowerBound)
{
    const auto p = single_angle_properties(100, 75, 10, AngleConnection::ShorterLeg);
    const double ry = p.ry, rx = p.rx, rz = p.rz;
    struct Case { const char* name; double L; double ra; AngleConnection c; const char* klr; };
    const Case cases[] = {
        {"planar L 2000", 2000, ry, AngleConnection::LongerLegPlanarTruss, "146.17"},
        {"planar L 3000", 3000, ry, AngleConnection::LongerLegPlanarTruss, "203.25"},
        {"planar L/ra 60", 60 * ry, ry, AngleConnection::LongerLegPlanarTruss, "117.00"},
        {"space L 2000", 2000, ry, AngleConnection::LongerLegBoxOrSpaceTruss, "136.34"},
        {"space L 3000", 3000, ry, AngleConnection::LongerLegBoxOrSpaceTruss, "182.00"},
        {"space L/ra 60", 60 * ry, ry, AngleConnection::LongerLegBoxOrSpaceTruss, "108.00"},
        {"shorter leg L 2000", 2000, rx, AngleConnection::ShorterLeg, "115.47"},
        {"shorter leg L 2800 (0.82·L/rz)", 2800, rx, AngleConnection::ShorterLeg, "142.88"},
        {"planar λa 78", 78 * ry, ry, AngleConnection::LongerLegPlanarTruss, "130.50"},
        {"planar λa 80", 80 * ry, ry, AngleConnection::LongerLegPlanarTruss, "132.00"},
        {"planar λa 82", 82 * ry, ry, AngleConnection::LongerLegPlanarTruss, "134.50"},
        {"space λa 73", 73 * ry, ry, AngleConnection::LongerLegBoxOrSpaceTruss, "118.40"},
        {"space λa 75", 75 * ry, ry, AngleConnection::LongerLegBoxOrSpaceTruss, "120.00"},
        {"space λa 77", 77 * ry, ry, AngleConnection::LongerLegBoxOrSpaceTruss, "122.00"},
        {"shorter leg λa 73", 73 * rx, rx, AngleConnection::ShorterLeg, "123.07"},
        {"shorter leg λa 77", 77 * rx, rx, AngleConnection::ShorterLeg, "126.67"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f2(single_angle_effective_slenderness({c.L, c.ra, rz, 100, 75, c.c})), c.klr) << c.name;
}

TEST(SingleAngleSlenderness, BoundariesOfTheFormulas)
{
    // λa exactly at 80 (planar) and 75 (space) takes the first formula:
    // 72 + 60 = 132 and 60 + 60 = 120 (the second would give 132 and 120 too
    // at the joint, so step just past it: 80.000001 gives 132.0000013).
    EXPECT_DOUBLE_EQ(single_angle_effective_slenderness({80, 1, 1, 100, 75, AngleConnection::LongerLegPlanarTruss}), 132);
    EXPECT_DOUBLE_EQ(single_angle_effective_slenderness({75, 1, 1, 100, 75, AngleConnection::LongerLegBoxOrSpaceTruss}), 120);
    // bl/bs = 1.7 exactly: no addition and no lower bound. With L 1000, ra 20,
    // rz 1: 60 + 0.8·50 = 100, while 0.82·1000/1 = 820 would have ruled.
    EXPECT_DOUBLE_EQ(single_angle_effective_slenderness({1000, 20, 1, 170, 100, AngleConnection::ShorterLeg}), 100);
    // Just below 1.7 both apply: 0.82·1000/1 = 820.
    EXPECT_DOUBLE_EQ(single_angle_effective_slenderness({1000, 20, 1, 169.9, 100, AngleConnection::ShorterLeg}), 820);
    // Equal legs: the addition is 0 and the lower bound still applies:
    // 60 + 0.8·50 = 100 against 0.82·1000/5 = 164.
    EXPECT_DOUBLE_EQ(single_angle_effective_slenderness({1000, 20, 5, 80, 80, AngleConnection::ShorterLeg}), 164);
    // The longer-leg connections never take the lower bound.
    EXPECT_DOUBLE_EQ(single_angle_effective_slenderness({1000, 20, 1, 80, 80, AngleConnection::LongerLegBoxOrSpaceTruss}), 100);
}

TEST(SingleAngleSlenderness, SwappedLegsAndBadLengthsAreRefused)
{
    // bl < bs would make 6·[(bl/bs)² - 1] negative and lower the slenderness.
    EXPECT_THROW(single_angle_effective_slenderness({2000, 21.9, 16.07, 75, 100, AngleConnection::ShorterLeg}),
                 std::invalid_argument);
    EXPECT_THROW(single_angle_effective_slenderness({2000, 21.9, 16.07, 75, 100, AngleConnection::LongerLegPlanarTruss}),
                 std::invalid_argument);
    EXPECT_THROW(single_angle_effective_slenderness({0, 21.9, 16.07, 100, 75, AngleConnection::ShorterLeg}),
                 kelvaron::RuleError);
    EXPECT_THROW(single_angle_effective_slenderness({2000, 0, 16.07, 100, 75, AngleConnection::ShorterLeg}),
                 kelvaron::RuleError);
    EXPECT_THROW(single_angle_effective_slenderness({2000, 21.9, NAN, 100, 75, AngleConnection::ShorterLeg}),
                 kelvaron::RuleError);
}

// Strength of the 100 x 75 x 10 angle, E 200000, Fy 240, branch limit
// 4.71·√(200000/240) = 135.97:
//   planar L 2000: KL/r 146.17 > 135.97: Fe = π²·200000/146.17² = 1973921/21365.4 = 92.39,
//     Fcr = 0.877·92.39 = 81.02, Pn = 81.02·1650/1000 = 133.69
//   space L 2000: KL/r 136.34 > 135.97: Fe = 1973921/18587.3 = 106.20, Fcr = 93.13, Pn 153.67
//   shorter leg L 2000: KL/r 115.47: Fe = 1973921/13333.7 = 148.04,
//     Fcr = 0.658^(240/148.04)·240 = e^(-0.41855·1.62118)·240 = 0.50735·240 = 121.76, Pn 200.91
//   shorter leg L 2800: KL/r 142.88 (0.82·L/rz): Fe = 1973921/20415.1 = 96.69,
//     Fcr = 84.80, Pn 139.91
//   space L 3000: KL/r 182.00: Fe = 1973921/33125 = 59.59, Fcr 52.26, Pn 86.23
//   planar L 3000: KL/r 203.25 > 200: no strength
TEST(SingleAngleStrength, ColumnCurveWithTheEffectiveSlenderness)
{
    using S = kelvaron::compression::BucklingState;
    struct Case { AngleConnection c; double L; const char *klr, *fe, *fcr, *pn; S state; };
    const Case cases[] = {
        {AngleConnection::LongerLegPlanarTruss, 2000, "146.17", "92.39", "81.02", "133.69", S::Elastic},
        {AngleConnection::LongerLegBoxOrSpaceTruss, 2000, "136.34", "106.20", "93.13", "153.67", S::Elastic},
        {AngleConnection::ShorterLeg, 2000, "115.47", "148.04", "121.76", "200.91", S::Inelastic},
        {AngleConnection::ShorterLeg, 2800, "142.88", "96.69", "84.80", "139.91", S::Elastic},
        {AngleConnection::LongerLegBoxOrSpaceTruss, 3000, "182.00", "59.59", "52.26", "86.23", S::Elastic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.klr);
        const auto p = single_angle_properties(100, 75, 10, c.c);
        const auto s = single_angle_compressive_strength(p, {c.L, 100, 75, 200000, 240, c.c});
        ASSERT_TRUE(s.valid());
        EXPECT_EQ(f2(s.slenderness), c.klr);
        EXPECT_EQ(f2(*s.fe), c.fe);
        EXPECT_EQ(f2(*s.fcr), c.fcr);
        EXPECT_EQ(f2(*s.pn), c.pn);
        EXPECT_EQ(s.state, c.state);
    }
    const auto p = single_angle_properties(100, 75, 10, AngleConnection::LongerLegPlanarTruss);
    const auto too_slender =
        single_angle_compressive_strength(p, {3000, 100, 75, 200000, 240, AngleConnection::LongerLegPlanarTruss});
    EXPECT_FALSE(too_slender.valid());
    EXPECT_EQ(f2(too_slender.slenderness), "203.25");
    EXPECT_FALSE(too_slender.pn);
}

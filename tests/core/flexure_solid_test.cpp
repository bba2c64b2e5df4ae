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

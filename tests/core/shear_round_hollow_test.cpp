/*
 * Checks the shear strength of round tubes from the entered wall to Vn. The weld type reduces the
 * wall or leaves it, the design wall gives the area and D/t, and these lead to two buckling
 * stresses, of which only Fcr1 depends on Lv. The larger one, capped at 0.6·Fy, acts on half the
 * area. Further tests pin the limit on wall thickness, the refusal codes and the weld parser.
 */
#include "core/shear/round_hollow.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace kelvaron::shear;
using kelvaron::format_fixed;
using kelvaron::RuleError;

namespace {

// E enters the notes below as 320000 = 1.6·E and 156000 = 0.78·E, while Fy sets only the cap,
// 0.6·240 = 144.
constexpr double kE = 200000.0;
constexpr double kFy = 240.0;

}  // namespace

// The three submerged arc rows with D 600 change only Lv, which makes each governing case win in
// turn. Fcr1 falls with √Lv, so tripling Lv from 20000 to 60000 divides 44.39 by √3 to 25.63,
// below the fixed Fcr2 of 30.02.
TEST(RoundHollowShear, WorkedExamples)
{
    using W = TubeWeld;
    using G = RoundShearGoverning;
    struct Case {
        RoundHollowShearInput in;
        const char *t, *Ag, *D_t, *Fcr1, *Fcr2, *cap, *Fcr;
        G governing;
        const char* Vn;
    };
    // Fy 240: cap 0.6·240 = 144.
    // D 200, t_nom 10, Lv 1000:
    //   electric arc t = 9.3, Ag = π·9.3·190.7 = 5571.65, D/t = 21.505,
    //     Fcr1 = 320000/(√5·21.505^1.25) = 3090.16, Fcr2 = 156000/21.505^1.5 = 1564.24 -> cap,
    //     Vn = 0.5·144·5571.65/1000 = 401.16;
    //   submerged arc t = 10, Ag = π·10·190 = 5969.03, D/t 20, Vn = 72·5969.03/1000 = 429.77.
    // Submerged arc D 600, t 2 (D/t 300, Ag = π·2·598 = 3757.34, 300^1.25 = 1248.5):
    //   Lv 20000: Fcr1 = 320000/(√33.33·1248.5) = 44.39 > Fcr2 = 156000/300^1.5 = 30.02,
    //     Vn = 0.5·44.39·3757.34/1000 = 83.40;
    //   Lv 60000: Fcr1 = 25.63 < Fcr2 = 30.02, Vn = 0.5·30.02·3757.34/1000 = 56.40;
    //   Lv 200: Fcr1 = 443.92 -> cap, Vn = 72·3757.34/1000 = 270.53.
    // Fy 345 (cap 207), electric arc D 600, t_nom 2: t = 1.86, Ag = π·1.86·598.14 = 3495.15,
    //   D/t = 322.58, Lv 20000: Fcr1 = 40.54, Fcr2 = 26.93, Vn = 0.5·40.54·3495.15/1000 = 70.85.
    const Case cases[] = {
        {{W::ElectricArc, 200, 10, 1000, kE, kFy}, "9.30", "5571.65", "21.51", "3090.16",
         "1564.24", "144.00", "144.00", G::ShearYielding, "401.16"},
        {{W::SubmergedArc, 200, 10, 1000, kE, kFy}, "10.00", "5969.03", "20.00", "3383.59",
         "1744.13", "144.00", "144.00", G::ShearYielding, "429.77"},
        {{W::SubmergedArc, 600, 2, 20000, kE, kFy}, "2.00", "3757.34", "300.00", "44.39", "30.02",
         "144.00", "44.39", G::ShortSpanBuckling, "83.40"},
        {{W::SubmergedArc, 600, 2, 60000, kE, kFy}, "2.00", "3757.34", "300.00", "25.63", "30.02",
         "144.00", "30.02", G::LongSpanBuckling, "56.40"},
        {{W::SubmergedArc, 600, 2, 200, kE, kFy}, "2.00", "3757.34", "300.00", "443.92", "30.02",
         "144.00", "144.00", G::ShearYielding, "270.53"},
        {{W::ElectricArc, 600, 2, 20000, kE, 345}, "1.86", "3495.15", "322.58", "40.54", "26.93",
         "207.00", "40.54", G::ShortSpanBuckling, "70.85"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.D << " " << c.in.t_nominal << " Lv " << c.in.Lv);
        const auto r = round_hollow_shear(c.in);
        // This is the design wall, not the entered one: electric arc turns 10 into 9.3, and D/t is
        // then 200/9.3 = 21.51 instead of 20.
        EXPECT_EQ(format_fixed(r.t), c.t);
        EXPECT_EQ(format_fixed(r.Ag), c.Ag);
        EXPECT_EQ(format_fixed(r.D_t), c.D_t);
        EXPECT_EQ(format_fixed(r.Fcr1), c.Fcr1);
        EXPECT_EQ(format_fixed(r.Fcr2), c.Fcr2);
        // Fcr_max is the 0.6·Fy ceiling, not the larger of Fcr1 and Fcr2: at Lv 20000 it is 144
        // while Fcr is 44.39.
        EXPECT_EQ(format_fixed(r.Fcr_max), c.cap);
        EXPECT_EQ(format_fixed(r.Fcr), c.Fcr);
        EXPECT_EQ(r.governing, c.governing);
        EXPECT_EQ(format_fixed(r.Vn), c.Vn);
    }
}

TEST(RoundHollowShear, WallMustLeaveABore)
{
    using W = TubeWeld;
    // 2·t_nominal must stay below D, whatever the weld's reduction: t_nominal 10 in D 20
    // is a solid bar; with the electric arc reduction the design wall 9.3 would still fit,
    // but the tube itself does not exist.
    struct Case {
        W weld;
        double D, t_nominal;
        bool accepted;
    };
    const Case cases[] = {
        {W::SubmergedArc, 20, std::nextafter(10.0, 0.0), true},
        {W::SubmergedArc, 20, 10, false},
        {W::ElectricArc, 20, 10, false},
        {W::SubmergedArc, 20, 10.5, false},
        {W::ElectricArc, 20, 15, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.D << " " << c.t_nominal);
        // One block serves both outcomes: a returned result must belong to an accepted row, a
        // thrown error to a refused one.
        try {
            const auto r = round_hollow_shear({c.weld, c.D, c.t_nominal, 1000, kE, kFy});
            EXPECT_TRUE(c.accepted);
            EXPECT_GT(r.Ag, 0.0);
            EXPECT_GT(r.Vn, 0.0);
        } catch (const RuleError& e) {
            EXPECT_FALSE(c.accepted);
            EXPECT_EQ(e.code(), "wall_not_below_half_diameter");
            // The error carries the entered wall, then D, so the electric arc row with 10 reports
            // {10, 20} and not 9.3.
            EXPECT_EQ(e.values(), (std::vector<double>{c.t_nominal, c.D}));
        }
    }
}

TEST(RoundHollowShear, RefusalsAndWeldParsing)
{
    using W = TubeWeld;
    struct Case {
        RoundHollowShearInput in;
        const char* code;
    };
    // Each row breaks one input. With D 0 and a wall of 10 the bore rule fails too, yet
    // D_not_positive is expected, so the sign checks must come first.
    const Case cases[] = {
        {{W::ElectricArc, 0, 10, 1000, kE, kFy}, "D_not_positive"},
        {{W::ElectricArc, 200, 0, 1000, kE, kFy}, "t_nominal_not_positive"},
        {{W::ElectricArc, 200, 10, -1, kE, kFy}, "Lv_not_positive"},
        {{W::ElectricArc, 200, 10, 1000, 0, kFy}, "E_not_positive"},
        {{W::ElectricArc, 200, 10, 1000, kE, 0}, "Fy_not_positive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        try {
            round_hollow_shear(c.in);
            // Without this line a row that is wrongly accepted would pass unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const RuleError& e) {
            EXPECT_EQ(e.code(), c.code);
        }
    }
    EXPECT_EQ(parse_tube_weld("Electric Arc"), W::ElectricArc);
    EXPECT_EQ(parse_tube_weld("Submerged Arc"), W::SubmergedArc);
    EXPECT_EQ(parse_tube_weld(""), W::SubmergedArc);
    // The reduced wall is a floating-point product that may differ from 9.3 in the last bits,
    // hence the tolerant comparison; the submerged arc wall must come back unchanged.
    EXPECT_DOUBLE_EQ(design_wall_thickness(W::ElectricArc, 10), 9.3);
    EXPECT_EQ(design_wall_thickness(W::SubmergedArc, 10), 10.0);
}

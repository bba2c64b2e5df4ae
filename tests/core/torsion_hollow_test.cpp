#include "core/torsion/hollow_torsion.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <string>

using namespace kelvaron::torsion;
using kelvaron::format_fixed;
using kelvaron::RuleError;

TEST(RoundHollowTorsion, BranchesOfTheCriticalStress)
{
    struct Case {
        double D, t, L, Fy;
        const char *C, *Fcr_long, *Fcr_short, *Fcr, *Tn;
        TorsionState state;
    };
    // E 200000 throughout.
    const Case cases[] = {
        // Stocky tube: C = π/2·95²·5 = 70882.18; D/t = 20, 20^1.25 = 42.295,
        // Fcr1 = 1.23·200000/(√10·42.295) = 1839.28, Fcr2 = 0.6·200000/20^1.5
        // = 1341.64, both above 0.6·235 = 141.00; Tn = 141·70882.18e-6 = 9.99.
        {100, 5, 1000, 235, "70882.18", "1839.28", "1341.64", "141.00", "9.99", TorsionState::Yielding},
        // Fy 345: the cap moves to 207.00, Tn = 207·70882.18e-6 = 14.67.
        {100, 5, 1000, 345, "70882.18", "1839.28", "1341.64", "207.00", "14.67", TorsionState::Yielding},
        // Thin long tube, long-member term governs: D/t 250, 250^1.25 = 994.09,
        // Fcr1 = 246000/(√20·994.09) = 55.33, Fcr2 = 120000/250^1.5 = 30.36;
        // C = π/2·498²·2 = 779127.54, Tn = 55.33·0.779 = 43.11.
        {500, 2, 10000, 235, "779127.54", "55.33", "30.36", "55.33", "43.11", TorsionState::ElasticBuckling},
        // L 50000: √(L/D) = 10, Fcr1 = 246000/9940.9 = 24.75 < Fcr2 = 30.36,
        // which governs; Tn = 30.36·0.779 = 23.65.
        {500, 2, 50000, 235, "779127.54", "24.75", "30.36", "30.36", "23.65", TorsionState::ElasticBuckling},
        // D/t 100 with L 3000: Fcr1 = 246000/(√15·316.23) = 200.86, just
        // above the cap 141: C = π/2·198²·2 = 123163.00, Tn = 17.37.
        {200, 2, 3000, 235, "123163.00", "200.86", "120.00", "141.00", "17.37", TorsionState::Yielding},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fcr);
        const RoundTorsionResult r = round_hollow_torsion({c.D, c.t, c.L, 200000, c.Fy});
        EXPECT_EQ(format_fixed(r.C), c.C);
        EXPECT_EQ(format_fixed(r.Fcr_long), c.Fcr_long);
        EXPECT_EQ(format_fixed(r.Fcr_short), c.Fcr_short);
        EXPECT_EQ(format_fixed(r.Fcr), c.Fcr);
        EXPECT_EQ(format_fixed(r.Tn), c.Tn);
        EXPECT_EQ(r.state, c.state);
    }
}

TEST(RoundHollowTorsion, RefusesWallsOfHalfTheDiameterAndNonPositiveInputs)
{
    struct Case {
        RoundTorsionInput in;
        const char* code;
    };
    const Case cases[] = {
        {{100, 50, 1000, 200000, 235}, "wall_not_below_half_diameter"},   // t = D/2
        {{100, 50.5, 1000, 200000, 235}, "wall_not_below_half_diameter"}, // above
        {{0, 5, 1000, 200000, 235}, "D_not_positive"},
        {{100, -1, 1000, 200000, 235}, "t_not_positive"},
        {{100, 5, 0, 200000, 235}, "L_not_positive"},
        {{100, 5, 1000, 0, 235}, "E_not_positive"},
        {{100, 5, 1000, 200000, -235}, "Fy_not_positive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        try {
            round_hollow_torsion(c.in);
            ADD_FAILURE() << "not refused";
        } catch (const RuleError& e) {
            EXPECT_EQ(e.code(), c.code);
        }
    }
    // A hair under D/2 is a (very thick) tube: C = π/2·50.01²·49.99 = 196388.80.
    EXPECT_EQ(format_fixed(round_hollow_torsion({100, 49.99, 1000, 200000, 235}).C), "196388.80");
}

TEST(RectHollowTorsion, BranchesOfTheWallSlenderness)
{
    struct Case {
        TorsionSection section;
        double H, B, Fy;
        const char *C, *lambda, *Fcr, *Tn;
        TorsionState state;
    };
    // t 2, E 200000. With Fy 235 √(E/Fy) = 29.173: λp = 2.45·29.173 = 71.47,
    // λr = 3.07·29.173 = 89.56. C = 2·(B − 2)·(H − 2)·2 − 4.5·(4 − π)·8
    // = 392·(H − 2) − 30.90 for B 100.
    const Case cases[] = {
        // Box, h = H − 4: λ 71 just below λp: Fcr = 0.6·235 = 141.00,
        // C = 392·144 − 30.90 = 56417.10, Tn = 141·0.056417 = 7.95.
        {TorsionSection::Box, 146, 100, 235, "56417.10", "71.00", "141.00", "7.95", TorsionState::Yielding},
        // λ 72 just above λp: Fcr = 141·71.474/72 = 139.97, C = 57201.10, Tn 8.01.
        {TorsionSection::Box, 148, 100, 235, "57201.10", "72.00", "139.97", "8.01", TorsionState::InelasticBuckling},
        // The same sides typed the other way round: the longer wall governs.
        {TorsionSection::Box, 100, 148, 235, "57201.10", "72.00", "139.97", "8.01", TorsionState::InelasticBuckling},
        // λ 89.5 just below λr: Fcr = 141·71.474/89.5 = 112.60, C = 70921.10.
        {TorsionSection::Box, 183, 100, 235, "70921.10", "89.50", "112.60", "7.99", TorsionState::InelasticBuckling},
        // λ 90 just above λr: Fcr = 0.458·π²·200000/8100 = 111.61, C = 71313.10.
        {TorsionSection::Box, 184, 100, 235, "71313.10", "90.00", "111.61", "7.96", TorsionState::ElasticBuckling},
        // λ exactly 200 is still computed: Fcr = 0.458·π²·200000/40000 = 22.60,
        // C = 392·402 − 30.90 = 157553.10, Tn = 3.56.
        {TorsionSection::Box, 404, 100, 235, "157553.10", "200.00", "22.60", "3.56", TorsionState::ElasticBuckling},
        // Rectangular HSS, h = H − 6: same C as the box of the same sides, λ 71.
        {TorsionSection::RectangularHss, 148, 100, 235, "57201.10", "71.00", "141.00", "8.07", TorsionState::Yielding},
        {TorsionSection::RectangularHss, 406, 100, 235, "158337.10", "200.00", "22.60", "3.58",
         TorsionState::ElasticBuckling},
        // Fy 345: √(E/Fy) = 24.077, λp = 58.99, λr = 73.92; box H 150, λ 73:
        // Fcr = 0.6·345·58.99/73 = 167.27, C = 392·148 − 30.90 = 57985.10.
        {TorsionSection::Box, 150, 100, 345, "57985.10", "73.00", "167.27", "9.70", TorsionState::InelasticBuckling},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lambda) + " " + c.C);
        const RectTorsionResult r = rect_hollow_torsion({c.section, c.H, c.B, 2, 200000, c.Fy});
        EXPECT_EQ(format_fixed(r.C), c.C);
        EXPECT_EQ(format_fixed(r.lambda), c.lambda);
        EXPECT_EQ(format_fixed(r.Fcr), c.Fcr);
        EXPECT_EQ(format_fixed(r.Tn), c.Tn);
        EXPECT_EQ(r.state, c.state);
    }
    const RectTorsionResult limits = rect_hollow_torsion({TorsionSection::Box, 146, 100, 2, 200000, 235});
    EXPECT_EQ(format_fixed(limits.lambda_p), "71.47");
    EXPECT_EQ(format_fixed(limits.lambda_r), "89.56");
}

TEST(RectHollowTorsion, Refusals)
{
    struct Case {
        RectTorsionInput in;
        const char* code;
    };
    const Case cases[] = {
        // Box λ = (405 − 4)/2 = 200.5, a little above 200.
        {{TorsionSection::Box, 405, 100, 2, 200000, 235}, "wall_slenderness_above_limit"},
        // HSS λ = (407 − 6)/2 = 200.5; sides swapped: still the longer wall.
        {{TorsionSection::RectangularHss, 407, 100, 2, 200000, 235}, "wall_slenderness_above_limit"},
        {{TorsionSection::RectangularHss, 100, 407, 2, 200000, 235}, "wall_slenderness_above_limit"},
        // B = H = 22, t = 10: C = 2·12·12·10 − 4.5·(4 − π)·1000 = 2880 − 3862.83 < 0.
        {{TorsionSection::Box, 22, 22, 10, 200000, 235}, "torsion_constant_not_positive"},
        {{TorsionSection::Box, 20, 100, 10, 200000, 235}, "wall_not_below_half_depth"},
        {{TorsionSection::Box, 100, 20, 10, 200000, 235}, "wall_not_below_half_width"},
        {{TorsionSection::Box, 0, 100, 2, 200000, 235}, "H_not_positive"},
        {{TorsionSection::Box, 100, 0, 2, 200000, 235}, "B_not_positive"},
        {{TorsionSection::Box, 100, 100, 0, 200000, 235}, "t_not_positive"},
        {{TorsionSection::Box, 100, 100, 2, -1, 235}, "E_not_positive"},
        {{TorsionSection::Box, 100, 100, 2, 200000, 0}, "Fy_not_positive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        try {
            rect_hollow_torsion(c.in);
            ADD_FAILURE() << "not refused";
        } catch (const RuleError& e) {
            EXPECT_EQ(e.code(), c.code);
        }
    }
    // The corner term just outweighed and just not: C = 2·(B − 10)²·10 − 3862.83
    // is 57.17 at B = H = 24 (t < 12) and −982.83 at 22.
    EXPECT_EQ(format_fixed(rect_torsion_constant(24, 24, 10)), "57.17");
}

TEST(RectHollowTorsion, SectionFromItsEnglishItem)
{
    EXPECT_EQ(parse_torsion_section("Circular Hollow"), TorsionSection::CircularHollow);
    EXPECT_EQ(parse_torsion_section("Rectangular HSS"), TorsionSection::RectangularHss);
    EXPECT_EQ(parse_torsion_section("Box Section"), TorsionSection::Box);
    EXPECT_EQ(parse_torsion_section("anything"), TorsionSection::Box);
}

#include "core/bolted/plate_tension.h"

#include "rule_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace kelvaron::bolted;
using kelvaron::optimise::RandomEngine;
using kelvaron::test_support::refusal;

namespace {

constexpr double kEps = 1e-9;
// The four-hole zig-zag of a plate 300 high: d 22 at (50,240), (80,180),
// (50,120), (80,60).
const std::vector<PlateHole> kZigZag{{50, 240, 22}, {80, 180, 22}, {50, 120, 22}, {80, 60, 22}};

// ------------------------------------------------------------ score_path

struct ScoreCase {
    const char* what;
    double height, thickness;
    std::vector<PlateHole> holes;
    Path path;
    bool valid;
    double score, correction;
};

TEST(PlateTensionScore, PathsOfATable)
{
    const std::vector<PlateHole> stagger{{20, 45, 20}, {50, 15, 20}};
    const std::vector<PlateHole> column{{20, 45, 20}, {20, 15, 20}};
    const std::vector<PlateHole> wide{{20, 45, 40}, {20, 15, 40}};
    const std::vector<ScoreCase> cases{
        // (20,60)-(20,45)-(50,15)-(50,0): holes 20 + 20 = 40; s 30, g 30:
        // 900/120 = 7.5; An = 10 (60 - 40 + 7.5) = 275.
        {"staggered step", 60, 10, stagger, {{20, 60}, {20, 45}, {50, 15}, {50, 0}}, true, 275.0, 7.5},
        // Ending at (20, 0): a further s 30, g 15: 900/60 = 15, sum 22.5;
        // An = 10 (60 - 40 + 22.5) = 425.
        {"stagger at the edge", 60, 10, stagger, {{20, 60}, {20, 45}, {50, 15}, {20, 0}}, true, 425.0, 22.5},
        // Two holes of one level on one path: a horizontal step, Ag = 600.
        {"one level twice", 60, 10, stagger, {{20, 60}, {20, 45}, {20, 45}, {20, 0}}, false, 600.0, 0.0},
        // A vertical step from the hole at 45 to the hole at 15: Ag.
        {"vertical step between holes", 60, 10, column, {{20, 60}, {20, 45}, {20, 15}, {20, 0}}, false, 600.0, 0.0},
        // The straight section through both holes (its ends at no hole
        // level): 10 (60 - 40) = 200.
        {"straight section deducts both", 60, 10, column, {{20, 60}, {20, 0}}, true, 200.0, 0.0},
        // Holes of 40 + 40 = 80 in a height of 60: An = 10 (60 - 80) < 0 is
        // held at 0 (a section with nothing left, not Ag).
        {"holes take the section", 60, 10, wide, {{20, 60}, {20, 0}}, true, 0.0, 0.0},
        // Levels 5e-7 apart: less than the tolerance, a horizontal step.
        {"levels within the tolerance", 60, 10, {}, {{0, 60}, {30, 60 - 5e-7}, {30, 0}}, false, 600.0, 0.0},
        // Levels 2e-6 apart: a step; s 30, g 2e-6: 900/8e-6 = 1.125e8 added,
        // then s 0 down to the edge: An = 10 (60 + 1.125e8).
        {"levels just beyond the tolerance", 60, 10, {}, {{0, 60}, {30, 60 - 2e-6}, {30, 0}}, true,
         10.0 * (60.0 + 1.125e8), 1.125e8},
        // A path of one point is no section.
        {"one point", 60, 10, stagger, {{20, 60}}, false, 600.0, 0.0},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PathScore s = score_path(c.path, c.holes, c.thickness, c.height);
        EXPECT_EQ(s.valid, c.valid);
        EXPECT_NEAR(s.score, c.score, 1e-6 * std::max(1.0, std::abs(c.score)));
        EXPECT_NEAR(s.correction, c.correction, 1e-6 * std::max(1.0, c.correction));
    }
}

// ------------------------------------------------------------ the search

TEST(PlateTensionSearch, TwoHolesOfOneLevelFindTheStraightSection)
{
    // Holes (20, 25) and (80, 25), d 20, h 50, t 10: a path holds one of
    // them (the other is at its level), so no path scores below
    // 10 (50 - 20) = 300; the straight section through one scores 300.
    RandomEngine random(7);
    const GeneticPath best = genetic_path_search({{20, 25, 20}, {80, 25, 20}}, 10, 50, random);
    EXPECT_NEAR(best.score, 300.0, kEps);
    EXPECT_NEAR(best.correction, 0.0, kEps);
    ASSERT_GE(best.path.size(), 2u);
    EXPECT_EQ(best.path.front().y, 50.0);
    EXPECT_EQ(best.path.back().y, 0.0);
}

TEST(PlateTensionSearch, PathsOfAtMostThreeHolesMissTheFourHoleChain)
{
    // The zig-zag, h 300, t 10. The best path the search can hold: (50,300),
    // (50,240), (80,180), (80,0), whose last segment passes (80,60):
    // 10 (300 - 66 + 900/240) = 2377.5. The four-hole chain
    // 10 (300 - 88 + 3 x 3.75) = 2232.5 is out of its reach.
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        RandomEngine random(seed);
        const GeneticPath best = genetic_path_search(kZigZag, 10, 300, random);
        EXPECT_GE(best.score, 2377.5 - kEps);
        EXPECT_NEAR(score_path(best.path, kZigZag, 10, 300).score, best.score, kEps);
    }
}

TEST(PlateTensionSearch, NeedsTwoHoles)
{
    RandomEngine random(1);
    EXPECT_EQ(refusal([&] { genetic_path_search({{20, 25, 20}}, 10, 50, random); }), "too_few_holes");
}

// ------------------------------------------------------------ evaluation

PlateTensionInput sample(std::vector<PlateHole> holes = {{20, 25, 20}, {80, 25, 20}})
{
    PlateTensionInput in;
    in.width = 100;
    in.height = 50;
    in.thickness = 10;
    in.fy = 240;
    in.fu = 400;
    in.tu = 100;
    in.holes = std::move(holes);
    return in;
}

GeneticSearcher returning(double score)
{
    return [score](const std::vector<PlateHole>&, double, double h) {
        return GeneticPath{score, 0.0, {{0, h}, {0, 0}}};
    };
}

TEST(PlateTensionEvaluation, TheSamplePlate)
{
    // Ag = 10 x 50 = 500; each column 10 (50 - 20) = 300; the search's
    // equal 300 does not replace column 1.
    // phiPn1 = 0.9 x 240 x 500 / 1000 = 108; phiPn2 = 0.75 x 400 x 300 / 1000
    // = 90; phiPn = 90 < Tu = 100: insufficient.
    RandomEngine random(3);
    const PlateTensionResult r = evaluate_plate_tension(sample(), random);
    EXPECT_NEAR(r.gross_area, 500.0, kEps);
    ASSERT_EQ(r.columns.size(), 2u);
    EXPECT_NEAR(r.columns[0].net_area, 300.0, kEps);
    EXPECT_NEAR(r.columns[1].net_area, 300.0, kEps);
    EXPECT_TRUE(r.search_ran);
    EXPECT_NEAR(r.search.score, 300.0, kEps);
    EXPECT_EQ(r.governing, GoverningSection::DirectColumn);
    EXPECT_EQ(r.governing_column, 1);
    EXPECT_NEAR(r.min_an, 300.0, kEps);
    EXPECT_NEAR(r.phi_pn1, 108.0, kEps);
    EXPECT_NEAR(r.phi_pn2, 90.0, kEps);
    EXPECT_NEAR(r.phi_pn, 90.0, kEps);
    EXPECT_FALSE(r.sufficient);
}

TEST(PlateTensionEvaluation, TheSearchGovernsOnlyBelowTheColumns)
{
    struct Case {
        double search_score;
        GoverningSection governing;
        double min_an;
    };
    // Columns 300 each (sample plate); the least chain of two holes of one
    // level is 300 as well.
    const std::vector<Case> cases{
        {300.0, GoverningSection::DirectColumn, 300.0},   // a tie: the column stays
        {299.99, GoverningSection::GeneticSearch, 299.99},  // just below
        {300.01, GoverningSection::DirectColumn, 300.0},  // just above
        {0.0, GoverningSection::GeneticSearch, 0.0},      // nothing left: governs with 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search_score);
        const PlateTensionResult r = evaluate_plate_tension(sample(), returning(c.search_score));
        EXPECT_EQ(r.governing, c.governing);
        EXPECT_NEAR(r.min_an, c.min_an, kEps);
    }
}

TEST(PlateTensionEvaluation, HolesThatTakeTheSectionGovernWithNothingLeft)
{
    // One column of d 30 + 30 = 60 in h 50: An = 10 (50 - 60) < 0, held at 0;
    // it governs, phiPn2 = 0, phiPn = 0 < 100.
    RandomEngine random(1);
    const PlateTensionResult r = evaluate_plate_tension(sample({{20, 15, 30}, {20, 35, 30}}), random);
    EXPECT_FALSE(r.search_ran);
    EXPECT_EQ(r.governing, GoverningSection::DirectColumn);
    EXPECT_NEAR(r.min_an, 0.0, kEps);
    EXPECT_NEAR(r.phi_pn2, 0.0, kEps);
    EXPECT_NEAR(r.phi_pn, 0.0, kEps);
    EXPECT_FALSE(r.sufficient);
}

TEST(PlateTensionEvaluation, BothDirectionsInThePlane)
{
    // Holes (30, 25) and (70, 25), d 20, plate 100 x 50 x 10.
    // X: two columns, each 10 (50 - 20) = 300 of Ag 500.
    // Y: sections across the width, Ag = 10 x 100 = 1000; both holes on the
    // row y = 25: 10 (100 - 40) = 600, drawn from (100, 25) to (0, 25).
    struct Case {
        ForceDirection force;
        double gross, min_an;
        std::size_t columns;
        Path governing_path;
    };
    const std::vector<Case> cases{
        {ForceDirection::X, 500.0, 300.0, 2, {{30, 50}, {30, 0}}},
        {ForceDirection::Y, 1000.0, 600.0, 1, {{100, 25}, {0, 25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.force));
        PlateTensionInput in = sample({{30, 25, 20}, {70, 25, 20}});
        in.force = c.force;
        RandomEngine random(5);
        const PlateTensionResult r = evaluate_plate_tension(in, random);
        EXPECT_NEAR(r.gross_area, c.gross, kEps);
        EXPECT_NEAR(r.min_an, c.min_an, kEps);
        EXPECT_EQ(r.columns.size(), c.columns);
        EXPECT_EQ(r.governing, GoverningSection::DirectColumn);
        ASSERT_EQ(r.governing_path.size(), c.governing_path.size());
        for (std::size_t i = 0; i < c.governing_path.size(); ++i) {
            EXPECT_EQ(r.governing_path[i].x, c.governing_path[i].x);
            EXPECT_EQ(r.governing_path[i].y, c.governing_path[i].y);
        }
    }
}

TEST(PlateTensionEvaluation, TheLeastChainFindsTheFourHoleZigZag)
{
    // See PathsOfAtMostThreeHolesMissTheFourHoleChain: columns x = 50 and
    // x = 80 give 10 (300 - 44) = 2560 each; the search at best 2377.5; the
    // chain through all four 2232.5 governs.
    PlateTensionInput in = sample(kZigZag);
    in.width = 150;
    in.height = 300;
    RandomEngine random(11);
    const PlateTensionResult r = evaluate_plate_tension(in, random);
    EXPECT_NEAR(r.columns[0].net_area, 2560.0, kEps);
    EXPECT_GE(r.search.score, 2377.5 - kEps);
    ASSERT_TRUE(r.least.has_value());
    EXPECT_TRUE(r.least_below_search);
    EXPECT_EQ(r.governing, GoverningSection::LeastChain);
    EXPECT_NEAR(r.min_an, 2232.5, 1e-6);
    EXPECT_EQ(r.governing_path.size(), 6u);
    // phiPn2 = 0.75 x 400 x 2232.5 / 1000 = 669.75
    EXPECT_NEAR(r.phi_pn2, 669.75, 1e-6);
}

TEST(PlateTensionEvaluation, AFailedSearchLeavesTheColumns)
{
    const GeneticSearcher throwing = [](const std::vector<PlateHole>&, double, double) -> GeneticPath {
        throw std::runtime_error("no population");
    };
    const PlateTensionResult r = evaluate_plate_tension(sample(), throwing);
    EXPECT_TRUE(r.search_failed);
    EXPECT_EQ(r.search_failure, "no population");
    EXPECT_EQ(r.governing, GoverningSection::DirectSearchFailed);
    EXPECT_NEAR(r.min_an, 300.0, kEps);  // min(300, Ag 500)
    EXPECT_FALSE(r.least_below_search);

    // The least chain still decides where it is lower: the four-hole zig-zag
    // (2232.5 against columns of 2560).
    PlateTensionInput zig = sample(kZigZag);
    zig.height = 300;
    const PlateTensionResult z = evaluate_plate_tension(zig, throwing);
    EXPECT_TRUE(z.search_failed);
    EXPECT_EQ(z.governing, GoverningSection::LeastChain);
    EXPECT_NEAR(z.min_an, 2232.5, 1e-6);
}

TEST(PlateTensionEvaluation, StatusAtTheDemand)
{
    // phiPn = 90 (the sample plate): Tu 90 is met, 90.01 is not, 89.99 is.
    for (const auto& [tu, sufficient] : std::vector<std::pair<double, bool>>{{90.0, true}, {90.01, false}, {89.99, true}}) {
        SCOPED_TRACE(tu);
        PlateTensionInput in = sample();
        in.tu = tu;
        EXPECT_EQ(evaluate_plate_tension(in, returning(400.0)).sufficient, sufficient);
    }
}

TEST(PlateTensionEvaluation, Refusals)
{
    struct Case {
        const char* code;
        std::function<void(PlateTensionInput&)> change;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases{
        {"force_along_z", [](PlateTensionInput& in) { in.force = ForceDirection::Z; }},
        {"plate_width_not_positive", [](PlateTensionInput& in) { in.width = 0; }},
        {"plate_height_not_positive", [](PlateTensionInput& in) { in.height = -1; }},
        {"plate_thickness_not_positive", [](PlateTensionInput& in) { in.thickness = 0; }},
        {"fy_not_positive", [](PlateTensionInput& in) { in.fy = 0; }},
        {"fu_not_positive", [](PlateTensionInput& in) { in.fu = 0; }},
        {"tu_not_positive", [](PlateTensionInput& in) { in.tu = 0; }},
        {"hole_not_finite", [nan](PlateTensionInput& in) { in.holes[1].x = nan; }},
        {"hole_diameter_not_positive", [](PlateTensionInput& in) { in.holes[0].d = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        PlateTensionInput in = sample();
        c.change(in);
        EXPECT_EQ(refusal([&] { evaluate_plate_tension(in, returning(300.0)); }), c.code);
    }
}

}  // namespace

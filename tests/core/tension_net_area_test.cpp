#include "core/tension/net_area.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace kelvaron::tension;
using kelvaron::RuleError;
using kelvaron::format_fixed;
using kelvaron::optimise::Bit;
using kelvaron::optimise::RandomEngine;

namespace {

std::string code_of(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuleError& e) {
        return e.code();
    }
    return "no error";
}

TensionPathInput plate(double W, double h, double t, std::vector<PlateHole> holes)
{
    TensionPathInput in;
    in.plate = {W, h, t};
    in.fy = 240.0;
    in.fu = 370.0;
    in.holes = std::move(holes);
    return in;
}

std::string points_of(const Path& p)
{
    std::string s;
    for (const PathPoint& q : p) s += "(" + format_fixed(q.x, 0) + "," + format_fixed(q.y, 0) + ")";
    return s;
}

// Every admissible path through holes at distinct heights, by brute force
// over the subsets: the least net area.
double least_by_subsets(const std::vector<PlateHole>& holes, double t, double h)
{
    const std::size_t n = holes.size();
    double least = std::numeric_limits<double>::infinity();
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
        std::vector<std::size_t> chosen;
        for (std::size_t i = 0; i < n; ++i)
            if (mask & (1u << i)) chosen.push_back(i);
        std::stable_sort(chosen.begin(), chosen.end(),
                         [&](std::size_t a, std::size_t b) { return holes[a].y > holes[b].y; });
        const StaggeredPath p = staggered_path(holes, chosen, t, h);
        if (!is_valid_path(p.points, holes)) continue;
        least = std::min(least, p.net_area);
    }
    return least;
}

// Bolt patterns as they are laid out: 2 to 6 columns at a pitch, 1 to 5 rows
// at a gauge, every other column shifted half a gauge in a staggered
// pattern, spacings of 3d to 5d and edges of 1.5d to 2.5d, holes 2 mm over
// the bolt, at most 20 holes.
struct Layout {
    double W, h;
    std::vector<PlateHole> holes;
};
Layout bolt_pattern(RandomEngine& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double bolts[] = {18, 22, 24, 27};
    const double d = bolts[random() % 4];
    const int columns = 2 + int(random() % 5), rows = 1 + int(random() % 5);
    const double pitch = 3 * d + unit(random) * 2 * d, gauge = 3 * d + unit(random) * 2 * d;
    const bool staggered = random() % 2 == 1;
    const double edge = 1.5 * d + unit(random) * d;
    Layout l;
    l.h = 2 * edge + (rows - 1) * gauge + (staggered ? gauge / 2 : 0);
    l.W = 2 * edge + (columns - 1) * pitch;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows && l.holes.size() < 20; ++r)
            l.holes.push_back({edge + c * pitch, edge + r * gauge + (staggered && c % 2 ? gauge / 2 : 0), d + 2});
    return l;
}

}  // namespace

TEST(TensionNetArea, Formulas)
{
    // t (h - sum d + C) held at 0: 10 (80 - 40 + 10) = 500; 10 (80 - 100) < 0.
    EXPECT_DOUBLE_EQ(net_area(10, 80, 40, 10), 500.0);
    EXPECT_DOUBLE_EQ(net_area(10, 80, 100, 0), 0.0);
    EXPECT_DOUBLE_EQ(gross_area(10, 80), 800.0);
    // s^2/(4g): 40^2/160 = 10; nothing without stagger or gauge.
    EXPECT_DOUBLE_EQ(stagger_term(40, 40), 10.0);
    EXPECT_DOUBLE_EQ(stagger_term(0, 40), 0.0);
    EXPECT_DOUBLE_EQ(stagger_term(40, 0), 0.0);
    // (20,80) (20,60) (60,20) (60,0): the vertical ends add nothing; 10.
    EXPECT_DOUBLE_EQ(correction_term({{20, 80}, {20, 60}, {60, 20}, {60, 0}}), 10.0);
    // The zig-zag (0,80) (0,60) (20,40) (0,20) (0,0): 2 * 20^2/80 = 10.
    EXPECT_DOUBLE_EQ(correction_term({{0, 80}, {0, 60}, {20, 40}, {0, 20}, {0, 0}}), 10.0);
}

TEST(TensionNetArea, WorkedExampleTheStaggeredPathGoverns)
{
    // h 80, t 10, holes 20 at (20, 60) and (60, 20): columns 10 (80 - 20) =
    // 600 each; the path (20,80) (20,60) (60,20) (60,0) has s = g = 40,
    // C = 10 and An = 10 (80 - 40 + 10) = 500. Pn1 = 240 * 800 / 1000 = 192,
    // Pn2 = 370 * 500 / 1000 = 185, Pn = 185 kN.
    RandomEngine random(1);
    const auto r = evaluate_tension_path(plate(100, 80, 10, {{20, 60, 20}, {60, 20, 20}}), random);
    ASSERT_EQ(r.columns.size(), 2u);
    EXPECT_DOUBLE_EQ(r.columns[0].net_area, 600.0);
    EXPECT_DOUBLE_EQ(r.columns[1].net_area, 600.0);
    ASSERT_TRUE(r.search_ran);
    EXPECT_EQ(r.search.outcome, SearchOutcome::Found);
    EXPECT_DOUBLE_EQ(r.search_net_area, 500.0);
    EXPECT_DOUBLE_EQ(r.search.path.correction, 10.0);
    EXPECT_EQ(points_of(r.critical_path), "(20,80)(20,60)(60,20)(60,0)");
    EXPECT_DOUBLE_EQ(r.critical_correction, 10.0);
    EXPECT_FALSE(r.least_below_search);
    EXPECT_EQ(r.governing, GoverningPath::GeneticSearch);
    EXPECT_DOUBLE_EQ(r.min_an, 500.0);
    EXPECT_DOUBLE_EQ(r.gross_area, 800.0);
    EXPECT_DOUBLE_EQ(r.pn1, 192.0);
    EXPECT_DOUBLE_EQ(r.pn2, 185.0);
    EXPECT_DOUBLE_EQ(r.pn, 185.0);
}

TEST(TensionNetArea, TheZigZagBackToTheFirstColumnIsFound)
{
    // h 80, t 10, holes 22 at (0,20), (0,60), (20,40): column 1 has
    // 10 (80 - 44) = 360, column 2 10 (80 - 22) = 580; the chain (0,60)
    // (20,40) (0,20) deducts 66 and adds 2 * 20^2/(4 * 20) = 10:
    // 10 (80 - 66 + 10) = 240 mm^2, a third below the column.
    const std::vector<PlateHole> holes{{0, 20, 22}, {0, 60, 22}, {20, 40, 22}};
    const auto exact = least_chain(holes, 10, 80);
    ASSERT_TRUE(exact);
    EXPECT_DOUBLE_EQ(exact->net_area, 240.0);
    EXPECT_EQ(points_of(exact->points), "(0,80)(0,60)(20,40)(0,20)(0,0)");
    RandomEngine random(2);
    const auto r = evaluate_tension_path(plate(100, 80, 10, holes), random);
    EXPECT_DOUBLE_EQ(r.columns[0].net_area, 360.0);
    EXPECT_DOUBLE_EQ(r.columns[1].net_area, 580.0);
    EXPECT_DOUBLE_EQ(r.search_net_area, 240.0);
    EXPECT_DOUBLE_EQ(r.search.path.correction, 10.0);
    EXPECT_EQ(r.governing, GoverningPath::GeneticSearch);
    EXPECT_DOUBLE_EQ(r.min_an, 240.0);
    // Pn2 = 370 * 240 / 1000 = 88.8 kN.
    EXPECT_DOUBLE_EQ(r.pn, 88.8);
}

TEST(TensionNetArea, ColumnsAloneWhenTheHolesShareOneX)
{
    // One hole: 10 (80 - 16) = 640. Three holes at x 30: 10 (80 - 48) = 320;
    // no search, no critical path, the column governs.
    struct Case {
        std::vector<PlateHole> holes;
        double an;
    };
    const Case cases[] = {{{{30, 40, 16}}, 640.0}, {{{30, 10, 16}, {30, 40, 16}, {30, 70, 16}}, 320.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.an);
        RandomEngine random(3);
        const auto r = evaluate_tension_path(plate(100, 80, 10, c.holes), random);
        ASSERT_EQ(r.columns.size(), 1u);
        EXPECT_FALSE(r.search_ran);
        EXPECT_FALSE(r.least);
        EXPECT_TRUE(r.critical_path.empty());
        EXPECT_DOUBLE_EQ(r.search_net_area, 800.0);
        EXPECT_EQ(r.governing, GoverningPath::DirectColumn);
        EXPECT_EQ(r.governing_column, 1);
        EXPECT_DOUBLE_EQ(r.min_an, c.an);
    }
}

TEST(TensionNetArea, ColumnsAreNumberedByXWhateverTheOrderOfEntry)
{
    // x 60 entered first (d 20), then x 20 (d 16): column 1 at x 20 has
    // 10 (80 - 16) = 640, column 2 at x 60 has 600 and governs.
    RandomEngine random(4);
    const auto r = evaluate_tension_path(plate(100, 80, 10, {{60, 40, 20}, {20, 40, 16}}), random);
    ASSERT_EQ(r.columns.size(), 2u);
    EXPECT_DOUBLE_EQ(r.columns[0].x, 20.0);
    EXPECT_DOUBLE_EQ(r.columns[0].net_area, 640.0);
    EXPECT_EQ(r.columns[0].holes, std::vector<std::size_t>{1});
    EXPECT_DOUBLE_EQ(r.columns[1].x, 60.0);
    EXPECT_EQ(r.governing, GoverningPath::DirectColumn);
    EXPECT_EQ(r.governing_column, 2);
    EXPECT_DOUBLE_EQ(r.min_an, 600.0);
}

TEST(TensionNetArea, EqualHolesAtOneHeightKeepTheFirstColumn)
{
    // Two holes 20 at (20,40) and (60,40): no path holds both; the search
    // returns one hole, 600 like the columns, and column 1 keeps governing.
    RandomEngine random(5);
    const auto r = evaluate_tension_path(plate(100, 80, 10, {{20, 40, 20}, {60, 40, 20}}), random);
    ASSERT_TRUE(r.search_ran);
    EXPECT_DOUBLE_EQ(r.search_net_area, 600.0);
    EXPECT_EQ(r.search.path.holes.size(), 1u);
    EXPECT_EQ(r.governing, GoverningPath::DirectColumn);
    EXPECT_EQ(r.governing_column, 1);
    EXPECT_FALSE(r.least_below_search);
}

TEST(TensionNetArea, AHoleOnTheEdgeBelowThePathIsCounted)
{
    // Holes 20 at (20,60), (60,20) and (60,0) on the bottom edge, h 80, t 10.
    // The path ending at (60,0) without that hole cuts it uncounted and is
    // not admissible; the path through it deducts 60 and adds 10:
    // 10 (80 - 60 + 10) = 300, below column 2's 10 (80 - 40) = 400.
    const std::vector<PlateHole> holes{{20, 60, 20}, {60, 20, 20}, {60, 0, 20}};
    EXPECT_FALSE(is_valid_path({{20, 80}, {20, 60}, {60, 20}, {60, 0}}, holes));
    EXPECT_TRUE(is_valid_path({{20, 80}, {20, 60}, {60, 20}, {60, 0}, {60, 0}}, holes));
    const auto exact = least_chain(holes, 10, 80);
    ASSERT_TRUE(exact);
    EXPECT_DOUBLE_EQ(exact->net_area, 300.0);
    RandomEngine random(6);
    const auto r = evaluate_tension_path(plate(100, 80, 10, holes), random);
    EXPECT_DOUBLE_EQ(r.search_net_area, 300.0);
    EXPECT_TRUE(is_valid_path(r.critical_path, holes));
    EXPECT_DOUBLE_EQ(r.min_an, 300.0);
}

TEST(TensionNetArea, DiametersFillingAColumnGiveNoStrength)
{
    // Holes 50 and 40 at x 30 in h 80: 10 (80 - 90) < 0 -> 0, Pn2 = Pn = 0.
    RandomEngine random(7);
    const auto r = evaluate_tension_path(plate(100, 80, 10, {{30, 20, 50}, {30, 60, 40}, {70, 40, 16}}), random);
    EXPECT_DOUBLE_EQ(r.columns[0].net_area, 0.0);
    EXPECT_DOUBLE_EQ(r.min_an, 0.0);
    EXPECT_DOUBLE_EQ(r.pn2, 0.0);
    EXPECT_DOUBLE_EQ(r.pn, 0.0);
    EXPECT_DOUBLE_EQ(r.pn1, 192.0);
}

TEST(TensionNetArea, Admissibility)
{
    // Holes: column x 0 at y 60 and 20, (20, 40), (20, 60) and one on the
    // top edge at (50, 80).
    const std::vector<PlateHole> holes{{0, 60, 20}, {0, 20, 20}, {20, 40, 20}, {20, 60, 20}, {50, 80, 20}};
    struct Case {
        const char* what;
        Path path;
        bool valid;
    };
    const Case cases[] = {
        {"fewer than two points", {{0, 80}}, true},
        {"the zig-zag back to column 1", {{0, 80}, {0, 60}, {20, 40}, {0, 20}, {0, 0}}, true},
        {"two holes of one column in a row", {{0, 80}, {0, 60}, {0, 20}, {0, 0}}, true},
        {"a horizontal segment", {{20, 80}, {20, 60}, {0, 60}, {0, 20}, {0, 0}}, false},
        {"a point between the ends that is no hole", {{0, 80}, {0, 60}, {10, 30}, {10, 0}}, false},
        {"the lower hole of a column cut uncounted", {{0, 80}, {0, 60}, {0, 0}}, false},
        {"the upper hole of a column cut uncounted", {{0, 80}, {0, 20}, {0, 0}}, false},
        {"a hole on the top edge cut uncounted", {{50, 80}, {20, 40}, {20, 0}}, false},
        {"a hole on the top edge counted", {{50, 80}, {50, 80}, {20, 40}, {20, 0}}, true},
        {"a diagonal through a hole centre", {{0, 80}, {0, 60}, {40, 20}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(is_valid_path(c.path, holes), c.valid);
    }
    // Two holes at one centre: a path counts one of them, never both.
    const std::vector<PlateHole> twins{{30, 40, 20}, {30, 40, 20}};
    EXPECT_TRUE(is_valid_path({{30, 80}, {30, 40}, {30, 0}}, twins));
    EXPECT_FALSE(is_valid_path({{30, 80}, {30, 40}, {30, 40}, {30, 0}}, twins));
}

TEST(TensionNetArea, TheLeastChainIsTheLeastOfAllAdmissiblePaths)
{
    // Small random layouts (2 to 10 holes, often at shared x or y): the chain
    // equals the least over every subset of holes.
    RandomEngine random(424242);
    std::uniform_int_distribution<int> x(0, 6), y(0, 6), d(12, 26), n(2, 10);
    for (int layout = 0; layout < 150; ++layout) {
        std::vector<PlateHole> holes;
        const int count = n(random);
        for (int i = 0; i < count; ++i) holes.push_back({x(random) * 20.0, y(random) * 20.0, double(d(random))});
        SCOPED_TRACE(layout);
        const auto chain = least_chain(holes, 8, 120);
        ASSERT_TRUE(chain);
        EXPECT_NEAR(chain->net_area, least_by_subsets(holes, 8, 120), 1e-9);
        EXPECT_TRUE(is_valid_path(chain->points, holes));
        EXPECT_NEAR(chain->correction, correction_term(chain->points), 1e-12);
    }
    EXPECT_EQ(code_of([] { least_chain({}, 10, 80); }), "no_holes");
}

TEST(TensionNetArea, TheSearchFindsTheExhaustiveOptimumOnSmallPlates)
{
    // 300 plates of 2 to 7 holes on a 20 mm grid (shared columns and rows,
    // holes on the edges, coincident holes): the search's path is the least
    // of every subset of holes.
    RandomEngine layouts(4242);
    std::uniform_int_distribution<int> x(0, 6), y(0, 6), d(12, 26);
    for (int k = 0; k < 300; ++k) {
        std::vector<PlateHole> holes;
        const int count = 2 + k % 6;
        for (int i = 0; i < count; ++i) holes.push_back({x(layouts) * 20.0, y(layouts) * 20.0, double(d(layouts))});
        SCOPED_TRACE(k);
        RandomEngine random(1000 + k);
        const PathSearch s = find_critical_path(holes, 8, 120, random);
        EXPECT_NEAR(s.path.net_area, least_by_subsets(holes, 8, 120), 1e-9);
    }
}

TEST(TensionNetArea, TheSearchFindsTheLeastChainOnBoltPatterns)
{
    // 120 bolt patterns of up to 20 holes, each search with its own seed.
    RandomEngine layouts(2024);
    for (int k = 0; k < 120; ++k) {
        const Layout l = bolt_pattern(layouts);
        if (l.holes.size() < 2) continue;
        SCOPED_TRACE(k);
        const auto exact = least_chain(l.holes, 10, l.h);
        ASSERT_TRUE(exact);
        RandomEngine random(99 + k);
        const PathSearch s = find_critical_path(l.holes, 10, l.h, random);
        EXPECT_EQ(s.outcome, SearchOutcome::Found);
        EXPECT_NEAR(s.path.net_area, exact->net_area, 1e-9 * 10 * l.h);
        EXPECT_TRUE(is_valid_path(s.path.points, l.holes));
    }
}

TEST(TensionNetArea, SearchSettings)
{
    struct Case {
        std::size_t holes, population;
    };
    const Case cases[] = {{1, 100}, {6, 100}, {7, 128}, {8, 200}, {40, 200}, {1000, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holes);
        const auto s = path_search_settings(c.holes);
        EXPECT_EQ(s.population, c.population);
        EXPECT_EQ(s.generations, 100);
        EXPECT_DOUBLE_EQ(s.crossover_probability, 0.8);
        EXPECT_DOUBLE_EQ(s.mutation_probability, 0.2);
        EXPECT_EQ(s.tournament_size, 3u);
        EXPECT_EQ(s.goal, kelvaron::optimise::Goal::Minimise);
    }
}

TEST(TensionNetArea, FitnessOfIndividuals)
{
    // h 80, t 10; holes 20 at (20,60), (60,20), (60,60).
    const std::vector<PlateHole> holes{{20, 60, 20}, {60, 20, 20}, {60, 60, 20}};
    struct Case {
        std::vector<Bit> bits;
        double fitness;
    };
    const Case cases[] = {
        {{0, 0, 0}, 800.0},  // none: t h
        {{1, 0, 0}, 600.0},  // one hole: 10 (80 - 20)
        {{1, 1, 0}, 500.0},  // the worked example
        // (60,60) and (20,60) at one height: the first in list order stays,
        // (20,60) with (60,20) as above.
        {{1, 1, 1}, 500.0},
        {{0, 1, 1}, 400.0},  // one column: 10 (80 - 40)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fitness);
        EXPECT_DOUBLE_EQ(path_fitness(c.bits, holes, 10, 80), c.fitness);
    }
    // Fewer than two holes: no search.
    RandomEngine random(8);
    const PathSearch s = find_critical_path({{20, 60, 20}}, 10, 80, random);
    EXPECT_EQ(s.outcome, SearchOutcome::NotRun);
    EXPECT_DOUBLE_EQ(s.path.net_area, 800.0);
    EXPECT_TRUE(s.path.points.empty());
}

TEST(TensionNetArea, AFailedSearchLeavesTheColumnsAndTheLeastChain)
{
    // The search throws: the columns govern as "Direct (GA Failed)" with
    // min(least column, Ag); the search's net area is Ag.
    const PathSearcher failing = [](const std::vector<PlateHole>&, double, double) -> PathSearch {
        throw std::runtime_error("out of memory");
    };
    const auto r = evaluate_tension_path(plate(100, 80, 10, {{20, 40, 20}, {60, 40, 20}}), failing);
    EXPECT_TRUE(r.search_failed);
    EXPECT_EQ(r.search_failure, "out of memory");
    EXPECT_DOUBLE_EQ(r.search_net_area, 800.0);
    EXPECT_EQ(r.governing, GoverningPath::DirectSearchFailed);
    EXPECT_DOUBLE_EQ(r.min_an, 600.0);
    // The drawn path is the least chain's, one hole (not below the columns).
    EXPECT_TRUE(r.critical_is_least_chain);
    EXPECT_EQ(points_of(r.critical_path), "(20,80)(20,40)(20,0)");

    // Where the least chain lies below the columns it still governs: 500.
    const auto s = evaluate_tension_path(plate(100, 80, 10, {{20, 60, 20}, {60, 20, 20}}), failing);
    EXPECT_TRUE(s.search_failed);
    EXPECT_EQ(s.governing, GoverningPath::ExactSearch);
    EXPECT_DOUBLE_EQ(s.min_an, 500.0);
    EXPECT_TRUE(s.least_below_search);
    EXPECT_EQ(points_of(s.critical_path), "(20,80)(20,60)(60,20)(60,0)");
}

TEST(TensionNetArea, TheLeastChainGovernsBelowAPoorSearch)
{
    // A search that returns only the first hole's column (600): the chain of
    // 500 lies below it and below the columns.
    const PathSearcher poor = [](const std::vector<PlateHole>& holes, double t, double h) {
        PathSearch s;
        s.outcome = SearchOutcome::Fallback;
        s.path = staggered_path(holes, {0}, t, h);
        return s;
    };
    const auto r = evaluate_tension_path(plate(100, 80, 10, {{20, 60, 20}, {60, 20, 20}}), poor);
    EXPECT_DOUBLE_EQ(r.search_net_area, 600.0);
    ASSERT_TRUE(r.least);
    EXPECT_TRUE(r.least_below_search);
    EXPECT_TRUE(r.critical_is_least_chain);
    EXPECT_DOUBLE_EQ(r.critical_correction, 10.0);
    EXPECT_EQ(r.governing, GoverningPath::ExactSearch);
    EXPECT_DOUBLE_EQ(r.min_an, 500.0);
    EXPECT_DOUBLE_EQ(r.pn, 185.0);
}

TEST(TensionNetArea, Refusals)
{
    const std::vector<PlateHole> one{{20, 40, 16}};
    struct Case {
        TensionPathInput in;
        const char* code;
    };
    auto with = [&](auto change) {
        TensionPathInput in = plate(100, 80, 10, one);
        change(in);
        return in;
    };
    const Case cases[] = {
        {with([](auto& in) { in.plate.width = 0; }), "plate_width_not_positive"},
        {with([](auto& in) { in.plate.height = -1; }), "plate_height_not_positive"},
        {with([](auto& in) { in.plate.thickness = 0; }), "plate_thickness_not_positive"},
        {with([](auto& in) { in.fy = 0; }), "fy_not_positive"},
        {with([](auto& in) { in.fu = -5; }), "fu_not_positive"},
        {with([](auto& in) { in.holes.clear(); }), "no_holes"},
        {with([](auto& in) { in.holes[0].d = 0; }), "hole_diameter_not_positive"},
        {with([](auto& in) { in.holes[0].x = -0.01; }), "hole_outside_plate"},
        {with([](auto& in) { in.holes[0].x = 100.01; }), "hole_outside_plate"},
        {with([](auto& in) { in.holes[0].y = -0.01; }), "hole_outside_plate"},
        {with([](auto& in) { in.holes[0].y = 80.01; }), "hole_outside_plate"},
        {with([](auto& in) { in.holes[0].y = std::nan(""); }), "hole_outside_plate"},
        // Centres on the edges are inside.
        {with([](auto& in) { in.holes = {{0, 0, 16}, {100, 80, 16}}; }), "no error"},
        {with([](auto& in) { in.plate.thickness = 1e300; in.plate.height = 1e300; in.holes[0].y = 10; }),
         "result_not_finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        RandomEngine random(9);
        EXPECT_EQ(code_of([&] { evaluate_tension_path(c.in, random); }), c.code);
    }
}

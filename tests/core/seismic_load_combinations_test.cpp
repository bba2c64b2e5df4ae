/*
 * Checks how gravity and earthquake loads are summed into the seismic combination sets and how the
 * overstrength factors that scale the earthquake terms are chosen from text labels. Loads and
 * factors go into the calculators, which give lists of combinations in a fixed sign order together
 * with their extremes, and the tests compare these with values worked by hand. Results with X
 * primary are also compared between the one-direction and the two-direction calculators, so the
 * two routes must stay in step. Later tests pin down the exact order of additions, the refusal
 * codes, and what happens to a label that is not recognised. No state is shared between the tests,
 * so they can run in any order.
 */
#include "core/seismic/load_combinations.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "rule_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace kelvaron::seismic;
using kelvaron::format_fixed;
using kelvaron::RuleError;
using kelvaron::test_support::refusal;

namespace {

// Has to be a macro for a string literal, because it is joined to its neighbours by literal
// concatenation, as in "(" OMEGA "0=3)". A const char* variable could not be used that way.
#define OMEGA "\u03A9"

using Texts = std::vector<std::string>;

// Keeps only the values, as text and in list order. Comparing two such lists therefore checks the
// count and the order as well as the numbers, while differences beyond the printed decimals do not
// matter.
Texts shown(const std::vector<Combination>& combinations)
{
    Texts out;
    for (const auto& c : combinations) out.push_back(format_fixed(c.value));
    return out;
}

}  // namespace

// The expected lists follow the sign patterns: the Ey term flips fastest, then Ex, then Ev. In the
// first case a2 differs from a1 only in Ey, 170 + 60 - 27 + 5 + 2 = 210, and a5 only in Ev, 170 +
// 60 + 27 - 5 + 2 = 254.
TEST(SeismicLoadCombinations, SetsAAndBWithTheirExtremes)
{
    // D 100, L 50, S 10, Ex 20, Ey 30, Ev 5.
    // a = 120 + 50 ± Ex·Ω0x ± 0.3·30·Ω0y ± 5 + 2;  b = 90 ± Ex·Ω0x ± 9·Ω0y ± 5.
    struct Case {
        const char* name;
        // Filled by position as D, L, S, Ex, Ey, Ev. All are plain numbers, so a changed field
        // order would still compile and shift the loads of the cases.
        SeismicLoads loads;
        Overstrength omega;
        Texts a, b;
        // The last pair runs over both sets together. In the first case the overall minimum -2
        // comes from b8 and the overall maximum 264 from a1.
        const char *min_a, *max_a, *min_b, *max_b, *min, *max;
    };
    const Case cases[] = {
        // Ω0 3 both ways: ±60, ±27.  a1 = 170+60+27+5+2 = 264, a8 = 170-60-27-5+2 = 80,
        // b1 = 90+60+27+5 = 182, b8 = 90-60-27-5 = -2.
        {"moment frame", {100, 50, 10, 20, 30, 5}, {3, 3},
         {"264.00", "210.00", "144.00", "90.00", "254.00", "200.00", "134.00", "80.00"},
         {"182.00", "128.00", "62.00", "8.00", "172.00", "118.00", "52.00", "-2.00"},
         "80.00", "264.00", "-2.00", "182.00", "-2.00", "264.00"},
        // Ω0x 2, Ω0y 2.5: ±40, ±22.5.  a1 = 170+40+22.5+5+2 = 239.5,
        // a8 = 170-40-22.5-5+2 = 104.5, b1 = 90+40+22.5+5 = 157.5, b8 = 90-40-22.5-5 = 22.5.
        {"braced X, dual Y", {100, 50, 10, 20, 30, 5}, {2, 2.5},
         {"239.50", "194.50", "159.50", "114.50", "229.50", "184.50", "149.50", "104.50"},
         {"157.50", "112.50", "77.50", "32.50", "147.50", "102.50", "67.50", "22.50"},
         "104.50", "239.50", "22.50", "157.50", "22.50", "239.50"},
        // Ex = -20 with Ω0 3: the Ex term is -60 in the patterns with "+"; a3 =
        // 170 - (-60) + 27 + 5 + 2 = 264.  Ey = -30 and Ev = -5 flip their terms too:
        // a1 = 170 - 60 - 27 - 5 + 2 = 80, b1 = 90 - 60 - 27 - 5 = -2.
        {"negative earthquakes", {100, 50, 10, -20, -30, -5}, {3, 3},
         {"80.00", "134.00", "200.00", "254.00", "90.00", "144.00", "210.00", "264.00"},
         {"-2.00", "52.00", "118.00", "172.00", "8.00", "62.00", "128.00", "182.00"},
         "80.00", "264.00", "-2.00", "182.00", "-2.00", "264.00"},
        // Without Ω0 (both 1): a1 = 120+50+20+9+5+2 = 206, b8 = 90-20-9-5 = 56.
        {"without overstrength", {100, 50, 10, 20, 30, 5}, {1, 1},
         {"206.00", "188.00", "166.00", "148.00", "196.00", "178.00", "156.00", "138.00"},
         {"124.00", "106.00", "84.00", "66.00", "114.00", "96.00", "74.00", "56.00"},
         "138.00", "206.00", "56.00", "124.00", "56.00", "206.00"},
        // Zero gravity loads are fine: a = ±Ex ±0.3Ey ±Ev; a1 = 20+9+5 = 34.
        {"earthquake only", {0, 0, 0, 20, 30, 5}, {1, 1},
         {"34.00", "16.00", "-6.00", "-24.00", "24.00", "6.00", "-16.00", "-34.00"},
         {"34.00", "16.00", "-6.00", "-24.00", "24.00", "6.00", "-16.00", "-34.00"},
         "-34.00", "34.00", "-34.00", "34.00", "-34.00", "34.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = calculate_load_combinations(c.loads, c.omega);
        EXPECT_EQ(shown(r.a), c.a);
        EXPECT_EQ(shown(r.b), c.b);
        EXPECT_EQ(format_fixed(r.a_extremes.min), c.min_a);
        EXPECT_EQ(format_fixed(r.a_extremes.max), c.max_a);
        EXPECT_EQ(format_fixed(r.b_extremes.min), c.min_b);
        EXPECT_EQ(format_fixed(r.b_extremes.max), c.max_b);
        EXPECT_EQ(format_fixed(r.all.min), c.min);
        EXPECT_EQ(format_fixed(r.all.max), c.max);
        // The result carries the loads and factors it was computed from, unchanged, so a caller
        // can show them beside the combinations.
        EXPECT_DOUBLE_EQ(r.omega.x, c.omega.x);
        EXPECT_DOUBLE_EQ(r.loads.Ex, c.loads.Ex);
        // k is the number printed with a combination and starts at 1, while the vector starts at
        // 0: a1 is r.a[0] and a8 is r.a[7].
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(r.a[k - 1].k, k);
            EXPECT_EQ(r.a[k - 1].set, CombinationSet::A);
            EXPECT_EQ(r.b[k - 1].set, CombinationSet::B);
        }
    }
}

// The position of a pattern is part of the contract, since combinations are referred to by number.
// Sets C and D have no vertical term: their ev sign is 0 rather than ±1, which halves the patterns
// from eight to four.
TEST(SeismicLoadCombinations, SignPatternsRunInTheirFixedOrder)
{
    struct Case {
        CombinationSet set;
        std::vector<TermSigns> signs;
    };
    const Case cases[] = {
        {CombinationSet::A,
         {{1, 1, 1}, {1, -1, 1}, {-1, 1, 1}, {-1, -1, 1},
          {1, 1, -1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, -1}}},
        {CombinationSet::B,
         {{1, 1, 1}, {1, -1, 1}, {-1, 1, 1}, {-1, -1, 1},
          {1, 1, -1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, -1}}},
        {CombinationSet::C, {{1, 1, 0}, {1, -1, 0}, {-1, 1, 0}, {-1, -1, 0}}},
        {CombinationSet::D, {{1, 1, 0}, {1, -1, 0}, {-1, 1, 0}, {-1, -1, 0}}},
    };
    for (const auto& c : cases) {
        // The cast gives the trace a plain number to print for the set.
        SCOPED_TRACE(static_cast<int>(c.set));
        // Loads and factors are all 1 because only the signs are looked at here, not the values.
        const auto combos = combine(c.set, {1, 1, 1, 1, 1, 1}, {1, 1});
        // Must stop the test on a mismatch, since the loop below indexes combos by the length of
        // the expected list.
        ASSERT_EQ(combos.size(), c.signs.size());
        for (std::size_t i = 0; i < c.signs.size(); ++i) {
            EXPECT_EQ(combos[i].signs.ex, c.signs[i].ex) << i;
            EXPECT_EQ(combos[i].signs.ey, c.signs[i].ey) << i;
            EXPECT_EQ(combos[i].signs.ev, c.signs[i].ev) << i;
        }
        // Valid numbers run from 1 to the length of the set's pattern list. Both neighbours of
        // that range are refused: 0 and 9 for A and B, 0 and 5 for C and D.
        EXPECT_EQ(refusal([&] { term_signs(c.set, 0); }), "combination_out_of_range");
        EXPECT_EQ(refusal([&] { term_signs(c.set, int(c.signs.size()) + 1); }),
                  "combination_out_of_range");
    }
}

// Both orthogonal cases: X primary (1.0 Ex + 0.3 Ey) and Y primary (0.3 Ex +
// 1.0 Ey); the extremes run over both, and either direction may govern.
TEST(SeismicLoadCombinations, BothDirectionsPrimary)
{
    struct Case {
        const char* name;
        SeismicLoads loads;
        Overstrength omega;
        // Only the lists with Y primary are written out; those with X primary are taken from the
        // one-direction calculator below. The sign order stays the same, Ey fastest, so in the
        // first case the second value falls by twice the full Ey term: 285 - 2·90 = 105.
        Texts a_y, b_y;
        const char *min_a, *max_a, *min_b, *max_b, *min, *max;
    };
    const Case cases[] = {
        // Ω0 3: Y primary ±18 (0.3·20·3), ±90 (1.0·30·3): a = 172 ± 18 ± 90 ± 5, b = 90 ± 18 ± 90 ± 5.
        // Y governs: max 285 (X alone 264), min -23 (X alone -2).
        {"Ey larger, moment frame", {100, 50, 10, 20, 30, 5}, {3, 3},
         {"285.00", "105.00", "249.00", "69.00", "275.00", "95.00", "239.00", "59.00"},
         {"203.00", "23.00", "167.00", "-13.00", "193.00", "13.00", "157.00", "-23.00"},
         "59.00", "285.00", "-23.00", "203.00", "-23.00", "285.00"},
        // Ex 30, Ey 20: X primary gives a1 = 172 + 90 + 18 + 5 = 285 and b8 = 90 - 113 = -23;
        // Y primary only 172 + 27 + 60 + 5 = 264 and 90 - 92 = -2: X governs.
        {"Ex larger, moment frame", {100, 50, 10, 30, 20, 5}, {3, 3},
         {"264.00", "144.00", "210.00", "90.00", "254.00", "134.00", "200.00", "80.00"},
         {"182.00", "62.00", "128.00", "8.00", "172.00", "52.00", "118.00", "-2.00"},
         "59.00", "285.00", "-23.00", "203.00", "-23.00", "285.00"},
        // Ω0x 2, Ω0y 2.5: Y primary ±12, ±75: a9 = 172 + 12 + 75 + 5 = 264, b16 = 90 - 92 = -2;
        // X primary 239.5 and 22.5 (a8 = 104.5, b1 = 157.5).
        {"braced X, dual Y", {100, 50, 10, 20, 30, 5}, {2, 2.5},
         {"264.00", "114.00", "240.00", "90.00", "254.00", "104.00", "230.00", "80.00"},
         {"182.00", "32.00", "158.00", "8.00", "172.00", "22.00", "148.00", "-2.00"},
         "80.00", "264.00", "-2.00", "182.00", "-2.00", "264.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OrthogonalCombinations r = calculate_orthogonal_load_combinations(c.loads, c.omega);
        const SeismicCombinations x = calculate_load_combinations(c.loads, c.omega);
        // Adding the second direction must leave the X-primary lists as they were, in value and in
        // order.
        EXPECT_EQ(shown(r.a_x), shown(x.a));
        EXPECT_EQ(shown(r.b_x), shown(x.b));
        EXPECT_EQ(shown(r.a_y), c.a_y);
        EXPECT_EQ(shown(r.b_y), c.b_y);
        // These extremes span the X-primary and Y-primary lists of a set. In the second case the
        // minimum 59 is an X-primary value, 172 - 90 - 18 - 5, though the smallest entry in a_y is
        // 80.
        EXPECT_EQ(format_fixed(r.a_extremes.min), c.min_a);
        EXPECT_EQ(format_fixed(r.a_extremes.max), c.max_a);
        EXPECT_EQ(format_fixed(r.b_extremes.min), c.min_b);
        EXPECT_EQ(format_fixed(r.b_extremes.max), c.max_b);
        EXPECT_EQ(format_fixed(r.all.min), c.min);
        EXPECT_EQ(format_fixed(r.all.max), c.max);
        for (const auto& k : r.a_x) EXPECT_EQ(k.primary, PrimaryDirection::X);
        for (const auto& k : r.b_y) EXPECT_EQ(k.primary, PrimaryDirection::Y);
    }
    // The factors of each direction.
    EXPECT_DOUBLE_EQ(direction_factors(PrimaryDirection::X).ex, 1.0);
    // The secondary direction keeps 0.3 of its earthquake. The overstrength factor is applied on
    // top, so Ey 30 with a factor of 3 gives 0.3·30·3 = 27 when X is primary.
    EXPECT_DOUBLE_EQ(direction_factors(PrimaryDirection::X).ey, 0.3);
    EXPECT_DOUBLE_EQ(direction_factors(PrimaryDirection::Y).ex, 0.3);
    EXPECT_DOUBLE_EQ(direction_factors(PrimaryDirection::Y).ey, 1.0);
}

TEST(SeismicLoadCombinations, SetsCAndDLeaveOutTheVerticalEarthquake)
{
    // D 100, L 50, S 10, Ex 40, Ey 20 with Ω0 2 both ways; Ev 5 does not enter.
    // c = 141 + 25 ± 80 ± 12 + 2: c1 260, c2 236, c3 100, c4 76;
    // d = 69 ± 80 ± 12: d1 161, d2 137, d3 1, d4 -23.
    const auto r = calculate_load_combinations_without_vertical({100, 50, 10, 40, 20, 5}, {2, 2});
    // Ev is passed as 5 on purpose. If it entered with its full value as in sets a and b, c1 would
    // read 265 instead of 260.
    EXPECT_EQ(shown(r.c), (Texts{"260.00", "236.00", "100.00", "76.00"}));
    EXPECT_EQ(shown(r.d), (Texts{"161.00", "137.00", "1.00", "-23.00"}));
    EXPECT_EQ(format_fixed(r.c_extremes.min), "76.00");
    EXPECT_EQ(format_fixed(r.d_extremes.max), "161.00");
    EXPECT_EQ(format_fixed(r.all.min), "-23.00");
    EXPECT_EQ(format_fixed(r.all.max), "260.00");

    // Ω0x 2, Ω0y 1 (the braced designer's unknown "Dual/Combined" label):
    // a1 = 120 + 50 + 80 + 6 + 5 + 2 = 263.
    EXPECT_EQ(format_fixed(combine(CombinationSet::A, {100, 50, 10, 40, 20, 5}, {2, 1})[0].value),
              "263.00");
}

// The c and d sets with each direction primary: c5..c8 and d5..d8 take
// 0.3 Ex Ω0x + 1.0 Ey Ω0y; the extremes run over both cases.
TEST(SeismicLoadCombinations, SetsCAndDWithBothDirectionsPrimary)
{
    struct Case {
        const char* name;
        SeismicLoads loads;
        Overstrength omega;
        Texts c_y, d_y;
        // No columns for the overall extremes are needed. Both sets carry the same ± terms, but
        // the gravity part is 168 in c and 69 in d, so with these loads the overall maximum lies
        // in c and the overall minimum in d.
        const char *min_c, *max_c, *min_d, *max_d;
    };
    const Case cases[] = {
        // Ex 20, Ey 40, Ω0 2: X primary c = 168 ± 40 ± 24 (max 232), d = 69 ± 40 ± 24 (min 5);
        // Y primary c = 168 ± 12 ± 80: c5 260, d = 69 ± 12 ± 80: d8 -23. Y governs.
        {"Ey larger", {100, 50, 10, 20, 40, 5}, {2, 2},
         {"260.00", "100.00", "236.00", "76.00"}, {"161.00", "1.00", "137.00", "-23.00"},
         "76.00", "260.00", "-23.00", "161.00"},
        // Ex 40, Ey 20: X primary c1 260, d4 -23; Y primary 168 ± 24 ± 40 (max 232),
        // 69 ± 24 ± 40 (min 5). X governs.
        {"Ex larger", {100, 50, 10, 40, 20, 5}, {2, 2},
         {"232.00", "152.00", "184.00", "104.00"}, {"133.00", "53.00", "85.00", "5.00"},
         "76.00", "260.00", "-23.00", "161.00"},
        // Ex 40, Ey 30, Ω0x 2, Ω0y 3: X primary 168 ± 80 ± 27 (c1 275), 69 ± 80 ± 27 (d4 -38);
        // Y primary 168 ± 24 ± 90: c5 282, 69 ± 24 ± 90: d8 -45. Y governs by Ω0y.
        {"braced X, moment Y", {100, 50, 10, 40, 30, 5}, {2, 3},
         {"282.00", "102.00", "234.00", "54.00"}, {"183.00", "3.00", "135.00", "-45.00"},
         "54.00", "282.00", "-45.00", "183.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument picks the pair of sets: LeftOut puts c and d into first and second,
        // Included puts a and b there.
        const OrthogonalSets r = calculate_orthogonal_sets(c.loads, c.omega, VerticalEarthquake::LeftOut);
        const SeismicCombinationsWithoutVertical x = calculate_load_combinations_without_vertical(c.loads, c.omega);
        EXPECT_EQ(shown(r.first_x), shown(x.c));
        EXPECT_EQ(shown(r.second_x), shown(x.d));
        EXPECT_EQ(shown(r.first_y), c.c_y);
        EXPECT_EQ(shown(r.second_y), c.d_y);
        EXPECT_EQ(format_fixed(r.first_extremes.min), c.min_c);
        EXPECT_EQ(format_fixed(r.first_extremes.max), c.max_c);
        EXPECT_EQ(format_fixed(r.second_extremes.min), c.min_d);
        EXPECT_EQ(format_fixed(r.second_extremes.max), c.max_d);
        EXPECT_EQ(format_fixed(r.all.min), c.min_d);
        EXPECT_EQ(format_fixed(r.all.max), c.max_c);
    }
}

TEST(SeismicLoadCombinations, BothCasesListedAndNumberedOn)
{
    // c1..c4 X primary, c5..c8 Y primary, then d1..d8; a1..a16, b1..b16.
    const SeismicLoads l{100, 50, 10, 20, 40, 5};
    // Listing flattens the four groups in the order first set X, first set Y, second set X, second
    // set Y. The numbering runs on through both directions and restarts at the second set.
    const auto cd = listed(calculate_orthogonal_sets(l, {2, 2}, VerticalEarthquake::LeftOut));
    ASSERT_EQ(cd.size(), 16u);
    for (std::size_t i = 0; i < cd.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cd[i].set, i < 8 ? CombinationSet::C : CombinationSet::D);
        // Traced for i = 5: set C, number 5 % 8 + 1 = 6, Y primary, so c6. For i = 12: set D,
        // number 5, Y primary, so d5.
        EXPECT_EQ(listed_number(cd[i]), int(i % 8) + 1);
        EXPECT_EQ(cd[i].primary, i % 8 < 4 ? PrimaryDirection::X : PrimaryDirection::Y);
    }
    const OrthogonalSets ab = calculate_orthogonal_sets(l, {2, 2}, VerticalEarthquake::Included);
    const auto all = listed(ab);
    // With the vertical earthquake each group has eight entries, so index 8 is a9, index 16 is b1
    // and the last entry is b16.
    ASSERT_EQ(all.size(), 32u);
    EXPECT_EQ(listed_number(all[8]), 9);  // a9, the first with Y primary
    EXPECT_EQ(all[8].primary, PrimaryDirection::Y);
    EXPECT_EQ(all[16].set, CombinationSet::B);
    EXPECT_EQ(listed_number(all.back()), 16);
    // The a and b sets are those of the seismic load-combination window.
    const OrthogonalCombinations w = calculate_orthogonal_load_combinations(l, {2, 2});
    EXPECT_EQ(shown(ab.first_y), shown(w.a_y));
    EXPECT_EQ(shown(ab.second_y), shown(w.b_y));
    // Compared exactly, not within a tolerance: both calculators have to arrive at the same bits
    // for the same loads.
    EXPECT_EQ(ab.all.min, w.all.min);
    EXPECT_EQ(ab.all.max, w.all.max);
}

TEST(SeismicLoadCombinations, SummedLeftToRightAsWritten)
{
    // Values whose sum depends on the order of the additions.
    const SeismicLoads l{0.1, 0.7, 0.3, 0.11, 0.37, 1e-17};
    const Overstrength o{3, 2.5};
    const auto a = combine(CombinationSet::A, l, o);
    const auto b = combine(CombinationSet::B, l, o);
    // Exact equality is intended, so regrouping the terms or the factors within a product can fail
    // the test even when the result is mathematically equal. This is a2, with signs + - +.
    EXPECT_EQ(a[1].value, 1.2 * 0.1 + 0.7 + 1.0 * 0.11 * 3 - 0.3 * 0.37 * 2.5 + 1e-17 + 0.2 * 0.3);
    // This is b7, with signs - + -.
    EXPECT_EQ(b[6].value, 0.9 * 0.1 - 1.0 * 0.11 * 3 + 0.3 * 0.37 * 2.5 - 1e-17);
    const auto c = combine(CombinationSet::C, l, o);
    // This is c3, with signs - + and no vertical term; the snow term still comes last.
    EXPECT_EQ(c[2].value, 1.41 * 0.1 + 0.5 * 0.7 - 1.0 * 0.11 * 3 + 0.3 * 0.37 * 2.5 + 0.2 * 0.3);
}

TEST(SeismicLoadCombinations, RefusesLoadsThatAreNotFiniteAndOverflowingSums)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Inputs are checked before anything is summed, so a NaN load is reported as a bad load and
    // not as a bad combination.
    EXPECT_EQ(refusal([&] { calculate_load_combinations({nan, 0, 0, 0, 0, 0}, {}); }),
              "load_not_finite");
    EXPECT_EQ(refusal([&] { calculate_load_combinations({0, 0, 0, 0, 0, inf}, {}); }),
              "load_not_finite");
    // A factor that is not finite shares the code used for loads.
    EXPECT_EQ(refusal([&] { calculate_load_combinations({0, 0, 0, 0, 0, 0}, {1, nan}); }),
              "load_not_finite");
    // 1.2 · 1.7e308 overflows; 0.9 · 1.7e308 would not.
    EXPECT_EQ(refusal([&] { calculate_load_combinations({1.7e308, 0, 0, 0, 0, 0}, {}); }),
              "combination_not_finite");
    // Each input is finite here, but 1e308·3 exceeds the largest double, so the refusal has to
    // come from a check on the computed sum.
    EXPECT_EQ(refusal([&] { calculate_load_combinations({0, 0, 0, 1e308, 0, 0}, {3, 3}); }),
              "combination_not_finite");
    // An empty list has neither a minimum nor a maximum, so it is refused rather than answered
    // with a placeholder.
    EXPECT_EQ(refusal([&] { extremes({}); }), "no_combinations");
}

// SystemName compares the text before " (", so the bracket must follow a space, and the number
// inside it is not read. WholeLabel needs the complete text. The two modes also accept different
// dual labels: "Dual/Combined System" by name, "Dual System" with its factor as a whole label.
TEST(SeismicOverstrength, LabelsByTheirSystemNameOrWholeLabel)
{
    using M = SystemLabelMatch;
    struct Case {
        const char* label;
        M match;
        std::optional<LateralSystem> system;
    };
    const Case cases[] = {
        {"Steel Moment Frame (" OMEGA "0=3)", M::SystemName, LateralSystem::SteelMomentFrame},
        {"Steel Braced Frame (" OMEGA "0=2)", M::SystemName, LateralSystem::SteelBracedFrame},
        {"Dual/Combined System (" OMEGA "0=2.5)", M::SystemName, LateralSystem::DualSystem},
        // Recognised by the name alone, whatever follows " (".
        {"Steel Moment Frame", M::SystemName, LateralSystem::SteelMomentFrame},
        {"Steel Moment Frame (" OMEGA "0=2)", M::SystemName, LateralSystem::SteelMomentFrame},
        {"Dual System (" OMEGA "0=2.5)", M::SystemName, std::nullopt},
        {"Steel Moment Frame(" OMEGA "0=3)", M::SystemName, std::nullopt},
        {"steel moment frame (" OMEGA "0=3)", M::SystemName, std::nullopt},
        {"", M::SystemName, std::nullopt},
        {"Steel Moment Frame (" OMEGA "0=3)", M::WholeLabel, LateralSystem::SteelMomentFrame},
        {"Steel Braced Frame (" OMEGA "0=2)", M::WholeLabel, LateralSystem::SteelBracedFrame},
        {"Dual System (" OMEGA "0=2.5)", M::WholeLabel, LateralSystem::DualSystem},
        {"Dual/Combined System (" OMEGA "0=2.5)", M::WholeLabel, std::nullopt},
        {"Steel Moment Frame", M::WholeLabel, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The parser reports an unknown label as an empty optional and does not throw; whether
        // that is an error is decided in overstrength_factors.
        EXPECT_EQ(parse_lateral_system(c.label, c.match), c.system);
    }
    EXPECT_DOUBLE_EQ(overstrength_factor(LateralSystem::SteelMomentFrame), 3.0);
    EXPECT_DOUBLE_EQ(overstrength_factor(LateralSystem::SteelBracedFrame), 2.0);
    EXPECT_DOUBLE_EQ(overstrength_factor(LateralSystem::DualSystem), 2.5);

    EXPECT_EQ(parse_earthquake_type("With " OMEGA "0"), EarthquakeType::WithOverstrength);
    EXPECT_EQ(parse_earthquake_type("Without " OMEGA "0"), EarthquakeType::WithoutOverstrength);
    EXPECT_EQ(parse_earthquake_type("With"), std::nullopt);
}

TEST(SeismicOverstrength, FactorsOfASelection)
{
    const auto with = EarthquakeType::WithOverstrength;
    const auto without = EarthquakeType::WithoutOverstrength;
    // The default lookup matches by system name and has no fallback, so an unknown label raises an
    // error. The braced lookup below matches whole labels and uses 1.0 for a label it does not
    // know.
    const OverstrengthLookup refuse{};
    const OverstrengthLookup braced{SystemLabelMatch::WholeLabel, 1.0};
    struct Case {
        const char* name;
        // Filled by position: earthquake type, whether Y uses the same system as X, X label, Y
        // label.
        OverstrengthSelection selection;
        OverstrengthLookup lookup;
        double x, y;
    };
    const Case cases[] = {
        {"same system: Y follows X, Y label unread",
         {with, true, "Steel Braced Frame (" OMEGA "0=2)", "nonsense"}, refuse, 2, 2},
        {"different systems", {with, false, "Steel Braced Frame (" OMEGA "0=2)",
                               "Dual/Combined System (" OMEGA "0=2.5)"}, refuse, 2, 2.5},
        {"different systems, other way round", {with, false, "Dual/Combined System (" OMEGA "0=2.5)",
                                                "Steel Moment Frame (" OMEGA "0=3)"}, refuse, 2.5, 3},
        {"without overstrength reads no label", {without, false, "nonsense", "nonsense"}, refuse, 1, 1},
        {"braced designer: unknown label gives 1.0",
         {with, false, "Steel Braced Frame (" OMEGA "0=2)", "Dual/Combined System (" OMEGA "0=2.5)"},
         braced, 2, 1},
        {"braced designer: its own dual label",
         {with, false, "", "Dual System (" OMEGA "0=2.5)"}, braced, 1, 2.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Overstrength o = overstrength_factors(c.selection, c.lookup);
        EXPECT_DOUBLE_EQ(o.x, c.x);
        EXPECT_DOUBLE_EQ(o.y, c.y);
    }

    // The load-combination calculator fails on a system name it does not know.
    try {
        // Called without a lookup, which behaves like the refusing one. The empty Y label causes
        // no error of its own, because the same-system flag is set and it is not read.
        overstrength_factors({with, true, "Dual System (" OMEGA "0=2.5)", ""});
        // Reached only if nothing was thrown; without it the test would pass silently when a bad
        // label is accepted.
        ADD_FAILURE() << "unknown X label accepted";
    } catch (const RuleError& e) {
        EXPECT_EQ(e.code(), "unknown_lateral_system");
        // The value tells the caller which label was at fault: 0 for X, 1 for Y.
        EXPECT_EQ(e.values(), std::vector<double>{0});
    }
    try {
        // The X label is valid here and the same-system flag is off, so the error can only come
        // from the Y label.
        overstrength_factors({with, false, "Steel Moment Frame (" OMEGA "0=3)", "Other"});
        ADD_FAILURE() << "unknown Y label accepted";
    } catch (const RuleError& e) {
        EXPECT_EQ(e.code(), "unknown_lateral_system");
        EXPECT_EQ(e.values(), std::vector<double>{1});
    }
}

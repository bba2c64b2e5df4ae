/*
 * Checks the shear strength of channel and headed-stud connectors against figures worked by hand,
 * starting from one shared slab whose demand Vu is 1200 kN. The channel tests stop at strength and
 * demand, while the stud tests go on from the deck coefficients to Qn, Vn and a verdict against
 * Vu. Results are compared as two-decimal strings, so the expected text is the rounded hand value.
 * Refused input is compared by its error code, with "none" standing for input that was accepted.
 */
#include "core/composite/channel_connector.h"
#include "core/composite/headed_stud.h"

#include <gtest/gtest.h>

#include <string>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include "rule_test_support.h"

using namespace kelvaron::composite;
using kelvaron::format_fixed;
using kelvaron::RuleError;

namespace {

// f'c 25, Fy 240, As 5000 typed, ts 100, internal beam L 8000 with s1 3000:
// be = 2000, Ac = 200000, Vu = min(4250, 1200) = 1200 kN.
CompositeSlab example_slab()
{
    // Steel governs the demand: 5000·240/1000 = 1200 against 0.85·25·200000/1000 = 4250 for the
    // concrete. Tests can therefore halve the slab width and still expect Vu 1200. Raising
    // As_typed or Fy here would shift the verdicts below.
    CompositeSlab s;
    s.width.L = 8000;
    s.width.s1 = 3000;
    s.beam.As_typed = 5000;
    s.fc = 25;
    s.Fy = 240;
    s.ts = 100;
    return s;
}

using kelvaron::test_support::refusal;

}  // namespace

TEST(ChannelConnector, StrengthOfOneAndOfAllChannels)
{
    // Qn = 0.3·(8 + 0.5·5)·100·√(25·23500)/1000 = 315·766.49/1000 = 241.44;
    // Vn = 4·241.443 = 965.77.
    ChannelShearInput in{example_slab(), {8, 5, 100}, 4};
    // In the channel's braces the 8 counts in full, the 5 by half and the 100 as length. Swapping
    // the first two would give 5 + 4 = 9 in place of 10.5.
    ChannelShearResult r = channel_shear_strength(in);
    EXPECT_EQ(format_fixed(r.slab.Ec), "23500.00");
    EXPECT_EQ(format_fixed(r.slab.width.be), "2000.00");
    EXPECT_EQ(format_fixed(r.slab.demand.Vu), "1200.00");
    EXPECT_EQ(format_fixed(r.Qn), "241.44");
    // The total comes from the unrounded Qn: 4·241.44 would show 965.76.
    EXPECT_EQ(format_fixed(r.Vn), "965.77");
    EXPECT_EQ(r.n, 4);
    // 3.0 is a whole number.
    in.n = 3.0;
    EXPECT_EQ(channel_shear_strength(in).n, 3);
    // f'c 30: Ec = 25742.96, Qn = 315·√(30·25742.96)/1000 = 315·878.80/1000 = 276.82.
    in.slab.fc = 30;
    // The count is still 3 from the step above; Qn is the strength of one channel, so it does not
    // enter.
    EXPECT_EQ(format_fixed(channel_shear_strength(in).Qn), "276.82");
    // A fraction, zero and a negative whole number all share one code: the count must be whole and
    // at least 1.
    for (double n : {2.5, 0.0, -1.0}) {
        in.n = n;
        EXPECT_EQ(refusal([&] { channel_shear_strength(in); }), "channel_count_not_whole") << n;
    }
}

TEST(ChannelConnector, EdgeBeamAtTheSlabEdgeKeepsItsDemand)
{
    // Edge 0, two-sided: be = 0 + min(1000, 1500) = 1000, Ac = 100000,
    // concrete 0.85·25·100000/1000 = 2125, Vu = 1200 (not 0).
    ChannelShearInput in{example_slab(), {8, 5, 100}, 4};
    // The edge rule keeps its default, which the width of 1000 shows to be two-sided.
    in.slab.width.beam = BeamPosition::Edge;
    in.slab.width.edge = 0;
    const ChannelShearResult r = channel_shear_strength(in);
    EXPECT_EQ(format_fixed(r.slab.width.be), "1000.00");
    EXPECT_EQ(format_fixed(r.slab.demand.concrete_crushing), "2125.00");
    EXPECT_EQ(format_fixed(r.slab.demand.Vu), "1200.00");
}

// Rp follows the deck type alone. Rg follows Wr/hr for parallel ribs, with 1.5 itself on the
// unreduced side, and the studs per rib for perpendicular ones.
TEST(HeadedStud, CoefficientsOnEachSideOfTheirLimits)
{
    struct Case {
        DeckType deck;
        double wr_hr, per_rib;
        double Rg, Rp;
    };
    const Case cases[] = {
        {DeckType::PlainSlab, 0, 0, 1.0, 0.75},
        {DeckType::FormedParallel, 1.5, 0, 1.0, 0.75},
        {DeckType::FormedParallel, 1.49, 0, 0.85, 0.75},
        {DeckType::FormedParallel, 1.51, 0, 1.0, 0.75},
        {DeckType::FormedPerpendicular, 1.5, 1, 1.0, 0.6},
        {DeckType::FormedPerpendicular, 1.5, 2, 0.85, 0.6},
        {DeckType::FormedPerpendicular, 1.5, 3, 0.7, 0.6},
    };
    for (const auto& c : cases) {
        // Adding 10·per_rib keeps the perpendicular rows apart in a failure message: 11.5, 21.5
        // and 31.5.
        SCOPED_TRACE(c.wr_hr + 10 * c.per_rib);
        const StudCoefficients k = stud_coefficients(c.deck, c.wr_hr, c.per_rib);
        EXPECT_DOUBLE_EQ(k.Rg, c.Rg);
        EXPECT_DOUBLE_EQ(k.Rp, c.Rp);
    }
    EXPECT_EQ(parse_deck_type("Plain Slab"), DeckType::PlainSlab);
    EXPECT_EQ(parse_deck_type("Formed Deck (Parallel)"), DeckType::FormedParallel);
    EXPECT_EQ(parse_deck_type("Formed Deck (Perpendicular)"), DeckType::FormedPerpendicular);
    // Unknown text is not refused; it falls to the perpendicular deck, which has the lower Rp.
    EXPECT_EQ(parse_deck_type("other"), DeckType::FormedPerpendicular);
}

TEST(HeadedStud, ChecksAgainstTheSlabDemand)
{
    // Asa 200, Fu 400, f'c 25: concrete 0.5·200·766.49/1000 = 76.65 kN,
    // steel Rg·Rp·200·400/1000 = Rg·Rp·80 kN; Vu = 1200 kN.
    struct Case {
        const char* what;
        DeckType deck;
        double n, wr_hr, per_rib, Fu;
        const char *Qn, *Vn;
        ConnectorVerdict verdict;
        // Filled only for perpendicular ribs, as n / per_rib (20/2 = 10); the other decks expect
        // 0.
        int ribs;
    };
    const auto A = ConnectorVerdict::Adequate;
    const auto X = ConnectorVerdict::Inadequate;
    // The last row has Wr/hr 0.8, yet its Rg is still the 0.7 of three studs per rib: the ratio
    // does not reduce perpendicular ribs.
    const Case cases[] = {
        // Plain: Qn = min(76.65, 60) = 60; Vn = 20·60 = 1200 = Vu counts as adequate.
        {"plain 20", DeckType::PlainSlab, 20, 0, 0, 400, "60.00", "1200.00", A, 0},
        {"plain 19", DeckType::PlainSlab, 19, 0, 0, 400, "60.00", "1140.00", X, 0},
        {"plain 21", DeckType::PlainSlab, 21, 0, 0, 400, "60.00", "1260.00", A, 0},
        // Fu 600: steel 90 > 76.65, the concrete governs; 16·76.65 = 1226.38.
        {"plain, concrete governs", DeckType::PlainSlab, 16, 0, 0, 600, "76.65", "1226.38", A, 0},
        // Parallel ribs Wr/hr 1.49: 0.85·0.75·80 = 51; 20·51 = 1020.
        {"parallel narrow", DeckType::FormedParallel, 20, 1.49, 0, 400, "51.00", "1020.00", X, 0},
        {"parallel wide", DeckType::FormedParallel, 20, 1.5, 0, 400, "60.00", "1200.00", A, 0},
        // Ribs across, N 2: 0.85·0.6·80 = 40.8; 10 ribs of 2 studs: 816.
        {"across, 2 per rib", DeckType::FormedPerpendicular, 20, 1.5, 2, 400, "40.80", "816.00", X, 10},
        // 15 ribs of 2: 30·40.8 = 1224 >= 1200.
        {"across, 30 studs", DeckType::FormedPerpendicular, 30, 1.5, 2, 400, "40.80", "1224.00", A, 15},
        // N 3: 0.7·0.6·80 = 33.6; 36·33.6 = 1209.6.
        {"across, 3 per rib", DeckType::FormedPerpendicular, 36, 0.8, 3, 400, "33.60", "1209.60", A, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeadedStudInput in{example_slab(), {200, c.Fu}, c.deck, c.n, c.wr_hr, c.per_rib};
        const HeadedStudResult r = headed_stud_check(in);
        EXPECT_EQ(format_fixed(r.slab.demand.Vu), "1200.00");
        // The concrete limit takes neither Fu nor Rg and Rp, so one value holds for every row.
        EXPECT_EQ(format_fixed(r.strength.concrete), "76.65");
        EXPECT_EQ(format_fixed(r.strength.Qn), c.Qn);
        EXPECT_EQ(format_fixed(r.Vn), c.Vn);
        EXPECT_EQ(r.verdict, c.verdict);
        EXPECT_EQ(r.ribs, c.ribs);
    }
}

TEST(HeadedStud, RefusesBadCountsAndAZeroDemand)
{
    const auto check = [](DeckType deck, double n, double wr_hr, double per_rib) {
        return refusal([&] { headed_stud_check({example_slab(), {200, 400}, deck, n, wr_hr, per_rib}); });
    };
    EXPECT_EQ(check(DeckType::PlainSlab, 2.7, 0, 0), "stud_count_not_whole");
    EXPECT_EQ(check(DeckType::FormedParallel, 0, 1.5, 0), "stud_count_not_whole");
    EXPECT_EQ(check(DeckType::FormedParallel, 20, 0, 0), "rib_ratio_not_positive");
    EXPECT_EQ(check(DeckType::FormedPerpendicular, 20, 1.5, 1.5), "studs_per_rib_not_whole");
    // 21 studs at 2 per rib would need 10.5 ribs; at 3 per rib they fill 7, so the next call is
    // accepted.
    EXPECT_EQ(check(DeckType::FormedPerpendicular, 21, 1.5, 2), "stud_count_not_rib_multiple");
    EXPECT_EQ(check(DeckType::FormedPerpendicular, 21, 1.5, 3), "none");

    // The single-sided rule puts no slab on a beam at the slab edge: no
    // demand, and so no verdict.
    HeadedStudInput in{example_slab(), {200, 400}, DeckType::PlainSlab, 20, 0, 0};
    in.slab.width.beam = BeamPosition::Edge;
    in.slab.width.edge = 0;
    in.slab.width.edge_rule = EdgeRule::SingleSided;
    // With be = 0 the concrete term makes Vu 0, which any Vn would satisfy, so the check refuses
    // instead of reporting an adequate beam.
    EXPECT_EQ(refusal([&] { headed_stud_check(in); }), "shear_demand_not_positive");
    // The two-sided rule keeps the slab on the other side: 0.85·25·1000·100/1000
    // = 2125 against 1200, Vu 1200 and 20 studs suffice.
    in.slab.width.edge_rule = EdgeRule::TwoSided;
    const HeadedStudResult r = headed_stud_check(in);
    EXPECT_EQ(format_fixed(r.slab.width.be), "1000.00");
    EXPECT_EQ(r.verdict, ConnectorVerdict::Adequate);
}

/*
 * Checks the hole sizes given by group_hole_size and the list of checks that check_bolt_spacing
 * builds for a bolt group. The list comes in a fixed order of kinds: centre distances, net
 * distances, minimum edges, maximum centres, maximum edges. Several tests rely on that order by
 * reading checks by index. Bolts are numbered from 1 in input order, and 0 stands for no bolt.
 * Layouts that break a rule come back as failed or excessive checks, while input that cannot be
 * measured raises a RuleError.
 */
#include "core/bolted/group_spacing.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace kelvaron::bolted;
using kelvaron::format_fixed;

namespace {

using K = GroupCheckKind;
using S = SpacingStatus;
using HT = HoleType;
using SO = SlotOrientation;

// The defaults make an M16 bolt in a standard hole, which gives the recurring numbers of these
// tests: hole 18, minimum centre distance 48, minimum edge distance 24.
HoleRecord bolt(double x, double y, double db = 16, HT t = HT::Standard, SO o = SO::Horizontal)
{
    return {x, y, db, t, o};
}

// The default thickness of 10 gives the maxima 24 x 10 = 240 between centres and 12 x 10 = 120 to
// an edge. The environment and the refusal of oversized holes keep the defaults of
// GroupSpacingInput, and the tests that need others set them afterwards.
GroupSpacingInput plate(std::vector<HoleRecord> bolts, double w = 100, double h = 80, double t = 10)
{
    GroupSpacingInput in;
    in.bolts = std::move(bolts);
    in.width = w;
    in.height = h;
    in.thickness = t;
    return in;
}

// One row of the expected list. For a check on a single bolt, other is 0; for a pair, bolt is the
// lower number.
struct Expected {
    K kind;
    S status;
    int bolt, other;
    const char* value;  // nullptr: not compared
    const char* limit;
};

// Compares the whole list in order, so a missing, extra or misplaced check fails as well as a
// wrong number.
void expect_checks(const GroupSpacingResult& r, const std::vector<Expected>& rows)
{
    // A size mismatch ends this helper before it indexes past either list. It does not end the
    // test that called it.
    ASSERT_EQ(r.checks.size(), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& c = r.checks[k];
        EXPECT_EQ(c.kind, rows[k].kind);
        EXPECT_EQ(c.status, rows[k].status);
        EXPECT_EQ(c.bolt, rows[k].bolt);
        EXPECT_EQ(c.other, rows[k].other);
        // A null pointer must not reach the string comparison. It is used for checks without a
        // measured distance, such as the one for no bolts.
        if (rows[k].value) {
            EXPECT_EQ(format_fixed(c.value), rows[k].value);
        }
        if (rows[k].limit) {
            EXPECT_EQ(format_fixed(c.limit), rows[k].limit);
        }
    }
}

// Returns a reference into the result, so the result must be a named object that outlives the use;
// a temporary would leave the reference dangling. If the kind is missing, the exception fails the
// test instead of returning some other check.
const GroupSpacingCheck& first_of(const GroupSpacingResult& r, K kind)
{
    for (const auto& c : r.checks)
        if (c.kind == kind) return c;
    throw std::logic_error("no check of that kind");
}

}  // namespace

TEST(GroupHoleSize, OneValueSizesByDiameterAndType)
{
    struct Case {
        double db;
        HT type;
        double size;
    };
    // Slotted holes take the standard size for their diameter, as 16 giving 18 shows; the slot's
    // length does not enter this value.
    const Case cases[] = {
        {16, HT::Standard, 18}, {16, HT::Oversized, 20}, {16, HT::ShortSlotted, 18}, {16, HT::LongSlotted, 18},
        {20, HT::Standard, 22}, {20, HT::Oversized, 24}, {22, HT::Standard, 24}, {22, HT::Oversized, 26},
        {24, HT::Standard, 27}, {24, HT::Oversized, 30}, {27, HT::Standard, 30}, {27, HT::Oversized, 33},
        {30, HT::Standard, 33}, {30, HT::Oversized, 36},
        // Off the table: db + 3 and db + 6 (M36 gives 39 and 42; 18 gives 21 and 24).
        {36, HT::Standard, 39}, {36, HT::Oversized, 42}, {18, HT::Standard, 21}, {18, HT::Oversized, 24},
        // Compared exactly: 16.5 is not 16.
        {16.5, HT::Standard, 19.5}, {16.5, HT::LongSlotted, 19.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.db);
        EXPECT_DOUBLE_EQ(group_hole_size(c.db, c.type), c.size);
    }
}

TEST(GroupSpacing, TwoM16BoltsAtAndJustBelowThreeDiameters)
{
    // s = 48 = 3 x 16 passes; net 48 - (9 + 9) = 30 >= 16; at 47.5 the
    // centre row fails (net 29.5 still passes).
    struct Case {
        double x2;
        S centre;
        const char* value;
        const char* net;
        bool failed;
    };
    // The three positions lie on the limit and half a millimetre to either side, so the test would
    // notice if equality stopped passing.
    const Case cases[] = {{78, S::Pass, "48.00", "30.00", false}, {77.5, S::Fail, "47.50", "29.50", true},
                          {78.5, S::Pass, "48.50", "30.50", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x2);
        // On a 200 x 80 plate every edge distance is 30 or 40: only the centre row can fail.
        const GroupSpacingResult r = check_bolt_spacing(plate({bolt(30, 40), bolt(c.x2, 40)}, 200));
        // With two bolts there is one pair, so index 0 is its centre distance and index 1 its net
        // distance.
        EXPECT_EQ(r.checks[0].kind, K::CentreDistance);
        EXPECT_EQ(r.checks[0].status, c.centre);
        EXPECT_EQ(format_fixed(r.checks[0].value), c.value);
        EXPECT_EQ(format_fixed(r.checks[0].limit), "48.00");
        EXPECT_EQ(r.checks[1].kind, K::NetDistance);
        EXPECT_EQ(format_fixed(r.checks[1].value), c.net);
        // The net distance passes in all three cases, so the failed flag follows the centre row
        // alone.
        EXPECT_EQ(r.checks[1].status, S::Pass);
        EXPECT_EQ(r.failed, c.failed);
    }
}

TEST(GroupSpacing, MinimumEdgeDistanceAtAndBelowItsRequirement)
{
    // M16 standard on 100 x 80: 1.5 x 16 + 0 = 24.
    struct Case {
        double x;
        S status;
        const char* value;
    };
    // The distance is signed: a bolt outside the plate gives -5 and not 5, so it fails the minimum
    // and still lies under the maximum.
    const Case cases[] = {{24, S::Pass, "24.00"}, {23.9, S::Fail, "23.90"}, {24.1, S::Pass, "24.10"},
                          // Outside the plate: e = -5 fails the minimum, passes the maximum.
                          {-5, S::Fail, "-5.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // At y = 40 on a plate 80 high, the upper and lower edges are 40 away, so the left edge is
        // the nearest for each x used here.
        const GroupSpacingResult r = check_bolt_spacing(plate({bolt(c.x, 40)}));
        // A single bolt forms no pair, so the list holds just its two edge checks. Both report the
        // same measured distance against different limits.
        expect_checks(r, {{K::MinEdgeDistance, c.status, 1, 0, c.value, "24.00"},
                          {K::MaxEdgeDistance, S::Pass, 1, 0, c.value, "120.00"}});
    }
}

TEST(GroupSpacing, SlotIncrementOnlyTowardTheNearestEdge)
{
    // M16 at (25, 40) on 100 x 80: nearest edge the left one (x = 25).
    // Along X the edge lies in the slot's direction: C = 5 short, 10 long.
    // At (30, 30) the left and the lower edge tie: either orientation counts.
    struct Case {
        double x, y;
        HT type;
        SO orientation;
        double c;
        const char* limit;
        S status;
    };
    // Each limit is 1.5 x 16 = 24 plus the increment. At 25 from the edge the increment decides
    // the status: 24 passes, 29 fails. In the tied corner at 30, a short slot passes with 29 and a
    // long one fails with 34.
    const Case cases[] = {
        {25, 40, HT::ShortSlotted, SO::Horizontal, 5, "29.00", S::Fail},
        {25, 40, HT::ShortSlotted, SO::Vertical, 0, "24.00", S::Pass},
        {25, 40, HT::LongSlotted, SO::Horizontal, 10, "34.00", S::Fail},
        {25, 40, HT::LongSlotted, SO::Vertical, 0, "24.00", S::Pass},
        // Nearest edge the lower one (y = 25): a vertical slot points at it.
        {50, 25, HT::ShortSlotted, SO::Vertical, 5, "29.00", S::Fail},
        {50, 25, HT::ShortSlotted, SO::Horizontal, 0, "24.00", S::Pass},
        // The right edge: W - x = 25.
        {75, 40, HT::LongSlotted, SO::Horizontal, 10, "34.00", S::Fail},
        {30, 30, HT::ShortSlotted, SO::Horizontal, 5, "29.00", S::Pass},
        {30, 30, HT::ShortSlotted, SO::Vertical, 5, "29.00", S::Pass},
        {30, 30, HT::LongSlotted, SO::Vertical, 10, "34.00", S::Fail},
        // Oversized: + 2 whatever the edge; the orientation is not read.
        {30, 40, HT::Oversized, SO::Vertical, 2, "26.00", S::Pass},
        {25, 40, HT::Standard, SO::Horizontal, 0, "24.00", S::Pass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " type " + std::to_string(int(c.type)) +
                     " orientation " + std::to_string(int(c.orientation)));
        const GroupSpacingResult r = check_bolt_spacing(plate({bolt(c.x, c.y, 16, c.type, c.orientation)}));
        const auto& e = first_of(r, K::MinEdgeDistance);
        // The increment is checked on its own as well as through the limit, because it is a
        // separate field of the result.
        EXPECT_DOUBLE_EQ(e.increment, c.c);
        EXPECT_EQ(format_fixed(e.limit), c.limit);
        EXPECT_EQ(e.status, c.status);
    }
}

TEST(GroupSpacing, OversizedHoleDeductsItsOwnSizeAndIsRefusedWhenPretensioned)
{
    // M20 oversized (24) at (40, 40) and M20 standard (22) at (110, 40) on 200 x 80:
    // net 70 - (12 + 11) = 47; edge requirement 1.5 x 20 + 2 = 32.
    GroupSpacingInput in = plate({bolt(40, 40, 20, HT::Oversized), bolt(110, 40, 20)}, 200);
    expect_checks(check_bolt_spacing(in), {
                                              {K::CentreDistance, S::Pass, 1, 2, "70.00", "60.00"},
                                              {K::NetDistance, S::Pass, 1, 2, "47.00", "20.00"},
                                              {K::MinEdgeDistance, S::Pass, 1, 0, "40.00", "32.00"},
                                              {K::MinEdgeDistance, S::Pass, 2, 0, "40.00", "30.00"},
                                              {K::MaxCentreDistance, S::Pass, 1, 2, "70.00", "240.00"},
                                              {K::MaxEdgeDistance, S::Pass, 1, 0, "40.00", "120.00"},
                                              {K::MaxEdgeDistance, S::Pass, 2, 0, "40.00", "120.00"},
                                          });
    // Pretensioned: the hole-type check takes the place of bolt 1's minimum-edge
    // check; its maximum-edge check stays.
    in.refuse_oversized = true;
    const GroupSpacingResult r = check_bolt_spacing(in);
    expect_checks(r, {
                         {K::CentreDistance, S::Pass, 1, 2, "70.00", "60.00"},
                         {K::NetDistance, S::Pass, 1, 2, "47.00", "20.00"},
                         {K::HoleType, S::Fail, 1, 0, nullptr, nullptr},
                         {K::MinEdgeDistance, S::Pass, 2, 0, "40.00", "30.00"},
                         {K::MaxCentreDistance, S::Pass, 1, 2, "70.00", "240.00"},
                         {K::MaxEdgeDistance, S::Pass, 1, 0, "40.00", "120.00"},
                         {K::MaxEdgeDistance, S::Pass, 2, 0, "40.00", "120.00"},
                     });
    // Every distance passes here, so the hole-type check alone makes the group fail.
    EXPECT_TRUE(r.failed);
    // Index 2 is where bolt 1's minimum-edge check stood before; the check in its place also names
    // the refused type.
    EXPECT_EQ(r.checks[2].hole_type, HT::Oversized);
}

TEST(GroupSpacing, MaximaByThicknessAndEnvironment)
{
    // t = 10: 24 t = 240, 12 t = 120; corrosive 14 t = 140, 8 t = 80.
    // t = 20: min(480, 300) = 300, min(240, 150) = 150; corrosive min(280, 180), min(160, 125).
    struct Case {
        double t;
        Environment env;
        const char* centre;
        const char* edge;
    };
    // At t = 10 the multiple of the thickness is the smaller value and governs; at t = 20 the
    // fixed cap does. Each environment is tried on both sides of that change.
    const Case cases[] = {{10, Environment::NonCorrosive, "240.00", "120.00"},
                          {10, Environment::Corrosive, "140.00", "80.00"},
                          {20, Environment::NonCorrosive, "300.00", "150.00"},
                          {20, Environment::Corrosive, "180.00", "125.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        // The layout stays the same and serves just to produce one pair and its edge checks; the
        // limits depend on the thickness and the environment.
        GroupSpacingInput in = plate({bolt(30, 40), bolt(90, 40)}, 200, 80, c.t);
        in.environment = c.env;
        const GroupSpacingResult r = check_bolt_spacing(in);
        EXPECT_EQ(format_fixed(first_of(r, K::MaxCentreDistance).limit), c.centre);
        EXPECT_EQ(format_fixed(first_of(r, K::MaxEdgeDistance).limit), c.edge);
    }
}

TEST(GroupSpacing, MaximaAtJustAboveTheLimit)
{
    // t = 10: centre limit 240, edge limit 120. Bolts (a, a) and (a + gap, a) on a
    // 600 x 2a plate: both bolts have e = a; a = 120 and gap 240 pass, a = 120.5
    // and gap 240.5 are excessive.
    struct Case {
        double x1, gap;
        S centre, edge;
    };
    const Case cases[] = {{120, 240, S::Pass, S::Pass}, {120.5, 240.5, S::Excessive, S::Excessive}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        // The height of 2a puts both bolts at a from the lower and upper edges. Bolt 2 stays
        // farther than that from the right edge: 600 - 360 = 240 in the first case and 600 - 361 =
        // 239 in the second.
        const GroupSpacingResult r =
            check_bolt_spacing(plate({bolt(c.x1, c.x1), bolt(c.x1 + c.gap, c.x1)}, 600, 2 * c.x1, 10));
        EXPECT_EQ(first_of(r, K::MaxCentreDistance).status, c.centre);
        // Two bolts give 1 + 1 + 2 + 1 + 2 = 7 checks, so the maximum edges are at 5 and 6.
        // Confirming the kind at 6 guards the status comparisons that follow.
        EXPECT_EQ(r.checks[6].kind, K::MaxEdgeDistance);
        EXPECT_EQ(r.checks[5].status, c.edge);
        EXPECT_EQ(r.checks[6].status, c.edge);
        // An excessive distance makes the group fail too. The minimum checks all pass in both
        // cases, so the flag reflects the maxima.
        EXPECT_EQ(r.failed, c.centre != S::Pass);
    }
}

TEST(GroupSpacing, ThreeBoltsComeInFiveGroupsAndTheMaximumCentreJudgesNeighboursOnly)
{
    // A row of three at x = 30, 90, 150 (60 apart) on 200 x 80: bolts 1 and 3
    // (120 apart) are nobody's nearest neighbour, so the maximum centre
    // distance is judged for 1-2 and 2-3 only: 3 + 3 + 3 + 2 + 3 = 14 checks.
    const GroupSpacingResult row = check_bolt_spacing(plate({bolt(30, 40), bolt(90, 40), bolt(150, 40)}, 200));
    expect_checks(row, {
                           {K::CentreDistance, S::Pass, 1, 2, "60.00", "48.00"},
                           {K::CentreDistance, S::Pass, 1, 3, "120.00", "48.00"},
                           {K::CentreDistance, S::Pass, 2, 3, "60.00", "48.00"},
                           {K::NetDistance, S::Pass, 1, 2, "42.00", "16.00"},
                           {K::NetDistance, S::Pass, 1, 3, "102.00", "16.00"},
                           {K::NetDistance, S::Pass, 2, 3, "42.00", "16.00"},
                           {K::MinEdgeDistance, S::Pass, 1, 0, "30.00", "24.00"},
                           {K::MinEdgeDistance, S::Pass, 2, 0, "40.00", "24.00"},
                           {K::MinEdgeDistance, S::Pass, 3, 0, "40.00", "24.00"},
                           {K::MaxCentreDistance, S::Pass, 1, 2, "60.00", "240.00"},
                           {K::MaxCentreDistance, S::Pass, 2, 3, "60.00", "240.00"},
                           {K::MaxEdgeDistance, S::Pass, 1, 0, "30.00", "120.00"},
                           {K::MaxEdgeDistance, S::Pass, 2, 0, "40.00", "120.00"},
                           {K::MaxEdgeDistance, S::Pass, 3, 0, "40.00", "120.00"},
                       });
    EXPECT_FALSE(row.failed);
    // The same row with t = 2 (limit 48): 60 > 48 is excessive for both
    // neighbour pairs; the far pair (120) is not judged.
    GroupSpacingInput thin = plate({bolt(30, 40), bolt(90, 40), bolt(150, 40)}, 200, 80, 2);
    const GroupSpacingResult r = check_bolt_spacing(thin);
    // The count must stay at 14: thickness changes limits and statuses, not which pairs are
    // judged. It also protects the indices below.
    ASSERT_EQ(r.checks.size(), 14u);
    // The first nine checks are three centre, three net and three minimum-edge ones, so the two
    // maximum centres stand at 9 and 10.
    EXPECT_EQ(r.checks[9].status, S::Excessive);
    EXPECT_EQ(r.checks[10].status, S::Excessive);
    EXPECT_EQ(r.checks[10].bolt, 2);
    EXPECT_EQ(r.checks[10].other, 3);
}

TEST(GroupSpacing, ThreeMutualNeighboursGiveFifteenChecks)
{
    // (0, 0), (60, 0) and (30, 51.9615...) are 60 apart within the tie
    // tolerance: every pair is a nearest pair, 3 x 5 = 15 checks in order.
    const double h = 60.0 * std::sqrt(3.0) / 2.0;
    // The triangle is shifted by 30 in both directions to lie inside the plate.
    const GroupSpacingResult r =
        check_bolt_spacing(plate({bolt(30, 30), bolt(90, 30), bolt(60, 30 + h)}, 120, 120));
    ASSERT_EQ(r.checks.size(), 15u);
    const K order[] = {K::CentreDistance, K::NetDistance, K::MinEdgeDistance, K::MaxCentreDistance, K::MaxEdgeDistance};
    // Pairs run with the lower number first, and the second bolt advances before the first.
    const int pairs[3][2] = {{1, 2}, {1, 3}, {2, 3}};
    for (int g = 0; g < 5; ++g) {
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(g * 3 + k);
            // Five groups of three make the index g x 3 + k: the second maximum centre, for
            // example, is at 3 x 3 + 1 = 10 and belongs to bolts 1 and 3.
            const auto& c = r.checks[static_cast<std::size_t>(g * 3 + k)];
            EXPECT_EQ(c.kind, order[g]);
            const bool pair = order[g] == K::CentreDistance || order[g] == K::NetDistance ||
                              order[g] == K::MaxCentreDistance;
            // Pair checks carry two bolt numbers; edge checks carry one, k + 1, with 0 as the
            // other.
            EXPECT_EQ(c.bolt, pair ? pairs[k][0] : k + 1);
            EXPECT_EQ(c.other, pair ? pairs[k][1] : 0);
        }
    }
}

TEST(GroupSpacing, SmallerDiameterOfAPairSetsItsRequirements)
{
    // M20 and M16: d = 16, 3 d = 48; net 50 - (11 + 9) = 30 against 16.
    const GroupSpacingResult r = check_bolt_spacing(plate({bolt(30, 40, 20), bolt(80, 40, 16)}, 200));
    expect_checks(r, {
                         {K::CentreDistance, S::Pass, 1, 2, "50.00", "48.00"},
                         {K::NetDistance, S::Pass, 1, 2, "30.00", "16.00"},
                         {K::MinEdgeDistance, S::Pass, 1, 0, "30.00", "30.00"},
                         {K::MinEdgeDistance, S::Pass, 2, 0, "40.00", "24.00"},
                         {K::MaxCentreDistance, S::Pass, 1, 2, "50.00", "240.00"},
                         {K::MaxEdgeDistance, S::Pass, 1, 0, "30.00", "120.00"},
                         {K::MaxEdgeDistance, S::Pass, 2, 0, "40.00", "120.00"},
                     });
}

TEST(GroupSpacing, NoBoltsAndRefusals)
{
    // An empty group is an answer and not an exception: one failed check with no bolt numbers and
    // no distances.
    const GroupSpacingResult none = check_bolt_spacing(plate({}));
    expect_checks(none, {{K::NoBolts, S::Fail, 0, 0, nullptr, nullptr}});
    EXPECT_TRUE(none.failed);

    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        GroupSpacingInput in;
        const char* code;
    };
    // Each plate breaks one rule and must give that rule's code. In the last one both x values are
    // finite, but their difference, 3e308, exceeds the range of a double, so the spacing itself is
    // tested as well as the input.
    const Case cases[] = {
        {plate({bolt(10, 10)}, inf), "plate_width_not_finite"},
        {plate({bolt(10, 10)}, 100, std::nan("")), "plate_height_not_finite"},
        {plate({bolt(10, 10)}, 100, 80, -1), "plate_thickness_negative"},
        {plate({bolt(inf, 10)}), "hole_x_not_finite"},
        {plate({bolt(10, 10, 0)}), "bolt_diameter_not_positive"},
        {plate({bolt(10, 10, -16)}), "bolt_diameter_not_positive"},
        {plate({bolt(-1.5e308, 10), bolt(1.5e308, 10)}), "spacing_not_finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        try {
            check_bolt_spacing(c.in);
            // Reached when the call returns normally. A bolt at (10, 10) is closer to the edge
            // than 24, but that would be a failed check and not a refusal, so it cannot hide a
            // missing exception.
            ADD_FAILURE() << "no refusal";
        } catch (const kelvaron::RuleError& e) {
            EXPECT_EQ(e.code(), c.code);
        }
    }
}

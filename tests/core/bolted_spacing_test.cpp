/*
 * Exercises check_spacing, which takes a plate with its bolt holes and returns an ordered list of
 * checks plus one overall failed flag. The tests build their input with m and plate, change single
 * fields such as edge, connection or environment, and compare the returned rows with hand-worked
 * values. Several tests read rows by position, so the order of the checks is part of what is
 * verified: hole type or orientation, then pair minima, edge minima, pair maxima and edge maxima.
 * Holes are numbered from 1 in the results, in the order they were given, and 0 means no hole.
 * Input that cannot be computed is expected to throw RuleError with a specific code.
 */
#include "core/bolted/spacing.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace kelvaron::bolted;
using kelvaron::format_fixed;

namespace {

using K = SpacingCheckKind;
using S = SpacingStatus;

// The defaults describe a standard M20 hole, so a bare m(x, y) gives the limits 3 x 20 = 60
// between centres, 20 clear and 1.5 x 20 = 30 to a rolled edge.
HoleRecord m(double x, double y, double db = 20, HoleType t = HoleType::Standard,
             SlotOrientation o = SlotOrientation::NotApplicable)
{
    return {x, y, db, t, o};
}

// Fields not set here (edge, environment, connection, force, clear_basis) keep the defaults of
// SpacingInput. Many expected limits depend on those defaults being a rolled edge and a
// non-corrosive environment, so a changed default shows up as failures across these tests.
SpacingInput plate(std::vector<HoleRecord> holes, double w = 200, double h = 100, double t = 10)
{
    SpacingInput in;
    in.holes = std::move(holes);
    in.width = w;
    in.height = h;
    in.thickness = t;
    return in;
}

// One expected row. hole and other are 1-based, with other 0 for a check on a single hole. value
// and limit are texts with two decimals, and a null pointer means the number is not compared.
struct Expected {
    K kind;
    S status;
    int hole, other;
    const char* value;
    const char* limit;
};

// Compares the rows by position, so a reordered result fails even when its content is the same.
// ASSERT_EQ on the sizes keeps the indexing in range, but it returns from this helper alone: the
// calling test carries on with its next line.
void expect_checks(const SpacingResult& r, const std::vector<Expected>& rows)
{
    ASSERT_EQ(r.checks.size(), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& c = r.checks[k];
        EXPECT_EQ(c.kind, rows[k].kind);
        EXPECT_EQ(c.status, rows[k].status);
        EXPECT_EQ(c.hole, rows[k].hole);
        EXPECT_EQ(c.other, rows[k].other);
        // The null guard has to come first, because comparing the formatted text with a null
        // character pointer is undefined.
        if (rows[k].value) {
            EXPECT_EQ(format_fixed(c.value), rows[k].value);
        }
        if (rows[k].limit) {
            EXPECT_EQ(format_fixed(c.limit), rows[k].limit);
        }
    }
}

}  // namespace

TEST(BoltSpacing, WorkedLayoutGivesSevenPassingChecks)
{
    // Two M20 holes at (40, 50) and (120, 50) in 200 x 100 x 10, rolled,
    // non-corrosive: s = 80 >= 3 x 20 = 60; clear 80 - 22 = 58 >= 20; edge
    // distances 40 and min(120, 80, 50, 50) = 50 >= 1.5 x 20 = 30; max centre
    // min(24 x 10, 300) = 240; max edge min(12 x 10, 150) = 120.
    const SpacingResult r = check_spacing(plate({m(40, 50), m(120, 50)}));
    // The two holes give one row per pair and one per hole for each kind of limit. Hole 2 is 120
    // from the left edge and 80 from the right, so its 50 to the top and bottom governs both of
    // its edge rows.
    expect_checks(r, {
                         {K::CentreDistance, S::Pass, 1, 2, "80.00", "60.00"},
                         {K::ClearDistance, S::Pass, 1, 2, "58.00", "20.00"},
                         {K::EdgeDistance, S::Pass, 1, 0, "40.00", "30.00"},
                         {K::EdgeDistance, S::Pass, 2, 0, "50.00", "30.00"},
                         {K::MaxCentreDistance, S::Pass, 1, 2, "80.00", "240.00"},
                         {K::MaxEdgeDistance, S::Pass, 1, 0, "40.00", "120.00"},
                         {K::MaxEdgeDistance, S::Pass, 2, 0, "50.00", "120.00"},
                     });
    EXPECT_FALSE(r.failed);
}

TEST(BoltSpacing, NoHolesIsOneFailingCheck)
{
    const SpacingResult r = check_spacing(plate({}));
    // An empty plate yields a single row without hole numbers, and that row alone sets failed.
    expect_checks(r, {{K::NoHoles, S::Fail, 0, 0, nullptr, nullptr}});
    EXPECT_TRUE(r.failed);
}

TEST(BoltSpacing, MaximumCentreDistanceIsBetweenNearestNeighbours)
{
    // Three holes in a row at pitch p, t = 10: limit 240. The pair 1-3 (2p)
    // is no neighbour pair and gets no check.
    struct Case {
        double pitch;
        S status;
        const char* value;
    };
    const Case cases[] = {
        {150, S::Pass, "150.00"},     // 300 between 1 and 3 is not checked
        {240, S::Pass, "240.00"},     // at the limit
        {240.01, S::Excessive, "240.01"},
        {239.99, S::Pass, "239.99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        const double p = c.pitch;
        // The width grows with the pitch so that the last hole stays 50 from the right edge: at p
        // = 150 the holes lie at 50, 200 and 350 in a width of 400. Every edge distance is then
        // 50, between 30 and 120, and failed depends on the pitch alone.
        const SpacingResult r =
            check_spacing(plate({m(50, 50), m(50 + p, 50), m(50 + 2 * p, 50)}, 100 + 2 * p));
        // The pointers refer into r.checks, so r must outlive them and its vector must not change
        // while they are in use.
        std::vector<const SpacingCheck*> maxima;
        for (const auto& k : r.checks) {
            if (k.kind == K::MaxCentreDistance) maxima.push_back(&k);
        }
        ASSERT_EQ(maxima.size(), 2u);
        EXPECT_EQ(maxima[0]->hole, 1);
        EXPECT_EQ(maxima[0]->other, 2);
        EXPECT_EQ(maxima[1]->hole, 2);
        EXPECT_EQ(maxima[1]->other, 3);
        for (const auto* k : maxima) {
            EXPECT_EQ(k->status, c.status);
            EXPECT_EQ(format_fixed(k->value), c.value);
        }
        // Excessive is a status of its own, distinct from Fail, yet it also sets the overall flag.
        EXPECT_EQ(r.failed, c.status != S::Pass);
    }
}

TEST(BoltSpacing, EqualNearestDistancesAllCountAndDiagonalsDoNot)
{
    // A 2 x 2 grid at 100 mm: each hole has two nearest neighbours at 100,
    // the diagonals (141.42) are no neighbours. t = 4: limit min(96, 300) = 96.
    const SpacingResult r = check_spacing(
        plate({m(50, 50), m(150, 50), m(50, 150), m(150, 150)}, 200, 200, 4));
    std::vector<std::pair<int, int>> pairs;
    for (const auto& k : r.checks) {
        if (k.kind != K::MaxCentreDistance) continue;
        pairs.emplace_back(k.hole, k.other);
        EXPECT_EQ(k.status, S::Excessive);
        EXPECT_EQ(format_fixed(k.limit), "96.00");
    }
    // Holes 1 and 2 are each other's nearest neighbour, but the pair appears once, lower number
    // first. The vector comparison also fixes the order of the pairs.
    const std::vector<std::pair<int, int>> expected{{1, 2}, {1, 3}, {2, 4}, {3, 4}};
    EXPECT_EQ(pairs, expected);
}

TEST(BoltSpacing, MinimumDistancesOnEachSideOfTheirLimits)
{
    // M20: 3db = 60. Centre distances 60 (at), 59.99 (below), 60.01 (above).
    for (const auto& [s, status] : {std::pair{60.0, S::Pass}, std::pair{59.99, S::Fail},
                                    std::pair{60.01, S::Pass}}) {
        SCOPED_TRACE(s);
        const SpacingResult r = check_spacing(plate({m(40, 50), m(40 + s, 50)}));
        // Row 0 is the centre distance of the pair. At 59.99 the clear distance is still 37.99
        // against 20, so the status change at 60 belongs to the centre distance.
        EXPECT_EQ(r.checks[0].kind, K::CentreDistance);
        EXPECT_EQ(r.checks[0].status, status);
    }
    // Mixed diameters: M16 50 mm from M24: 3 x 16 = 48, not 72; clear
    // 50 - (18/2 + 27/2) = 27.50 >= 16.
    const SpacingResult mixed = check_spacing(plate({m(50, 50, 16), m(100, 50, 24)}));
    // Pair limits come from the smaller bolt, while each edge limit uses the hole's own bolt: 1.5
    // x 16 = 24 and 1.5 x 24 = 36.
    expect_checks(mixed, {
                             {K::CentreDistance, S::Pass, 1, 2, "50.00", "48.00"},
                             {K::ClearDistance, S::Pass, 1, 2, "27.50", "16.00"},
                             {K::EdgeDistance, S::Pass, 1, 0, "50.00", "24.00"},
                             {K::EdgeDistance, S::Pass, 2, 0, "50.00", "36.00"},
                             {K::MaxCentreDistance, S::Pass, 1, 2, "50.00", "240.00"},
                             {K::MaxEdgeDistance, S::Pass, 1, 0, "50.00", "120.00"},
                             {K::MaxEdgeDistance, S::Pass, 2, 0, "50.00", "120.00"},
                         });
    // Coincident holes: centre 0 and clear -22 fail, the maximum passes.
    const SpacingResult same = check_spacing(plate({m(50, 50), m(50, 50)}));
    EXPECT_EQ(same.checks[0].status, S::Fail);
    EXPECT_EQ(format_fixed(same.checks[1].value), "-22.00");
    EXPECT_EQ(same.checks[1].status, S::Fail);
    // Index 4 follows from the row order: centre, clear and two edge rows come before the first
    // maximum.
    EXPECT_EQ(same.checks[4].kind, K::MaxCentreDistance);
    EXPECT_EQ(same.checks[4].status, S::Pass);
}

TEST(BoltSpacing, EdgeDistanceByEdgeAndHoleType)
{
    // One hole of M20 at distance e from the left edge, slip-critical so that
    // no type or orientation checks appear.
    struct Case {
        HoleType type;
        EdgeType edge;
        double e;
        const char* limit;
        S status;
    };
    const Case cases[] = {
        {HoleType::Standard, EdgeType::Rolled, 30, "30.00", S::Pass},       // 1.5 x 20
        {HoleType::Standard, EdgeType::Rolled, 29.99, "30.00", S::Fail},
        {HoleType::Standard, EdgeType::Sheared, 40, "40.00", S::Pass},      // 2 x 20
        {HoleType::Standard, EdgeType::Sheared, 39.99, "40.00", S::Fail},
        {HoleType::Oversized, EdgeType::Sheared, 43, "43.00", S::Pass},     // 40 + 3
        {HoleType::ShortSlotted, EdgeType::Rolled, 34.99, "35.00", S::Fail},  // 30 + 5
        {HoleType::LongSlotted, EdgeType::Rolled, 45.01, "45.00", S::Pass},   // 30 + 15
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e);
        // The other edges are at least 50 away and e stays below that, so e is the governing
        // distance. Vertical is passed for the standard and oversized holes too.
        SpacingInput in = plate({m(c.e, 50, 20, c.type, SlotOrientation::Vertical)});
        in.edge = c.edge;
        in.connection = ConnectionType::SlipCritical;
        const SpacingResult r = check_spacing(in);
        // A single hole has no pair, which leaves the minimum and the maximum edge row. The
        // maximum of 120 is never reached here, so failed follows the minimum alone.
        ASSERT_EQ(r.checks.size(), 2u);
        EXPECT_EQ(r.checks[0].kind, K::EdgeDistance);
        EXPECT_EQ(format_fixed(r.checks[0].limit), c.limit);
        EXPECT_EQ(r.checks[0].status, c.status);
        EXPECT_EQ(r.failed, c.status == S::Fail);
    }
    // A hole outside the plate: a negative distance fails the minimum and
    // passes the maximum.
    const SpacingResult out = check_spacing(plate({m(210, 50)}));
    EXPECT_EQ(format_fixed(out.checks[0].value), "-10.00");
    EXPECT_EQ(out.checks[0].status, S::Fail);
    EXPECT_EQ(out.checks[1].status, S::Pass);
}

TEST(BoltSpacing, PermittedHoleTypesAndSlotOrientation)
{
    struct Case {
        const char* name;
        ConnectionType connection;
        ForceDirection force;
        HoleType type;
        SlotOrientation orientation;
        K first;  // the first check: the type row, else the edge row
        SlotOrientation required;  // of an orientation row, if any
        bool orientation_row;
    };
    const auto NA = SlotOrientation::NotApplicable, H = SlotOrientation::Horizontal,
               V = SlotOrientation::Vertical;
    const Case cases[] = {
        {"oversized bearing", ConnectionType::Bearing, ForceDirection::X, HoleType::Oversized, NA,
         K::HoleType, NA, false},
        {"oversized pretensioned", ConnectionType::Pretensioned, ForceDirection::X,
         HoleType::Oversized, NA, K::HoleType, NA, false},
        {"oversized slip", ConnectionType::SlipCritical, ForceDirection::X, HoleType::Oversized,
         NA, K::EdgeDistance, NA, false},
        {"short slot across X", ConnectionType::Bearing, ForceDirection::X,
         HoleType::ShortSlotted, V, K::EdgeDistance, NA, false},
        {"short slot along X", ConnectionType::Bearing, ForceDirection::X,
         HoleType::ShortSlotted, H, K::EdgeDistance, V, true},
        {"long slot along Y", ConnectionType::Pretensioned, ForceDirection::Y,
         HoleType::LongSlotted, V, K::EdgeDistance, H, true},
        {"long slot across Y", ConnectionType::Bearing, ForceDirection::Y, HoleType::LongSlotted,
         H, K::EdgeDistance, NA, false},
        {"slot under Z", ConnectionType::Bearing, ForceDirection::Z, HoleType::ShortSlotted, V,
         K::EdgeDistance, NA, true},
        {"slot along X slip", ConnectionType::SlipCritical, ForceDirection::X,
         HoleType::LongSlotted, H, K::EdgeDistance, NA, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The hole is 50 from its nearest edge, which meets even the largest minimum used here, 30
        // + 15 = 45 for a long slot, and stays under 120. A failure can therefore come from the
        // hole type or the slot orientation and nothing else.
        SpacingInput in = plate({m(60, 50, 20, c.type, c.orientation)});
        in.connection = c.connection;
        in.force = c.force;
        const SpacingResult r = check_spacing(in);
        EXPECT_EQ(r.checks[0].kind, c.first);
        if (c.first == K::HoleType) {
            EXPECT_EQ(r.checks[0].status, S::Fail);
        }
        // The orientation row is found by kind, and the flag also catches a row that appears where
        // none is expected. Under a Z force the row fails with NotApplicable as the required
        // orientation, since neither direction is named as the remedy.
        bool found = false;
        for (const auto& k : r.checks) {
            if (k.kind != K::SlotOrientation) continue;
            found = true;
            EXPECT_EQ(k.status, S::Fail);
            EXPECT_EQ(k.orientation, c.orientation);
            EXPECT_EQ(k.required_orientation, c.required);
        }
        EXPECT_EQ(found, c.orientation_row);
        EXPECT_EQ(r.failed, c.first == K::HoleType || c.orientation_row);
    }
}

TEST(BoltSpacing, MaximaByEnvironmentAndThickness)
{
    struct Case {
        Environment env;
        double t;
        const char *centre, *edge;
    };
    const Case cases[] = {
        {Environment::NonCorrosive, 10, "240.00", "120.00"},  // 24t, 12t
        {Environment::NonCorrosive, 15, "300.00", "150.00"},  // caps 300 and 150
        {Environment::Corrosive, 10, "140.00", "80.00"},      // 14t, 8t
        {Environment::Corrosive, 20, "180.00", "125.00"},     // caps 180 and 125
        {Environment::NonCorrosive, 0, "0.00", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        SpacingInput in = plate({m(40, 50), m(120, 50)}, 200, 100, c.t);
        in.environment = c.env;
        const SpacingResult r = check_spacing(in);
        // Same two-hole layout as the worked example, so row 4 is the maximum centre distance and
        // row 5 the maximum edge distance of hole 1. At t = 15 the products 24 x 15 = 360 and 12 x
        // 15 = 180 exceed the caps, giving 300 and 150.
        EXPECT_EQ(format_fixed(r.checks[4].limit), c.centre);
        EXPECT_EQ(format_fixed(r.checks[5].limit), c.edge);
        // Zero thickness is accepted rather than refused. Both maxima become 0, so the distances
        // 80 and 40 are excessive.
        if (c.t == 0) {
            EXPECT_EQ(r.checks[4].status, S::Excessive);
            EXPECT_EQ(r.checks[5].status, S::Excessive);
            EXPECT_TRUE(r.failed);
        }
    }
}

TEST(BoltSpacing, RefusesNonFiniteNumbersAndBoltsWithoutDiameter)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        SpacingInput in;
        const char* code;
    };
    // A NaN diameter shares the code of a zero one, whereas thickness has separate codes for
    // negative and non-finite values. In the last case both coordinates are finite, but their
    // difference of 3e308 exceeds the range of a double, so the refusal must come from the
    // computed distance.
    const Case cases[] = {
        {plate({m(nan, 50)}), "hole_x_not_finite"},
        {plate({m(40, inf)}), "hole_y_not_finite"},
        {plate({m(40, 50, 0)}), "bolt_diameter_not_positive"},
        {plate({m(40, 50, nan)}), "bolt_diameter_not_positive"},
        {plate({m(40, 50)}, nan), "plate_width_not_finite"},
        {plate({m(40, 50)}, 200, inf), "plate_height_not_finite"},
        {plate({m(40, 50)}, 200, 100, -1), "plate_thickness_negative"},
        {plate({m(40, 50)}, 200, 100, nan), "plate_thickness_not_finite"},
        {plate({m(-1.5e308, 50), m(1.5e308, 50)}, 200, 100), "spacing_not_finite"},
    };
    for (const auto& c : cases) {
        try {
            check_spacing(c.in);
            // Reached when nothing was thrown. The message carries the expected code because this
            // loop sets no trace to identify the case.
            ADD_FAILURE() << c.code;
        } catch (const kelvaron::RuleError& e) {
            EXPECT_EQ(e.code(), c.code);
        }
    }
}

// Holes given by their own diameter: the clear distance takes off half of
// each given diameter, not half the standard hole of a bolt of that size.
TEST(BoltedSpacing, ClearDistanceOfHolesGivenByTheirDiameter)
{
    struct Row {
        ClearDistanceBasis basis;
        const char* clear;
    };
    // Diameters 16 and 20, centres 50 apart: given 50 - (8 + 10) = 32.00;
    // standard holes 18 and 22: 50 - (9 + 11) = 30.00. The limit is db = 16 either way.
    for (const Row& row : std::vector<Row>{{ClearDistanceBasis::GivenDiameter, "32.00"},
                                           {ClearDistanceBasis::StandardHoleOfBolt, "30.00"}}) {
        SpacingInput in = plate({m(40, 50, 16), m(90, 50, 20)});
        in.clear_basis = row.basis;
        const SpacingResult r = check_spacing(in);
        // Without this flag the loop would pass unnoticed if the result held no clear distance
        // row.
        bool seen = false;
        for (const auto& c : r.checks) {
            if (c.kind != K::ClearDistance) continue;
            seen = true;
            EXPECT_EQ(format_fixed(c.value), row.clear);
            EXPECT_EQ(format_fixed(c.limit), "16.00");
            EXPECT_EQ(c.status, S::Pass);
        }
        EXPECT_TRUE(seen);
    }
}

#include "core/bolted/functional_checks.h"
#include "core/bolted/strength.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace kelvaron::bolted;
using kelvaron::format_fixed;

namespace {

HoleRecord m(double x, double y, double db = 20, HoleType t = HoleType::Standard,
             SlotOrientation o = SlotOrientation::NotApplicable)
{
    return {x, y, db, t, o};
}

// The worked plate: 200 x 100 x 10, Fu 400, Fub 1000, high-strength bolts
// with threads excluded, bearing, F = 100 kN along X.
StrengthInput worked(std::vector<HoleRecord> holes = {m(40, 50), m(120, 50)})
{
    StrengthInput in;
    in.holes = std::move(holes);
    in.width = 200;
    in.height = 100;
    in.thickness = 10;
    in.fu = 400;
    in.bolt_fu = 1000;
    in.threads = ThreadStatus::ExcludedFromShearPlane;
    in.bolt_type = BoltType::HighStrength;
    in.connection = ConnectionType::Bearing;
    in.force = 100;
    in.force_dir = ForceDirection::X;
    return in;
}

std::string f2(double v) { return format_fixed(v); }

}  // namespace

TEST(BoltStrength, WorkedExample)
{
    // Ab = 314.16. Shear 0.55 x 1000 x 314.16 / 1000 = 172.79, x 0.75 = 129.59.
    // Tension 0.75 x 1000 x 314.16 / 1000 = 235.62, x 0.75 = 176.71.
    // Bearing 2.4 x 20 x 10 x 400 / 1000 = 192, x 0.75 = 144.00.
    // Hole 1: lc_edge = 40 - 11 = 29: 1.2 x 29 x 4 = 139.20 -> 104.40;
    //         lc_hole = 80 - 22 = 58: 278.40 -> 208.80. Governs: edge.
    // Hole 2: lc_edge = 80 - 11 = 69: 331.20 -> 248.40. Governs: bearing.
    const StrengthResult r = calculate_strength(worked());
    ASSERT_EQ(r.holes.size(), 2u);
    EXPECT_EQ(f2(r.force_per_bolt), "50.00");
    const HoleStrength& h1 = r.holes[0];
    EXPECT_EQ(f2(h1.ab), "314.16");
    EXPECT_EQ(f2(h1.dh), "22.00");
    EXPECT_EQ(h1.shear.kind, ShearCase::HighStrengthThreadsExcluded);
    EXPECT_EQ(f2(h1.shear.fnv_factor), "0.55");
    EXPECT_EQ(f2(h1.shear.rn), "172.79");
    EXPECT_EQ(f2(h1.shear.design), "129.59");
    EXPECT_EQ(f2(h1.tension.rn), "235.62");
    EXPECT_EQ(f2(h1.tension.design), "176.71");
    EXPECT_EQ(f2(h1.bearing.rn), "192.00");
    EXPECT_EQ(f2(h1.bearing.design), "144.00");
    EXPECT_EQ(f2(h1.edge_tear_out.length), "29.00");
    EXPECT_EQ(f2(h1.edge_tear_out.design), "104.40");
    ASSERT_TRUE(h1.hole_tear_out);
    EXPECT_EQ(f2(h1.hole_tear_out->length), "58.00");
    EXPECT_EQ(f2(h1.hole_tear_out->design), "208.80");
    EXPECT_EQ(h1.governing, GoverningPart::EdgeTearOut);
    EXPECT_TRUE(h1.governing_passes);
    const HoleStrength& h2 = r.holes[1];
    EXPECT_EQ(f2(h2.edge_tear_out.length), "69.00");
    EXPECT_EQ(f2(h2.edge_tear_out.design), "248.40");
    EXPECT_EQ(h2.governing, GoverningPart::Bearing);

    ASSERT_TRUE(r.minimum);
    EXPECT_EQ(f2(r.minimum->design), "104.40");
    EXPECT_EQ(r.minimum->hole, 1);
    EXPECT_EQ(r.minimum->part, GoverningPart::EdgeTearOut);
    ASSERT_TRUE(r.shear);
    EXPECT_EQ(f2(r.shear->nominal), "345.58");  // 2 x 172.79
    EXPECT_EQ(f2(r.shear->design), "259.18");
    EXPECT_TRUE(r.shear->passes);
    EXPECT_FALSE(r.tension);  // only along Z
    EXPECT_EQ(f2(r.bearing->design), "288.00");
    EXPECT_EQ(f2(r.edge_tear_out->design), "352.80");
    EXPECT_EQ(f2(r.hole_tear_out->design), "417.60");
    EXPECT_FALSE(r.failed);
}

TEST(BoltStrength, ShearByBoltTypeThreadsAndSlip)
{
    // Bearing-type, one table: high-strength 0.55 Fub with threads excluded
    // 172.79 -> 129.59; 0.45 Fub with threads in the plane 141.37 -> 106.03;
    // ordinary bolts 0.45 Fub either way, 141.37 -> 106.03.
    // Slip: Rn = mu 1.13 hf Tb ns with Tb(M20, A325) = 142:
    //   class A, hf 1, ns 1: 0.3 x 1.13 x 142 = 48.14; phi 1.0 / 0.85 / 0.7.
    //   class B, two fillers, ns 2: 0.5 x 1.13 x 0.85 x 142 x 2 = 136.39.
    //   db 18: Tb = 0.55 x 1000 x 254.47 / 1000 = 139.96: 0.3 x 1.13 x 139.96 = 47.45.
    struct Case {
        const char* name;
        BoltType type;
        ThreadStatus threads;
        ConnectionType connection;
        HoleRecord hole;
        ForceDirection force;
        SlipInput slip;
        ShearCase kind;
        const char *rn, *phi, *design;
    };
    const auto H = SlotOrientation::Horizontal, V = SlotOrientation::Vertical;
    const auto HS = BoltType::HighStrength, ORD = BoltType::Ordinary;
    const auto IN = ThreadStatus::InShearPlane, EX = ThreadStatus::ExcludedFromShearPlane;
    const auto B = ConnectionType::Bearing, P = ConnectionType::Pretensioned,
               SC = ConnectionType::SlipCritical;
    const SlipInput a{};
    const SlipInput b{BoltGrade::A325, SurfaceClass::B, FillerPlates::TwoOrMore, 2};
    const Case cases[] = {
        {"HS excluded", HS, EX, B, m(40, 50), ForceDirection::X, a,
         ShearCase::HighStrengthThreadsExcluded, "172.79", "0.75", "129.59"},
        {"HS in plane", HS, IN, B, m(40, 50), ForceDirection::X, a,
         ShearCase::HighStrengthThreadsIncluded, "141.37", "0.75", "106.03"},
        {"ordinary excluded", ORD, EX, B, m(40, 50), ForceDirection::X, a, ShearCase::Ordinary,
         "141.37", "0.75", "106.03"},
        {"ordinary in plane", ORD, IN, B, m(40, 50), ForceDirection::X, a, ShearCase::Ordinary,
         "141.37", "0.75", "106.03"},
        {"pretensioned as bearing", HS, EX, P, m(40, 50), ForceDirection::X, a,
         ShearCase::HighStrengthThreadsExcluded, "172.79", "0.75", "129.59"},
        {"slip standard", HS, EX, SC, m(40, 50), ForceDirection::X, a, ShearCase::Slip, "48.14",
         "1.00", "48.14"},
        {"slip oversized", HS, EX, SC, m(40, 50, 20, HoleType::Oversized), ForceDirection::X, a,
         ShearCase::Slip, "48.14", "0.85", "40.92"},
        {"slip short along X", HS, EX, SC, m(40, 50, 20, HoleType::ShortSlotted, H),
         ForceDirection::X, a, ShearCase::Slip, "48.14", "0.85", "40.92"},
        {"slip short across X", HS, EX, SC, m(40, 50, 20, HoleType::ShortSlotted, V),
         ForceDirection::X, a, ShearCase::Slip, "48.14", "1.00", "48.14"},
        {"slip short along Y", HS, EX, SC, m(40, 50, 20, HoleType::ShortSlotted, V),
         ForceDirection::Y, a, ShearCase::Slip, "48.14", "0.85", "40.92"},
        {"slip long", HS, EX, SC, m(40, 50, 20, HoleType::LongSlotted, V), ForceDirection::X, a,
         ShearCase::Slip, "48.14", "0.70", "33.70"},
        {"slip class B fillers ns 2", ORD, IN, SC, m(40, 50), ForceDirection::X, b,
         ShearCase::Slip, "136.39", "1.00", "136.39"},
        {"slip db 18", HS, EX, SC, m(40, 50, 18), ForceDirection::X, a, ShearCase::Slip, "47.45",
         "1.00", "47.45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StrengthInput in = worked({c.hole});
        in.bolt_type = c.type;
        in.threads = c.threads;
        in.connection = c.connection;
        in.force_dir = c.force;
        in.slip = c.slip;
        const BoltShear s = bolt_shear_strength(c.hole, in);
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(f2(s.rn), c.rn);
        EXPECT_EQ(f2(s.phi), c.phi);
        EXPECT_EQ(f2(s.design), c.design);
    }
}

TEST(BoltStrength, SlipCriticalWorkedVariantFailsTheTotal)
{
    // 2 x 48.14 = 96.28 < 100 kN.
    StrengthInput in = worked();
    in.connection = ConnectionType::SlipCritical;
    const StrengthResult r = calculate_strength(in);
    EXPECT_EQ(f2(r.holes[0].shear.tb), "142.00");
    EXPECT_TRUE(r.holes[0].shear.tb_from_table);
    EXPECT_EQ(f2(r.shear->design), "96.28");
    EXPECT_FALSE(r.shear->passes);
    EXPECT_TRUE(r.failed);
    // At 96.28 kN (the sum itself) the total holds.
    in.force = r.shear->design;
    EXPECT_TRUE(calculate_strength(in).shear->passes);
}

TEST(BoltStrength, SlotsAndOversizedHolesAcrossAndAlongTheForce)
{
    // Plate 100 (X) x 200 (Y) x 10, Fu 400 (t Fu = 4 kN/mm), M20: standard
    // 22, oversized 24, short slot [22, 26], long slot [22, 50].
    // A long slot across the force: bearing 2.0 x 20 x 4 = 160 -> 120.00,
    // tear-out 1.0 lc 4, lc from the slot's side (half its width, 11).
    // Any other hole: bearing 2.4 x 20 x 4 = 192 -> 144.00, tear-out
    // 1.2 lc 4, lc from the hole's edge along the force (a long slot along it:
    // half its length, 25; short slot 13; oversized 12).
    using T = HoleType;
    const auto H = SlotOrientation::Horizontal, V = SlotOrientation::Vertical,
               NA = SlotOrientation::NotApplicable;
    const auto X = ForceDirection::X, Y = ForceDirection::Y, Z = ForceDirection::Z;
    const auto BRG = GoverningPart::Bearing, EDGE = GoverningPart::EdgeTearOut,
               HOLE = GoverningPart::HoleTearOut;
    struct Case {
        const char* name;
        std::vector<HoleRecord> holes;
        ForceDirection force;
        bool reduced;
        const char *bearing, *lc_edge, *edge, *lc_hole, *hole;  // of the last hole; "" for no hole tear-out
        GoverningPart governs;
    };
    const Case cases[] = {
        // lc = 40 - 11 = 29: 1.0 x 29 x 4 = 116 -> 87.00 below 120.
        {"long across Y, edge", {m(50, 40, 20, T::LongSlotted, H)}, Y, true, "120.00", "29.00", "87.00", "", "",
         EDGE},
        // Either side of lc = 2 db = 40: lc 39 -> 117.00 (edge); lc 41 -> 123.00 (bearing).
        {"long across Y, lc 39", {m(50, 50, 20, T::LongSlotted, H)}, Y, true, "120.00", "39.00", "117.00", "", "",
         EDGE},
        {"long across Y, lc 41", {m(50, 52, 20, T::LongSlotted, H)}, Y, true, "120.00", "41.00", "123.00", "", "",
         BRG},
        // lc = 40 - 25 = 15: 1.2 x 15 x 4 = 72 -> 54.00.
        {"long along Y, edge from the slot's end", {m(50, 40, 20, T::LongSlotted, V)}, Y, false, "144.00", "15.00",
         "54.00", "", "", EDGE},
        // Either side of lc = 2 db = 40: lc 39 -> 140.40 (edge); lc 41 -> 147.60 (bearing).
        {"long along Y, lc 39", {m(50, 64, 20, T::LongSlotted, V)}, Y, false, "144.00", "39.00", "140.40", "", "",
         EDGE},
        {"long along Y, lc 41", {m(50, 66, 20, T::LongSlotted, V)}, Y, false, "144.00", "41.00", "147.60", "", "",
         BRG},
        // The other orientation under X: lc = 40 - 11 = 29 and 40 - 25 = 15.
        {"long across X", {m(40, 100, 20, T::LongSlotted, V)}, X, true, "120.00", "29.00", "87.00", "", "", EDGE},
        {"long along X", {m(40, 100, 20, T::LongSlotted, H)}, X, false, "144.00", "15.00", "54.00", "", "", EDGE},
        // Along Z the distances run along Y: a horizontal slot lies across.
        {"long under Z", {m(50, 40, 20, T::LongSlotted, H)}, Z, true, "120.00", "29.00", "87.00", "", "", EDGE},
        // Across under Z, either side of lc = 2 db = 40: lc 52 - 11 = 41 ->
        // 1.0 x 41 x 4 = 164 -> 123.00 above 120 (bearing); 50 - 11 = 39 -> 117.00.
        {"long across Z, lc 39", {m(50, 50, 20, T::LongSlotted, H)}, Z, true, "120.00", "39.00", "117.00", "", "",
         EDGE},
        {"long across Z, lc 41", {m(50, 52, 20, T::LongSlotted, H)}, Z, true, "120.00", "41.00", "123.00", "", "",
         BRG},
        // A vertical slot lies along Y, so along the distances of a force along
        // Z: 2.4 and 1.2, lc from the slot's end. lc 40 - 25 = 15 -> 72 -> 54.00;
        // 64 - 25 = 39 -> 187.2 -> 140.40 (edge); 66 - 25 = 41 -> 196.8 -> 147.60
        // above 144 (bearing).
        {"long along Z", {m(50, 40, 20, T::LongSlotted, V)}, Z, false, "144.00", "15.00", "54.00", "", "", EDGE},
        {"long along Z, lc 39", {m(50, 64, 20, T::LongSlotted, V)}, Z, false, "144.00", "39.00", "140.40", "", "",
         EDGE},
        {"long along Z, lc 41", {m(50, 66, 20, T::LongSlotted, V)}, Z, false, "144.00", "41.00", "147.60", "", "",
         BRG},
        // M24 (long slot [27, 60]) along Z: bearing 2.4 x 24 x 4 = 230.4 ->
        // 172.80; lc 50 - 30 = 20: 1.2 x 20 x 4 = 96 -> 72.00.
        {"M24 long along Z", {m(50, 50, 24, T::LongSlotted, V)}, Z, false, "172.80", "20.00", "72.00", "", "",
         EDGE},
        // A long slot of no orientation counts as across (reduced).
        {"long, no orientation", {m(50, 40, 20, T::LongSlotted, NA)}, Y, true, "120.00", "29.00", "87.00", "", "",
         EDGE},
        // lc = 40 - 12 = 28: 134.4 -> 100.80; 40 - 13 = 27: 129.6 -> 97.20;
        // across: 40 - 11 = 29: 139.2 -> 104.40.
        {"oversized", {m(50, 40, 20, T::Oversized)}, Y, false, "144.00", "28.00", "100.80", "", "", EDGE},
        {"short along Y", {m(50, 40, 20, T::ShortSlotted, V)}, Y, false, "144.00", "27.00", "97.20", "", "", EDGE},
        {"short across Y", {m(50, 40, 20, T::ShortSlotted, H)}, Y, false, "144.00", "29.00", "104.40", "", "", EDGE},
        // Spacing governs hole 2. Along: lc_hole = 80 - (25 + 25) = 30:
        // 1.2 x 30 x 4 = 144 -> 108.00; its edge min(120, 80) - 25 = 55 ->
        // 198.00. Across: lc_hole = 60 - 22 = 38: 1.0 x 38 x 4 = 152 -> 114.00
        // below 120; edge min(100, 100) - 11 = 89 -> 267.00.
        {"two long slots along Y",
         {m(50, 40, 20, T::LongSlotted, V), m(50, 120, 20, T::LongSlotted, V)}, Y, false, "144.00", "55.00",
         "198.00", "30.00", "108.00", HOLE},
        {"two long slots across Y",
         {m(50, 40, 20, T::LongSlotted, H), m(50, 100, 20, T::LongSlotted, H)}, Y, true, "120.00", "89.00",
         "267.00", "38.00", "114.00", HOLE},
        // A standard hole (the last) beside a long slot along the force: the
        // clear distance takes half of each hole's own length along the force,
        // (22 + 50)/2 = 36 (not 22 nor 50). Standard at y 60: edge 60 - 11 =
        // 49 -> 1.2 x 49 x 4 = 235.2 -> 176.40. Slot at 135: lc_hole 75 - 36 =
        // 39 -> 187.2 -> 140.40 below the bearing 144; at 137: 41 -> 147.60.
        {"standard beside a long slot along Y, lc 39",
         {m(50, 135, 20, T::LongSlotted, V), m(50, 60)}, Y, false, "144.00", "49.00", "176.40", "39.00", "140.40",
         HOLE},
        {"standard beside a long slot along Y, lc 41",
         {m(50, 137, 20, T::LongSlotted, V), m(50, 60)}, Y, false, "144.00", "49.00", "176.40", "41.00", "147.60",
         BRG},
        // The same under Z (distances along Y); a horizontal slot there lies
        // across: half its width, (22 + 22)/2: lc_hole 75 - 22 = 53 -> 254.4 -> 190.80.
        {"standard beside a long slot along Z",
         {m(50, 135, 20, T::LongSlotted, V), m(50, 60)}, Z, false, "144.00", "49.00", "176.40", "39.00", "140.40",
         HOLE},
        {"standard beside a long slot across Z",
         {m(50, 135, 20, T::LongSlotted, H), m(50, 60)}, Z, false, "144.00", "49.00", "176.40", "53.00", "190.80",
         BRG},
        // Under X, a horizontal slot at x 30 and the standard hole at 70: lc_hole
        // 40 - 36 = 4 -> 19.2 -> 14.40; edge min(70, 30) - 11 = 19 -> 91.2 -> 68.40.
        {"standard beside a long slot along X",
         {m(30, 100, 20, T::LongSlotted, H), m(70, 100)}, X, false, "144.00", "19.00", "68.40", "4.00", "14.40",
         HOLE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StrengthInput in = worked(c.holes);
        in.width = 100;
        in.height = 200;
        in.force_dir = c.force;
        const StrengthResult r = calculate_strength(in);
        const HoleStrength& h = r.holes.back();
        EXPECT_EQ(h.bearing.long_slot_across, c.reduced);
        EXPECT_EQ(h.edge_tear_out.long_slot_across, c.reduced);
        EXPECT_EQ(f2(h.bearing.factor), c.reduced ? "2.00" : "2.40");
        EXPECT_EQ(f2(h.edge_tear_out.factor), c.reduced ? "1.00" : "1.20");
        EXPECT_EQ(f2(h.bearing.design), c.bearing);
        EXPECT_EQ(f2(h.edge_tear_out.length), c.lc_edge);
        EXPECT_EQ(f2(h.edge_tear_out.design), c.edge);
        if (*c.lc_hole) {
            ASSERT_TRUE(h.hole_tear_out);
            EXPECT_EQ(f2(h.hole_tear_out->length), c.lc_hole);
            EXPECT_EQ(f2(h.hole_tear_out->design), c.hole);
        } else {
            EXPECT_FALSE(h.hole_tear_out);
        }
        EXPECT_EQ(h.governing, c.governs);
    }
}

TEST(BoltStrength, NeighboursInTheRowOfTheForce)
{
    // Two holes in one column (x = 50, y = 30 and 80) of a 100 x 200 plate:
    // under X they have no neighbour in their row; under Y they tear out
    // towards each other: lc_hole = 50 - 22 = 28. Holes 10.99 apart across the
    // force are in one row ((22 + 22)/4 = 11), 11 apart are not.
    StrengthInput in = worked({m(50, 30), m(50, 80)});
    in.width = 100;
    in.height = 200;
    EXPECT_FALSE(calculate_strength(in).holes[0].hole_tear_out);
    EXPECT_FALSE(calculate_strength(in).hole_tear_out);
    in.force_dir = ForceDirection::Y;
    const StrengthResult y = calculate_strength(in);
    ASSERT_TRUE(y.holes[0].hole_tear_out);
    EXPECT_EQ(f2(y.holes[0].hole_tear_out->length), "28.00");

    const std::vector<HoleRecord> near{m(40, 50), m(120, 60.99)};
    EXPECT_TRUE(clear_distance_to_hole(near, 0, ForceDirection::X));
    const std::vector<HoleRecord> apart{m(40, 50), m(120, 61)};
    EXPECT_FALSE(clear_distance_to_hole(apart, 0, ForceDirection::X));
}

TEST(BoltStrength, ForceNormalToThePlateAddsTheTensionTotal)
{
    // Along Z clear distances run along Y: lc_edge = 50 - 11 = 39; the two
    // holes lie 80 apart across Y, so no hole tear-out. Tension total
    // 2 x 176.71 = 353.43 against F = 100.
    StrengthInput in = worked();
    in.force_dir = ForceDirection::Z;
    const StrengthResult r = calculate_strength(in);
    EXPECT_EQ(f2(r.holes[0].edge_tear_out.length), "39.00");
    EXPECT_FALSE(r.holes[0].hole_tear_out);
    ASSERT_TRUE(r.tension);
    EXPECT_EQ(f2(r.tension->design), "353.43");
    EXPECT_TRUE(r.tension->passes);
    in.force = 353.5;  // above the tension total and the shear total
    const StrengthResult over = calculate_strength(in);
    EXPECT_FALSE(over.tension->passes);
    EXPECT_TRUE(over.failed);
}

TEST(BoltStrength, TieBreaksAndTheComparisonLimits)
{
    // One M20 hole at x: lc_edge = x - 11; edge tear-out equals bearing (144)
    // at lc = 2 db = 40, x = 51. Equal: bearing governs.
    const struct {
        double x;
        GoverningPart part;
    } ties[] = {{51, GoverningPart::Bearing},
                {50.99, GoverningPart::EdgeTearOut},
                {51.01, GoverningPart::Bearing}};
    for (const auto& t : ties) {
        SCOPED_TRACE(t.x);
        const StrengthResult r = calculate_strength(worked({m(t.x, 50)}));
        EXPECT_EQ(r.holes[0].governing, t.part);
        EXPECT_FALSE(r.holes[0].hole_tear_out);
        EXPECT_FALSE(r.hole_tear_out);
    }
    // Edge and hole tear-out equal (hole 2 at 40 + 29 + 22 = 91: lc_hole =
    // 51 - 22 = 29 = lc_edge of hole 1): the edge wins in hole 1; hole 2 is
    // governed by its hole tear-out with the same 104.40, and hole 1 keeps the
    // overall minimum.
    const StrengthResult pair = calculate_strength(worked({m(40, 50), m(91, 50)}));
    EXPECT_EQ(pair.holes[0].governing, GoverningPart::EdgeTearOut);
    EXPECT_EQ(pair.holes[1].governing, GoverningPart::HoleTearOut);
    EXPECT_EQ(f2(pair.holes[1].governing_design), "104.40");
    EXPECT_EQ(pair.minimum->hole, 1);
    EXPECT_EQ(pair.minimum->part, GoverningPart::EdgeTearOut);

    // Two holes with the same minimum (mirror images): the first keeps it.
    const StrengthResult mirror = calculate_strength(worked({m(40, 50), m(160, 50)}));
    EXPECT_EQ(f2(mirror.holes[1].governing_design), "104.40");
    EXPECT_EQ(mirror.minimum->hole, 1);

    // F/n equal to the least design strength passes; just above fails.
    StrengthInput in = worked({m(40, 50)});
    const double least = calculate_strength(in).holes[0].edge_tear_out.design;
    in.force = least;
    EXPECT_TRUE(calculate_strength(in).holes[0].edge_tear_out.passes);
    EXPECT_FALSE(calculate_strength(in).failed);
    in.force = least * (1 + 1e-12);
    EXPECT_FALSE(calculate_strength(in).holes[0].edge_tear_out.passes);
    EXPECT_TRUE(calculate_strength(in).failed);
}

TEST(BoltStrength, ThinPlatesHolesNearTheEdgeAndEmptyLayouts)
{
    // Thickness 0: every plate strength is 0 and fails against F/n = 50;
    // the plate totals are left out, the bolt shear total stays.
    StrengthInput thin = worked();
    thin.thickness = 0;
    const StrengthResult t = calculate_strength(thin);
    EXPECT_TRUE(t.failed);
    EXPECT_FALSE(t.bearing || t.edge_tear_out || t.hole_tear_out);
    EXPECT_TRUE(t.shear);

    // A hole 5 mm from the edge: lc = 5 - 11 = -6, negative strength, fail,
    // no edge total.
    const StrengthResult edge = calculate_strength(worked({m(5, 50)}));
    EXPECT_EQ(f2(edge.holes[0].edge_tear_out.design), "-21.60");  // 0.75 x 1.2 x -6 x 4
    EXPECT_FALSE(edge.holes[0].edge_tear_out.passes);
    EXPECT_FALSE(edge.edge_tear_out);
    EXPECT_TRUE(edge.failed);

    const StrengthResult none = calculate_strength(worked({}));
    EXPECT_TRUE(none.holes.empty());
    EXPECT_FALSE(none.minimum);
    EXPECT_FALSE(none.failed);
    EXPECT_FALSE(none.shear);
}

TEST(BoltStrength, RefusesNumbersThatAreNotFiniteOrNegative)
{
    struct Case {
        const char* code;
        void (*change)(StrengthInput&);
    };
    const Case cases[] = {
        {"force_negative", [](StrengthInput& in) { in.force = std::numeric_limits<double>::quiet_NaN(); }},
        {"force_negative", [](StrengthInput& in) { in.force = -1; }},
        {"plate_ultimate_strength_negative", [](StrengthInput& in) { in.fu = -400; }},
        {"bolt_ultimate_strength_negative",
         [](StrengthInput& in) { in.bolt_fu = std::numeric_limits<double>::infinity(); }},
        {"plate_thickness_negative", [](StrengthInput& in) { in.thickness = -10; }},
        {"plate_width_not_finite", [](StrengthInput& in) { in.width = std::numeric_limits<double>::quiet_NaN(); }},
        {"hole_x_not_finite", [](StrengthInput& in) { in.holes[0].x = std::numeric_limits<double>::infinity(); }},
        {"bolt_diameter_not_positive", [](StrengthInput& in) { in.holes[1].db = 0; }},
        {"slip_plane_count_not_positive",
         [](StrengthInput& in) {
             in.connection = ConnectionType::SlipCritical;
             in.slip.slip_planes = 0;
         }},
        {"strength_not_finite", [](StrengthInput& in) { in.bolt_fu = 1e306; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        StrengthInput in = worked();
        c.change(in);
        try {
            calculate_strength(in);
            ADD_FAILURE();
        } catch (const kelvaron::RuleError& e) {
            EXPECT_EQ(e.code(), c.code);
        }
    }
}

TEST(FunctionalChecks, RefusalsInOrderAndTheSlipResistanceOfTheLeanForm)
{
    FunctionalCheckInput in;
    in.holes = {m(40, 50), m(120, 50)};
    in.plate_width = 200;
    in.plate_height = 100;
    in.plate_thickness = 10;
    in.fy = 240;
    in.fu = 400;
    in.bolt_fu = 1000;
    in.force = 100;
    in.bolt_type = BoltType::HighStrength;
    in.threads = ThreadStatus::ExcludedFromShearPlane;

    struct Case {
        FunctionalForm form;
        const char* code;
        void (*change)(FunctionalCheckInput&);
    };
    const auto L = FunctionalForm::Lean, F = FunctionalForm::Full;
    const Case cases[] = {
        {L, "plate_not_positive", [](FunctionalCheckInput& i) { i.fy = 0; }},
        {L, "plate_not_positive",
         [](FunctionalCheckInput& i) { i.plate_width = std::numeric_limits<double>::quiet_NaN(); }},
        // The plate is checked before the bolts.
        {L, "plate_not_positive", [](FunctionalCheckInput& i) { i.fu = -1; i.bolt_fu = 0; }},
        {L, "bolt_strength_or_force_not_positive", [](FunctionalCheckInput& i) { i.force = 0; }},
        {F, "bolt_strength_force_or_slip_planes_not_positive",
         [](FunctionalCheckInput& i) { i.slip_planes = 0; }},
        {L, "slip_plane_count_not_positive",
         [](FunctionalCheckInput& i) {
             i.connection = ConnectionType::SlipCritical;
             i.slip_planes = 0;
         }},
        {L, "no_holes", [](FunctionalCheckInput& i) { i.holes.clear(); i.force_dir = ForceDirection::Z; }},
        {F, "force_along_z", [](FunctionalCheckInput& i) { i.force_dir = ForceDirection::Z; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        FunctionalCheckInput changed = in;
        c.change(changed);
        try {
            check_spacing_and_strength(changed, c.form);
            ADD_FAILURE();
        } catch (const kelvaron::RuleError& e) {
            EXPECT_EQ(e.code(), c.code);
        }
    }
    // The lean form does not read ns in a bearing connection.
    FunctionalCheckInput bearing = in;
    bearing.slip_planes = 0;
    EXPECT_NO_THROW(check_spacing_and_strength(bearing, L));

    // Slip-critical: both forms compute the slip resistance; db 20.5 takes
    // the formula in the lean form (0.3 x 1.13 x 181.53 = 61.54) and the M20
    // table in the full form (0.3 x 1.13 x 142 = 48.14).
    FunctionalCheckInput slip = in;
    slip.connection = ConnectionType::SlipCritical;
    slip.holes = {m(40, 50, 20.5), m(120, 50, 20.5)};
    const auto lean = check_spacing_and_strength(slip, L);
    const auto full = check_spacing_and_strength(slip, F);
    EXPECT_EQ(lean.strength.holes[0].shear.kind, ShearCase::Slip);
    EXPECT_EQ(f2(lean.strength.holes[0].shear.design), "61.54");
    EXPECT_EQ(f2(full.strength.holes[0].shear.tb), "142.00");
    EXPECT_EQ(f2(full.strength.holes[0].shear.design), "48.14");
    EXPECT_TRUE(full.strength.failed);  // 96.28 < 100
    EXPECT_FALSE(lean.strength.failed);  // 123.08 >= 100
}

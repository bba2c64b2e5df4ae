/*
 * Runs the bolted-connection calculations on small plates worked by hand and checks the text rows
 * that present the results, down to the rounded figures and clause numbers. Most tests build a
 * plate with a helper, change a few fields, pass it through the spacing or strength calculation
 * and hand the result to a row writer with a chosen wording. The functional tests go through one
 * call that takes option texts instead of enums and gives back both row lists with a verdict or an
 * error. The Persian tests write the same result in both languages and compare numbers, verdicts
 * and empty fields, with a few rows pinned word for word. Rows are mostly read by index, so their
 * order is part of what is checked.
 */
#include "calculators/bolted/bolt_check_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include <limits>
#include <ostream>

namespace kelvaron::calc::bolted {
// Readable failures.
void PrintTo(const SpacingRow& r, std::ostream* os)
{
    *os << "{" << r.check << " | " << r.status << " | " << r.value << " | " << r.requirement
        << " | " << r.rule << "}";
}
// GoogleTest looks PrintTo up through the namespace of the printed type, so both overloads belong
// in this namespace and not in the anonymous one below. Without them a failed comparison would
// show the raw bytes of a row. An empty field shows as nothing between two bars, which keeps the
// seven positions readable.
void PrintTo(const StrengthRow& r, std::ostream* os)
{
    *os << "{" << r.calculation << " | " << r.status << " | " << r.nominal << " | " << r.design
        << " | " << r.formula << " | " << r.requirement << " | " << r.governing << "}";
}
}  // namespace kelvaron::calc::bolted

using namespace kelvaron::calc::bolted;
namespace core = kelvaron::bolted;

namespace {

// Names the hole cases that take the larger factors, 2.4 in bearing and 1.2 in tear-out. A long
// slot across the force has a text of its own and the factors 2.0 and 1.0, so a row that shows
// this text must also show 2.4 or 1.2 in its formula.
const std::string kFullFactors = "Standard/Oversized/Short Slotted, or Long Slotted along force";
// Ends the maximum-distance rules in the comprehensive wording. On the 10 mm plates the thickness
// decides: min(12 x 10, 150) = 120 for an edge and min(24 x 10, 300) = 240 between centres, the
// limits expected below.
const std::string kNonCorrosiveFull =
    "Non-corrosive: max 12t or 150 mm (edge), 24t or 300 mm (center-to-center)";
// The functional wording of the same limits. It differs from the text above only in its last
// bracket, "center" for "center-to-center", so the two constants cannot be merged.
const std::string kNonCorrosiveShort =
    "Non-corrosive: max 12t or 150 mm (edge), 24t or 300 mm (center)";

// Builds one hole from its centre, bolt diameter, type and slot direction. With only a position it
// is a standard M20 hole. A slotted hole has to be given its orientation here, since the default
// says that none applies.
core::HoleRecord m(double x, double y, double db = 20,
                   core::HoleType t = core::HoleType::Standard,
                   core::SlotOrientation o = core::SlotOrientation::NotApplicable)
{
    return {x, y, db, t, o};
}

// Sets the holes and the plate's size and leaves edge type, environment, connection and force
// direction at the defaults of SpacingInput. The expected rows rest on those defaults being a
// rolled edge, no corrosion, a connection that refuses oversized holes, and a force along X. A
// change of default would show up as failures here.
core::SpacingInput spacing_plate(std::vector<core::HoleRecord> holes)
{
    core::SpacingInput in;
    in.holes = std::move(holes);
    in.width = 200;
    in.height = 100;
    in.thickness = 10;
    return in;
}

// The worked plate: 200 x 100 x 10, Fu 400, Fub 1000, high-strength bolts,
// threads excluded, bearing, F = 100 kN along X.
core::StrengthInput strength_plate(std::vector<core::HoleRecord> holes = {m(40, 50), m(120, 50)})
{
    // Connection, force direction and slip data stay at their defaults. The slip-critical test
    // switches only the connection and then expects an A325 bolt, friction 0.3, filler factor 1.00
    // and one slip plane, so those defaults are relied on as well.
    core::StrengthInput in;
    in.holes = std::move(holes);
    in.width = 200;
    in.height = 100;
    in.thickness = 10;
    in.fu = 400;
    in.bolt_fu = 1000;
    in.threads = core::ThreadStatus::ExcludedFromShearPlane;
    in.bolt_type = core::BoltType::HighStrength;
    // The force on the whole connection. Bearing and tear-out rows compare with its equal share
    // per bolt, 100 / 2 = 50 kN for the default pair and 100 kN for a single hole, while the shear
    // and tension totals compare with all of it.
    in.force = 100;
    return in;
}

// Calculates anew on each call, so a test may change the input between two calls and read fresh
// rows. The row writer takes the input next to the result, and both must describe the same plate,
// which is why the pair is made in one place.
std::vector<StrengthRow> comprehensive_rows(const core::StrengthInput& in)
{
    return strength_rows(in, core::calculate_strength(in), RowWording::Comprehensive);
}

// The plate of strength_plate() in the form the functional check takes, with the options as texts
// to be parsed instead of enums. The yield strength fy has no counterpart in the strength input
// and enters none of the expected figures, but it must be positive or the check refuses the plate.
FunctionalCheckArguments functional_plate()
{
    FunctionalCheckArguments a;
    a.holes = {{40, 50, 20, "Standard", "N/A"}, {120, 50, 20, "Standard", "N/A"}};
    a.plate_width = 200;
    a.plate_height = 100;
    a.plate_thickness = 10;
    a.fy = 240;
    a.fu = 400;
    a.bolt_fu = 1000;
    a.horizontal_force = 100;
    a.force_dir = "X-axis";
    a.bolt_type = "High Strength";
    a.thread_status = "Threads Excluded from Shear Plane";
    a.connection_type = "Bearing";
    a.environment = "Non-corrosive (painted or no corrosion)";
    a.edge_type = "Rolled";
    return a;
}

}  // namespace

TEST(BoltSpacingRows, WorkedLayoutInTheComprehensiveWording)
{
    // The centres are 80 apart, and the net distance is 80 - 22 = 58 because it is taken between
    // holes of 22 mm, not between bolts of 20 mm. The edge distance is the least of the four
    // sides: 40 for hole 1, and 50 for hole 2, whose nearest edges are the top and bottom.
    const auto rows = spacing_rows(core::check_spacing(spacing_plate({m(40, 50), m(120, 50)})),
                                   RowWording::Comprehensive);
    // Comparing the whole list also fixes the order and the count: the minimum rows of the pair,
    // the minimum edge rows, then the maxima in the same order. An extra, missing or moved row
    // fails even if each text is right.
    const std::vector<SpacingRow> expected{
        {"Center-to-Center Distance (Hole 1 to 2)", "Pass", "80.00", "\u2265 60.00 (3db)",
         "Min center-to-center distance: 3 times smaller hole diameter (Clause 10-2-9-3)"},
        {"Net Distance (Hole 1 to 2)", "Pass", "58.00", "\u2265 20.00 (db)",
         "Min net distance between holes: equal to smaller hole diameter (Clause 10-2-9-3)"},
        {"Edge Distance (Hole 1)", "Pass", "40.00", "\u2265 30.00",
         "Rolled edge: 1.5 times hole diameter (Table 10-2-9-7)"},
        {"Edge Distance (Hole 2)", "Pass", "50.00", "\u2265 30.00",
         "Rolled edge: 1.5 times hole diameter (Table 10-2-9-7)"},
        {"Max Center-to-Center Distance (Hole 1 to 2)", "Pass", "80.00", "\u2264 240.00",
         "Max center-to-center distance (Clause 10-2-9-3): " + kNonCorrosiveFull},
        {"Max Edge Distance (Hole 1)", "Pass", "40.00", "\u2264 120.00",
         "Max edge distance (Clause 10-2-9-3): " + kNonCorrosiveFull},
        {"Max Edge Distance (Hole 2)", "Pass", "50.00", "\u2264 120.00",
         "Max edge distance (Clause 10-2-9-3): " + kNonCorrosiveFull},
    };
    EXPECT_EQ(rows, expected);
}

TEST(BoltSpacingRows, TypeOrientationEdgeAndEnvironmentTextsInEachWording)
{
    // No holes.
    EXPECT_EQ(spacing_rows(core::check_spacing(spacing_plate({})), RowWording::Comprehensive),
              (std::vector<SpacingRow>{{"No holes", "Fail", "-", "-", "Add at least one hole"}}));

    // An oversized M20 hole, sheared edge, corrosive, bearing: the type row,
    // edge 2 x 20 + 3 = 43, maximum edge min(8 x 10, 125) = 80.
    core::SpacingInput over = spacing_plate({m(60, 50, 20, core::HoleType::Oversized)});
    // The connection stays at its default, which is what makes the oversized hole fail its type
    // row. The sheared edge and the corrosive environment each change one of the two remaining
    // rows.
    over.edge = core::EdgeType::Sheared;
    over.environment = core::Environment::Corrosive;
    const auto c = spacing_rows(core::check_spacing(over), RowWording::Comprehensive);
    // The same input in the lean wording. Figures and verdicts have to agree with the
    // comprehensive rows, and only the words may differ.
    const auto f = spacing_rows(core::check_spacing(over), RowWording::FunctionalLean);
    // ASSERT and not EXPECT, because the lines below index the rows. With fewer than three rows,
    // going on would read past the end of the vector.
    ASSERT_EQ(c.size(), 3u);
    ASSERT_EQ(f.size(), 3u);
    // For a type check the value column holds the hole type instead of a distance. This row stands
    // ahead of the hole's edge row, unlike a slot orientation row, which follows it.
    EXPECT_EQ(c[0], (SpacingRow{"Hole Type Check (Hole 1)", "Fail", "Oversized",
                                "Oversized holes only allowed in slip-critical",
                                "Oversized holes only allowed in slip-critical connections "
                                "(Clause 10-2-9-3-2)"}));
    EXPECT_EQ(f[0], (SpacingRow{"Hole Type Check (Hole 1)", "Fail", "Oversized",
                                "Oversized only in slip-critical",
                                "Oversized holes allowed only in slip-critical connections "
                                "(Clause 10-2-9-3-2)"}));
    EXPECT_EQ(c[1], (SpacingRow{"Edge Distance (Hole 1)", "Pass", "50.00", "\u2265 43.00",
                                "Sheared edge: 2 times hole diameter (Table 10-2-9-7) + 3 mm for "
                                "oversized hole (Table 10-2-9-8)"}));
    EXPECT_EQ(f[1].rule,
              "Sheared edge: 2db (Table 10-2-9-7) + 3 mm for oversized holes (Table 10-2-9-8)");
    // The nearest edge is 50 mm away, at the top and bottom, and not the 60 mm to the left, so
    // 50.00 is set against the corrosive limit of 80.
    EXPECT_EQ(c[2], (SpacingRow{"Max Edge Distance (Hole 1)", "Pass", "50.00", "\u2264 80.00",
                                "Max edge distance (Clause 10-2-9-3): Corrosive: max 8t or 125 mm "
                                "(edge), 14t or 180 mm (center-to-center)"}));
    EXPECT_EQ(f[2].rule, "Maximum edge distance (Clause 10-2-9-3): Corrosive: max 8t or 125 mm "
                         "(edge), 14t or 180 mm (center)");

    // A vertical long slot under Z in a bearing connection must be "N/A";
    // edge 1.5 x 20 + 0.75 x 20 = 45.
    core::SpacingInput z = spacing_plate(
        {m(60, 50, 20, core::HoleType::LongSlotted, core::SlotOrientation::Vertical)});
    // A force along Z has no direction in the plate's plane for a slot to lie across, so either
    // stated orientation is refused and the requirement asks for "N/A". The edge row is still
    // written and comes first.
    z.force = core::ForceDirection::Z;
    const auto zr = spacing_rows(core::check_spacing(z), RowWording::Comprehensive);
    ASSERT_EQ(zr.size(), 3u);
    EXPECT_EQ(zr[0].rule, "Rolled edge: 1.5 times hole diameter (Table 10-2-9-7) + 0.75db for "
                          "long slotted hole (Table 10-2-9-8)");
    EXPECT_EQ(zr[0].requirement, "\u2265 45.00");
    EXPECT_EQ(zr[1], (SpacingRow{"Slot Orientation (Hole 1)", "Fail", "Vertical (Y-axis)",
                                 "Must be N/A for force in Z-axis",
                                 "Slotted holes in bearing/pretensioned must be perpendicular to "
                                 "force direction (Clause 10-2-9-3-2)"}));

    // A horizontal short slot under X, functional wording; edge 30 + 5 = 35.
    core::SpacingInput x = spacing_plate(
        {m(60, 50, 20, core::HoleType::ShortSlotted, core::SlotOrientation::Horizontal)});
    // The slot lies along the force, so it fails, and the requirement names the direction that
    // would pass. The functional wording also gives the check itself another name, "Slotted Hole
    // Orientation" where the comprehensive one says "Slot Orientation".
    const auto xr = spacing_rows(core::check_spacing(x), RowWording::FunctionalFull);
    ASSERT_EQ(xr.size(), 3u);
    EXPECT_EQ(xr[0].rule,
              "Rolled edge: 1.5db (Table 10-2-9-7) + 5 mm for short slotted holes (Table 10-2-9-8)");
    EXPECT_EQ(xr[1], (SpacingRow{"Slotted Hole Orientation (Hole 1)", "Fail",
                                 "Horizontal (X-axis)",
                                 "Must be Vertical (Y-axis) for force along X-axis",
                                 "Slotted holes must be perpendicular to force direction (Clause "
                                 "10-2-9-3-2)"}));
}

TEST(BoltStrengthRows, WorkedExampleInTheComprehensiveWording)
{
    const auto rows = comprehensive_rows(strength_plate());
    ASSERT_EQ(rows.size(), 16u);  // 2 x (shear, tension, bearing, edge, hole, min) + 4 totals
    // The per-bolt share, 100 kN over two bolts, stands in the status of the bearing, tear-out and
    // minimum rows. Shear and tension of a single bolt show "N/A" instead, since shear is judged
    // on its total against the full force.
    const std::string pass = "Pass (F_h/n = 50.00 kN)";
    // Each design value is 0.75 times the nominal one. The clear length to the edge is 40 - 22/2 =
    // 29, so 1.2 x 29 x 10 x 400 / 1000 = 139.20. Towards the other hole it is 80 - 22 = 58, which
    // gives 278.40. The smallest design value, 104.40, names the governing part in the last row.
    const std::vector<StrengthRow> hole1{
        // 0.55 x 1000 x 314.16 / 1000 = 172.79 (threads excluded), x 0.75 = 129.59.
        {"Shear Strength (Bolt 1)", "N/A", "172.79", "129.59", "Rn = 0.55 * 1000 * 314.16",
         "\u03a6 = 0.75, High-strength bolt, threads excluded from shear plane, db = 20.00 mm "
         "(Clause 10-2-9-3-5)",
         ""},
        {"Tensile Strength (Bolt 1)", "N/A", "235.62", "176.71", "Rn = 0.75 * 1000 * 314.16",
         "\u03a6 = 0.75, db = 20.00 mm (Clause 10-2-9-3-3)", ""},
        {"Bearing Strength (Hole 1)", pass, "192.00", "144.00", "Rn = 2.4 * 20.00 * 10.00 * 400",
         "\u03a6 = 0.75, " + kFullFactors + ", db = 20.00 mm (Clause 10-2-9-3-7)", ""},
        {"Block Shear - Edge (Hole 1)", pass, "139.20", "104.40",
         "Rn = 1.2 * 29.00 * 10.00 * 400",
         "\u03a6 = 0.75, " + kFullFactors + ", dh = 22.00 mm, lc_edge = 29.00 mm (Clause 10-2-9-3-8)",
         ""},
        {"Block Shear - Hole (Hole 1)", pass, "278.40", "208.80",
         "Rn = 1.2 * 58.00 * 10.00 * 400",
         "\u03a6 = 0.75, " + kFullFactors + ", dh = 22.00 mm, lc_hole = 58.00 mm (Clause 10-2-9-3-8)",
         ""},
        {"Min Strength (Hole 1)", pass, "", "104.40", "",
         "Minimum of Bearing, Block Shear - Edge, Block Shear - Hole for Hole 1",
         "Block Shear - Edge"},
    };
    // Rows 0 to 5 belong to hole 1, rows 6 to 11 to hole 2 and rows 12 to 15 are the totals. The
    // index arithmetic in the rest of this test depends on this layout.
    for (std::size_t k = 0; k < hole1.size(); ++k) EXPECT_EQ(rows[k], hole1[k]);
    // Tear-out is measured along the force, so hole 2 has 200 - 120 = 80 to its edge, not the 50
    // of the spacing check. Its clear length is 80 - 11 = 69 and its design strength 0.75 x 331.20
    // = 248.40, more than the 144.00 of bearing, so bearing governs.
    EXPECT_EQ(rows[11], (StrengthRow{"Min Strength (Hole 2)", pass, "", "144.00", "",
                                     "Minimum of Bearing, Block Shear - Edge, Block Shear - Hole "
                                     "for Hole 2",
                                     "Bearing"}));
    // The edge total adds two unlike holes: 139.20 + 331.20 = 470.40 nominal. Only the shear total
    // is compared with the full 100 kN, and the other three keep the share of 50 kN in their
    // status. Under a force along X there is no tension total.
    const std::vector<StrengthRow> totals{
        {"Total Shear Strength", "Pass (F_h = 100.00 kN)", "345.58", "259.18",
         "Sum of individual shear strengths", "Sum of shear strengths, F_h = 100.00 kN", ""},
        {"Total Bearing Strength", pass, "384.00", "288.00", "Sum of individual bearing strengths",
         "Sum of bearing strengths, F_h/n = 50.00 kN", ""},
        {"Total Block Shear - Edge", pass, "470.40", "352.80",
         "Sum of individual block shear (edge) strengths",
         "Sum of block shear strengths (edge), F_h/n = 50.00 kN", ""},
        {"Total Block Shear - Hole", pass, "556.80", "417.60",
         "Sum of individual block shear (hole) strengths",
         "Sum of block shear strengths (hole-to-hole), F_h/n = 50.00 kN", ""},
    };
    for (std::size_t k = 0; k < totals.size(); ++k) EXPECT_EQ(rows[12 + k], totals[k]);
}

TEST(BoltStrengthRows, SlipCriticalRowsAndTheFailingTotal)
{
    // Tb 142 (M20, A325): 0.3 x 1.13 x 1 x 142 x 1 = 48.14 per bolt, 96.28 < 100.
    core::StrengthInput in = strength_plate();
    // Shear now means slip resistance, so the first row's formula changes from bolt strength and
    // area to friction and pretension. For standard holes phi is 1.00, and nominal and design
    // values are equal.
    in.connection = core::ConnectionType::SlipCritical;
    auto rows = comprehensive_rows(in);
    EXPECT_EQ(rows[0], (StrengthRow{"Shear Strength (Bolt 1)", "N/A", "48.14", "48.14",
                                    "Rnv = 0.30 * 1.13 * 1.00 * 142.00 * 1",
                                    "\u03a6 = 1.00, A325/8.8, \u03bc=0.3, Table 10-2-9-5, Standard "
                                    "or Short Slotted (perpendicular to force), db = 20.00 mm "
                                    "(Clause 10-2-9-3-5)",
                                    ""}));
    // With two holes of six rows each, the totals still begin at row 12. The name is checked
    // first, so that a shifted order is reported as such and not as a wrong verdict.
    EXPECT_EQ(rows[12].calculation, "Total Shear Strength");
    EXPECT_EQ(rows[12].status, "Fail (F_h = 100.00 kN)");
    EXPECT_EQ(rows[12].design, "96.28");

    // Class B, two fillers, two slip planes, an oversized M18 hole:
    // Tb = 0.55 x 1000 x 254.47 / 1000 = 139.96; 0.5 x 1.13 x 0.85 x 139.96 x 2
    // = 134.43, phi 0.85 -> 114.27.
    in.holes = {m(40, 50, 18, core::HoleType::Oversized)};
    // The fields are grade, surface class, filler plates and number of slip planes, in that order.
    // An M18 bolt has no tabled pretension, so the A490 grade leaves no trace in the row: the
    // pretension comes from Fub and the bolt's area, and the text says "Non-standard diameter".
    in.slip = {core::BoltGrade::A490, core::SurfaceClass::B, core::FillerPlates::TwoOrMore, 2};
    rows = comprehensive_rows(in);
    EXPECT_EQ(rows[0], (StrengthRow{"Shear Strength (Bolt 1)", "N/A", "134.43", "114.27",
                                    "Rnv = 0.50 * 1.13 * 0.85 * 139.96 * 2",
                                    "\u03a6 = 0.85, Non-standard diameter, \u03bc=0.5, Calculated, "
                                    "Oversized or Short Slotted (parallel to force), db = 18.00 mm "
                                    "(Clause 10-2-9-3-5)",
                                    ""}));
    // A long slot: 0.7.
    in.holes = {m(40, 50, 20, core::HoleType::LongSlotted, core::SlotOrientation::Vertical)};
    // The slip data set above still applies, and with M20 the pretension is tabled again, so the
    // grade returns to the text. The slot is vertical and thus across the force along X, yet phi
    // is 0.70: a long slot gets no better factor for its direction.
    EXPECT_EQ(comprehensive_rows(in)[0].requirement,
              "\u03a6 = 0.70, A490/10.9, \u03bc=0.5, Table 10-2-9-5, Long Slotted, db = 20.00 mm "
              "(Clause 10-2-9-3-5)");
}

TEST(BoltStrengthRows, BearingTypeConditionsLongSlotsAndTheTensionTotal)
{
    // One table: 0.45 Fub with threads in the shear plane, 0.45 Fub for an
    // ordinary bolt either way (0.45 x 830 x 314.16 / 1000 = 117.34).
    core::StrengthInput in = strength_plate({m(40, 50)});
    // Threads in the shear plane lower the factor from 0.55 to 0.45: 0.45 x 1000 x 314.16 / 1000 =
    // 141.37, against 172.79 in the worked example. The requirement text has to name the
    // condition, since the formula shows only the number.
    in.threads = core::ThreadStatus::InShearPlane;
    EXPECT_EQ(comprehensive_rows(in)[0].formula, "Rn = 0.45 * 1000 * 314.16");
    EXPECT_EQ(comprehensive_rows(in)[0].nominal, "141.37");
    EXPECT_EQ(comprehensive_rows(in)[0].requirement,
              "\u03a6 = 0.75, High-strength bolt, threads in shear plane, db = 20.00 mm (Clause "
              "10-2-9-3-5)");
    in.bolt_type = core::BoltType::Ordinary;
    in.bolt_fu = 830;
    // Both thread states must give identical rows for an ordinary bolt. Its text leaves the
    // threads out, because they do not change the factor.
    for (const auto threads : {core::ThreadStatus::InShearPlane, core::ThreadStatus::ExcludedFromShearPlane}) {
        in.threads = threads;
        EXPECT_EQ(comprehensive_rows(in)[0].formula, "Rn = 0.45 * 830 * 314.16");
        EXPECT_EQ(comprehensive_rows(in)[0].nominal, "117.34");
        EXPECT_EQ(comprehensive_rows(in)[0].requirement,
                  "\u03a6 = 0.75, Ordinary bolt, db = 20.00 mm (Clause 10-2-9-3-5)");
    }

    // A long slot across a force along Y (horizontal) at (50, 40) in 100 x
    // 200: 2.0 x 20 x 10 x 400 = 160 -> 120; tear-out from the slot's side,
    // 1.0 x (40 - 11) x 10 x 400 = 116 -> 87.
    core::StrengthInput slot = strength_plate(
        {m(50, 40, 20, core::HoleType::LongSlotted, core::SlotOrientation::Horizontal)});
    // Turning the plate puts the 40 mm edge distance along Y, the direction of the force: min(40,
    // 160) = 40. The figures can then be compared with those of a plate loaded along X.
    slot.width = 100;
    slot.height = 200;
    slot.force_dir = core::ForceDirection::Y;
    auto rows = comprehensive_rows(slot);
    const std::string across = "Long Slotted hole (slot perpendicular to force)";
    // A single bolt carries the whole 100 kN, so the status names 100.00 and not 50.00. Bearing
    // holds with 120, while the tear-out row below fails with 87.
    EXPECT_EQ(rows[2], (StrengthRow{"Bearing Strength (Hole 1)", "Pass (F_h/n = 100.00 kN)",
                                    "160.00", "120.00", "Rn = 2.0 * 20.00 * 10.00 * 400",
                                    "\u03a6 = 0.75, " + across + ", db = 20.00 mm (Clause 10-2-9-3-7)",
                                    ""}));
    EXPECT_EQ(rows[3], (StrengthRow{"Block Shear - Edge (Hole 1)", "Fail (F_h/n = 100.00 kN)", "116.00", "87.00",
                                    "Rn = 1.0 * 29.00 * 10.00 * 400",
                                    "\u03a6 = 0.75, " + across +
                                        ", dh = 22.00 mm, lc_edge = 29.00 mm (Clause 10-2-9-3-8)",
                                    ""}));
    // The functional wording writes no tension rows, so bearing stands at index 1 here and at
    // index 2 in the comprehensive rows. It also words the long slot differently.
    const auto lean = strength_rows(slot, core::calculate_strength(slot), RowWording::FunctionalLean);
    EXPECT_EQ(lean[1].requirement, "\u03a6 = 0.75, Long slotted hole (slot perpendicular to force), db = "
                                   "20.00 mm (Clause 10-2-9-3-7)");
    // The same slot along the force (vertical): 2.4 x 20 x 10 x 400 = 192 ->
    // 144; lc from the slot's end, 40 - 50/2 = 15: 1.2 x 15 x 10 x 400 = 72 -> 54.
    slot.holes[0].orientation = core::SlotOrientation::Vertical;
    rows = comprehensive_rows(slot);
    EXPECT_EQ(rows[2].formula, "Rn = 2.4 * 20.00 * 10.00 * 400");
    EXPECT_EQ(rows[2].design, "144.00");
    EXPECT_EQ(rows[3], (StrengthRow{"Block Shear - Edge (Hole 1)", "Fail (F_h/n = 100.00 kN)", "72.00", "54.00",
                                    "Rn = 1.2 * 15.00 * 10.00 * 400",
                                    "\u03a6 = 0.75, " + kFullFactors +
                                        ", slot length = 50.00 mm, lc_edge = 15.00 mm (Clause 10-2-9-3-8)",
                                    ""}));

    // Along Z: the tension total, 2 x 235.62 = 471.24 nominal, 353.43 design.
    core::StrengthInput z = strength_plate();
    z.force_dir = core::ForceDirection::Z;
    const auto zr = comprehensive_rows(z);
    // Searched by name, since the index of a total depends on which other rows are written. The
    // iterator has to be checked against the end before it is read in the comparison below.
    const auto it = std::find_if(zr.begin(), zr.end(), [](const StrengthRow& r) {
        return r.calculation == "Total Tensile Strength";
    });
    ASSERT_NE(it, zr.end());
    EXPECT_EQ(*it, (StrengthRow{"Total Tensile Strength", "Pass (F_h = 100.00 kN)", "471.24",
                                "353.43", "Sum of individual tensile strengths",
                                "Sum of tensile strengths, F_h = 100.00 kN", ""}));
}

TEST(BoltStrengthRows, ShortSlotsNameTheirLengthAlongTheForce)
{
    // Plate 100 (X) x 200 (Y) x 10, Fu 400, one bolt, F/n = 100. A short slot
    // along the force is measured from its end, half its length (M20 26, M24
    // 32), and its tear-out rows name that length; across the force from its
    // side, half its width (22), named dh. A force along Z measures along Y,
    // so a vertical slot lies along it.
    using core::HoleType;
    const auto H = core::SlotOrientation::Horizontal, V = core::SlotOrientation::Vertical;
    const auto X = core::ForceDirection::X, Y = core::ForceDirection::Y, Z = core::ForceDirection::Z;
    // The last five fields are pieces of the expected row exactly as printed, with two decimals.
    // They are pasted into its text and not recalculated, so an error in the formula cannot hide
    // in the expectation.
    struct Case {
        const char* name;
        core::HoleRecord hole;
        core::ForceDirection force;
        const char *length, *lc, *rn, *design, *status;
    };
    // 104.40 holds F/n = 100 kN; 97.20 and 86.40 do not.
    const char* pass = "Pass (F_h/n = 100.00 kN)";
    const char* fail = "Fail (F_h/n = 100.00 kN)";
    // Each direction appears once with the slot along the force and once across it. The same hole
    // thus gives 97.20, which fails, or 104.40, which holds, depending only on which half
    // dimension is deducted: 13 or 11.
    const Case cases[] = {
        // lc 40 - 13 = 27: 1.2 x 27 x 10 x 400 / 1000 = 129.60 -> 97.20.
        {"short along Y", m(50, 40, 20, HoleType::ShortSlotted, V), Y, "slot length = 26.00 mm", "27.00", "129.60",
         "97.20", fail},
        {"short along Z", m(50, 40, 20, HoleType::ShortSlotted, V), Z, "slot length = 26.00 mm", "27.00", "129.60",
         "97.20", fail},
        // min(40, 60) - 13 = 27.
        {"short along X", m(40, 100, 20, HoleType::ShortSlotted, H), X, "slot length = 26.00 mm", "27.00", "129.60",
         "97.20", fail},
        // lc 40 - 11 = 29: 139.20 -> 104.40.
        {"short across Y", m(50, 40, 20, HoleType::ShortSlotted, H), Y, "dh = 22.00 mm", "29.00", "139.20",
         "104.40", pass},
        {"short across Z", m(50, 40, 20, HoleType::ShortSlotted, H), Z, "dh = 22.00 mm", "29.00", "139.20",
         "104.40", pass},
        {"short across X", m(40, 100, 20, HoleType::ShortSlotted, V), X, "dh = 22.00 mm", "29.00", "139.20",
         "104.40", pass},
        // M24, slot [27, 32]: lc 40 - 16 = 24: 115.20 -> 86.40.
        {"M24 short along Z", m(50, 40, 24, HoleType::ShortSlotted, V), Z, "slot length = 32.00 mm", "24.00",
         "115.20", "86.40", fail},
    };
    for (const auto& c : cases) {
        // Puts the case's name into any failure message. All cases run through the same
        // comparison, so without it a failure would not tell which slot was wrong.
        SCOPED_TRACE(c.name);
        core::StrengthInput in = strength_plate({c.hole});
        in.width = 100;
        in.height = 200;
        in.force_dir = c.force;
        const auto rows = comprehensive_rows(in);
        // Index 3 is the edge row, after shear, tension and bearing. One hole has no neighbour, so
        // no tear-out row towards a hole can shift what follows.
        EXPECT_EQ(rows[3], (StrengthRow{"Block Shear - Edge (Hole 1)", c.status, c.rn, c.design,
                                        std::string("Rn = 1.2 * ") + c.lc + " * 10.00 * 400",
                                        "\u03a6 = 0.75, " + kFullFactors + ", " + c.length + ", lc_edge = " + c.lc +
                                            " mm (Clause 10-2-9-3-8)",
                                        ""}));
    }

    // Two vertical short slots 60 apart along Z: each tears out towards the
    // other over 60 - (26 + 26)/2 = 34, and the row names the slot length; in
    // Persian too.
    core::StrengthInput pair =
        strength_plate({m(50, 40, 20, HoleType::ShortSlotted, V), m(50, 100, 20, HoleType::ShortSlotted, V)});
    pair.width = 100;
    pair.height = 200;
    pair.force_dir = Z;
    // Calculated once and written in both languages, so a difference between the two lists can
    // come only from the wording.
    const core::StrengthResult result = core::calculate_strength(pair);
    const auto rows = strength_rows(pair, result, RowWording::Comprehensive);
    EXPECT_EQ(rows[4].calculation, "Block Shear - Hole (Hole 1)");
    EXPECT_EQ(rows[4].requirement, "\u03a6 = 0.75, " + kFullFactors +
                                       ", slot length = 26.00 mm, lc_hole = 34.00 mm (Clause 10-2-9-3-8)");
    const auto persian = strength_rows(pair, result, RowWording::Comprehensive, RowLanguage::Persian);
    EXPECT_NE(persian[4].requirement.find("\u0637\u0648\u0644 \u0644\u0648\u0628\u06cc\u0627\u06cc\u06cc = 26.00 mm"),
              std::string::npos)
        << persian[4].requirement;
}

TEST(FunctionalCheckRows, WorkedPlateInBothForms)
{
    const std::string pass = "Pass (F_h/n = 50.00 kN)";
    // Both forms check the same plate and must agree on the spacing rows and the overall result.
    // They differ in the strength rows: the full form adds a minimum row for each hole, and a few
    // texts of the totals are not the same.
    for (const auto form : {core::FunctionalForm::Lean, core::FunctionalForm::Full}) {
        const bool full = form == core::FunctionalForm::Full;
        SCOPED_TRACE(full ? "full" : "lean");
        const FunctionalCheckMap r = check_spacing_and_strength(functional_plate(), form);
        EXPECT_EQ(r.error, "");
        EXPECT_FALSE(r.spacing_failed);
        EXPECT_FALSE(r.strength_failed);
        EXPECT_DOUBLE_EQ(r.force_per_bolt, 50.0);
        // ASSERT, because the next line reads the optional's value. The least strength is compared
        // within a tolerance, since its product of decimal factors is not exact in binary, while
        // 100 / 2 is.
        ASSERT_TRUE(r.overall_min_strength);
        EXPECT_NEAR(*r.overall_min_strength, 104.4, 1e-9);  // 0.75 x 1.2 x 29 x 10 x 400 / 1000
        // Holes are numbered from 1 here, as in the row texts. A refused input leaves this field
        // at 0, so 0 never names a hole.
        EXPECT_EQ(r.overall_min_hole, 1);
        EXPECT_EQ(r.overall_min_type, "Block Shear - Edge");

        // The distances and limits are those of the comprehensive layout, but the texts are
        // separate ones: "Minimum" for "Min", "bolt diameter" for "hole diameter", and the shorter
        // ending about corrosion.
        const std::vector<SpacingRow> spacing{
            {"Center-to-Center (Hole 1 to 2)", "Pass", "80.00", "\u2265 60.00 (3db)",
             "Minimum center-to-center distance: 3 times smaller bolt diameter (Clause 10-2-9-3)"},
            {"Net Distance (Hole 1 to 2)", "Pass", "58.00", "\u2265 20.00 (db)",
             "Minimum net distance between holes: Equal to smaller bolt diameter (Clause "
             "10-2-9-3)"},
            {"Edge Distance (Hole 1)", "Pass", "40.00", "\u2265 30.00",
             "Rolled edge: 1.5db (Table 10-2-9-7)"},
            {"Edge Distance (Hole 2)", "Pass", "50.00", "\u2265 30.00",
             "Rolled edge: 1.5db (Table 10-2-9-7)"},
            {"Max Center-to-Center (Hole 1 to 2)", "Pass", "80.00", "\u2264 240.00",
             "Maximum center-to-center distance (Clause 10-2-9-3): " + kNonCorrosiveShort},
            {"Max Edge Distance (Hole 1)", "Pass", "40.00", "\u2264 120.00",
             "Maximum edge distance (Clause 10-2-9-3): " + kNonCorrosiveShort},
            {"Max Edge Distance (Hole 2)", "Pass", "50.00", "\u2264 120.00",
             "Maximum edge distance (Clause 10-2-9-3): " + kNonCorrosiveShort},
        };
        EXPECT_EQ(r.spacing_data, spacing);

        // Per hole: shear, bearing, edge, hole (+ min in the full form); the
        // governing type in its own row.
        const auto& d = r.calc_data;
        // Two holes of four rows and four totals make 12, and a minimum row for each hole makes
        // 14. The offsets below follow from these counts and would read past the end if the
        // assertion did not stop the test.
        ASSERT_EQ(d.size(), full ? 14u : 12u);
        // The functional texts cite clause 10-2-9-3-3 for shear, while the comprehensive ones cite
        // 10-2-9-3-5. The number belongs to the wording, so an expected row cannot be copied from
        // one to the other.
        EXPECT_EQ(d[0], (StrengthRow{"Shear Strength (Bolt 1)", "N/A", "172.79", "129.59",
                                     "Rn = 0.55 * 1000 * 314.16",
                                     "\u03a6 = 0.75, High strength bolt, threads excluded from "
                                     "shear plane, db = 20.00 mm (Clause 10-2-9-3-3)",
                                     ""}));
        EXPECT_EQ(d[1].calculation, "Bearing Strength (Hole 1)");
        EXPECT_EQ(d[1].governing, "");
        EXPECT_EQ(d[2], (StrengthRow{"Block Shear - Edge (Hole 1)", pass, "139.20", "104.40",
                                     "Rn = 1.2 * 29.00 * 10.00 * 400",
                                     "\u03a6 = 0.75, " + kFullFactors +
                                         ", dh = 22.00 mm, lc_edge = 29.00 mm (Clause 10-2-9-3-8)",
                                     "Block Shear - Edge"}));
        EXPECT_EQ(d[3].governing, "");
        // Index of the first row of hole 2: five rows per hole in the full form, four in the lean
        // one. Bearing follows the shear row, hence h2 + 1.
        const std::size_t h2 = full ? 5 : 4;
        EXPECT_EQ(d[h2 + 1].calculation, "Bearing Strength (Hole 2)");
        EXPECT_EQ(d[h2 + 1].governing, "Bearing");
        if (full) {
            EXPECT_EQ(d[4].calculation, "Min Strength (Hole 1)");
            EXPECT_EQ(d[4].governing, "Block Shear - Edge");
        }
        // The totals start after both holes, at 2 x 5 = 10 or 2 x 4 = 8. From there the two forms
        // give the same figures and verdicts.
        const std::size_t t = full ? 10 : 8;
        EXPECT_EQ(d[t], (StrengthRow{"Total Shear Strength", "Pass (F_h = 100.00 kN)", "345.58",
                                     "259.18", "Sum of individual shear strengths",
                                     "Total shear strength, F_h = 100.00 kN", ""}));
        EXPECT_EQ(d[t + 1], (StrengthRow{"Total Bearing Strength", pass, "384.00", "288.00",
                                         "Sum of individual bearing strengths",
                                         "Total bearing strength, F_h/n = 50.00 kN", ""}));
        EXPECT_EQ(d[t + 2], (StrengthRow{"Total Block Shear - Edge", pass, "470.40", "352.80",
                                         full ? "Sum of individual block shear (edge) strengths"
                                              : "Sum of individual block shear strengths (edge)",
                                         "Total block shear strength (edge), F_h/n = 50.00 kN",
                                         ""}));
        EXPECT_EQ(d[t + 3],
                  (StrengthRow{"Total Block Shear - Hole", pass, "556.80", "417.60",
                               full ? "Sum of individual block shear (hole) strengths"
                                    : "Sum of individual block shear strengths (hole-to-hole)",
                               full ? "Total block shear strength (hole-to-hole), F_h/n = 50.00 kN"
                                    : "Total block shear strength (hole), F_h/n = 50.00 kN",
                               ""}));
    }
}

TEST(FunctionalCheckRows, SlipCriticalInBothForms)
{
    // Both forms check the slip resistance. M20: 48.14 per bolt, 96.28 < 100.
    FunctionalCheckArguments a = functional_plate();
    // The option is given as text, so this also checks that the functional form recognises it.
    // With it an oversized hole is permitted, and the spacing list keeps the seven rows of the
    // plain layout.
    a.connection_type = "Slip-critical";
    a.holes[0].hole_type = "Oversized";  // allowed: no hole-type row
    for (const auto form : {core::FunctionalForm::Lean, core::FunctionalForm::Full}) {
        const FunctionalCheckMap r = check_spacing_and_strength(a, form);
        EXPECT_EQ(r.spacing_data.size(), 7u);
        EXPECT_FALSE(r.spacing_failed);
        // The formula does not include phi, so an oversized hole shows the same factors as a
        // standard one. Its lower phi of 0.85 appears only in the requirement and in the design
        // value.
        EXPECT_EQ(r.calc_data[0].formula, "Rnv = 0.30 * 1.13 * 1.00 * 142.00 * 1");
        EXPECT_EQ(r.calc_data[0].requirement,
                  "\u03a6 = 0.85, A325/8.8, \u03bc=0.3, Table 10-2-9-5, Oversized or Short "
                  "Slotted (parallel to force), db = 20.00 mm (Clause 10-2-9-3-3)");
        EXPECT_EQ(r.calc_data[0].design, "40.92");  // 48.14 x 0.85
        // The full form's minimum rows move the totals, so the row is looked up by name in order
        // to serve both forms.
        const auto total = std::find_if(r.calc_data.begin(), r.calc_data.end(),
                                        [](const StrengthRow& row) {
                                            return row.calculation == "Total Shear Strength";
                                        });
        ASSERT_NE(total, r.calc_data.end());
        // The holes have different factors, so the sum is not twice one row. This total stays
        // below the 100 kN force and by itself makes the whole strength check fail.
        EXPECT_EQ(total->design, "89.06");  // 40.92 + 48.14
        EXPECT_EQ(total->status, "Fail (F_h = 100.00 kN)");
        EXPECT_TRUE(r.strength_failed);
    }

    // db 20.5: the full form takes the M20 value (142), the lean form the
    // formula: 0.55 x 1000 x 330.06 / 1000 = 181.53.
    a.holes = {{40, 50, 20.5, "Standard", "N/A"}, {120, 50, 20.5, "Standard", "N/A"}};
    // The connection is still slip-critical from above. The two texts stand for a friction of 0.5
    // and a filler factor of 0.85, and the two planes double the resistance, as the last factor of
    // the formulas shows.
    a.surface_class = "Class B (\u03bc=0.5)";
    a.filler_plate_status = "Two or more filler plates (hf=0.85)";
    a.slip_plane_count = 2;
    const auto full = check_spacing_and_strength(a, core::FunctionalForm::Full);
    EXPECT_EQ(full.calc_data[0].formula, "Rnv = 0.50 * 1.13 * 0.85 * 142.00 * 2");
    const auto lean = check_spacing_and_strength(a, core::FunctionalForm::Lean);
    EXPECT_EQ(lean.calc_data[0].formula, "Rnv = 0.50 * 1.13 * 0.85 * 181.53 * 2");
    EXPECT_EQ(lean.calc_data[0].requirement,
              "\u03a6 = 1.00, Non-standard diameter, \u03bc=0.5, calculated formula, Standard or "
              "Short Slotted (perpendicular to force), db = 20.50 mm (Clause 10-2-9-3-3)");
}

TEST(FunctionalCheckRows, RefusalsFillOnlyTheError)
{
    // The change is a plain function pointer, so the lambdas in the table may capture nothing.
    // Anything a case needs has to be written inside its lambda.
    struct Case {
        core::FunctionalForm form;
        void (*change)(FunctionalCheckArguments&);
        const char* error;
    };
    const auto L = core::FunctionalForm::Lean, F = core::FunctionalForm::Full;
    // Infinity and NaN are refused with the message for values that are not positive. NaN needs
    // care when this check is changed: it compares false with everything, so a test such as value
    // <= 0 would let it pass. The bolt message depends on the form, and the full form's also names
    // the slip planes.
    const Case cases[] = {
        {L, [](FunctionalCheckArguments& a) { a.fy = 0; },
         "Plate dimensions, thickness, and strengths must be positive!"},
        {F, [](FunctionalCheckArguments& a) { a.plate_height = std::numeric_limits<double>::infinity(); },
         "Plate dimensions, thickness, and strengths must be positive!"},
        {L, [](FunctionalCheckArguments& a) { a.bolt_fu = std::numeric_limits<double>::quiet_NaN(); },
         "Bolt ultimate strength and horizontal force must be positive!"},
        {F, [](FunctionalCheckArguments& a) { a.slip_plane_count = 0; },
         "Bolt ultimate strength, horizontal force, and slip plane count must be positive!"},
        {L, [](FunctionalCheckArguments& a) { a.holes.clear(); }, "No holes to check!"},
        {F, [](FunctionalCheckArguments& a) { a.force_dir = "Z-axis"; },
         "Horizontal force is not applicable for Z-axis direction!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // A new plate for each case, so that one invalid field cannot cause the refusal expected
        // of the next.
        FunctionalCheckArguments a = functional_plate();
        c.change(a);
        const FunctionalCheckMap r = check_spacing_and_strength(a, c.form);
        EXPECT_EQ(r.error, c.error);
        EXPECT_TRUE(r.spacing_data.empty());
        EXPECT_TRUE(r.calc_data.empty());
        // After a refusal both failure flags are false, which does not mean the plate passed. A
        // caller must look at the error first and read the verdict only when it is empty.
        EXPECT_FALSE(r.spacing_failed || r.strength_failed);
        EXPECT_EQ(r.force_per_bolt, 0.0);
        EXPECT_FALSE(r.overall_min_strength);
        EXPECT_EQ(r.overall_min_hole, 0);
        EXPECT_EQ(r.overall_min_type, "");
    }
}

TEST(FunctionalCheckRows, GoverningRowEdgeCasesAndTheEnvironmentWord)
{
    // One hole, bearing equal to edge tear-out (lc = 51 - 11 = 40 = 2 db):
    // the bearing row carries "Bearing"; no hole tear-out rows or total.
    FunctionalCheckArguments a = functional_plate();
    // Both strengths come to 2.4 x 20 x 10 x 400 = 1.2 x 40 x 10 x 400 = 192 kN. The tie must go
    // to bearing, and to that row alone, so a comparison changed from "less" to "less or equal"
    // would be noticed here.
    a.holes = {{51, 50, 20, "Standard", "N/A"}};
    auto r = check_spacing_and_strength(a, core::FunctionalForm::Lean);
    ASSERT_EQ(r.calc_data.size(), 6u);  // shear, bearing, edge, 3 totals
    EXPECT_EQ(r.calc_data[0].governing, "");
    EXPECT_EQ(r.calc_data[1].governing, "Bearing");
    EXPECT_EQ(r.calc_data[2].governing, "");
    EXPECT_EQ(r.calc_data[5].calculation, "Total Block Shear - Edge");

    // A hole 5 mm from the edge: lc = -6, strengths 1.2 x -6 x 4 = -28.80 and
    // -21.60, a failing row, no edge total, strength failed.
    a.holes = {{5, 50, 20, "Standard", "N/A"}};
    r = check_spacing_and_strength(a, core::FunctionalForm::Lean);
    // The negative clear length is carried through to the row and not raised to zero, so the
    // reader sees by how much the hole overlaps the edge. It is still the smallest strength and
    // therefore marked as governing.
    EXPECT_EQ(r.calc_data[2], (StrengthRow{"Block Shear - Edge (Hole 1)",
                                           "Fail (F_h/n = 100.00 kN)", "-28.80", "-21.60",
                                           "Rn = 1.2 * -6.00 * 10.00 * 400",
                                           "\u03a6 = 0.75, " + kFullFactors +
                                               ", dh = 22.00 mm, lc_edge = -6.00 mm (Clause "
                                               "10-2-9-3-8)",
                                           "Block Shear - Edge"}));
    // The total for the edge is absent when a hole's clear length is negative, though the hole's
    // own row stays. The failure must therefore reach strength_failed through that row.
    for (const auto& row : r.calc_data) EXPECT_NE(row.calculation, "Total Block Shear - Edge");
    EXPECT_TRUE(r.strength_failed);
    EXPECT_TRUE(r.spacing_failed);

    // "Corrosive" anywhere in the text: corrosive; "Non-corrosive ..." is not.
    a = functional_plate();
    // Starts from the plain plate again. Since "Non-corrosive" contains the letters of
    // "corrosive", the parser has to tell the two apart, and this case and the default plate cover
    // both sides.
    a.environment = "Corrosive (unpainted, under corrosion)";
    r = check_spacing_and_strength(a, core::FunctionalForm::Full);
    // Index 4 is the maximum centre distance, after the pair's two minimum rows and the two edge
    // rows. The limit drops from 240 to 140, and the spacing of 80 still holds.
    EXPECT_EQ(r.spacing_data[4].requirement, "\u2264 140.00");  // min(14 x 10, 180)
    EXPECT_EQ(r.spacing_data[4].rule,
              "Maximum center-to-center distance (Clause 10-2-9-3): Corrosive: max 8t or 125 mm "
              "(edge), 14t or 180 mm (center)");
    // The lean form's bolt texts: "Standard" is the 0.45 branch.
    a.bolt_type = "Standard";
    // The plate is still corrosive here, which does not touch the strength rows. The threads are
    // excluded from the shear plane, and the factor is nevertheless 0.45, so the bolt type decides
    // before the threads are looked at.
    r = check_spacing_and_strength(a, core::FunctionalForm::Lean);
    EXPECT_EQ(r.calc_data[0].formula, "Rn = 0.45 * 1000 * 314.16");
    EXPECT_EQ(r.calc_data[0].requirement,
              "\u03a6 = 0.75, Standard bolt, db = 20.00 mm (Clause 10-2-9-3-3)");
    // A hole with a diameter that is not positive is refused with a message.
    a.holes[1].db = 0;
    // Only the second hole is invalid, so the check must look beyond the first. Just the presence
    // of a message is required, which leaves its wording free.
    EXPECT_FALSE(check_spacing_and_strength(a, core::FunctionalForm::Lean).error.empty());
}

TEST(NetSectionLabel, GrossCriticalAndDirectColumn)
{
    kelvaron::tension::NetAreaInput in;
    in.thickness = 10;
    in.width = 200;
    in.height = 100;
    // With no holes nothing is deducted, and the gross section is the least one.
    EXPECT_EQ(net_section_label(kelvaron::tension::calculate_net_area(in)), "Gross Area");
    in.holes = {m(50, 30), m(50, 70)};  // critical equal to the column: critical
    EXPECT_EQ(net_section_label(kelvaron::tension::calculate_net_area(in)), "Critical Path (GA)");
    // Filled in by hand, because the label needs only the kind and the column number of a result.
    // The number is printed as stored, with no shift by one.
    kelvaron::tension::NetAreaResult column;
    column.least_kind = kelvaron::tension::NetSectionKind::DirectColumn;
    column.least_column = 2;
    EXPECT_EQ(net_section_label(column), "Direct Column 2");
}

// ---- The Persian wording ---------------------------------------------------

namespace {

// An English word left in a Persian text: a Latin word of four or more
// letters that is not a symbol followed by "(" or "=" (Rn =, F_h/n =, ...).
const std::regex& english_word()
{
    // Static, so the expression is compiled once for the many fields tested. An underscore counts
    // as a word character, so "edge" in lc_edge is not matched, and grades such as A325 have too
    // few small letters. Words of three letters or fewer go unnoticed. The look-ahead also passes
    // over a word directly before a bracket, such as "Distance" in "Edge Distance (Hole 1)".
    static const std::regex re(R"(\b[A-Za-z][a-z]{3,}\b(?!\s*[(=]))");
    return re;
}

// The numbers of a text in their order (clause numbers such as 10-2-9-3 read
// as 10, -2, -9, -3 on both sides alike): hole "1 to 2" stays "1 تا 2".
std::vector<std::string> numbers_of(const std::string& text)
{
    // The numbers are kept as text, so "50.00" and "50" count as different, and a translation that
    // changes the decimals is caught. A minus sign belongs to the number, which keeps -6.00 apart
    // from 6.00.
    static const std::regex re(R"(-?\d+(?:\.\d+)?)");
    std::vector<std::string> out;
    // The iterator refers to the text while it runs, so the string must outlive the loop. Each
    // match is copied out before the iterator moves on.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it) {
        out.push_back(it->str());
    }
    return out;
}

// A Persian suffix or prefix written apart instead of with a zero-width
// non-joiner: " ها", " های", "می " or "نمی " standing alone.
bool loose_affix(const std::string& text)
{
    // A space is added at both ends so that an affix at the very beginning or end of a text is
    // also found between two spaces. One joined by a non-joiner has no space before it and passes.
    const std::string padded = " " + text + " ";
    for (const char* affix : {" ها ", " های ", " می ", " نمی "}) {
        if (padded.find(affix) != std::string::npos) return true;
    }
    return false;
}

// The Persian status of an English one: the same verdict word, the same
// force in brackets.
std::string persian_status(const std::string& english)
{
    // Only the beginning of the text is compared, and what follows is kept unchanged: "Pass (F_h/n
    // = 50.00 kN)" becomes the Persian word with the same bracket. No word in the table begins
    // another, so their order does not matter.
    const std::pair<const char*, const char*> words[] = {
        {"Pass", "موفق"}, {"Fail", "ناموفق"}, {"Excessive", "بیش از حد"}, {"N/A", "نامربوط"}};
    for (const auto& [en, fa] : words) {
        const std::string e = en;
        if (english.compare(0, e.size(), e) == 0) return fa + english.substr(e.size());
    }
    return english;  // "" or a sign such as "-"
}

// Applies to each pair the rules a translation must keep: no English words left over, the same
// numbers in the same order and no detached affixes. The wording itself is not judged, so texts
// can be improved without touching these tests.
void expect_persian_field(const std::string& english, const std::string& persian,
                          const std::string& where)
{
    SCOPED_TRACE(where + ": " + english + " | " + persian);
    std::smatch word;
    EXPECT_FALSE(std::regex_search(persian, word, english_word())) << "English word " << word.str();
    EXPECT_EQ(numbers_of(persian), numbers_of(english));
    EXPECT_FALSE(loose_affix(persian));
    // A text with words has its own Persian words.
    if (std::regex_search(english, english_word())) {
        EXPECT_NE(persian, english);
    }
}

void expect_persian_rows(const std::vector<SpacingRow>& en, const std::vector<SpacingRow>& fa)
{
    // A failed ASSERT leaves only this helper, and the calling test goes on with its next case. It
    // has to come before the loop, which indexes both lists with the same number.
    ASSERT_EQ(fa.size(), en.size());
    for (std::size_t k = 0; k < en.size(); ++k) {
        const std::string at = "spacing row " + std::to_string(k) + " " + en[k].check;
        expect_persian_field(en[k].check, fa[k].check, at + " check");
        // Statuses are compared exactly and not by the general rules, because each verdict has one
        // fixed Persian word.
        EXPECT_EQ(fa[k].status, persian_status(en[k].status)) << at;
        expect_persian_field(en[k].value, fa[k].value, at + " value");
        expect_persian_field(en[k].requirement, fa[k].requirement, at + " requirement");
        expect_persian_field(en[k].rule, fa[k].rule, at + " rule");
    }
}

void expect_persian_rows(const std::vector<StrengthRow>& en, const std::vector<StrengthRow>& fa)
{
    ASSERT_EQ(fa.size(), en.size());
    for (std::size_t k = 0; k < en.size(); ++k) {
        const std::string at = "strength row " + std::to_string(k) + " " + en[k].calculation;
        expect_persian_field(en[k].calculation, fa[k].calculation, at + " calculation");
        EXPECT_EQ(fa[k].status, persian_status(en[k].status)) << at;
        // Figures must be the same text in both languages, with Latin digits and a decimal point.
        EXPECT_EQ(fa[k].nominal, en[k].nominal) << at;
        EXPECT_EQ(fa[k].design, en[k].design) << at;
        EXPECT_EQ(fa[k].formula.empty(), en[k].formula.empty()) << at;
        expect_persian_field(en[k].formula, fa[k].formula, at + " formula");
        expect_persian_field(en[k].requirement, fa[k].requirement, at + " requirement");
        // Needed next to the field check below: an empty translation of "Bearing" has no English
        // word, no differing number and is unequal to the original, so that check alone would
        // accept it.
        EXPECT_EQ(fa[k].governing.empty(), en[k].governing.empty()) << at;
        expect_persian_field(en[k].governing, fa[k].governing, at + " governing");
    }
}

}  // namespace

TEST(BoltCheckRowsPersian, EverySpacingKindStatusHoleEdgeAndEnvironment)
{
    using core::HoleType;
    using core::SlotOrientation;
    // The height is not listed because it stays at the 100 of spacing_plate(). The width is, since
    // the far pair needs a plate of 600 to hold a hole at x = 450.
    struct Case {
        const char* name;
        std::vector<core::HoleRecord> holes;
        double width;
        core::EdgeType edge;
        core::Environment environment;
        core::ForceDirection force;
    };
    const auto R = core::EdgeType::Rolled, S = core::EdgeType::Sheared;
    const auto N = core::Environment::NonCorrosive, C = core::Environment::Corrosive;
    const auto X = core::ForceDirection::X, Y = core::ForceDirection::Y, Z = core::ForceDirection::Z;
    const Case cases[] = {
        {"no holes", {}, 200, R, N, X},
        // 80 apart: centre, clear, edge and both maxima pass.
        {"standard pair", {m(40, 50), m(120, 50)}, 200, R, N, X},
        // 50 apart (< 60) and 28 clear (> 20); 15 from the edge (< 30).
        {"close pair near the edge", {m(15, 50), m(65, 50)}, 200, S, C, Y},
        // 300 apart > 240 and 150 from the edge > 120: excessive.
        {"far pair", {m(150, 50), m(450, 50)}, 600, R, N, X},
        {"oversized, sheared", {m(60, 50, 20, HoleType::Oversized)}, 200, S, C, X},
        {"short slot across", {m(60, 50, 20, HoleType::ShortSlotted, SlotOrientation::Vertical)},
         200, R, N, X},
        {"short slot along", {m(60, 50, 20, HoleType::ShortSlotted, SlotOrientation::Horizontal)},
         200, S, N, X},
        {"long slot along Y", {m(60, 50, 20, HoleType::LongSlotted, SlotOrientation::Vertical)},
         200, R, C, Y},
        {"long slot under Z", {m(60, 50, 20, HoleType::LongSlotted, SlotOrientation::Vertical)},
         200, S, N, Z},
    };
    // Collects what the cases really produce, so that the table's coverage is proved at the end
    // and not merely assumed.
    std::set<core::SpacingCheckKind> kinds;
    std::set<core::SpacingStatus> statuses;
    for (const auto& c : cases) {
        core::SpacingInput in = spacing_plate(c.holes);
        in.width = c.width;
        in.edge = c.edge;
        in.environment = c.environment;
        in.force = c.force;
        // One result serves all wordings and both languages, so the lists compared below differ in
        // text only.
        const core::SpacingResult result = core::check_spacing(in);
        for (const auto& check : result.checks) {
            kinds.insert(check.kind);
            statuses.insert(check.status);
        }
        for (const auto wording : {RowWording::Comprehensive, RowWording::FunctionalLean,
                                   RowWording::FunctionalFull, RowWording::HoleSpacing}) {
            // A scoped enum has no text form, so its number stands in the message. A failure then
            // tells which of the four wordings was being written.
            SCOPED_TRACE(std::string(c.name) + ", wording " + std::to_string(static_cast<int>(wording)));
            const auto en = spacing_rows(result, wording);
            // Leaving the language out must mean English. Callers that do not pass a language rely
            // on it.
            EXPECT_EQ(spacing_rows(result, wording, RowLanguage::English), en);
            expect_persian_rows(en, spacing_rows(result, wording, RowLanguage::Persian));
        }
    }
    // The table reaches every kind of row and every status.
    EXPECT_EQ(kinds.size(), 8u);
    // Fail and Excessive are separate statuses, for a distance that is too small and one that is
    // too large. If a case is dropped and a kind or status is no longer reached, these counts
    // fail. A new kind that the cases do reach means raising the number.
    EXPECT_EQ(statuses.size(), 3u);
}

TEST(BoltCheckRowsPersian, EveryStrengthRowKind)
{
    using core::HoleType;
    using core::SlotOrientation;
    // Each case changes a new strength_plate(), so it lists only what sets it apart, and the first
    // one changes nothing. A case that moves the force to Y also turns the plate to 100 x 200,
    // which keeps 40 mm to the edge along the force.
    struct Case {
        const char* name;
        void (*change)(core::StrengthInput&);
    };
    const Case cases[] = {
        {"high strength, threads excluded", [](core::StrengthInput&) {}},
        {"high strength, threads included",
         [](core::StrengthInput& in) { in.threads = core::ThreadStatus::InShearPlane; }},
        {"ordinary bolt", [](core::StrengthInput& in) { in.bolt_type = core::BoltType::Ordinary; }},
        {"slip critical, tabled",
         [](core::StrengthInput& in) { in.connection = core::ConnectionType::SlipCritical; }},
        {"slip critical, oversized non-standard diameter",
         [](core::StrengthInput& in) {
             // A diameter without a tabled value and a grade outside the two named ones, so the
             // row takes the texts for a calculated pretension. An M20 bolt would lead to the
             // tabled wording instead.
             in.connection = core::ConnectionType::SlipCritical;
             in.holes = {m(40, 50, 18, HoleType::Oversized)};
             in.slip = {core::BoltGrade::Other, core::SurfaceClass::B, core::FillerPlates::TwoOrMore, 2};
         }},
        {"slip critical, long slot",
         [](core::StrengthInput& in) {
             in.connection = core::ConnectionType::SlipCritical;
             in.holes = {m(40, 50, 20, HoleType::LongSlotted, SlotOrientation::Vertical)};
             in.slip = {core::BoltGrade::A490, core::SurfaceClass::A, core::FillerPlates::One, 1};
         }},
        {"long slot across Y",
         [](core::StrengthInput& in) {
             in.holes = {m(50, 40, 20, HoleType::LongSlotted, SlotOrientation::Horizontal)};
             in.width = 100;
             in.height = 200;
             in.force_dir = core::ForceDirection::Y;
         }},
        {"long slot along Y",
         [](core::StrengthInput& in) {
             in.holes = {m(50, 40, 20, HoleType::LongSlotted, SlotOrientation::Vertical)};
             in.width = 100;
             in.height = 200;
             in.force_dir = core::ForceDirection::Y;
         }},
        {"short slot and oversized in a row",
         [](core::StrengthInput& in) {
             // Three holes in one line give the middle one a neighbour on both sides, and the
             // mixed types give the clear lengths between them different deductions.
             in.holes = {m(40, 50, 20, HoleType::ShortSlotted, SlotOrientation::Vertical),
                         m(100, 50, 20, HoleType::Oversized), m(160, 50)};
         }},
        {"along Z, the tension total", [](core::StrengthInput& in) { in.force_dir = core::ForceDirection::Z; }},
        {"a hole 5 mm from the edge", [](core::StrengthInput& in) { in.holes = {m(5, 50), m(120, 50)}; }},
    };
    for (const auto& c : cases) {
        core::StrengthInput in = strength_plate();
        c.change(in);
        const core::StrengthResult result = core::calculate_strength(in);
        for (const auto wording : {RowWording::Comprehensive, RowWording::FunctionalLean,
                                   RowWording::FunctionalFull}) {
            SCOPED_TRACE(std::string(c.name) + ", wording " + std::to_string(static_cast<int>(wording)));
            const auto en = strength_rows(in, result, wording);
            EXPECT_EQ(strength_rows(in, result, wording, RowLanguage::English), en);
            expect_persian_rows(en, strength_rows(in, result, wording, RowLanguage::Persian));
        }
    }
}

TEST(BoltCheckRowsPersian, WorkedRowsWordForWord)
{
    // The edge row of an oversized M20 hole, sheared edge: 2 x 20 + 3 = 43.
    core::SpacingInput over = spacing_plate({m(60, 50, 20, core::HoleType::Oversized)});
    // The general rules cannot tell a correct word from a wrong one, so this test fixes two rows
    // completely. The first combines the sheared edge's factor with the allowance for an oversized
    // hole.
    over.edge = core::EdgeType::Sheared;
    const auto rows =
        spacing_rows(core::check_spacing(over), RowWording::Comprehensive, RowLanguage::Persian);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (SpacingRow{"فاصله لبه (سوراخ 1)", "موفق", "50.00", "\u2265 43.00",
                                   "لبه برش\u200cخورده: 2 برابر قطر سوراخ (جدول 10-2-9-7) + 3 mm "
                                   "برای سوراخ بزرگ\u200cشده (جدول 10-2-9-8)"}));
    // The worked bearing row: 2.4 x 20 x 10 x 400 = 192 -> 144.
    const core::StrengthInput in = strength_plate();
    const auto s = strength_rows(in, core::calculate_strength(in), RowWording::FunctionalFull,
                                 RowLanguage::Persian);
    // The governing field is taken from the row itself, so this comparison says nothing about it.
    // The other fields are fixed word for word, and the formula has no words and stays as in
    // English.
    EXPECT_EQ(s[1], (StrengthRow{"مقاومت لهیدگی (سوراخ 1)", "موفق (F_h/n = 50.00 kN)", "192.00",
                                 "144.00", "Rn = 2.4 * 20.00 * 10.00 * 400",
                                 "\u03a6 = 0.75\u060c سوراخ استاندارد/بزرگ\u200cشده/لوبیایی "
                                 "کوتاه\u060c یا لوبیایی بلند در امتداد نیرو\u060c db = 20.00 mm "
                                 "(بند 10-2-9-3-7)",
                                 s[1].governing}));
}

TEST(BoltCheckRowsPersian, FunctionalChecksRefusalsAndTheGoverningType)
{
    FunctionalCheckArguments a = functional_plate();
    for (const auto form : {core::FunctionalForm::Lean, core::FunctionalForm::Full}) {
        const FunctionalCheckMap en = check_spacing_and_strength(a, form);
        const FunctionalCheckMap fa = check_spacing_and_strength(a, form, RowLanguage::Persian);
        expect_persian_rows(en.spacing_data, fa.spacing_data);
        expect_persian_rows(en.calc_data, fa.calc_data);
        EXPECT_EQ(fa.spacing_failed, en.spacing_failed);
        EXPECT_EQ(fa.strength_failed, en.strength_failed);
        // Exact equality is right here: both calls do the same calculation, and the language must
        // not affect a figure. Comparing the optionals also covers whether a value is present.
        EXPECT_EQ(fa.overall_min_strength, en.overall_min_strength);
        EXPECT_EQ(fa.overall_min_hole, en.overall_min_hole);
        // An empty type would make the next check pass without testing anything, so its presence
        // is required first.
        ASSERT_FALSE(en.overall_min_type.empty());
        expect_persian_field(en.overall_min_type, fa.overall_min_type, "least type");
    }
    // Every refusal has its Persian message.
    void (*refusals[])(FunctionalCheckArguments&) = {
        [](FunctionalCheckArguments& b) { b.fy = 0; },
        [](FunctionalCheckArguments& b) { b.bolt_fu = 0; },
        [](FunctionalCheckArguments& b) { b.slip_plane_count = 0; },
        [](FunctionalCheckArguments& b) { b.holes.clear(); },
        [](FunctionalCheckArguments& b) { b.force_dir = "Z-axis"; },
        [](FunctionalCheckArguments& b) { b.holes[0].db = 0; },
    };
    for (auto change : refusals) {
        for (const auto form : {core::FunctionalForm::Lean, core::FunctionalForm::Full}) {
            // Each pair of refusal and form starts from a valid plate, so the error can come only
            // from the one field changed.
            FunctionalCheckArguments b = functional_plate();
            change(b);
            const FunctionalCheckMap en = check_spacing_and_strength(b, form);
            const FunctionalCheckMap fa = check_spacing_and_strength(b, form, RowLanguage::Persian);
            // Where a form accepts the changed value it returns rows and no message, and there is
            // nothing to translate.
            if (en.error.empty()) continue;  // this form does not read the changed input
            EXPECT_TRUE(fa.calc_data.empty() && fa.spacing_data.empty());
            expect_persian_field(en.error, fa.error, "refusal");
        }
    }
}

TEST(BoltCheckRowsPersian, OptionTextsAndNetSectionLabels)
{
    using namespace kelvaron::bolted;
    std::vector<std::pair<std::string, std::string>> texts;  // English, Persian
    // Calls one text function for both languages with the same value and stores the results as a
    // pair of strings. It is generic because each option has its own enum and function.
    const auto both = [&](auto f, auto value) {
        texts.emplace_back(f(value, RowLanguage::English), f(value, RowLanguage::Persian));
    };
    for (auto v : {HoleType::Standard, HoleType::Oversized, HoleType::ShortSlotted, HoleType::LongSlotted})
        both([](HoleType t, RowLanguage l) { return hole_type_text(t, l); }, v);
    for (auto v : {SlotOrientation::NotApplicable, SlotOrientation::Horizontal, SlotOrientation::Vertical})
        both([](SlotOrientation t, RowLanguage l) { return slot_orientation_text(t, l); }, v);
    for (auto v : {ForceDirection::X, ForceDirection::Y, ForceDirection::Z})
        both([](ForceDirection t, RowLanguage l) { return force_direction_text(t, l); }, v);
    for (auto v : {BoltGrade::A325, BoltGrade::A490, BoltGrade::Other})
        both([](BoltGrade t, RowLanguage l) { return bolt_grade_text(t, l); }, v);
    for (auto v : {GoverningPart::Bearing, GoverningPart::EdgeTearOut, GoverningPart::HoleTearOut})
        both([](GoverningPart t, RowLanguage l) { return governing_type_text(t, l); }, v);
    for (auto v : {SpacingStatus::Pass, SpacingStatus::Fail, SpacingStatus::Excessive})
        both([](SpacingStatus t, RowLanguage l) { return spacing_status_text(t, l); }, v);
    // Results set by hand, since the label depends on the kind and, for a direct column, on the
    // column number. The number 3 must appear in the Persian label too, which the field check
    // confirms.
    kelvaron::tension::NetAreaResult gross, critical, column;
    gross.least_kind = kelvaron::tension::NetSectionKind::Gross;
    critical.least_kind = kelvaron::tension::NetSectionKind::CriticalPath;
    column.least_kind = kelvaron::tension::NetSectionKind::DirectColumn;
    column.least_column = 3;
    for (const auto* r : {&gross, &critical, &column})
        texts.emplace_back(net_section_label(*r), net_section_label(*r, RowLanguage::Persian));
    // The English texts are the ones the functional checks parse.
    EXPECT_EQ(hole_type_text(HoleType::ShortSlotted), std::string("Short Slotted"));
    // A translation may not disturb these: the functional input carries the same words for hole
    // type and orientation, "N/A" among them, so the default language must keep giving them.
    EXPECT_EQ(slot_orientation_text(SlotOrientation::NotApplicable), std::string("N/A"));
    EXPECT_EQ(net_section_label(column), "Direct Column 3");
    // Holds the Persian texts of all groups together, 22 in number. A word used for two options
    // makes the set smaller than the list, even if the two belong to different groups.
    std::set<std::string> persian;
    for (const auto& [en, fa] : texts) {
        expect_persian_field(en, fa, en);
        persian.insert(fa);
    }
    // Distinct options keep distinct words (the grades A325 and A490 too).
    EXPECT_EQ(persian.size(), texts.size());
}

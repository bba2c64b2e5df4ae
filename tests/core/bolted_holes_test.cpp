/*
 * Checks hole sizes, minimum bolt pretension and the option texts that select them against figures
 * worked by hand. The hole and pretension tests run tables of cases through one call each, with
 * rows on both sides of the switch between tabulated values and formulas. The option tests feed
 * literal texts to the parsers and pass some of the parsed values on to the factor functions. Bad
 * numbers are refused with a coded RuleError, while many unrecognised texts quietly become a
 * default value. The tests share no state and can run in any order.
 */
#include "core/bolted/bolt_holes.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace kelvaron::bolted;
using kelvaron::format_fixed;

// The 27 row shows why the table must win over the formula: its long slot is 67, where 2.5 x 27
// would give 67.5. The 30 row equals the formula throughout, so it cannot tell the two apart. A
// diameter of 0 is accepted here and gives 3, 8, 10 and a long slot of length 0.
TEST(BoltHoleSizes, TableRowsAndTheRowForOtherDiameters)
{
    struct Case {
        double db;
        // In each row both slots are as wide as the standard hole; the slots differ from each
        // other only in length.
        double standard, oversized, short_w, short_l, long_w, long_l;
    };
    const Case cases[] = {
        {16, 18, 20, 18, 22, 18, 40},
        {20, 22, 24, 22, 26, 22, 50},
        {22, 24, 28, 24, 30, 24, 55},
        {24, 27, 30, 27, 32, 27, 60},
        {27, 30, 35, 30, 37, 30, 67},
        {30, 33, 38, 33, 40, 33, 75},
        // Other diameters: db + 3, db + 8, [db + 3, db + 10], [db + 3, 2.5 db].
        {12, 15, 20, 15, 22, 15, 30},
        {20.5, 23.5, 28.5, 23.5, 30.5, 23.5, 51.25},  // 2.5 x 20.5 = 51.25
        {19.99, 22.99, 27.99, 22.99, 29.99, 22.99, 49.975},  // just below a row
        {36, 39, 44, 39, 46, 39, 90},                // no row for 36
        {0, 3, 8, 3, 10, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.db);
        const HoleSizes s = hole_dimensions(c.db);
        // Sums such as 19.99 + 3 need not be exact in binary, so the sizes are compared to within
        // a few units in the last place.
        EXPECT_DOUBLE_EQ(s.standard, c.standard);
        EXPECT_DOUBLE_EQ(s.oversized, c.oversized);
        EXPECT_DOUBLE_EQ(s.short_slot.width, c.short_w);
        EXPECT_DOUBLE_EQ(s.short_slot.length, c.short_l);
        EXPECT_DOUBLE_EQ(s.long_slot.width, c.long_w);
        EXPECT_DOUBLE_EQ(s.long_slot.length, c.long_l);
        // The short form must agree with the standard field of the full result, for table rows and
        // formula diameters alike.
        EXPECT_DOUBLE_EQ(standard_hole_size(c.db), c.standard);
    }
}

// Table rows are given an Fub that would yield another figure by formula, so a wrong branch shows
// up in the number: M16 with Fub 1000 would be 0.55 x 1000 x 201.06 / 1000 = 110.58, not 91.00.
TEST(BoltPretension, ThreeLookUpsByTableAndByFormula)
{
    // Formula: Tb = 0.55 Fub pi (db/2)^2 / 1000.
    //   db 12, Fub 830:   0.55 * 830 * 113.097 / 1000  = 51.63
    //   db 20.5, Fub 1000: 0.55 * 1000 * 330.063 / 1000 = 181.53
    //   db 20, Fub 1000:  0.55 * 1000 * 314.159 / 1000 = 172.79
    //   db 20, Fub 830:   143.41;  Fub 1040: 179.70
    //   db 15.9, Fub 1000: 0.55 * 1000 * 198.557 / 1000 = 109.21
    using L = PretensionLookup;
    struct Case {
        const char* name;
        PretensionInput in;
        // The same bolt can give different answers by lookup: 20.5 with A325 and Fub 1000 is
        // 181.53 under ExactDiameter, but 142.00 under WholeMillimetres.
        L lookup;
        const char* tb;
        bool from_table;
    };
    // Cutting to whole millimetres serves only to find the row. When none fits, the formula takes
    // the diameter as given: 15.9 is cut to 15, which has no row, and yields 109.21 from 15.9,
    // where 15 would yield 97.19. Likewise the custom grade at 20.5 yields 181.53, not the 172.79
    // of a 20 mm bolt.
    const Case cases[] = {
        {"M16 A325", {16, BoltGrade::A325, 1000}, L::ExactDiameter, "91.00", true},
        {"M20 A490", {20, BoltGrade::A490, 1000}, L::ExactDiameter, "179.00", true},
        {"M36 A325", {36, BoltGrade::A325, 1000}, L::ExactDiameter, "475.00", true},
        {"M36 A490", {36, BoltGrade::A490, 1000}, L::ExactDiameter, "595.00", true},
        {"db 12", {12, BoltGrade::A325, 830}, L::ExactDiameter, "51.63", false},
        {"db 20.5 exact", {20.5, BoltGrade::A325, 1000}, L::ExactDiameter, "181.53", false},
        {"M20 custom grade", {20, BoltGrade::Other, 1000}, L::ExactDiameter, "172.79", false},
        {"db 0", {0, BoltGrade::A325, 1000}, L::ExactDiameter, "0.00", false},
        // Cut to whole millimetres: 20.5 and 20.9 read as 20, 36.5 as 36.
        {"db 20.5 whole mm", {20.5, BoltGrade::A325, 1000}, L::WholeMillimetres, "142.00", true},
        {"db 20.9 whole mm", {20.9, BoltGrade::A490, 1000}, L::WholeMillimetres, "179.00", true},
        {"db 36.5 whole mm", {36.5, BoltGrade::A325, 1000}, L::WholeMillimetres, "475.00", true},
        {"db 15.9 whole mm", {15.9, BoltGrade::A325, 1000}, L::WholeMillimetres, "109.21", false},
        {"db 20.5 whole mm custom", {20.5, BoltGrade::Other, 1000}, L::WholeMillimetres, "181.53",
         false},
        // A size from the list takes the table, A490 for any grade but A325;
        // a typed diameter equal to a size still takes the formula.
        {"M20 listed A325", {20, BoltGrade::A325, 830, true}, L::SizeFromListOnly, "142.00", true},
        {"M20 listed custom", {20, BoltGrade::Other, 830, true}, L::SizeFromListOnly, "179.00",
         true},
        {"20 typed A325", {20, BoltGrade::A325, 830, false}, L::SizeFromListOnly, "143.41", false},
        {"20 typed A490", {20, BoltGrade::A490, 1040, false}, L::SizeFromListOnly, "179.70", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Pretension p = minimum_pretension(c.in, c.lookup);
        EXPECT_EQ(format_fixed(p.tb), c.tb);
        // The source of the value is part of the result, so it is checked apart from the number.
        EXPECT_EQ(p.from_table, c.from_table);
    }
}

TEST(BoltPretension, RefusesNegativeOrNonFiniteNumbers)
{
    // NaN compares false with everything, so a plain test for db < 0 would let it through. The
    // codes ending in "negative" also cover NaN and infinity.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        PretensionInput in;
        const char* code;
    } cases[] = {
        {{-1, BoltGrade::A325, 1000}, "bolt_diameter_negative"},
        {{nan, BoltGrade::A325, 1000}, "bolt_diameter_negative"},
        {{18, BoltGrade::A325, -5}, "bolt_ultimate_strength_negative"},
        {{18, BoltGrade::A325, std::numeric_limits<double>::infinity()},
         "bolt_ultimate_strength_negative"},
    };
    for (const auto& c : cases) {
        try {
            minimum_pretension(c.in, PretensionLookup::ExactDiameter);
            // Reached only if the call returns; without it, a missing refusal would pass
            // unnoticed.
            ADD_FAILURE() << c.code;
        } catch (const kelvaron::RuleError& e) {
            EXPECT_EQ(e.code(), c.code);
        }
    }
    // A formula value that overflows is refused rather than returned.
    try {
        // Both inputs are finite and positive, so they pass the input checks; the square of db / 2
        // = 5e199 exceeds the range of a double, and only a check on the result can catch it.
        minimum_pretension({1e200, BoltGrade::A325, 1e200}, PretensionLookup::ExactDiameter);
        ADD_FAILURE();
    } catch (const kelvaron::RuleError& e) {
        EXPECT_EQ(e.code(), "pretension_not_finite");
    }
}

// Texts are matched to the letter, so rewording an option where it is offered, without changing
// the parser, can silently select another value.
TEST(BoltOptions, EnglishTextsAndTheirDefaultBranches)
{
    EXPECT_EQ(parse_hole_type("Standard"), HoleType::Standard);
    EXPECT_EQ(parse_hole_type("Oversized"), HoleType::Oversized);
    EXPECT_EQ(parse_hole_type("Short Slotted"), HoleType::ShortSlotted);
    EXPECT_EQ(parse_hole_type("Long Slotted"), HoleType::LongSlotted);
    // A difference in case alone turns a standard hole into a long slot, with no error raised.
    EXPECT_EQ(parse_hole_type("standard"), HoleType::LongSlotted);

    EXPECT_EQ(parse_slot_orientation("N/A"), SlotOrientation::NotApplicable);
    EXPECT_EQ(parse_slot_orientation("Horizontal (X-axis)"), SlotOrientation::Horizontal);
    EXPECT_EQ(parse_slot_orientation("Vertical (Y-axis)"), SlotOrientation::Vertical);
    EXPECT_EQ(parse_slot_orientation("?"), SlotOrientation::Vertical);

    EXPECT_EQ(parse_force_direction("X-axis"), ForceDirection::X);
    EXPECT_EQ(parse_force_direction("Z-axis"), ForceDirection::Z);
    EXPECT_EQ(parse_force_direction("Y-axis"), ForceDirection::Y);
    EXPECT_EQ(parse_force_direction("x-axis"), ForceDirection::Y);

    EXPECT_EQ(parse_connection_type("Slip-critical"), ConnectionType::SlipCritical);
    EXPECT_EQ(parse_connection_type("Pretensioned"), ConnectionType::Pretensioned);
    // One capital letter is enough to lose the slip-critical type and fall back to bearing.
    EXPECT_EQ(parse_connection_type("Slip-Critical"), ConnectionType::Bearing);

    EXPECT_EQ(parse_edge_type("Sheared"), EdgeType::Sheared);
    EXPECT_EQ(parse_edge_type("sheared"), EdgeType::Rolled);

    // The environment: exact text in one vocabulary, the word in the other.
    const auto C = Vocabulary::Comprehensive, F = Vocabulary::Functional;
    EXPECT_EQ(parse_environment("Corrosive (unpainted, under corrosion)", C), Environment::Corrosive);
    EXPECT_EQ(parse_environment("Corrosive", C), Environment::NonCorrosive);
    EXPECT_EQ(parse_environment("Corrosive", F), Environment::Corrosive);
    // This text contains "corrosive" in lower case, so a search for the word that ignored case
    // would give the wrong environment.
    EXPECT_EQ(parse_environment("Non-corrosive (painted or no corrosion)", F),
              Environment::NonCorrosive);

    EXPECT_EQ(parse_bolt_type("High-strength", C), BoltType::HighStrength);
    // The two vocabularies spell this option differently, one with a hyphen and one with a space,
    // and each treats the other's spelling as an ordinary bolt.
    EXPECT_EQ(parse_bolt_type("High Strength", C), BoltType::Ordinary);
    EXPECT_EQ(parse_bolt_type("High Strength", F), BoltType::HighStrength);
    EXPECT_EQ(parse_bolt_type("High-strength", F), BoltType::Ordinary);
    EXPECT_EQ(parse_thread_status("Threads excluded from shear plane", C),
              ThreadStatus::ExcludedFromShearPlane);
    EXPECT_EQ(parse_thread_status("Threads Excluded from Shear Plane", C),
              ThreadStatus::InShearPlane);
    EXPECT_EQ(parse_thread_status("Threads Excluded from Shear Plane", F),
              ThreadStatus::ExcludedFromShearPlane);

    // The letter is the Greek mu, U+03BC; the micro sign U+00B5 looks alike but is a different
    // character.
    EXPECT_EQ(parse_surface_class("Class A (\u03bc=0.3)"), SurfaceClass::A);
    EXPECT_EQ(parse_surface_class("Class B (\u03bc=0.5)"), SurfaceClass::B);
    EXPECT_DOUBLE_EQ(slip_coefficient(SurfaceClass::A), 0.3);
    EXPECT_DOUBLE_EQ(slip_coefficient(SurfaceClass::B), 0.5);
    EXPECT_DOUBLE_EQ(filler_factor(parse_filler_plates("No filler plate (hf=1)")), 1.0);
    EXPECT_DOUBLE_EQ(filler_factor(parse_filler_plates("One filler plate (hf=1)")), 1.0);
    EXPECT_DOUBLE_EQ(filler_factor(parse_filler_plates("Two or more filler plates (hf=0.85)")),
                     0.85);

    EXPECT_EQ(parse_bolt_grade("A325/8.8"), BoltGrade::A325);
    EXPECT_EQ(parse_bolt_grade("A490/10.9"), BoltGrade::A490);
    EXPECT_EQ(parse_bolt_grade("Custom"), BoltGrade::Other);

    EXPECT_EQ(parse_bolt_size("M36"), 36.0);
    EXPECT_EQ(parse_bolt_size("M16"), 16.0);
    // Unlike the parsers with a default, this one returns an empty result for a size not in its
    // list or a number without the M, so callers must test it before use.
    EXPECT_FALSE(parse_bolt_size("M18"));
    EXPECT_FALSE(parse_bolt_size("20"));
}

// A false answer from slot_along_force does not mean that the slot lies across the force: a force
// along Z and a hole without orientation give false too.
TEST(BoltOptions, SlotAcrossAndAlongTheForce)
{
    EXPECT_EQ(orientation_across(ForceDirection::X), SlotOrientation::Vertical);
    EXPECT_EQ(orientation_across(ForceDirection::Y), SlotOrientation::Horizontal);
    EXPECT_EQ(orientation_across(ForceDirection::Z), SlotOrientation::NotApplicable);
    EXPECT_TRUE(slot_along_force(SlotOrientation::Horizontal, ForceDirection::X));
    EXPECT_TRUE(slot_along_force(SlotOrientation::Vertical, ForceDirection::Y));
    EXPECT_FALSE(slot_along_force(SlotOrientation::Vertical, ForceDirection::X));
    EXPECT_FALSE(slot_along_force(SlotOrientation::Horizontal, ForceDirection::Y));
    EXPECT_FALSE(slot_along_force(SlotOrientation::Horizontal, ForceDirection::Z));
    EXPECT_FALSE(slot_along_force(SlotOrientation::NotApplicable, ForceDirection::X));
}

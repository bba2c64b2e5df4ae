#pragma once
// Bolt holes, bolt grades and the minimum bolt pretension, clause 10-2-9-3
// of the national building regulations, part 10 (1401), with table 10-2-9-5.
//
// Hole sizes by nominal bolt diameter db (mm):
//   db   standard  oversized  short slot [w, l]  long slot [w, l]
//   16      18        20        [18, 22]           [18, 40]
//   20      22        24        [22, 26]           [22, 50]
//   22      24        28        [24, 30]           [24, 55]
//   24      27        30        [27, 32]           [27, 60]
//   27      30        35        [30, 37]           [30, 67]
//   30      33        38        [33, 40]           [33, 75]
//   other  db+3      db+8     [db+3, db+10]      [db+3, 2.5 db]
// A diameter matches a row only when numerically equal to its size.
//
// Minimum pretension Tb (kN), table 10-2-9-5:
//   db        16   20   22   24   27   30   36
//   A325/8.8  91  142  176  205  267  326  475
//   A490/10.9 114 179  221  257  334  408  595
// otherwise Tb = 0.55 Fub Ab / 1000 with Ab = pi (db/2)^2.
//
// The calculators look the table up in three ways (PretensionLookup):
// by the exact diameter, by a size picked from the list "M16".."M36" only,
// or by the diameter cut to whole millimetres.
//
// Option texts reach the rules in English; each parse function maps an
// unknown text to the default branch named beside it.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace kelvaron::bolted {

enum class HoleType { Standard, Oversized, ShortSlotted, LongSlotted };
enum class SlotOrientation { NotApplicable, Horizontal, Vertical };
enum class ForceDirection { X, Y, Z };
enum class ConnectionType { Bearing, Pretensioned, SlipCritical };
enum class EdgeType { Rolled, Sheared };
enum class Environment { NonCorrosive, Corrosive };
enum class BoltType { Ordinary, HighStrength };
enum class ThreadStatus { InShearPlane, ExcludedFromShearPlane };
enum class SurfaceClass { A, B };
enum class FillerPlates { None, One, TwoOrMore };
enum class BoltGrade { A325, A490, Other };

// The two vocabularies in which the bolt rules receive their option texts:
// the comprehensive calculator's ("High-strength", "Threads excluded from
// shear plane", environment compared exactly) and the functional checks'
// ("High Strength", "Threads Excluded from Shear Plane", environment
// recognised by the word "Corrosive").
enum class Vocabulary { Comprehensive, Functional };

// "Standard", "Oversized", "Short Slotted", "Long Slotted"; unknown ->
// LongSlotted (the list's last entry, the slip factor's last branch).
HoleType parse_hole_type(std::string_view text);
// "N/A", "Horizontal (X-axis)", "Vertical (Y-axis)"; unknown -> Vertical.
SlotOrientation parse_slot_orientation(std::string_view text);
// "X-axis", "Y-axis", "Z-axis"; unknown -> Y (measured along Y).
ForceDirection parse_force_direction(std::string_view text);
// "Slip-critical", "Pretensioned"; unknown -> Bearing.
ConnectionType parse_connection_type(std::string_view text);
// "Sheared"; unknown -> Rolled.
EdgeType parse_edge_type(std::string_view text);
// Comprehensive: exactly "Corrosive (unpainted, under corrosion)";
// Functional: any text containing "Corrosive". Unknown -> NonCorrosive.
Environment parse_environment(std::string_view text, Vocabulary vocabulary);
// "High-strength" / "High Strength"; unknown -> Ordinary.
BoltType parse_bolt_type(std::string_view text, Vocabulary vocabulary);
// "Threads excluded from shear plane" / "Threads Excluded from Shear
// Plane"; unknown -> InShearPlane.
ThreadStatus parse_thread_status(std::string_view text, Vocabulary vocabulary);
// "Class A (μ=0.3)"; unknown -> B.
SurfaceClass parse_surface_class(std::string_view text);
// A text containing "hf=1" -> None or One (hf = 1); unknown -> TwoOrMore.
FillerPlates parse_filler_plates(std::string_view text);
// "A325/8.8", "A490/10.9"; unknown -> Other.
BoltGrade parse_bolt_grade(std::string_view text);
// A size of the pretension list: "M16", "M20", "M22", "M24", "M27", "M30",
// "M36" -> its diameter in mm; any other text -> nothing.
std::optional<double> parse_bolt_size(std::string_view text);

// Slip coefficient mu: 0.3 for class A, 0.5 for class B.
double slip_coefficient(SurfaceClass surface);
// Filler factor hf: 1.0 with no or one filler plate, 0.85 with two or more.
double filler_factor(FillerPlates fillers);

// One bolt hole of a plate layout: x from the plate's left edge, y from its
// bottom edge, db the nominal diameter of its bolt (mm).
struct HoleRecord {
    double x = 0.0;
    double y = 0.0;
    double db = 0.0;
    HoleType type = HoleType::Standard;
    SlotOrientation orientation = SlotOrientation::NotApplicable;
};

// A slotted hole: width across the slot, length along it (mm).
struct SlotSize {
    double width = 0.0;
    double length = 0.0;
};

struct HoleSizes {
    double standard = 0.0;
    double oversized = 0.0;
    SlotSize short_slot;
    SlotSize long_slot;
};

// The hole sizes of a bolt of diameter db (mm). No failure for a finite db;
// db = 0 gives 3, 8, [3, 10], [3, 0].
HoleSizes hole_dimensions(double db);
// The standard hole size of db: the size used for every clear distance.
double standard_hole_size(double db);

// The slot lies across the force: "Vertical (Y-axis)" for X, "Horizontal
// (X-axis)" for Y, "N/A" for Z.
SlotOrientation orientation_across(ForceDirection force);
// The slot lies along the force: Horizontal with X, Vertical with Y; every
// other pairing (N/A, and every orientation under Z) is not along it.
bool slot_along_force(SlotOrientation orientation, ForceDirection force);

// Bolt shank area pi (db/2)^2, mm^2.
double bolt_area(double db);

// Nominal shear stress of a bolt, Fnv = factor Fub (clause 10-2-9-3-5), the
// one table of every bolt check:
//   high-strength bolt, threads in the shear plane        0.45 Fub
//   high-strength bolt, threads excluded from the plane   0.55 Fub
//   ordinary bolt, either way                             0.45 Fub
inline constexpr double kFnvThreadsIncluded = 0.45;
inline constexpr double kFnvThreadsExcluded = 0.55;
inline constexpr double kFnvOrdinary = 0.45;
double nominal_shear_factor(BoltType bolt, ThreadStatus threads);

enum class PretensionLookup {
    // The table when db equals one of its sizes and the grade is one of the
    // two grades, else the formula.
    ExactDiameter,
    // The table only for a size picked from the list ("M16".."M36"): the
    // A325 column for A325, the A490 column for any other grade; a typed
    // diameter always takes the formula, even one equal to a table size.
    SizeFromListOnly,
    // The table under db cut towards zero to whole millimetres (20.5 mm
    // reads as 20) with one of the two grades, else the formula.
    WholeMillimetres,
};

struct PretensionInput {
    double db = 0.0;       // mm
    BoltGrade grade = BoltGrade::A325;
    double bolt_fu = 0.0;  // Fub, MPa
    // SizeFromListOnly: true when db is a size picked from the list.
    bool size_from_list = false;
};

struct Pretension {
    double tb = 0.0;          // kN
    bool from_table = false;  // false: 0.55 Fub Ab / 1000
};

// The table value for a diameter of exactly 16, 20, 22, 24, 27, 30 or 36 mm
// and grade A325 or A490; nothing otherwise.
std::optional<double> pretension_table(double db, BoltGrade grade);

// Minimum bolt pretension by the chosen look-up. Throws RuleError
// "bolt_diameter_negative" / "bolt_ultimate_strength_negative" for a
// negative or non-finite db or Fub; db = 0 gives Tb = 0.
Pretension minimum_pretension(const PretensionInput& input, PretensionLookup lookup);

// The diameters of the pretension table, in mm.
inline constexpr std::array<double, 7> kPretensionSizes{16, 20, 22, 24, 27, 30, 36};

}  // namespace kelvaron::bolted

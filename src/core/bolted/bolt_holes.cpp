/*
 * Turns option texts into enums and supplies the bolt rules with hole sizes, slot directions,
 * shear and slip factors and the minimum pretension. Hole sizes and pretension share one pattern:
 * a table row is used when the diameter equals its size, and a formula covers the rest. The
 * functions keep no state and can be called in any order. The parse functions compare text
 * case-sensitively and, except for the bolt size, fall back to a default instead of failing.
 */
#include "core/bolted/bolt_holes.h"

#include "core/common/rule_error.h"

#include <cmath>

namespace kelvaron::bolted {

namespace {

constexpr double kPi = 3.14159265358979323846;

constexpr double kStandardAddition = 3.0;   // mm, holes of other diameters
constexpr double kOversizedAddition = 8.0;  // mm
constexpr double kShortSlotLengthAddition = 10.0;  // mm
constexpr double kLongSlotLengthFactor = 2.5;      // times db

constexpr double kPretensionFactor = 0.55;  // Tb = 0.55 Fub Ab
constexpr double kNewtonsPerKilonewton = 1000.0;

constexpr double kMuClassA = 0.3;
constexpr double kMuClassB = 0.5;
constexpr double kHfSingle = 1.0;
constexpr double kHfMultiple = 0.85;

struct HoleRow {
    double db;
    HoleSizes sizes;
};

// There is no row for 36 mm although the pretension table has one, so a 36 mm bolt takes the
// additions: standard 39, oversized 44, short slot [39, 46], long slot [39, 90].
constexpr HoleRow kHoleTable[] = {
    {16, {18, 20, {18, 22}, {18, 40}}},
    {20, {22, 24, {22, 26}, {22, 50}}},
    {22, {24, 28, {24, 30}, {24, 55}}},
    {24, {27, 30, {27, 32}, {27, 60}}},
    {27, {30, 35, {30, 37}, {30, 67}}},
    {30, {33, 38, {33, 40}, {33, 75}}},
};

struct PretensionRow {
    double db;
    double a325;
    double a490;
};

// The diameters here must stay in step with kPretensionSizes in the header, from which
// parse_bolt_size takes its values; a size missing here would drop to the formula.
constexpr PretensionRow kPretensionTable[] = {
    {16, 91, 114}, {20, 142, 179}, {22, 176, 221}, {24, 205, 257},
    {27, 267, 334}, {30, 326, 408}, {36, 475, 595},
};

bool contains(std::string_view text, std::string_view word)
{
    return text.find(word) != std::string_view::npos;
}

// The pointer refers to the constant table, so it stays valid; nullptr means the diameter is not a
// table size.
const PretensionRow* pretension_row(double db)
{
    for (const auto& row : kPretensionTable) {
        if (db == row.db) return &row;
    }
    return nullptr;
}

double pretension_formula(double db, double bolt_fu)
{
    return kPretensionFactor * bolt_fu * bolt_area(db) / kNewtonsPerKilonewton;
}

}  // namespace

HoleType parse_hole_type(std::string_view text)
{
    if (text == "Standard") return HoleType::Standard;
    if (text == "Oversized") return HoleType::Oversized;
    if (text == "Short Slotted") return HoleType::ShortSlotted;
    return HoleType::LongSlotted;
}

SlotOrientation parse_slot_orientation(std::string_view text)
{
    if (text == "N/A") return SlotOrientation::NotApplicable;
    if (text == "Horizontal (X-axis)") return SlotOrientation::Horizontal;
    return SlotOrientation::Vertical;
}

ForceDirection parse_force_direction(std::string_view text)
{
    if (text == "X-axis") return ForceDirection::X;
    if (text == "Z-axis") return ForceDirection::Z;
    return ForceDirection::Y;
}

ConnectionType parse_connection_type(std::string_view text)
{
    if (text == "Slip-critical") return ConnectionType::SlipCritical;
    if (text == "Pretensioned") return ConnectionType::Pretensioned;
    return ConnectionType::Bearing;
}

EdgeType parse_edge_type(std::string_view text)
{
    return text == "Sheared" ? EdgeType::Sheared : EdgeType::Rolled;
}

Environment parse_environment(std::string_view text, Vocabulary vocabulary)
{
    const bool corrosive = vocabulary == Vocabulary::Comprehensive
                               ? text == "Corrosive (unpainted, under corrosion)"
                               : contains(text, "Corrosive");
    return corrosive ? Environment::Corrosive : Environment::NonCorrosive;
}

// The vocabulary must match the source of the text: "High Strength" read as Comprehensive lacks
// the hyphen and silently becomes Ordinary.
BoltType parse_bolt_type(std::string_view text, Vocabulary vocabulary)
{
    const std::string_view high =
        vocabulary == Vocabulary::Comprehensive ? "High-strength" : "High Strength";
    return text == high ? BoltType::HighStrength : BoltType::Ordinary;
}

ThreadStatus parse_thread_status(std::string_view text, Vocabulary vocabulary)
{
    const std::string_view excluded = vocabulary == Vocabulary::Comprehensive
                                          ? "Threads excluded from shear plane"
                                          : "Threads Excluded from Shear Plane";
    return text == excluded ? ThreadStatus::ExcludedFromShearPlane : ThreadStatus::InShearPlane;
}

SurfaceClass parse_surface_class(std::string_view text)
{
    // The text must hold the Greek letter mu (U+03BC). The look-alike micro sign (U+00B5) does not
    // match and would give class B, with its higher coefficient.
    return text == "Class A (\u03bc=0.3)" ? SurfaceClass::A : SurfaceClass::B;
}

FillerPlates parse_filler_plates(std::string_view text)
{
    // "hf=1" is tested first, so a text with "One" but without "hf=1" still counts as TwoOrMore
    // and gets the reduced factor.
    if (!contains(text, "hf=1")) return FillerPlates::TwoOrMore;
    return contains(text, "One") ? FillerPlates::One : FillerPlates::None;
}

BoltGrade parse_bolt_grade(std::string_view text)
{
    if (text == "A325/8.8") return BoltGrade::A325;
    if (text == "A490/10.9") return BoltGrade::A490;
    return BoltGrade::Other;
}

std::optional<double> parse_bolt_size(std::string_view text)
{
    constexpr std::string_view kSizes[] = {"M16", "M20", "M22", "M24", "M27", "M30", "M36"};
    for (std::size_t i = 0; i < std::size(kSizes); ++i) {
        // The index links the two lists, so kSizes must keep the order and length of
        // kPretensionSizes: "M22" is entry 2 in both and gives 22.
        if (text == kSizes[i]) return kPretensionSizes[i];
    }
    return std::nullopt;
}

double slip_coefficient(SurfaceClass surface)
{
    return surface == SurfaceClass::A ? kMuClassA : kMuClassB;
}

double filler_factor(FillerPlates fillers)
{
    return fillers == FillerPlates::TwoOrMore ? kHfMultiple : kHfSingle;
}

HoleSizes hole_dimensions(double db)
{
    for (const auto& row : kHoleTable) {
        if (db == row.db) return row.sizes;
    }
    // Both slots share the standard hole's width, so only their lengths differ. For db = 36 the
    // long slot is 2.5·36 = 90 long.
    const double width = db + kStandardAddition;
    return {width, db + kOversizedAddition, {width, db + kShortSlotLengthAddition},
            {width, kLongSlotLengthFactor * db}};
}

double standard_hole_size(double db) { return hole_dimensions(db).standard; }

SlotOrientation orientation_across(ForceDirection force)
{
    switch (force) {
    case ForceDirection::X: return SlotOrientation::Vertical;
    case ForceDirection::Y: return SlotOrientation::Horizontal;
    case ForceDirection::Z: break;
    }
    // Z has no in-plane direction for a slot to cross. For X and Y the answer is the orientation
    // that slot_along_force reports as not along the force.
    return SlotOrientation::NotApplicable;
}

bool slot_along_force(SlotOrientation orientation, ForceDirection force)
{
    return (orientation == SlotOrientation::Horizontal && force == ForceDirection::X) ||
           (orientation == SlotOrientation::Vertical && force == ForceDirection::Y);
}

double bolt_area(double db) { return kPi * (db / 2.0) * (db / 2.0); }

double nominal_shear_factor(BoltType bolt, ThreadStatus threads)
{
    // Thread position matters for high-strength bolts only, so it is not looked at for ordinary
    // ones.
    if (bolt != BoltType::HighStrength) return kFnvOrdinary;
    return threads == ThreadStatus::ExcludedFromShearPlane ? kFnvThreadsExcluded : kFnvThreadsIncluded;
}

std::optional<double> pretension_table(double db, BoltGrade grade)
{
    const PretensionRow* row = pretension_row(db);
    if (row == nullptr) return std::nullopt;
    switch (grade) {
    case BoltGrade::A325: return row->a325;
    case BoltGrade::A490: return row->a490;
    case BoltGrade::Other: break;
    }
    return std::nullopt;
}

Pretension minimum_pretension(const PretensionInput& input, PretensionLookup lookup)
{
    // Both values are checked even when the table will answer and Fub is not needed.
    require_non_negative(input.db, "bolt_diameter");
    require_non_negative(input.bolt_fu, "bolt_ultimate_strength");

    std::optional<double> table;
    switch (lookup) {
    case PretensionLookup::ExactDiameter:
        table = pretension_table(input.db, input.grade);
        break;
    case PretensionLookup::SizeFromListOnly:
        // A typed diameter leaves the table value empty and so reaches the formula below, whatever
        // its size.
        if (input.size_from_list) {
            table = pretension_table(input.db, input.grade == BoltGrade::A325 ? BoltGrade::A325
                                                                             : BoltGrade::A490);
        }
        break;
    case PretensionLookup::WholeMillimetres:
        // Only the look-up uses the cut diameter. 20.5 with A325 reads as 20 and gives 142, while
        // 25.4 reads as 25, finds no row and enters the formula as 25.4.
        table = pretension_table(std::trunc(input.db), input.grade);
        break;
    }
    if (table) return {*table, true};
    const double tb = pretension_formula(input.db, input.bolt_fu);
    // Finite inputs can still overflow, since the formula squares db and multiplies by Fub.
    if (!std::isfinite(tb)) throw RuleError("pretension_not_finite", {input.db, input.bolt_fu});
    return {tb, false};
}

}  // namespace kelvaron::bolted

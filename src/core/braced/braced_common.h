#pragma once
// Option values, warnings and failures shared by the chevron braced-frame
// designer's rules (storey records, brace sections, beam forces, per-floor
// results).
//
// Options arrive from the designer's selectors as their English item texts;
// each has an enum and a parse function. A text outside the list gives
// nothing, and the caller takes its own fallback.
//
// Warnings never stop a computation: each is a kind and the numbers its
// message shows, in the order documented at the kind. Failures that end a
// computation carry a stable snake_case code and its numbers, as
// kelvaron::RuleError does; the windows turn both into their own words.
#include "core/common/rule_error.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaron::braced {

// ---- Options -----------------------------------------------------------------

// "Pinned-Pinned", "Fixed-Fixed": end condition of the braces.
enum class SupportType { PinnedPinned, FixedFixed };
std::optional<SupportType> parse_support_type(std::string_view english_item);

// "OCBF", "SCBF": ordinary or special concentrically braced frame. The
// ordinary frame takes the moderate-ductility width-to-thickness limits, the
// special frame the high-ductility ones.
enum class SystemType { OCBF, SCBF };
std::optional<SystemType> parse_system_type(std::string_view english_item);

// "V", "Invert V", "Modify Brace": the brace arrangement of a storey. A
// "V" storey's braces meet at the beam below it; an "Invert V" storey's braces
// meet at the beam at its top; a "Modify Brace" storey is one of a pair formed
// from an "Invert V" storey under a "V" storey (update_brace_types).
enum class BraceType { V, InvertV, ModifyBrace };
// Compares after trimming blanks and ignoring letter case ("invert v" reads
// as InvertV).
std::optional<BraceType> parse_brace_type(std::string_view english_item);

// Place of a "Modify Brace" storey in its pair: empty, "lower", "upper".
enum class ModifyRole { None, Lower, Upper };
std::optional<ModifyRole> parse_modify_role(std::string_view english_item);

// How the brace section is given: "Manual" (radii and area typed),
// "Single Angle", "Box-HSS", "I-Section", "Channel".
enum class InputType { Manual, SingleAngle, BoxHSS, ISection, Channel };
std::optional<InputType> parse_input_type(std::string_view english_item);

// Connected leg of a single-angle brace: "Longer Leg - Flat Truss",
// "Shorter Leg - Flat Truss".
enum class AngleLeg { LongerLeg, ShorterLeg };
std::optional<AngleLeg> parse_angle_leg(std::string_view english_item);

// "X-Axis", "Y-Axis": buckling axis shown for box, channel and I braces.
enum class Axis { X, Y };
std::optional<Axis> parse_axis(std::string_view english_item);

// "Direct" (qu typed) or "Indirect" (qu formed from qD, qL, qS).
enum class QuType { Direct, Indirect };
std::optional<QuType> parse_qu_type(std::string_view english_item);

// "Automatic" (brace length √(h² + (L_beam/2)²)) or "Manual" (typed).
enum class LengthMode { Automatic, Manual };
std::optional<LengthMode> parse_length_mode(std::string_view english_item);

// "Manual Input", "Without Vertical Component", "With Vertical Component".
enum class LoadCombinationMode { ManualInput, WithoutVertical, WithVertical };
std::optional<LoadCombinationMode> parse_load_combination_mode(std::string_view english_item);

// "Same System", "Different Systems".
enum class SystemTypeMode { Same, Different };
std::optional<SystemTypeMode> parse_system_type_mode(std::string_view english_item);

// Expected-yield ratio Ry of the brace tab's "Section Type (Ry)": exactly
// "1.15", "1.20" or "1.25"; any other text (also "1.2") gives 1.15.
inline constexpr double kRyDefault = 1.15;
double parse_section_type_ry(std::string_view item);

// ---- Statuses ----------------------------------------------------------------

// Outcome of a strength check: capacity at least the demand (Ok), below it
// (NotOk), or no capacity could be computed (NotComputed).
enum class CheckStatus { NotComputed, Ok, NotOk };

// ---- Warnings ----------------------------------------------------------------

enum class WarningKind {
    // Local slenderness (brace sections). values: ratio, limit.
    web_slenderness,          // h/tw of an I or channel web
    flange_slenderness,       // b/tf of an I or channel flange
    angle_leg_slenderness,    // the larger of bl/t and bs/t
    box_wall_slenderness,     // (B - 2t)/t
    // values: KL/r, 4·√(E/Fy).
    slenderness_above_limit,
    // values: Fcre. The expected critical stress came out at 0 or below.
    fcre_not_positive,

    // Inputs of one storey (beam forces and per-floor results).
    height_not_positive,              // values: h
    beam_span_not_positive,           // values: L_beam
    manual_brace_length_not_positive, // values: typed L_brace
    automatic_brace_length_not_positive,  // values: L_brace
    brace_length_fallback,            // values: 1.0 (the length taken, mm)
    radius_not_positive,              // values: rx, ry
    yield_stress_not_positive,        // values: Fy
    area_not_positive,                // values: Ag
    scbf_fcre_not_positive,           // values: Fcre; a special frame needs it
    brace_strength_not_computed,      // the brace has no compressive strength
    // values: none. A "Modify Brace" storey without the role "lower" or
    // "upper".
    modify_role_missing,
    // The braces of the storey above meet at this storey's beam, but their
    // forces could not be formed. values: none.
    upper_brace_forces_not_computed,
    // Forces are computed for pinned braces only.
    fixed_supports_not_computed,
    // The storey above has no column shear (its forces could not be formed),
    // so this storey's column shear is not given either.
    upper_column_shear_unavailable,
    // Beam forces: Mb_req, Vu, Nu and Vcol all came out at 0.
    zero_forces,
    // The beam's Z_b or F_yb is not above 0, so its φMn is not computed and
    // Mb_req is not judged. values: Z_b, F_yb.
    beam_capacity_not_computed,

    // update_brace_types: storeys values[0] and values[1] (floor numbers from
    // 1) became a "Modify Brace" pair, the first "lower", the second "upper".
    modify_pair_formed,
};

// The stable code of a warning kind, the enumerator's name
// ("web_slenderness", ...): a window's text key is "warning_" + code.
std::string_view warning_code(WarningKind kind);

struct Warning {
    WarningKind kind;
    std::vector<double> values;

    bool operator==(const Warning& o) const { return kind == o.kind && values == o.values; }
};

// True when `warnings` holds one of `kind`.
bool has_warning(const std::vector<Warning>& warnings, WarningKind kind);

// ---- Failures ----------------------------------------------------------------

// A failure that ended one computation, kept in a result: the RuleError's
// code and numbers.
struct Failure {
    std::string code;
    std::vector<double> values;

    static Failure from(const RuleError& e) { return {e.code(), e.values()}; }
    bool operator==(const Failure& o) const { return code == o.code && values == o.values; }
};

}  // namespace kelvaron::braced

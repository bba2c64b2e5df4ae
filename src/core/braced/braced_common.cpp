// Option texts, warning codes.
#include "core/braced/braced_common.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace kelvaron::braced {

namespace {

// Translates option texts into enum values and warning kinds into text codes. The parse functions
// that use find hand it a constant table and get back the matching enum value or nothing, after
// blanks at the ends are removed but with letter case still significant. Two parsers differ:
// parse_brace_type also ignores case, and parse_section_type_ry compares the raw text and answers
// with a number for every input. No state changes between calls, so the functions can be called in
// any order.
std::string_view trimmed(std::string_view s)
{
    // Just these four characters count as blank. Others, such as a non-breaking space, stay in the
    // text and make the match fail.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    // The result is a view into the caller's characters, so it must not outlive them.
    return s;
}

// Works byte by byte on a copy, which is enough for the ASCII option texts compared with it.
std::string lower(std::string_view s)
{
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char above 127 can be.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Searches the table in order and returns the first match; N is deduced from the array, so a new
// row needs no separate count. "  SCBF " finds its row in the system table, while "scbf" finds
// none.
template <class E, std::size_t N>
std::optional<E> find(std::string_view item, const std::pair<std::string_view, E> (&table)[N])
{
    const std::string_view t = trimmed(item);
    for (const auto& [text, value] : table) {
        if (t == text) return value;
    }
    return std::nullopt;
}

}  // namespace

std::optional<SupportType> parse_support_type(std::string_view english_item)
{
    static constexpr std::pair<std::string_view, SupportType> table[] = {
        {"Pinned-Pinned", SupportType::PinnedPinned}, {"Fixed-Fixed", SupportType::FixedFixed}};
    return find(english_item, table);
}

std::optional<SystemType> parse_system_type(std::string_view english_item)
{
    static constexpr std::pair<std::string_view, SystemType> table[] = {{"OCBF", SystemType::OCBF},
                                                                        {"SCBF", SystemType::SCBF}};
    return find(english_item, table);
}

// Lowercasing happens before the comparison, so the literals here must be in lower case or they
// could never match. Blanks inside the text are not reduced: "INVERT V" is accepted, but the same
// words with two spaces between them give nothing.
std::optional<BraceType> parse_brace_type(std::string_view english_item)
{
    const std::string t = lower(trimmed(english_item));
    if (t == "v") return BraceType::V;
    if (t == "invert v") return BraceType::InvertV;
    if (t == "modify brace") return BraceType::ModifyBrace;
    return std::nullopt;
}

// ModifyRole::None is a value found in the table and differs from an empty optional, which means
// the text was not recognised. Callers should test the optional before reading the role.
std::optional<ModifyRole> parse_modify_role(std::string_view english_item)
{
    static constexpr std::pair<std::string_view, ModifyRole> table[] = {
        {"", ModifyRole::None}, {"lower", ModifyRole::Lower}, {"upper", ModifyRole::Upper}};
    return find(english_item, table);
}

std::optional<InputType> parse_input_type(std::string_view english_item)
{
    static constexpr std::pair<std::string_view, InputType> table[] = {
        {"Manual", InputType::Manual},       {"Single Angle", InputType::SingleAngle},
        {"Box-HSS", InputType::BoxHSS},      {"I-Section", InputType::ISection},
        {"Channel", InputType::Channel}};
    return find(english_item, table);
}

std::optional<AngleLeg> parse_angle_leg(std::string_view english_item)
{
    // The whole item text has to match, so "Longer Leg" alone gives nothing. A change to the
    // wording in the selector must be made here as well.
    static constexpr std::pair<std::string_view, AngleLeg> table[] = {
        {"Longer Leg - Flat Truss", AngleLeg::LongerLeg}, {"Shorter Leg - Flat Truss", AngleLeg::ShorterLeg}};
    return find(english_item, table);
}

std::optional<Axis> parse_axis(std::string_view english_item)
{
    static constexpr std::pair<std::string_view, Axis> table[] = {{"X-Axis", Axis::X}, {"Y-Axis", Axis::Y}};
    return find(english_item, table);
}

std::optional<QuType> parse_qu_type(std::string_view english_item)
{
    static constexpr std::pair<std::string_view, QuType> table[] = {{"Direct", QuType::Direct},
                                                                    {"Indirect", QuType::Indirect}};
    return find(english_item, table);
}

std::optional<LengthMode> parse_length_mode(std::string_view english_item)
{
    static constexpr std::pair<std::string_view, LengthMode> table[] = {{"Automatic", LengthMode::Automatic},
                                                                        {"Manual", LengthMode::Manual}};
    return find(english_item, table);
}

std::optional<LoadCombinationMode> parse_load_combination_mode(std::string_view english_item)
{
    static constexpr std::pair<std::string_view, LoadCombinationMode> table[] = {
        {"Manual Input", LoadCombinationMode::ManualInput},
        {"Without Vertical Component", LoadCombinationMode::WithoutVertical},
        {"With Vertical Component", LoadCombinationMode::WithVertical}};
    return find(english_item, table);
}

std::optional<SystemTypeMode> parse_system_type_mode(std::string_view english_item)
{
    static constexpr std::pair<std::string_view, SystemTypeMode> table[] = {
        {"Same System", SystemTypeMode::Same}, {"Different Systems", SystemTypeMode::Different}};
    return find(english_item, table);
}

// There is no failure result: a caller cannot tell an unknown text from a real "1.15". Blanks are
// not trimmed either, so "1.25 " with a trailing space gives 1.15.
double parse_section_type_ry(std::string_view item)
{
    if (item == "1.20") return 1.20;
    if (item == "1.25") return 1.25;
    return kRyDefault;  // "1.15" and every other text
}

// The returned views point to string literals and stay valid for the whole run. The switch has no
// default label, which lets a compiler warn when a new kind is added without its code.
std::string_view warning_code(WarningKind kind)
{
    switch (kind) {
    case WarningKind::web_slenderness: return "web_slenderness";
    case WarningKind::flange_slenderness: return "flange_slenderness";
    case WarningKind::angle_leg_slenderness: return "angle_leg_slenderness";
    case WarningKind::box_wall_slenderness: return "box_wall_slenderness";
    case WarningKind::slenderness_above_limit: return "slenderness_above_limit";
    case WarningKind::fcre_not_positive: return "fcre_not_positive";
    case WarningKind::height_not_positive: return "height_not_positive";
    case WarningKind::beam_span_not_positive: return "beam_span_not_positive";
    case WarningKind::manual_brace_length_not_positive: return "manual_brace_length_not_positive";
    case WarningKind::automatic_brace_length_not_positive: return "automatic_brace_length_not_positive";
    case WarningKind::brace_length_fallback: return "brace_length_fallback";
    case WarningKind::radius_not_positive: return "radius_not_positive";
    case WarningKind::yield_stress_not_positive: return "yield_stress_not_positive";
    case WarningKind::area_not_positive: return "area_not_positive";
    case WarningKind::scbf_fcre_not_positive: return "scbf_fcre_not_positive";
    case WarningKind::brace_strength_not_computed: return "brace_strength_not_computed";
    case WarningKind::modify_role_missing: return "modify_role_missing";
    case WarningKind::upper_brace_forces_not_computed: return "upper_brace_forces_not_computed";
    case WarningKind::fixed_supports_not_computed: return "fixed_supports_not_computed";
    case WarningKind::upper_column_shear_unavailable: return "upper_column_shear_unavailable";
    case WarningKind::zero_forces: return "zero_forces";
    case WarningKind::beam_capacity_not_computed: return "beam_capacity_not_computed";
    case WarningKind::modify_pair_formed: return "modify_pair_formed";
    }
    // Reached just for a value that is not one of the enumerators, such as one cast from an
    // integer.
    return "unknown";
}

// Compares the kind alone and ignores the numbers, unlike the equality of Warning. An empty list
// gives false.
bool has_warning(const std::vector<Warning>& warnings, WarningKind kind)
{
    return std::any_of(warnings.begin(), warnings.end(), [kind](const Warning& w) { return w.kind == kind; });
}

}  // namespace kelvaron::braced

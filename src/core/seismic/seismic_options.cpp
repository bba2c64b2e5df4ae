/*
 * Turns selector texts into frame classes and section families, and families into their Ry. Texts
 * are compared whole and case-sensitively, so one changed letter or space gives an empty result.
 */
#include "core/seismic/seismic_options.h"

namespace kelvaron::seismic {

namespace {

// The leading blank belongs to the suffix; left on the name, it would make the whole-text
// comparison fail.
constexpr std::string_view kRySuffix = " (Ry=";

}  // namespace

std::optional<FrameType> parse_frame_type(std::string_view english_item)
{
    if (english_item == "Ordinary Moment Frame") return FrameType::Ordinary;
    if (english_item == "Intermediate Moment Frame") return FrameType::Intermediate;
    if (english_item == "Special Moment Frame") return FrameType::Special;
    return std::nullopt;
}

double expected_yield_ratio(SectionFamily family)
{
    switch (family) {
    case SectionFamily::RolledTubularBox: return kRyRolledTubularBox;
    case SectionFamily::OtherRolled: return kRyOtherRolled;
    case SectionFamily::BuiltUp: return kRyBuiltUp;
    }
    // Reached only by a value outside the three enumerators.
    return kRyOtherRolled;
}

std::string_view section_family_name(std::string_view selector_text)
{
    // Without the suffix, find gives npos and substr keeps the whole text. The returned view
    // points into the caller's characters, which must outlive it.
    return selector_text.substr(0, selector_text.find(kRySuffix));
}

std::optional<SectionFamily> parse_section_family(std::string_view name)
{
    if (name == "Rolled Tubular and Box Sections") return SectionFamily::RolledTubularBox;
    if (name == "Other Rolled Sections including I, H, Channel, Angle, and Series") {
        return SectionFamily::OtherRolled;
    }
    if (name == "Built-up Sections from Plates, Sheets, and Strips") return SectionFamily::BuiltUp;
    return std::nullopt;
}

std::optional<SectionFamily> parse_joint_section_family(std::string_view english_item)
{
    if (english_item == "Tubular/Rolled Box") return SectionFamily::RolledTubularBox;
    if (english_item == "Other Rolled Sections") return SectionFamily::OtherRolled;
    if (english_item == "Built-up Plates") return SectionFamily::BuiltUp;
    return std::nullopt;
}

double section_type_ry(std::string_view name, double unknown_ry)
{
    // The name is not cut here: a text still carrying " (Ry=" falls to unknown_ry.
    const auto family = parse_section_family(name);
    return family ? expected_yield_ratio(*family) : unknown_ry;
}

}  // namespace kelvaron::seismic

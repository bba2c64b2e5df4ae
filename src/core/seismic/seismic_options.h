#pragma once
// Option tables shared by the seismic calculators: the moment-frame classes
// and the expected-yield ratio Ry of a section family (expected yield
// stress Ry·Fy).
//
//   Rolled tubular and box sections                              Ry = 1.25
//   Other rolled sections (I, H, channel, angle and their series) Ry = 1.2
//   Built-up sections from plates, sheets and strips             Ry = 1.15
//
// Options arrive as the English item text of a selector; the parse functions
// return nothing for a text outside their table and the caller takes its own
// fallback (the beam demands take Ry 1.2, the welded flange connection 1.15).
#include <optional>
#include <string_view>

namespace kelvaron::seismic {

enum class FrameType { Ordinary, Intermediate, Special };

// "Ordinary Moment Frame", "Intermediate Moment Frame", "Special Moment Frame".
std::optional<FrameType> parse_frame_type(std::string_view english_item);

enum class SectionFamily { RolledTubularBox, OtherRolled, BuiltUp };

inline constexpr double kRyRolledTubularBox = 1.25;
inline constexpr double kRyOtherRolled = 1.2;
inline constexpr double kRyBuiltUp = 1.15;
// Ry of the beam demands for a section name outside the table.
inline constexpr double kRyUnknownBeamSection = 1.2;

double expected_yield_ratio(SectionFamily family);

// The family name: "Rolled Tubular and Box Sections", "Other Rolled Sections
// including I, H, Channel, Angle, and Series", "Built-up Sections from Plates,
// Sheets, and Strips", compared whole.
std::optional<SectionFamily> parse_section_family(std::string_view name);

// The family name of a selector text that adds " (Ry=<value>)" after it: the
// text up to " (Ry=" (the whole text when it has none).
std::string_view section_family_name(std::string_view selector_text);

// The short labels of the strong-column/weak-beam check: "Tubular/Rolled Box",
// "Other Rolled Sections", "Built-up Plates".
std::optional<SectionFamily> parse_joint_section_family(std::string_view english_item);

// Ry of a section family name, `unknown_ry` for a name outside the table.
double section_type_ry(std::string_view name, double unknown_ry);

}  // namespace kelvaron::seismic

#pragma once
// Cpr, the factor that lifts a beam's expected plastic moment to its peak
// strength at the plastic hinge (strain hardening and the like):
//
//   Cpr = (Fy + Fu) / (2 Fy),  held within 1.1 <= Cpr <= 1.2
//   Cpr = 1.4 for a welded unreinforced flange, welded web (WUF-W) joint
//
// Fy and Fu of the beam in MPa. Both bounds are reached (a value outside is
// moved onto the bound).
#include <optional>
#include <string_view>

namespace kelvaron::seismic {

inline constexpr double kCprMin = 1.1;
inline constexpr double kCprMax = 1.2;
inline constexpr double kCprWufW = 1.4;

enum class CprBound { Within, RaisedToMin, LoweredToMax };

struct CprResult {
    double raw = 0;    // (Fy + Fu)/(2 Fy) before the bounds; 0 for WUF-W
    double value = 0;  // the Cpr used
    CprBound bound = CprBound::Within;
};

// (Fy + Fu)/(2 Fy) within [1.1, 1.2]. Throws RuleError "fy_not_positive" /
// "fu_not_positive" unless both are finite and greater than zero.
CprResult cpr_from_stresses(double Fy, double Fu);

// The beam-to-column connection of the strong-column/weak-beam check:
// "WUF-W", anything else counting as "Other".
enum class BeamConnection { WufW, Other };

BeamConnection parse_beam_connection(std::string_view english_item);

// 1.4 for WUF-W (the stresses are not read), else cpr_from_stresses.
CprResult cpr_for_connection(BeamConnection connection, double Fy, double Fu);

}  // namespace kelvaron::seismic

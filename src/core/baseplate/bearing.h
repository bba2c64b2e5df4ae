#pragma once
// Bearing of a column base plate on concrete, clause 10-2-9-8 of the national
// building regulations, part 10 (1401).
//
//   A1    = B H                                  plate area, mm^2
//   A2    = the largest area of the support concentric with and similar to
//           A1: the plate grown by m on every side, A2 = (B + 2m)(H + 2m)
//           plate at the foundation edge:      m = 0 (A2 = A1)
//           plate set back x and L from edges: m = min(x, L, 2 h)
//           (the spread of 2 h is the 1:2 slope through the thickness h)
//   Pp    = min(0.85 f'c A1 sqrt(A2/A1), 1.7 f'c A1)   N
//   phi Pp = 0.65 Pp; safe when Pu 1000 <= phi Pp
#include <string_view>

namespace kelvaron::baseplate {

inline constexpr double kPhiBearing = 0.65;
inline constexpr double kBearingCoefficient = 0.85;  // 0.85 f'c
inline constexpr double kBearingCap = 1.7;           // Pp <= 1.7 f'c A1
inline constexpr double kSpreadPerDepth = 2.0;       // growth of A2 up to 2 h per side

enum class PlateType { AttachedToEdge, DetachedFromEdge };

// "Attached to Edge" -> AttachedToEdge; any other text is a plate set back
// from the edge, the selector's other item.
PlateType parse_plate_type(std::string_view english_text);

enum class BearingAreaRule {
    PlateArea,    // attached to the edge: A2 = A1
    FullSpread,   // set back at least 2 h on both sides: m = 2 h
    EdgeLimited,  // nearer the edge: m = min(x, L)
};

enum class BearingStatus { Safe, Unsafe };

struct BasePlateInput {
    PlateType type = PlateType::AttachedToEdge;
    double B = 0.0;   // plate width, mm
    double H = 0.0;   // plate length, mm
    double fc = 0.0;  // concrete strength f'c, MPa
    double h = 0.0;   // foundation thickness, mm
    double Pu = 0.0;  // applied load, kN
    double x = 0.0;   // distance to one foundation edge, mm (set-back plate only)
    double L = 0.0;   // distance to the other edge, mm (set-back plate only)
};

struct BasePlateResult {
    PlateType type = PlateType::AttachedToEdge;
    double B = 0.0, H = 0.0, fc = 0.0, h = 0.0, x = 0.0, L = 0.0;
    double A1 = 0.0;              // mm^2
    BearingAreaRule rule = BearingAreaRule::PlateArea;
    double spread = 0.0;          // m, the growth on every side, mm
    double A2 = 0.0;              // mm^2
    double area_ratio_root = 1.0; // sqrt(A2 / A1)
    double Pp_spread = 0.0;       // 0.85 f'c A1 sqrt(A2/A1), N
    double Pp_cap = 0.0;          // 1.7 f'c A1, N
    bool capped = false;          // Pp = Pp_cap
    double Pp = 0.0;              // N
    double phi = kPhiBearing;
    double phi_Pp = 0.0;          // N
    double Pu = 0.0;              // kN, as typed
    double Pu_N = 0.0;            // N
    BearingStatus status = BearingStatus::Unsafe;
    bool exceeds = false;         // Pu above phi Pp: the design warning
};

// The bearing check. Refuses with RuleError("invalid_input") unless B, H, fc
// and h are above zero and Pu is zero or more, and, for a plate set back from
// the edge, with RuleError("invalid_detached") unless x and L are zero or
// more. Throws NonFiniteValue on overflow.
BasePlateResult base_plate_bearing(const BasePlateInput& in);

}  // namespace kelvaron::baseplate

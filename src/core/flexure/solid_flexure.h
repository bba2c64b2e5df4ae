#pragma once
// Nominal flexural strength of solid bars, clause 10-2-5-11: yielding alone,
// Mn = Mp = Fy Z, at most 1.6 Fy S. Lengths in mm, stresses in MPa, moments in
// kN.m (N.mm / 10^6).
//   Rectangle B wide and H deep: A = B H, I = B H^3/12, S = I/(H/2), Z = B H^2/4
//     (Z/S = 1.5: the cap never governs).
//   Circle of diameter D: A = pi D^2/4, I = pi D^4/64, S = I/(D/2), Z = D^3/6
//     (Z/S = 16/(3 pi), about 1.70: the cap 1.6 Fy S governs).
// E is checked but enters no formula.

namespace kelvaron::flexure {

inline constexpr double kSolidYieldCap = 1.6;  // Mn <= 1.6 Fy S

enum class SolidShape { Rectangle, Circle };

struct SolidInput {
    SolidShape shape = SolidShape::Rectangle;
    double B = 0.0, H = 0.0;  // rectangle
    double D = 0.0;           // circle
    double E = 0.0, Fy = 0.0;
};

struct SolidResult {
    double A = 0.0, I = 0.0, S = 0.0, Z = 0.0;
    double Mp = 0.0;     // Fy Z
    double M_cap = 0.0;  // 1.6 Fy S
    double Mn = 0.0;     // min(Mp, 1.6 Fy S)
};

// Refuses a dimension of the shape, E or Fy not above zero
// ("<name>_not_positive"); throws kelvaron::NonFiniteValue on overflow.
SolidResult calculate_solid_flexure(const SolidInput& in);

}  // namespace kelvaron::flexure

#pragma once
// Nominal flexural strength of solid bars, clause 10-2-5-11. Lengths in mm,
// stresses in MPa, moments in kN.m (N.mm / 10^6).
// Yielding: Mp = Fy Z, at most 1.6 Fy S = 1.6 My.
//   Rectangle B wide and H deep: A = B H, I = B H^3/12, S = I/(H/2), Z = B H^2/4
//     (Z/S = 1.5: the cap never governs).
//   Circle of diameter D: A = pi D^2/4, I = pi D^4/64, S = I/(D/2), Z = D^3/6
//     (Z/S = 16/(3 pi), about 1.70: the cap 1.6 Fy S governs).
// Lateral-torsional buckling, a rectangle bent about its major axis (H > B:
// d = H, t = B), with lambda = Lb d/t^2:
//   lambda <= 0.08 E/Fy:           no lateral-torsional buckling, Mn = Mp;
//   0.08 E/Fy < lambda <= 1.9 E/Fy: Mn = min(Cb (1.52 - 0.274 lambda Fy/E) My, Mp);
//   lambda > 1.9 E/Fy:              Fcr = 1.9 E Cb/lambda, Mn = min(Fcr S, Mp).
// A square bar, a rectangle bent about its minor axis (H <= B) and the round
// bar take yielding alone; Lb and Cb are then not read.

namespace kelvaron::flexure {

inline constexpr double kSolidYieldCap = 1.6;  // Mn <= 1.6 Fy S
inline constexpr double kBarInelasticLimit = 0.08;  // x E/Fy, Lb d/t^2
inline constexpr double kBarElasticLimit = 1.9;     // x E/Fy
inline constexpr double kBarInelasticA = 1.52;      // Cb (1.52 - 0.274 lambda Fy/E) My
inline constexpr double kBarInelasticB = 0.274;
inline constexpr double kBarElasticFactor = 1.9;    // Fcr = 1.9 E Cb/lambda

enum class SolidShape { Rectangle, Circle };

// The range of Lb d/t^2 that set Mn; NotApplicable without lateral-torsional buckling.
enum class BarLtbRange { NotApplicable, NoBuckling, Inelastic, Elastic };

struct SolidInput {
    SolidShape shape = SolidShape::Rectangle;
    double B = 0.0, H = 0.0;  // rectangle
    double D = 0.0;           // circle
    double E = 0.0, Fy = 0.0;
    double Lb = 0.0, Cb = 1.0;  // rectangle about its major axis
};

struct SolidResult {
    double A = 0.0, I = 0.0, S = 0.0, Z = 0.0;
    double Mp = 0.0;     // Fy Z
    double M_cap = 0.0;  // 1.6 Fy S
    double Mp_cap = 0.0; // min(Mp, 1.6 Fy S): yielding
    bool major_axis = false;  // a rectangle with H > B: lateral-torsional buckling checked
    double lambda = 0.0, lambda_p = 0.0, lambda_r = 0.0;  // Lb d/t^2 and its limits
    BarLtbRange range = BarLtbRange::NotApplicable;
    double Fcr = 0.0;    // the elastic range only
    double Mn_ltb = 0.0; // lateral-torsional buckling, at most Mp_cap
    double Mn = 0.0;
};

// Refuses a dimension of the shape, E or Fy not above zero
// ("<name>_not_positive"), and for a rectangle bent about its major axis Lb
// below zero ("Lb_negative") or Cb not above zero ("Cb_not_positive");
// throws kelvaron::NonFiniteValue on overflow.
SolidResult calculate_solid_flexure(const SolidInput& in);

}  // namespace kelvaron::flexure

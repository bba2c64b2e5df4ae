#pragma once
// Nominal torsional strength of hollow sections, clause 10-2-7-4.
//
// Round hollow sections (D outer diameter, t wall, L member length):
//   C    = (π/2)·(D − t)²·t                        torsional constant, mm³
//   Fcr1 = 1.23·E / (√(L/D)·(D/t)^1.25)           long members
//   Fcr2 = 0.60·E / (D/t)^1.5                      short members
//   Fcr  = min(max(Fcr1, Fcr2), 0.6·Fy)
//
// Rectangular hollow sections and boxes (sides H and B, wall t):
//   C    = 2·(B − t)·(H − t)·t − 4.5·(4 − π)·t³
//   h    = H − 3·t (rectangular HSS, corner radii) or H − 2·t (box), with H
//          the longer side: the slenderer wall governs whatever order the
//          sides are given in
//   λ    = h/t,  λp = 2.45·√(E/Fy),  λr = 3.07·√(E/Fy)
//   λ ≤ λp        Fcr = 0.6·Fy                               (yielding)
//   λ ≤ λr        Fcr = 0.6·Fy·λp/λ                          (inelastic buckling)
//   λ ≤ 200       Fcr = 0.458·π²·E/λ²                        (elastic buckling)
//   λ > 200       refused
//
// Both:  Tn = Fcr·C / 10⁶  kN·m (nominal, no resistance factor).
#include <string_view>

namespace kelvaron::torsion {

inline constexpr double kRoundLongFactor = 1.23;
inline constexpr double kRoundShortFactor = 0.60;
inline constexpr double kRoundLongExponent = 1.25;
inline constexpr double kRoundShortExponent = 1.5;
inline constexpr double kTorsionYieldFactor = 0.6;      // Fcr <= 0.6·Fy
inline constexpr double kCornerConstantFactor = 4.5;    // 4.5·(4 − π)·t³
inline constexpr double kCompactWallFactor = 2.45;      // λp = 2.45·√(E/Fy)
inline constexpr double kNoncompactWallFactor = 3.07;   // λr = 3.07·√(E/Fy)
inline constexpr double kElasticWallFactor = 0.458;     // 0.458·π²·E/λ²
inline constexpr double kWallSlendernessLimit = 200.0;  // h/t above it: refused
inline constexpr double kHssCornerWalls = 3.0;          // h = H − 3·t
inline constexpr double kBoxCornerWalls = 2.0;          // h = H − 2·t

enum class TorsionSection {
    CircularHollow,
    RectangularHss,
    Box,
};

// "Circular Hollow" -> CircularHollow, "Rectangular HSS" -> RectangularHss,
// any other text -> Box.
TorsionSection parse_torsion_section(std::string_view english_item);

enum class TorsionState {
    Yielding,            // round sections at 0.6·Fy, walls with λ ≤ λp
    InelasticBuckling,   // λp < λ ≤ λr
    ElasticBuckling,     // λr < λ ≤ 200; round sections below 0.6·Fy
};

struct RoundTorsionInput {
    double D = 0, t = 0, L = 0;  // mm
    double E = 0, Fy = 0;        // MPa
};

struct RoundTorsionResult {
    double C = 0;           // mm³
    double D_t = 0;         // D/t
    double Fcr_long = 0;    // 1.23·E/(√(L/D)·(D/t)^1.25), MPa
    double Fcr_short = 0;   // 0.60·E/(D/t)^1.5, MPa
    double Fcr_yield = 0;   // 0.6·Fy, MPa
    double Fcr = 0;         // MPa
    double Tn = 0;          // kN·m
    TorsionState state = TorsionState::Yielding;
};

// Refusals: "<D|t|L|E|Fy>_not_positive"; "wall_not_below_half_diameter"
// (t ≥ D/2).
RoundTorsionResult round_hollow_torsion(const RoundTorsionInput& in);

struct RectTorsionInput {
    TorsionSection section = TorsionSection::RectangularHss;  // RectangularHss or Box
    double H = 0, B = 0, t = 0;  // mm
    double E = 0, Fy = 0;        // MPa
};

struct RectTorsionResult {
    double C = 0;          // mm³
    double h = 0;          // flat width of the longer wall, mm
    double lambda = 0;     // h/t
    double lambda_p = 0;   // 2.45·√(E/Fy)
    double lambda_r = 0;   // 3.07·√(E/Fy)
    double Fcr = 0;        // MPa
    double Tn = 0;         // kN·m
    TorsionState state = TorsionState::Yielding;
};

// Refusals: "<H|B|t|E|Fy>_not_positive"; "wall_not_below_half_depth"
// (t ≥ H/2); "wall_not_below_half_width" (t ≥ B/2);
// "torsion_constant_not_positive" (C ≤ 0: a wall so thick that the corner
// term outweighs the hollow); "wall_slenderness_above_limit" (h/t > 200).
RectTorsionResult rect_hollow_torsion(const RectTorsionInput& in);

// C of a rectangular hollow section or box, mm³ (may be ≤ 0 for thick walls).
double rect_torsion_constant(double H, double B, double t);

}  // namespace kelvaron::torsion

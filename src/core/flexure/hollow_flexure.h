#pragma once
// Nominal flexural strength of hollow sections. Lengths in mm, stresses in
// MPa, moduli in mm^3, moments in kN.m (N.mm / 10^6).
//
// Box and rectangular HSS, clause 10-2-5-7 (calculate_box_flexure). B outer
// width, H outer height, t the wall, square corners; about the strong axis H
// is the depth in bending, about the weak axis B. With D the depth and W the
// width of the section in bending:
//   S = (W D^3 - (W - 2t)(D - 2t)^3)/(6 D),  Z = (W D^2 - (W - 2t)(D - 2t)^2)/4
//   (for B = H the square box of core/sections);
//   lambda = (W - 2t)/t, the clear width of the compression flange;
//   lambda_p = 1.12 r, lambda_r = 1.40 r, r = sqrt(E/Fy);
//   compact:     Mn = Mp = Fy Z;
//   non-compact: Mn = Mp - (Mp - Fy S)(lambda - lambda_p)/(lambda_r - lambda_p);
//   slender:     the effective width of the compression flange
//                be = 1.92 t r (1 - 0.38 r/lambda), at most its clear width bf;
//                Se = Ie/yc of the section without the middle bf - be of the
//                compression flange (a strip t thick at (D - t)/2 from the
//                centre): Ae = A - (bf - be) t, the axis moving
//                delta = (bf - be) t (D - t)/2 / Ae towards the tension flange,
//                Ie = I - (bf - be) t^3/12 - (bf - be) t ((D - t)/2)^2 - Ae delta^2,
//                yc = D/2 + delta; Mn = Fy Se.
//   A wall with 2t >= B or 2t >= H leaves no section: refused
//   ("wall_too_thick", values t and the smaller of B and H).
//
// Round HSS, clause 10-2-5-8 (calculate_round_flexure). D outer diameter, t
// the wall as given. D/t above 0.45 E/Fy is outside the clause ("dt_limit",
// values D/t and the limit); 2t >= D is refused ("wall_too_thick", values t
// and D). Section properties: the pipe of core/sections.
//   lambda_p = 0.07 E/Fy, lambda_r = 0.31 E/Fy;
//   compact:     Mn = Mp = Fy Z;
//   non-compact: Fcr = 0.021 E/(D/t) + Fy, Mn = min(Fcr S, Mp);
//   slender:     Fcr = 0.33 E/(D/t),       Mn = min(Fcr S, Mp).
#include "core/flexure/element_status.h"

namespace kelvaron::flexure {

inline constexpr double kBoxLambdaP = 1.12;       // x sqrt(E/Fy)
inline constexpr double kBoxLambdaR = 1.40;       // x sqrt(E/Fy)
inline constexpr double kBoxEffectiveWidth = 1.92;  // be = 1.92 t r (1 - 0.38 r/lambda)
inline constexpr double kBoxEffectiveReduction = 0.38;

inline constexpr double kRoundDtLimit = 0.45;       // x E/Fy
inline constexpr double kRoundLambdaP = 0.07;       // x E/Fy
inline constexpr double kRoundLambdaR = 0.31;       // x E/Fy
inline constexpr double kRoundNonCompact = 0.021;   // Fcr = 0.021 E/(D/t) + Fy
inline constexpr double kRoundSlender = 0.33;       // Fcr = 0.33 E/(D/t)

enum class BendingAxis { Strong, Weak };

struct BoxFlexureInput {
    double B = 0.0, H = 0.0, t = 0.0, E = 0.0, Fy = 0.0;
    BendingAxis axis = BendingAxis::Strong;
};

struct BoxFlexureResult {
    double bf = 0.0;  // clear width of the compression flange
    double hw = 0.0;  // clear depth of the webs
    double S = 0.0, Z = 0.0, Mp = 0.0;
    double lambda = 0.0, lambda_p = 0.0, lambda_r = 0.0;
    ElementStatus flange = ElementStatus::Compact;
    double be = 0.0, Se = 0.0;  // slender flanges only, else 0
    double Mn = 0.0;
};

// Refuses B, H, t, E or Fy not above zero ("<name>_not_positive") and
// 2t >= B or H ("wall_too_thick").
BoxFlexureResult calculate_box_flexure(const BoxFlexureInput& in);

struct RoundFlexureInput {
    double D = 0.0, t = 0.0, E = 0.0, Fy = 0.0;
};

struct RoundFlexureResult {
    double D_t = 0.0, D_t_limit = 0.0, lambda_p = 0.0, lambda_r = 0.0;
    double A = 0.0, I = 0.0, S = 0.0, Z = 0.0, Mp = 0.0;
    ElementStatus wall = ElementStatus::Compact;
    double Fcr = 0.0;  // non-compact and slender walls only, else 0
    double Mn = 0.0;
};

// Refuses D, t, E or Fy not above zero, 2t >= D ("wall_too_thick") and
// D/t above 0.45 E/Fy ("dt_limit"); a ratio on the limit is accepted.
RoundFlexureResult calculate_round_flexure(const RoundFlexureInput& in);

}  // namespace kelvaron::flexure

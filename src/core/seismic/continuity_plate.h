#pragma once
// Continuity plates of a moment-frame beam-to-column joint, clause
// 10-3-3-2-8 (mm, MPa, kN, kN·m).
//
//   P_f = M_f / (d* / 1000)                 flange force, kN
//   A_g = P_f / (Phi F_y) 1000              required plate area, mm²
//         Phi = 0.9 in special frames, 1.0 otherwise
//   t   = A_g / b                           required plate thickness
//   thickness:  t >= 0.5 t_beam (plates on one face), >= 0.75 t_beam (both faces)
//   width:      b >= t_beam (one face), b >= 2 t_beam (both faces)
//   weld:       fillet welds allowed while t <= 20 mm, else full penetration
//   b/t <= 0.56 sqrt(E / (Ry F_y)) (one face), 1.49 sqrt(E / (Ry F_y)) (both faces)
// Every limit is met at equality.
#include "core/seismic/design_check_row.h"
#include "core/seismic/seismic_options.h"

namespace kelvaron::seismic {

inline constexpr double kContinuityPhiSpecial = 0.9;
inline constexpr double kContinuityPhiOther = 1.0;
inline constexpr double kSingleFaceThicknessRatio = 0.5;
inline constexpr double kDoubleFaceThicknessRatio = 0.75;
inline constexpr double kSingleFaceWidthRatio = 1.0;
inline constexpr double kDoubleFaceWidthRatio = 2.0;
inline constexpr double kFilletWeldMaxThickness = 20.0;
inline constexpr double kSingleFaceSlendernessFactor = 0.56;
inline constexpr double kDoubleFaceSlendernessFactor = 1.49;

enum class PlateFaces { Single, Double };

struct ContinuityPlateInput {
    FrameType frame = FrameType::Special;
    PlateFaces faces = PlateFaces::Single;
    double M_f = 0;     // kN·m
    double d_star = 0;  // lever arm, mm
    double b = 0;       // plate width
    double t_beam = 0;  // beam thickness
    double Fy = 0;
    double E = 0;
    double Ry = 0;
};

enum class PlateWeld { FilletAllowed, FullPenetration };

struct ContinuityPlateResult {
    double Phi = 0;
    double P_f = 0;
    double A_g = 0;
    double t = 0;
    double t_min = 0;
    CheckStatus thickness = CheckStatus::Ok;
    double length = 0;  // d*
    CheckStatus width = CheckStatus::Ok;
    PlateWeld weld = PlateWeld::FilletAllowed;
    double b_over_t = 0;
    double b_over_t_limit = 0;
    CheckStatus slenderness = CheckStatus::Ok;
};

// Refusals (RuleError): "<name>_not_positive" for M_f, d_star, b, t_beam,
// Fy, E or Ry not greater than zero; "result_not_finite" {value} when a
// value overflows.
ContinuityPlateResult design_continuity_plate(const ContinuityPlateInput& input);

}  // namespace kelvaron::seismic

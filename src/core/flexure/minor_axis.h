#pragma once
// Nominal flexural strength of I sections (flanges may differ) and channels
// bent about the minor axis, clause 10-2-5-6. Lengths in mm, stresses in MPa,
// moments in kN.m (N.mm / 10^6).
//
// Section properties are those of the shared plate geometry
// (core/sections): the I's three plates centred on the web's centre line,
// the channel's web over the full depth hw + 2 tf with its flanges bf
// standing out from the web face.
//   Yielding:  Mn = Mp = Fy Zy, at most 1.6 Fy Sy.
//   Flange local buckling, lambda_f = b/t of the flange (b = bf/2 for an I,
//   bf for a channel; with unequal flanges the slenderer flange governs),
//   lambda_pf = 0.38 r, lambda_rf = 1.0 r, r = sqrt(E/Fy):
//     compact:      the yielding moment;
//     non-compact:  Mp - (Mp - 0.7 Fy Sy)(lambda_f - lambda_pf)/(lambda_rf - lambda_pf);
//     slender:      0.7 E Sy / lambda_f^2.
//   Mn is the smaller of the two; a tie names yielding.
#include "core/flexure/element_status.h"

namespace kelvaron::flexure {

inline constexpr double kMinorAxisYieldCap = 1.6;       // Mn <= 1.6 Fy Sy
inline constexpr double kMinorAxisLambdaP = 0.38;       // x sqrt(E/Fy)
inline constexpr double kMinorAxisLambdaR = 1.0;        // x sqrt(E/Fy)
inline constexpr double kMinorAxisResidual = 0.7;       // 0.7 Fy Sy at lambda_rf
inline constexpr double kMinorAxisSlenderFactor = 0.7;  // 0.7 E Sy / lambda^2

enum class MinorAxisShape { ISection, Channel };

enum class MinorAxisState { Yielding, FlangeLocalBuckling };

// The channel reads the top flange only (both flanges are alike).
struct MinorAxisInput {
    MinorAxisShape shape = MinorAxisShape::ISection;
    double bf_top = 0.0, tf_top = 0.0, bf_bot = 0.0, tf_bot = 0.0, hw = 0.0, tw = 0.0;
    double E = 0.0, Fy = 0.0;
};

struct MinorAxisResult {
    double Iy = 0.0, Sy = 0.0, Zy = 0.0;  // mm^4, mm^3, mm^3
    double Mp = 0.0;                      // Fy Zy
    double Mn_yield = 0.0;                // min(Mp, 1.6 Fy Sy)
    double lambda_f = 0.0, lambda_pf = 0.0, lambda_rf = 0.0;
    ElementStatus flange = ElementStatus::Compact;
    double Mn_flb = 0.0;
    double Mn = 0.0;
    MinorAxisState governing = MinorAxisState::Yielding;
};

// Refuses a dimension, E or Fy that is not a finite number above zero
// ("<name>_not_positive"); throws kelvaron::NonFiniteValue when the section
// properties overflow.
MinorAxisResult calculate_minor_axis(const MinorAxisInput& in);

}  // namespace kelvaron::flexure

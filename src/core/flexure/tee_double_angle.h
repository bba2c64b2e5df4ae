#pragma once
// Nominal flexural strength of tees and double angles bent in their plane of
// symmetry, clause 10-2-5-9. Lengths in mm, stresses in MPa, moments in kN.m
// (N.mm / 10^6).
//
// Tee: a flange bf x tf on a stem tw thick centred under it; d is the total
// depth, so the stem is hw = d - tf high; y_bar is measured from the tip of
// the stem, x_bar from the flange's edge (bf/2, on the axis of symmetry). The
// flange is in compression, the stem in tension.
//   Ag = bf tf + hw tw
//   y_bar = (bf tf (d - tf/2) + hw tw hw/2)/Ag
//   Ix = bf tf^3/12 + bf tf (d - tf/2 - y_bar)^2 + tw hw^3/12 + hw tw (y_bar - hw/2)^2
//   Iy = tf bf^3/12 + d tw^3/12
//   Sxc = Ix/(d - y_bar), Sxt = Ix/y_bar
//
// Double angle: two angles back to back at a spacing s, each with a leg bf
// wide (the flange) and a leg d high, both tf thick. About the horizontal
// axis the pair is the tee of a flange 2 bf x tf on a stem 2 tf thick, and
// its Ag, y_bar, Ix, Sxc, Sxt and Zx are that tee's (the flange legs in
// compression, the vertical legs in tension, as for the tee). x_bar is the
// centroid of one angle from its back.
//   Iy = 2 [tf bf^3/12 + bf tf (bf/2 + s/2)^2 + hw tf^3/12 + hw tf (tf/2 + s/2)^2]
//
// Plastic modulus (the axis halves Ag), with Af the flange area and Aw the
// stem area (for a tee bf tf and hw tw):
//   Af > Aw, the axis in the flange at e = tf/2 + Aw/(2 b) below its outer face:
//     Zx = b e^2/2 + b (tf - e)^2/2 + Aw (hw/2 + tf - e)
//   Af <= Aw, the axis in the stem at e = hw/2 - Af/(2 w) below the flange:
//     Zx = w (hw - e)^2/2 + w e^2/2 + Af (tf/2 + e)
//   (b and w the flange width and stem thickness of the tee).
//
// Strength:
//   My = min(Fy Sxc, Fy Sxt); yielding Mp = Fy Zx, at most 1.6 My.
//   Flange local buckling, lambda_f = bf/(2 tf) for a tee and (bf - tf)/tf
//   for a double angle, lambda_pf = 0.54 r, lambda_rf = 0.95 r, r = sqrt(E/Fy):
//     compact:     Mn_lfb = Fy Sxc;
//     non-compact: Fcr = Fy - 0.3 Fy (lambda_f - lambda_pf)/(lambda_rf - lambda_pf);
//     slender:     Fcr = 0.7 E/lambda_f^2;  Mn_lfb = Fcr Sxc.
//   Mn = min(Fy Zx, 1.6 My), and at most Mn_lfb for a non-compact or slender
//   flange (a compact flange does not buckle locally).
// The unbraced length Lb enters no formula.
#include "core/flexure/element_status.h"

namespace kelvaron::flexure {

inline constexpr double kTeeYieldCap = 1.6;          // Mp <= 1.6 My, stem in tension
inline constexpr double kTeeLambdaP = 0.54;          // x sqrt(E/Fy)
inline constexpr double kTeeLambdaR = 0.95;          // x sqrt(E/Fy)
inline constexpr double kTeeResidual = 0.7;          // Fcr = 0.7 Fy at lambda_rf
inline constexpr double kTeeSlenderFactor = 0.7;     // Fcr = 0.7 E/lambda^2

enum class TeeShape { Tee, DoubleAngle };

enum class TeeLimitState { Yielding, YieldingCapped, FlangeLocalBuckling };

struct TeeInput {
    TeeShape shape = TeeShape::Tee;
    double bf = 0.0, tf = 0.0, d = 0.0;
    double tw = 0.0;  // tee only
    double s = 0.0;   // double angle only, >= 0
    double Lb = 0.0;  // >= 0, enters no formula
    double E = 0.0, Fy = 0.0;
};

struct TeeResult {
    double Ag = 0.0, Ix = 0.0, Iy = 0.0, x_bar = 0.0, y_bar = 0.0, Sxc = 0.0, Sxt = 0.0;
    double hw = 0.0;                   // stem (vertical leg) height d - tf
    double b = 0.0, w = 0.0;           // flange width and stem thickness of the tee
    double Af = 0.0, Aw = 0.0, e = 0.0;
    bool axis_in_flange = false;       // Af > Aw
    double Zx = 0.0;
    double Mp = 0.0;                   // Fy Zx
    double My = 0.0;                   // min(Fy Sxc, Fy Sxt)
    double lambda_f = 0.0, lambda_pf = 0.0, lambda_rf = 0.0;
    ElementStatus flange = ElementStatus::Compact;
    double Fcr = 0.0;                  // Fy for a compact flange
    double Mn_lfb = 0.0;
    double Mn = 0.0;
    TeeLimitState governing = TeeLimitState::Yielding;  // on a tie the first in this order
};

// Refuses bf, tf, d, tw (tee), E or Fy not above zero
// ("<name>_not_positive"), s or Lb below zero ("<name>_negative"), and a depth
// d below tf ("invalid_geometry", values d and tf).
TeeResult calculate_tee_flexure(const TeeInput& in);

}  // namespace kelvaron::flexure

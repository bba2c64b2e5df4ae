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
// Which side is in compression: Stem::InTension bends the flange into
// compression (Sxc = Ix/(d - y_bar) at the flange face, Sxt = Ix/y_bar at the
// stem tip), Stem::InCompression the stem tip (Sxc = Ix/y_bar, Sxt =
// Ix/(d - y_bar)). r = sqrt(E/Fy), My = Fy min(Sxc, Sxt).
//
// Yielding (10-2-5-9, first part):
//   stem in tension:      Mp = min(Fy Zx, 1.6 My);
//   stem in compression:  Mp = My for a tee, 1.5 My for a double angle.
// Flange local buckling, the flange in compression only (stem in tension);
// a compact flange does not limit Mn (Mn_lfb = Fy Sxc is shown for it).
//   Tee, lambda_f = bf/(2 tf), the limits of the flanges of tees in table
//   10-2-2-3, lambda_pf = 0.38 r, lambda_rf = 1.0 r:
//     non-compact: Mn_lfb = min(Mp - (Mp - 0.7 Fy Sxc)(lambda_f - lambda_pf)/(lambda_rf - lambda_pf), 1.6 My),
//                  Mp the yielding strength of the stem's case (the moment is
//                  interpolated, not a critical stress: Fcr is 0);
//     slender:     Mn_lfb = Fcr Sxc, Fcr = 0.7 E/lambda_f^2.
//   Double angle, the flange legs by the leg local buckling of single angles,
//   lambda_f = bf/tf, lambda_pf = 0.54 r, lambda_rf = 0.91 r:
//     non-compact: Mn_lfb = Fy Sxc (2.43 - 1.72 lambda_f/r), Fcr = Fy (2.43 - 1.72 lambda_f/r);
//     slender:     Mn_lfb = Fcr Sxc, Fcr = 0.71 E/lambda_f^2.
// Stem local buckling, the stem in compression only:
//   tee, lambda_s = d/tw, limits 0.84 r and 1.52 r:
//     Fcr = Fy; (1.43 - 0.515 lambda_s/r) Fy; 1.52 E/lambda_s^2;  Mn_slb = Fcr Sxc;
//   double angle (the vertical legs), lambda_s = d/tf, limits 0.54 r and 0.91 r:
//     compact: no limit; non-compact: Mn_slb = Fy Sxc (2.43 - 1.72 lambda_s/r);
//     slender: Mn_slb = Fcr Sxc, Fcr = 0.71 E/lambda_s^2.
// Lateral-torsional buckling, G = E/2.6, J = sum of b t^3/3 of the plates
// (tee: (bf tf^3 + (d - tf) tw^3)/3; double angle: 2 (bf + d - tf) tf^3/3):
//   Mcr = pi sqrt(E Iy G J)/Lb (B + sqrt(1 + B^2)), B = +-2.3 (d/Lb) sqrt(Iy/J),
//   + with the stem in tension, - with the stem in compression; no Mcr at Lb 0.
//   Stem in tension: Lp = 1.76 ry sqrt(E/Fy), ry = sqrt(Iy/Ag); Lr the length at
//   which Mcr = My, Lr = a sqrt(1 + 4.6 d My/(pi sqrt(E G) J)), a = pi sqrt(E G Iy J)/My
//   (My in N.mm; the clause's 1.95 (E/Fy) sqrt(Iy J)/Sx sqrt(2.36 (Fy/E) d Sx/J + 1)
//   with its constants unrounded, so that both sides meet at Lr):
//     Lb <= Lp:       Mn_ltb = Mp (no lateral-torsional buckling);
//     Lp < Lb <= Lr:  Mn_ltb = Mp - (Mp - My)(Lb - Lp)/(Lr - Lp);
//     Lb > Lr:        Mn_ltb = Mcr.
//   Stem in compression: tee Mn_ltb = min(Mcr, My); double angle with Me = Mcr:
//     Me <= My: (0.92 - 0.17 Me/My) Me;  Me > My: min((1.92 - 1.17 sqrt(My/Me)) My, 1.5 My);
//   at Lb 0 the cap (My, 1.5 My).
// Mn = the least of yielding, flange local buckling (non-compact or slender
// flange in compression), stem local buckling and lateral-torsional buckling.
#include "core/flexure/element_status.h"

namespace kelvaron::flexure {

inline constexpr double kTeeYieldCap = 1.6;          // Mp <= 1.6 My, stem in tension
inline constexpr double kTeeLambdaP = 0.38;          // x sqrt(E/Fy), bf/(2 tf)
inline constexpr double kTeeLambdaR = 1.0;           // x sqrt(E/Fy)
inline constexpr double kTeeResidual = 0.7;          // Mn_lfb = 0.7 Fy Sxc at lambda_rf
inline constexpr double kTeeSlenderFactor = 0.7;     // Fcr = 0.7 E/lambda^2
inline constexpr double kTeeStemCompressionCap = 1.0;     // tee stem in compression: Mp = My
inline constexpr double kPairLegsCompressionCap = 1.5;    // double angle legs in compression: Mp = 1.5 My
inline constexpr double kTeeStemLambdaP = 0.84;           // x sqrt(E/Fy), d/tw
inline constexpr double kTeeStemLambdaR = 1.52;           // x sqrt(E/Fy)
inline constexpr double kTeeStemInelasticA = 1.43;        // Fcr = (1.43 - 0.515 (d/tw)/r) Fy
inline constexpr double kTeeStemInelasticB = 0.515;
inline constexpr double kTeeStemElastic = 1.52;           // Fcr = 1.52 E/(d/tw)^2
// The legs of a double angle, the upright legs (d/tf) with the stem in
// compression and the flange legs (bf/tf) with the stem in tension.
inline constexpr double kLegLambdaP = 0.54;               // x sqrt(E/Fy), b/t of the leg
inline constexpr double kLegLambdaR = 0.91;               // x sqrt(E/Fy)
inline constexpr double kLegInelasticA = 2.43;            // Mn = Fy Sc (2.43 - 1.72 (b/t)/r)
inline constexpr double kLegInelasticB = 1.72;
inline constexpr double kLegElastic = 0.71;               // Fcr = 0.71 E/(b/t)^2
inline constexpr double kTeeLpFactor = 1.76;              // Lp = 1.76 ry sqrt(E/Fy)
inline constexpr double kTeeBFactor = 2.3;                // B = +-2.3 (d/Lb) sqrt(Iy/J)
inline constexpr double kPairElasticA = 0.92;             // Me <= My: (0.92 - 0.17 Me/My) Me
inline constexpr double kPairElasticB = 0.17;
inline constexpr double kPairInelasticA = 1.92;           // Me > My: (1.92 - 1.17 sqrt(My/Me)) My
inline constexpr double kPairInelasticB = 1.17;

enum class TeeShape { Tee, DoubleAngle };

enum class TeeStem { InTension, InCompression };

enum class TeeLimitState { Yielding, YieldingCapped, FlangeLocalBuckling, StemLocalBuckling, LateralTorsionalBuckling };

// The range of Lb that set Mn_ltb.
enum class TeeLtbRange { NotApplicable, Inelastic, Elastic };

struct TeeInput {
    TeeShape shape = TeeShape::Tee;
    double bf = 0.0, tf = 0.0, d = 0.0;
    double tw = 0.0;  // tee only
    double s = 0.0;   // double angle only, >= 0
    TeeStem stem = TeeStem::InTension;
    double Lb = 0.0;  // >= 0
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
    double Fcr = 0.0;                  // Fy for a compact flange; 0 for a non-compact tee flange
    double Mn_lfb = 0.0;               // computed for both stems; limits Mn only with the stem in tension
    bool flange_limits = false;        // a non-compact or slender flange in compression
    double Mp_cap = 0.0;               // the yielding strength of the stem's case
    // Stem local buckling (stem in compression).
    double lambda_s = 0.0, lambda_ps = 0.0, lambda_rs = 0.0;
    ElementStatus stem = ElementStatus::Compact;
    double Fcr_stem = 0.0;             // tee; double angle non-compact: Fy (2.43 - 1.72 lambda_s/r)
    bool stem_limits = false;          // stem in compression, and for a double angle not compact
    double Mn_slb = 0.0;
    // Lateral-torsional buckling.
    double J = 0.0, ry = 0.0, G = 0.0;
    double Lp = 0.0, Lr = 0.0;         // stem in tension only
    double B = 0.0;                    // signed; 0 at Lb 0
    bool has_Mcr = false;              // Lb > 0
    double Mcr = 0.0;                  // kN.m
    TeeLtbRange ltb_range = TeeLtbRange::NotApplicable;
    double Mn_ltb = 0.0;
    double Mn = 0.0;
    TeeLimitState governing = TeeLimitState::Yielding;  // on a tie the first in this order
};

// Refuses bf, tf, d, tw (tee), E or Fy not above zero
// ("<name>_not_positive"), s or Lb below zero ("<name>_negative"), and a depth
// d below tf ("invalid_geometry", values d and tf).
TeeResult calculate_tee_flexure(const TeeInput& in);

}  // namespace kelvaron::flexure

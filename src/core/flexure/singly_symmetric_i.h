#pragma once
// Nominal flexural strength about the strong axis of built-up I sections
// whose flanges may differ, the top flange in compression:
//   clause 10-2-5-4 (compact or non-compact webs), calculate_singly_symmetric_i
//   clause 10-2-5-5 (slender webs),                calculate_slender_web_i
// Section properties: unequal_i_section. hc = 2 (d - yc - tf_top), twice the
// distance from the centroid to the inner face of the compression flange;
// aw = hc tw/(bf_top tf_top); rts = bf_top/sqrt(12 (h0/d + aw hc^2/(6 h0 d))).
// Moments in kN.m (N.mm / 10^6), lengths in mm, stresses in MPa. Mn is the
// least of four limit states; on a tie the first in the order compression
// flange yielding, flange local buckling, lateral-torsional buckling, tension
// flange yielding governs.
//
// 10-2-5-4, with lambda_w = hw/tw, lambda_pw = 3.76 r, lambda_rw = 5.7 r,
// r = sqrt(E/Fy); a web beyond lambda_rw is outside this clause:
//   Rpc = Mp/Myc when Iyc/Iy > 0.23 and lambda_w <= lambda_pw,
//         Mp/Myc - (Mp/Myc - 1)(lambda_w - lambda_pw)/(lambda_rw - lambda_pw)
//         when Iyc/Iy > 0.23 and lambda_w > lambda_pw, else 1; at most Mp/Myc.
//   Rpt likewise with Iyt/Iy and Myt.
//   CY: Rpc Myc.  TY: Rpt Myt.
//   LB (lambda_f = bf_top/(2 tf_top), lambda_pf = 0.38 r,
//       lambda_rf = 0.95 sqrt(kc E/FL)): Mp when compact; non-compact
//       Rpc Myc - (Rpc Myc - FL Sxc)(lambda_f - lambda_pf)/(lambda_rf - lambda_pf);
//       slender min(0.9 E kc Sxc/lambda_f^2, Mp).
//   LT: Lp = 1.1 rts r; Lr = 1.95 rts (E/FL) sqrt(j + sqrt(j^2 + 6.76 (FL/E)^2)),
//       j = J/(Sxc h0); Mp up to Lp; min(Cb (Rpc Myc - (Rpc Myc - FL Sxc)
//       (Lb - Lp)/(Lr - Lp)), Rpc Myc) up to Lr; beyond,
//       Fcr = Cb pi^2 E/(Lb/rts)^2 sqrt(1 + 0.078 j (Lb/rts)^2),
//       min(Fcr Sxc, Rpc Myc).
//
// 10-2-5-5:
//   Rpg = 1 - aw/(1200 + 300 aw) (hc/tw - 5.7 r), at most 1.
//   CY: Rpg Fy Sxc.  TY: Fy Sxt.
//   LB: lambda_rf = 0.95 sqrt(kc E/(0.7 Fy)); Fcr = Fy when compact,
//       Fy - 0.3 Fy (lambda_f - lambda_pf)/(lambda_rf - lambda_pf) when
//       non-compact, 0.9 E kc/lambda_f^2 when slender; Mn = Rpg Fcr Sxc.
//   LT: Lp = 1.1 rts r, Lr = pi rts sqrt(E/(0.7 Fy)); Fcr = Fy up to Lp,
//       Cb (Fy - 0.3 Fy (Lb - Lp)/(Lr - Lp)) up to Lr, Cb pi^2 E/(Lb/rts)^2
//       beyond, at most Fy; Mn = Rpg Fcr Sxc.
#include <optional>

#include "core/flexure/element_status.h"
#include "core/flexure/lateral_torsional_buckling.h"
#include "core/flexure/unequal_i_section.h"

namespace kelvaron::flexure {

inline constexpr double kFlangeRatioForRpc = 0.23;  // Iyc/Iy above which the web plastifies
inline constexpr double kSinglySymmetricLpFactor = 1.1;

enum class MomentLimitState {
    CompressionFlangeYielding,
    FlangeLocalBuckling,
    LateralTorsionalBuckling,
    TensionFlangeYielding
};

struct SinglySymmetricInput {
    UnequalFlangeI plates;
    double E = 0.0, Fy = 0.0, Lb = 0.0, Cb = 1.0;
};

struct SinglySymmetricResult {
    SinglySymmetricInput input;
    UnequalISection section;
    double J = 0.0;      // 10-2-5-4 only
    double aw = 0.0, rts = 0.0;
    double FL = 0.0;     // 10-2-5-4 only
    double Mp = 0.0, Myc = 0.0, Myt = 0.0;
    double lambda_w = 0.0, lambda_pw = 0.0, lambda_rw = 0.0;  // hw/tw (10-2-5-4), hc/tw (10-2-5-5)
    double Rpc = 1.0, Rpt = 1.0;  // 10-2-5-4 only
    double Rpg = 1.0;             // 10-2-5-5 only
    double lambda_f = 0.0, lambda_pf = 0.0, lambda_rf = 0.0, kc = 0.0;
    double Lp = 0.0, Lr = 0.0;
    double Mn_CY = 0.0, Mn_LB = 0.0, Mn_LT = 0.0, Mn_TY = 0.0;
    ElementStatus flange = ElementStatus::Compact;   // state of LB
    LimitState lateral = LimitState::Yielding;      // state of LT
    std::optional<double> Fcr_LB, Fcr_LT;           // 10-2-5-5, and 10-2-5-4 elastic LT
    double Mn = 0.0;
    MomentLimitState governing = MomentLimitState::CompressionFlangeYielding;
};

// Both refuse with
//   "<name>_not_positive" for a plate, E, Fy or Cb not above zero,
//   "Lb_negative" for Lb below zero,
//   "web_height_not_positive" (values: hc) when the centroid lies in the
//   compression flange (no web in compression),
//   "non_finite_result" when the arithmetic overflows.
// calculate_singly_symmetric_i also refuses "web_beyond_clause" (values:
// lambda_w, lambda_rw) for hw/tw above 5.7 sqrt(E/Fy): such a web is slender
// and belongs to clause 10-2-5-5; calculate_slender_web_i refuses
// "rpg_not_positive" (values: Rpg) when the web is so slender that Rpg is zero
// or less. Both refuse "strength_not_positive" for an Mn of zero or less.
SinglySymmetricResult calculate_singly_symmetric_i(const SinglySymmetricInput& in);
SinglySymmetricResult calculate_slender_web_i(const SinglySymmetricInput& in);

// The bending strength reduction factor of clause 10-2-5-5:
// aw = hc tw/(bf_fc tf_fc), Rpg = min(1 - aw/(1200 + 300 aw)(hc/tw - 5.7 sqrt(E/Fy)), 1).
// Refuses a dimension, E or Fy not above zero ("<name>_not_positive").
double calculate_rpg(double hc, double tw, double bf_fc, double tf_fc, double E, double Fy);

}  // namespace kelvaron::flexure

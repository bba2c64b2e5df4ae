#pragma once
// Nominal flexural strength about the strong axis of a doubly symmetric I
// built from two equal flange plates bf x tf and a web plate hw x tw,
// clause 10-2-5-3: the lesser of lateral-torsional buckling and flange local
// buckling. Lengths in mm, stresses in MPa, moments in kN.m.
//
//   Section: built_up_i_section (d = hw + 2 tf, Zx, Sx, Iy, J,
//            Cw = Iy h0^2/4, h0 = d - tf), the plastic moment window's I.
//   Lateral-torsional buckling: lateral_torsional_strength with c = 1 (no
//            compactness gate; the web is not classified).
//   Flange local buckling: lambda_f = bf/(2 tf), lambda_pf = 0.38 sqrt(E/Fy),
//            kc = 4/sqrt(hw/tw) held between 0.35 and 0.76,
//            lambda_rf = 0.95 sqrt(kc E/(0.7 Fy)) (equal flanges: FL = 0.7 Fy);
//            compact Mp; non-compact
//            Mp - (Mp - 0.7 Fy Sx)(lambda_f - lambda_pf)/(lambda_rf - lambda_pf);
//            slender min(0.9 E kc Sx/lambda_f^2, Mp).
//   Mn = min(Mn_LT, Mn_LB).
#include <vector>

#include "core/flexure/element_status.h"
#include "core/flexure/lateral_torsional_buckling.h"

namespace kelvaron::flexure {

inline constexpr double kCustomICurveStep = 100.0;  // mm between chart points
inline constexpr double kCustomICurveMaxPoints = 100000.0;

struct CustomIInput {
    PlateI plates;
    double E = 0.0, Fy = 0.0, Lb = 0.0, Cb = 1.0;
};

struct CustomIResult {
    CustomIInput input;
    LtbResult ltb;  // section, Lp, Lr, Mp, Mr, rts, Mn_LT (ltb.Mn) and its state
    double lambda_f = 0.0, lambda_pf = 0.0, lambda_rf = 0.0, kc = 0.0;
    ElementStatus flange = ElementStatus::Compact;
    double Mn_LT = 0.0, Mn_LB = 0.0, Mn = 0.0;
};

// Refuses "<plate>_not_positive" (bf, tf, h, tw), "E_not_positive",
// "Fy_not_positive", "Cb_not_positive", "Lb_negative", and
// "non_finite_result" on overflow.
CustomIResult calculate_custom_i(const CustomIInput& in);

// The chart of one held result: Mn_LT at Lb = 0, 100, 200 ... mm, every length
// below 2 Lr + 100 (so the last is at least 2 Lr), with the constant Mn_LB.
// Refuses "curve_too_long" when that would be more than 100000 points.
struct CustomICurvePoint {
    double Lb = 0.0, Mn_LT = 0.0, Mn_LB = 0.0;
};
std::vector<CustomICurvePoint> custom_i_curve(const CustomIResult& r);

}  // namespace kelvaron::flexure

#pragma once
// Shear strength of a stiffened web panel of an I or channel section with
// tension-field action, clause 10-2-6-2-2 (cases b-1 and b-2). Both flanges
// have the thickness tf.
//
//   h   = d − 2·tf,  Aw = d·tw,  a/h <= 3 (a larger spacing is refused)
//   kv  = 5 + 5/(a/h)²,  Cv2 by the shear buckling ladder on h/tw
//   Afc = bfc·tf,  Aft = bft·tf
//   h/tw <= λp:  Vn = 0.6·Fy·Aw / 1000
//   otherwise, case b-1 when 2·Aw/(Afc + Aft) <= 2.5, h/bfc <= 6 and h/bft <= 6:
//       Vn = 0.6·Fy·Aw·[Cv2 + (1 − Cv2) / (1.15·√(1 + (a/h)²))] / 1000
//   otherwise, case b-2:
//       Vn = 0.6·Fy·Aw·[Cv2 + (1 − Cv2) / (1.15·(a/h + √(1 + (a/h)²)))] / 1000
// kN. The flange ratios are computed in every case.
#include "core/shear/web_shear.h"

namespace kelvaron::shear {

inline constexpr double kTensionFieldFactor = 1.15;
inline constexpr double kMaxWebToFlangeAreaRatio = 2.5;  // 2·Aw/(Afc + Aft)
inline constexpr double kMaxWebHeightToFlangeWidth = 6.0;  // h/bfc, h/bft

struct TensionFieldInput {
    double d = 0, tw = 0, tf = 0;  // mm
    double bfc = 0, bft = 0;       // compression and tension flange widths, mm
    double a = 0;                  // clear stiffener spacing, mm
    double E = 0, Fy = 0;          // MPa
};

enum class TensionFieldCase {
    None,  // h/tw <= λp: the web yields, no tension field is counted
    B1,    // flanges stiff enough: the full tension field
    B2,    // otherwise
};

struct TensionFieldResult {
    double h = 0;          // mm
    double Aw = 0;         // mm²
    double h_tw = 0;
    double a_over_h = 0;
    double kv = 0;
    ShearBucklingLadder ladder;  // λp, λr, Cv2 and its state on h/tw
    double Afc = 0, Aft = 0;     // mm²
    double h_bfc = 0, h_bft = 0;
    double web_to_flange_ratio = 0;  // 2·Aw/(Afc + Aft)
    TensionFieldCase tension_field = TensionFieldCase::None;
    // The bracketed coefficient that multiplies 0.6·Fy·Aw: 1 in case None,
    // Cv2 plus the tension-field term otherwise.
    double coefficient = 1.0;
    double Vn = 0;  // kN
};

// Refuses, in this order: any input not positive ("<name>_not_positive");
// d = 2·tf, where a/h divides by a web height of zero ("web_height_zero",
// values d, tf); d < 2·tf ("web_height_not_positive", values d, tf, h);
// a/h above 3 ("a_over_h_above_limit", values a/h, 3), a/h exactly 3 being
// accepted. Throws NonFiniteValue on overflow and "strength_not_positive"
// when Vn underflows.
TensionFieldResult tension_field_shear(const TensionFieldInput& in);

}  // namespace kelvaron::shear

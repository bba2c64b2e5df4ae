#pragma once
// Bearing-type bolts of a group under tension and two-way shear, clause
// 10-2-9-3 (combined tension and shear in bearing-type connections),
// phi = 0.75. Every bolt takes the equal share tu = Tu/n, vx = Vx/n, vy = Vy/n, v = sqrt(vx^2 + vy^2) (kN).
//
//   Ab  = pi (db/2)^2                       fut = 1000 tu / Ab, fuv = 1000 v / Ab
//   Fnt = 0.75 Fu                           Fnv = 0.45 Fu threads in the shear plane,
//                                                 0.55 Fu threads excluded,
//                                                 0.45 Fu ordinary bolts
//                                           (nominal_shear_factor, bolt_holes.h)
//   Fnv times 0.85 for an oversized hole; times 0.7 for a slotted hole lying
//   across the larger shear component (a horizontal slot, along X, under
//   |vy| > |vx|; a vertical one under |vx| > |vy|); none on equal components
//   F'nt = Fnt min(1.3 - fuv/(phi Fnv), 1)   F'nv = Fnv min(1.3 - fut/(phi Fnt), 1)
//   phi Rnt = phi F'nt Ab / 1000             phi Rnv = phi F'nv Ab / 1000   (kN)
//   ratio = fut/(phi Fnt) + fuv/(phi Fnv); the bolt passes at ratio <= 1.
// F'nt and F'nv have no lower bound: past 1.3 the reduced strength is zero or
// less, which no window shows as a resistance (has_tension_resistance).
// The critical bolt is the first of the largest ratio.
#include "core/bolted/bolt_holes.h"

#include <vector>

namespace kelvaron::bolted {

inline constexpr double kPhiInteraction = 0.75;
inline constexpr double kInteractionIntercept = 1.3;
inline constexpr double kFntFactor = 0.75;              // times Fu
inline constexpr double kOversizedShearFactor = 0.85;
inline constexpr double kSlotAcrossShearFactor = 0.7;

struct InteractionBolt {
    double db = 0.0;  // mm
    HoleType hole = HoleType::Standard;
    SlotOrientation slot = SlotOrientation::Horizontal;  // Horizontal: along X
    ThreadStatus threads = ThreadStatus::InShearPlane;
    BoltType bolt_type = BoltType::HighStrength;
};

struct InteractionInput {
    std::vector<InteractionBolt> bolts;
    double tu = 0.0;  // kN, the whole group
    double vx = 0.0;  // kN
    double vy = 0.0;  // kN
    double fu = 0.0;  // bolt steel, MPa
};

struct BoltInteraction {
    double ab = 0.0;                  // mm^2
    double tu = 0.0, vx = 0.0, vy = 0.0, v = 0.0;  // shares, kN
    double fut = 0.0, fuv = 0.0;      // MPa
    double fnt = 0.0, fnv = 0.0;      // MPa, Fnv with its hole factor
    double fnv_factor = 0.0;          // Fnv / Fu before the hole factor
    double hole_factor = 1.0;
    double fnt_reduced = 0.0;         // F'nt, MPa (may be zero or less)
    double fnv_reduced = 0.0;         // F'nv, MPa (may be zero or less)
    double phi_rnt = 0.0, phi_rnv = 0.0;  // kN
    double tension_ratio = 0.0;       // fut / (phi Fnt)
    double shear_ratio = 0.0;         // fuv / (phi Fnv)
    double ratio = 0.0;
    bool passes = false;
    bool has_tension_resistance() const { return phi_rnt > 0.0; }
    bool has_shear_resistance() const { return phi_rnv > 0.0; }
};

struct InteractionResult {
    std::vector<BoltInteraction> bolts;
    int critical = 0;  // index of the critical bolt, from 0
    double max_ratio = 0.0;
    bool passes = false;
};

// The factor on Fnv of one hole under the shares vx, vy.
double hole_shear_factor(HoleType hole, SlotOrientation slot, double vx, double vy);

// Throws RuleError "no_bolts" for an empty group, "bolt_ultimate_strength_not_positive",
// "tensile_force_negative", "shear_force_x_negative", "shear_force_y_negative",
// "bolt_diameter_not_positive" and "interaction_not_finite" (a stress that
// overflows).
InteractionResult check_shear_tension(const InteractionInput& input);

}  // namespace kelvaron::bolted

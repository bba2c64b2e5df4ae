#pragma once
// An eccentric bolt group under a torque in its own plane, by the elastic
// method (clause 10-2-9-3, bolt shear): the group turns about the centroid
// of its bolt areas and each bolt takes a stress proportional to its
// distance from it. Units: x, y, d in mm; T in kN-mm; Px, Py in kN; stresses
// in MPa.
//   Ab = pi (d/2)^2,  SA = sum Ab,  xc = sum(Ab x)/SA,  yc = sum(Ab y)/SA
//   J  = sum Ab ((x - xc)^2 + (y - yc)^2)                         (mm^4)
//   direct shear      f_nvx = 1000 Px / SA,  f_nvy = 1000 Py / SA
//   torsional stress  f_utx = -1000 T (y - yc) / J,  f_uty = +1000 T (x - xc) / J
//     (T anticlockwise positive, x to the right, y upwards: the torsional
//     stress is perpendicular to the radius from the centroid)
//   f_ut = sqrt((f_utx + f_nvx)^2 + (f_uty + f_nvy)^2),  F_u = f_ut Ab / 1000 (kN)
//   phi Rn = phi Fn Ab / 1000 with phi = 0.75 and Fn = Fnv of the bolt
//   (nominal_shear_factor, bolt_holes.h: 0.45 Fu with threads in the shear
//   plane)
// A bolt is safe at F_u <= phi Rn. The critical bolt is the one of the
// largest resultant stress, the first of equal stresses (bolt 1 when no
// bolt carries any).
// All bolts at one point (a single bolt, or coincident ones) give J = 0
// exactly, the point itself being the centroid; a torque on such a group
// has no elastic solution (RuleError "polar_moment_zero"); with T = 0 nothing
// is divided by J.
#include "core/bolted/bolt_holes.h"

#include <vector>

namespace kelvaron::bolted {

inline constexpr double kPhiGroupShear = 0.75;

struct TorsionBolt {
    double x = 0.0;   // mm
    double y = 0.0;   // mm
    double db = 0.0;  // mm
    double fu = 0.0;  // MPa
};

struct GroupTorsionInput {
    std::vector<TorsionBolt> bolts;
    double torque = 0.0;  // T, kN-mm, anticlockwise positive
    double px = 0.0;      // kN, through the centroid
    double py = 0.0;      // kN
    double fn_factor = kFnvThreadsIncluded;  // Fn / Fu
};

struct BoltTorsion {
    double ab = 0.0;
    double fnvx = 0.0, fnvy = 0.0;  // direct shear, MPa
    double futx = 0.0, futy = 0.0;  // torsional, MPa
    double fut = 0.0;               // resultant, MPa
    double force = 0.0;             // F_u, kN
    double fn = 0.0;                // MPa
    double phi_rn = 0.0;            // kN
    bool safe = false;
};

struct GroupTorsionResult {
    std::vector<BoltTorsion> bolts;
    double area = 0.0;  // SA, mm^2
    double xc = 0.0, yc = 0.0;
    double j = 0.0;     // mm^4
    bool one_point = false;
    int critical = 0;   // index, from 0
    bool safe = false;  // every bolt safe
};

// Throws RuleError "no_bolts", "bolt_diameter_not_positive", "bolt_area_not_positive"
// (a diameter too small for its area to be a number),
// "bolt_ultimate_strength_not_positive", "torque_not_finite",
// "shear_force_not_finite", "design_resistance_not_positive" (a resistance that
// rounds to zero), "polar_moment_zero" (J = 0 under T != 0) and
// "torsion_not_finite" (a value that overflows).
GroupTorsionResult check_group_torsion(const GroupTorsionInput& input);

}  // namespace kelvaron::bolted

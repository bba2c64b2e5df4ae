#pragma once
// Slip-critical (pretensioned) bolts of a group under tension and two-way
// shear, clause 10-2-9-3 (slip resistance, with its reduction by an applied
// tension). Every bolt takes the equal shares (kN)
//   tu = Tu / n,   Vu = sqrt((Vx/n)^2 + (Vy/n)^2)
// and, with its own minimum pretension Tb (table 10-2-9-5 for a size picked
// from the list, else 0.55 Fub Ab / 1000):
//   ksc     = 1 - tu / (Du Tb nb),  nb = 1 (the bolt against its own clamping)
//   phi Rnv = phi mu Du hf Tb ns ksc                                  (kN)
//   mu = 0.3 class A, 0.5 class B; hf = 1.0 with none or one filler plate,
//   0.85 with two or more; Du = 1.13;
//   phi = 1.0 standard hole and short slot across the force, 0.85 oversized
//   hole and short slot along it, 0.7 long slot; the force runs along X when
//   Vx >= Vy, else along Y.
//   ratio = Vu / phi Rnv; the bolt passes at ratio <= 1.
// A bolt whose tension share reaches Du Tb (ksc <= 0) has lost its clamping
// force: the joint separates and no slip resistance is left. Such a bolt
// fails whatever its shear, has no ratio, and is critical before any bolt
// with a ratio (the first such bolt of the list). Otherwise the critical
// bolt is the first of the largest ratio.
#include "core/bolted/bolt_holes.h"

#include <optional>
#include <vector>

namespace kelvaron::bolted {

inline constexpr double kSlipA325Fub = 830.0;   // MPa, the bolt-group windows' grade A325/8.8
inline constexpr double kSlipA490Fub = 1040.0;  // MPa, A490/10.9
inline constexpr double kSlipBoltsPerShare = 1.0;  // nb

struct SlipBolt {
    double db = 0.0;              // mm
    bool size_from_list = true;   // a size "M16".."M36" picked from the list (else a typed diameter)
    BoltGrade grade = BoltGrade::A325;  // A325 or any other (the A490 column, 1040 MPa)
    HoleType hole = HoleType::Standard;
    SlotOrientation slot = SlotOrientation::Horizontal;  // Horizontal: along X
    SurfaceClass surface = SurfaceClass::A;
    FillerPlates fillers = FillerPlates::None;
    int slip_planes = 1;          // ns, at least 1
};

struct SlipTensionInput {
    std::vector<SlipBolt> bolts;
    double tu = 0.0;  // kN, the whole group
    double vx = 0.0;  // kN
    double vy = 0.0;  // kN
};

struct BoltSlip {
    double fub = 0.0;   // MPa
    double tb = 0.0;    // kN
    bool tb_from_table = false;
    double mu = 0.0;
    double hf = 0.0;
    double du = 0.0;
    double phi = 0.0;
    int ns = 1;
    double tu = 0.0;    // tension share, kN
    double vu = 0.0;    // shear share, kN
    double ksc = 0.0;   // may be zero or less (separated)
    bool separated = false;   // tu >= Du Tb nb
    double phi_rnv = 0.0;     // kN; 0 when separated
    std::optional<double> ratio;  // Vu / phi Rnv; none when separated
    bool passes = false;
};

struct SlipTensionResult {
    std::vector<BoltSlip> bolts;
    ForceDirection direction = ForceDirection::X;
    int critical = 0;  // index of the critical bolt, from 0
    bool passes = false;
};

// The resistance factor of a hole under a force along `direction`.
double slip_hole_phi(HoleType hole, SlotOrientation slot, ForceDirection direction);

// Throws RuleError "no_bolts" for an empty group, "tensile_force_negative",
// "shear_force_x_negative", "shear_force_y_negative" (also for non-finite
// forces), "bolt_diameter_not_positive", "slip_plane_count_not_positive" and
// "slip_not_finite" (a value that overflows).
SlipTensionResult check_slip_tension(const SlipTensionInput& input);

}  // namespace kelvaron::bolted

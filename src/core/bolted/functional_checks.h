#pragma once
// The spacing and strength checks of one bolted plate in a single call, for
// callers that hold a layout and its options: the spacing and edge-distance
// rules (10-2-9-3, tables 10-2-9-7 and 10-2-9-8) and the bolt, bearing and
// tear-out strengths of the plate in its plane.
//
// Two forms: the lean form takes the plate, the bolts and the connection;
// the full form also takes the slip constants from the caller and looks the
// pretension table up by the diameter cut to whole millimetres. Both compute
// a slip-critical connection by its slip resistance (the lean form with the
// exact-diameter table and its own slip constants, default A325, class A,
// no filler plate, one slip plane). No bolt tension is checked: a force
// normal to the plate is refused.
#include "core/bolted/spacing.h"
#include "core/bolted/strength.h"

namespace kelvaron::bolted {

enum class FunctionalForm { Lean, Full };

struct FunctionalCheckInput {
    std::vector<HoleRecord> holes;
    double plate_width = 0.0;      // mm
    double plate_height = 0.0;     // mm
    double plate_thickness = 0.0;  // mm
    double fy = 0.0;               // MPa, must be positive, not read otherwise
    double fu = 0.0;               // MPa
    double bolt_fu = 0.0;          // MPa
    double force = 0.0;            // F in the plate's plane, kN
    ForceDirection force_dir = ForceDirection::X;
    BoltType bolt_type = BoltType::Ordinary;
    ThreadStatus threads = ThreadStatus::InShearPlane;
    ConnectionType connection = ConnectionType::Bearing;
    Environment environment = Environment::NonCorrosive;
    EdgeType edge = EdgeType::Rolled;
    // Slip constants: the full form's arguments; the lean form reads them too
    // for a slip-critical connection. The look-up is set by the form.
    BoltGrade grade = BoltGrade::A325;
    SurfaceClass surface = SurfaceClass::A;
    FillerPlates fillers = FillerPlates::None;
    double slip_planes = 1.0;
};

struct FunctionalCheckResult {
    SpacingResult spacing;
    StrengthInput strength_input;  // as handed to calculate_strength
    StrengthResult strength;
};

// Refusal codes, checked in this order:
//   "plate_not_positive"            width, height, thickness, Fy or Fu not
//                                   positive (or not finite)
//   "bolt_strength_or_force_not_positive"  Fub or F (lean form);
//   "bolt_strength_force_or_slip_planes_not_positive"  Fub, F or ns (full
//                                   form); the lean form refuses an ns that
//                                   is not positive in a slip-critical
//                                   connection with "slip_plane_count_not_positive"
//   "no_holes"                      an empty layout
//   "force_along_z"                 a force normal to the plate
// Further codes of check_spacing and calculate_strength may follow for a
// hole with non-finite coordinates or a diameter that is not positive.
FunctionalCheckResult check_spacing_and_strength(const FunctionalCheckInput& input,
                                                 FunctionalForm form);

}  // namespace kelvaron::bolted

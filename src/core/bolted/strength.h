#pragma once
// Strength of the bolts and of the connected plate at each hole, clause
// 10-2-9-3 (bolt tension 10-2-9-3-3, bolt shear and slip 10-2-9-3-5,
// bearing 10-2-9-3-7, tear-out 10-2-9-3-8), phi = 0.75 unless noted.
//
//   bolt shear, bearing-type   Rn = Fnv Ab / 1000, one shear plane, with
//                              Fnv from nominal_shear_factor (bolt_holes.h):
//                                    0.55 Fub high-strength, threads excluded
//                                    0.45 Fub high-strength, threads in plane
//                                    0.45 Fub ordinary bolts
//   slip, slip-critical        Rn = mu Du hf Tb ns (kN), Du = 1.13,
//                              phi = 1.0 standard holes and short slots across
//                              the force, 0.85 oversized holes and short slots
//                              along it, 0.7 long slots
//   bolt tension               Rn = 0.75 Fub Ab / 1000
//   bearing                    Rn = 2.4 db t Fu / 1000 (2.0 for a long slot
//                              across the force)
//   tear-out                   Rn = 1.2 lc t Fu / 1000 (1.0 for a long slot
//                              across the force), lc the clear distance along
//                              the force to the plate edge (lc_edge) or to the
//                              next hole of the same row (lc_hole), measured
//                              from the hole's edge: half its length along
//                              the force from its centre (the standard or
//                              oversized size, the slot width of a slot
//                              across the force, the slot length of a slot
//                              along it)
//
// A long slot lies across the force unless it lies along the axis the clear
// distances are measured on (X for a force along X, Y otherwise); a long slot
// of no orientation counts as across. The reduced factors 2.0 and 1.0 are
// those of a long slot across the force, the only long slot a bearing
// connection may use; every other hole, a long slot along the force
// included, takes 2.4 and 1.2.
// Ab = pi (db/2)^2; dh is the standard hole size of db whatever the hole's
// type (the row membership of lc_hole). Each bolt carries F/n. A hole governs by the least of its bearing
// and tear-out design strengths (bearing, then edge, then hole tear-out on
// equal values); the layout by the least hole minimum, the lower hole number
// on equal values.
#include "core/bolted/bolt_holes.h"

#include <optional>
#include <vector>

namespace kelvaron::bolted {

inline constexpr double kPhiBolt = 0.75;  // bolt shear, bolt tension, bearing, tear-out
inline constexpr double kDu = 1.13;
inline constexpr double kPhiSlipStandard = 1.0;
inline constexpr double kPhiSlipOversized = 0.85;
inline constexpr double kPhiSlipLongSlot = 0.7;
inline constexpr double kTensionFactor = 0.75;         // times Fub
inline constexpr double kBearingFactor = 2.4;
inline constexpr double kBearingLongSlotFactor = 2.0;
inline constexpr double kTearOutFactor = 1.2;
inline constexpr double kTearOutLongSlotFactor = 1.0;

struct SlipInput {
    BoltGrade grade = BoltGrade::A325;
    SurfaceClass surface = SurfaceClass::A;
    FillerPlates fillers = FillerPlates::None;
    double slip_planes = 1.0;  // ns
    PretensionLookup lookup = PretensionLookup::ExactDiameter;
};

struct StrengthInput {
    std::vector<HoleRecord> holes;
    double width = 0.0;      // along X, mm
    double height = 0.0;     // along Y, mm
    double thickness = 0.0;  // t, mm
    double fu = 0.0;         // plate ultimate stress, MPa
    double bolt_fu = 0.0;    // Fub, MPa
    ThreadStatus threads = ThreadStatus::InShearPlane;
    BoltType bolt_type = BoltType::Ordinary;
    ConnectionType connection = ConnectionType::Bearing;
    SlipInput slip;            // read in a slip-critical connection only
    double force = 0.0;        // F, kN
    ForceDirection force_dir = ForceDirection::X;
};

enum class ShearCase { HighStrengthThreadsExcluded, HighStrengthThreadsIncluded, Ordinary, Slip };
enum class SlipFactorCase { StandardOrShortAcross, OversizedOrShortAlong, LongSlotted };

struct BoltShear {
    ShearCase kind = ShearCase::Ordinary;
    double fnv_factor = 0.0;  // Fnv / Fub; bearing-type only
    double rn = 0.0;          // kN
    double phi = 0.0;
    double design = 0.0;      // phi Rn, kN
    // Slip-critical only.
    double mu = 0.0;
    double du = 0.0;
    double hf = 0.0;
    double tb = 0.0;  // kN
    double ns = 0.0;
    bool tb_from_table = false;
    SlipFactorCase slip_case = SlipFactorCase::StandardOrShortAcross;
};

struct BoltTension {
    double rn = 0.0;      // kN
    double design = 0.0;  // kN
};

// Bearing or tear-out at one hole.
struct PartStrength {
    double factor = 0.0;        // 2.4 / 2.0 (bearing), 1.2 / 1.0 (tear-out)
    double length = 0.0;        // db for bearing, lc for tear-out, mm
    bool long_slot_across = false;  // the reduced factors
    double rn = 0.0;            // kN
    double design = 0.0;        // kN
    bool passes = false;        // F/n <= design
};

enum class GoverningPart { Bearing, EdgeTearOut, HoleTearOut };

struct HoleStrength {
    double db = 0.0;
    double ab = 0.0;  // mm^2
    double dh = 0.0;  // standard hole size, mm
    double hole_along = 0.0;  // the hole's length along the force, mm (lc from its edge)
    bool slot_along = false;  // a slotted hole lying along the force
    BoltShear shear;
    BoltTension tension;
    PartStrength bearing;
    PartStrength edge_tear_out;
    std::optional<PartStrength> hole_tear_out;  // only with a neighbour in the row
    GoverningPart governing = GoverningPart::Bearing;
    double governing_design = 0.0;  // kN
    bool governing_passes = false;  // governing_design >= F/n
};

struct StrengthTotal {
    double nominal = 0.0;  // kN
    double design = 0.0;   // kN
    bool passes = false;
};

struct OverallMinimum {
    double design = 0.0;  // kN
    int hole = 0;         // from 1
    GoverningPart part = GoverningPart::Bearing;
};

struct StrengthResult {
    std::vector<HoleStrength> holes;
    double force = 0.0;          // F, kN
    double force_per_bolt = 0.0; // F/n, kN
    ForceDirection force_dir = ForceDirection::X;
    // Each total only where its sum of design strengths is above zero; the
    // tension total only under a force along Z.
    std::optional<StrengthTotal> shear;
    std::optional<StrengthTotal> tension;
    std::optional<StrengthTotal> bearing;
    std::optional<StrengthTotal> edge_tear_out;
    std::optional<StrengthTotal> hole_tear_out;
    std::optional<OverallMinimum> minimum;  // empty for an empty layout
    // A failing bearing or tear-out check, or a failing shear or tension
    // total.
    bool failed = false;
};

// Shear strength of one bolt: bearing-type by bolt type and threads, or the
// slip resistance in a slip-critical connection.
BoltShear bolt_shear_strength(const HoleRecord& hole, const StrengthInput& input);

// Tensile strength of one bolt.
BoltTension bolt_tension_strength(double db, double bolt_fu);

// The hole's length along the force: the standard or oversized size, a
// slot's width across the force and its length along it.
double hole_length_along_force(const HoleRecord& hole, ForceDirection force);
// A long slot lying across the force (see the top of this file).
bool long_slot_across_force(const HoleRecord& hole, ForceDirection force);

// Clear distance along the force from the hole's edge to the nearer plate
// edge.
double clear_distance_to_edge(const HoleRecord& hole, double width, double height,
                              ForceDirection force);

// Least clear distance along the force between the edges of hole `index`
// and of another hole of its row (centres closer across the force than
// (dh + dh_j)/4); nothing when the row holds no other hole.
std::optional<double> clear_distance_to_hole(const std::vector<HoleRecord>& holes,
                                             std::size_t index, ForceDirection force);

// Every check of every hole, the totals and the governing minimum. Throws
// RuleError for non-finite numbers ("<what>_not_finite"), a negative
// thickness, Fu, Fub or force ("<what>_negative"), a bolt diameter or a
// number of slip planes that is not positive, and a result that is not
// finite ("strength_not_finite").
StrengthResult calculate_strength(const StrengthInput& input);

}  // namespace kelvaron::bolted

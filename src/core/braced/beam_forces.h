#pragma once
// Beam and column forces of chevron bracing: the capacity-design demands the
// braces put on a storey's beam (the beam at the storey's top) and the column
// shear summed from the top storey down.
//
// Brace forces of one storey, from its own record and its own brace strength
// (stresses in MPa, areas in mm², forces in kN):
//   OCBF  T = min(Ry·Fy·Ag/1000, Pu_tension),  C = 0.3·Pn
//   SCBF  T = Ry·Fy·Ag/1000, case A C = 1.14·Fcre·Ag/1000,
//                            case B C = 0.3·1.14·Fcre·Ag/1000
// Where the braces meet: "Invert V" and the lower storey of a "Modify Brace"
// pair at the beam at the storey's top; "V" and the upper storey of a pair at
// the beam at the storey's bottom, the top beam of the storey below. So the
// beam of storey i takes its own braces when they meet at its top and the
// braces of storey i+1 when they meet at its bottom, each with its own
// height H, beam span Lb and geometric brace length Lbr = √(H² + (Lb/2)²):
//   F   = [own]   (T − C)·H/Lbr  + [above] (C − T)·H/Lbr        downward, kN
//   Nu  = | [own] (T + C)·(Lb/2)/Lbr − [above] (T + C)·(Lb/2)/Lbr |      kN
//   Mb_req = F·L/4 + qu·L²/8 (kN·m),  Vu = qu·L/2 + F/2 (kN),  L = own span in m
//   Vcol_i = Vu_i + Vcol_(i+1)  (kN), 0 above the top storey.
// Under SCBF both cases are formed and Mb_req, Vu and F each take the case of
// larger magnitude, Nu the larger (case A on a tie); Vcol adds the Vu taken.
// Only pinned braces ("Pinned-Pinned") are computed.
#include "core/braced/braced_common.h"
#include "core/braced/floor_record.h"
#include "core/braced/section_properties.h"

#include <optional>
#include <vector>

namespace kelvaron::braced {

inline constexpr double kOcbfCompressionFactor = 0.3;       // C = 0.3·Pn
inline constexpr double kExpectedCompressionFactor = 1.14;  // C = 1.14·Fcre·Ag
inline constexpr double kPostBucklingFactor = 0.3;          // case B: 0.3 of case A's C

// One storey as the beam forces see it.
struct StoreyBraces {
    BraceType brace_type = BraceType::V;
    ModifyRole modify_role = ModifyRole::None;
    SystemType system = SystemType::SCBF;
    SupportType support = SupportType::PinnedPinned;
    double H = 0;           // storey height, mm
    double L_beam = 0;      // beam span, mm
    double qu = 0;          // factored beam load, kN/m
    double Ry = kRyDefault;
    double Fy = 0;          // MPa
    double Ag = 0;          // mm²
    double Pu_tension = 0;  // kN
    Number Pn;              // this pass's nominal compressive strength, kN
    Number Fcre;            // this pass's expected critical stress, MPa
};

// The storey's values and its brace strength (brace_strength) with the
// storey's own brace length.
StoreyBraces storey_braces(const FloorRecord& floor, const BraceBuckling& strength);

// The forces of one storey's braces, with the values they came from.
struct BraceForces {
    double T = 0;          // kN
    double C = 0;          // kN; case A under SCBF
    double C_reduced = 0;  // kN; case B under SCBF (0 under OCBF)
    double H = 0;          // mm
    double L_beam = 0;     // mm
    double L_brace = 0;    // geometric brace length, mm
    SystemType system = SystemType::SCBF;
    double Ry = 0, Fy = 0, Ag = 0;  // MPa, mm²
    double Pu_tension = 0, Pn = 0;  // kN; OCBF
    double Fcre = 0;                // MPa; SCBF
};

// The SCBF case a force was taken from: case A with the expected compression
// 1.14·Fcre·Ag, case B with the post-buckling 0.3 of it.
enum class BraceForceCase { ExpectedCompression, PostBuckling };

// The forces of one case on one beam.
struct ForceCase {
    double F = 0;       // unbalanced vertical force on the beam, kN, downward positive
    double Mb_req = 0;  // kN·m
    double Vu = 0;      // kN
    double Nu = 0;      // kN
};

struct BeamForceResult {
    bool computed = false;
    std::optional<BraceForces> own;    // the storey's braces, when they meet at its beam
    std::optional<BraceForces> above;  // the braces of the storey above, when they meet here
    ForceCase case_a;                  // OCBF: the one case
    std::optional<ForceCase> case_b;   // SCBF
    // The values taken (empty when the forces could not be formed).
    Number F, Mb_req, Vu, Nu;
    // The case Nu was taken from (case A under OCBF).
    BraceForceCase Nu_case = BraceForceCase::ExpectedCompression;
    // Empty also when the storey above has no column shear.
    Number Vcol;
    double Vcol_upper = 0;  // kN
    // height_not_positive, beam_span_not_positive, fixed_supports_not_computed,
    // modify_role_missing, brace_strength_not_computed,
    // scbf_fcre_not_positive, upper_brace_forces_not_computed,
    // upper_column_shear_unavailable, zero_forces.
    std::vector<Warning> warnings;
    // The forces came out not finite ("beam_forces_not_finite"); nothing is
    // given.
    std::optional<Failure> failure;
};

// The forces of every storey, position 0 the lowest; nothing is written
// anywhere, so the same storeys always give the same forces.
std::vector<BeamForceResult> calculate_frame_beam_forces(const std::vector<StoreyBraces>& storeys);

// The storeys of a frame with their own brace strengths.
std::vector<StoreyBraces> frame_storeys(const DataManager& data_manager);

// The forces of one storey of the frame; refuses an index outside the list
// (RuleError "floor_index_invalid" {index}).
BeamForceResult calculate_beam_forces(const DataManager& data_manager, int floor_index);

}  // namespace kelvaron::braced

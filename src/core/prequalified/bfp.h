#pragma once
// Bolted flange plate (BFP) moment connection of a beam to a column, clause
// 10-3-7-4: plates bolted to the beam flanges carry the flange forces, a
// shear plate bolted to the web carries the shear.
//
//   Beam limits        d_b = h_w + 2 t_bf <= 1000 mm, t_bf <= 30 mm,
//                      span 1000 / d_b >= 9 (special), >= 7 (intermediate)
//                      (10-3-7-3-1)
//   Plastic hinge      S_h = edge + (n/2 - 1) s_b (n flange-plate bolts in
//                      n/2 rows); protected zone S_h + d_b
//   Welds              distance min(d_b, 3 b_bf); size max(0.75 t_w, 6 mm)
//   Flange force       T_u = M_u / d_b
//   Pretension         typed ("Manual"), or table 10-2-9-5 under d_f cut to
//                      whole mm, else 0.55 Fu A_b (10-2-9-5)
//   Flange-plate bolts slip-critical high-strength: V_n = mu D_u h_f T_b n_s n,
//                      phi = 1.0; otherwise V_n = F_nv A_f 1000, phi = 0.9,
//                      F_nv = 0.45 Fu (threads in the shear plane) or 0.55 Fu;
//                      phi V_n >= T_u
//   Shear plate (when L_w, L_c, F_ypv and p are all given), phi = 1.0:
//     thickness        t = V_u / (phi 0.6 F_ypv L_w / 1000): shear yielding
//                      of the plate over its length L_w
//     torque           T_uc = V_u L_w / 2 on one vertical bolt line
//     bolt strength    R_nv as the flange-plate bolts, for one bolt of d_s;
//                      none (R_nv <= 0: slip with no n_s or T_b) fails the
//                      bolt count row and leaves out the rows that need it
//     bolt count       nb = max(2, ceil(sqrt(6 T_uc / (phi R_nv p)))): one
//                      bolt alone cannot take a torque
//     stresses         J = A sum(y^2) of the line about its middle,
//                      f_uv = V_u / (nb A), f_ut = T_uc Y / J with
//                      Y = (nb - 1) p / 2, f_ur = sqrt(f_uv^2 + f_ut^2)
//                      <= phi R_nv / A
//     layout           p >= 3 d_s; edge >= 2 d_s (sheared) or 1.5 d_s
//                      (rolled, flame-cut) + 3 mm oversized, + 5 mm short
//                      slot, + 0.75 d_s long slot; edge <= min(12 t, 150)
//                      and p <= min(24 t, 300), or min(8 t, 125) and
//                      min(14 t, 180) when corrosive: advisory limits
//
// Every limit is inclusive. Lengths in mm, the span in m, forces in kN,
// stresses in MPa, M_u in kN·m.
#include <vector>

#include "core/bolted/bolt_holes.h"
#include "core/seismic/design_check_row.h"
#include "core/seismic/seismic_options.h"

namespace kelvaron::prequalified {

inline constexpr double kBfpMaxBeamDepth = 1000.0;       // mm
inline constexpr double kBfpMaxFlangeThickness = 30.0;   // mm
inline constexpr double kBfpMinSpanDepthSpecial = 9.0;
inline constexpr double kBfpMinSpanDepthIntermediate = 7.0;
inline constexpr double kBfpWeldDistanceFlanges = 3.0;   // 3 b_bf
inline constexpr double kBfpWeldSizeRatio = 0.75;        // 0.75 t_w
inline constexpr double kBfpLeastWeldSize = 6.0;         // mm
inline constexpr double kBfpDu = 1.13;
inline constexpr double kBfpTensionRatio = 0.75;         // F_nt = 0.75 Fu
inline constexpr double kBfpShearThreadsIn = 0.45;       // F_nv / Fu
inline constexpr double kBfpShearThreadsOut = 0.55;
inline constexpr double kPhiBfpBearing = 0.9;
inline constexpr double kPhiBfpSlip = 1.0;
inline constexpr double kPhiShearPlate = 1.0;
inline constexpr double kShearYieldRatio = 0.6;          // 0.6 F_y
inline constexpr double kLeastShearPlateBolts = 2.0;
inline constexpr double kBoltLineFactor = 6.0;           // nb = sqrt(6 M / (R p))

// Where the pretension of the flange-plate bolts comes from.
enum class BoltStandard { Manual, A325, A490 };

// The shear plate; it takes part only when L_w, L_c, F_ypv and p are all
// greater than zero.
struct BfpShearPlate {
    double L_w = 0;    // plate length, mm
    double L_c = 0;    // column length, mm (it enters no quantity)
    double F_ypv = 0;  // plate yield stress, MPa
    double p = 0;      // bolt spacing, mm
    bolted::HoleType hole = bolted::HoleType::Standard;
    bolted::EdgeType edge = bolted::EdgeType::Sheared;
    bolted::Environment environment = bolted::Environment::NonCorrosive;
    bool present() const;
};

struct BfpInput {
    double h_w = 0, t_w = 0, b_bf = 0, t_bf = 0;  // beam, mm
    double span = 0;                              // m
    double M_u = 0;                               // kN·m
    double V_u = 0;                               // kN
    bolted::ConnectionType connection = bolted::ConnectionType::Bearing;
    bolted::BoltType bolt_type = bolted::BoltType::Ordinary;
    bolted::ThreadStatus threads = bolted::ThreadStatus::InShearPlane;
    double d_f = 0;   // flange-plate bolt diameter, mm
    double d_s = 0;   // shear-plate bolt diameter, mm
    double Fu = 0;    // bolt ultimate strength, MPa
    BoltStandard standard = BoltStandard::Manual;
    double T_b = 0;   // typed pretension, kN (Manual)
    bolted::SurfaceClass surface = bolted::SurfaceClass::A;
    bolted::FillerPlates fillers = bolted::FillerPlates::None;
    double n_s = 0;   // slip planes
    double n = 0;     // bolts of one flange plate
    double s_b = 0;   // bolt spacing along the flange plate, mm
    double edge = 0;  // edge distance, mm
    seismic::FrameType frame = seismic::FrameType::Special;
    BfpShearPlate plate;
};

// 9 for a special moment frame, else 7.
double bfp_least_span_depth_ratio(seismic::FrameType frame);

// Row keys, in the order of the rows (operands after the colon):
//   "beam_depth": h_w, t_bf, d_b
//   "beam_depth_limit" (d_b against 1000): d_b
//   "flange_thickness_limit" (t_bf against 30): t_bf
//   "span_depth_ratio" (ratio against the least): ratio, least
//   "plastic_hinge": edge, n, s_b, S_h
//   "protected_zone": S_h, d_b, S_h + d_b
//   "weld_distance": d_b, b_bf, distance
//   "weld_thickness": t_w, size
//   "shear_force" (T_u): M_u, d_b (m), T_u
//   "pretension_force": T_b
//   slip-critical only: "friction_coefficient": mu; "filler_plate_factor": h_f
//   "tensile_stress" (slip-critical high-strength): Fu, F_nt
//     or "shear_stress": factor, Fu, F_nv
//   "bolt_shear_flange_slip" (V_n, design phi V_n): mu, D_u, h_f, T_b, n_s, n,
//     phi V_n; or "bolt_shear_flange_bearing": F_nv, A_f (m^2), phi V_n
// with the shear plate:
//   "shear_plate_thickness": V_u, F_ypv, L_w, t
//   "torsional_shear" (T_uc, kN·m): V_u, L_w, T_uc
//   "num_shear_bolts": T_uc (kN·mm), R_nv, p, nb
//     or, when R_nv <= 0, "num_shear_bolts_none" (NotOk, no value):
//     T_uc (kN·mm), R_nv, p; the five rows below it are then left out
//   "polar_moment_even" / "polar_moment_odd" (J, mm^4): A (mm^2), p, n_c, J
//   "shear_stress_direct": V_u, nb, A (mm^2), f_uv
//   "torsional_stress": T_uc (kN·mm), Y, J, f_ut
//   "resultant_stress": f_uv, f_ut, f_ur
//   "shear_bolt_stress_check" (f_ur against the limit): f_ur, R_nv, A, limit
//   "shear_center_to_center" (p against 3 d_s): d_s, least
//   "shear_min_edge_sheared" / "shear_min_edge_rolled" (edge against the
//     least): d_s, C, least
//   "shear_max_edge" (edge against the greatest): factor, t, cap, greatest
//   "shear_max_center_to_center" (p against the greatest): factor, t, cap,
//     greatest
// The last four are advisory: NotOk there means "look again", not a failure.
struct BfpResult {
    double d_b = 0, span_depth = 0, least_ratio = 0;
    double S_h = 0, protected_zone = 0, weld_distance = 0, weld_size = 0;
    double T_u = 0;       // kN
    double T_b = 0;       // kN
    bool T_b_from_table = false;
    double mu = 0, h_f = 1;
    bool slip_flange = false;  // slip-critical with high-strength bolts
    double phi_flange = 0;
    double V_n = 0;       // kN
    bool plate_present = false;
    double t_plate = 0;   // mm
    double T_uc = 0;      // kN·m
    double R_nv = 0;      // kN per shear-plate bolt
    double nb = 0;        // shear-plate bolts (0 when R_nv <= 0)
    double J = 0;         // mm^4
    double f_uv = 0, f_ut = 0, f_ur = 0, stress_limit = 0;  // MPa
    std::vector<seismic::DesignCheckRow> rows;
};

// Refuses with RuleError "<name>_not_positive" for h_w, t_w, b_bf, t_bf,
// span, M_u, V_u, d_f, d_s, Fu, n, s_b and edge unless finite and greater
// than zero, "<name>_negative" for T_b and n_s below zero,
// "shear_plate_not_finite" for a plate value that is not finite, and
// "result_not_finite" on overflow.
BfpResult check_bfp(const BfpInput& in);

}  // namespace kelvaron::prequalified

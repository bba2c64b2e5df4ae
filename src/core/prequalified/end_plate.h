#pragma once
// Bolted extended end-plate moment connections of a beam to a column, clause
// 10-3-7-3: unstiffened (BUEEP) and stiffened with four or eight bolts at
// each flange (BSEEP). The checks cover the bolts: their layout against the
// least edge distance and spacing, the bolts in tension against the flange
// force, and the bolts in shear by bearing or by slip.
//
//   Beam depth         d_b = h_w + 2 t_bf                               (mm)
//   Bolts              n_b = 4 (BUEEP, BSEEP-4Bolt) or 8 (BSEEP-8Bolt),
//                      all of them in tension, twice as many in shear
//   Bolt Fu            800 MPa (A325/8.8), 1000 MPa (A490/10.9)
//   Areas              A = n pi d^2 / 4                                 (m^2)
//   Layout             p_fi, p_fo >= 1.5 d;  g >= 2.67 d;  p_b >= 2.67 d
//                      (eight bolts only; p_b must be given)
//   Tension            the bolt rows resist the moment about the centre of
//                      the compression flange, phi M_np = phi 2 P_t sum(h),
//                      P_t = F_nt A_b, with the row distances
//                        four bolts:  h0 = d_b - t_bf/2 + p_fo,
//                                     h1 = d_b - 3 t_bf/2 - p_fi;
//                        eight bolts: h1 = d_b - t_bf/2 + p_fo + p_b,
//                                     h2 = d_b - t_bf/2 + p_fo,
//                                     h3 = d_b - 3 t_bf/2 - p_fi, h4 = h3 - p_b.
//                      Written as a force on all the bolts: T_u = M_u / h_mean,
//                      h_mean the mean of the row distances (d_b - t_bf when
//                      p_fi = p_fo), against
//                      phi T_n = 0.9 (0.75 Fu) A_tension 1000 >= T_u    (kN)
//   Bearing shear      F_nv = 0.45 Fu (threads in the shear plane),
//                      0.55 Fu (threads excluded), the high-strength bolt
//                      factors of bolted::nominal_shear_factor;
//                      phi R_n = 0.9 F_nv A_shear 1000 >= V_u           (kN)
//   Slip shear         R = n_shear mu D_u h_f T_b n_s, phi = 0.9, D_u = 1.13,
//                      mu 0.3 (class A) / 0.5 (class B), h_f 1.0 / 0.85
//                      (two or more fillers); T_b from table 10-2-9-5 for a
//                      size of the list, else 0.55 Fu A_b
//
// A value equal to its limit passes. Lengths in mm, M_u in kN·m, V_u in kN.
#include <string_view>
#include <vector>

#include "core/bolted/bolt_holes.h"
#include "core/seismic/design_check_row.h"

namespace kelvaron::prequalified {

inline constexpr double kEndPlateBoltFuA325 = 800.0;   // MPa
inline constexpr double kEndPlateBoltFuA490 = 1000.0;  // MPa
inline constexpr double kPhiEndPlateBolt = 0.9;        // tension, bearing shear and slip
inline constexpr double kEndPlateTensionRatio = 0.75;  // F_nt = 0.75 Fu
inline constexpr double kEndPlateDu = 1.13;
inline constexpr double kEndPlateEdgeFactor = 1.5;     // e_min = 1.5 d
inline constexpr double kEndPlateSpacingFactor = 2.67; // s_min = 2.67 d

enum class EndPlateType { Unstiffened, Stiffened4Bolt, Stiffened8Bolt };
// How the bolts carry the shear.
enum class EndPlateShear { Bearing, SlipClassA, SlipClassB };

// "BUEEP", "BSEEP-4Bolt"; any other text the eight-bolt type.
EndPlateType parse_end_plate_type(std::string_view english_item);
// "Bearing", "Slip-Critical Class A"; any other text slip class B.
EndPlateShear parse_end_plate_shear(std::string_view english_item);

struct EndPlateBolts {
    int total = 0;    // n_b, the count that names the type
    int tension = 0;  // n_b in tension
    int shear = 0;    // n_b in shear
};
EndPlateBolts end_plate_bolts(EndPlateType type);

// 800 MPa for A325, 1000 MPa for any other grade.
double end_plate_bolt_fu(bolted::BoltGrade grade);

struct EndPlateInput {
    double h_w = 0;   // beam web height, mm
    double t_bf = 0;  // beam flange thickness, mm
    double M_u = 0;   // kN·m
    double V_u = 0;   // kN
    bolted::BoltGrade grade = bolted::BoltGrade::A325;
    double d = 0;                 // bolt diameter, mm
    bool custom_diameter = false; // typed, not a size of the list
    EndPlateType type = EndPlateType::Unstiffened;
    EndPlateShear shear = EndPlateShear::Bearing;
    bolted::ThreadStatus threads = bolted::ThreadStatus::InShearPlane;
    double n_s = 1;               // slip planes
    bolted::FillerPlates fillers = bolted::FillerPlates::None;
    double p_fi = 0;  // to the inner flange edge, mm
    double p_fo = 0;  // to the outer flange edge, mm
    double g = 0;     // gauge, mm
    double p_b = 0;   // vertical bolt spacing of the eight-bolt type, mm
};

// Row keys, in the order of the rows:
//   "beam_depth"         d_b; operands h_w, t_bf, d_b
//   "bolt_diameter"      d; operands d
//   "n_b", "n_b_tension", "n_b_shear"   the counts; operands the count
//   "surface_class", "thread_position"  option rows (no numbers)
//   "f_u_bolt"           Fu; operands Fu
//   "a_nb_shear"         A_shear (m^2); operands n_shear, d (m), A_shear
//   "a_nb_tension"       A_tension (m^2); operands n_tension, d (m), A_tension
//   "p_fi", "p_fo"       the distance against e_min; operands distance, d, e_min
//   "g"                  g against s_min; operands g, d, s_min
//   "p_b"                (eight bolts) p_b against s_min; operands p_b, d, s_min
//   "t_u"                (four bolts) T_u; operands M_u, h0 (m), h1 (m), T_u
//   "t_u_eight"          (eight bolts) T_u; operands M_u, h1 .. h4 (m), T_u
//   "bolt_tension"       T_n, design 0.9 T_n; operands F_nt, A_tension, 0.9 T_n
//   "f_nt"               F_nt; operands Fu, F_nt
// then by bearing:
//   "f_nv"               F_nv; operands factor, Fu, F_nv
//   "bolt_shear_bearing" R_n, design 0.9 R_n; operands F_nv, A_shear, 0.9 R_n
// or by slip:
//   "phi_slip" 0.9, "mu" mu, "h_f" h_f, "t_b" T_b (kN), "du" 1.13 (operands
//   the value), then "shear_slip" R, design 0.9 R; operands n_shear, mu,
//   h_f, T_b, n_s, 0.9 R
struct EndPlateResult {
    EndPlateBolts bolts;
    double d_b = 0;        // mm
    std::vector<double> row_arms;  // h0, h1 (four bolts) or h1 .. h4 (eight), mm
    double lever_arm = 0;  // their mean, mm
    double d = 0;          // mm
    double Fu = 0;         // MPa
    double A_shear = 0;    // m^2
    double A_tension = 0;  // m^2
    double e_min = 0;      // mm
    double s_min = 0;      // mm
    double T_u = 0;        // kN
    double F_nt = 0;       // MPa
    double T_n = 0;        // kN
    double F_nv = 0;       // MPa (bearing)
    double R_n = 0;        // kN (bearing)
    double mu = 0, h_f = 0, T_b = 0;  // slip
    bool T_b_from_table = false;
    double R_slip = 0;     // kN
    std::vector<seismic::DesignCheckRow> rows;
};

// Refuses with RuleError "<name>_not_positive" for h_w, t_bf, M_u, V_u, the
// bolt diameter ("bolt_diameter"), p_fi, p_fo, g, n_s (slip only) and p_b
// (eight bolts only) unless finite and greater than zero,
// "bolt_row_below_compression_flange" (value: its distance, mm) when the
// innermost bolt row does not lie above the centre of the compression flange,
// and "result_not_finite" on overflow.
EndPlateResult check_end_plate(const EndPlateInput& in);

}  // namespace kelvaron::prequalified

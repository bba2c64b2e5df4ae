#pragma once
// Welded unreinforced flange, welded web (WUF-W) moment connection of a beam
// to a column flange, clause 10-3-7-6 of the seismic chapter, with the beam
// limits of 10-3-7-3-1 and the weld access hole of the 10-3-7-3 table.
//
//   Beam depth        d_b = h_w + 2 t_bf <= 1000 mm
//   Flange thickness  t_bf <= 30 mm
//   Span/depth        Span 1000 / d_b >= 7 (special), >= 5 (intermediate)
//   Protected zone    d_b from the column face
//   Shear per plate   V = V_u, or V_u / 2 with two plates
//   Plate thickness   t_p = V / (phi h_p 0.6 F_yp / 1000), phi = 1 (shear
//                     yielding of the plate at its specified yield stress);
//                     raised to t_w where smaller
//   Weld to the web   fillet of size t_weld = t_p - 2 (the largest fillet
//                     on a plate of 6 mm and more) along the plate height:
//                     phi Rn = 0.75 0.6 Fue (0.707 t_weld) L_e / 1000 kN,
//                     L_e = beta h_p (long-weld rule, 10-2-9), against V
//   Access hole       60 <= a <= 120 mm, 20 <= C <= 40 degrees,
//                     12 <= e <= 25 mm, b >= 25 mm, d >= 50 mm
//
// Every limit is inclusive. A strength is adequate when it reaches the
// demand; the comparison forgives the last bits of rounding, so a strength
// that equals its demand on paper reads as adequate.
//
// The section family's Ry (expected yield ratio) is reported with the
// result; the plate and weld resistances use specified strengths only.
// Lengths in mm, the span in m, forces in kN, stresses in MPa, C in degrees.
#include <string_view>
#include <vector>

#include "core/seismic/design_check_row.h"
#include "core/seismic/seismic_options.h"
#include "core/welded/weld_rules.h"

namespace kelvaron::prequalified {

inline constexpr double kMaxBeamDepth = 1000.0;          // mm
inline constexpr double kMaxFlangeThickness = 30.0;      // mm
inline constexpr double kMinSpanDepthSpecial = 7.0;
inline constexpr double kMinSpanDepthIntermediate = 5.0;
inline constexpr double kPhiPlateShear = 1.0;
inline constexpr double kPlateShearRatio = 0.6;           // shear yield 0.6 F_y
inline constexpr double kWeldSizeBelowPlate = 2.0;        // t_weld = t_p - 2
inline constexpr double kAccessOverlapMin = 60.0, kAccessOverlapMax = 120.0;  // a, mm
inline constexpr double kTaperAngleMin = 20.0, kTaperAngleMax = 40.0;         // C, degrees
inline constexpr double kWeldToHoleMin = 12.0, kWeldToHoleMax = 25.0;         // e, mm
inline constexpr double kMinVerticalReturn = 25.0;                            // b, mm
inline constexpr double kMinHoleEndDistance = 50.0;                           // d, mm
// Relative allowance of the strength-demand comparison (rounding only).
inline constexpr double kAdequacyTolerance = 1e-12;

enum class ShearPlates { One, Two };

// "Two" gives two plates; any other text one.
ShearPlates parse_shear_plates(std::string_view english_item);

// Ry of the connection's section labels "Tubular/Rolled Box" (1.25) and
// "Other Rolled Sections" (1.2); any other label 1.15.
double wuf_expected_yield_ratio(std::string_view english_item);

// The least span-to-depth ratio: 7 for a special moment frame, else 5.
double least_span_depth_ratio(seismic::FrameType frame);

// True when `strength` reaches `demand` (up to rounding of the last bits).
bool strength_adequate(double strength, double demand);

struct AccessHole {
    double a = 0;  // overlap of the shear plate with the access hole, mm
    double C = 0;  // taper angle of the plate, degrees
    double e = 0;  // weld to access hole, mm
    double b = 0;  // vertical web return, mm
    double d = 0;  // plate end to access hole, mm
};

struct WufWInput {
    double h_w = 0;    // clear web height, mm
    double t_w = 0;    // web thickness, mm
    double t_bf = 0;   // flange thickness, mm
    double span = 0;   // m
    double V_u = 0;    // kN
    double h_p = 0;    // shear plate height, mm
    double F_yp = 0;   // plate yield stress, MPa
    double Ry = 1.15;  // of the section family (reported only)
    ShearPlates plates = ShearPlates::One;
    seismic::FrameType frame = seismic::FrameType::Special;
    welded::Electrode electrode = welded::Electrode::E60;
    AccessHole hole;
};

// Row keys, in the order of the rows:
//   "d_b"            nominal d_b; operands h_w, t_bf, d_b
//   "d_b_limit"      nominal d_b, design 1000; operands d_b
//   "t_bf_limit"     nominal t_bf, design 30; operands t_bf
//   "span_depth"     nominal ratio, design least ratio; operands ratio, least
//   "protected_zone" nominal d_b; operands d_b
//   "V_per_plate"    nominal V; operands V_u, V
//   "t_p_required"   nominal t_p before raising; operands V, h_p, F_yp, t_p
//   "t_p_check"      nominal t_p used, design t_w; status Ok (see
//                    WufWResult::plate_raised); operands t_p, t_w
//   "weld_strength"  nominal phi Rn of the weld, design V; operands
//                    Fue, t_weld, L_e, phi Rn
//   "t_weld"         nominal t_weld; operands t_p, t_weld
//   "a", "C", "e", "b", "d"  nominal the dimension; design its least limit
//                    (a, C, e also have a greatest, kept in the constants);
//                    operands the dimension
struct WufWResult {
    double Ry = 0;
    double d_b = 0;            // mm
    double span_depth = 0;     // Span 1000 / d_b
    double least_ratio = 0;    // 7 or 5
    double V = 0;              // kN per plate
    double t_p_required = 0;   // mm, from the shear
    double t_p = 0;            // mm, raised to t_w where smaller
    bool plate_raised = false;
    double t_weld = 0;         // mm
    double Fue = 0;            // MPa
    double throat = 0;         // 0.707 t_weld, mm
    double weld_length = 0;    // effective length beta h_p, mm
    double weld_beta = 1;      // long-weld factor
    double weld_phi_Rn = 0;    // kN
    std::vector<seismic::DesignCheckRow> rows;  // fifteen, keys above
};

// Refuses with RuleError "<name>_not_positive" for a dimension, force or
// stress that is not a finite number above zero (h_w, t_w, t_bf, span, V_u,
// h_p, F_yp, a, C, e, b, d), "weld_size_not_positive" {t_p, t_weld} when
// t_p - 2 leaves no fillet, and "result_not_finite" {value} on overflow.
WufWResult check_wuf_w(const WufWInput& in);

}  // namespace kelvaron::prequalified

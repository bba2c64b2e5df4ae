#pragma once
// Lateral bracing of the beams of a seismic moment frame, clause 10-3-8-2-1,
// for an I beam with equal or unequal flanges (mm, MPa, kN, kN·m).
//
// Section (sections/section_properties.h):
//   equal flanges:   Ag = 2 bf tf + hw tw      h0 = hw + tf
//                    Zx = bf tf (hw + tf) + hw² tw / 4
//   unequal flanges: Ag = bfTop tfTop + bfBot tfBot + hw tw
//                    h0 = hw + tfTop/2 + tfBot/2 (between the flange centroids)
//                    Zx of the shared unequal-flange rule
// Moments, Ry = 1.2:           Mu = Mr = Ry Fy Zx / 10^6
// Brace spacing:               Lb = 0.17 ry E / (Ry Fy)    moderate ductility
//                              Lb = 0.086 ry E / (Ry Fy)   high ductility
//   ry the weak-axis radius of gyration of the whole beam section.
// Point brace:                 Pbrace = 0.02 Mr 1000 / h0               kN
//                              Kbrace = (1/Phi_k) 10 Mu 10^6 / (Lb h0)  kN/m
//   Phi_k = 0.75, the resistance factor of the stability-bracing rules for
//   the stiffness a brace must have.
//                              Mbrace = 0.02 Mr                         kN·m
// Torsional bracing (n braces along L, web stiffeners tst x bs), Phi_bt = 0.75:
//   I_yeff = Iyc + (t/c) Iyt, Iyc the top flange, Iyt the bottom flange,
//            t/c = (h - yc)/yc with yc the elastic centroid above the bottom face
//            (equal flanges: 2 tf bf³ / 12)
//   beta_t   = (1/Phi_bt) (2.4 L / (n E I_yeff)) (Mu 10^6 / Cb)²         N·mm/rad
//   beta_sec = 3.3 (E/h0) (1.5 h0 tw³/12 + tst bs³/12)                  N·mm/rad
//   Ktheta   = beta_t / (1 - beta_t/beta_sec), none when beta_t/beta_sec >= 1
// Plastic-hinge zone:          P = 0.06 Ry Fy Zx / h0 / 1000 kN,  M = 0.06 Ry Fy Zx / 10^6 kN·m
// Brace member (Fcr of the brace, typed):
//                              Agm = 0.02 (Mr 10^6 / h0) / (Phi Fcr)     mm²
//
// The weak-axis buckling stress of the beam (clause 10-2-4-3 about y):
//   Iy = (2 tf bf³ + hw tw³)/12, or (tfTop bfTop³ + tfBot bfBot³ + hw tw³)/12
//   ry = sqrt(Iy/Ag), KL/r = K L / ry with no upper limit, Fe and Fcr of the
//   shared column curve (compression/flexural_buckling.h).
#include <optional>
#include <string_view>

#include "core/compression/flexural_buckling.h"

namespace kelvaron::seismic {

inline constexpr double kBraceRy = 1.2;
inline constexpr double kBracePhi = 0.9;            // the brace member's compression strength
inline constexpr double kBraceStiffnessPhi = 0.75;  // the required brace stiffness
inline constexpr double kTorsionalBracePhi = 0.75;
inline constexpr double kModerateSpacingFactor = 0.17;
inline constexpr double kHighSpacingFactor = 0.086;
inline constexpr double kPointBraceForceFactor = 0.02;   // of Mr / h0, and of Mr
inline constexpr double kPointBraceStiffnessFactor = 10.0;
inline constexpr double kHingeBraceFactor = 0.06;

// "Symmetric I-Section"; any other text is an I with unequal flanges.
enum class BracedSection { EqualFlanges, UnequalFlanges };
BracedSection parse_braced_section(std::string_view english_item);

// "High Ductility"; any other text is moderate ductility.
enum class Ductility { Moderate, High };
Ductility parse_ductility(std::string_view english_item);
// 0.17 or 0.086.
double brace_spacing_factor(Ductility ductility);

// The beam's plates. Equal flanges read bf and tf, unequal flanges the four
// flange plates; both read hw (clear web height) and tw.
struct BracedBeam {
    BracedSection section = BracedSection::EqualFlanges;
    double bf = 0, tf = 0;
    double bf_top = 0, tf_top = 0, bf_bot = 0, tf_bot = 0;
    double hw = 0, tw = 0;
};

struct BeamBucklingInput {
    BracedBeam beam;
    double K = 1;
    double L = 0;
    double E = 0;
    double Fy = 0;
};

struct WeakAxisBuckling {
    double Ag = 0;
    double Iy = 0;
    double ry = 0;
    double slenderness = 0;  // K L / ry
    double Fe = 0;
    double Fcr = 0;
    compression::BucklingState state = compression::BucklingState::Inelastic;
};

// Throws RuleError "<dimension>_not_positive" for a plate, K, L, E or Fy that
// is not greater than zero, "result_not_finite" for an overflow.
WeakAxisBuckling calculate_fcr(const BeamBucklingInput& input);

struct TorsionalBraces {
    double n = 0;    // number of braces; 0 leaves the torsional bracing out
    double tst = 0;  // web stiffener thickness
    double bs = 0;   // web stiffener width
};

struct LateralBraceInput {
    BracedBeam beam;
    TorsionalBraces torsional;
    double E = 0;
    double Fy = 0;
    double L = 0;
    double Cb = 1;
    double K = 1;
    double Fcr = 0;  // of the brace member
    Ductility ductility = Ductility::Moderate;
    bool plastic_hinge = false;
};

struct TorsionalBracing {
    double Iyc = 0, Iyt = 0;
    double fibre_ratio = 1;  // t/c
    double I_yeff = 0;
    double beta_t = 0;       // N·mm/rad
    double beta_sec = 0;     // N·mm/rad
    double beta_ratio = 0;   // beta_t / beta_sec
    std::optional<double> ktheta;  // N·mm/rad; none when beta_ratio >= 1
};

struct PlasticHingeBrace {
    double P = 0;  // kN
    double M = 0;  // kN·m
};

struct LateralBraceResult {
    double Ag = 0, h0 = 0, Zx = 0;
    double h = 0;   // total depth
    double yc = 0;  // elastic centroid above the bottom face
    double yp = 0;  // plastic axis above the bottom face
    double Ry = kBraceRy;
    double Mu = 0, Mr = 0;
    double ry = 0;
    double spacing_factor = 0;
    double Lb = 0;
    double Pbrace = 0, Kbrace = 0, Mbrace = 0;
    std::optional<TorsionalBracing> torsional;  // when n, tst and bs are all > 0
    std::optional<PlasticHingeBrace> hinge;     // when asked for
    double Agm = 0;
    double Fcr = 0;
};

// Throws RuleError "<name>_not_positive" for a plate, E, Fy, L, Cb, K or Fcr
// not greater than zero, "<name>_negative" for a negative n, tst or bs,
// and "result_not_finite" {value} when a result overflows.
LateralBraceResult calculate_braces(const LateralBraceInput& input);

}  // namespace kelvaron::seismic

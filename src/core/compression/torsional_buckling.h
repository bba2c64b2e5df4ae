#pragma once
// Torsional and flexural-torsional buckling of open sections built from plates,
// clause 10-2-4-4: section properties of five shapes (shear centre, polar
// radius, torsion and warping constants), the elastic buckling stresses Fex,
// Fey, Fez, the governing elastic buckling stress Fe of the shape's mode, the
// critical stress Fcr and the nominal strength Pn.
//
// Axes: x horizontal, y vertical; Ix is about the horizontal centroidal axis,
// Iy about the vertical one. Lengths in mm, stresses in MPa, forces in kN.
#include "core/compression/flexural_buckling.h"
#include "core/sections/plastic_modulus.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvaron::compression {

// The five open shapes, in the order of the window's shape selector.
enum class OpenShape {
    SymmetricI = 0,   // d, bf, tf, tw: two equal flanges bf x tf, web (d - 2tf) x tw
    AsymmetricI = 1,  // bf_top x tf_top and bf_bot x tf_bot centred on a web hw x tw
    DoubleAngle = 2,  // d, bf, tf: two equal angles back to back, no gap
    Tee = 3,          // d, bf, tf, tw: flange bf x tf on a stem (d - tf) x tw
    Channel = 4,      // bf, tf, tw, hw: web of depth hw + 2tf, flanges projecting bf
};

// Plate dimensions of an open shape; a shape reads only the ones it uses.
struct OpenShapeDimensions {
    double d = 0, tw = 0, bf = 0, tf = 0;
    double bf_top = 0, bf_bot = 0, tf_top = 0, tf_bot = 0, hw = 0;
};

// Section properties that clause 10-2-4-4 needs. x0 and y0 locate the shear
// centre relative to the centroid; r0^2 = x0^2 + y0^2 + (Ix + Iy)/Ag and
// H = 1 - (x0^2 + y0^2)/r0^2.
struct OpenSectionProperties {
    double Ag = 0;  // mm²
    double x0 = 0;  // mm
    double y0 = 0;  // mm
    double Ix = 0;  // mm⁴
    double Iy = 0;  // mm⁴
    double rx = 0;  // mm
    double ry = 0;  // mm
    double r0 = 0;  // mm
    double J = 0;   // mm⁴
    double Cw = 0;  // mm⁶
    double H = 0;   // plain number, 0 < H <= 1
};

// Doubly symmetric I: x0 = y0 = 0, H = 1, Cw = Iy·h0²/4 with h0 = d - tf.
// Needs d > 2·tf (a web of positive height).
OpenSectionProperties symmetric_i_properties(double d, double bf, double tf, double tw);

// I with unequal flanges, symmetric about the vertical axis: x0 = 0. With the
// flanges' own second moments about the web axis I1 = tf_top·bf_top³/12 and
// I2 = tf_bot·bf_bot³/12 and the distance between the flange centres
// h0 = hw + (tf_top + tf_bot)/2, the shear centre lies h0·I2/(I1 + I2) below
// the top flange centre; y0 is its height above the centroid (negative when it
// lies below). Cw = h0²·I1·I2/(I1 + I2).
OpenSectionProperties asymmetric_i_properties(const sections::UnequalFlangeI& in);

// Two equal angles back to back: each a vertical leg d x tf against the axis of
// symmetry with a horizontal leg bf x tf on top of it; the pair stands d + tf
// high. The shear centre lies where the horizontal legs' centreline crosses the
// axis of symmetry, at d + tf/2 above the tips of the vertical legs; y0 is its
// height above the centroid, x0 = 0. Cw is the sum of the two angles' own
// thin-leg warping constants t³·(b1³ + b2³)/36, with the leg lengths measured
// to the crossing of the leg centrelines, b1 = bf - tf/2 and b2 = d + tf/2:
// Cw = tf³·[(bf - tf/2)³ + (d + tf/2)³]/18.
OpenSectionProperties double_angle_properties(double d, double bf, double tf);

// Tee with the flange on top: the shear centre lies where the flange and stem
// centrelines cross, at d - tf/2 above the tip of the stem; y0 is its height
// above the centroid, x0 = 0. Cw of the thin-walled tee:
// Cw = tf³·bf³/144 + tw³·(d - tf/2)³/36. Needs d > tf.
OpenSectionProperties tee_properties(double d, double bf, double tf, double tw);

// Channel symmetric about the horizontal axis: y0 = 0; A, Ix and Iy of
// sections::channel_geometry (web over the full depth). The shear centre lies
// outside the web, e = 3·tf·b'²/(6·b'·tf + h'·tw) behind the web centreline
// (b' = bf + tw/2 from the web centreline to the flange tip, h' = hw + tf
// between the flange centrelines); x0 is the distance from the centroid to it.
OpenSectionProperties channel_properties(double bf, double tf, double tw, double hw);

// The properties of `shape` from the dimensions it uses.
OpenSectionProperties open_section_properties(OpenShape shape, const OpenShapeDimensions& dims);

// Effective-length factors (0 or more) and unbraced lengths (mm) about x, y
// and the longitudinal axis z.
struct EffectiveLengths {
    double Kx = 1, Ky = 1, Kz = 1;
    double Lx = 0, Ly = 0, Lz = 0;
};

// Elastic flexural buckling stress π²·E/(K·L/r)². A factor K of 0 makes the
// slenderness 0 and the stress unbounded: the result is then empty.
std::optional<double> flexural_elastic_buckling_stress(double E, double K, double L, double r);

// A section's torsional data with its torsional length.
struct TorsionalStressInput {
    double E = 0;   // MPa
    double G = 0;   // MPa
    double Cw = 0;  // mm⁶, 0 or more
    double J = 0;   // mm⁴
    double Kz = 1;  // 0 or more
    double Lz = 0;  // mm
    double Ag = 0;  // mm²
    double r0 = 0;  // mm
};

// Elastic torsional buckling stress with warping,
// Fez = [π²·E·Cw/(Kz·Lz)² + G·J]/(Ag·r0²); empty (unbounded) when Kz is 0 and
// the section warps (Cw > 0).
std::optional<double> torsional_elastic_buckling_stress(const TorsionalStressInput& in);

// Elastic torsional buckling stress without the warping term,
// Fez = G·J/(Ag·r0²), as taken for double angles and tees.
double st_venant_torsional_buckling_stress(double G, double J, double Ag, double r0);

// Flexural-torsional buckling stress of a singly symmetric section: the smaller
// root of H·Fe² - (Fa + Fez)·Fe + Fa·Fez = 0, that is
// Fe = (Fa + Fez)/(2H)·[1 - √(1 - 4·Fa·Fez·H/(Fa + Fez)²)], where Fa is the
// flexural stress about the axis of symmetry (Fey for a section symmetric
// about y, Fex for a channel symmetric about x). Evaluated in the equivalent
// form 2·Fa·Fez/[(Fa + Fez) + √((Fa + Fez)² - 4·H·Fa·Fez)], which does not lose
// digits when H is close to 1.
double singly_symmetric_flexural_torsional_stress(double Fa, double Fez, double H);

// Real roots, ascending, of a3·x³ + a2·x² + a1·x + a0 = 0 (a3 not 0), by
// gsl_poly_solve_cubic: one root, or three (a double root listed twice).
std::vector<double> real_cubic_roots(double a3, double a2, double a1, double a0);

// The smallest positive real root of the cubic, or nothing when it has none.
std::optional<double> smallest_positive_cubic_root(double a3, double a2, double a1, double a0);

// Flexural-torsional buckling stress of a section without symmetry: the
// smallest root of
//   (Fe - Fex)(Fe - Fey)(Fe - Fez) - Fe²(Fe - Fey)(x0/r0)² - Fe²(Fe - Fex)(y0/r0)² = 0,
// expanded to H·Fe³ - [Fex + Fey + Fez - Fey·(x0/r0)² - Fex·(y0/r0)²]·Fe²
//   + (Fex·Fey + Fey·Fez + Fez·Fex)·Fe - Fex·Fey·Fez = 0,
// x and y being the principal axes. Throws std::domain_error when the cubic
// has no positive real root.
struct FlexuralTorsionalInput {
    double Fex = 0, Fey = 0, Fez = 0;  // MPa
    double x0 = 0, y0 = 0;             // shear centre from the centroid, mm
    double r0 = 0;                     // mm
};

double general_flexural_torsional_stress(const FlexuralTorsionalInput& in);

enum class BucklingMode { Torsional, FlexuralTorsional };

// Critical stress and its branch (Inelastic or Elastic).
struct CriticalStress {
    double Fcr = 0;
    BucklingState regime = BucklingState::Inelastic;
};

// Critical stress from a torsional or flexural-torsional Fe: the regime
// follows the stress ratio, Fcr = 0.658^(Fy/Fe)·Fy while Fy/Fe <= 2.25, else
// 0.877·Fe. An unbounded Fe (empty) gives Fcr = Fy on the inelastic branch.
CriticalStress torsional_critical_stress(std::optional<double> Fe, double Fy);

// Thrown when an effective-length factor of 0 would carry an unbounded elastic
// stress into the interaction of flexure and torsion. `factor()` is "Kx",
// "Ky" or "Kz".
class ZeroEffectiveLengthFactor : public std::invalid_argument {
public:
    explicit ZeroEffectiveLengthFactor(std::string factor);
    const std::string& factor() const { return factor_; }

private:
    std::string factor_;
};

struct TorsionalBucklingResult {
    // Elastic stresses; empty where an effective-length factor of 0 makes the
    // stress unbounded. Fe is evaluated only for a member within the
    // slenderness limit.
    std::optional<double> Fex, Fey, Fez, Fe;
    double slenderness = 0;  // the largest of Kx·Lx/rx, Ky·Ly/ry, Kz·Lz/r0
    bool valid = false;      // false when the slenderness exceeds kMaxSlenderness (200)
    double Fcr = 0;          // MPa, only when valid
    double Pn = 0;           // kN, only when valid
    BucklingMode mode = BucklingMode::Torsional;
    BucklingState regime = BucklingState::Inelastic;  // Inelastic or Elastic when valid
};

// Torsional (doubly symmetric I: Fe = Fez) or flexural-torsional (the other
// four shapes, by the singly symmetric formula) buckling strength with
// G = E/2.6; the two I shapes and the channel include the warping term in Fez,
// the double angle and tee do not. Pn = Fcr·Ag/1000. Throws
// ZeroEffectiveLengthFactor where a zero factor's unbounded stress would enter
// the flexural-torsional formula (Ky and, for the unequal-flange I, Kz; Kx
// and Kz for the channel), std::invalid_argument for inputs out of range.
TorsionalBucklingResult torsional_buckling_strength(OpenShape shape, const OpenSectionProperties& p,
                                                    const EffectiveLengths& lengths, double E,
                                                    double Fy);

}  // namespace kelvaron::compression

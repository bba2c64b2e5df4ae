#include "core/compression/torsional_buckling.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"
#include "core/sections/section_properties.h"

#include <gsl/gsl_poly.h>

#include <algorithm>
#include <cmath>

namespace kelvaron::compression {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Fills rx, ry, r0 and H from the other properties and checks that every
// property came out finite and in range.
OpenSectionProperties finish(OpenSectionProperties p)
{
    p.rx = std::sqrt(p.Ix / p.Ag);
    p.ry = std::sqrt(p.Iy / p.Ag);
    const double offset2 = p.x0 * p.x0 + p.y0 * p.y0;
    const double r0_squared = offset2 + (p.Ix + p.Iy) / p.Ag;
    p.r0 = std::sqrt(r0_squared);
    p.H = 1.0 - offset2 / r0_squared;
    const double all[] = {p.Ag, p.x0, p.y0, p.Ix, p.Iy, p.rx, p.ry, p.r0, p.J, p.Cw, p.H};
    for (double v : all)
        if (!std::isfinite(v))
            throw std::domain_error("The section properties of these dimensions are out of range.");
    if (!(p.Ag > 0 && p.Ix > 0 && p.Iy > 0 && p.H > 0 && p.J > 0 && p.Cw >= 0))
        throw std::domain_error("The section properties of these dimensions are out of range.");
    return p;
}

double cube(double v) { return v * v * v; }
double square(double v) { return v * v; }

}  // namespace

OpenSectionProperties symmetric_i_properties(double d, double bf, double tf, double tw)
{
    require_positive(d, "d");
    require_positive(bf, "bf");
    require_positive(tf, "tf");
    require_positive(tw, "tw");
    if (!(d > 2 * tf)) throw std::invalid_argument("The depth d must be greater than 2·tf.");
    const double hw = d - 2 * tf;
    OpenSectionProperties p;
    p.Ag = 2 * bf * tf + hw * tw;
    p.Ix = tw * cube(hw) / 12 + 2 * (bf * cube(tf) / 12 + bf * tf * square((d - tf) / 2));
    p.Iy = hw * cube(tw) / 12 + 2 * tf * cube(bf) / 12;
    p.x0 = 0;
    p.y0 = 0;
    p.J = (2 * bf * cube(tf) + hw * cube(tw)) / 3;
    const double h0 = d - tf;  // between the flange centres
    p.Cw = p.Iy * h0 * h0 / 4;
    return finish(p);
}

OpenSectionProperties asymmetric_i_properties(const sections::UnequalFlangeI& in)
{
    const double bf_top = require_positive(in.bf_top, "bf_top");
    const double tf_top = require_positive(in.tf_top, "tf_top");
    const double bf_bot = require_positive(in.bf_bot, "bf_bot");
    const double tf_bot = require_positive(in.tf_bot, "tf_bot");
    const double hw = require_positive(in.hw, "hw");
    const double tw = require_positive(in.tw, "tw");
    const double h = hw + tf_top + tf_bot;
    OpenSectionProperties p;
    p.Ag = hw * tw + bf_top * tf_top + bf_bot * tf_bot;
    // Height of the centroid above the bottom face.
    const double y_c =
        (bf_top * tf_top * (h - tf_top / 2) + tw * hw * (tf_bot + hw / 2) + bf_bot * tf_bot * tf_bot / 2) /
        p.Ag;
    p.Ix = bf_top * cube(tf_top) / 12 + bf_top * tf_top * square(h - tf_top / 2 - y_c) +
           bf_bot * cube(tf_bot) / 12 + bf_bot * tf_bot * square(y_c - tf_bot / 2) + tw * cube(hw) / 12 +
           tw * hw * square(y_c - tf_bot - hw / 2);
    p.Iy = (tf_top * cube(bf_top) + tf_bot * cube(bf_bot) + hw * cube(tw)) / 12;
    // The flanges' own second moments about the web axis and the distance
    // between their centres; the shear centre divides h0 in the ratio I2 : I1
    // from the top flange, so it lies nearer the stiffer flange.
    const double I1 = tf_top * cube(bf_top) / 12;
    const double I2 = tf_bot * cube(bf_bot) / 12;
    const double h0 = hw + (tf_top + tf_bot) / 2;
    // Shear centre and centroid as heights above mid-depth, each from terms
    // that cancel exactly for equal flanges, so that y0 is then exactly 0
    // (a difference of two heights above the bottom face leaves a rounding
    // residue that shows as "-0.00"). The midpoint between the flange centres
    // lies (tf_bot - tf_top)/4 above mid-depth.
    const double shear_centre_above_mid =
        h0 * (I1 - I2) / (2 * (I1 + I2)) + (tf_bot - tf_top) / 4;
    const double centroid_above_mid = (bf_top * tf_top * (hw + tf_bot) - bf_bot * tf_bot * (hw + tf_top) +
                                       tw * hw * (tf_bot - tf_top)) /
                                      (2 * p.Ag);
    p.x0 = 0;  // symmetric about the vertical axis
    p.y0 = shear_centre_above_mid - centroid_above_mid;
    p.J = (bf_top * cube(tf_top) + bf_bot * cube(tf_bot) + hw * cube(tw)) / 3;
    p.Cw = h0 * h0 * I1 * I2 / (I1 + I2);
    return finish(p);
}

OpenSectionProperties double_angle_properties(double d, double bf, double tf)
{
    require_positive(d, "d");
    require_positive(bf, "bf");
    require_positive(tf, "tf");
    OpenSectionProperties p;
    p.Ag = 2 * (bf * tf + d * tf);
    // Height of the centroid above the tips of the vertical legs.
    const double y_c = (d * tf * d / 2 + bf * tf * (d + tf / 2)) / (d * tf + bf * tf);
    p.Iy = 2 * (d * cube(tf) / 12 + d * tf * square(tf / 2) + tf * cube(bf) / 12 + bf * tf * square(bf / 2));
    p.Ix = 2 * (tf * cube(d) / 12 + d * tf * square(d / 2 - y_c) + bf * cube(tf) / 12 +
                bf * tf * square(d + tf / 2 - y_c));
    p.x0 = 0;
    p.y0 = (d + tf / 2) - y_c;  // the shear centre lies on the horizontal legs' centreline
    p.J = 2 * (bf * cube(tf) + d * cube(tf)) / 3;
    // Leg lengths to the crossing of the centrelines; a horizontal leg shorter
    // than half the thickness reaches no further than that crossing.
    const double b1 = std::max(0.0, bf - tf / 2);
    const double b2 = d + tf / 2;
    p.Cw = cube(tf) * (cube(b1) + cube(b2)) / 18;
    return finish(p);
}

OpenSectionProperties tee_properties(double d, double bf, double tf, double tw)
{
    require_positive(d, "d");
    require_positive(bf, "bf");
    require_positive(tf, "tf");
    require_positive(tw, "tw");
    if (!(d > tf)) throw std::invalid_argument("The depth d must be greater than tf.");
    const double stem = d - tf;
    OpenSectionProperties p;
    p.Ag = bf * tf + stem * tw;
    // Height of the centroid above the tip of the stem.
    const double y_c = (bf * tf * (d - tf / 2) + tw * stem * stem / 2) / p.Ag;
    p.Iy = tf * cube(bf) / 12 + stem * cube(tw) / 12;
    p.Ix = tw * cube(stem) / 12 + tw * stem * square(y_c - stem / 2) + bf * cube(tf) / 12 +
           bf * tf * square(d - tf / 2 - y_c);
    p.x0 = 0;
    p.y0 = (d - tf / 2) - y_c;  // the shear centre lies on the flange centreline
    p.J = (bf * cube(tf) + stem * cube(tw)) / 3;
    p.Cw = cube(tf) * cube(bf) / 144 + cube(tw) * cube(d - tf / 2) / 36;
    return finish(p);
}

OpenSectionProperties channel_properties(double bf, double tf, double tw, double hw)
{
    require_positive(bf, "bf");
    require_positive(tf, "tf");
    require_positive(tw, "tw");
    require_positive(hw, "hw");
    // The plates of every channel rule: web over the full depth h.
    const auto g = sections::channel_geometry({bf, tf, hw, tw});
    const double h = g.h;
    OpenSectionProperties p;
    p.Ag = g.area;
    const double x_c = g.xc;  // from the back of the web
    p.Ix = g.Ix;
    p.Iy = g.Iy;
    // Shear centre of the thin-walled channel, measured behind the web
    // centreline on the side away from the flanges.
    const double b_c = bf + tw / 2;
    const double h_c = hw + tf;
    const double e = 3 * tf * b_c * b_c / (6 * b_c * tf + h_c * tw);
    p.x0 = (x_c - tw / 2) + e;
    p.y0 = 0;
    p.J = (2 * bf * cube(tf) + h * cube(tw)) / 3;
    p.Cw = tf * cube(bf) * h * h / 12 * (3 * bf * tf + 2 * h * tw) / (6 * bf * tf + h * tw);
    return finish(p);
}

OpenSectionProperties open_section_properties(OpenShape shape, const OpenShapeDimensions& s)
{
    switch (shape) {
    case OpenShape::SymmetricI: return symmetric_i_properties(s.d, s.bf, s.tf, s.tw);
    case OpenShape::AsymmetricI:
        return asymmetric_i_properties({s.bf_top, s.tf_top, s.bf_bot, s.tf_bot, s.hw, s.tw});
    case OpenShape::DoubleAngle: return double_angle_properties(s.d, s.bf, s.tf);
    case OpenShape::Tee: return tee_properties(s.d, s.bf, s.tf, s.tw);
    case OpenShape::Channel: return channel_properties(s.bf, s.tf, s.tw, s.hw);
    }
    throw std::invalid_argument("Unknown section type.");
}

std::optional<double> flexural_elastic_buckling_stress(double E, double K, double L, double r)
{
    require_positive(E, "E");
    require_non_negative(K, "K");
    require_positive(L, "L");
    require_positive(r, "r");
    const double slenderness = K * L / r;
    if (slenderness == 0) return std::nullopt;
    // An overflowing slenderness leaves no flexural stiffness; the member is
    // then above the slenderness limit anyway.
    if (std::isinf(slenderness)) return 0.0;
    return elastic_buckling_stress(slenderness, E);
}

std::optional<double> torsional_elastic_buckling_stress(const TorsionalStressInput& in)
{
    const double E = require_positive(in.E, "E");
    const double G = require_positive(in.G, "G");
    const double Cw = require_non_negative(in.Cw, "Cw");
    const double J = require_positive(in.J, "J");
    const double Kz = require_non_negative(in.Kz, "Kz");
    const double Lz = require_positive(in.Lz, "Lz");
    const double Ag = require_positive(in.Ag, "Ag");
    const double r0 = require_positive(in.r0, "r0");
    const double KzLz = Kz * Lz;
    double warping = 0;
    if (Cw > 0) {
        if (KzLz == 0) return std::nullopt;
        warping = kPi * kPi * E * Cw / (KzLz * KzLz);
    }
    return require_finite((warping + G * J) / (Ag * r0 * r0), Quantity::Stress);
}

double st_venant_torsional_buckling_stress(double G, double J, double Ag, double r0)
{
    require_positive(G, "G");
    require_positive(J, "J");
    require_positive(Ag, "Ag");
    require_positive(r0, "r0");
    return G * J / (Ag * r0 * r0);
}

double singly_symmetric_flexural_torsional_stress(double Fa, double Fez, double H)
{
    require_positive(Fa, "Fa");
    require_positive(Fez, "Fez");
    if (!(std::isfinite(H) && H > 0 && H <= 1))
        throw std::invalid_argument("H must lie above 0 and at most 1.");
    const double sum = Fa + Fez;
    // (Fa + Fez)² - 4·H·Fa·Fez >= (Fa - Fez)² >= 0 since H <= 1; the clamp
    // only removes a rounding residue when Fa = Fez and H = 1.
    const double discriminant = std::max(0.0, sum * sum - 4 * H * Fa * Fez);
    return 2 * Fa * Fez / (sum + std::sqrt(discriminant));
}

std::vector<double> real_cubic_roots(double a3, double a2, double a1, double a0)
{
    if (!(std::isfinite(a3) && std::isfinite(a2) && std::isfinite(a1) && std::isfinite(a0)) || a3 == 0)
        throw std::invalid_argument("The cubic needs finite coefficients and a leading coefficient other than 0.");
    double x[3] = {0, 0, 0};
    const int n = gsl_poly_solve_cubic(a2 / a3, a1 / a3, a0 / a3, &x[0], &x[1], &x[2]);
    std::vector<double> roots(x, x + n);
    std::sort(roots.begin(), roots.end());
    return roots;
}

std::optional<double> smallest_positive_cubic_root(double a3, double a2, double a1, double a0)
{
    for (double r : real_cubic_roots(a3, a2, a1, a0))
        if (r > 0) return r;
    return std::nullopt;
}

double general_flexural_torsional_stress(const FlexuralTorsionalInput& in)
{
    const double Fex = require_positive(in.Fex, "Fex");
    const double Fey = require_positive(in.Fey, "Fey");
    const double Fez = require_positive(in.Fez, "Fez");
    const double r0 = require_positive(in.r0, "r0");
    const double x0 = in.x0;
    const double y0 = in.y0;
    if (!std::isfinite(x0) || !std::isfinite(y0))
        throw std::invalid_argument("x0 and y0 must be finite numbers.");
    const double ax = square(x0 / r0);
    const double ay = square(y0 / r0);
    const double H = 1 - ax - ay;
    if (!(H > 0)) throw std::invalid_argument("The shear centre must lie within the polar radius r0.");
    const double a2 = -(Fex + Fey + Fez - Fey * ax - Fex * ay);
    const double a1 = Fex * Fey + Fey * Fez + Fez * Fex;
    const double a0 = -Fex * Fey * Fez;
    const auto root = smallest_positive_cubic_root(H, a2, a1, a0);
    if (!root) throw std::domain_error("The flexural-torsional buckling equation has no positive root.");
    return *root;
}

CriticalStress torsional_critical_stress(std::optional<double> Fe, double Fy)
{
    require_positive(Fy, "Fy");
    if (!Fe) return {Fy, BucklingState::Inelastic};
    require_positive(*Fe, "Fe");
    if (Fy / *Fe <= 2.25) return {inelastic_critical_stress(*Fe, Fy), BucklingState::Inelastic};
    return {elastic_critical_stress(*Fe), BucklingState::Elastic};
}

ZeroEffectiveLengthFactor::ZeroEffectiveLengthFactor(std::string factor)
    : std::invalid_argument("The effective length factor " + factor +
                            " must be greater than 0 for flexural-torsional buckling of this section."),
      factor_(std::move(factor))
{
}

TorsionalBucklingResult torsional_buckling_strength(OpenShape shape, const OpenSectionProperties& p,
                                                    const EffectiveLengths& k, double E, double Fy)
{
    require_positive(E, "E");
    require_positive(Fy, "Fy");
    const double G = units::shear_modulus(E);
    TorsionalBucklingResult r;
    r.Fex = flexural_elastic_buckling_stress(E, k.Kx, k.Lx, p.rx);
    r.Fey = flexural_elastic_buckling_stress(E, k.Ky, k.Ly, p.ry);
    require_non_negative(k.Kz, "Kz");
    require_positive(k.Lz, "Lz");

    // Fez, and the flexural stress about the axis of symmetry that couples
    // with torsion (none for the doubly symmetric I).
    std::optional<double> coupled;
    const char* coupled_factor = nullptr;
    switch (shape) {
    case OpenShape::SymmetricI:
        r.Fez = torsional_elastic_buckling_stress({E, G, p.Cw, p.J, k.Kz, k.Lz, p.Ag, p.r0});
        r.mode = BucklingMode::Torsional;
        break;
    case OpenShape::AsymmetricI:
        r.Fez = torsional_elastic_buckling_stress({E, G, p.Cw, p.J, k.Kz, k.Lz, p.Ag, p.r0});
        coupled = r.Fey, coupled_factor = "Ky";
        r.mode = BucklingMode::FlexuralTorsional;
        break;
    case OpenShape::DoubleAngle:
    case OpenShape::Tee:
        r.Fez = st_venant_torsional_buckling_stress(G, p.J, p.Ag, p.r0);
        coupled = r.Fey, coupled_factor = "Ky";
        r.mode = BucklingMode::FlexuralTorsional;
        break;
    case OpenShape::Channel:
        // Symmetric about x: flexure about x couples with torsion. The clause
        // leaves the warping term out only for tees and double angles.
        r.Fez = torsional_elastic_buckling_stress({E, G, p.Cw, p.J, k.Kz, k.Lz, p.Ag, p.r0});
        coupled = r.Fex, coupled_factor = "Kx";
        r.mode = BucklingMode::FlexuralTorsional;
        break;
    }
    if (coupled_factor && !coupled) throw ZeroEffectiveLengthFactor(coupled_factor);
    if (coupled_factor && !r.Fez) throw ZeroEffectiveLengthFactor("Kz");

    r.slenderness = std::max({k.Kx * k.Lx / p.rx, k.Ky * k.Ly / p.ry, k.Kz * k.Lz / p.r0});
    r.valid = r.slenderness <= kMaxSlenderness;
    if (!r.valid) return r;  // no strength, and no Fe is needed

    // Doubly symmetric: pure torsional buckling, Fe = Fez (Ag·r0² = Ix + Iy).
    r.Fe = coupled_factor ? std::optional<double>(singly_symmetric_flexural_torsional_stress(*coupled, *r.Fez, p.H))
                          : r.Fez;
    const CriticalStress c = torsional_critical_stress(r.Fe, Fy);
    r.Fcr = c.Fcr;
    r.regime = c.regime;
    r.Pn = units::kN_from_N(r.Fcr * p.Ag);
    return r;
}

}  // namespace kelvaron::compression

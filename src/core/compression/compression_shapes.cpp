#include "core/compression/compression_shapes.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/sections/section_properties.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace kelvaron::compression {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Ix, Iy, Ag and the centroid; the radii follow in one place for all shapes.
struct Moments {
    double Ag, x_c, y_c, Ix, Iy;
};

Moments i_shape(const ShapeDimensions& s)
{
    const double hw = s.d - 2.0 * s.tf;
    const double Ag = 2.0 * s.bf * s.tf + hw * s.tw;
    const double arm = (s.d - s.tf) / 2.0;
    const double Ix = s.tw * hw * hw * hw / 12.0 +
                      2.0 * (s.bf * s.tf * s.tf * s.tf / 12.0 + s.bf * s.tf * arm * arm);
    const double Iy = hw * s.tw * s.tw * s.tw / 12.0 + 2.0 * s.tf * s.bf * s.bf * s.bf / 12.0;
    return {Ag, s.bf / 2.0, s.d / 2.0, Ix, Iy};
}

// Both flanges centred on the web; y from the outer face of the bottom flange.
Moments i_shape_different_flanges(const ShapeDimensions& s)
{
    const double h = s.hw + s.tf_top + s.tf_bot;
    const double At = s.bf_top * s.tf_top;
    const double Ab = s.bf_bot * s.tf_bot;
    const double Aw = s.tw * s.hw;
    const double Ag = Aw + At + Ab;
    const double ybar =
        (At * (h - s.tf_top / 2.0) + Aw * (s.tf_bot + s.hw / 2.0) + Ab * s.tf_bot / 2.0) / Ag;
    const double dt = h - s.tf_top / 2.0 - ybar;
    const double db = ybar - s.tf_bot / 2.0;
    const double dw = ybar - s.tf_bot - s.hw / 2.0;
    const double Ix = s.bf_top * std::pow(s.tf_top, 3) / 12.0 + At * dt * dt +
                      s.bf_bot * std::pow(s.tf_bot, 3) / 12.0 + Ab * db * db +
                      s.tw * std::pow(s.hw, 3) / 12.0 + Aw * dw * dw;
    const double Iy = (s.tf_top * std::pow(s.bf_top, 3) + s.tf_bot * std::pow(s.bf_bot, 3) +
                       s.hw * std::pow(s.tw, 3)) /
                      12.0;
    return {Ag, std::max(s.bf_top, s.bf_bot) / 2.0, ybar, Ix, Iy};
}

Moments hollow_circular(const ShapeDimensions& s)
{
    const double inner = s.D - 2.0 * s.t_circular;
    const double Ag = kPi * s.t_circular * (s.D - s.t_circular);
    // π(D⁴ − d⁴)/64 with D⁴ − d⁴ = (D − d)(D + d)(D² + d²) and D − d = 2t:
    // the difference of the powers would lose a thin wall's digits.
    const double I = kPi / 64.0 * 2.0 * s.t_circular * (s.D + inner) * (s.D * s.D + inner * inner);
    return {Ag, s.D / 2.0, s.D / 2.0, I, I};
}

Moments hss(const ShapeDimensions& s)
{
    const double t = s.t_hss;
    const double Ag = 2.0 * t * (s.H + s.B - 2.0 * t);
    // The outer rectangle less the hole b x h (b = B − 2t, h = H − 2t):
    // (B·H³ − b·h³)/12 = (B·(H³ − h³) + 2t·h³)/12 with H³ − h³ = 2t(H² + H·h + h²),
    // which keeps the digits of a thin wall that the difference would lose.
    const double b = s.B - 2.0 * t;
    const double h = s.H - 2.0 * t;
    const double Ix = 2.0 * t * (s.B * (s.H * s.H + s.H * h + h * h) + std::pow(h, 3)) / 12.0;
    const double Iy = 2.0 * t * (s.H * (s.B * s.B + s.B * b + b * b) + std::pow(b, 3)) / 12.0;
    return {Ag, s.B / 2.0, s.H / 2.0, Ix, Iy};
}

Moments solid_rectangular(const ShapeDimensions& s)
{
    return {s.B * s.H, s.B / 2.0, s.H / 2.0, s.B * std::pow(s.H, 3) / 12.0,
            s.H * std::pow(s.B, 3) / 12.0};
}

Moments solid_circular(const ShapeDimensions& s)
{
    const double r = s.D / 2.0;
    const double I = kPi * std::pow(s.D, 4) / 64.0;
    return {kPi * r * r, s.D / 2.0, s.D / 2.0, I, I};
}

// Flange bf x tf at the bottom, stem (d - tf) x tw above it, one vertical
// centre line; y from the outer face of the flange.
Moments tee(const ShapeDimensions& s)
{
    const double stem = s.d - s.tf;
    const double Af = s.bf * s.tf;
    const double As = stem * s.tw;
    const double Ag = Af + As;
    const double ybar = (Af * s.tf / 2.0 + As * (s.d + s.tf) / 2.0) / Ag;
    const double ds = ybar - (s.d + s.tf) / 2.0;
    const double df = ybar - s.tf / 2.0;
    const double Ix = s.tw * std::pow(stem, 3) / 12.0 + As * ds * ds +
                      s.bf * std::pow(s.tf, 3) / 12.0 + Af * df * df;
    const double Iy = s.tf * std::pow(s.bf, 3) / 12.0 + stem * std::pow(s.tw, 3) / 12.0;
    return {Ag, s.bf / 2.0, ybar, Ix, Iy};
}

// Two identical angles back to back, mirror images about the vertical axis
// of symmetry, their backs a clear `gap` apart. Each angle is a vertical leg
// d x tf whose back faces the axis, from y = 0 up to y = d, and a horizontal
// leg bf x tf lying on top of it (y from d to d + tf), reaching from the back
// of the vertical leg out to bf. The pair is d + tf high and 2 bf + gap wide;
// y from the tips of the vertical legs, x from the outer tip of the left leg.
Moments double_angle(const ShapeDimensions& s)
{
    const double Av = s.d * s.tf;   // vertical leg of one angle
    const double Ah = s.bf * s.tf;  // horizontal leg of one angle
    const double Ag = 2.0 * (Av + Ah);
    const double ybar = (Av * s.d / 2.0 + Ah * (s.d + s.tf / 2.0)) / (Av + Ah);
    const double dv = s.d / 2.0 - ybar;
    const double dh = s.d + s.tf / 2.0 - ybar;
    const double Ix = 2.0 * (s.tf * std::pow(s.d, 3) / 12.0 + Av * dv * dv +
                             s.bf * std::pow(s.tf, 3) / 12.0 + Ah * dh * dh);
    // Distances of the legs' centroids from the axis of symmetry.
    const double xv = s.gap / 2.0 + s.tf / 2.0;
    const double xh = s.gap / 2.0 + s.bf / 2.0;
    const double Iy = 2.0 * (s.d * std::pow(s.tf, 3) / 12.0 + Av * xv * xv +
                             s.tf * std::pow(s.bf, 3) / 12.0 + Ah * xh * xh);
    return {Ag, s.bf + s.gap / 2.0, ybar, Ix, Iy};
}

// The channel of every channel rule (sections::channel_geometry): the web over
// the full depth hw + 2·tf, the flanges bf standing out from its face; y_c at
// mid-depth.
Moments channel(const ShapeDimensions& s)
{
    const auto g = sections::channel_geometry({s.bf, s.tf, s.hw, s.tw});
    return {g.area, g.xc, g.h / 2.0, g.Ix, g.Iy};
}

}  // namespace

CompressionShape compression_shape_at(int position)
{
    if (position < 0 || position >= kCompressionShapeCount) return CompressionShape::Channel;
    return static_cast<CompressionShape>(position);
}

bool is_circular(CompressionShape shape)
{
    return shape == CompressionShape::HollowCircular || shape == CompressionShape::SolidCircular;
}

const std::vector<std::string_view>& shape_dimension_names(CompressionShape shape)
{
    static const std::vector<std::string_view> i_shape{"d", "tw", "bf", "tf"};
    static const std::vector<std::string_view> different{"tw",     "bf_top", "bf_bot",
                                                         "tf_top", "tf_bot", "hw"};
    static const std::vector<std::string_view> hollow{"D", "t_circular"};
    static const std::vector<std::string_view> hss_names{"B", "H", "t_hss"};
    static const std::vector<std::string_view> rect{"B", "H"};
    static const std::vector<std::string_view> solid{"D"};
    static const std::vector<std::string_view> angle{"d", "bf", "tf"};
    static const std::vector<std::string_view> chan{"tw", "bf", "tf", "hw"};
    switch (shape) {
    case CompressionShape::IShape: return i_shape;
    case CompressionShape::IShapeDifferentFlanges: return different;
    case CompressionShape::HollowCircular: return hollow;
    case CompressionShape::Hss: return hss_names;
    case CompressionShape::SolidRectangular: return rect;
    case CompressionShape::SolidCircular: return solid;
    case CompressionShape::Tee: return i_shape;
    case CompressionShape::DoubleAngle: return angle;
    case CompressionShape::Channel: break;
    }
    return chan;
}

double dimension_value(const ShapeDimensions& s, std::string_view name)
{
    struct Field { std::string_view name; double ShapeDimensions::*member; };
    static const Field fields[] = {
        {"d", &ShapeDimensions::d},           {"tw", &ShapeDimensions::tw},
        {"bf", &ShapeDimensions::bf},         {"tf", &ShapeDimensions::tf},
        {"bf_top", &ShapeDimensions::bf_top}, {"bf_bot", &ShapeDimensions::bf_bot},
        {"tf_top", &ShapeDimensions::tf_top}, {"tf_bot", &ShapeDimensions::tf_bot},
        {"hw", &ShapeDimensions::hw},         {"D", &ShapeDimensions::D},
        {"t_circular", &ShapeDimensions::t_circular},
        {"B", &ShapeDimensions::B},           {"H", &ShapeDimensions::H},
        {"t_hss", &ShapeDimensions::t_hss},   {"gap", &ShapeDimensions::gap},
    };
    for (const auto& f : fields) {
        if (f.name == name) return s.*(f.member);
    }
    throw std::invalid_argument("Unknown dimension: " + std::string(name));
}

bool shape_relation_holds(CompressionShape shape, const ShapeDimensions& s)
{
    switch (shape) {
    case CompressionShape::IShape: return s.d > 2.0 * s.tf;
    case CompressionShape::HollowCircular: return s.D > 2.0 * s.t_circular;
    case CompressionShape::Hss: return s.B > 2.0 * s.t_hss && s.H > 2.0 * s.t_hss;
    case CompressionShape::Tee: return s.d > s.tf;
    default: return true;
    }
}

const char* shape_relation_suffix(CompressionShape shape)
{
    switch (shape) {
    case CompressionShape::IShape: return " (d > 2tf)";
    case CompressionShape::HollowCircular: return " (D > 2t)";
    case CompressionShape::Hss: return " (B > 2t, H > 2t)";
    case CompressionShape::Tee: return " (d > tf)";
    default: return "";
    }
}

bool shape_dimensions_valid(CompressionShape shape, const ShapeDimensions& dims)
{
    for (auto name : shape_dimension_names(shape)) {
        if (!is_positive(dimension_value(dims, name))) return false;
    }
    if (shape == CompressionShape::DoubleAngle && !(std::isfinite(dims.gap) && dims.gap >= 0.0)) {
        return false;
    }
    return shape_relation_holds(shape, dims);
}

SectionProperties calculate_section_properties(CompressionShape shape,
                                               const ShapeDimensions& dims)
{
    if (!shape_dimensions_valid(shape, dims)) {
        throw std::invalid_argument(std::string("Please enter positive values for all "
                                                "dimensions of the section.") +
                                    shape_relation_suffix(shape));
    }
    Moments m{};
    switch (shape) {
    case CompressionShape::IShape: m = i_shape(dims); break;
    case CompressionShape::IShapeDifferentFlanges: m = i_shape_different_flanges(dims); break;
    case CompressionShape::HollowCircular: m = hollow_circular(dims); break;
    case CompressionShape::Hss: m = hss(dims); break;
    case CompressionShape::SolidRectangular: m = solid_rectangular(dims); break;
    case CompressionShape::SolidCircular: m = solid_circular(dims); break;
    case CompressionShape::Tee: m = tee(dims); break;
    case CompressionShape::DoubleAngle: m = double_angle(dims); break;
    case CompressionShape::Channel: m = channel(dims); break;
    }
    SectionProperties p;
    p.Ag = require_finite(m.Ag, Quantity::SectionArea);
    p.x_c = require_finite(m.x_c, Quantity::NeutralAxis);
    p.y_c = require_finite(m.y_c, Quantity::NeutralAxis);
    p.Ix = require_finite(m.Ix, Quantity::SecondMoment);
    p.Iy = require_finite(m.Iy, Quantity::SecondMoment);
    if (!(p.Ag > 0.0) || !(p.Ix > 0.0) || !(p.Iy > 0.0)) {
        throw std::domain_error("The section has no positive area or moment of inertia.");
    }
    p.rx = require_finite(std::sqrt(p.Ix / p.Ag), Quantity::RadiusOfGyration);
    p.ry = require_finite(std::sqrt(p.Iy / p.Ag), Quantity::RadiusOfGyration);
    return p;
}

}  // namespace kelvaron::compression

#pragma once
// Gross-section properties of the nine shapes of the compressive strength
// calculator. Axes: x horizontal, y vertical; Ix is about the horizontal axis
// through the centroid, Iy about the vertical one. x_c is measured from the
// left edge (the back of the web for the channel, the edge of the wider
// flange for the I with different flanges), y_c from the bottom (the outer
// face of the bottom flange for the I shapes, the outer face of the flange
// for the tee). Lengths in mm.
#include <string_view>
#include <vector>

namespace kelvaron::compression {

// In the order of the calculator's section-type selector.
enum class CompressionShape {
    IShape,
    IShapeDifferentFlanges,
    HollowCircular,
    Hss,
    SolidRectangular,
    SolidCircular,
    Tee,
    DoubleAngle,
    Channel,
};

inline constexpr int kCompressionShapeCount = 9;

// The shape at a selector position; positions past the eighth (and negative
// ones) are the channel, the selector's last case.
CompressionShape compression_shape_at(int position);

// Hollow and solid circular sections: one radius for both axes.
bool is_circular(CompressionShape shape);

// Every dimension a shape may use; those a shape does not use stay 0.
struct ShapeDimensions {
    double d = 0, tw = 0, bf = 0, tf = 0;
    double bf_top = 0, bf_bot = 0, tf_top = 0, tf_bot = 0, hw = 0;
    double D = 0, t_circular = 0;
    double B = 0, H = 0, t_hss = 0;
    // Clear gap between the backs of the two angles of the double angle.
    double gap = 0;
};

// The names of the dimensions a shape uses ("d", "tw", "bf", ...), in the
// order of the calculator's input panel. The gap is not among them.
const std::vector<std::string_view>& shape_dimension_names(CompressionShape shape);

// The value of the dimension `name` (one of the names above).
double dimension_value(const ShapeDimensions& dims, std::string_view name);

// The relation between dimensions a shape needs besides positive values:
// I-Shape d > 2 tf, Hollow Circular D > 2 t, HSS B > 2 t and H > 2 t,
// Tee d > tf; the other shapes have none.
bool shape_relation_holds(CompressionShape shape, const ShapeDimensions& dims);

// The relation written as a message suffix: " (d > 2tf)", " (D > 2t)",
// " (B > 2t, H > 2t)", " (d > tf)", or "" for a shape without one.
const char* shape_relation_suffix(CompressionShape shape);

// Every used dimension is a finite number above 0, the gap (double angle) is
// finite and not negative, and the shape's relation holds.
bool shape_dimensions_valid(CompressionShape shape, const ShapeDimensions& dims);

struct SectionProperties {
    double Ag = 0;   // mm^2
    double x_c = 0;  // mm
    double y_c = 0;  // mm
    double Ix = 0;   // mm^4
    double Iy = 0;   // mm^4
    double rx = 0;   // mm
    double ry = 0;   // mm
};

// Throws std::invalid_argument when the dimensions are not valid (message
// ending with the relation suffix) and std::domain_error when a property is
// not finite.
SectionProperties calculate_section_properties(CompressionShape shape,
                                               const ShapeDimensions& dims);

}  // namespace kelvaron::compression

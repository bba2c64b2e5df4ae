#pragma once
// Single angles loaded through one leg, clause 10-2-4-5: section properties of
// the angle and the effective slenderness ratio that replaces K·L/r.
//
// Geometry: the longer leg bl stands vertical with its outer face on the
// vertical reference line, the shorter leg bs lies horizontal at its foot with
// its outer face on the horizontal reference line, both t thick; the corner
// square t x t is counted once. x_c and y_c are the centroid's distances from
// those outer faces; Ix is about the horizontal centroidal axis (parallel to
// the shorter leg), Iy about the vertical one (parallel to the longer leg).
#include "core/compression/flexural_buckling.h"

namespace kelvaron::compression {

// How the angle is connected, in the order of the window's selector.
enum class AngleConnection {
    LongerLegPlanarTruss = 0,
    LongerLegBoxOrSpaceTruss = 1,
    ShorterLeg = 2,
};

struct SingleAngleProperties {
    double Ag = 0;   // mm²
    double x_c = 0;  // mm
    double y_c = 0;  // mm
    double Ix = 0;   // mm⁴
    double Iy = 0;   // mm⁴
    double rx = 0;   // mm
    double ry = 0;   // mm
    double ra = 0;   // mm, about the axis parallel to the connected leg
    double rz = 0;   // mm, least radius of gyration
    double Iz = 0;   // mm⁴, least principal second moment
};

// Area, centroid, second moments and radii of the angle. ra is ry for the two
// longer-leg connections and rx for the shorter leg; Iz is the least principal
// second moment [Ix + Iy - √((Ix - Iy)² + 4·Ixy²)]/2. Needs t > 0, bl > t and
// bs > t; throws RuleError "<name>_not_positive" for a dimension not above 0
// and std::invalid_argument for a leg not wider than t.
SingleAngleProperties single_angle_properties(double bl, double bs, double t, AngleConnection connection);

// Effective slenderness KL/r of a single angle, clause 10-2-4-5, from
// λa = L/ra:
// - longer leg, planar truss: 72 + 0.75·λa up to λa = 80, else 32 + 1.25·λa;
// - longer leg, box or space truss, and shorter leg: 60 + 0.8·λa up to
//   λa = 75, else 45 + λa;
// - shorter leg with bl/bs < 1.7: plus 6·[(bl/bs)² - 1], and at least
//   0.82·L/rz.
// Shared by the single-angle calculator and the braced-frame designers.
// Throws RuleError "<name>_not_positive" for non-positive lengths or radii
// and std::invalid_argument for a longer leg bl smaller than the shorter leg
// bs (the legs are swapped: the added slenderness would turn negative).
struct AngleSlendernessInput {
    double L = 0;   // member length, mm
    double ra = 0;  // about the axis parallel to the connected leg, mm
    double rz = 0;  // least radius of gyration, mm
    double bl = 0;  // longer leg, mm
    double bs = 0;  // shorter leg, mm
    AngleConnection connection = AngleConnection::LongerLegPlanarTruss;
};

double single_angle_effective_slenderness(const AngleSlendernessInput& in);

// Nominal strength of the single angle: the effective slenderness above, then
// the flexural column curve of clause 10-2-4-3 (compressive_strength_from_slenderness)
// with it; above 200 the state is Invalid and there is no strength. K takes no
// part: the effective slenderness replaces K·L/r.
struct SingleAngleMember {
    double L = 0;   // member length, mm
    double bl = 0;  // longer leg, mm
    double bs = 0;  // shorter leg, mm
    double E = 0;   // MPa
    double Fy = 0;  // MPa
    AngleConnection connection = AngleConnection::LongerLegPlanarTruss;
};

CompressiveStrength single_angle_compressive_strength(const SingleAngleProperties& p,
                                                      const SingleAngleMember& member);

}  // namespace kelvaron::compression

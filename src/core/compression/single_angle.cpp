/*
 * Takes an angle from its leg dimensions to its compressive strength. The section is split into
 * two rectangles to get area, centroid and second moments; the radii found there feed the
 * effective slenderness, which then enters the shared column curve together with the area. The
 * connection is used twice, once to choose ra and once to choose the slenderness formula, so
 * callers must pass the same one to both steps.
 */
#include "core/compression/single_angle.h"

#include "core/common/rule_error.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace kelvaron::compression {

namespace {

double square(double v) { return v * v; }
double cube(double v) { return v * v * v; }

}  // namespace

SingleAngleProperties single_angle_properties(double bl, double bs, double t, AngleConnection connection)
{
    require_positive(t, "t");
    require_positive(bl, "bl");
    require_positive(bs, "bs");
    if (!(bl > t && bs > t)) throw std::invalid_argument("Both legs must be wider than the thickness t.");

    SingleAngleProperties p;
    const double b_rest = bs - t;  // the shorter leg beyond the corner square
    p.Ag = bl * t + b_rest * t;
    p.x_c = (bl * t * t / 2 + b_rest * t * (b_rest / 2 + t)) / p.Ag;
    // Here the corner square goes with the shorter leg instead; the area is the same either way.
    // For 100 x 75 x 10, Ag = 1650 and y_c = (3750 + 49500) / 1650 = 32.27.
    p.y_c = (bs * t * t / 2 + (bl - t) * t * ((bl - t) / 2 + t)) / p.Ag;
    p.Iy = bl * cube(t) / 12 + bl * t * square(p.x_c - t / 2) + t * cube(b_rest) / 12 +
           b_rest * t * square(b_rest / 2 + t - p.x_c);
    p.Ix = t * cube(bl) / 12 + bl * t * square(bl / 2 - p.y_c) + cube(t) * b_rest / 12 +
           b_rest * t * square(p.y_c - t / 2);
    p.rx = std::sqrt(p.Ix / p.Ag);
    p.ry = std::sqrt(p.Iy / p.Ag);
    p.ra = connection == AngleConnection::ShorterLeg ? p.rx : p.ry;
    // Product of inertia of the two legs about the centroidal axes.
    const double Ixy = bl * t * (bl / 2 - p.y_c) * (t / 2 - p.x_c) +
                       b_rest * t * (b_rest / 2 + t - p.x_c) * (t / 2 - p.y_c);
    p.Iz = (p.Ix + p.Iy - std::sqrt(square(p.Ix - p.Iy) + 4 * Ixy * Ixy)) / 2;
    // Must come before the root of Iz: overflow can make it NaN and rounding can take it to 0 or
    // below. The negated form rejects NaN too.
    if (!(std::isfinite(p.Iz) && p.Iz > 0 && std::isfinite(p.Ix) && std::isfinite(p.Iy)))
        throw std::domain_error("The section properties of these dimensions are out of range.");
    p.rz = std::sqrt(p.Iz / p.Ag);
    return p;
}

double single_angle_effective_slenderness(const AngleSlendernessInput& in)
{
    const double L = require_positive(in.L, "L");
    const double ra = require_positive(in.ra, "ra");
    const double rz = require_positive(in.rz, "rz");
    const double bl = require_positive(in.bl, "bl");
    const double bs = require_positive(in.bs, "bs");
    const AngleConnection connection = in.connection;
    if (bl < bs)
        throw std::invalid_argument("The longer leg bl must not be smaller than the shorter leg bs.");

    const double lambda_a = L / ra;
    // Both branches give 132 at 80, so there is no jump.
    if (connection == AngleConnection::LongerLegPlanarTruss)
        return lambda_a <= 80 ? 72 + 0.75 * lambda_a : 32 + 1.25 * lambda_a;

    // Both branches give 120 at 75.
    double klr = lambda_a <= 75 ? 60 + 0.8 * lambda_a : 45 + lambda_a;
    if (connection == AngleConnection::ShorterLeg) {
        const double ratio = bl / bs;
        // The leg check above keeps ratio at 1 or more, so the added term is never negative. For
        // 100 x 75 it is 6 · (1.778 - 1) = 4.67.
        if (ratio < 1.7) {
            klr += 6 * (ratio * ratio - 1);
            // Applied after the addition, so the minimum bounds the total: 116 + 4.67 = 120.67 is
            // raised to 123 when L/rz = 150.
            klr = std::max(klr, 0.82 * L / rz);
        }
    }
    return klr;
}

CompressiveStrength single_angle_compressive_strength(const SingleAngleProperties& p,
                                                      const SingleAngleMember& m)
{
    // Filled by position; the five lengths share one type, so a swapped pair would still compile.
    const double klr = single_angle_effective_slenderness({m.L, p.ra, p.rz, m.bl, m.bs, m.connection});
    return compressive_strength_from_slenderness(klr, p.Ag, m.E, m.Fy);
}

}  // namespace kelvaron::compression

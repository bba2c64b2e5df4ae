// Square box and circular tube.
#include "core/common/numbers.h"
#include "core/sections/checks.h"
#include "core/sections/section_properties.h"

#include <cmath>
#include <stdexcept>

namespace kelvaron::sections {

namespace {

constexpr double pi = 3.14159265358979323846;

// Rows 5 to 8 of a doubly symmetric hollow section: both neutral axes at the
// centre, so every distance is half the outer dimension.
HollowSectionProperties finish(double area, double inertia, double half, double plastic)
{
    HollowSectionProperties p;
    p.area = require_finite(area, Quantity::SectionArea);
    p.inertia = require_finite(inertia, Quantity::SecondMoment);
    p.elastic_modulus = require_finite(inertia / half, Quantity::SectionModulus);
    p.plastic_modulus = require_finite(plastic, Quantity::SectionModulus);
    p.elastic_axis = half;
    p.plastic_axis = half;
    p.tensile_fibre = half;
    p.compressive_fibre = half;
    p.radius_of_gyration = require_finite(std::sqrt(inertia / area), Quantity::RadiusOfGyration);
    return p;
}

}  // namespace

bool is_valid(const BoxInput& in)
{
    return detail::all_positive({in.B, in.t}) && in.t < in.B / 2;
}

bool is_valid(const PipeInput& in)
{
    return detail::all_positive({in.D, in.t}) && in.t < in.D / 2;
}

HollowSectionProperties calculate_section_properties(const BoxInput& in)
{
    if (!is_valid(in)) {
        throw std::invalid_argument(
            "The outer width and the wall thickness must be greater than zero, and the "
            "thickness less than half the outer width.");
    }
    const double B = in.B;
    const double t = in.t;
    const double hole = B - 2 * t;
    // The solid square B x B less the hole h x h, h = B − 2t. The differences
    // B⁴ − h⁴ and B³ − h³ are taken with their factor B − h = 2t written out,
    // (B − h)(B + h)(B² + h²) and (B − h)(B² + B·h + h²): subtracting the two
    // powers would lose every digit of a wall thin beside B.
    const double area = 4 * t * (B - t);
    const double inertia = 2 * t * (B + hole) * (B * B + hole * hole) / 12;
    // First moment of each half about the centre line: two half side walls
    // B/2 x t with their centroids B/4 away, and one flange (B − 2t) x t with
    // its centroid B/2 − t/2 away; both halves together give (B³ − h³)/4.
    const double plastic = 2 * t * (B * B + B * hole + hole * hole) / 4;
    return finish(area, inertia, B / 2, plastic);
}

HollowSectionProperties calculate_section_properties(const PipeInput& in)
{
    if (!is_valid(in)) {
        throw std::invalid_argument(
            "The outer diameter and the wall thickness must be greater than zero, and the "
            "thickness less than half the outer diameter.");
    }
    const double D = in.D;
    const double t = in.t;
    const double bore = D - 2 * t;
    // π(D⁴ − d⁴)/64 and (D³ − d³)/6 with the factor D − d = 2t written out,
    // as for the box.
    const double area = pi * t * (D - t);
    const double inertia = pi * 2 * t * (D + bore) * (D * D + bore * bore) / 64;
    const double plastic = 2 * t * (D * D + D * bore + bore * bore) / 6;
    return finish(area, inertia, D / 2, plastic);
}

}  // namespace kelvaron::sections

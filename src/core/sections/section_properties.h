#pragma once
// Geometric properties of sections built from plates or hollow sections, from
// their dimensions in millimetres. Areas in mm², second moments in mm⁴, section
// moduli in mm³, distances and radii in mm.
//
// Each calculate_section_properties() checks its inputs with the matching
// is_valid() and throws std::invalid_argument when they break it; a result
// that is not finite (a power of a huge input overflowing double precision)
// throws kelvaron::NonFiniteValue naming the quantity.
#include "core/sections/plastic_modulus.h"

namespace kelvaron::sections {

// Square box: outer width B, uniform wall t, square corners.
struct BoxInput {
    double B = 0;
    double t = 0;
};

// Circular tube: outer diameter D, uniform wall t.
struct PipeInput {
    double D = 0;
    double t = 0;
};

// Hollow sections are symmetric about every axis through their centre, so one
// value stands for both principal axes.
struct HollowSectionProperties {
    double area = 0;               // A
    double inertia = 0;            // I = Ix = Iy
    double elastic_modulus = 0;    // S = Sx = Sy
    double plastic_modulus = 0;    // Z = Zx = Zy
    double elastic_axis = 0;       // elastic neutral axis from the outer edge
    double plastic_axis = 0;       // plastic neutral axis from the outer edge
    double tensile_fibre = 0;      // extreme tensile fibre from the neutral axis
    double compressive_fibre = 0;  // extreme compressive fibre from the neutral axis
    double radius_of_gyration = 0; // r = rx = ry
};

// B > 0, t > 0 and t < B/2.
bool is_valid(const BoxInput& in);
// D > 0, t > 0 and t < D/2.
bool is_valid(const PipeInput& in);

HollowSectionProperties calculate_section_properties(const BoxInput& in);
HollowSectionProperties calculate_section_properties(const PipeInput& in);

// Doubly symmetric I: two flanges bf x tf and a web tw between them over the
// clear height hw; total depth h = hw + 2·tf. x is the strong axis.
struct ISectionInput {
    double bf = 0;
    double tf = 0;
    double hw = 0;
    double tw = 0;
};

struct ISectionProperties {
    double area = 0;
    double Ix = 0;
    double Iy = 0;
    double Sx = 0;
    double Sy = 0;
    double Zx = 0;
    double Zy = 0;
    double yc = 0;                 // elastic neutral axis from the bottom face
    double yp = 0;                 // plastic neutral axis from the bottom face
    double tensile_fibre = 0;      // h − yc
    double compressive_fibre = 0;  // yc
    double rx = 0;
    double ry = 0;
};

// Every dimension greater than zero; a web wider than the flanges is allowed.
bool is_valid(const ISectionInput& in);

ISectionProperties calculate_section_properties(const ISectionInput& in);

// I with unequal flanges: the plates of plastic_modulus.h.
struct UnequalFlangeIProperties {
    double area = 0;
    double Ix = 0;
    double Iy = 0;
    double Sx_top = 0;             // Ix/(h − yc)
    double Sx_bot = 0;             // Ix/yc
    double Sy = 0;
    double Zx = 0;
    double Zy = 0;
    double yc = 0;                 // elastic neutral axis from the bottom face
    double yp = 0;                 // plastic neutral axis from the bottom face
    double tensile_fibre = 0;      // h − yc, to the top face
    double compressive_fibre = 0;  // yc, to the bottom face
    double rx = 0;
    double ry = 0;
};

UnequalFlangeIProperties calculate_section_properties(const UnequalFlangeI& in);

// Channel built from plates: a web tw thick over the full depth
// h = hw + 2·tf, and two flanges tf thick projecting bf beyond the web, so the
// overall width is tw + bf. x runs from the back of the web towards the flange
// tips; the x axis (strong axis) is the axis of symmetry at mid-depth.
struct ChannelInput {
    double bf = 0;
    double tf = 0;
    double hw = 0;
    double tw = 0;
};

struct ChannelProperties {
    double area = 0;  // A_g
    double xc = 0;    // elastic centroid from the back of the web
    double yc = 0;    // from the axis of symmetry: always 0
    double Ix = 0;
    double Iy = 0;    // about the vertical axis through xc
    double rx = 0;
    double ry = 0;
    double Sx = 0;
    double Sy = 0;    // Iy over the larger distance from xc to an outer face
    double Zx = 0;
    double Zy = 0;
    double xp = 0;    // plastic neutral axis for Zy, from the back of the web
};

// Every dimension greater than zero.
bool is_valid(const ChannelInput& in);

ChannelProperties calculate_section_properties(const ChannelInput& in);

// The plate geometry of a channel, the one every channel rule uses (the
// section-property window, the 10-2-4-3 compression shapes and the torsional
// rules): the web tw x h over the full depth h = hw + 2·tf with its back at
// x = 0, two flanges bf x tf standing out from the web face (x from tw to
// tw + bf) at the top and bottom.
//   A  = 2·bf·tf + h·tw
//   xc = [2·bf·tf·(tw + bf/2) + h·tw·tw/2] / A
//   Ix = 2·[bf·tf³/12 + bf·tf·((h - tf)/2)²] + tw·h³/12
//   Iy = 2·[tf·bf³/12 + bf·tf·(tw + bf/2 - xc)²] + h·tw³/12 + h·tw·(xc - tw/2)²
// Ix is about the axis of symmetry at mid-depth, Iy about the vertical axis
// through xc. Throws std::invalid_argument unless every dimension is greater
// than zero and kelvaron::NonFiniteValue when a value overflows.
struct ChannelGeometry {
    double h = 0;     // full depth hw + 2·tf
    double area = 0;
    double xc = 0;    // centroid from the back of the web
    double Ix = 0;
    double Iy = 0;
};

ChannelGeometry channel_geometry(const ChannelInput& in);

}  // namespace kelvaron::sections

// Channel built from a web plate over the full depth and two flange plates.
#include "core/common/numbers.h"
#include "core/sections/checks.h"
#include "core/sections/section_properties.h"

#include <algorithm>
#include <cmath>

namespace kelvaron::sections {

bool is_valid(const ChannelInput& in)
{
    return detail::all_positive({in.bf, in.tf, in.hw, in.tw});
}

ChannelGeometry channel_geometry(const ChannelInput& in)
{
    detail::require_valid_plates(is_valid(in));
    const double bf = in.bf;
    const double tf = in.tf;
    const double tw = in.tw;
    const double h = in.hw + 2 * tf;
    const double a_flange = bf * tf;
    const double a_web = h * tw;

    ChannelGeometry g;
    g.h = h;
    g.area = 2 * a_flange + a_web;
    g.xc = (2 * a_flange * (tw + bf / 2) + a_web * tw / 2) / g.area;
    // The web's own terms take the full depth h, the same rectangle whose area
    // is h·tw; the flanges start at the inner face of the web.
    g.Ix = 2 * (bf * std::pow(tf, 3) / 12 + a_flange * std::pow(h / 2 - tf / 2, 2)) +
           tw * std::pow(h, 3) / 12;
    g.Iy = 2 * (tf * std::pow(bf, 3) / 12 + a_flange * std::pow(tw + bf / 2 - g.xc, 2)) +
           h * std::pow(tw, 3) / 12 + a_web * std::pow(g.xc - tw / 2, 2);
    for (auto [value, name] : {std::pair{g.area, Quantity::SectionArea}, {g.xc, Quantity::NeutralAxis},
                               {g.Ix, Quantity::SecondMoment}, {g.Iy, Quantity::SecondMoment}}) {
        require_finite(value, name);
    }
    return g;
}

ChannelProperties calculate_section_properties(const ChannelInput& in)
{
    const ChannelGeometry g = channel_geometry(in);
    const double bf = in.bf;
    const double tf = in.tf;
    const double tw = in.tw;
    const double h = g.h;
    const double a_flange = bf * tf;
    const double a_web = h * tw;

    ChannelProperties p;
    p.area = g.area;
    p.xc = g.xc;
    p.yc = 0;
    p.Ix = g.Ix;
    p.Iy = g.Iy;
    p.rx = std::sqrt(p.Ix / p.area);
    p.ry = std::sqrt(p.Iy / p.area);
    p.Sx = p.Ix / (h / 2);
    p.Sy = p.Iy / std::max(p.xc, tw + bf - p.xc);

    // Strong axis: the plastic axis is the axis of symmetry. Each flange adds
    // its area times the distance of its centroid, (h − tf)/2; each half of
    // the web tw·h/2 with its centroid h/4 away.
    p.Zx = 2 * a_flange * (h / 2 - tf / 2) + tw * std::pow(h, 2) / 4;

    // Weak axis: the plastic axis is the vertical line with half of the area
    // on either side. Counted from the back of the web, the web comes first
    // (h high); it holds half of the area when h·tw ≥ A_g/2, else the axis
    // lies in the flanges (2·tf high together).
    const double half = p.area / 2;
    if (a_web >= half) {
        p.xp = half / h;
        const double left = p.xp;
        const double right = tw - p.xp;
        p.Zy = h * (left * left + right * right) / 2 + 2 * a_flange * (tw + bf / 2 - p.xp);
    } else {
        p.xp = tw + (half - a_web) / (2 * tf);
        const double left = p.xp - tw;
        const double right = tw + bf - p.xp;
        p.Zy = a_web * (p.xp - tw / 2) + 2 * tf * (left * left + right * right) / 2;
    }

    for (auto [value, name] :
         {std::pair{p.area, Quantity::SectionArea}, {p.xc, Quantity::NeutralAxis}, {p.Ix, Quantity::SecondMoment},
          {p.Iy, Quantity::SecondMoment}, {p.rx, Quantity::RadiusOfGyration},
          {p.ry, Quantity::RadiusOfGyration}, {p.Sx, Quantity::SectionModulus},
          {p.Sy, Quantity::SectionModulus}, {p.Zx, Quantity::SectionModulus},
          {p.Zy, Quantity::SectionModulus}, {p.xp, Quantity::NeutralAxis}}) {
        require_finite(value, name);
    }
    return p;
}

}  // namespace kelvaron::sections

// I sections built from three plates: equal and unequal flanges.
#include "core/common/numbers.h"
#include "core/sections/checks.h"
#include "core/sections/section_properties.h"

#include <algorithm>
#include <cmath>

namespace kelvaron::sections {

bool is_valid(const ISectionInput& in)
{
    return detail::all_positive({in.bf, in.tf, in.hw, in.tw});
}

ISectionProperties calculate_section_properties(const ISectionInput& in)
{
    detail::require_valid_plates(is_valid(in));
    const double bf = in.bf;
    const double tf = in.tf;
    const double hw = in.hw;
    const double tw = in.tw;
    const double h = hw + 2 * tf;

    ISectionProperties p;
    p.area = 2 * bf * tf + hw * tw;
    // The full rectangle bf x h less the two rectangles beside the web,
    // (bf·h³ − (bf − tw)·hw³)/12; with a web wider than the flanges
    // (bf − tw < 0) the same expression adds the parts of the web that stand
    // out beyond the flange tips. Written as bf·(h³ − hw³) + tw·hw³ with
    // h³ − hw³ = (h − hw)(h² + h·hw + hw²) and h − hw = 2·tf, so that thin
    // flanges keep their digits instead of vanishing in the difference.
    p.Ix = (bf * 2 * tf * (h * h + h * hw + hw * hw) + tw * std::pow(hw, 3)) / 12;
    p.Iy = (2 * tf * std::pow(bf, 3) + hw * std::pow(tw, 3)) / 12;
    p.Sx = p.Ix / (h / 2);
    // The extreme fibre for the weak axis is the flange tip, or the face of
    // the web where the web is the wider plate.
    p.Sy = p.Iy / (std::max(bf, tw) / 2);
    p.Zx = bf * tf * (h - tf) + tw * std::pow(hw, 2) / 4;
    p.Zy = std::pow(bf, 2) * tf / 2 + std::pow(tw, 2) * hw / 4;
    p.yc = h / 2;
    p.yp = p.yc;
    p.tensile_fibre = h - p.yc;
    p.compressive_fibre = p.yc;
    p.rx = std::sqrt(p.Ix / p.area);
    p.ry = std::sqrt(p.Iy / p.area);

    for (auto [value, name] : {std::pair{p.area, Quantity::SectionArea}, {p.Ix, Quantity::SecondMoment},
                               {p.Iy, Quantity::SecondMoment}, {p.Sx, Quantity::SectionModulus},
                               {p.Sy, Quantity::SectionModulus}, {p.Zx, Quantity::SectionModulus},
                               {p.Zy, Quantity::SectionModulus}, {p.yc, Quantity::NeutralAxis},
                               {p.rx, Quantity::RadiusOfGyration}, {p.ry, Quantity::RadiusOfGyration}}) {
        require_finite(value, name);
    }
    return p;
}

UnequalFlangeIProperties calculate_section_properties(const UnequalFlangeI& in)
{
    detail::require_valid_plates(is_valid(in));
    const double h = in.hw + in.tf_top + in.tf_bot;
    const double a_top = in.bf_top * in.tf_top;
    const double a_bot = in.bf_bot * in.tf_bot;
    const double a_web = in.hw * in.tw;

    UnequalFlangeIProperties p;
    p.area = a_top + a_bot + a_web;
    p.yc = (a_top * (h - in.tf_top / 2) + a_web * (in.tf_bot + in.hw / 2) + a_bot * in.tf_bot / 2) /
           p.area;
    // Each plate about its own centroid plus its area times the square of the
    // distance to the elastic neutral axis.
    p.Ix = in.bf_top * std::pow(in.tf_top, 3) / 12 +
           a_top * std::pow(h - in.tf_top / 2 - p.yc, 2) +
           in.bf_bot * std::pow(in.tf_bot, 3) / 12 + a_bot * std::pow(p.yc - in.tf_bot / 2, 2) +
           in.tw * std::pow(in.hw, 3) / 12 + a_web * std::pow(p.yc - in.tf_bot - in.hw / 2, 2);
    // All three plates are centred on the web's centre line.
    p.Iy = (in.tf_top * std::pow(in.bf_top, 3) + in.tf_bot * std::pow(in.bf_bot, 3) +
            in.hw * std::pow(in.tw, 3)) /
           12;
    p.Sx_top = p.Ix / (h - p.yc);
    p.Sx_bot = p.Ix / p.yc;
    // Extreme fibre for the weak axis: the tip of the wider flange, or the
    // face of the web where the web is wider than both flanges.
    p.Sy = p.Iy / (std::max({in.bf_top, in.bf_bot, in.tw}) / 2);
    const PlasticAxis plastic = calculate_zx_asymmetric(in);
    p.yp = plastic.yp;
    p.Zx = plastic.Zx;
    // The vertical axis halves every plate; each half adds its area times a
    // quarter of the plate's width.
    p.Zy = (std::pow(in.bf_top, 2) * in.tf_top + std::pow(in.bf_bot, 2) * in.tf_bot +
            std::pow(in.tw, 2) * in.hw) /
           4;
    p.tensile_fibre = h - p.yc;
    p.compressive_fibre = p.yc;
    p.rx = std::sqrt(p.Ix / p.area);
    p.ry = std::sqrt(p.Iy / p.area);

    for (auto [value, name] :
         {std::pair{p.area, Quantity::SectionArea}, {p.Ix, Quantity::SecondMoment},
          {p.Iy, Quantity::SecondMoment}, {p.Sx_top, Quantity::SectionModulus},
          {p.Sx_bot, Quantity::SectionModulus}, {p.Sy, Quantity::SectionModulus},
          {p.Zy, Quantity::SectionModulus}, {p.yc, Quantity::NeutralAxis},
          {p.tensile_fibre, Quantity::NeutralAxis},
          {p.rx, Quantity::RadiusOfGyration}, {p.ry, Quantity::RadiusOfGyration}}) {
        require_finite(value, name);
    }
    return p;
}

}  // namespace kelvaron::sections

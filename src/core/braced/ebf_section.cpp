#include "core/braced/ebf_section.h"

#include "core/common/rule_error.h"
#include "core/sections/section_properties.h"

#include <algorithm>
#include <cmath>

namespace kelvaron::braced {

EbfShape parse_ebf_shape(std::string_view english_item)
{
    if (english_item == "I-Shape") return EbfShape::IShape;
    if (english_item == "Box") return EbfShape::Box;
    throw RuleError("unknown_shape");
}

EbfSectionProperties ebf_section_properties(const EbfSectionInput& in)
{
    EbfSectionProperties p;
    if (in.shape == EbfShape::IShape) {
        const sections::ISectionInput plates{in.bf, in.tf, in.hw, in.tw};
        // The error lists tw before hw, while the initializer above takes hw before tw.
        if (!sections::is_valid(plates)) throw RuleError("i_dimensions_not_positive", {in.bf, in.tf, in.tw, in.hw});
        const sections::ISectionProperties s = sections::calculate_section_properties(plates);
        p.Ag = s.area;
        p.Ix = s.Ix;
        p.Iy = s.Iy;
        p.rx = s.rx;
        p.ry = s.ry;
        p.Zx = s.Zx;
        p.Zy = s.Zy;
        p.h = in.hw + 2 * in.tf;
        p.web_height = in.hw;
        p.web_thickness = in.tw;
        p.web_area = in.hw * in.tw;
    } else {
        const sections::BoxInput box{in.B, in.t};
        if (!sections::is_valid(box)) throw RuleError("box_dimensions_not_positive", {in.B, in.t});
        const sections::HollowSectionProperties s = sections::calculate_section_properties(box);
        p.Ag = s.area;
        p.Ix = p.Iy = s.inertia;
        p.rx = p.ry = s.radius_of_gyration;
        p.Zx = p.Zy = s.plastic_modulus;
        p.h = in.B;
        p.web_height = in.B - 2 * in.t;
        p.web_thickness = in.t;
        // Both webs count: B = 200 and t = 10 give a web height of 180 and an area of 2 * 180 * 10
        // = 3600.
        p.web_area = 2 * p.web_height * in.t;
    }
    p.r_min = std::min(p.rx, p.ry);
    return p;
}

void require_material(const EbfMaterial& m)
{
    require_positive(m.Fy, "yield_stress");
    require_positive(m.E, "modulus");
    require_positive(m.Ry, "expected_yield_ratio");
}

EbfBuckling ebf_buckling(const EbfSectionProperties& p, const EbfMaterial& m, double K, double L)
{
    require_non_negative(K, "effective_length_factor");
    require_non_negative(L, "length");
    EbfBuckling b;
    // r_min > 0 for every valid section.
    b.KLr = K * L / p.r_min;
    // Finite K and L can still overflow in the product. A NaN must also stop here, because it
    // would compare false against the limit below and reach the strength calculation.
    if (!std::isfinite(b.KLr)) throw RuleError("slenderness_not_finite", {K, L});
    // Past the limit only KLr is filled: the optionals stay empty, phiPn stays 0 and state stays
    // Invalid. A slenderness exactly at the limit is still calculated.
    if (b.KLr > compression::kMaxSlenderness) return b;
    const compression::CompressiveStrength s =
        compression::compressive_strength_from_slenderness(b.KLr, p.Ag, m.E, m.Fy);
    b.state = s.state;
    b.Fe = s.fe;
    b.Fcr = s.fcr;
    b.Pn = s.pn;
    b.phiPn = s.pn ? kPhiCompression * *s.pn : 0.0;
    return b;
}

}  // namespace kelvaron::braced

/*
 * Turns the geometry and materials of a slab on a steel beam into the quantities the connector
 * checks need. evaluate_slab drives the path: the steel area and the effective width come first,
 * because the shear demand takes both, and the concrete modulus is added last. Each step validates
 * just the inputs it reads and throws on the first bad one, so the call order also decides which
 * error a caller sees. The functions share no state and can be called on their own.
 */
#include "core/composite/slab.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"

namespace kelvaron::composite {

namespace {

// Half the spacing keeps neighbouring beams from claiming the same strip of slab. With L = 8000
// and a spacing of 3000 the side is min(1000, 1500) = 1000 mm.
double side_width(double L, double spacing) { return std::min(L * kSpanFractionPerSide, spacing / 2.0); }

}  // namespace

SlabWidth slab_effective_width(const SlabWidthInput& in)
{
    SlabWidth w;
    // Typed mode returns before the span, spacings and edge distance are read, so bad values there
    // do not refuse a typed width.
    if (in.mode == WidthMode::Typed) {
        w.be = require_positive(in.be_typed, "typed_width");
        if (in.beam == BeamPosition::Internal) {
            w.side1 = w.be / 2.0;
            w.side2 = w.be / 2.0;
        } else {
            w.side1 = w.be;
        }
        return w;
    }
    const double L = require_positive(in.L, "span");
    const double s1 = require_positive(in.s1, "spacing");
    if (in.beam == BeamPosition::Internal) {
        w.side1 = side_width(L, s1);
        // The second spacing is validated only when given; an absent one copies side1, whereas a
        // given zero is refused.
        w.side2 = in.s2 ? side_width(L, require_positive(*in.s2, "spacing_right")) : w.side1;
    } else {
        const double edge = require_non_negative(in.edge, "edge_distance");
        if (in.edge_rule == EdgeRule::TwoSided) {
            // The edge distance is taken whole, not halved, as no other beam shares that strip. L
            // = 8000, s1 = 3000 and edge = 400 give 400 + 1000 = 1400 mm.
            w.side1 = std::min(L * kSpanFractionPerSide, edge);
            w.side2 = side_width(L, s1);
        } else {
            // The same numbers give min(1000, 400) = 400 mm here, and side2 stays 0.
            w.side1 = std::min(side_width(L, s1), edge);
        }
    }
    w.be = require_finite(w.side1 + w.side2, Quantity::Length);
    return w;
}

double manual_steel_area(const ISectionPlates& p)
{
    const double d = require_positive(p.d, "d");
    const double tw = require_positive(p.tw, "tw");
    double flanges = 0.0, web_height = 0.0;
    if (p.shape == ISectionShape::Symmetric) {
        const double bf = require_positive(p.bf, "bf"), tf = require_positive(p.tf, "tf");
        flanges = 2.0 * bf * tf;
        web_height = d - 2.0 * tf;
    } else {
        const double bft = require_positive(p.bft, "bft"), tft = require_positive(p.tft, "tft");
        const double bfb = require_positive(p.bfb, "bfb"), tfb = require_positive(p.tfb, "tfb");
        flanges = bft * tft + bfb * tfb;
        web_height = d - tft - tfb;
    }
    // Positive plates can still fill the depth: d = 300 with two 150 mm flanges leaves 0 and is
    // refused. The negated test also catches NaN.
    if (!(web_height > 0.0)) throw RuleError("web_height_not_positive", {web_height});
    return require_finite(flanges + web_height * tw, Quantity::SectionArea);
}

double concrete_modulus(double fc)
{
    return require_finite(kConcreteModulusFactor * std::sqrt(require_positive(fc, "fc")), Quantity::ElasticModulus);
}

SlabShearDemand slab_shear_demand(const SlabShearInput& in)
{
    const double fc = require_positive(in.fc, "fc");
    const double Fy = require_positive(in.Fy, "fy");
    const double As = require_positive(in.As, "steel_area");
    const double ts = require_positive(in.ts, "ts");
    // Zero width is accepted, unlike the other inputs, and leads to Ac = 0 and Vu = 0; a caller
    // needing a demand must test for that.
    const double be = require_non_negative(in.be, "effective_width");
    SlabShearDemand s;
    s.Ac = require_finite(be * ts, Quantity::SectionArea);
    s.concrete_crushing = require_finite(units::kN_from_N(kConcreteStressBlock * fc * s.Ac), Quantity::Strength);
    s.steel_yielding = require_finite(units::kN_from_N(Fy * As), Quantity::Strength);
    s.Vu = std::min(s.concrete_crushing, s.steel_yielding);
    return s;
}

double steel_area(const SteelBeam& beam)
{
    if (beam.from_plates) return manual_steel_area(beam.plates);
    return require_positive(beam.As_typed, "steel_area");
}

CompositeSlabResult evaluate_slab(const CompositeSlab& slab)
{
    CompositeSlabResult r;
    r.As = steel_area(slab.beam);
    r.width = slab_effective_width(slab.width);
    // The braces fill SlabShearInput by position (fc, Fy, As, be, ts), so reordering its fields
    // would silently swap values of the same type.
    r.demand = slab_shear_demand({slab.fc, slab.Fy, r.As, r.width.be, slab.ts});
    r.Ec = concrete_modulus(slab.fc);
    return r;
}

WidthMode parse_width_mode(std::string_view english)
{
    return english == "Automatic" ? WidthMode::Automatic : WidthMode::Typed;
}

// Text that does not match exactly selects Edge, which makes slab_effective_width read the edge
// distance and ignore s2.
BeamPosition parse_beam_position(std::string_view english)
{
    return english == "Internal Beam" ? BeamPosition::Internal : BeamPosition::Edge;
}

ISectionShape parse_section_shape(std::string_view english)
{
    return english == "Symmetric I-Section" ? ISectionShape::Symmetric : ISectionShape::Asymmetric;
}

}  // namespace kelvaron::composite

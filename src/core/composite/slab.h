#pragma once
// The concrete slab of a composite beam, clause 10-2-8-3 of the national
// building regulations, part 10 (1401): the effective slab width, the steel
// area of an I-section typed plate by plate, the modulus of the concrete and
// the horizontal shear that the connectors carry between the points of zero
// and maximum moment.
//
//   each side of an internal beam:  be_side = min(L/8, s/2)
//   edge beam, two-sided rule:      be = min(L/8, edge) + min(L/8, s1/2)
//   edge beam, single-sided rule:   be = min(L/8, s1/2, edge)
//   symmetric I:    As = 2 bf tf + (d - 2 tf) tw
//   asymmetric I:   As = bft tft + (d - tft - tfb) tw + bfb tfb
//   Ec = 4700 sqrt(f'c)                                   MPa
//   Vu = min(0.85 f'c be ts, Fy As) / 1000                kN
//
// The two-sided rule is the regulation's: the slab-edge side of an edge beam
// is bounded by L/8 and the edge distance, the other side by L/8 and half
// the distance to the adjacent beam. The single-sided rule bounds the whole
// width by the edge distance, so a beam at the slab edge gets no slab at
// all; it is kept only for comparison and no calculator uses it.
#include <optional>
#include <string_view>

namespace kelvaron::composite {

// Each side of the beam takes at most this fraction of the span.
inline constexpr double kSpanFractionPerSide = 1.0 / 8.0;
// Ec = kConcreteModulusFactor sqrt(f'c), MPa.
inline constexpr double kConcreteModulusFactor = 4700.0;
// The slab crushes at 0.85 f'c.
inline constexpr double kConcreteStressBlock = 0.85;

enum class WidthMode { Automatic, Typed };
enum class BeamPosition { Internal, Edge };
enum class EdgeRule { TwoSided, SingleSided };
enum class ISectionShape { Symmetric, Asymmetric };

struct SlabWidthInput {
    WidthMode mode = WidthMode::Automatic;
    BeamPosition beam = BeamPosition::Internal;
    double L = 0;                  // span, mm
    double s1 = 0;                 // spacing to the (first) adjacent beam, mm
    std::optional<double> s2;      // internal beam: spacing on the second side; none: equal to s1
    double edge = 0;               // edge beam: beam to the free slab edge, mm (0 allowed)
    double be_typed = 0;           // typed width mode, mm
    EdgeRule edge_rule = EdgeRule::TwoSided;
};

struct SlabWidth {
    // Internal beam: the first (left) and second (right) side. Edge beam:
    // side1 toward the slab edge, side2 toward the adjacent beam (two-sided
    // rule) or 0 (single-sided rule, typed width).
    double side1 = 0;
    double side2 = 0;
    double be = 0;  // total, mm
};

// The effective slab width. Typed mode: be as typed, halved on the two
// sides of an internal beam, all on side1 of an edge beam. Throws RuleError
// ("span_not_positive", "spacing_not_positive", "spacing_right_not_positive",
// "edge_distance_negative", "typed_width_not_positive") for values the
// chosen mode reads.
SlabWidth slab_effective_width(const SlabWidthInput& in);

struct ISectionPlates {
    ISectionShape shape = ISectionShape::Symmetric;
    double d = 0, tw = 0;     // depth and web thickness, mm
    double bf = 0, tf = 0;    // symmetric: each flange
    double bft = 0, tft = 0;  // asymmetric: top flange
    double bfb = 0, tfb = 0;  // asymmetric: bottom flange
};

// The area of the plates of the chosen shape (only those are read), mm².
// Throws RuleError "<plate>_not_positive" for a plate that is not positive
// and "web_height_not_positive" when the flanges take the whole depth.
double manual_steel_area(const ISectionPlates& p);

// Ec = 4700 sqrt(f'c), MPa. Throws RuleError "fc_not_positive".
double concrete_modulus(double fc);

struct SlabShearInput {
    double fc = 0;  // MPa
    double Fy = 0;  // MPa
    double As = 0;  // mm²
    double be = 0;  // mm (0 allowed: no slab)
    double ts = 0;  // mm
};

struct SlabShearDemand {
    double Ac = 0;                 // be ts, mm²
    double concrete_crushing = 0;  // 0.85 f'c Ac, kN
    double steel_yielding = 0;     // Fy As, kN
    double Vu = 0;                 // the smaller, kN
};

// The horizontal shear the connectors carry. Throws RuleError for a
// non-positive f'c, Fy, As or ts or a negative width.
SlabShearDemand slab_shear_demand(const SlabShearInput& in);

// The steel beam: its area typed, or computed from its plates.
struct SteelBeam {
    bool from_plates = false;
    ISectionPlates plates;
    double As_typed = 0;  // mm²
};

// The typed area or manual_steel_area of the plates. Throws RuleError
// "steel_area_not_positive" for a typed area that is not positive.
double steel_area(const SteelBeam& beam);

// A slab acting with a steel beam, as every connector check reads it.
struct CompositeSlab {
    SlabWidthInput width;
    SteelBeam beam;
    double fc = 0;  // MPa
    double Fy = 0;  // MPa
    double ts = 0;  // mm
};

struct CompositeSlabResult {
    double As = 0;  // mm²
    SlabWidth width;
    SlabShearDemand demand;
    double Ec = 0;  // MPa
};

// The steel area, the effective width, the shear demand and Ec together.
CompositeSlabResult evaluate_slab(const CompositeSlab& slab);

// Options recognised by their English item texts; any other text takes the
// last branch: "Automatic" (else typed), "Internal Beam" (else edge),
// "Symmetric I-Section" (else asymmetric).
WidthMode parse_width_mode(std::string_view english);
BeamPosition parse_beam_position(std::string_view english);
ISectionShape parse_section_shape(std::string_view english);

}  // namespace kelvaron::composite

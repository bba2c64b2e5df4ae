/*
 * Checks slab widths, steel areas, concrete modulus and slab shear demand against hand-worked
 * numbers. Small builders or literal tables make the inputs, each library call works on its own
 * argument, and results are mostly compared as two-decimal text, so the expected strings match the
 * rounding users of format_fixed see. Refused input is recognised by the code carried in a
 * RuleError or by the throw alone. The tests share no mutable state and can run in any order.
 */
#include "core/composite/slab.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

using namespace kelvaron::composite;
using kelvaron::format_fixed;
using kelvaron::RuleError;

namespace {

// Fills an input for automatic mode and leaves be_typed at its default. An empty s2 makes the
// second side of an internal beam reuse s1: with s1 1999.98 both sides come out at 999.99. For an
// internal beam the edge argument is a mere placeholder, which is why those rows pass 0.
SlabWidthInput automatic(BeamPosition beam, double L, double s1, std::optional<double> s2, double edge,
                         EdgeRule rule = EdgeRule::TwoSided)
{
    SlabWidthInput in;
    in.mode = WidthMode::Automatic;
    in.beam = beam;
    in.L = L;
    in.s1 = s1;
    in.s2 = s2;
    in.edge = edge;
    in.edge_rule = rule;
    return in;
}

// Turns the outcome into one comparable string: the rule code when the input is refused, "none"
// when it is accepted. Another exception type is not caught here and fails the calling test.
std::string refusal_of(const SlabWidthInput& in)
{
    try {
        slab_effective_width(in);
    } catch (const RuleError& e) {
        return e.code();
    }
    return "none";
}

}  // namespace

TEST(SlabEffectiveWidth, AutomaticWidthsOnEachSideOfTheBranchLimits)
{
    struct Case {
        const char* what;
        SlabWidthInput in;
        // Expected texts in the order first side, second side, total. For an edge beam the first
        // side is the one towards the slab edge; under the single-sided rule it carries the whole
        // width and the second side is 0.
        const char *side1, *side2, *be;
    };
    const auto I = BeamPosition::Internal;
    const auto E = BeamPosition::Edge;
    const Case cases[] = {
        // L 8000: L/8 = 1000 governs over s/2 = 1500 on both sides.
        {"internal, equal", automatic(I, 8000, 3000, std::nullopt, 0), "1000.00", "1000.00", "2000.00"},
        // s2 1600: 1600/2 = 800 governs the second side.
        {"internal, unequal", automatic(I, 8000, 3000, 1600.0, 0), "1000.00", "800.00", "1800.00"},
        // The same spacings the other way round.
        {"internal, unequal mirrored", automatic(I, 8000, 1600, 3000.0, 0), "800.00", "1000.00", "1800.00"},
        // s/2 against L/8 = 1000: at, just below and just above.
        {"s/2 at L/8", automatic(I, 8000, 2000, std::nullopt, 0), "1000.00", "1000.00", "2000.00"},
        {"s/2 below L/8", automatic(I, 8000, 1999.98, std::nullopt, 0), "999.99", "999.99", "1999.98"},
        {"s/2 above L/8", automatic(I, 8000, 2000.02, std::nullopt, 0), "1000.00", "1000.00", "2000.00"},
        // Edge beam, two-sided: min(1000, 400) + min(1000, 1500) = 400 + 1000.
        {"edge 400", automatic(E, 8000, 3000, std::nullopt, 400), "400.00", "1000.00", "1400.00"},
        // A beam at the slab edge keeps the slab on its other side.
        {"edge 0", automatic(E, 8000, 3000, std::nullopt, 0), "0.00", "1000.00", "1000.00"},
        // The edge distance against L/8 = 1000.
        {"edge at L/8", automatic(E, 8000, 3000, std::nullopt, 1000), "1000.00", "1000.00", "2000.00"},
        {"edge below L/8", automatic(E, 8000, 3000, std::nullopt, 999), "999.00", "1000.00", "1999.00"},
        {"edge above L/8", automatic(E, 8000, 3000, std::nullopt, 1001), "1000.00", "1000.00", "2000.00"},
        // Edge beam with s1/2 = 800 below L/8 on the adjacent side.
        {"edge, narrow spacing", automatic(E, 8000, 1600, std::nullopt, 400), "400.00", "800.00", "1200.00"},
        // The single-sided rule bounds the whole width: min(1000, 1500, 400).
        {"single-sided 400", automatic(E, 8000, 3000, std::nullopt, 400, EdgeRule::SingleSided), "400.00", "0.00",
         "400.00"},
        {"single-sided 0", automatic(E, 8000, 3000, std::nullopt, 0, EdgeRule::SingleSided), "0.00", "0.00", "0.00"},
    };
    for (const auto& c : cases) {
        // Adds the row's label to a failure message, since the expectations below are shared by
        // the whole table.
        SCOPED_TRACE(c.what);
        const SlabWidth w = slab_effective_width(c.in);
        EXPECT_EQ(format_fixed(w.side1), c.side1);
        EXPECT_EQ(format_fixed(w.side2), c.side2);
        EXPECT_EQ(format_fixed(w.be), c.be);
    }
}

TEST(SlabEffectiveWidth, TypedWidthIsHalvedForAnInternalBeamOnly)
{
    SlabWidthInput in;
    in.mode = WidthMode::Typed;
    in.be_typed = 1500;
    // A negative span would be refused if it were read, so acceptance here proves that typed mode
    // skips the span check.
    in.L = -1;  // not read in typed mode
    in.beam = BeamPosition::Internal;
    SlabWidth w = slab_effective_width(in);
    EXPECT_DOUBLE_EQ(w.side1, 750);
    EXPECT_DOUBLE_EQ(w.side2, 750);
    EXPECT_DOUBLE_EQ(w.be, 1500);
    // The same input is reused with just the beam position changed, so the full 1500 moving to the
    // first side comes from that switch alone.
    in.beam = BeamPosition::Edge;
    w = slab_effective_width(in);
    EXPECT_DOUBLE_EQ(w.side1, 1500);
    EXPECT_DOUBLE_EQ(w.side2, 0);
    EXPECT_DOUBLE_EQ(w.be, 1500);
}

TEST(SlabEffectiveWidth, RefusesTheValuesItReads)
{
    const auto I = BeamPosition::Internal;
    const auto E = BeamPosition::Edge;
    EXPECT_EQ(refusal_of(automatic(I, 0, 3000, std::nullopt, 0)), "span_not_positive");
    EXPECT_EQ(refusal_of(automatic(I, 8000, -1, std::nullopt, 0)), "spacing_not_positive");
    // A spacing that is present but zero is refused; it is not treated like an empty one, which
    // falls back to s1.
    EXPECT_EQ(refusal_of(automatic(I, 8000, 3000, 0.0, 0)), "spacing_right_not_positive");
    // The limit is on negative values: an edge distance of exactly 0 is accepted in the width
    // table above.
    EXPECT_EQ(refusal_of(automatic(E, 8000, 3000, std::nullopt, -0.1)), "edge_distance_negative");
    // An internal beam does not read the edge distance.
    EXPECT_EQ(refusal_of(automatic(I, 8000, 3000, std::nullopt, -5)), "none");
    // be_typed is left at its default, so this covers a user who picks typed mode and enters no
    // width.
    SlabWidthInput typed;
    typed.mode = WidthMode::Typed;
    EXPECT_EQ(refusal_of(typed), "typed_width_not_positive");
}

TEST(SteelArea, PlatesOfBothShapes)
{
    struct Case {
        const char* what;
        // Positional values: shape, depth, web thickness, then flange width and thickness for the
        // symmetric shape, then top width and thickness and bottom width and thickness for the
        // asymmetric one. Each shape leaves the other's slots at 0, and those zeros must not cause
        // a refusal.
        ISectionPlates p;
        const char* As;
    };
    const Case cases[] = {
        // 2·150·10 + (300 − 20)·7 = 3000 + 1960.
        {"symmetric", {ISectionShape::Symmetric, 300, 7, 150, 10, 0, 0, 0, 0}, "4960.00"},
        // 2·200·10 + 280·6 = 4000 + 1680.
        {"symmetric 2", {ISectionShape::Symmetric, 300, 6, 200, 10, 0, 0, 0, 0}, "5680.00"},
        // 200·12 + (400 − 12 − 15)·8 + 250·15 = 2400 + 2984 + 3750.
        {"asymmetric", {ISectionShape::Asymmetric, 400, 8, 0, 0, 200, 12, 250, 15}, "9134.00"},
        // The flanges swapped give the same area.
        {"asymmetric flipped", {ISectionShape::Asymmetric, 400, 8, 0, 0, 250, 15, 200, 12}, "9134.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(format_fixed(manual_steel_area(c.p)), c.As);
    }
    try {
        // The web height is 20 − 2·10 = 0, so the check must reject zero as well as negative
        // heights.
        manual_steel_area({ISectionShape::Symmetric, 20, 6, 200, 10, 0, 0, 0, 0});
        FAIL() << "flanges filling the depth";
    } catch (const RuleError& e) {
        EXPECT_EQ(e.code(), "web_height_not_positive");
    }
    try {
        // The symmetric flange slots hold 200 and 10 here, yet the zero top width is still
        // refused: the asymmetric shape does not borrow from them.
        manual_steel_area({ISectionShape::Asymmetric, 400, 8, 200, 10, 0, 12, 250, 15});
        FAIL() << "a missing top flange width";
    } catch (const RuleError& e) {
        EXPECT_EQ(e.code(), "bft_not_positive");
    }
    try {
        // With false as the first value the plates are not used, so the empty plates raise no
        // plate error and the zero area is what gets refused.
        steel_area({false, {}, 0});
        FAIL() << "no typed area";
    } catch (const RuleError& e) {
        EXPECT_EQ(e.code(), "steel_area_not_positive");
    }
}

TEST(ConcreteAndDemand, ModulusAndTheTwoPartsOfTheShear)
{
    // 4700·√25 = 23500; 4700·√30 = 25742.96.
    EXPECT_EQ(format_fixed(concrete_modulus(25)), "23500.00");
    EXPECT_EQ(format_fixed(concrete_modulus(30)), "25742.96");
    EXPECT_THROW(concrete_modulus(0), RuleError);

    struct Case {
        const char* what;
        // Positional values: concrete strength, steel yield stress, steel area, effective width,
        // slab thickness. Vu is the smaller of the concrete and steel parts, so raising the steel
        // area from 5000 to 30000 moves the governing part from 1200 to the concrete's 4250.
        SlabShearInput in;
        const char *Ac, *concrete, *steel, *Vu;
    };
    const Case cases[] = {
        // Ac = 2000·100; 0.85·25·200000/1000 = 4250; 240·5000/1000 = 1200 governs.
        {"steel governs", {25, 240, 5000, 2000, 100}, "200000.00", "4250.00", "1200.00", "1200.00"},
        // As 30000: 240·30000/1000 = 7200, the concrete governs.
        {"concrete governs", {25, 240, 30000, 2000, 100}, "200000.00", "4250.00", "7200.00", "4250.00"},
        // No slab: every concrete part is 0.
        {"no width", {25, 240, 5000, 0, 100}, "0.00", "0.00", "1200.00", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SlabShearDemand d = slab_shear_demand(c.in);
        EXPECT_EQ(format_fixed(d.Ac), c.Ac);
        EXPECT_EQ(format_fixed(d.concrete_crushing), c.concrete);
        EXPECT_EQ(format_fixed(d.steel_yielding), c.steel);
        EXPECT_EQ(format_fixed(d.Vu), c.Vu);
    }
    // A zero thickness throws, whereas a zero width in the table above is accepted and gives zero
    // demand.
    EXPECT_THROW(slab_shear_demand({25, 240, 5000, 2000, 0}), RuleError);
}

TEST(ConcreteAndDemand, OptionTextsAndTheirFallbacks)
{
    EXPECT_EQ(parse_width_mode("Automatic"), WidthMode::Automatic);
    EXPECT_EQ(parse_width_mode("Manual"), WidthMode::Typed);
    EXPECT_EQ(parse_beam_position("Internal Beam"), BeamPosition::Internal);
    EXPECT_EQ(parse_beam_position("Edge Beam"), BeamPosition::Edge);
    // Unknown text does not throw; it falls back to the edge position, so a misspelt internal beam
    // would be taken as an edge beam.
    EXPECT_EQ(parse_beam_position("anything"), BeamPosition::Edge);
    EXPECT_EQ(parse_section_shape("Symmetric I-Section"), ISectionShape::Symmetric);
    EXPECT_EQ(parse_section_shape("Asymmetric I-Section"), ISectionShape::Asymmetric);
}

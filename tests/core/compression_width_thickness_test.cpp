/*
 * Checks how compression elements are sorted into slender and non-slender, by comparing a
 * width-to-thickness ratio with a limit that depends on E and Fy. Tables of cases feed a numbered
 * state and a set of dimensions to the classifier, and the ratios and limits are compared as
 * formatted text. Single-ratio states come first, then boxes whose two walls are judged
 * separately. The last tests cover refusals, where the validity check and the throwing classifier
 * are held to the same boundaries.
 */
#include "core/compression/width_thickness.h"

#include "core/common/numbers.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kelvaron::compression;
using kelvaron::format_fixed;

namespace {

// With these two values √(E/Fy) = √833.33 = 28.87, the factor behind most limits below; state 3,
// for example, gives 0.45·28.87 = 12.99.
constexpr double kE = 200000.0;
constexpr double kFy = 240.0;

// All six arguments are doubles, so a swapped pair compiles unnoticed: the order is bf, tw, t, H,
// B, D. In the passing cases a 0 marks an input the state does not need.
ElementDimensions dims(double bf, double tw, double t, double H, double B = 0, double D = 0)
{
    ElementDimensions d;
    d.bf = bf; d.tw = tw; d.t = t; d.H = H; d.B = B; d.D = D;
    return d;
}

}  // namespace

TEST(WidthThickness, SingleRatioStates)
{
    using S = FlangeSubsection;
    struct Case {
        int state;
        S sub;
        double Fy;
        ElementDimensions d;
        const char *lambda, *lambda_r;
        bool slender;
    };
    // State 1 takes half the flange for an I, 200/(2·10) = 10.00, but (80 + 8)/10 = 8.80 for a
    // channel or double angle. State 2 takes (300 - 8)/2/10 = 14.60 against 0.64·√(kc·E/Fy) =
    // 0.64·√(0.5657·833.33) = 13.90. State 4 counts the thickness in the depth, (190 + 10)/8 =
    // 25.00, while state 9 uses E/Fy without the root: 0.11·833.33 = 91.67.
    const Case cases[] = {
        {1, S::IShape, kFy, dims(200, 0, 10, 0), "10.00", "16.17", false},
        {1, S::Tee, kFy, dims(200, 0, 10, 0), "10.00", "16.17", false},
        {1, S::Channel, kFy, dims(80, 8, 10, 0), "8.80", "16.17", false},
        {1, S::DoubleAngle, kFy, dims(80, 8, 10, 0), "8.80", "16.17", false},
        {2, S::IShape, kFy, dims(300, 8, 10, 400), "14.60", "13.90", true},
        {2, S::IShape, kFy, dims(300, 10, 10, 100), "14.50", "16.11", false},  // kc held at 0.76
        {2, S::IShape, kFy, dims(300, 5, 10, 3000), "14.75", "10.93", true},   // kc held at 0.35
        {3, S::IShape, kFy, dims(120, 0, 10, 0), "12.00", "12.99", false},
        {4, S::IShape, kFy, dims(0, 8, 10, 190), "25.00", "21.65", true},
        {5, S::IShape, kFy, dims(0, 8, 0, 340), "42.50", "43.01", false},
        {7, S::IShape, kFy, dims(420, 0, 10, 0), "42.00", "40.41", true},
        {9, S::IShape, kFy, dims(0, 0, 3, 0, 0, 300), "100.00", "91.67", true},
        // Ties: a ratio equal to its limit is non-slender.
        {3, S::IShape, 500, dims(90, 0, 10, 0), "9.00", "9.00", false},
        {9, S::IShape, 220, dims(0, 0, 3, 0, 0, 300), "100.00", "100.00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " lambda " << c.lambda);
        const auto r = classify_compression_element(c.state, c.sub, kE, c.Fy, c.d);
        EXPECT_EQ(format_fixed(r.lambda), c.lambda);
        EXPECT_EQ(format_fixed(r.lambda_r), c.lambda_r);
        EXPECT_EQ(r.slender, c.slender);
        // A single-ratio state must leave both wall ratios empty, so callers can tell it from a
        // box.
        EXPECT_FALSE(r.lambda_h || r.lambda_b);
    }
    // kc = 4/√(H/tw) = 4/√(400/8) = 0.5657 lies between the bounds 0.35 and 0.76, so this checks
    // the formula itself rather than a held value.
    const auto two = classify_compression_element(2, S::IShape, kE, kFy, dims(300, 8, 10, 400));
    ASSERT_TRUE(two.kc);
    EXPECT_EQ(format_fixed(*two.kc, 4), "0.5657");
}

TEST(WidthThickness, WallsOfBoxesAreClassifiedOneByOne)
{
    struct Case {
        int state;
        double H, B, t;
        const char *lh, *lb, *lr;
        bool sh, sb;
    };
    // State 6 deducts three thicknesses from each wall, (200 - 15)/5 = 37.00, and state 8 only
    // two, (200 - 10)/5 = 38.00. Swapping H and B in the third case shows that the slender flag
    // follows the wall.
    const Case cases[] = {
        {6, 200, 100, 5, "37.00", "17.00", "40.41", false, false},
        {6, 250, 100, 5, "47.00", "17.00", "40.41", true, false},
        {6, 100, 250, 5, "17.00", "47.00", "40.41", false, true},
        {8, 200, 100, 5, "38.00", "18.00", "43.01", false, false},
        {8, 240, 100, 5, "46.00", "18.00", "43.01", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " H " << c.H << " B " << c.B);
        const auto r = classify_compression_element(c.state, FlangeSubsection::IShape, kE, kFy,
                                                    dims(0, 0, c.t, c.H, c.B));
        // Stops the test before the optionals are dereferenced below, which would be undefined if
        // they were empty.
        ASSERT_TRUE(r.lambda_h && r.lambda_b);
        EXPECT_EQ(format_fixed(*r.lambda_h), c.lh);
        EXPECT_EQ(format_fixed(*r.lambda_b), c.lb);
        EXPECT_EQ(format_fixed(r.lambda_r), c.lr);
        EXPECT_EQ(r.slender_h, c.sh);
        EXPECT_EQ(r.slender_b, c.sb);
        // One slender wall is enough to make the whole element slender.
        EXPECT_EQ(r.slender, c.sh || c.sb);
    }
}

TEST(WidthThickness, WidthOfZeroOrLessIsRefused)
{
    using S = FlangeSubsection;
    struct Case { int state; ElementDimensions d; };
    // The inputs are all positive here; it is the width left after the deduction that is zero or
    // negative, such as 10 - 2·5 = 0 for state 8.
    const Case cases[] = {
        {2, dims(8, 8, 10, 400)},          // bf = tw
        {2, dims(6, 8, 10, 400)},          // bf < tw
        {6, dims(0, 0, 5, 12, 100)},       // H < 3t
        {6, dims(0, 0, 5, 200, 15)},       // B = 3t
        {8, dims(0, 0, 5, 10, 100)},       // H = 2t
        {8, dims(0, 0, 5, 200, 9)},        // B < 2t
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_FALSE(element_dimensions_valid(c.state, S::IShape, kE, kFy, c.d));
        EXPECT_THROW(classify_compression_element(c.state, S::IShape, kE, kFy, c.d),
                     std::invalid_argument);
    }
    // Just above the edge the element is classified again.
    EXPECT_TRUE(element_dimensions_valid(6, S::IShape, kE, kFy, dims(0, 0, 5, 15.01, 100)));
}

TEST(WidthThickness, NeededInputsMustBePositive)
{
    using S = FlangeSubsection;
    // Only the inputs a state needs are read; a needed one of 0 is refused.
    EXPECT_TRUE(element_dimensions_valid(1, S::IShape, kE, kFy, dims(200, 0, 10, 0)));
    EXPECT_FALSE(element_dimensions_valid(1, S::Channel, kE, kFy, dims(200, 0, 10, 0)));
    EXPECT_FALSE(element_dimensions_valid(5, S::IShape, kE, kFy, dims(0, 0, 0, 340)));
    EXPECT_TRUE(element_dimensions_valid(5, S::IShape, kE, kFy, dims(0, 8, 0, 340)));
    EXPECT_FALSE(element_dimensions_valid(9, S::IShape, kE, kFy, dims(0, 0, 3, 0, 0, 0)));
    // The dimensions are valid for state 3, so only E = 0 here, and Fy = -1 next, can cause the
    // refusal.
    EXPECT_FALSE(element_dimensions_valid(3, S::IShape, 0, kFy, dims(90, 0, 10, 0)));
    EXPECT_FALSE(element_dimensions_valid(3, S::IShape, kE, -1, dims(90, 0, 10, 0)));
    EXPECT_FALSE(element_dimensions_valid(10, S::IShape, kE, kFy, dims(90, 0, 10, 0)));
    EXPECT_THROW(classify_compression_element(4, S::IShape, kE, kFy, dims(0, 0, 10, 190)),
                 std::invalid_argument);
    // State numbers outside the known range, 0 here and 10 below, are refused by exception even
    // with positive dimensions.
    EXPECT_THROW(classify_compression_element(0, S::IShape, kE, kFy, dims(90, 0, 10, 0)),
                 std::invalid_argument);
    EXPECT_THROW(element_inputs(10, S::IShape), std::invalid_argument);
    // E/Fy overflowing gives no limit at all: an error, never an infinite lambda_r.
    EXPECT_THROW(classify_compression_element(3, S::IShape, 1e308, 1e-300, dims(90, 0, 10, 0)),
                 std::domain_error);
}

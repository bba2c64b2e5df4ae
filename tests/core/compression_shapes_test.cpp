#include "core/compression/compression_shapes.h"

#include "core/common/numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

using namespace kelvaron::compression;
using kelvaron::format_fixed;

namespace {

struct Expected {
    const char *Ag, *x_c, *y_c, *Ix, *Iy, *rx, *ry;
};

void expect_properties(const SectionProperties& p, const Expected& e)
{
    EXPECT_EQ(format_fixed(p.Ag), e.Ag);
    EXPECT_EQ(format_fixed(p.x_c), e.x_c);
    EXPECT_EQ(format_fixed(p.y_c), e.y_c);
    EXPECT_EQ(format_fixed(p.Ix), e.Ix);
    EXPECT_EQ(format_fixed(p.Iy), e.Iy);
    EXPECT_EQ(format_fixed(p.rx), e.rx);
    EXPECT_EQ(format_fixed(p.ry), e.ry);
}

ShapeDimensions i_shape(double d, double tw, double bf, double tf)
{
    ShapeDimensions s;
    s.d = d; s.tw = tw; s.bf = bf; s.tf = tf;
    return s;
}

}  // namespace

TEST(CompressionShapes, PropertiesOfTheNineShapes)
{
    ShapeDimensions different;
    different.tw = 8; different.bf_top = 200; different.tf_top = 12;
    different.bf_bot = 120; different.tf_bot = 10; different.hw = 300;
    ShapeDimensions hollow;
    hollow.D = 200; hollow.t_circular = 10;
    ShapeDimensions box;
    box.B = 200; box.H = 300; box.t_hss = 10;
    ShapeDimensions rect;
    rect.B = 100; rect.H = 200;
    ShapeDimensions solid;
    solid.D = 100;
    ShapeDimensions chan;
    chan.bf = 80; chan.tf = 10; chan.hw = 180; chan.tw = 8;
    // Walls 1e-14 thin, where differences of powers lose every digit.
    ShapeDimensions thin_hollow;
    thin_hollow.D = 200; thin_hollow.t_circular = 1e-14;
    ShapeDimensions thin_box;
    thin_box.B = 200; thin_box.H = 300; thin_box.t_hss = 1e-14;
    // The same I turned over: the wider flange at the bottom. x_c still from
    // the edge of the wider flange (200/2); y_c = 322 - 191.40 =
    // (1200·317 + 2400·162 + 2400·6)/6000 = 130.60; Ix and Iy unchanged.
    ShapeDimensions turned;
    turned.tw = 8; turned.bf_top = 120; turned.tf_top = 10;
    turned.bf_bot = 200; turned.tf_bot = 12; turned.hw = 300;
    // The HSS standing on its long side: the axes swap.
    ShapeDimensions flat_box;
    flat_box.B = 300; flat_box.H = 200; flat_box.t_hss = 10;

    struct Case { CompressionShape shape; ShapeDimensions dims; Expected e; };
    const Case cases[] = {
        {CompressionShape::IShape, i_shape(300, 8, 150, 12),
         {"5808.00", "75.00", "150.00", "88709184.00", "6761776.00", "123.59", "34.12"}},
        {CompressionShape::IShapeDifferentFlanges, different,
         {"6000.00", "100.00", "191.40", "99359440.00", "9452800.00", "128.69", "39.69"}},
        {CompressionShape::HollowCircular, hollow,
         {"5969.03", "100.00", "100.00", "27009842.84", "27009842.84", "67.27", "67.27"}},
        {CompressionShape::IShapeDifferentFlanges, turned,
         {"6000.00", "100.00", "130.60", "99359440.00", "9452800.00", "128.69", "39.69"}},
        {CompressionShape::Hss, box,
         {"9600.00", "100.00", "150.00", "120720000.00", "63920000.00", "112.14", "81.60"}},
        {CompressionShape::Hss, flat_box,
         {"9600.00", "150.00", "100.00", "63920000.00", "120720000.00", "81.60", "112.14"}},
        {CompressionShape::SolidRectangular, rect,
         {"20000.00", "50.00", "100.00", "66666666.67", "16666666.67", "57.74", "28.87"}},
        {CompressionShape::SolidCircular, solid,
         {"7853.98", "50.00", "50.00", "4908738.52", "4908738.52", "25.00", "25.00"}},
        {CompressionShape::Tee, i_shape(200, 10, 150, 12),
         {"3680.00", "75.00", "57.09", "14754478.84", "3390666.67", "63.32", "30.35"}},
        // The one channel geometry: web 8 x 200 over the full depth, flanges
        // 80 x 10 from its face. A = 2·800 + 1600 = 3200; x_c = (2·800·48 +
        // 1600·4)/3200 = 26; Ix = 2·(80·10³/12 + 800·95²) + 8·200³/12 =
        // 19786666.67; Iy = 2·(10·80³/12 + 800·22²) + 200·8³/12 + 1600·22² =
        // 2410666.67; rx = √6183.33 = 78.63, ry = √753.33 = 27.45.
        {CompressionShape::Channel, chan,
         {"3200.00", "26.00", "100.00", "19786666.67", "2410666.67", "78.63", "27.45"}},
        // Thin tube: r = √((π·D³·t/8)/(π·D·t)) = D/(2·√2) = 70.71.
        {CompressionShape::HollowCircular, thin_hollow,
         {"0.00", "100.00", "100.00", "0.00", "0.00", "70.71", "70.71"}},
        // Thin box: A = 2t(B + H) = 1000t, Ix = 2·t·H³/12 + 2·B·t·(H/2)² = 13.5e6·t,
        // rx = √13500 = 116.19; Iy = 2·t·B³/12 + 2·H·t·(B/2)² = 7.3333e6·t, ry = 85.63.
        {CompressionShape::Hss, thin_box,
         {"0.00", "100.00", "150.00", "0.00", "0.00", "116.19", "85.63"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        expect_properties(calculate_section_properties(c.shape, c.dims), c.e);
    }
}

TEST(CompressionShapes, DoubleAngleByHandCalculation)
{
    // Each angle: vertical leg 100 x 10 (A 1000, centroid 50 above the tips),
    // horizontal leg 80 x 10 on top of it (A 800, centroid at 105).
    //   Ag = 2 (1000 + 800) = 3600
    //   y_c = (1000 * 50 + 800 * 105) / 1800 = 74.444
    //   Ix = 2 [10 * 100^3/12 + 1000 * 24.444^2 + 80 * 10^3/12 + 800 * 30.556^2]
    //      = 2 [833333.33 + 597530.86 + 6666.67 + 746913.58] = 4368888.89
    // Backs touching: the leg centroids lie 5 and 40 from the axis of symmetry.
    //   Iy = 2 [100 * 10^3/12 + 1000 * 5^2 + 10 * 80^3/12 + 800 * 40^2]
    //      = 2 [8333.33 + 25000 + 426666.67 + 1280000] = 3480000
    // A gap of 10 moves them to 10 and 45:
    //   Iy = 2 [8333.33 + 1000 * 100 + 426666.67 + 800 * 2025] = 4310000
    ShapeDimensions s;
    s.d = 100; s.bf = 80; s.tf = 10;
    expect_properties(calculate_section_properties(CompressionShape::DoubleAngle, s),
                      {"3600.00", "80.00", "74.44", "4368888.89", "3480000.00", "34.84", "31.09"});
    s.gap = 10;
    expect_properties(calculate_section_properties(CompressionShape::DoubleAngle, s),
                      {"3600.00", "85.00", "74.44", "4368888.89", "4310000.00", "34.84", "34.60"});
}

TEST(CompressionShapes, SquareAndRoundSectionsHaveEqualRadii)
{
    ShapeDimensions box;
    box.B = 250; box.H = 250; box.t_hss = 8;
    const auto square = calculate_section_properties(CompressionShape::Hss, box);
    EXPECT_DOUBLE_EQ(square.rx, square.ry);

    // Exchanging B and H exchanges Ix and Iy.
    box.B = 300; box.H = 200; box.t_hss = 10;
    const auto turned = calculate_section_properties(CompressionShape::Hss, box);
    EXPECT_EQ(format_fixed(turned.Ix), "63920000.00");
    EXPECT_EQ(format_fixed(turned.Iy), "120720000.00");
}

TEST(CompressionShapes, RelationsRefuseDegenerateSections)
{
    struct Case { CompressionShape shape; ShapeDimensions dims; const char* suffix; };
    ShapeDimensions hollow;
    hollow.D = 20; hollow.t_circular = 10;
    ShapeDimensions box;
    box.B = 20; box.H = 300; box.t_hss = 10;
    // Both walls of the HSS: H at 2t and below it (B 200, H 15, t 10 would
    // give an area 2·10·(15 + 200 - 20) = 3900 above the solid 3000).
    ShapeDimensions low_box;
    low_box.B = 200; low_box.H = 20; low_box.t_hss = 10;
    ShapeDimensions lower_box;
    lower_box.B = 200; lower_box.H = 15; lower_box.t_hss = 10;
    const Case cases[] = {
        {CompressionShape::IShape, i_shape(24, 8, 150, 12), " (d > 2tf)"},
        {CompressionShape::IShape, i_shape(20, 8, 150, 12), " (d > 2tf)"},
        {CompressionShape::HollowCircular, hollow, " (D > 2t)"},
        {CompressionShape::Hss, box, " (B > 2t, H > 2t)"},
        {CompressionShape::Hss, low_box, " (B > 2t, H > 2t)"},
        {CompressionShape::Hss, lower_box, " (B > 2t, H > 2t)"},
        {CompressionShape::Tee, i_shape(12, 10, 150, 12), " (d > tf)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        EXPECT_FALSE(shape_relation_holds(c.shape, c.dims));
        EXPECT_FALSE(shape_dimensions_valid(c.shape, c.dims));
        EXPECT_STREQ(shape_relation_suffix(c.shape), c.suffix);
        try {
            calculate_section_properties(c.shape, c.dims);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.substr(what.size() - std::string(c.suffix).size()), c.suffix);
        }
    }
    // Just past the relation is a section again.
    EXPECT_TRUE(shape_dimensions_valid(CompressionShape::IShape, i_shape(24.001, 8, 150, 12)));
    low_box.H = 20.001;
    EXPECT_TRUE(shape_dimensions_valid(CompressionShape::Hss, low_box));
    EXPECT_STREQ(shape_relation_suffix(CompressionShape::Channel), "");
}

TEST(CompressionShapes, OnlyTheUsedDimensionsAreNeeded)
{
    // Unused dimensions are 0 and ignored; a used one that is 0, negative or
    // not finite makes the dimensions invalid.
    ShapeDimensions s;
    s.D = 100;
    EXPECT_TRUE(shape_dimensions_valid(CompressionShape::SolidCircular, s));
    EXPECT_FALSE(shape_dimensions_valid(CompressionShape::HollowCircular, s));
    for (double bad : {0.0, -5.0, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
        ShapeDimensions chan;
        chan.bf = 80; chan.tf = 10; chan.hw = 180; chan.tw = bad;
        EXPECT_FALSE(shape_dimensions_valid(CompressionShape::Channel, chan)) << bad;
        EXPECT_THROW(calculate_section_properties(CompressionShape::Channel, chan),
                     std::invalid_argument);
    }
    ShapeDimensions angle;
    angle.d = 100; angle.bf = 80; angle.tf = 10; angle.gap = -1;
    EXPECT_FALSE(shape_dimensions_valid(CompressionShape::DoubleAngle, angle));
}

TEST(CompressionShapes, OverflowIsAnErrorNotAnInfiniteProperty)
{
    ShapeDimensions rect;
    rect.B = 1e100; rect.H = 1e100;
    EXPECT_THROW(calculate_section_properties(CompressionShape::SolidRectangular, rect),
                 std::domain_error);
}

TEST(CompressionShapes, SelectorPositions)
{
    EXPECT_EQ(compression_shape_at(0), CompressionShape::IShape);
    EXPECT_EQ(compression_shape_at(7), CompressionShape::DoubleAngle);
    EXPECT_EQ(compression_shape_at(8), CompressionShape::Channel);
    EXPECT_EQ(compression_shape_at(42), CompressionShape::Channel);
    EXPECT_EQ(compression_shape_at(-1), CompressionShape::Channel);
    int circular = 0;
    for (int i = 0; i < kCompressionShapeCount; ++i) circular += is_circular(compression_shape_at(i));
    EXPECT_EQ(circular, 2);
}

#include "core/common/numbers.h"
#include "core/sections/plastic_modulus.h"
#include "core/sections/section_properties.h"
#include "core/compression/compression_shapes.h"
#include "core/compression/torsional_buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using kelvaron::format_fixed;
using kelvaron::NonFiniteValue;
using namespace kelvaron::sections;

namespace {

// The values as the results table shows them, in row order.
std::vector<std::string> shown(std::initializer_list<double> values)
{
    std::vector<std::string> out;
    for (double v : values) out.push_back(format_fixed(v));
    return out;
}

std::vector<std::string> rows(const HollowSectionProperties& p)
{
    return shown({p.area, p.inertia, p.elastic_modulus, p.plastic_modulus, p.elastic_axis,
                  p.plastic_axis, p.tensile_fibre, p.compressive_fibre, p.radius_of_gyration});
}

std::vector<std::string> rows(const ISectionProperties& p)
{
    return shown({p.area, p.Ix, p.Iy, p.Sx, p.Sy, p.Zx, p.Zy, p.yc, p.yp, p.tensile_fibre,
                  p.compressive_fibre, p.rx, p.ry});
}

std::vector<std::string> rows(const UnequalFlangeIProperties& p)
{
    return shown({p.area, p.Ix, p.Iy, p.Sx_top, p.Sx_bot, p.Sy, p.Zx, p.Zy, p.yc, p.yp,
                  p.tensile_fibre, p.compressive_fibre, p.rx, p.ry});
}

std::vector<std::string> rows(const ChannelProperties& p)
{
    return shown({p.area, p.xc, p.yc, p.Ix, p.Iy, p.rx, p.ry, p.Sx, p.Sy, p.Zx, p.Zy});
}

using Rows = std::vector<std::string>;
constexpr double huge = 1e103;  // its cube overflows double precision
constexpr double pi = 3.14159265358979323846;

}  // namespace

TEST(HollowSections, BoxRows)
{
    struct Case { BoxInput in; Rows expected; };
    const Case cases[] = {
        {{100, 10}, {"3600.00", "4920000.00", "98400.00", "122000.00", "50.00", "50.00", "50.00",
                     "50.00", "36.97"}},
        {{200, 8}, {"6144.00", "37814272.00", "378142.72", "442624.00", "100.00", "100.00",
                    "100.00", "100.00", "78.45"}},
        // Nearly solid: the values of the solid 10 x 10 square.
        {{10, 4.999}, {"100.00", "833.33", "166.67", "250.00", "5.00", "5.00", "5.00", "5.00",
                       "2.89"}},
        // A wall thin beside B: r = √(I/A) → √((2/3·B³·t)/(4·B·t)) = B/√6 = 81.65
        // (the difference of the fourth powers gave 99.67).
        {{200, 1e-14}, {"0.00", "0.00", "0.00", "0.00", "100.00", "100.00", "100.00", "100.00",
                        "81.65"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rows(calculate_section_properties(c.in)), c.expected) << c.in.B << " " << c.in.t;
    }
}

TEST(HollowSections, PipeRows)
{
    struct Case { PipeInput in; Rows expected; };
    const Case cases[] = {
        {{100, 10}, {"2827.43", "2898119.22", "57962.38", "81333.33", "50.00", "50.00", "50.00",
                     "50.00", "32.02"}},
        {{168.3, 7.1}, {"3595.62", "11701863.63", "139059.58", "184615.93", "84.15", "84.15",
                        "84.15", "84.15", "57.05"}},
        // A thin wall: r → √((π·D³·t/8)/(π·D·t)) = D/(2·√2) = 70.71.
        {{200, 1e-14}, {"0.00", "0.00", "0.00", "0.00", "100.00", "100.00", "100.00", "100.00",
                        "70.71"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rows(calculate_section_properties(c.in)), c.expected) << c.in.D << " " << c.in.t;
    }
}

TEST(HollowSections, ThinWallsApproachTheThinWalledFormulas)
{
    // For t << B: A ≈ 4·B·t, I ≈ 2/3·B³·t, Z ≈ 3/2·B²·t; for t << D: A ≈ π·D·t,
    // I ≈ π·D³·t/8, Z ≈ D²·t.
    const double B = 1000, t = 0.01;
    const auto box = calculate_section_properties(BoxInput{B, t});
    EXPECT_NEAR(box.area / (4 * B * t), 1, 1e-4);
    EXPECT_NEAR(box.inertia / (2.0 / 3.0 * B * B * B * t), 1, 1e-4);
    EXPECT_NEAR(box.plastic_modulus / (1.5 * B * B * t), 1, 1e-4);
    const auto pipe = calculate_section_properties(PipeInput{B, t});
    EXPECT_NEAR(pipe.area / (pi * B * t), 1, 1e-4);
    EXPECT_NEAR(pipe.inertia / (pi * B * B * B * t / 8), 1, 1e-4);
    EXPECT_NEAR(pipe.plastic_modulus / (B * B * t), 1, 1e-4);
}

TEST(HollowSections, ThinWallsKeepTheirDigits)
{
    // t/B of 1e-17 and 5e-17, below the precision of B: the exact values differ
    // from the thin-walled formulas above only beyond the 16th digit. The
    // differences of powers gave I = 0 for B = 1e16, t = 0.1.
    struct Case { double outer, t; };
    const Case cases[] = {{1e16, 0.1}, {200, 1e-14}};
    for (const auto& c : cases) {
        const double B = c.outer, t = c.t;
        const auto box = calculate_section_properties(BoxInput{B, t});
        EXPECT_NEAR(box.inertia / (2.0 / 3.0 * B * B * B * t), 1, 1e-12) << B;
        EXPECT_NEAR(box.plastic_modulus / (1.5 * B * B * t), 1, 1e-12) << B;
        EXPECT_NEAR(box.radius_of_gyration / (B / std::sqrt(6.0)), 1, 1e-12) << B;
        const auto pipe = calculate_section_properties(PipeInput{B, t});
        EXPECT_NEAR(pipe.inertia / (pi * B * B * B * t / 8), 1, 1e-12) << B;
        EXPECT_NEAR(pipe.plastic_modulus / (B * B * t), 1, 1e-12) << B;
        EXPECT_NEAR(pipe.radius_of_gyration / (B / std::sqrt(8.0)), 1, 1e-12) << B;
    }
}

TEST(HollowSections, RefusesWallsOutsideTheRule)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double outer, t; };
    const Case cases[] = {{100, 50}, {100, 60}, {100, 0}, {100, -1}, {-100, 10}, {0, 0},
                          {nan, 1}, {100, nan}, {inf, 1}};
    for (const auto& c : cases) {
        EXPECT_FALSE(is_valid(BoxInput{c.outer, c.t})) << c.outer << " " << c.t;
        EXPECT_FALSE(is_valid(PipeInput{c.outer, c.t})) << c.outer << " " << c.t;
        EXPECT_THROW(calculate_section_properties(BoxInput{c.outer, c.t}), std::invalid_argument);
        EXPECT_THROW(calculate_section_properties(PipeInput{c.outer, c.t}), std::invalid_argument);
    }
    EXPECT_TRUE(is_valid(BoxInput{100, 49.999}));
    EXPECT_TRUE(is_valid(PipeInput{100, 49.999}));
}

TEST(HollowSections, OverflowFailsInsteadOfShowingInfinity)
{
    // With t = B/4 the hole is B/2 and I = 2t(B + h)(B² + h²)/12 holds
    // 0.9375·B⁴, beyond double precision from about 1.2e77 mm.
    EXPECT_THROW(calculate_section_properties(BoxInput{1e78, 2.5e77}), NonFiniteValue);
    EXPECT_THROW(calculate_section_properties(PipeInput{1e78, 2.5e77}), NonFiniteValue);
    EXPECT_NO_THROW(calculate_section_properties(BoxInput{1e70, 1e69}));
}

TEST(ISection, Rows)
{
    struct Case { ISectionInput in; Rows expected; };
    const Case cases[] = {
        {{200, 10, 300, 6}, {"5800.00", "109633333.33", "13338733.33", "685208.33", "133387.33",
                             "755000.00", "202700.00", "160.00", "160.00", "160.00", "160.00",
                             "137.49", "47.96"}},
        // Web wider than the flanges: the weak-axis extreme fibre is the web
        // face at tw/2 = 60, so Sy = 16066666.67/60, not /50.
        {{100, 10, 100, 120}, {"14000.00", "16066666.67", "16066666.67", "267777.78", "267777.78",
                               "410000.00", "410000.00", "60.00", "60.00", "60.00", "60.00",
                               "33.88", "33.88"}},
        // Flanges and web 1e-14 thin: A = 2·200·1e-14 + 100·1e-14 = 5e-12,
        // Ix = (200·2e-14·3·100² + 1e-14·100³)/12 = 1.0833e-8, rx = √(Ix/A) = 46.55,
        // Iy = 2·1e-14·200³/12 = 1.3333e-8, ry = 51.64 (the flanges vanished
        // from bf·h³ − (bf − tw)·hw³).
        {{200, 1e-14, 100, 1e-14}, {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                                    "50.00", "50.00", "50.00", "50.00", "46.55", "51.64"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rows(calculate_section_properties(c.in)), c.expected) << c.in.bf;
    }
}

TEST(ISection, RefusesDimensionsNotGreaterThanZero)
{
    const ISectionInput cases[] = {{0, 10, 300, 6}, {200, 0, 300, 6}, {200, 10, 0, 6},
                                   {200, 10, 300, 0}, {200, -10, 300, 6},
                                   {200, 10, std::numeric_limits<double>::quiet_NaN(), 6}};
    for (const auto& c : cases) {
        EXPECT_FALSE(is_valid(c));
        EXPECT_THROW(calculate_section_properties(c), std::invalid_argument);
    }
    EXPECT_THROW(calculate_section_properties(ISectionInput{200, 10, huge, 6}), NonFiniteValue);
}

// The plastic axis halves the area; found upwards from the bottom face.
TEST(ZxAsymmetric, AxisInEachPlate)
{
    struct Case { UnequalFlangeI s; const char* yp; const char* zx; };
    // {bf_top, tf_top, bf_bot, tf_bot, hw, tw}
    const Case cases[] = {
        {{200, 10, 200, 10, 300, 6}, "160.00", "755000.00"},     // equal flanges: mid-depth
        {{150, 10, 250, 15, 400, 8}, "74.38", "1247421.88"},     // in the web
        {{400, 40, 100, 10, 300, 6}, "326.50", "786100.00"},     // in the top flange (310..350)
        {{100, 10, 300, 20, 200, 5}, "13.33", "351666.67"},      // in the bottom flange
        // The top flange holds exactly half: the axis on its lower face, and
        // the neighbouring widths on either side of the boundary.
        {{300, 20, 100, 20, 400, 10}, "420.00", "1680000.00"},
        {{299, 20, 100, 20, 400, 10}, "419.00", "1679790.00"},
        {{301, 20, 100, 20, 400, 10}, "420.03", "1680199.67"},
        // Turned upside down: the bottom flange holds exactly half.
        {{100, 20, 300, 20, 400, 10}, "20.00", "1680000.00"},
    };
    for (const auto& c : cases) {
        const auto r = calculate_zx_asymmetric(c.s);
        EXPECT_EQ(format_fixed(r.yp), c.yp) << c.s.bf_top << " " << c.s.bf_bot;
        EXPECT_EQ(format_fixed(r.Zx), c.zx) << c.s.bf_top << " " << c.s.bf_bot;
    }
}

TEST(ZxAsymmetric, ContinuousWhereTheAxisCrossesAFace)
{
    // Bottom flange 300 x 20 = 6000, web 400 x 10 = 4000, top flange 100 x 20
    // = 2000: the bottom flange holds exactly half, so the axis lies on its
    // upper face. A hair wider puts it inside the bottom flange, a hair
    // narrower inside the web; Zx must not jump.
    for (double bf_bot : {300 * (1 + 1e-12), 300 * (1 - 1e-12)}) {
        const auto r = calculate_zx_asymmetric({100, 20, bf_bot, 20, 400, 10});
        EXPECT_NEAR(r.yp, 20, 1e-6) << bf_bot;
        EXPECT_NEAR(r.Zx, 1680000, 1e-3) << bf_bot;
    }
    // The same at the lower face of the top flange, from both sides.
    for (double bf_top : {300 * (1 + 1e-12), 300 * (1 - 1e-12)}) {
        const auto r = calculate_zx_asymmetric({bf_top, 20, 100, 20, 400, 10});
        EXPECT_NEAR(r.yp, 420, 1e-6) << bf_top;
        EXPECT_NEAR(r.Zx, 1680000, 1e-3) << bf_top;
    }
}

TEST(ZxAsymmetric, EqualFlangesGiveTheDoublySymmetricModulus)
{
    const ISectionInput cases[] = {{200, 10, 300, 6}, {100, 10, 100, 120}, {300, 25, 800, 12}};
    for (const auto& c : cases) {
        const auto sym = calculate_section_properties(c);
        const auto r = calculate_zx_asymmetric({c.bf, c.tf, c.bf, c.tf, c.hw, c.tw});
        EXPECT_DOUBLE_EQ(r.yp, (c.hw + 2 * c.tf) / 2) << c.bf;
        EXPECT_NEAR(r.Zx, sym.Zx, 1e-9 * sym.Zx) << c.bf;
    }
}

TEST(ZxAsymmetric, Refusals)
{
    EXPECT_THROW(calculate_zx_asymmetric({0, 10, 200, 10, 300, 6}), std::invalid_argument);
    EXPECT_THROW(calculate_zx_asymmetric({200, 10, 200, 10, 300, -6}), std::invalid_argument);
    EXPECT_THROW(calculate_zx_asymmetric({200, 10, 200, 10, std::nan(""), 6}), std::invalid_argument);
    EXPECT_THROW(calculate_zx_asymmetric({200, huge, 200, huge, huge, huge}), NonFiniteValue);
}

TEST(UnequalFlangeI, Rows)
{
    // {bf_top, tf_top, bf_bot, tf_bot, hw, tw}
    const auto equal = calculate_section_properties(UnequalFlangeI{200, 10, 200, 10, 300, 6});
    EXPECT_EQ(rows(equal), (Rows{"5800.00", "109633333.33", "13338733.33", "685208.33", "685208.33",
                                 "133387.33", "755000.00", "202700.00", "160.00", "160.00",
                                 "160.00", "160.00", "137.49", "47.96"}));

    const auto p = calculate_section_properties(UnequalFlangeI{150, 10, 250, 15, 400, 8});
    EXPECT_EQ(format_fixed(p.yc), "159.30");
    EXPECT_EQ(format_fixed(p.Sx_top), "907190.92");
    EXPECT_EQ(format_fixed(p.Sx_bot), "1513051.91");
    EXPECT_EQ(format_fixed(p.yp), "74.38");
    EXPECT_EQ(format_fixed(p.Zx), "1247421.88");
    EXPECT_EQ(format_fixed(p.tensile_fibre), "265.70");
    EXPECT_EQ(format_fixed(p.compressive_fibre), "159.30");
}

TEST(UnequalFlangeI, WideWebTakesTheWebFaceAsWeakAxisFibre)
{
    // Flanges 100 wide, web 120 thick: Iy = (2·10·100³ + 100·120³)/12 =
    // 16066666.67 over the web face at 60.
    const auto p = calculate_section_properties(UnequalFlangeI{100, 10, 100, 10, 100, 120});
    EXPECT_EQ(format_fixed(p.Sy), "267777.78");
    EXPECT_EQ(format_fixed(p.Sy), format_fixed(calculate_section_properties(
                                      ISectionInput{100, 10, 100, 120}).Sy));
}

TEST(UnequalFlangeI, TurningTheSectionUpsideDown)
{
    const UnequalFlangeI sections[] = {{150, 10, 250, 15, 400, 8}, {300, 20, 100, 20, 400, 10},
                                       {400, 40, 100, 10, 300, 6}};
    for (const auto& s : sections) {
        const UnequalFlangeI f{s.bf_bot, s.tf_bot, s.bf_top, s.tf_top, s.hw, s.tw};
        const double h = s.hw + s.tf_top + s.tf_bot;
        const auto a = calculate_section_properties(s);
        const auto b = calculate_section_properties(f);
        const double tol = 1e-9;
        EXPECT_NEAR(b.area, a.area, tol * a.area);
        EXPECT_NEAR(b.Ix, a.Ix, tol * a.Ix);
        EXPECT_NEAR(b.Iy, a.Iy, tol * a.Iy);
        EXPECT_NEAR(b.Sy, a.Sy, tol * a.Sy);
        EXPECT_NEAR(b.Zx, a.Zx, tol * a.Zx);
        EXPECT_NEAR(b.Zy, a.Zy, tol * a.Zy);
        EXPECT_NEAR(b.rx, a.rx, tol * a.rx);
        EXPECT_NEAR(b.ry, a.ry, tol * a.ry);
        EXPECT_NEAR(b.Sx_top, a.Sx_bot, tol * a.Sx_bot);
        EXPECT_NEAR(b.Sx_bot, a.Sx_top, tol * a.Sx_top);
        EXPECT_NEAR(b.yc, h - a.yc, tol * h);
        EXPECT_NEAR(b.yp, h - a.yp, tol * h);
    }
}

TEST(UnequalFlangeI, Refusals)
{
    EXPECT_THROW(calculate_section_properties(UnequalFlangeI{200, 10, 200, 0, 300, 6}),
                 std::invalid_argument);
    EXPECT_THROW(calculate_section_properties(UnequalFlangeI{200, huge, 200, 10, 300, 6}),
                 NonFiniteValue);
}

// Hand calculations for the channel: web tw x h over the full depth
// h = hw + 2·tf from x = 0 to tw, flanges bf x tf from x = tw to tw + bf.
//
// 39, 8, 64, 6: h = 80, A_f = 312, A_web = 480, A_g = 1104.
//   x_c = (624·25.5 + 480·3)/1104 = 17352/1104 = 15.7174
//   I_x = 2·(39·8³/12 + 312·36²) + 6·80³/12 = 2·(1664 + 404352) + 256000 = 1068032
//   I_y = 2·8·39³/12 + 624·(25.5 − x_c)² + 80·6³/12 + 480·(x_c − 3)²
//       = 79092 + 59716.45 + 1440 + 77631.38 = 217879.83
//   r_x = √(1068032/1104) = 31.10, r_y = √(217879.83/1104) = 14.05
//   S_x = 1068032/40 = 26700.80, S_y = 217879.83/(45 − 15.7174) = 7440.59
//   Z_x = 2·312·36 + 6·80²/4 = 22464 + 9600 = 32064
//   Z_y: A_g/2 = 552 > 480, the axis lies in the flanges at
//        x_p = 6 + (552 − 480)/(2·8) = 10.5;
//        Z_y = 480·(10.5 − 3) + 2·8·(4.5² + 34.5²)/2 = 3600 + 9684 = 13284
//
// 100, 20, 60, 10: h = 100, A_f = 2000, A_web = 1000, A_g = 5000, x_c = 49.
//   I_x = 2·(100·20³/12 + 2000·40²) + 10·100³/12 = 6533333.33 + 833333.33 = 7366666.67
//   I_y = 2·(20·100³/12 + 2000·11²) + 100·10³/12 + 1000·44²
//       = 3817333.33 + 8333.33 + 1936000 = 5761666.67
//   r_x = 38.38, r_y = 33.95, S_x = 7366666.67/50 = 147333.33, S_y = 5761666.67/61 = 94453.55
//   Z_x = 2·2000·40 + 10·100²/4 = 185000
//   Z_y: x_p = 10 + (2500 − 1000)/40 = 47.5;
//        Z_y = 1000·42.5 + 20·(37.5² + 62.5²) = 42500 + 106250 = 148750
//
// 20, 5, 190, 10 (web holds most of the area): h = 200, A_f = 100, A_web = 2000, A_g = 2200.
//   Z_x = 2·100·97.5 + 10·200²/4 = 19500 + 100000 = 119500
//   Z_y: A_g/2 = 1100 ≤ 2000, the axis lies in the web at x_p = 1100/200 = 5.5;
//        Z_y = 200·(5.5² + 4.5²)/2 + 2·100·(10 + 10 − 5.5) = 5050 + 2900 = 7950
//
// 40, 10, 60, 10 (web exactly half of the area): h = 80, A_web = 800 = 2·A_f,
//   x_p = 10 on the inner face of the web from either side;
//   Z_y = 800·5 + 2·400·(10 + 20 − 10) = 4000 + 16000 = 20000
TEST(Channel, Rows)
{
    struct Case { ChannelInput in; Rows expected; const char* xp; };
    const Case cases[] = {
        {{39, 8, 64, 6}, {"1104.00", "15.72", "0.00", "1068032.00", "217879.83", "31.10",
                          "14.05", "26700.80", "7440.59", "32064.00", "13284.00"}, "10.50"},
        {{100, 20, 60, 10}, {"5000.00", "49.00", "0.00", "7366666.67", "5761666.67", "38.38",
                             "33.95", "147333.33", "94453.55", "185000.00", "148750.00"}, "47.50"},
    };
    for (const auto& c : cases) {
        const auto p = calculate_section_properties(c.in);
        EXPECT_EQ(rows(p), c.expected) << c.in.bf;
        EXPECT_EQ(format_fixed(p.xp), c.xp) << c.in.bf;
    }
}

TEST(Channel, PlasticModuliWithTheWeakAxisInTheWeb)
{
    const auto in_web = calculate_section_properties(ChannelInput{20, 5, 190, 10});
    EXPECT_DOUBLE_EQ(in_web.xp, 5.5);
    EXPECT_DOUBLE_EQ(in_web.Zx, 119500);
    EXPECT_DOUBLE_EQ(in_web.Zy, 7950);
    const auto on_face = calculate_section_properties(ChannelInput{40, 10, 60, 10});
    EXPECT_DOUBLE_EQ(on_face.xp, 10);
    EXPECT_DOUBLE_EQ(on_face.Zy, 20000);
}

TEST(Channel, CentroidStaysOnTheWebSideOfMidWidth)
{
    // x_c − (tw + bf)/2 = −tw·bf·hw/(2·A_g) < 0, so S_y always divides by the
    // distance to the flange tips.
    const ChannelInput cases[] = {{39, 8, 64, 6}, {100, 50, 1, 1}, {1, 1, 1000, 50}, {500, 80, 5, 2}};
    for (const auto& c : cases) {
        const auto p = calculate_section_properties(c);
        EXPECT_LT(p.xc, (c.tw + c.bf) / 2) << c.bf;
        EXPECT_DOUBLE_EQ(p.Sy, p.Iy / (c.tw + c.bf - p.xc)) << c.bf;
        EXPECT_EQ(p.yc, 0);
    }
}

TEST(Channel, Refusals)
{
    EXPECT_FALSE(is_valid(ChannelInput{39, 8, 0, 6}));
    EXPECT_THROW(calculate_section_properties(ChannelInput{39, -8, 64, 6}), std::invalid_argument);
    EXPECT_THROW(calculate_section_properties(ChannelInput{39, 8, 64, huge}), NonFiniteValue);
}

// The same channel gives the same section in the section-property window, the
// 10-2-4-3 compression shapes and the torsional rules (one geometry, the web
// over the full depth). 80 x 10 flanges, 8 x 200 web: A 3200, Ix 19786666.67
// (hand calculation in tests/core/compression_shapes_test.cpp).
TEST(ChannelGeometry, OneGeometryInEveryChannelRule)
{
    struct Case { ChannelInput in; const char *A, *Ix, *Iy; };
    const Case cases[] = {
        {{80, 10, 180, 8}, "3200.00", "19786666.67", "2410666.67"},
        {{39, 8, 64, 6}, "1104.00", "1068032.00", "217879.83"},
        {{100, 20, 60, 10}, "5000.00", "7366666.67", "5761666.67"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.bf);
        const auto g = channel_geometry(c.in);
        EXPECT_EQ(format_fixed(g.area), c.A);
        EXPECT_EQ(format_fixed(g.Ix), c.Ix);
        EXPECT_EQ(format_fixed(g.Iy), c.Iy);
        const auto window = calculate_section_properties(c.in);
        kelvaron::compression::ShapeDimensions d;
        d.bf = c.in.bf; d.tf = c.in.tf; d.hw = c.in.hw; d.tw = c.in.tw;
        const auto shape = kelvaron::compression::calculate_section_properties(
            kelvaron::compression::CompressionShape::Channel, d);
        const auto open = kelvaron::compression::channel_properties(c.in.bf, c.in.tf, c.in.tw, c.in.hw);
        for (const auto& [A, Ix, Iy] : {std::tuple{window.area, window.Ix, window.Iy},
                                        std::tuple{shape.Ag, shape.Ix, shape.Iy},
                                        std::tuple{open.Ag, open.Ix, open.Iy}}) {
            EXPECT_EQ(format_fixed(A), c.A);
            EXPECT_EQ(format_fixed(Ix), c.Ix);
            EXPECT_EQ(format_fixed(Iy), c.Iy);
        }
    }
}

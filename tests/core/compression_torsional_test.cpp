// Torsional and flexural-torsional buckling of the five open shapes.
// Every expected value below is worked by hand in the comments (E = 200000,
// G = E/2.6 = 76923.08, Fy = 240, K = 1 unless said otherwise).
#include "core/compression/torsional_buckling.h"
#include "core/common/numbers.h"

#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace kelvaron::compression;
using kelvaron::format_fixed;

namespace {

std::string f2(double v) { return format_fixed(v); }

struct PropertyCase {
    const char* name;
    OpenShape shape;
    OpenShapeDimensions dims;
    const char *Ag, *x0, *y0, *Ix, *Iy, *r0, *H, *J, *Cw;
};

OpenShapeDimensions i_dims(double d, double bf, double tf, double tw)
{
    OpenShapeDimensions s;
    s.d = d, s.bf = bf, s.tf = tf, s.tw = tw;
    return s;
}

OpenShapeDimensions asym_dims(double tw, double bf_top, double bf_bot, double tf_top, double tf_bot, double hw)
{
    OpenShapeDimensions s;
    s.tw = tw, s.bf_top = bf_top, s.bf_bot = bf_bot, s.tf_top = tf_top, s.tf_bot = tf_bot, s.hw = hw;
    return s;
}

OpenShapeDimensions channel_dims(double bf, double tf, double tw, double hw)
{
    OpenShapeDimensions s;
    s.bf = bf, s.tf = tf, s.tw = tw, s.hw = hw;
    return s;
}

EffectiveLengths lengths(double L, double Kx = 1, double Ky = 1, double Kz = 1)
{
    return {Kx, Ky, Kz, L, L, L};
}

// Symmetric I d 300, bf 150, tf 10, tw 7 (web 280):
//   Ag = 2·150·10 + 280·7 = 4960
//   Ix = 7·280³/12 + 2·(150·10³/12 + 1500·145²) = 12805333.33 + 63100000 = 75905333.33
//   Iy = 280·7³/12 + 2·10·150³/12 = 8003.33 + 5625000 = 5633003.33
//   r0² = (Ix + Iy)/Ag = 81538336.67/4960 = 16439.18, r0 = 128.22, H = 1
//   J = (2·150·10³ + 280·7³)/3 = 396040/3 = 132013.33
//   Cw = Iy·290²/4 = 118433895083.33
// Unequal-flange I tw 8, top 200 x 12, bottom 120 x 10, hw 300 (h 322):
//   Ag = 2400 + 2400 + 1200 = 6000
//   centroid above the bottom face (2400·316 + 2400·160 + 1200·5)/6000 = 191.40
//   I1 = 12·200³/12 = 8000000, I2 = 10·120³/12 = 1440000, h0 = 300 + 11 = 311
//   shear centre above the bottom face 5 + 311·8000000/9440000 = 268.56, y0 = 77.16
//   Ix = 28800 + 2400·124.6² + 10000 + 1200·186.4² + 18000000 + 2400·31.4² = 99359440
//   Iy = (12·200³ + 10·120³ + 300·8³)/12 = 9452800
//   r0² = 77.16² + 108812240/6000 = 5953.56 + 18135.37 = 24088.93, r0 = 155.21
//   H = 1 - 5953.56/24088.93 = 0.75
//   J = (200·12³ + 120·10³ + 300·8³)/3 = 206400
//   Cw = 311²·8000000·1440000/9440000 = 96721·1220338.98 = 118032406779.66
// Double angle d 100, bf 75, tf 10:
//   Ag = 2·(750 + 1000) = 3500
//   centroid above the leg tips (1000·50 + 750·105)/1750 = 73.57
//   shear centre at 100 + 5 = 105, y0 = 31.43
//   Iy = 2·(100·10³/12 + 1000·5² + 10·75³/12 + 750·37.5²) = 2879166.67
//   Ix = 2·(10·100³/12 + 1000·23.57² + 75·10³/12 + 750·31.43²) = 4272023.81
//   r0² = 31.43² + 7151190.48/3500 = 987.76 + 2043.20 = 3030.96, r0 = 55.05, H = 0.67
//   J = 2·(75·10³ + 100·10³)/3 = 116666.67
//   Cw = 10³·(70³ + 105³)/18 = 1000·(343000 + 1157625)/18 = 83368055.56
// Tee d 150, bf 150, tf 10, tw 8 (stem 140):
//   Ag = 1500 + 1120 = 2620
//   centroid above the stem tip (1500·145 + 8·140²/2)/2620 = 295900/2620 = 112.94
//   shear centre at 150 - 5 = 145, y0 = 32.06
//   Iy = 10·150³/12 + 140·8³/12 = 2812500 + 5973.33 = 2818473.33
//   Ix = 8·140³/12 + 1120·42.94² + 150·10³/12 + 1500·32.06² = 5448703.56
//   r0² = 32.06² + 8267176.89/2620 = 1027.92 + 3155.41 = 4183.32, r0 = 64.68, H = 0.75
//   J = (150·10³ + 140·8³)/3 = 73893.33
//   Cw = 10³·150³/144 + 8³·145³/36 = 23437500 + 43358222.22 = 66795722.22
// Channel bf 80, tf 10, tw 8, hw 180 (h 200):
//   Ag = 2·800 + 1600 = 3200, centroid from the back of the web
//   (2·800·48 + 1600·4)/3200 = 26
//   shear centre e = 3·10·84²/(6·84·10 + 190·8) = 211680/6560 = 32.27 behind the web
//   centreline, x0 = 26 - 4 + 32.27 = 54.27
//   the web over the full depth h = 200 in Ix as in A (the one channel geometry):
//   Ix = 2·(80·10³/12 + 800·95²) + 8·200³/12 = 14453333.33 + 5333333.33 = 19786666.67
//   Iy = 2·(10·80³/12 + 800·22²) + 200·8³/12 + 1600·22² = 2410666.67
//   r0² = 54.27² + 22197333.33/3200 = 2945.05 + 6936.67 = 9881.71, r0 = 99.41,
//   H = 1 - 2945.05/9881.71 = 0.70
//   J = (2·80·10³ + 200·8³)/3 = 87466.67
//   Cw = 10·80³·200²/12·(2400 + 3200)/(4800 + 1600) = 14933333333.33
const PropertyCase kPropertyCases[] = {
    {"symmetric I", OpenShape::SymmetricI, i_dims(300, 150, 10, 7), "4960.00", "0.00", "0.00",
     "75905333.33", "5633003.33", "128.22", "1.00", "132013.33", "118433895083.33"},
    {"unequal-flange I", OpenShape::AsymmetricI, asym_dims(8, 200, 120, 12, 10, 300), "6000.00", "0.00",
     "77.16", "99359440.00", "9452800.00", "155.21", "0.75", "206400.00", "118032406779.66"},
    {"double angle", OpenShape::DoubleAngle, i_dims(100, 75, 10, 0), "3500.00", "0.00", "31.43",
     "4272023.81", "2879166.67", "55.05", "0.67", "116666.67", "83368055.56"},
    {"tee", OpenShape::Tee, i_dims(150, 150, 10, 8), "2620.00", "0.00", "32.06", "5448703.56",
     "2818473.33", "64.68", "0.75", "73893.33", "66795722.22"},
    {"channel", OpenShape::Channel, channel_dims(80, 10, 8, 180), "3200.00", "54.27", "0.00",
     "19786666.67", "2410666.67", "99.41", "0.70", "87466.67", "14933333333.33"},
};

}  // namespace

TEST(OpenSectionProperties, EachShapeMatchesItsHandCalculation)
{
    for (const auto& c : kPropertyCases) {
        SCOPED_TRACE(c.name);
        const auto p = open_section_properties(c.shape, c.dims);
        EXPECT_EQ(f2(p.Ag), c.Ag);
        EXPECT_EQ(f2(p.x0), c.x0);
        EXPECT_EQ(f2(p.y0), c.y0);
        EXPECT_EQ(f2(p.Ix), c.Ix);
        EXPECT_EQ(f2(p.Iy), c.Iy);
        EXPECT_EQ(f2(p.r0), c.r0);
        EXPECT_EQ(f2(p.H), c.H);
        EXPECT_EQ(f2(p.J), c.J);
        EXPECT_EQ(f2(p.Cw), c.Cw);
        EXPECT_DOUBLE_EQ(p.rx, std::sqrt(p.Ix / p.Ag));
        EXPECT_DOUBLE_EQ(p.ry, std::sqrt(p.Iy / p.Ag));
        EXPECT_NEAR(p.H, 1 - (p.x0 * p.x0 + p.y0 * p.y0) / (p.r0 * p.r0), 1e-12);
    }
}

TEST(OpenSectionProperties, ShearCentreOfUnequalFlangesLiesNearTheStifferFlange)
{
    // Equal flanges: the shear centre is at the centroid and Cw = h0²·I1/2,
    // the warping constant of the symmetric I without the web's tiny share.
    const auto even = asymmetric_i_properties({150, 10, 150, 10, 280, 7});
    EXPECT_NEAR(even.y0, 0, 1e-9);
    EXPECT_NEAR(even.H, 1, 1e-12);
    EXPECT_NEAR(even.Cw, 290.0 * 290.0 * (10 * 150.0 * 150 * 150 / 12) / 2, 1e-3);
    // Equal flanges show y0 as 0.00, never as "-0.00" from a rounding residue
    // (these dimensions left -1.4e-14 and -2.8e-14 when y0 was taken as the
    // difference of two heights above the bottom face).
    const double even_cases[][4] = {{150, 10, 280, 7}, {50, 4.7, 123.4, 7.1}, {50, 6.4, 280, 7.1}};
    for (const auto& c : even_cases) {
        const auto q = asymmetric_i_properties({c[0], c[1], c[0], c[1], c[2], c[3]});
        EXPECT_EQ(f2(q.y0), "0.00") << c[0] << " x " << c[1] << ", hw " << c[2];
    }
    // Unequal flanges whose shear centre lies 0.004 mm below the centroid show
    // 0.00 too, not "-0.00".
    const auto nearly = asymmetric_i_properties({1.3, 0.7, 692.7, 12.4, 4.5, 0.6});
    EXPECT_LT(nearly.y0, 0);
    EXPECT_EQ(f2(nearly.y0), "0.00");
    // The stiffer flange at the bottom: the shear centre lies below the centroid.
    const auto bottom_heavy = asymmetric_i_properties({120, 10, 200, 12, 300, 8});
    EXPECT_EQ(f2(bottom_heavy.y0), "-77.16");
}

TEST(OpenSectionProperties, DimensionsThatLeaveNoWebOrStemAreRefused)
{
    EXPECT_THROW(symmetric_i_properties(20, 150, 10, 7), std::invalid_argument);  // d = 2·tf
    EXPECT_THROW(symmetric_i_properties(15, 150, 10, 7), std::invalid_argument);
    EXPECT_NO_THROW(symmetric_i_properties(20.001, 150, 10, 7));
    EXPECT_THROW(tee_properties(10, 150, 10, 8), std::invalid_argument);  // d = tf
    EXPECT_NO_THROW(tee_properties(10.001, 150, 10, 8));
    EXPECT_THROW(channel_properties(0, 10, 8, 180), kelvaron::RuleError);
    EXPECT_THROW(double_angle_properties(100, -75, 10), kelvaron::RuleError);
}

// Strength of the five shapes at Lx = Ly = Lz = 3000 (5000, 7000 for the
// symmetric I). Fe → Fcr by Fy/Fe: 0.658^(Fy/Fe)·Fy up to 2.25, else 0.877·Fe.
//
// Symmetric I, L 3000: Fez = [π²·E·Cw/L² + G·J]/(Ix + Iy)
//   = [1.97392e6·1.184339e11/9e6 + 76923.08·132013.33]/81538336.67
//   = (2.597545e10 + 1.015487e10)/81538336.67 = 443.11 = Fe
//   Fex = π²E·rx²/L² = 1.97392e6·15303.49/9e6 = 3356.43, Fey = 1.97392e6·1135.69/9e6 = 249.08
//   Fy/Fe = 0.5416, Fcr = 0.658^0.5416·240 = e^(-0.41855·0.5416)·240 = 0.79716·240 = 191.32
//   Pn = 191.32·4960/1000 = 948.94
// Symmetric I, L 5000: Fez = (2.597545e10·9/25 + 1.015487e10)/81538336.67
//   = (9.35116e9 + 1.015487e10)/81538336.67 = 239.23; the largest slenderness
//   5000/33.70 = 148.37 exceeds 4.71·√(E/Fy) = 135.97, yet Fy/Fe = 1.0032 ≤ 2.25:
//   Fcr = e^(-0.41855·1.0032)·240 = 0.65712·240 = 157.71, Pn = 782.22 (inelastic)
// Unequal-flange I: Fey = 1.97392e6·1575.47/9e6 = 345.54, Fex = 3631.99
//   Fez = (1.97392e6·1.180324e11/9e6 + 76923.08·206400)/(6000·24088.93)
//       = (2.588689e10 + 1.587692e10)/1.445336e8 = 288.96
//   Fe = (345.54 + 288.96)/(2·0.75285)·[1 - √(1 - 300678.2/402587.4)]
//      = 421.40·(1 - √0.253136) = 421.40·(1 - 0.503126) = 209.38
//   Fy/Fe = 1.1462: Fcr = e^(-0.41855·1.1462)·240 = 0.61893·240 = 148.54, Pn = 891.26
// Double angle: Fey = 1.97392e6·822.62/9e6 = 180.42, Fex = 267.70
//   Fez = G·J/(Ag·r0²) = 76923.08·116666.67/(3500·3030.95) = 845.97
//   Fe = (180.42 + 845.97)/(2·0.67411)·[1 - √(1 - 411560.3/1053482.8)]
//      = 761.29·(1 - √0.609334) = 761.29·(1 - 0.780598) = 167.03
//   Fy/Fe = 1.4369: Fcr = e^(-0.41855·1.4369)·240 = 0.54804·240 = 131.5300, Pn = 131.5300·3.5 = 460.355, just
//   below the half: 460.35
// Tee: Fey = 1.97392e6·1075.75/9e6 = 235.94, Fex = 456.12
//   Fez = 76923.08·73893.33/(2620·4183.32) = 518.61
//   Fe = (235.94 + 518.61)/(2·0.75428)·[1 - √(1 - 369176.1/569341.3)]
//      = 500.17·(1 - √0.351573) = 500.17·(1 - 0.592936) = 203.60
//   Fy/Fe = 1.1788: Fcr = e^(-0.41855·1.1788)·240 = 0.61056·240 = 146.54, Pn = 383.92
// Tee, L 6000: Fey = 1.97392e6·1075.75/36e6 = 58.98, Fex = 114.03, Fez = 518.61 (no
//   warping term, so the length does not move it)
//   Fe = (58.98 + 518.61)/(2·0.75428)·[1 - √(1 - 92294.1/333613.4)]
//      = 382.88·(1 - √0.723350) = 382.88·(1 - 0.850500) = 57.24
//   Fy/Fe = 4.1929 > 2.25: Fcr = 0.877·57.24 = 50.20, Pn = 50.20·2620/1000 = 131.52
// Channel (flexure about x couples with torsion; Fez with the warping term, as
//   for the I shapes): Fex = 1.97392e6·6183.33/9e6 = 1356.16, Fey = 165.22,
//   Fez = [π²·200000·14933333333.33/3000² + 76923.08·87466.67]/(3200·9881.71)
//       = (3.27525e9 + 6.72821e9)/3.16215e7 = 316.35
//   Fe = (1356.16 + 316.35)/(2·0.70197)·[1 - √(1 - 1204636.5/2797278.3)]
//      = 1191.29·(1 - √0.569354) = 1191.29·(1 - 0.754556) = 292.40
//   Fy/Fe = 0.8208: Fcr = 0.658^0.8208·240 = 0.70925·240 = 170.22, Pn = 170.22·3.2 = 544.70
namespace {

struct StrengthCase {
    const char* name;
    OpenShape shape;
    OpenShapeDimensions dims;
    double L;
    const char *Fex, *Fey, *Fez, *Fe, *Fcr, *Pn;
    BucklingMode mode;
    BucklingState regime;
};

const StrengthCase kStrengthCases[] = {
    {"symmetric I L 3000", OpenShape::SymmetricI, i_dims(300, 150, 10, 7), 3000, "3356.43", "249.08",
     "443.11", "443.11", "191.32", "948.94", BucklingMode::Torsional, BucklingState::Inelastic},
    {"symmetric I L 5000", OpenShape::SymmetricI, i_dims(300, 150, 10, 7), 5000, "1208.32", "89.67",
     "239.23", "239.23", "157.71", "782.22", BucklingMode::Torsional, BucklingState::Inelastic},
    {"unequal-flange I", OpenShape::AsymmetricI, asym_dims(8, 200, 120, 12, 10, 300), 3000, "3631.99",
     "345.54", "288.96", "209.38", "148.54", "891.26", BucklingMode::FlexuralTorsional,
     BucklingState::Inelastic},
    {"double angle", OpenShape::DoubleAngle, i_dims(100, 75, 10, 0), 3000, "267.70", "180.42", "845.97",
     "167.03", "131.53", "460.35", BucklingMode::FlexuralTorsional, BucklingState::Inelastic},
    {"tee", OpenShape::Tee, i_dims(150, 150, 10, 8), 3000, "456.12", "235.94", "518.61", "203.60",
     "146.54", "383.92", BucklingMode::FlexuralTorsional, BucklingState::Inelastic},
    {"tee L 6000", OpenShape::Tee, i_dims(150, 150, 10, 8), 6000, "114.03", "58.98", "518.61", "57.24",
     "50.20", "131.52", BucklingMode::FlexuralTorsional, BucklingState::Elastic},
    {"channel", OpenShape::Channel, channel_dims(80, 10, 8, 180), 3000, "1356.16", "165.22", "316.35",
     "292.40", "170.22", "544.70", BucklingMode::FlexuralTorsional, BucklingState::Inelastic},
};

}  // namespace

TEST(TorsionalBucklingStrength, EachShapeMatchesItsHandCalculation)
{
    for (const auto& c : kStrengthCases) {
        SCOPED_TRACE(c.name);
        const auto p = open_section_properties(c.shape, c.dims);
        const auto r = torsional_buckling_strength(c.shape, p, lengths(c.L), 200000, 240);
        ASSERT_TRUE(r.valid);
        ASSERT_TRUE(r.Fex && r.Fey && r.Fez && r.Fe);
        EXPECT_EQ(f2(*r.Fex), c.Fex);
        EXPECT_EQ(f2(*r.Fey), c.Fey);
        EXPECT_EQ(f2(*r.Fez), c.Fez);
        EXPECT_EQ(f2(*r.Fe), c.Fe);
        EXPECT_EQ(f2(r.Fcr), c.Fcr);
        EXPECT_EQ(f2(r.Pn), c.Pn);
        EXPECT_EQ(r.mode, c.mode);
        EXPECT_EQ(r.regime, c.regime);
    }
}

TEST(TorsionalBucklingStrength, WarpingEntersOnlyTheTwoIShapes)
{
    // Kz and Lz move Fez of the I shapes; for the tee, double angle and
    // channel they only enter the slenderness test.
    const auto tee = tee_properties(150, 150, 10, 8);
    EffectiveLengths a = lengths(3000), b = lengths(3000);
    b.Lz = 9000;
    const auto ra = torsional_buckling_strength(OpenShape::Tee, tee, a, 200000, 240);
    const auto rb = torsional_buckling_strength(OpenShape::Tee, tee, b, 200000, 240);
    EXPECT_DOUBLE_EQ(*ra.Fez, *rb.Fez);
    EXPECT_DOUBLE_EQ(*ra.Fe, *rb.Fe);
    EXPECT_GT(rb.slenderness, ra.slenderness);  // 9000/64.68 = 139.15 > 91.47

    const auto ibeam = symmetric_i_properties(300, 150, 10, 7);
    const auto ia = torsional_buckling_strength(OpenShape::SymmetricI, ibeam, a, 200000, 240);
    const auto ib = torsional_buckling_strength(OpenShape::SymmetricI, ibeam, b, 200000, 240);
    EXPECT_LT(*ib.Fez, *ia.Fez);
}

TEST(TorsionalBucklingStrength, SlendernessAbove200GivesNoStrength)
{
    // Symmetric I at L 7000: 7000/33.70 = 207.72 > 200: no strength.
    const auto p = symmetric_i_properties(300, 150, 10, 7);
    const auto r = torsional_buckling_strength(OpenShape::SymmetricI, p, lengths(7000), 200000, 240);
    EXPECT_FALSE(r.valid);
    EXPECT_EQ(f2(r.slenderness), "207.72");
    // A tee whose Ly overflows the slenderness is just too slender.
    const auto tee = tee_properties(150, 150, 10, 8);
    EffectiveLengths huge = lengths(3000);
    huge.Ly = 1e300;
    EXPECT_FALSE(torsional_buckling_strength(OpenShape::Tee, tee, huge, 200000, 240).valid);
    huge.Ky = 10, huge.Ly = 1.7e308;  // Ky·Ly overflows
    EXPECT_FALSE(torsional_buckling_strength(OpenShape::Tee, tee, huge, 200000, 240).valid);
    // The torsional slenderness Kz·Lz/r0 counts too: 26000/128.22 = 202.78.
    EffectiveLengths k = lengths(3000);
    k.Lz = 26000;
    EXPECT_FALSE(torsional_buckling_strength(OpenShape::SymmetricI, p, k, 200000, 240).valid);
    k.Lz = 25000;  // 194.98
    EXPECT_TRUE(torsional_buckling_strength(OpenShape::SymmetricI, p, k, 200000, 240).valid);
}

TEST(TorsionalCriticalStress, RegimeFollowsTheStressRatio)
{
    // Fy/Fe = 225/100 = 2.25 exactly stays inelastic: 0.658^2.25·225 = e^(-0.94174)·225
    // = 0.38995·225 = 87.74.
    const auto at = torsional_critical_stress(100.0, 225);
    EXPECT_EQ(at.regime, BucklingState::Inelastic);
    EXPECT_EQ(f2(at.Fcr), "87.74");
    // Just beyond: 0.877·99.99 = 87.69.
    const auto beyond = torsional_critical_stress(99.99, 225);
    EXPECT_EQ(beyond.regime, BucklingState::Elastic);
    EXPECT_EQ(f2(beyond.Fcr), "87.69");
    // An unbounded Fe (a factor of 0) gives the yield stress.
    const auto unbounded = torsional_critical_stress(std::nullopt, 240);
    EXPECT_EQ(unbounded.regime, BucklingState::Inelastic);
    EXPECT_DOUBLE_EQ(unbounded.Fcr, 240);
}

TEST(TorsionalBucklingStrength, ZeroFactorsOutsideTheInteractionAreUnbounded)
{
    // Symmetric I with Kz = 0: Fez = Fe unbounded, Fcr = Fy, Pn = 240·4960/1000 = 1190.40.
    const auto ibeam = symmetric_i_properties(300, 150, 10, 7);
    const auto r = torsional_buckling_strength(OpenShape::SymmetricI, ibeam, lengths(3000, 1, 1, 0), 200000, 240);
    EXPECT_FALSE(r.Fez);
    EXPECT_FALSE(r.Fe);
    EXPECT_EQ(f2(r.Fcr), "240.00");
    EXPECT_EQ(f2(r.Pn), "1190.40");
    EXPECT_EQ(r.regime, BucklingState::Inelastic);

    // A zero factor about the uncoupled axis leaves the flexural-torsional Fe alone.
    struct Case { const char* name; OpenShape shape; OpenShapeDimensions dims; EffectiveLengths k; bool fex_empty; const char* Fe; };
    const Case cases[] = {
        {"tee Kx 0", OpenShape::Tee, i_dims(150, 150, 10, 8), lengths(3000, 0, 1, 1), true, "203.60"},
        {"tee Kz 0", OpenShape::Tee, i_dims(150, 150, 10, 8), lengths(3000, 1, 1, 0), false, "203.60"},
        {"double angle Kx 0", OpenShape::DoubleAngle, i_dims(100, 75, 10, 0), lengths(3000, 0, 1, 1), true, "167.03"},
        {"unequal-flange I Kx 0", OpenShape::AsymmetricI, asym_dims(8, 200, 120, 12, 10, 300), lengths(3000, 0, 1, 1), true, "209.38"},
        {"channel Ky 0", OpenShape::Channel, channel_dims(80, 10, 8, 180), lengths(3000, 1, 0, 1), false, "292.40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = open_section_properties(c.shape, c.dims);
        const auto s = torsional_buckling_strength(c.shape, p, c.k, 200000, 240);
        EXPECT_EQ(!s.Fex, c.fex_empty);
        ASSERT_TRUE(s.Fe);
        EXPECT_EQ(f2(*s.Fe), c.Fe);
    }
}

TEST(TorsionalBucklingStrength, ZeroFactorsInsideTheInteractionAreRefused)
{
    struct Case { const char* name; OpenShape shape; OpenShapeDimensions dims; EffectiveLengths k; const char* factor; };
    const Case cases[] = {
        {"unequal-flange I Ky 0", OpenShape::AsymmetricI, asym_dims(8, 200, 120, 12, 10, 300), lengths(3000, 1, 0, 1), "Ky"},
        {"unequal-flange I Kz 0", OpenShape::AsymmetricI, asym_dims(8, 200, 120, 12, 10, 300), lengths(3000, 1, 1, 0), "Kz"},
        {"double angle Ky 0", OpenShape::DoubleAngle, i_dims(100, 75, 10, 0), lengths(3000, 1, 0, 1), "Ky"},
        {"tee Ky 0", OpenShape::Tee, i_dims(150, 150, 10, 8), lengths(3000, 1, 0, 1), "Ky"},
        {"channel Kx 0", OpenShape::Channel, channel_dims(80, 10, 8, 180), lengths(3000, 0, 1, 1), "Kx"},
        // The channel warps: Kz 0 leaves Fez unbounded inside the interaction.
        {"channel Kz 0", OpenShape::Channel, channel_dims(80, 10, 8, 180), lengths(3000, 1, 1, 0), "Kz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = open_section_properties(c.shape, c.dims);
        try {
            torsional_buckling_strength(c.shape, p, c.k, 200000, 240);
            ADD_FAILURE() << "no refusal";
        } catch (const ZeroEffectiveLengthFactor& e) {
            EXPECT_EQ(e.factor(), c.factor);
        }
    }
}

TEST(CubicRoots, ThreeRealRootsAndOneRealRoot)
{
    // (x - 1)(x - 2)(x - 3) = x³ - 6x² + 11x - 6, with a leading 2 to check the scaling.
    const auto three = real_cubic_roots(2, -12, 22, -12);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_NEAR(three[0], 1, 1e-12);
    EXPECT_NEAR(three[1], 2, 1e-12);
    EXPECT_NEAR(three[2], 3, 1e-12);
    // x³ + x - 2 = (x - 1)(x² + x + 2); the quadratic has discriminant 1 - 8 < 0.
    const auto one = real_cubic_roots(1, 0, 1, -2);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NEAR(one[0], 1, 1e-12);
    EXPECT_NEAR(*smallest_positive_cubic_root(1, 0, 1, -2), 1, 1e-12);
    // No positive root: (x + 1)(x + 2)(x + 3), and x³ + 8 with its one root -2.
    EXPECT_FALSE(smallest_positive_cubic_root(1, 6, 11, 6));
    EXPECT_FALSE(smallest_positive_cubic_root(1, 0, 0, 8));
    EXPECT_THROW(real_cubic_roots(0, 1, 1, 1), std::invalid_argument);
}

TEST(GeneralFlexuralTorsional, CubicGivesTheLowestBucklingStress)
{
    // Fex 300, Fey 200, Fez 250, x0 20, y0 30, r0 100: (x0/r0)² = 0.04,
    // (y0/r0)² = 0.09, H = 0.87. Fe = 500/3 satisfies the determinant form:
    //   (-400/3)(-100/3)(-250/3) = -10000000/27
    //   -Fe²(Fe - Fey)·0.04 = (250000/9)(100/3)(0.04) = 1000000/27
    //   -Fe²(Fe - Fex)·0.09 = (250000/9)(400/3)(0.09) = 9000000/27
    //   sum 0; it lies below the three uncoupled stresses.
    EXPECT_NEAR(general_flexural_torsional_stress({300, 200, 250, 20, 30, 100}), 500.0 / 3, 1e-9);
    // With x0 = 0 the cubic factors into (Fe - Fex)·(the singly symmetric
    // quadratic): its three roots are the tee's Fe 203.60, Fex 456.12 and the
    // other quadratic root Fey·Fez/(H·Fe) = 235.94·518.61/(0.75428·203.60) = 796.75.
    const auto tee = tee_properties(150, 150, 10, 8);
    const auto r = torsional_buckling_strength(OpenShape::Tee, tee, lengths(3000), 200000, 240);
    const double ay = tee.y0 * tee.y0 / (tee.r0 * tee.r0);
    const auto roots = real_cubic_roots(tee.H, -(*r.Fex + *r.Fey + *r.Fez - *r.Fex * ay),
                                        *r.Fex * *r.Fey + *r.Fey * *r.Fez + *r.Fez * *r.Fex,
                                        -*r.Fex * *r.Fey * *r.Fez);
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(f2(roots[0]), "203.60");
    EXPECT_EQ(f2(roots[1]), "456.12");
    EXPECT_EQ(f2(roots[2]), "796.75");
    EXPECT_NEAR(general_flexural_torsional_stress({*r.Fex, *r.Fey, *r.Fez, 0, tee.y0, tee.r0}), *r.Fe, 1e-9);
    // The channel, symmetric about x, couples Fex instead: with y0 = 0 the
    // cubic factors into (Fe - Fey)·(the quadratic in Fex and Fez), so its
    // roots are Fey 165.22 (flexure about y, uncoupled) and the channel's
    // flexural-torsional Fe 292.40 below the third.
    const auto ch = channel_properties(80, 10, 8, 180);
    const auto rc = torsional_buckling_strength(OpenShape::Channel, ch, lengths(3000), 200000, 240);
    const double ax = ch.x0 * ch.x0 / (ch.r0 * ch.r0);
    const auto croots = real_cubic_roots(ch.H, -(*rc.Fex + *rc.Fey + *rc.Fez - *rc.Fey * ax),
                                         *rc.Fex * *rc.Fey + *rc.Fey * *rc.Fez + *rc.Fez * *rc.Fex,
                                         -*rc.Fex * *rc.Fey * *rc.Fez);
    ASSERT_EQ(croots.size(), 3u);
    EXPECT_EQ(f2(croots[0]), "165.22");
    EXPECT_EQ(f2(croots[1]), "292.40");
    EXPECT_NEAR(general_flexural_torsional_stress({*rc.Fex, *rc.Fey, *rc.Fez, ch.x0, 0, ch.r0}), *rc.Fey, 1e-9);
}

TEST(SinglySymmetricFlexuralTorsional, LimitsOfTheFormula)
{
    // H = 1 (no offset): the smaller of the two stresses.
    EXPECT_NEAR(singly_symmetric_flexural_torsional_stress(200, 300, 1), 200, 1e-9);
    EXPECT_NEAR(singly_symmetric_flexural_torsional_stress(300, 300, 1), 300, 1e-9);
    // Coupling lowers it below both: Fa = Fez = 300, H = 0.5:
    // (600/1)·[1 - √(1 - 4·90000·0.5/360000)] = 600·(1 - √0.5) = 175.74.
    EXPECT_EQ(f2(singly_symmetric_flexural_torsional_stress(300, 300, 0.5)), "175.74");
    EXPECT_THROW(singly_symmetric_flexural_torsional_stress(300, 300, 0), std::invalid_argument);
    EXPECT_THROW(singly_symmetric_flexural_torsional_stress(0, 300, 0.5), kelvaron::RuleError);
}

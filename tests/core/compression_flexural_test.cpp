/*
 * Checks the flexural buckling strength of a column, from slenderness through Fe and Fcr to Pn,
 * against values worked by hand. Cases enter either with section data, axis, K and L, or with a
 * slenderness passed directly so that a limit can be hit exactly. Two thresholds matter: the
 * branch limit between inelastic and elastic buckling, and 200, above which the state is Invalid
 * and no stresses exist. Numbers are compared as two-decimal text, except where rounding would
 * hide the side of a limit.
 */
#include "core/compression/flexural_buckling.h"

#include "core/compression/compression_shapes.h"

#include "core/common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace kelvaron::compression;
using kelvaron::format_fixed;

namespace {

// I-Shape d 300, tw 8, bf 150, tf 12 with E 200000 and Fy 240.
constexpr double kAg = 5808.0;
// Kept unrounded, since KL/r is compared to two decimals: √(88709184/5808) = 123.59 and
// √(6761776/5808) = 34.12.
const double kRx = std::sqrt(88709184.0 / kAg);
const double kRy = std::sqrt(6761776.0 / kAg);
constexpr double kE = 200000.0;
constexpr double kFy = 240.0;

// An empty optional becomes "absent", so a missing result shows up as a failed comparison instead
// of a dereference of nothing.
std::string shown(const std::optional<double>& v) { return v ? format_fixed(*v) : "absent"; }

}  // namespace

TEST(CompressiveStrength, IShapeExamplesAboutBothAxes)
{
    struct Case {
        BucklingAxis axis;
        double L;
        const char *klr, *fe, *fcr, *pn;
        BucklingState state;
        double K = 1.0;
        double Fy = kFy;
    };
    // First row, from unrounded values: KL/r = 3000/34.12 = 87.92 is under the branch limit
    // 135.97, so Fcr = 0.658^(240/255.34)·240 = 161.94 and Pn = Fcr·5808/1000 = 940.56. Third row:
    // 146.54 is over it, so Fcr = 0.877·Fe = 80.62.
    const Case cases[] = {
        {BucklingAxis::Y, 3000, "87.92", "255.34", "161.94", "940.56", BucklingState::Inelastic},
        {BucklingAxis::X, 3000, "24.27", "3349.88", "232.91", "1352.74", BucklingState::Inelastic},
        {BucklingAxis::Y, 5000, "146.54", "91.92", "80.62", "468.22", BucklingState::Elastic},
        {BucklingAxis::Y, 6824, "200.00", "49.35", "43.28", "251.37", BucklingState::Elastic},
        // K 0.65: KL/r = 0.65·87.92 = 57.15, Fe = π²·200000/57.15² = 604.36,
        // Fcr = 0.658^(240/604.36)·240 = 203.25, Pn = 203.25·5.808 = 1180.46.
        {BucklingAxis::Y, 3000, "57.15", "604.36", "203.25", "1180.46", BucklingState::Inelastic, 0.65},
        // Fy 360 moves the branch limit to 4.71·√(200000/360) = 111.02: KL/r
        // 87.92 inelastic, Fcr = 0.658^(360/255.34)·360 = 199.54, Pn = 1158.91;
        // KL/r 131.89 elastic, Fe = 113.49, Fcr = 0.877·113.49 = 99.53, Pn = 578.05.
        {BucklingAxis::Y, 3000, "87.92", "255.34", "199.54", "1158.91", BucklingState::Inelastic, 1.0, 360},
        {BucklingAxis::Y, 4500, "131.89", "113.49", "99.53", "578.05", BucklingState::Elastic, 1.0, 360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.klr);
        const auto r = calculate_compressive_strength({c.axis, kAg, kRx, kRy, c.K, c.L, kE, c.Fy});
        EXPECT_EQ(format_fixed(r.slenderness), c.klr);
        EXPECT_EQ(shown(r.fe), c.fe);
        EXPECT_EQ(shown(r.fcr), c.fcr);
        EXPECT_EQ(shown(r.pn), c.pn);
        EXPECT_EQ(r.state, c.state);
        EXPECT_TRUE(r.valid());
    }
}

TEST(CompressiveStrength, SlendernessLimitOf200IsInclusive)
{
    // L 6824 gives 199.996, L 6825 about 200.025: the first holds, the second not.
    const auto below = calculate_compressive_strength({BucklingAxis::Y, kAg, kRx, kRy, 1.0, 6824,
                                                      kE, kFy});
    // Compared unrounded, because 199.996 would print as 200.00 and could not be told from the
    // limit.
    EXPECT_LT(below.slenderness, 200.0);
    EXPECT_GT(below.slenderness, 199.99);
    EXPECT_TRUE(below.valid());

    // 200.004 also prints as 200.00 but is refused: the state follows from the full value, not the
    // displayed one. The slenderness is still returned although the stresses are empty.
    const auto above = compressive_strength_from_slenderness(200.004, kAg, kE, kFy);
    EXPECT_EQ(above.state, BucklingState::Invalid);
    EXPECT_DOUBLE_EQ(above.slenderness, 200.004);
    EXPECT_FALSE(above.fe || above.fcr || above.pn);

    // Entering the slenderness directly hits 200 exactly, without the rounding of K·L/r.
    EXPECT_TRUE(compressive_strength_from_slenderness(200.0, kAg, kE, kFy).valid());

    const auto l7000 = calculate_compressive_strength({BucklingAxis::Y, kAg, kRx, kRy, 1.0, 7000,
                                                      kE, kFy});
    EXPECT_FALSE(l7000.valid());
    EXPECT_EQ(format_fixed(l7000.slenderness), "205.15");

    // K L / r overflowing to infinity is simply too slender.
    EXPECT_FALSE(calculate_compressive_strength({BucklingAxis::Y, kAg, kRx, 1e-300, 1e10, 1e300,
                                                kE, kFy})
                     .valid());
}

TEST(CompressiveStrength, BranchFollowsSlendernessWithAStepAtTheLimit)
{
    // 4.71·√(200000/240) = 135.97, where Fe = π²·200000/135.97² = 106.77. The two formulas do not
    // quite meet there: 0.658^(240/106.77)·240 = 93.68 against 0.877·106.77 = 93.64.
    const double limit = slenderness_branch_limit(kE, kFy);
    EXPECT_EQ(format_fixed(limit), "135.97");
    const double fe = elastic_buckling_stress(limit, kE);
    EXPECT_EQ(format_fixed(fe), "106.77");
    EXPECT_EQ(format_fixed(inelastic_critical_stress(fe, kFy)), "93.68");
    EXPECT_EQ(format_fixed(elastic_critical_stress(fe)), "93.64");

    // Exactly at the limit: inelastic; just above: elastic, a little lower.
    const auto at = compressive_strength_from_slenderness(limit, kAg, kE, kFy);
    EXPECT_EQ(at.state, BucklingState::Inelastic);
    EXPECT_EQ(format_fixed(*at.fcr), "93.68");
    // nextafter gives the very next double above the limit, so even the smallest step changes the
    // branch.
    const auto past =
        compressive_strength_from_slenderness(std::nextafter(limit, 1e9), kAg, kE, kFy);
    EXPECT_EQ(past.state, BucklingState::Elastic);
    EXPECT_EQ(format_fixed(*past.fcr), "93.64");
    EXPECT_EQ(critical_stress(fe, kFy, BucklingState::Elastic), elastic_critical_stress(fe));
    EXPECT_THROW(critical_stress(fe, kFy, BucklingState::Invalid), std::invalid_argument);
}

TEST(CompressiveStrength, ZeroEffectiveLengthHasNoFeAndReachesFy)
{
    // K = 0 is accepted, although L = 0 is refused. Fe = π²E/0² has no finite value and stays
    // empty; Fcr takes Fy, which 0.658^(Fy/Fe)·Fy approaches as Fe grows. Pn = 240·5808/1000 =
    // 1393.92.
    const auto r = calculate_compressive_strength({BucklingAxis::X, kAg, kRx, kRy, 0.0, 3000, kE,
                                                  kFy});
    EXPECT_EQ(r.slenderness, 0.0);
    EXPECT_FALSE(r.fe.has_value());
    EXPECT_EQ(r.fcr, kFy);
    EXPECT_EQ(format_fixed(*r.pn), "1393.92");
    EXPECT_EQ(r.state, BucklingState::Inelastic);
}

TEST(CompressiveStrength, RefusesInputsOutsideTheRule)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double Ag, rx, ry, K, L, E, Fy; };
    // Each row spoils one argument of an otherwise good input. Buckling is about Y throughout, so
    // the row with rx = 0 shows that the radius of the other axis is checked too.
    const Case cases[] = {
        {0, kRx, kRy, 1, 3000, kE, kFy},   {kAg, 0, kRy, 1, 3000, kE, kFy},
        {kAg, kRx, -1, 1, 3000, kE, kFy},  {kAg, kRx, kRy, -0.1, 3000, kE, kFy},
        {kAg, kRx, kRy, 1, 0, kE, kFy},    {kAg, kRx, kRy, 1, 3000, 0, kFy},
        {kAg, kRx, kRy, 1, 3000, kE, -240}, {kAg, kRx, kRy, nan, 3000, kE, kFy},
        {kAg, kRx, kRy, 1, inf, kE, kFy},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(calculate_compressive_strength({BucklingAxis::Y, c.Ag, c.rx, c.ry, c.K, c.L,
                                                    c.E, c.Fy}),
                     std::invalid_argument);
    }
    EXPECT_THROW(compressive_strength_from_slenderness(nan, kAg, kE, kFy), std::invalid_argument);
    EXPECT_THROW(compressive_strength_from_slenderness(-1, kAg, kE, kFy), std::invalid_argument);
    // A vanishing but positive slenderness overflows Fe: an error, never an infinite stress.
    EXPECT_THROW(compressive_strength_from_slenderness(1e-200, kAg, kE, kFy), std::domain_error);
}

TEST(ColumnCurve, SpansZeroTo200AndStartsAtFy)
{
    const auto curve = column_curve(kE, kFy);
    // Fatal, because front() and back() on an empty curve are undefined.
    ASSERT_EQ(curve.size(), 500u);
    EXPECT_EQ(curve.front().slenderness, 0.0);
    EXPECT_EQ(curve.front().fcr, kFy);
    // The last point must be exactly 200: a rounding error above it would be Invalid, and *r.fcr
    // in the loop would dereference an empty optional.
    EXPECT_EQ(curve.back().slenderness, 200.0);
    EXPECT_EQ(format_fixed(curve.back().fcr), "43.28");
    for (std::size_t i = 1; i < curve.size(); ++i) {
        // Strictly falling, also across the small drop from 93.68 to 93.64 at the branch limit.
        EXPECT_LT(curve[i].fcr, curve[i - 1].fcr) << i;
        const auto r = compressive_strength_from_slenderness(curve[i].slenderness, 1.0, kE, kFy);
        EXPECT_DOUBLE_EQ(curve[i].fcr, *r.fcr) << i;
    }
    EXPECT_THROW(column_curve(kE, kFy, 200, 1), std::invalid_argument);
    EXPECT_THROW(column_curve(kE, 0, 200, 500), std::invalid_argument);
}

TEST(CompressiveStrength, HollowCircularAndHssSections)
{
    ShapeDimensions tube;
    tube.D = 200; tube.t_circular = 10;
    // Ag = π/4·(200² - 180²) = 5969.03 and r = √(200² + 180²)/4 = 67.27, so L 3000 gives 44.60 and
    // L 10000 gives 148.66, one on each side of the branch limit.
    const auto p = calculate_section_properties(CompressionShape::HollowCircular, tube);
    struct Case { double L; const char *klr, *fe, *fcr, *pn; BucklingState state; };
    const Case cases[] = {
        {3000, "44.60", "992.44", "216.90", "1294.66", BucklingState::Inelastic},
        {10000, "148.66", "89.32", "78.33", "467.58", BucklingState::Elastic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.klr);
        // The two radii of a tube are equal: either axis gives the same result.
        for (auto axis : {BucklingAxis::X, BucklingAxis::Y}) {
            const auto r =
                calculate_compressive_strength({axis, p.Ag, p.rx, p.ry, 1.0, c.L, kE, kFy});
            EXPECT_EQ(format_fixed(r.slenderness), c.klr);
            EXPECT_EQ(shown(r.fe), c.fe);
            EXPECT_EQ(shown(r.fcr), c.fcr);
            EXPECT_EQ(shown(r.pn), c.pn);
            EXPECT_EQ(r.state, c.state);
        }
    }

    // HSS 200 x 300 x 10: the X axis takes the larger radius.
    ShapeDimensions box;
    box.B = 200; box.H = 300; box.t_hss = 10;
    // rx = 112.14 and ry = 81.60, so the same length of 6000 gives 53.51 about X and 73.53 about
    // Y; swapped radii would exchange the two.
    const auto q = calculate_section_properties(CompressionShape::Hss, box);
    EXPECT_EQ(format_fixed(calculate_compressive_strength({BucklingAxis::X, q.Ag, q.rx, q.ry, 1.0,
                                                          6000, kE, kFy})
                               .slenderness),
              "53.51");
    EXPECT_EQ(format_fixed(calculate_compressive_strength({BucklingAxis::Y, q.Ag, q.rx, q.ry, 1.0,
                                                          6000, kE, kFy})
                               .slenderness),
              "73.53");
}

/*
 * Checks the slenderness of two joined I-sections and the compressive strength of a pair set
 * flange to flange. The strength tests first compute the pair's section and pass its unrounded
 * area and radii on, so a change in the section properties shows up in the strengths as well.
 * Limits are tested exactly on their boundary, using lengths nudged until the computed ratio
 * equals the limit in double precision. Invalid geometry and overflow must throw, whereas
 * excessive slenderness comes back as a result marked not valid.
 */
#include "core/compression/built_up.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace kelvaron::compression;

namespace {

// Depth, web thickness, flange width and flange thickness, in that order; the web height is
// therefore 200 − 2·8.5 = 183.
const IProfile kProfile{200, 5.6, 100, 8.5};

// Fixes the profile and defaults the rest, so a test names just what it varies. Note that the
// argument order differs from that of the input struct, where e and a come first and the connector
// last.
BuiltUpResult column(double a, ConnectorType connector, double Ky = 1, double Ly = 3000,
                     double e = 150)
{
    return built_up_two_i({kProfile, e, a, Ky, Ly, connector});
}

// An a for which a / ri is exactly 40 in double precision.
double a_for_ratio_40(double ri)
{
    double a = 40 * ri;
    // Rounding can leave (40·ri)/ri one step off 40, so a moves to the neighbouring double, up or
    // down, until the division is exact. The loop gives up after eight steps, which is why the
    // ratio needs asserting where exactness matters.
    for (int i = 0; i < 8 && a / ri != 40.0; ++i) a = std::nextafter(a, a / ri < 40 ? 1e9 : 0.0);
    return a;
}

}  // namespace

// Thirteen values and their formulas are compared in full. The centre distance enters through the
// parallel axis term: 2·(1419344.81 + 2724.80·75²) = 33492689.62. The last row takes the larger
// slenderness, here the modified 46.43.
TEST(BuiltUpTwoI, BearingBoltsGiveEveryRowAndDescription)
{
    const auto r = column(600, ConnectorType::bearing_bolts);
    const std::vector<std::string> values{
        "2724.80",     "5449.60", "18455902.27", "1419344.81", "36911804.53",
        "33492689.62", "82.30",   "78.40",       "22.82",      "26.29",
        "38.27",       "46.43",   "46.43"};
    EXPECT_EQ(r.value_texts(), values);
    const std::vector<std::string> descriptions{
        "2 * (100.00 * 8.50) + (200.00 - 2 * 8.50) * 5.60",
        "2 * 2724.80",
        "(5.60 * 183.00^3) / 12 + 2 * ((100.00 * 8.50^3) / 12 + 100.00 * 8.50 * ((200.00 - 8.50) "
        "/ 2)^2)",
        "(183.00 * 5.60^3) / 12 + 2 * (8.50 * 100.00^3) / 12",
        "2 * 18455902.27",
        "2 * (1419344.81 + 2724.80 * (150.00/2)^2)",
        "sqrt(36911804.53 / (2 * 2724.80))",
        "sqrt(33492689.62 / (2 * 2724.80))",
        "sqrt(1419344.81 / 2724.80)",
        "600.00 / 22.82",
        "1.00 * 3000.00 / 78.40",
        "sqrt((38.27)^2 + (26.29)^2)",
        "max(38.27, 46.43)"};
    EXPECT_EQ(r.descriptions, descriptions);
}

TEST(BuiltUpTwoI, WeldedConnectorsModifyFromRatioFortyOn)
{
    struct Case {
        double a;
        const char* a_ri;
        const char* KLr_m;
        const char* description;
    };
    // ri depends on the profile alone, so the value from this spacing also serves for finding the
    // one that gives a ratio of 40.
    const auto ri = column(600, ConnectorType::welded_or_pretensioned).section.ri;
    // Below a ratio of 40 the slenderness stays at 38.27 and its description is a plain number.
    // From 40 on the connector term joins in: at 1000, √(38.27² + (0.86·43.82)²) = 53.71.
    const Case cases[] = {
        {600, "26.29", "38.27", "38.27"},
        {1000, "43.82", "53.71", "sqrt((38.27)^2 + (0.86 * 43.82)^2)"},
        // 40 itself takes the root.
        {a_for_ratio_40(ri), "40.00", "51.46", "sqrt((38.27)^2 + (0.86 * 40.00)^2)"},
    };
    for (const auto& c : cases) {
        const auto r = column(c.a, ConnectorType::welded_or_pretensioned);
        const auto v = r.value_texts();
        EXPECT_EQ(v[9], c.a_ri) << c.a;
        EXPECT_EQ(v[11], c.KLr_m) << c.a;
        EXPECT_EQ(v[12], c.KLr_m) << c.a;
        EXPECT_EQ(r.descriptions[11], c.description) << c.a;
        EXPECT_EQ(r.descriptions[12], std::string("max(38.27, ") + c.KLr_m + ")") << c.a;
    }
    // Confirms that the third row really sat on the boundary and not one rounding step below it,
    // where the other branch would apply.
    ASSERT_EQ(a_for_ratio_40(ri) / ri, 40.0);
}

TEST(BuiltUpTwoI, ZeroEffectiveLengthFactorLeavesTheConnectorTerm)
{
    const double ri = column(600, ConnectorType::bearing_bolts).section.ri;
    const double a40 = a_for_ratio_40(ri);
    // With Ky 0 the root reduces to its connector term. Bearing bolts keep the full a/ri, welded
    // connectors drop it below 40, and at 40 they give 0.86·40 = 34.4.
    EXPECT_DOUBLE_EQ(column(600, ConnectorType::bearing_bolts, 0).slenderness.KLr_m, 600 / ri);
    EXPECT_EQ(column(600, ConnectorType::welded_or_pretensioned, 0).slenderness.KLr_m, 0.0);
    EXPECT_DOUBLE_EQ(column(a40, ConnectorType::welded_or_pretensioned, 0).slenderness.KLr_m,
                     0.86 * 40);
}

TEST(BuiltUpTwoI, RefusesWebHeightNotPositive)
{
    // d = 2·tf exactly (h_web 0) and below it (h_web -1).
    for (const auto& [profile, h_web] :
         {std::pair{IProfile{17, 5.6, 100, 8.5}, 0.0}, std::pair{IProfile{16, 5.6, 100, 8.5}, -1.0}}) {
        try {
            built_up_two_i({profile, 150, 600, 1, 3000, ConnectorType::bearing_bolts});
            ADD_FAILURE() << "no failure at d " << profile.d;
        } catch (const kelvaron::RuleError& e) {
            EXPECT_EQ(e.code(), "web_height_not_positive");
            EXPECT_EQ(e.values(), std::vector<double>{h_web});
        }
        EXPECT_THROW(double_i_section(profile), kelvaron::RuleError);
    }
}

TEST(BuiltUpTwoI, OverflowIsAFailureNotAnInfiniteValue)
{
    // The tiny flange thickness against the depth keeps the web height positive, so the geometry
    // check passes and the failure comes from the area, where 1e200·1e200 overflows.
    const IProfile huge{1e200, 1e200, 1e200, 1e10};
    EXPECT_THROW(built_up_two_i({huge, 150, 600, 1, 3000, ConnectorType::bearing_bolts}),
                 kelvaron::NonFiniteValue);
    // A spacing so long that a/ri overflows.
    EXPECT_THROW(column(1.7e308, ConnectorType::bearing_bolts), kelvaron::NonFiniteValue);
}

TEST(DoubleISection, FlangeTipsMeetAtCentreDistanceBf)
{
    // The centre distance equals the flange width of 100, so each section's axis lies 50 from the
    // pair's centroid and Iy is 2·(1419344.81 + 2724.80·50²) = 16462689.62. Ix does not depend on
    // the distance and matches the built-up value.
    const auto s = double_i_section(kProfile);
    using kelvaron::format_fixed;
    EXPECT_EQ(format_fixed(s.Ag), "5449.60");
    EXPECT_EQ(format_fixed(s.x_c), "50.00");
    EXPECT_EQ(format_fixed(s.y_c), "100.00");
    EXPECT_EQ(format_fixed(s.Ix_total), "36911804.53");
    EXPECT_EQ(format_fixed(s.Iy_total), "16462689.62");
    EXPECT_EQ(format_fixed(s.rx_total), "82.30");
    EXPECT_EQ(format_fixed(s.ry_total), "54.96");
}

namespace {

// Both length factors precede both lengths in the strength input, unlike the parameters here,
// which go axis by axis. The last two values are the elastic modulus and the yield stress.
DoubleIStrength pair_strength(double Kx, double Lx, double Ky = 1, double Ly = 3000)
{
    const auto s = double_i_section(kProfile);
    return double_i_compressive_strength({s.Ag, s.rx_total, s.ry_total, Kx, Ky, Lx, Ly, 200000,
                                         240});
}

// An Lx for which Lx / rx_total is exactly `target` in double precision.
double length_for_slenderness(double target)
{
    const double r = double_i_section(kProfile).rx_total;
    double L = target * r;
    // Same stepping as for the ratio of 40. The result gives the target slenderness for a factor
    // Kx of 1, and callers assert that it was reached.
    for (int i = 0; i < 8 && L / r != target; ++i) L = std::nextafter(L, L / r < target ? 1e9 : 0.0);
    return L;
}

}  // namespace

TEST(DoubleIStrength, LargerSlendernessOfTheTwoAxesGoverns)
{
    struct Case {
        double Lx;
        std::vector<std::string> values;  // λx, λy, λmax, Fe, Fcr, Pn, ΦPn
        BucklingState state;
    };
    // Lx alone changes the governing axis. At 3000 the y axis leads with 54.58 and buckling is
    // inelastic; at 12000 the x axis leads with 145.81 and it is elastic.
    const Case cases[] = {
        {3000,
         {"36.45", "54.58", "54.58", "662.56", "206.24", "1123.91", "1011.52"},
         BucklingState::Inelastic},
        {12000,
         {"145.81", "54.58", "145.81", "92.85", "81.43", "443.74", "399.37"},
         BucklingState::Elastic},
    };
    using kelvaron::format_fixed;
    for (const auto& c : cases) {
        const auto s = pair_strength(1, c.Lx);
        ASSERT_TRUE(s.valid());
        // Fe is optional, so its presence must be asserted before it is dereferenced below.
        ASSERT_TRUE(s.Fe.has_value());
        const std::vector<std::string> shown{
            format_fixed(s.lambda_x), format_fixed(s.lambda_y), format_fixed(s.lambda_max),
            format_fixed(*s.Fe),      format_fixed(s.Fcr),      format_fixed(s.Pn),
            format_fixed(s.phi_Pn)};
        EXPECT_EQ(shown, c.values) << c.Lx;
        EXPECT_EQ(s.state, c.state) << c.Lx;
    }
}

TEST(DoubleIStrength, SlendernessLimitsAndZeroLengthFactors)
{
    // 16500 gives 200.49, just over the limit of 200. This does not throw, so a caller has to
    // check valid() before using the strengths.
    const auto over = pair_strength(1, 16500);
    EXPECT_FALSE(over.valid());
    EXPECT_EQ(kelvaron::format_fixed(over.lambda_max), "200.49");

    const auto at200 = pair_strength(1, length_for_slenderness(200));
    ASSERT_EQ(at200.lambda_max, 200.0);
    EXPECT_TRUE(at200.valid());
    EXPECT_EQ(at200.state, BucklingState::Elastic);

    // The limit is taken from the library, so the test follows its formula. A slenderness equal to
    // it still counts as inelastic.
    const double limit = slenderness_branch_limit(200000, 240);
    const auto at_limit = pair_strength(1, length_for_slenderness(limit));
    ASSERT_EQ(at_limit.lambda_max, limit);
    EXPECT_EQ(at_limit.state, BucklingState::Inelastic);

    const auto kx0 = pair_strength(0, 3000);
    EXPECT_EQ(kx0.lambda_x, 0.0);
    EXPECT_EQ(kelvaron::format_fixed(kx0.lambda_max), "54.58");

    // Both factors zero: no finite Fe; the curve gives Fcr = Fy.
    const auto none = pair_strength(0, 3000, 0);
    EXPECT_TRUE(none.valid());
    EXPECT_FALSE(none.Fe.has_value());
    EXPECT_EQ(none.Fcr, 240.0);
    EXPECT_EQ(kelvaron::format_fixed(none.phi_Pn), "1177.11");

    EXPECT_THROW(pair_strength(1e10, 1e300), kelvaron::NonFiniteValue);  // K·L overflows
}

/*
 * Checks the design of a lacing bar, from section properties through design shear, bar force and
 * slenderness to the strength check, by changing a few fields of a common base input. Results are
 * read as numeric fields and as rows of value texts with matching formula descriptions, so indexes
 * such as 10 and 14 depend on the row order. Input outside the rules throws, whereas a slender bar
 * adds a warning and an overloaded one clears compression_ok.
 */
#include "core/compression/lacing.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace kelvaron::compression;

namespace {

// The base passes without a warning: Pu 18.33 against 43.20, λ 96.23 against 140. Other tests
// build on it, so changing a value here moves their expected numbers too.
LacingInput single_lacing()
{
    LacingInput in;
    // In order depth, web thickness, flange width, flange thickness: the area is 2·(100·8.5) +
    // (200 - 17)·5.6 = 2724.80.
    in.profile = {200, 5.6, 100, 8.5};
    in.e = 250;
    in.b = 200;
    in.h = 40;
    in.t = 8;
    in.alpha = 60;
    in.Pcol = 1000;
    in.VcolX = 10;
    in.Muy1 = 2000;
    in.Muy2 = 5000;
    in.Ly = 4000;
    in.Fcr = 150;
    in.type = LacingType::single;
    in.n = 2;
    return in;
}

LacingInput cross_lacing()
{
    auto in = single_lacing();
    in.type = LacingType::cross;
    return in;
}

}  // namespace

TEST(Lacing, SingleLacingGivesEveryRow)
{
    const auto r = design_lacing(single_lacing());
    // Rows are computed from unrounded values: twice the printed 18455902.27 would end in .54,
    // while the fifth row ends in .53.
    const std::vector<std::string> values{
        "2724.80",     "5449.60", "18455902.27", "1419344.81", "36911804.53",
        "87988689.62", "82.30",   "127.07",      "22.82",      "31.75",
        "18.33",       "230.94",  "96.23",       "43.20",      "True"};
    EXPECT_EQ(r.value_texts(), values);
    ASSERT_EQ(r.descriptions.size(), 15u);
    EXPECT_EQ(r.descriptions[0], "2 * (100.00 * 8.50) + (200.00 - 2 * 8.50) * 5.60");
    EXPECT_EQ(r.descriptions[5], "2 * (1419344.81 + 2724.80 * (250.00/2)^2)");
    // 20 + 10 + 7000/4000 = 31.75; divided by 2·sin 60° = 1.732 this gives the bar force 18.33 of
    // the next row.
    EXPECT_EQ(r.descriptions[9], "0.02 * 1000.00 + 10.00 + (abs(5000.00) + abs(2000.00)) / 4000.00");
    EXPECT_EQ(r.descriptions[10], "31.75 / (1 * 2.0 * sin(60.00°))");
    EXPECT_EQ(r.descriptions[11], "200.00 / sin(60.00°)");
    EXPECT_EQ(r.descriptions[12], "(10 * 200.00) / (3 * 8.00 * sin(60.00°))");
    EXPECT_EQ(r.descriptions[13], "0.9 * 150.00 * 8.00 * 40.00 * 10^(-3)");
    EXPECT_EQ(r.descriptions[14], "18.33 ≤ 43.20");
    EXPECT_TRUE(r.warnings.empty());
}

TEST(Lacing, CrossLacingHalvesTheForceAndShortensTheBar)
{
    // The force is 31.75/(2·2·0.866) = 9.17, and the factor 7 in place of 10 gives λ =
    // 1400/(24·0.866) = 67.36.
    const auto r = design_lacing(cross_lacing());
    EXPECT_EQ(kelvaron::format_fixed(r.Pu), "9.17");
    EXPECT_EQ(kelvaron::format_fixed(r.lambda), "67.36");
    EXPECT_EQ(r.descriptions[10], "31.75 / (2 * 2.0 * sin(60.00°))");
    EXPECT_EQ(r.descriptions[12], "(7 * 200.00) / (3 * 8.00 * sin(60.00°))");
}

TEST(Lacing, SlenderBarAddsOneWarning)
{
    const std::vector<LacingWarning> slender{LacingWarning::slenderness_above_limit};
    auto in = single_lacing();
    in.b = 400;
    // With n = 1 the shear is no longer shared: Pu = 31.75/0.866 = 36.66. λ = 10·400/(3·8·0.866) =
    // 192.45 is over the single limit of 140.
    in.n = 1;
    const auto r = design_lacing(in);
    EXPECT_EQ(kelvaron::format_fixed(r.Pu), "36.66");
    EXPECT_EQ(kelvaron::format_fixed(r.S), "461.88");
    EXPECT_EQ(r.descriptions[10], "31.75 / (1 * 1.0 * sin(60.00°))");
    EXPECT_EQ(kelvaron::format_fixed(r.lambda), "192.45");
    EXPECT_EQ(r.warnings, slender);

    in.type = LacingType::cross;  // λ 134.72 is below the cross limit of 200
    EXPECT_TRUE(design_lacing(in).warnings.empty());
    in.t = 4;  // λ 269.43
    EXPECT_EQ(kelvaron::format_fixed(design_lacing(in).lambda), "269.43");
    EXPECT_EQ(design_lacing(in).warnings, slender);
}

TEST(Lacing, WarningOnlyAboveTheSlendernessLimit)
{
    // At α = 90° sin α is exactly 1: λ = 10·b/(3·t) single, 7·b/(3·t) cross.
    struct Case {
        LacingType type;
        double b, t;
        const char* lambda;
        bool warned;
    };
    const Case cases[] = {
        {LacingType::single, 41.99, 1, "139.97", false},
        {LacingType::single, 42, 1, "140.00", false},  // 420/3 = 140 exactly: no warning
        {LacingType::single, 42.01, 1, "140.03", true},
        {LacingType::cross, 599.9, 7, "199.97", false},
        {LacingType::cross, 600, 7, "200.00", false},  // 4200/21 = 200 exactly
        {LacingType::cross, 600.1, 7, "200.03", true},
    };
    for (const auto& c : cases) {
        auto in = c.type == LacingType::single ? single_lacing() : cross_lacing();
        in.alpha = 90;
        in.b = c.b;
        in.t = c.t;
        const auto r = design_lacing(in);
        EXPECT_EQ(kelvaron::format_fixed(r.lambda), c.lambda) << c.b;
        // At t = 1 the strength is 0.9·150·1·40/1000 = 5.40, below a force of about 15.9, yet rows
        // up to the limit expect no warning: a failed strength check does not add one.
        EXPECT_EQ(r.warnings.size(), c.warned ? 1u : 0u) << c.b;
    }
}

TEST(Lacing, AngleMustLieBetweenTheLimitAndItsSupplement)
{
    struct Case {
        LacingType type;
        double alpha;
        bool allowed;
    };
    // The upper bounds are 180 - 60 = 120 and 180 - 45 = 135. Beyond them lie 180°, where sin α is
    // zero and would be divided by, and 240°, where it is negative.
    const Case cases[] = {
        {LacingType::single, 59.99, false}, {LacingType::single, 60, true},
        {LacingType::single, 120, true},    {LacingType::single, 120.01, false},
        {LacingType::single, 180, false},   {LacingType::single, 240, false},
        {LacingType::cross, 44.99, false},  {LacingType::cross, 45, true},
        {LacingType::cross, 50, true},      {LacingType::cross, 135, true},
        {LacingType::cross, 135.01, false}, {LacingType::cross, -60, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lacing_angle_allowed(c.alpha, c.type), c.allowed) << c.alpha;
        auto in = c.type == LacingType::single ? single_lacing() : cross_lacing();
        in.alpha = c.alpha;
        if (c.allowed) {
            EXPECT_NO_THROW(design_lacing(in)) << c.alpha;
        } else {
            try {
                design_lacing(in);
                // Without this line a call that does not throw would pass unnoticed, since the
                // checks sit in the catch block.
                ADD_FAILURE() << c.alpha;
            } catch (const kelvaron::RuleError& e) {
                EXPECT_EQ(e.code(), "lacing_angle_out_of_range") << c.alpha;
                // The refused angle comes first, then the lower limit, even when the angle is too
                // large.
                EXPECT_EQ(e.values(),
                          (std::vector<double>{c.alpha, c.type == LacingType::single ? 60.0 : 45.0}));
            }
        }
    }
}

TEST(Lacing, SupplementaryAngleGivesTheSameBar)
{
    auto in = single_lacing();
    const auto at60 = design_lacing(in);
    in.alpha = 120;
    const auto at120 = design_lacing(in);
    using kelvaron::format_fixed;
    // The sines of 60° and 120° are equal in theory but may differ in the last computed digits, so
    // rounded text is compared.
    EXPECT_EQ(format_fixed(at120.Pu), format_fixed(at60.Pu));
    EXPECT_EQ(format_fixed(at120.S), format_fixed(at60.S));
    EXPECT_EQ(format_fixed(at120.lambda), format_fixed(at60.lambda));
    EXPECT_EQ(at120.compression_ok, at60.compression_ok);
}

TEST(Lacing, NoLoadGivesNoForceAndPasses)
{
    auto in = single_lacing();
    // Ly stays 4000, so the moment term is 0/4000 rather than 0/0.
    in.Pcol = in.VcolX = in.Muy1 = in.Muy2 = 0;
    const auto v = design_lacing(in).value_texts();
    EXPECT_EQ(v[9], "0.00");
    EXPECT_EQ(v[10], "0.00");
    EXPECT_EQ(v[14], "True");
}

TEST(Lacing, OverloadedBarFailsTheCheck)
{
    auto in = single_lacing();
    in.Pcol = 10000;  // V_design 211.75, Pu 122.25 > 43.20
    const auto r = design_lacing(in);
    EXPECT_FALSE(r.compression_ok);
    EXPECT_EQ(r.value_texts()[14], "False");
    // The description states the condition tested, not its outcome; the verdict is in the value
    // text.
    EXPECT_EQ(r.descriptions[14], "122.25 ≤ 43.20");
}

TEST(Lacing, RefusesImpossibleInput)
{
    auto in = single_lacing();
    in.n = 1.5;
    EXPECT_THROW(design_lacing(in), kelvaron::RuleError);
    EXPECT_TRUE(lacing_sides_allowed(2.0));
    EXPECT_FALSE(lacing_sides_allowed(3));

    in = single_lacing();
    // 17 = 2·8.5 leaves a web height of exactly 0, the boundary of the rule.
    in.profile.d = 17;
    try {
        design_lacing(in);
        ADD_FAILURE();
    } catch (const kelvaron::RuleError& e) {
        EXPECT_EQ(e.code(), "web_height_not_positive");
    }

    in = single_lacing();
    // Finite in itself, but divided by sin 60° it gives 1.96e308, over the largest double of about
    // 1.80e308. With the base n = 2 the force would be about 9.8e307 and still fit.
    in.VcolX = 1.7e308;
    in.n = 1;  // the bar force overflows
    EXPECT_THROW(design_lacing(in), kelvaron::NonFiniteValue);
}

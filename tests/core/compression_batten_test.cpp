/*
 * Checks the design of batten plates joining two I-sections: the printed rows and formulas, the
 * plate strength checks, the warnings and the refusals. One baseline input feeds the tests, which
 * change a few fields of a copy so that a different result can be traced to those fields. Rows are
 * read by position in value_texts(), so inserting or reordering a row in the design code shifts
 * the indices used here.
 */
#include "core/compression/batten.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace kelvaron::compression;

namespace {

// Baseline with spacing a of 600, which is already above 400, so it carries the spacing warning
// unless a test lowers a. The profile is depth, web thickness, flange width, flange thickness.
BattenInput bearing_case()
{
    BattenInput in;
    in.profile = {200, 5.6, 100, 8.5};
    in.e = 250;
    in.a = 600;
    in.bBrace = 200;
    in.hBrace = 150;
    in.tBrace = 8;
    in.Pcol = 1000;
    in.VcolX = 10;
    in.Muy1 = 2000;
    in.Muy2 = 5000;
    in.Ky = 1;
    in.Ly = 8000;
    in.Cv = 1;
    in.Fy = 240;
    in.connector = ConnectorType::bearing_bolts;
    return in;
}

BattenInput welded_case(double a, double Ly = 8000)
{
    auto in = bearing_case();
    in.connector = ConnectorType::welded_or_pretensioned;
    in.a = a;
    in.Ly = Ly;
    return in;
}

// Works on its own copy and returns it, so it can wrap welded_case inside a table row.
BattenInput with_cv(BattenInput in, double Cv)
{
    in.Cv = Cv;
    return in;
}

using W = BattenWarning;
constexpr W kSpacingWarning = W::spacing_above_400;

}  // namespace

TEST(BattenPlates, BearingBoltsGiveEveryRowAndDescription)
{
    const auto r = design_batten_plates(bearing_case());
    const std::vector<std::string> values{
        "2724.80", "5449.60", "18455902.27", "1419344.81", "36911804.53", "87988689.62",
        "82.30",   "127.07",  "22.82",       "26.29",      "62.96",       "68.23",
        "62.96",   "10.00",   "30.88",       "46.31",      "4631.25",     "9720.00",
        "True",    "155.52",  "True"};
    EXPECT_EQ(r.value_texts(), values);
    ASSERT_EQ(r.descriptions.size(), 21u);
    // Formulas for rows 9 to 20. They print rounded numbers, but the calculation keeps full
    // precision: the shear is 20 + 10 + 7000/8000 = 30.875, and 30.875·600/4 gives 4631.25, where
    // the printed 30.88 would give 4632.00.
    const std::vector<std::string> tail{
        "600.00 / 22.82",
        "1.00 * 8000.00 / 127.07",
        "sqrt((62.96)^2 + (26.29)^2)",
        "min(62.96, 68.23)",
        "10.00",
        "0.02 * 1000.00 + 10.00 + (abs(5000.00) + abs(2000.00)) / 8000.00",
        "30.88 * 600.00 / (2 * 200.00)",
        "30.88 * 600.00 / 4",
        "0.90 * (8.00 * 150.00^2 / 4) * 240.00 * 10^(-3)",
        "4631.25 ≤ 9720.00",
        "0.90 * 0.6 * 240.00 * 1.00 * 150.00 * 8.00 * 10^(-3)",
        "46.31 ≤ 155.52"};
    // The size assertion above must come first, because begin() + 9 is valid only if enough
    // descriptions exist.
    EXPECT_EQ(std::vector<std::string>(r.descriptions.begin() + 9, r.descriptions.end()), tail);
    EXPECT_EQ(r.warnings, std::vector<W>{kSpacingWarning});
}

TEST(BattenPlates, WarningsFollowSlendernessAndSpacing)
{
    struct Case {
        BattenInput in;
        // These texts belong to rows 9, 11, 12, 15, 16 and 19, in that order.
        std::vector<const char*> rows;  // a_ri, KLr_m, min_KLr, Vu, Mu, ΦVn
        // Compared as an ordered list, so the sequence in which the design adds its warnings
        // matters too.
        std::vector<W> warnings;
    };
    const Case cases[] = {
        {welded_case(600), {"26.29", "62.96", "62.96", "46.31", "4631.25", "155.52"}, {kSpacingWarning}},
        {welded_case(1000), {"43.82", "73.37", "62.96", "77.19", "7718.75", "155.52"}, {kSpacingWarning}},
        // 400 is not above 400, and 17.53 is not above 0.75 * 62.96.
        {welded_case(400), {"17.53", "62.96", "62.96", "30.88", "3087.50", "155.52"}, {}},
        // Cv 0.8: ΦVn = 0.9·0.6·240·0.8·150·8/1000 = 124.42.
        {with_cv(welded_case(600), 0.8), {"26.29", "62.96", "62.96", "46.31", "4631.25", "124.42"},
         {kSpacingWarning}},
        {welded_case(3000, 20000),
         {"131.45", "193.79", "157.40", "227.62", "22762.50", "155.52"},
         // a/ri 131.45 > 0.75 * 157.40; 157.40 > 140; 3000 > 400.
         {W::spacing_slenderness_above_three_quarters, W::slenderness_above_140, kSpacingWarning}},
    };
    for (const auto& c : cases) {
        const auto r = design_batten_plates(c.in);
        const auto v = r.value_texts();
        EXPECT_EQ(v[9], c.rows[0]) << c.in.a;
        EXPECT_EQ(v[11], c.rows[1]) << c.in.a;
        EXPECT_EQ(v[12], c.rows[2]) << c.in.a;
        EXPECT_EQ(v[15], c.rows[3]) << c.in.a;
        EXPECT_EQ(v[16], c.rows[4]) << c.in.a;
        EXPECT_EQ(v[19], c.rows[5]) << c.in.a;
        EXPECT_EQ(r.warnings, c.warnings) << c.in.a;
    }
    // The long member fails both plate checks: the moment 22762.50 exceeds 9720.00 and the shear
    // 227.62 exceeds 155.52. Its a/ri is above 40, so the description shows the root with the 0.86
    // factor.
    const auto slender = design_batten_plates(welded_case(3000, 20000));
    EXPECT_EQ(slender.value_texts()[10], "157.40");
    EXPECT_EQ(slender.value_texts()[18], "False");
    EXPECT_EQ(slender.value_texts()[20], "False");
    EXPECT_EQ(slender.descriptions[11], "sqrt((157.40)^2 + (0.86 * 131.45)^2)");

}

TEST(BattenPlates, LowPlateFailsInBendingOnly)
{
    auto in = bearing_case();
    // Bending strength falls with the square of the height, shear strength in proportion. At 60
    // the bending value is 0.9·(8·60²/4)·240/1000 = 1555.20, below 4631.25, while the shear value
    // 62.21 still covers 46.31.
    in.hBrace = 60;
    const auto v = design_batten_plates(in).value_texts();
    EXPECT_EQ(v[17], "1555.20");
    EXPECT_EQ(v[18], "False");
    EXPECT_EQ(v[19], "62.21");
    EXPECT_EQ(v[20], "True");
}

TEST(BattenPlates, ZeroEffectiveLengthFactorWarnsForAnySpacing)
{
    auto in = bearing_case();
    // With Ky 0 the unmodified slenderness is 0 and is the smaller of the two, so the
    // three-quarters limit becomes 0 and a positive a/ri exceeds it. A spacing of 100 keeps the
    // 400 warning out of the list.
    in.Ky = 0;
    in.a = 100;
    const auto r = design_batten_plates(in);
    EXPECT_EQ(r.min_KLr, 0.0);
    EXPECT_EQ(r.value_texts()[10], "0.00");
    ASSERT_EQ(r.warnings.size(), 1u);
    // a/ri 4.38 > 0.75 * 0.00.
    EXPECT_EQ(r.warnings[0], W::spacing_slenderness_above_three_quarters);
    EXPECT_EQ(kelvaron::format_fixed(r.slenderness.a_ri), "4.38");
}

TEST(BattenPlates, RefusesImpossibleGeometryAndOverflow)
{
    auto in = bearing_case();
    in.profile.d = 17;
    try {
        design_batten_plates(in);
        ADD_FAILURE();
    } catch (const kelvaron::RuleError& e) {
        EXPECT_EQ(e.code(), "web_height_not_positive");
        EXPECT_EQ(e.values(), std::vector<double>{0.0});  // 17 - 2 * 8.5
    }
    in = bearing_case();
    // Squaring 1e200 exceeds the range of a double. The design must throw instead of reporting an
    // infinite strength that would pass the check.
    in.hBrace = 1e200;  // the bending strength overflows
    EXPECT_THROW(design_batten_plates(in), kelvaron::NonFiniteValue);
}

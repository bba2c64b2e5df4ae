#include "core/common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using kelvaron::format_fixed;
using kelvaron::format_shortest;
using kelvaron::read_number;

TEST(ReadNumber, AcceptsTheNumberGrammar)
{
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"12", 12}, {" 12 ", 12}, {"\t12\n", 12}, {"1.2e1", 12}, {"1.2E+1", 12}, {"+12", 12},
        {"-1", -1}, {"12.", 12}, {".5", 0.5}, {"0", 0},
        {"\u06F1\u06F2", 12},          // Persian twelve
        {"\u0661\u0662.\u0665", 12.5}, // Arabic-Indic 12.5
        {"1e-400", 0.0},               // underflow reads as zero
        {"1.7976931348623157e308", 1.7976931348623157e308},
    };
    for (const auto& c : cases) {
        const auto v = read_number(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
}

TEST(ReadNumber, RefusesEverythingElse)
{
    const char* cases[] = {"", "   ", "abc", "12,5", "1,000", "1_000", "12a", "e5", "1e", "1e+",
                           ".", "-", "+-1", "nan", "NaN", "inf", "-inf", "Infinity", "1e400",
                           "-1e400", "0x10", "1 2", "١٢,٥", "12\xd9"};
    for (const char* c : cases) EXPECT_FALSE(read_number(c).has_value()) << c;
}

TEST(FormatFixed, RoundsTheBinaryValueWithTiesToEven)
{
    struct Case { double value; const char* text; };
    const Case cases[] = {
        {12, "12.00"}, {7.5, "7.50"}, {0.125, "0.12"}, {0.375, "0.38"}, {2.675, "2.67"},
        {0.005, "0.01"}, {1e-7, "0.00"}, {-3.14159, "-3.14"}, {1e21, "1000000000000000000000.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_fixed(c.value), c.text) << c.value;
    EXPECT_EQ(format_fixed(2.0 / 3.0, 4), "0.6667");
}

TEST(FormatFixed, ANegativeValueThatRoundsToZeroShowsNoSign)
{
    // A shear-centre offset of -0.003 mm, a rounding residue, a negative zero:
    // each shows as zero, while anything that rounds away from zero keeps its sign.
    struct Case { double value; int decimals; const char* text; };
    const Case cases[] = {
        {-0.003, 2, "0.00"}, {-1.4e-14, 2, "0.00"}, {-0.0, 2, "0.00"}, {-0.004999, 2, "0.00"},
        {-0.005, 2, "-0.01"}, {-0.01, 2, "-0.01"}, {-0.00004, 4, "0.0000"}, {-0.4, 0, "0"},
        {-0.6, 0, "-1"}, {-10.001, 2, "-10.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_fixed(c.value, c.decimals), c.text) << c.value;
}

TEST(FormatFixed, NonFiniteValuesAreRefused)
{
    EXPECT_THROW(format_fixed(std::numeric_limits<double>::infinity()), kelvaron::NonFiniteValue);
    EXPECT_THROW(format_fixed(std::nan("")), kelvaron::NonFiniteValue);
    EXPECT_THROW(kelvaron::require_finite(1.0 / std::sqrt(0.0), "Fe"), kelvaron::NonFiniteValue);
}

TEST(FormatShortest, WritesFloatsAsPythonDoes)
{
    EXPECT_EQ(format_shortest(200.0), "200.0");
    EXPECT_EQ(format_shortest(0.1), "0.1");
    EXPECT_EQ(format_shortest(2.0), "2.0");
    EXPECT_EQ(format_shortest(1e16), "1e+16");
    EXPECT_EQ(format_shortest(1.5e-5), "1.5e-05");
    EXPECT_EQ(format_shortest(-0.5), "-0.5");
}

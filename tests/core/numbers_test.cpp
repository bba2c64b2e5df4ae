#include "core/common/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

using kelvaron::format_fixed;
using kelvaron::format_shortest;
using kelvaron::read_number;
using kelvaron::read_whole_number;

TEST(ReadNumber, AcceptsTheNumberGrammar)
{
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"12", 12}, {" 12 ", 12}, {"\t12\n", 12}, {"1.2e1", 12}, {"1.2E+1", 12}, {"+12", 12},
        {"-1", -1}, {"12.", 12}, {".5", 0.5}, {"0", 0},
        {"\u06F1\u06F2", 12},          // Persian twelve
        {"\u0661\u0662.\u0665", 12.5}, // Arabic-Indic 12.5
        {"1e-400", 0.0},               // underflow reads as zero
        {"-0.001e-400", 0.0},          // also below a leading fraction
        {"4.9e-324", 4.9e-324},        // the least subnormal is no underflow
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1000e305", 1e308},           // large mantissa, exponent within range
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
                           "-1e400", "100000e305", "0.1e310", "0x10", "1 2", "١٢,٥", "12\xd9"};
    for (const char* c : cases) EXPECT_FALSE(read_number(c).has_value()) << c;
}

// The reader follows no locale: under a locale whose decimal mark is not "."
// (German: ","; Persian, on Windows: "/" or "٫"), "2.5" still reads 2.5 and
// "2,5" is still no number.
TEST(ReadNumber, FollowsNoLocale)
{
#ifdef _WIN32
    const char* locales[] = {"Persian_Iran.1256", "German_Germany.1252"};
#else
    const char* locales[] = {"fa_IR.UTF-8", "de_DE.UTF-8"};
#endif
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    int tried = 0;
    for (const char* name : locales) {
        if (!std::setlocale(LC_NUMERIC, name)) continue;
        ++tried;
        const std::string mark = std::localeconv()->decimal_point;
        EXPECT_DOUBLE_EQ(read_number("2.5").value_or(0), 2.5) << name << " (decimal mark " << mark << ")";
        EXPECT_DOUBLE_EQ(read_number("\u06F2\u066B\u06F5").value_or(0), 2.5) << name;
        EXPECT_DOUBLE_EQ(read_number("-1.25e2").value_or(0), -125) << name;
        EXPECT_FALSE(read_number("2,5").has_value()) << name;
    }
    std::setlocale(LC_NUMERIC, before.c_str());
    if (tried == 0) GTEST_SKIP() << "none of the locales is installed";
}

// Every digit of the scripts read since the first version, then samples of
// the others that Unicode gives decimal digits (general category Nd): each
// reads as its value, alone and inside a longer number.
TEST(ReadNumber, ReadsTheDecimalDigitsOfEveryScript)
{
    struct Case { const char* text; double value; };
    const Case cases[] = {
        // Latin U+0030-U+0039
        {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4},
        {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}, {"9", 9},
        // Arabic-Indic U+0660-U+0669
        {"\u0660", 0}, {"\u0661", 1}, {"\u0662", 2}, {"\u0663", 3}, {"\u0664", 4},
        {"\u0665", 5}, {"\u0666", 6}, {"\u0667", 7}, {"\u0668", 8}, {"\u0669", 9},
        // Persian U+06F0-U+06F9
        {"\u06F0", 0}, {"\u06F1", 1}, {"\u06F2", 2}, {"\u06F3", 3}, {"\u06F4", 4},
        {"\u06F5", 5}, {"\u06F6", 6}, {"\u06F7", 7}, {"\u06F8", 8}, {"\u06F9", 9},
        // Fullwidth, Devanagari, Bengali, Thai, N'Ko, mathematical bold and monospace (four
        // UTF-8 bytes each), Kawi (new in Unicode 15.0), segmented (the last set).
        {"\uFF10", 0}, {"\uFF19", 9}, {"\uFF11\uFF12\uFF13", 123}, {"\uFF14.\uFF15", 4.5},
        {"\u0966", 0}, {"\u096F", 9}, {"\u096A\u0968.\u096B", 42.5}, {"\u09E7\u09E6", 10},
        {"\u0E53", 3}, {"\u07C7", 7}, {"\U0001D7CF\U0001D7D0", 12}, {"\U0001D7FF", 9},
        {"\U00011F55", 5}, {"\U0001FBF0", 0}, {"\U0001FBF9", 9},
        // Scripts mixed in one number, and a digit in the exponent.
        {"1\u06F2.\u0665", 12.5}, {"\uFF12e\u0663", 2000},
    };
    for (const auto& c : cases) {
        const auto v = read_number(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
}

// The characters on either side of a set of digits are not digits; nor are
// other numerals (superscripts, fractions) or the Arabic thousands separator.
TEST(ReadNumber, RefusesCharactersBesideTheDigits)
{
    const char* cases[] = {
        "\u065F", "\u066A", "\u06EF", "\u06FA", "\uFF0F", "\uFF1A", "\u0965", "\u0970",
        "\U0001D7CD", "\U0001FBFA", "/", ":", "\u00B2", "\u00BD", "\u2167", "1\u00B2",
        "\u0661\u066C\u0660\u0660\u0660",
    };
    for (const char* c : cases) EXPECT_FALSE(read_number(c).has_value()) << c;
}

// U+066B ARABIC DECIMAL SEPARATOR is a decimal point like ".", with digits of
// any script; one point at most.
TEST(ReadNumber, TheArabicDecimalSeparatorIsADecimalPoint)
{
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"\u0661\u0662\u066B\u0665", 12.5}, {"12\u066B5", 12.5}, {"\u06F3\u066B\u06F1\u06F4", 3.14},
        {"\u066B\u0665", 0.5}, {"\u0667\u066B", 7}, {"-\u0661\u066B\u0665e\u0662", -150},
    };
    for (const auto& c : cases) {
        const auto v = read_number(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
    for (const char* c : {"\u066B", "1\u066B2\u066B3", "1.2\u066B3", "\u066Be5"})
        EXPECT_FALSE(read_number(c).has_value()) << c;
}

// Every white-space character the reader skips around a number, before and
// after it; inside a number, and for the zero-width characters, it is refused.
TEST(ReadNumber, SkipsEveryWhiteSpaceAroundANumber)
{
    const char* spaces[] = {
        " ", "\t", "\n", "\r", "\f", "\v", "\u0085", "\u00A0", "\u1680",
        "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007",
        "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
    };
    for (const char* space : spaces) {
        const std::string around = std::string(space) + "7.5" + space;
        const auto v = read_number(around);
        ASSERT_TRUE(v.has_value()) << around;
        EXPECT_DOUBLE_EQ(*v, 7.5) << around;
        EXPECT_FALSE(read_number(std::string("7") + space + "5").has_value()) << around;
        EXPECT_FALSE(read_number(space).has_value()) << around;
    }
    for (const char* not_space : {"\u200B7", "7\u200C", "\uFEFF7", "\u180E7"})
        EXPECT_FALSE(read_number(not_space).has_value()) << not_space;
}

// A count reads as every number reads, and only a whole one counts.
TEST(ReadWholeNumber, ReadsTheNumbersThatAreWhole)
{
    struct Case { const char* text; std::optional<long long> value; };
    const Case cases[] = {
        {"10", 10}, {"\u06F1\u06F0", 10}, {"\u0661\u0660", 10}, {" 199 ", 199}, {"+3", 3}, {"-2", -2},
        {"12.0", 12}, {"1e2", 100}, {"9007199254740992", 9007199254740992LL},
        {"1.5", std::nullopt}, {"\u06F1\u066B\u06F5", std::nullopt}, {"1,500", std::nullopt},
        {"1e300", std::nullopt}, {"9007199254740994", std::nullopt}, {"", std::nullopt}, {"ten", std::nullopt},
        {"nan", std::nullopt}, {"inf", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(read_whole_number(c.text), c.value) << c.text;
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
    EXPECT_THROW(kelvaron::require_finite(1.0 / std::sqrt(0.0), kelvaron::Quantity::Stress), kelvaron::NonFiniteValue);
}

TEST(ShowsAboveZero, AValueThatShowsAsZeroIsNoPositiveValue)
{
    struct Case {
        double value;
        int decimals;
        bool above;
    };
    const Case cases[] = {
        {1e-300, 2, false},  // a flange of 1e-300 mm shows "0.00"
        {4.9e-324, 2, false},  // the least double (an E of 4.9e-324 MPa)
        {0.004, 2, false},   {0.0049999, 2, false},
        {0.005, 2, true},    // the double lies above the tie: "0.01"
        {0.01, 2, true},     {3.0, 2, true},
        {0.0004, 3, false},  {0.0006, 3, true},  // a non-default precision
        {0.0, 2, false},     {-0.004, 2, false}, {-5.0, 2, false},
        {std::numeric_limits<double>::infinity(), 2, false},
        {std::numeric_limits<double>::quiet_NaN(), 2, false},
        {1e300, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(kelvaron::shows_above_zero(c.value, c.decimals), c.above);
    }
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

TEST(FormatPlain, WholeNumbersWithoutTheirPoint)
{
    EXPECT_EQ(kelvaron::format_plain(830.0), "830");
    EXPECT_EQ(kelvaron::format_plain(415.5), "415.5");
    EXPECT_EQ(kelvaron::format_plain(-0.0), "0");
    EXPECT_EQ(kelvaron::format_plain(0.1), "0.1");
    EXPECT_THROW(kelvaron::format_plain(std::numeric_limits<double>::infinity()), kelvaron::NonFiniteValue);
}

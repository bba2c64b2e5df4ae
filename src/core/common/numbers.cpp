#include "core/common/numbers.h"

#include "core/common/utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <iterator>
#ifdef _WIN32
#include <charconv>
#include <system_error>
#else
#include <locale.h>
#endif

namespace kelvaron {

namespace {

// The first code point of every set of ten decimal digits: the characters of
// general category Nd in the Unicode Character Database (UnicodeData.txt,
// Unicode 15.0), which come in runs of ten whose first has the digit value 0
// and the others 1 to 9 in order. Generated from that file with
//   awk -F';' '$3 == "Nd" && $7 == "0" { printf "0x%s,\n", $1 }' UnicodeData.txt
constexpr char32_t kDigitZeros[] = {
    0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6,
    0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0,
    0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80,
    0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900,
    0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10, 0x104A0, 0x10D30, 0x11066,
    0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0,
    0x11730, 0x118E0, 0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x11F50, 0x16A60,
    0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140,
    0x1E2F0, 0x1E4F0, 0x1E950, 0x1FBF0,
};

// The value of a decimal digit of any script, or -1 for any other character.
int digit_value(char32_t c)
{
    // The table is in ascending order: the last zero at or below c.
    const char32_t* after = std::upper_bound(std::begin(kDigitZeros), std::end(kDigitZeros), c);
    if (after == std::begin(kDigitZeros)) return -1;
    const char32_t zero = *(after - 1);
    return c - zero < 10 ? static_cast<int>(c - zero) : -1;
}

// U+066B ARABIC DECIMAL SEPARATOR, read like ".".
constexpr char32_t kArabicDecimalSeparator = 0x066B;

#ifdef _WIN32
// The C runtime of Windows has no strtod_l that rounds correctly; from_chars
// does, and follows no locale. It reports an underflow to zero as out of
// range, where strtod returns the zero: a value below the smallest double
// reads as 0 here too. `t` is known to match the grammar.
std::optional<double> to_double(const std::string& t)
{
    double v = 0;
    const char* first = t.c_str() + (t[0] == '+' ? 1 : 0);  // from_chars takes no '+'
    const auto [end, ec] = std::from_chars(first, t.c_str() + t.size(), v, std::chars_format::general);
    if (end != t.c_str() + t.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Out of range either way: too large (no number) or too small (zero).
        // The decimal exponent of the leading significant digit tells which.
        const std::size_t e = t.find_first_of("eE");
        const std::string mantissa = t.substr(0, e);
        const long exponent =
            e == std::string::npos ? 0 : std::clamp(std::strtol(t.c_str() + e + 1, nullptr, 10), -100000L, 100000L);
        const std::size_t point = mantissa.find('.');
        const std::size_t lead = mantissa.find_first_of("123456789");
        if (lead == std::string::npos) return t[0] == '-' ? -0.0 : 0.0;
        const long integer_digits = static_cast<long>(point == std::string::npos ? mantissa.size() : point);
        const long magnitude = exponent + (static_cast<long>(lead) < integer_digits
                                               ? integer_digits - static_cast<long>(lead)
                                               : -(static_cast<long>(lead) - integer_digits));
        if (magnitude > 0) return std::nullopt;
        return t[0] == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc()) return std::nullopt;
    return v;
}
#else
locale_t c_locale()
{
    static const locale_t loc = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

std::optional<double> to_double(const std::string& t)
{
    errno = 0;
    char* end = nullptr;
    const double v = strtod_l(t.c_str(), &end, c_locale());
    if (end != t.c_str() + t.size()) return std::nullopt;
    // An underflow (ERANGE with a tiny result) reads as that tiny value or 0.
    return v;
}
#endif

}  // namespace

std::optional<double> read_number(std::string_view utf8)
{
    // Normalise to ASCII: other scripts' digits become Latin digits, anything
    // outside the grammar makes the text not a number.
    std::string ascii;
    ascii.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = utf8::next_code_point(utf8, i);
        if (const int digit = digit_value(c); digit >= 0) ascii.push_back(static_cast<char>('0' + digit));
        else if (c == kArabicDecimalSeparator) ascii.push_back('.');
        else if (utf8::is_white_space(c)) ascii.push_back(' ');
        else if (c < 0x80) ascii.push_back(static_cast<char>(c));
        else return std::nullopt;
    }
    const auto first = ascii.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const auto last = ascii.find_last_not_of(' ');
    const std::string t = ascii.substr(first, last - first + 1);

    // Grammar: [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?
    std::size_t p = 0;
    if (p < t.size() && (t[p] == '+' || t[p] == '-')) ++p;
    std::size_t int_digits = 0, frac_digits = 0;
    while (p < t.size() && t[p] >= '0' && t[p] <= '9') { ++p; ++int_digits; }
    if (p < t.size() && t[p] == '.') {
        ++p;
        while (p < t.size() && t[p] >= '0' && t[p] <= '9') { ++p; ++frac_digits; }
    }
    if (int_digits + frac_digits == 0) return std::nullopt;
    if (p < t.size() && (t[p] == 'e' || t[p] == 'E')) {
        ++p;
        if (p < t.size() && (t[p] == '+' || t[p] == '-')) ++p;
        std::size_t exp_digits = 0;
        while (p < t.size() && t[p] >= '0' && t[p] <= '9') { ++p; ++exp_digits; }
        if (exp_digits == 0) return std::nullopt;
    }
    if (p != t.size()) return std::nullopt;

    const std::optional<double> v = to_double(t);
    if (!v || !std::isfinite(*v)) return std::nullopt;  // overflow gives HUGE_VAL
    return v;
}

std::optional<long long> read_whole_number(std::string_view utf8)
{
    constexpr double kLargestExact = 9007199254740992.0;  // 2^53
    const std::optional<double> v = read_number(utf8);
    if (!v || *v != std::floor(*v) || std::abs(*v) > kLargestExact) return std::nullopt;
    return static_cast<long long>(*v);
}

std::string format_fixed(double value, int decimals)
{
    if (!std::isfinite(value)) {
        throw NonFiniteValue(Quantity::Result, non_finite_cause(value));
    }
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // A negative value that rounds to zero (-0.004, a rounding residue of
    // -1e-15, or -0.0 itself) shows as zero: "-0.00" would read as a sign
    // that the value does not have at the shown precision.
    if (text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
    return text;
}

std::string format_shortest(double value)
{
    if (!std::isfinite(value)) {
        throw NonFiniteValue(Quantity::Result, non_finite_cause(value));
    }
    std::string s = fmt::format("{}", value);
    if (s.find_first_of(".eE") == std::string::npos) s += ".0";
    return s;
}

std::string format_plain(double value)
{
    if (!std::isfinite(value)) {
        throw NonFiniteValue(Quantity::Result, non_finite_cause(value));
    }
    return fmt::format("{}", value + 0.0);  // no negative zero
}

namespace {

const char* cause_code(NonFiniteCause cause)
{
    switch (cause) {
    case NonFiniteCause::TooLarge: return "overflow_not_finite";
    case NonFiniteCause::Undefined: return "undefined_not_finite";
    case NonFiniteCause::TooLongToShow: return "too_long_not_finite";
    }
    return "overflow_not_finite";
}

}  // namespace

NonFiniteValue::NonFiniteValue(Quantity quantity, NonFiniteCause cause)
    : std::domain_error(cause_code(cause)), quantity_(quantity), cause_(cause)
{
}

NonFiniteCause non_finite_cause(double value)
{
    return std::isnan(value) ? NonFiniteCause::Undefined : NonFiniteCause::TooLarge;
}

double require_finite(double value, Quantity what)
{
    if (!std::isfinite(value)) throw NonFiniteValue(what, non_finite_cause(value));
    return value;
}

bool shows_above_zero(double value, int decimals)
{
    if (!(value > 0.0) || !std::isfinite(value)) return false;
    return format_fixed(value, decimals).find_first_not_of("0.") != std::string::npos;
}

}  // namespace kelvaron

#pragma once
// Reading numbers typed by the user and showing computed numbers.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvaron {

// Thrown when a value that is about to be shown or held is not finite
// (an overflow, a division by zero, the square root of a negative number).
class NonFiniteValue : public std::domain_error {
public:
    explicit NonFiniteValue(const std::string& what) : std::domain_error(what) {}
};

// Reads a typed number: optional sign, digits with an optional decimal point,
// optional exponent, white space around it ignored. No thousands separators;
// "." and the Arabic decimal separator U+066B are the decimal point. The
// decimal digits of every script (Unicode general category Nd: Persian
// U+06F0-U+06F9, Arabic-Indic U+0660-U+0669, Devanagari, fullwidth, ...) read
// as their values. NaN, infinity and numbers too
// large for a double are not numbers; a number too small for a double reads
// as 0. Returns nothing for an empty or malformed text.
std::optional<double> read_number(std::string_view utf8);

// Reads a typed whole number (a count, a number of storeys) as read_number
// reads any number, the digits of every script included: "12", "۱۲", "+12"
// and "12.0" read 12. A number with a fraction, or one beyond 2^53 in size,
// is no whole number. Returns nothing for those and for any text that is no
// number.
std::optional<long long> read_whole_number(std::string_view utf8);

// Fixed point with `decimals` digits, rounded from the exact binary value with
// exact ties to even, no thousands separators, Latin digits:
// 0.125 -> "0.12", 2.675 -> "2.67", 1e21 -> "1000000000000000000000.00".
// A negative value that rounds to zero shows without its sign: -0.004 -> "0.00".
// Throws NonFiniteValue for inf or NaN, so nothing ever shows "inf" or "nan".
std::string format_fixed(double value, int decimals = 2);

// Whether `value` is above zero and still shows so at `decimals` places: a
// dimension that shows as "0.00" is refused as a zero is (1e-300 and 0.004
// are not; 0.005, whose double lies just above the tie, shows "0.01" and is).
bool shows_above_zero(double value, int decimals = 2);

// The shortest text that reads back as the same double, written as Python
// writes floats: "200.0", "0.1", "1e+16", "1.5e-05".
std::string format_shortest(double value);
// The same without the ".0" of a whole number, as a formula writes a
// stress: 830 -> "830", 415.5 -> "415.5", 2 -> "2".
std::string format_plain(double value);

// Throws NonFiniteValue naming `what` when `value` is not finite; returns it.
double require_finite(double value, std::string_view what);

}  // namespace kelvaron

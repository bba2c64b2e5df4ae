#pragma once
// Reading numbers typed by the user and showing computed numbers.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvaron {

// What a value that cannot be shown or held stands for: the window names the
// quantity in its own words.
enum class Quantity {
    Result,             // a result of no kind of its own
    SectionArea,        // an area: of the section, a part of it, a weld, a plate
    SecondMoment,       // a moment of inertia, a polar moment
    TorsionConstant,
    SectionModulus,     // elastic or plastic
    RadiusOfGyration,
    NeutralAxis,        // a centroid, a neutral axis, the depth of a stress block
    Slenderness,        // KL/r, a width-to-thickness ratio
    SlendernessLimit,   // λp, λr
    Ratio,              // a ratio of two values of the section or the plate
    Coefficient,        // a factor of a rule (Cv2)
    Stress,             // a critical stress, a weld stress
    Strength,           // a strength of no kind of its own
    AxialStrength,
    ShearStrength,
    FlexuralStrength,   // a nominal or plastic moment
    TorsionalStrength,
    BearingStrength,
    ConnectorStrength,  // a shear connector, a stud
    Force,              // an applied or design force
    Moment,             // an applied or design moment
    Length,             // a length, a weld size, an eccentricity
    Deflection,
    Frequency,
    ElasticModulus,
};

// Why a value cannot be shown.
enum class NonFiniteCause {
    TooLarge,       // the arithmetic overflowed
    Undefined,      // a division of zero by zero, the root of a negative number
    TooLongToShow,  // finite, but a number too long to be read as a result
};

// Thrown when a value that is about to be shown or held is not finite (or too
// long to show): the quantity's kind and the cause, never a text to show;
// what() is a code for the log.
class NonFiniteValue : public std::domain_error {
public:
    NonFiniteValue(Quantity quantity, NonFiniteCause cause);
    Quantity quantity() const { return quantity_; }
    NonFiniteCause cause() const { return cause_; }

private:
    Quantity quantity_;
    NonFiniteCause cause_;
};

// The cause of a value that is not finite: TooLarge for an infinity,
// Undefined for a NaN.
NonFiniteCause non_finite_cause(double value);

// The most digits before the decimal point that a shown result may have: a
// value of 10^18 and beyond is refused as not shown (its last digits are noise
// of the arithmetic, and no quantity of a steel member reaches it).
inline constexpr int kMostShownIntegerDigits = 18;
// Whether `value` is not finite or has more than kMostShownIntegerDigits
// digits before its point.
inline bool too_long_to_show(double value) { return !(value > -1e18 && value < 1e18); }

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
// reads any number, the digits of every script included: "12", the
// Extended Arabic-Indic digits U+06F1 U+06F2, "+12" and "12.0" read 12. A number with a fraction, or one beyond 2^53 in size,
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

// Throws NonFiniteValue of `what` when `value` is not finite; returns it.
double require_finite(double value, Quantity what);

}  // namespace kelvaron

#pragma once
// How a rule refuses its input or a result it cannot give as a finite
// number. The core library shows no text: a failure carries a stable code
// (snake_case, such as "slenderness_above_200") and the numbers a message
// needs; each window turns the code into its own words (text key
// "error_" + code) and falls back to its general calculation error.
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvaron {

class RuleError : public std::domain_error {
public:
    explicit RuleError(std::string code, std::vector<double> values = {})
        : std::domain_error(code), code_(std::move(code)), values_(std::move(values)) {}
    const std::string& code() const { return code_; }
    const std::vector<double>& values() const { return values_; }

private:
    std::string code_;
    std::vector<double> values_;
};

// A finite number greater than zero.
inline bool is_positive(double x) { return std::isfinite(x) && x > 0.0; }

// Refuses with code "<what>_not_positive" unless `value` is finite and
// greater than zero; returns it.
inline double require_positive(double value, std::string_view what)
{
    if (!is_positive(value)) throw RuleError(std::string(what) + "_not_positive", {value});
    return value;
}

// Refuses with code "<what>_negative" unless `value` is finite and zero or
// greater; returns it.
inline double require_non_negative(double value, std::string_view what)
{
    if (!(std::isfinite(value) && value >= 0.0)) throw RuleError(std::string(what) + "_negative", {value});
    return value;
}

// Refuses with `code` (carrying the value) unless `value` is finite; returns
// it. A rule's result that overflowed, divided by zero or took the root of a
// negative number fails here instead of being shown.
inline double require_finite_result(double value, const std::string& code = "result_not_finite")
{
    if (!std::isfinite(value)) throw RuleError(code, {value});
    return value;
}

}  // namespace kelvaron

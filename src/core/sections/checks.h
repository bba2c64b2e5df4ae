#pragma once
// Input checks shared by the section rules.
#include <cmath>
#include <initializer_list>
#include <stdexcept>

namespace kelvaron::sections::detail {

// A plate dimension: a finite number greater than zero.
inline bool positive(double x) { return std::isfinite(x) && x > 0; }

inline bool all_positive(std::initializer_list<double> xs)
{
    for (double x : xs) {
        if (!positive(x)) return false;
    }
    return true;
}

// Refuses a section whose plates failed their check.
inline void require_valid_plates(bool valid)
{
    if (!valid) throw std::invalid_argument("Every plate dimension must be greater than zero.");
}

}  // namespace kelvaron::sections::detail

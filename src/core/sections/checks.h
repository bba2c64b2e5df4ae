#pragma once
// Input checks shared by the section rules.
#include <cmath>
#include <initializer_list>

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

}  // namespace kelvaron::sections::detail

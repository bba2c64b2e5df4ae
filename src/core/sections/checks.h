#pragma once
// Input checks shared by the section rules.
#include "core/common/rule_error.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>

namespace kelvaron::sections::detail {

inline bool all_positive(std::initializer_list<double> xs)
{
    for (double x : xs) {
        if (!is_positive(x)) return false;  // a finite number above zero
    }
    return true;
}

// Refuses a section whose plates failed their check.
inline void require_valid_plates(bool valid)
{
    if (!valid) throw std::invalid_argument("Every plate dimension must be greater than zero.");
}

}  // namespace kelvaron::sections::detail

#pragma once
// Worked examples of the pipe window: D, t; rows A, I, S, Z, elastic and
// plastic axis, tensile and compressive fibre, r.
#include "examples/worked_example.h"

namespace kelvaron::examples {

inline const std::vector<WorkedExample>& pipe_section_examples()
{
    static const std::vector<WorkedExample> rows = {
        // A = π/4·(100² - 80²) = 2827.43; I = π/64·(100⁴ - 80⁴) = 2898119.22;
        // Z = (100³ - 80³)/6 = 81333.33.
        {"pipe 100 10", {}, {{"D", 100}, {"t", 10}},
         {"2827.43", "2898119.22", "57962.38", "81333.33", "50.00", "50.00", "50.00", "50.00", "32.02"}},
        {"pipe 168.3 7.1", {}, {{"D", 168.3}, {"t", 7.1}},
         {"3595.62", "11701863.63", "139059.58", "184615.93", "84.15", "84.15", "84.15", "84.15", "57.05"}},
    };
    return rows;
}

}  // namespace kelvaron::examples

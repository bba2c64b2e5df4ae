#pragma once
// Worked examples of the square box window: B, t; rows A, I, S, Z, elastic
// and plastic axis, tensile and compressive fibre, r.
#include "examples/worked_example.h"

namespace kelvaron::examples {

inline const std::vector<WorkedExample>& box_section_examples()
{
    static const std::vector<WorkedExample> rows = {
        // A = 100² - 80² = 3600; I = (100⁴ - 80⁴)/12 = 4920000; S = I/50;
        // Z = (100³ - 80³)/4 = 122000; r = √(I/A) = 36.97.
        {"box 100 10", {}, {{"B", 100}, {"t", 10}},
         {"3600.00", "4920000.00", "98400.00", "122000.00", "50.00", "50.00", "50.00", "50.00", "36.97"}},
        {"box 200 8", {}, {{"B", 200}, {"t", 8}},
         {"6144.00", "37814272.00", "378142.72", "442624.00", "", "", "", "", "78.45"}},
        {"box nearly solid", {}, {{"B", 10}, {"t", 4.999}},
         {"100.00", "833.33", "166.67", "250.00", "", "", "", "", "2.89"}},
    };
    return rows;
}

}  // namespace kelvaron::examples

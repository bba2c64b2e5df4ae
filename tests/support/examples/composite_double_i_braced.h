#pragma once
// Worked examples of the braced two-I window. Option: the connectors (0
// bearing bolts, 1 welded or pretensioned). Rows A0, Ag, Ix, Iy, Ix_total,
// Iy_total, rx_total, ry_total, ri, a/ri, (KL/r)_0, (KL/r)_m, max.
#include "examples/worked_example.h"

namespace kelvaron::examples {

inline const std::vector<WorkedExample>& composite_double_i_braced_examples()
{
    auto braced = [](double a) {
        return std::vector<std::pair<std::string, double>>{
            {"d", 200}, {"tw", 5.6}, {"bf", 100}, {"tf", 8.5}, {"e", 150},
            {"a", a},   {"Kx", 1},   {"Ky", 1},   {"Lx", 3000}, {"Ly", 3000}};
    };
    auto rows_of = [](std::vector<std::string> tail) {
        std::vector<std::string> all{"2724.80", "5449.60", "18455902.27", "1419344.81", "36911804.53",
                                     "33492689.62", "82.30", "78.40", "22.82"};
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    static const std::vector<WorkedExample> rows = {
        // Bearing bolts: √(38.27² + 26.29²) = 46.43.
        {"bearing", {0}, braced(600), rows_of({"26.29", "38.27", "46.43", "46.43"})},
        // Welded, a/ri 26.29 below 40: (KL/r)_m = (KL/r)_0.
        {"welded below 40", {1}, braced(600), rows_of({"26.29", "38.27", "38.27", "38.27"})},
        // Welded, a/ri 43.82 from 40 on: √(38.27² + (0.86·43.82)²) = 53.71.
        {"welded above 40", {1}, braced(1000), rows_of({"43.82", "38.27", "53.71", "53.71"})},
    };
    return rows;
}

}  // namespace kelvaron::examples

#pragma once
// Worked examples of the single-angle window. Option: the connection (0
// longer leg planar truss, 1 longer leg box or space truss, 2 shorter leg).
// Rows Ag, x_c, y_c, Ix, Iy, rx, ry, ra, rz, KL/r, Fe, Fcr, Pn, buckling
// state (in English).
#include "examples/worked_example.h"

namespace kelvaron::examples {

inline const std::vector<WorkedExample>& single_angle_examples()
{
    auto angle = [](double L) {
        return std::vector<std::pair<std::string, double>>{
            {"bl", 100}, {"bs", 75}, {"t", 10}, {"L", L}, {"K", 1}, {"E", 200000}, {"Fy", 240}};
    };
    auto rows_of = [](const char* ra, std::vector<std::string> tail) {
        std::vector<std::string> all{"1650.00", "19.77", "32.27", "1636477.27", "791164.77", "", "", ra, "16.07"};
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    static const std::vector<WorkedExample> rows = {
        // λa = 2000/21.90 = 91.32 > 80: 32 + 1.25·91.32 = 146.17.
        {"planar L 2000", {0}, angle(2000), rows_of("21.90", {"146.17", "92.39", "81.02", "133.69", "Elastic Buckling"})},
        // 91.32 > 75: 45 + 91.32 = 136.34.
        {"space L 2000", {1}, angle(2000), rows_of("21.90", {"136.34", "106.20", "93.13", "153.67", "Elastic Buckling"})},
        {"shorter leg L 2000", {2}, angle(2000),
         rows_of("31.49", {"115.47", "148.04", "121.76", "200.91", "Inelastic Buckling"})},
        // 0.82·2800/16.07 = 142.88 governs.
        {"shorter leg L 2800", {2}, angle(2800),
         rows_of("31.49", {"142.88", "96.69", "84.80", "139.91", "Elastic Buckling"})},
        {"space L 3000", {1}, angle(3000), rows_of("21.90", {"182.00", "59.59", "52.26", "86.23", "Elastic Buckling"})},
    };
    return rows;
}

}  // namespace kelvaron::examples

#pragma once
// Worked examples of the window of two I profiles acting together (flange
// tips touching). Rows Ag, x_c, y_c, Ix_total, Iy_total, rx_total, ry_total,
// λx, λy, λmax, Fe, Fcr, Pn, ΦPn, buckling state (in English; Fe "Invalid"
// where it has no finite value).
#include "examples/worked_example.h"

namespace kelvaron::examples {

inline const std::vector<WorkedExample>& composite_double_i_examples()
{
    auto pair = [](double Kx, double Ky, double Lx, double Ly) {
        return std::vector<std::pair<std::string, double>>{
            {"d", 200}, {"tw", 5.6}, {"bf", 100}, {"tf", 8.5}, {"Kx", Kx},
            {"Ky", Ky}, {"Lx", Lx},  {"Ly", Ly},  {"E", 200000}, {"Fy", 240}};
    };
    static const std::vector<WorkedExample> rows = {
        // λy = 3000/54.96 = 54.58 governs; Fe = π²·200000/54.58² = 662.56,
        // Fcr = 0.658^(240/662.56)·240 = 206.24, Pn = 206.24·5449.6/1000, ΦPn = 0.9·Pn.
        {"inelastic", {}, pair(1, 1, 3000, 3000),
         {"5449.60", "50.00", "100.00", "36911804.53", "16462689.62", "82.30", "54.96", "36.45", "54.58",
          "54.58", "662.56", "206.24", "1123.91", "1011.52", "Inelastic Buckling"}},
        {"x axis governs, elastic", {}, pair(1, 1, 12000, 3000),
         {"5449.60", "50.00", "100.00", "36911804.53", "16462689.62", "82.30", "54.96", "145.81", "54.58",
          "145.81", "92.85", "81.43", "443.74", "399.37", "Elastic Buckling"}},
        {"Kx zero", {}, pair(0, 1, 3000, 3000),
         {"5449.60", "50.00", "100.00", "36911804.53", "16462689.62", "82.30", "54.96", "0.00", "54.58",
          "54.58", "662.56", "206.24", "1123.91", "1011.52", "Inelastic Buckling"}},
        // No finite Fe with both factors zero: the curve's Fcr = Fy.
        {"both K zero", {}, pair(0, 0, 3000, 3000),
         {"5449.60", "50.00", "100.00", "36911804.53", "16462689.62", "82.30", "54.96", "0.00", "0.00",
          "0.00", "Invalid", "240.00", "1307.90", "1177.11", "Inelastic Buckling"}},
    };
    return rows;
}

}  // namespace kelvaron::examples

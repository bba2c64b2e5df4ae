#pragma once
// Worked examples of the lacing (diagonal brace) window. Options: the
// connectors (0 bearing bolts, 1 welded or pretensioned) and the brace type
// (0 single, 1 cross). Rows A0, Ag, Ix, Iy, Ix_total, Iy_total, rx_total,
// ry_total, ri, V_design, Pu, S, λ, ΦPn, compression check.
#include "examples/worked_example.h"

namespace kelvaron::examples {

inline const std::vector<WorkedExample>& diagonal_brace_examples()
{
    auto lacing = [](double b, double n) {
        return std::vector<std::pair<std::string, double>>{
            {"d", 200},     {"tw", 5.6},    {"bf", 100},    {"tf", 8.5},   {"e", 250},
            {"b", b},       {"h", 40},      {"t", 8},       {"alpha", 60}, {"Pcol", 1000},
            {"VcolX", 10},  {"Muy1", 2000}, {"Muy2", 5000}, {"Kx", 1},     {"Ky", 1},
            {"Lx", 4000},   {"Ly", 4000},   {"Fcr", 150},   {"n", n}};
    };
    static const std::vector<WorkedExample> rows = {
        // V = 0.02·1000 + 10 + (5000 + 2000)/4000 = 31.75; Pu = 31.75/(1·2·sin 60°) = 18.33;
        // S = 200/sin 60° = 230.94; λ = 10·200/(3·8·sin 60°) = 96.23;
        // ΦPn = 0.9·150·8·40/1000 = 43.20.
        {"single, two sides", {0, 0}, lacing(200, 2),
         {"2724.80", "5449.60", "18455902.27", "1419344.81", "36911804.53", "87988689.62", "82.30", "127.07",
          "22.82", "31.75", "18.33", "230.94", "96.23", "43.20", "True"}},
        // Pu = 31.75/(2·2·sin 60°) = 9.17; λ = 7·200/(3·8·sin 60°) = 67.36.
        {"cross, two sides", {0, 1}, lacing(200, 2),
         {"", "", "", "", "", "", "", "", "", "31.75", "9.17", "230.94", "67.36", "43.20", "True"}},
        // Pu = 31.75/sin 60° = 36.66; S = 461.88; λ = 10·400/(3·8·sin 60°) = 192.45.
        {"single, one side, b 400", {0, 0}, lacing(400, 1),
         {"", "", "", "", "", "", "", "", "", "31.75", "36.66", "461.88", "192.45", "43.20", "True"}},
    };
    return rows;
}

}  // namespace kelvaron::examples

#pragma once
// Worked examples of the torsional buckling window. Option: the shape (0
// symmetric I, 1 unequal-flange I, 2 double angle, 3 tee, 4 channel). Rows
// Ag, x0, y0, Ix, Iy, rx, ry, r0, H, J, Cw, Fex, Fey, Fez, Fe, Fcr, Pn,
// buckling state (in English).
#include "examples/worked_example.h"

namespace kelvaron::examples {

inline const std::vector<WorkedExample>& torsional_buckling_examples()
{
    using Fields = std::vector<std::pair<std::string, double>>;
    auto member = [](Fields dims, double L) {
        dims.insert(dims.end(), {{"Kx", 1}, {"Ky", 1}, {"Kz", 1}, {"Lx", L}, {"Ly", L}, {"Lz", L},
                                 {"E", 200000}, {"Fy", 240}});
        return dims;
    };
    auto shown = [](const char* Ag, const char* x0, const char* y0, const char* Fe, const char* Fcr,
                    const char* Pn, const char* state) {
        return std::vector<std::string>{Ag, x0, y0, "", "", "", "", "", "", "", "", "", "", "",
                                        Fe, Fcr, Pn, state};
    };
    const Fields symmetric_i{{"d", 300}, {"bf", 150}, {"tf", 10}, {"tw", 7}};
    const Fields tee{{"d", 150}, {"bf", 150}, {"tf", 10}, {"tw", 8}};
    static const std::vector<WorkedExample> rows = {
        {"symmetric I, L 3000", {0}, member(symmetric_i, 3000),
         shown("4960.00", "0.00", "0.00", "443.11", "191.32", "948.94", "Torsional Buckling - Inelastic")},
        // Slenderness 148.37 beyond 135.97, but Fy/Fe = 1.0032 <= 2.25.
        {"symmetric I, L 5000", {0}, member(symmetric_i, 5000),
         shown("4960.00", "0.00", "0.00", "239.23", "157.71", "782.22", "Torsional Buckling - Inelastic")},
        {"unequal-flange I", {1},
         member({{"tw", 8}, {"bf_top", 200}, {"bf_bot", 120}, {"tf_top", 12}, {"tf_bot", 10}, {"hw", 300}}, 3000),
         shown("6000.00", "0.00", "77.16", "209.38", "148.54", "891.26", "Flexural-Torsional Buckling - Inelastic")},
        {"double angle", {2}, member({{"d", 100}, {"bf", 75}, {"tf", 10}}, 3000),
         shown("3500.00", "0.00", "31.43", "167.03", "131.53", "460.35", "Flexural-Torsional Buckling - Inelastic")},
        {"tee", {3}, member(tee, 3000),
         shown("2620.00", "0.00", "32.06", "203.60", "146.54", "383.92", "Flexural-Torsional Buckling - Inelastic")},
        {"tee, L 6000 (Fy/Fe above 2.25)", {3}, member(tee, 6000),
         shown("2620.00", "0.00", "32.06", "57.24", "50.20", "131.52", "Flexural-Torsional Buckling - Elastic")},
        {"channel", {4}, member({{"bf", 80}, {"tf", 10}, {"tw", 8}, {"hw", 180}}, 3000),
         // Fez with warping and the full-depth web: see tests/core/compression_torsional_test.cpp.
         shown("3200.00", "54.27", "0.00", "292.40", "170.22", "544.70", "Flexural-Torsional Buckling - Inelastic")},
    };
    return rows;
}

}  // namespace kelvaron::examples

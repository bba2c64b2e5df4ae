#pragma once
// Worked examples of the 10-2-4-3 compressive strength window. Options: the
// section type (selector position: 0 I, 1 I with different flanges, 2 hollow
// circular, 3 HSS, 4 solid rectangular, 5 solid circular, 6 tee, 7 double
// angle, 8 channel) and the buckling axis (0 X, 1 Y). Rows Ag, x_c, y_c, Ix,
// Iy, rx, ry, KL/r, Fe, Fcr, Pn, buckling state; the circular sections show
// Ag, x_c, y_c, I, r, KL/r, Fe, Fcr, Pn, buckling state. The state is named
// in English.
#include "examples/worked_example.h"

namespace kelvaron::examples {

inline const std::vector<WorkedExample>& compressive_strength_examples()
{
    using Fields = std::vector<std::pair<std::string, double>>;
    auto member = [](Fields dims, double L, double K = 1) {
        dims.insert(dims.end(), {{"K", K}, {"L", L}, {"E", 200000}, {"Fy", 240}});
        return dims;
    };
    const Fields i_shape{{"d", 300}, {"tw", 8}, {"bf", 150}, {"tf", 12}};
    const std::vector<std::string> i_section{"5808.00", "75.00", "150.00", "88709184.00", "6761776.00",
                                             "123.59", "34.12"};
    auto with_i = [&](std::vector<std::string> tail) {
        std::vector<std::string> all = i_section;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    static const std::vector<WorkedExample> rows = {
        // KL/r = 3000/123.59 = 24.27 <= 4.71·√(200000/240) = 135.97:
        // Fe = π²·200000/24.27² = 3349.88, Fcr = 0.658^(240/3349.88)·240 = 232.91,
        // Pn = 232.91·5808/1000 = 1352.74.
        {"I about x, L 3000", {0, 0}, member(i_shape, 3000),
         with_i({"24.27", "3349.88", "232.91", "1352.74", "Inelastic Buckling"})},
        {"I about y, L 3000", {0, 1}, member(i_shape, 3000),
         with_i({"87.92", "255.34", "161.94", "940.56", "Inelastic Buckling"})},
        // 146.54 > 135.97: Fcr = 0.877·91.92 = 80.62.
        {"I about y, L 5000", {0, 1}, member(i_shape, 5000),
         with_i({"146.54", "91.92", "80.62", "468.22", "Elastic Buckling"})},
        {"I about y, L 6824 (just below 200)", {0, 1}, member(i_shape, 6824),
         with_i({"200.00", "49.35", "43.28", "251.37", "Elastic Buckling"})},
        // K = 0: no Fe, Fcr = Fy, Pn = 240·5808/1000.
        {"I with K 0", {0, 0}, member(i_shape, 3000, 0),
         with_i({"0.00", "N/A", "240.00", "1393.92", "Inelastic Buckling"})},
        {"hollow circular, L 3000", {2, 0}, member({{"D", 200}, {"t_circular", 10}}, 3000),
         {"5969.03", "100.00", "100.00", "27009842.84", "67.27", "44.60", "992.44", "216.90", "1294.66",
          "Inelastic Buckling"}},
        {"hollow circular, L 10000", {2, 0}, member({{"D", 200}, {"t_circular", 10}}, 10000),
         {"5969.03", "100.00", "100.00", "27009842.84", "67.27", "148.66", "89.32", "78.33", "467.58",
          "Elastic Buckling"}},
        {"different flanges", {1, 0},
         member({{"tw", 8}, {"bf_top", 200}, {"tf_top", 12}, {"bf_bot", 120}, {"tf_bot", 10}, {"hw", 300}}, 3000),
         {"6000.00", "100.00", "191.40", "99359440.00", "9452800.00", "128.69", "39.69", "", "", "", "", ""}},
        {"HSS about x, L 3000", {3, 0}, member({{"B", 200}, {"H", 300}, {"t_hss", 10}}, 3000),
         {"9600.00", "100.00", "150.00", "120720000.00", "63920000.00", "112.14", "81.60", "", "", "", "", ""}},
        {"HSS about x, L 6000", {3, 0}, member({{"B", 200}, {"H", 300}, {"t_hss", 10}}, 6000),
         {"", "", "", "", "", "", "", "53.51", "", "", "", ""}},
        {"HSS about y, L 6000", {3, 1}, member({{"B", 200}, {"H", 300}, {"t_hss", 10}}, 6000),
         {"", "", "", "", "", "", "", "73.53", "", "", "", ""}},
        {"solid rectangular", {4, 0}, member({{"B", 100}, {"H", 200}}, 3000),
         {"20000.00", "50.00", "100.00", "66666666.67", "16666666.67", "57.74", "28.87", "", "", "", "", ""}},
        {"tee", {6, 0}, member({{"d", 200}, {"tw", 10}, {"bf", 150}, {"tf", 12}}, 3000),
         {"3680.00", "75.00", "57.09", "14754478.84", "3390666.67", "63.32", "30.35", "", "", "", "", ""}},
        {"double angle", {7, 0}, member({{"d", 100}, {"bf", 80}, {"tf", 10}}, 3000),
         {"3600.00", "80.00", "74.44", "4368888.89", "3480000.00", "34.84", "31.09", "", "", "", "", ""}},
        {"channel", {8, 0}, member({{"bf", 80}, {"tf", 10}, {"hw", 180}, {"tw", 8}}, 3000),
         {"3200.00", "26.00", "100.00", "19786666.67", "2410666.67", "78.63", "27.45", "", "", "", "", ""}},
    };
    return rows;
}

}  // namespace kelvaron::examples

/*
 * Feeds the tests with full result rows for two channels joined by batten plates. One helper
 * builds the inputs and another the expected figures, so each example states just what it varies:
 * the connector type, the spacing a, the plate height, Ly or Cv. The table is built on the first
 * call and shared by later ones.
 */
#pragma once
// Worked examples of the batten-plate (parallel brace) window. Option: the
// connectors (0 bearing bolts, 1 welded or pretensioned). Rows A0, Ag, Ix,
// Iy, Ix_total, Iy_total, rx_total, ry_total, ri, a/ri, (KL/r)_0, (KL/r)_m,
// min(KL/r), VcolX, V_design, Vu, Mu, ΦMn, bending check, ΦVn, shear check.
#include "examples/worked_example.h"

namespace kelvaron::examples {

inline const std::vector<WorkedExample>& parallel_brace_examples()
{
    // Pcol, Muy1, Muy2 and VcolX stay fixed, so V changes with Ly alone; Lx stays at 8000 even
    // where Ly does not.
    auto batten = [](double a, double hBrace, double Ly, double Cv = 1) {
        return std::vector<std::pair<std::string, double>>{
            {"d", 200},         {"tw", 5.6},   {"bf", 100},     {"tf", 8.5},    {"e", 250},
            {"a", a},           {"bBrace", 200}, {"hBrace", hBrace}, {"tBrace", 8}, {"Pcol", 1000},
            {"VcolX", 10},      {"Muy1", 2000}, {"Muy2", 5000},  {"Kx", 1},      {"Ky", 1},
            {"Lx", 8000},       {"Ly", Ly},    {"Cv", Cv},      {"Fy", 240}};
    };
    // The nine leading figures depend on the channel and its spacing e, which batten() keeps
    // fixed. The pieces must be joined in screen order: slender holds four figures, then come
    // VcolX and V, then the six plate figures, 21 in all.
    auto rows_of = [](std::vector<std::string> slender, const char* V, std::vector<std::string> plate) {
        std::vector<std::string> all{"2724.80", "5449.60", "18455902.27", "1419344.81", "36911804.53",
                                     "87988689.62", "82.30", "127.07", "22.82"};
        all.insert(all.end(), slender.begin(), slender.end());
        all.insert(all.end(), {"10.00", V});
        all.insert(all.end(), plate.begin(), plate.end());
        return all;
    };
    // Third slenderness figure: bearing bolts give √(62.96² + 26.29²) = 68.23. Welded connectors
    // leave 62.96 as it is at a/ri = 17.53 and 26.29, but at 43.82 give √(62.96² + (0.86·43.82)²)
    // = 73.37.
    static const std::vector<WorkedExample> rows = {
        // V = 0.02·1000 + 10 + 7000/8000 = 30.88; Vu = 30.88·600/(2·200) = 46.31;
        // Mu = 30.88·600/4 = 4631.25; ΦMn = 0.9·8·150²/4·240/1000 = 9720;
        // ΦVn = 0.9·0.6·240·1·150·8/1000 = 155.52.
        {"bearing", {0}, batten(600, 150, 8000),
         rows_of({"26.29", "62.96", "68.23", "62.96"}, "30.88", {"46.31", "4631.25", "9720.00", "True", "155.52", "True"})},
        {"welded", {1}, batten(600, 150, 8000),
         rows_of({"26.29", "62.96", "62.96", "62.96"}, "30.88", {"46.31", "4631.25", "9720.00", "True", "155.52", "True"})},
        {"welded a 1000", {1}, batten(1000, 150, 8000),
         rows_of({"43.82", "62.96", "73.37", "62.96"}, "30.88", {"77.19", "7718.75", "9720.00", "True", "155.52", "True"})},
        {"welded a 400", {1}, batten(400, 150, 8000),
         rows_of({"17.53", "62.96", "62.96", "62.96"}, "30.88", {"30.88", "3087.50", "9720.00", "True", "155.52", "True"})},
        // ΦMn = 0.9·8·60²/4·240/1000 = 1555.20 < 4631.25; ΦVn = 155.52·60/150 = 62.21.
        {"low plate", {0}, batten(600, 60, 8000),
         rows_of({"26.29", "62.96", "68.23", "62.96"}, "30.88", {"46.31", "4631.25", "1555.20", "False", "62.21", "True"})},
        // Cv 0.8: ΦVn = 0.9·0.6·240·0.8·150·8/1000 = 124.42.
        {"bearing, Cv 0.8", {0}, batten(600, 150, 8000, 0.8),
         rows_of({"26.29", "62.96", "68.23", "62.96"}, "30.88", {"46.31", "4631.25", "9720.00", "True", "124.42", "True"})},
        {"three warnings", {1}, batten(3000, 150, 20000),
         rows_of({"131.45", "157.40", "193.79", "157.40"}, "30.35",
                 {"227.62", "22762.50", "9720.00", "False", "155.52", "False"})},
    };
    return rows;
}

}  // namespace kelvaron::examples

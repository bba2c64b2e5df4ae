#pragma once
// Worked examples of the width-to-thickness window. Options: the element
// state (1 to 9, as the selector position plus one) and the subsection of
// State 1 (0 I, 1 tee, 2 channel, 3 double angle). Inputs E and Fy with the
// dimensions (tf is the element thickness t). Rows λ, λr, status; States 6
// and 8: λ (H), λ (B), λr, status (H), status (B), status. Statuses in English.
#include "examples/worked_example.h"

namespace kelvaron::examples {

inline const std::vector<WorkedExample>& section_slenderness_examples()
{
    using Fields = std::vector<std::pair<std::string, double>>;
    auto steel = [](Fields dims, double Fy = 240) {
        dims.insert(dims.end(), {{"E", 200000}, {"Fy", Fy}});
        return dims;
    };
    static const std::vector<WorkedExample> rows = {
        // 0.56·√(200000/240) = 16.17.
        {"1 I-shape", {1, 0}, steel({{"bf", 200}, {"tf", 10}}), {"10.00", "16.17", "Non-Slender"}},
        // b = bf + tw = 88.
        {"1 channel", {1, 2}, steel({{"bf", 80}, {"tf", 10}, {"tw", 8}}), {"8.80", "16.17", "Non-Slender"}},
        {"2 slender", {2, 0}, steel({{"bf", 300}, {"tw", 8}, {"tf", 10}, {"H", 400}}), {"14.60", "13.90", "Slender"}},
        {"2 kc at 0.76", {2, 0}, steel({{"bf", 300}, {"tw", 10}, {"tf", 10}, {"H", 100}}),
         {"14.50", "16.11", "Non-Slender"}},
        {"2 kc at 0.35", {2, 0}, steel({{"bf", 300}, {"tw", 5}, {"tf", 10}, {"H", 3000}}),
         {"14.75", "10.93", "Slender"}},
        {"3", {3, 0}, steel({{"bf", 120}, {"tf", 10}}), {"12.00", "12.99", "Non-Slender"}},
        {"4", {4, 0}, steel({{"H", 190}, {"tf", 10}, {"tw", 8}}), {"25.00", "21.65", "Slender"}},
        {"5", {5, 0}, steel({{"H", 340}, {"tw", 8}}), {"42.50", "43.01", "Non-Slender"}},
        {"6", {6, 0}, steel({{"H", 200}, {"B", 100}, {"tf", 5}}),
         {"37.00", "17.00", "40.41", "Non-Slender", "Non-Slender", "Non-Slender"}},
        {"6 H slender", {6, 0}, steel({{"H", 250}, {"B", 100}, {"tf", 5}}),
         {"47.00", "17.00", "40.41", "Slender", "Non-Slender", "Slender"}},
        {"7", {7, 0}, steel({{"bf", 400}, {"tf", 10}}), {"40.00", "40.41", "Non-Slender"}},
        {"8", {8, 0}, steel({{"H", 200}, {"B", 100}, {"tf", 5}}),
         {"38.00", "18.00", "43.01", "Non-Slender", "Non-Slender", "Non-Slender"}},
        {"9", {9, 0}, steel({{"D", 300}, {"tf", 3}}), {"100.00", "91.67", "Slender"}},
        // λ equal to λr is non-slender: 0.45·√(200000/500) = 9 and 0.11·200000/220 = 100.
        {"3 tie", {3, 0}, steel({{"bf", 90}, {"tf", 10}}, 500), {"9.00", "9.00", "Non-Slender"}},
        {"9 tie", {9, 0}, steel({{"D", 300}, {"tf", 3}}, 220), {"100.00", "100.00", "Non-Slender"}},
    };
    return rows;
}

}  // namespace kelvaron::examples

#pragma once
// Worked examples of the channel section-property window: bf, tf, hw, tw;
// rows A, xc, yc, Ix, Iy, rx, ry, Sx, Sy, Zx, Zy.
#include "examples/worked_example.h"

namespace kelvaron::examples {

inline const std::vector<WorkedExample>& channel_section_examples()
{
    static const std::vector<WorkedExample> rows = {
        // Web over the full depth (hand calculations in tests/core/sections_test.cpp).
        {"channel 39 8 64 6", {}, {{"bf", 39}, {"tf", 8}, {"hw", 64}, {"tw", 6}},
         {"1104.00", "15.72", "0.00", "1068032.00", "217879.83", "31.10", "14.05", "26700.80", "7440.59",
          "32064.00", "13284.00"}},
        {"channel 100 20 60 10", {}, {{"bf", 100}, {"tf", 20}, {"hw", 60}, {"tw", 10}},
         {"5000.00", "49.00", "0.00", "7366666.67", "5761666.67", "38.38", "33.95", "147333.33",
          "94453.55", "185000.00", "148750.00"}},
        // The channel of the compression windows: A = 2·80·10 + 200·8 = 3200,
        // Ix = 2·(80·10³/12 + 800·95²) + 8·200³/12 = 19786666.67.
        {"channel 80 10 180 8", {}, {{"bf", 80}, {"tf", 10}, {"hw", 180}, {"tw", 8}},
         {"3200.00", "", "0.00", "19786666.67", "", "", "", "", "", "", ""}},
    };
    return rows;
}

}  // namespace kelvaron::examples

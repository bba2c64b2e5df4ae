#pragma once
// Worked examples of the doubly symmetric I window: bf, tf, hw, tw; rows A,
// Ix, Iy, Sx, Sy, Zx, Zy, yc, yp, tensile fibre, compressive fibre, rx, ry.
#include "examples/worked_example.h"

namespace kelvaron::examples {

inline const std::vector<WorkedExample>& i_section_examples()
{
    static const std::vector<WorkedExample> rows = {
        // A = 2·200·10 + 300·6 = 5800; Ix = 6·300³/12 + 2·(200·10³/12 + 2000·155²)
        // = 109633333.33; Zx = 2·2000·155 + 6·300²/4 = 755000.
        {"I 200 10 300 6", {}, {{"bf", 200}, {"tf", 10}, {"hw", 300}, {"tw", 6}},
         {"5800.00", "109633333.33", "13338733.33", "685208.33", "133387.33", "755000.00", "202700.00",
          "160.00", "160.00", "160.00", "160.00", "137.49", "47.96"}},
        // Web wider than the flanges: Sy over the web face at tw/2 = 60.
        {"I wide web", {}, {{"bf", 100}, {"tf", 10}, {"hw", 100}, {"tw", 120}},
         {"14000.00", "16066666.67", "16066666.67", "267777.78", "267777.78", "410000.00", "410000.00",
          "60.00", "60.00", "60.00", "60.00", "33.88", "33.88"}},
    };
    return rows;
}

}  // namespace kelvaron::examples

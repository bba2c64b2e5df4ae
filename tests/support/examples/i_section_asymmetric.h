#pragma once
// Worked examples of the unequal-flange I window: bf_top, bf_bot, tf_top,
// tf_bot, hw, tw; rows A, Ix, Iy, Sx_top, Sx_bot, Sy, Zx, Zy, yc, yp, tensile
// fibre, compressive fibre, rx, ry.
#include "examples/worked_example.h"

namespace kelvaron::examples {

inline const std::vector<WorkedExample>& i_section_asymmetric_examples()
{
    auto plates = [](double bf_top, double bf_bot, double tf_top, double tf_bot, double hw, double tw) {
        return std::vector<std::pair<std::string, double>>{{"bf_top", bf_top}, {"bf_bot", bf_bot},
                                                           {"tf_top", tf_top}, {"tf_bot", tf_bot},
                                                           {"hw", hw},         {"tw", tw}};
    };
    // yp halves the area. Axis in the web: 1500 + 3200 + 3750 = 8450, half is 4225, so yp = 15 +
    // (4225 - 3750)/8 = 74.38. A 300 top flange holds 6000 of 12000, which puts yp on the joint at
    // 420; 299 gives 20 + 3990/10 = 419.00 and 301 gives 420 + 10/301 = 420.03.
    static const std::vector<WorkedExample> rows = {
        {"equal flanges", {}, plates(200, 200, 10, 10, 300, 6),
         {"5800.00", "109633333.33", "13338733.33", "685208.33", "685208.33", "133387.33", "755000.00",
          "202700.00", "160.00", "160.00", "160.00", "160.00", "137.49", "47.96"}},
        {"axis in the web", {}, plates(150, 250, 10, 15, 400, 8),
         {"", "", "", "907190.92", "1513051.91", "", "1247421.88", "", "159.30", "74.38", "265.70",
          "159.30", "", ""}},
        {"axis in the top flange", {}, plates(400, 100, 40, 10, 300, 6),
         {"", "", "", "", "", "", "786100.00", "", "", "326.50", "", "", "", ""}},
        {"axis in the bottom flange", {}, plates(100, 300, 10, 20, 200, 5),
         {"", "", "", "", "", "", "351666.67", "", "", "13.33", "", "", "", ""}},
        {"top flange exactly half", {}, plates(300, 100, 20, 20, 400, 10),
         {"", "", "", "", "", "", "1680000.00", "", "", "420.00", "", "", "", ""}},
        {"top flange 299", {}, plates(299, 100, 20, 20, 400, 10),
         {"", "", "", "", "", "", "1679790.00", "", "", "419.00", "", "", "", ""}},
        {"top flange 301", {}, plates(301, 100, 20, 20, 400, 10),
         {"", "", "", "", "", "", "1680199.67", "", "", "420.03", "", "", "", ""}},
        {"turned upside down", {}, plates(100, 300, 20, 20, 400, 10),
         {"", "", "", "", "", "", "1680000.00", "", "", "20.00", "", "", "", ""}},
    };
    return rows;
}

}  // namespace kelvaron::examples

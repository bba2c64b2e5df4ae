#include "core/seismic/brace_demands.h"

#include "core/common/numbers.h"

#include <gtest/gtest.h>

#include <string>

using namespace kelvaron::seismic;
using kelvaron::format_fixed;

TEST(SeismicBraceDemands, CompressionAndTensionMagnitudesOverEverySet)
{
    struct Case {
        const char* name;
        SeismicLoads loads;
        Overstrength omega;
        bool vertical;
        const char *compression, *tension;
    };
    const Case cases[] = {
        // D 100, L 50, S 10, Ex 40, Ey 20, Ev 5, Ω0 2:
        // a1 = 120 + 50 + 80 + 12 + 5 + 2 = 269 (greatest);
        // b8 = 90 - 80 - 12 - 5 = -7 (most tensile) -> 7.
        {"with Ev, one tensile b", {100, 50, 10, 40, 20, 5}, {2, 2}, true, "269.00", "7.00"},
        // Without Ev: c1 = 141 + 25 + 80 + 12 + 2 = 260; d4 = 69 - 80 - 12 = -23 -> 23.
        {"without Ev", {100, 50, 10, 40, 20, 5}, {2, 2}, false, "260.00", "23.00"},
        // Ω0 1: b8 = 90 - 40 - 6 - 5 = 39 > 0, nothing tensile -> 0.
        {"no tensile combination", {100, 50, 10, 40, 20, 5}, {1, 1}, true, "223.00", "0.00"},
        // D 100, Ex 79, Ey 20, Ev 5, Ω0 1: b8 = 90 - 79 - 6 - 5 = 0 exactly, the least -> 0;
        // a1 = 120 + 79 + 6 + 5 = 210.
        {"most tensile at zero", {100, 0, 0, 79, 20, 5}, {1, 1}, true, "210.00", "0.00"},
        // D -100 (an uplifting dead load), the rest 0: a = -120, b = -90 throughout:
        // nothing compressive -> 0; the most tensile a = -120 -> 120.
        {"every combination tensile", {-100, 0, 0, 0, 0, 0}, {2, 2}, true, "0.00", "120.00"},
        // Ex 100 alone, Ω0 3, without Ev: c1 = d1 = +300, c3 = d3 = -300.
        {"symmetric earthquake", {0, 0, 0, 100, 0, 0}, {3, 3}, false, "300.00", "300.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Extremes all{};
        if (c.vertical) all = calculate_load_combinations(c.loads, c.omega).all;
        else all = calculate_load_combinations_without_vertical(c.loads, c.omega).all;
        const BraceDemands d = brace_demands(all);
        EXPECT_EQ(format_fixed(d.compression), c.compression);
        EXPECT_EQ(format_fixed(d.tension), c.tension);
    }
}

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

// The chevron designer's design forces with each direction primary in turn:
// either may govern the compression and the tension.
TEST(SeismicBraceDemands, EitherDirectionMayGovern)
{
    struct Case {
        const char* name;
        SeismicLoads loads;
        Overstrength omega;
        VerticalEarthquake vertical;
        const char *compression, *tension;
    };
    const Case cases[] = {
        // X governs: a1 = 172 + 80 + 12 + 5 = 269, b8 = 90 - 80 - 12 - 5 = -7;
        // Y primary only a9 = 172 + 24 + 40 + 5 = 241, b16 = 90 - 69 = 21.
        {"with Ev, X governs", {100, 50, 10, 40, 20, 5}, {2, 2}, VerticalEarthquake::Included, "269.00", "7.00"},
        // Y governs: a9 = 172 + 12 + 80 + 5 = 269, b16 = 90 - 12 - 80 - 5 = -7;
        // X primary alone a1 = 172 + 40 + 24 + 5 = 241 and nothing tensile (b8 = 21).
        {"with Ev, Y governs", {100, 50, 10, 20, 40, 5}, {2, 2}, VerticalEarthquake::Included, "269.00", "7.00"},
        // X governs: c1 = 168 + 80 + 12 = 260, d4 = 69 - 92 = -23; Y primary 232 and d8 = 5.
        {"without Ev, X governs", {100, 50, 10, 40, 20, 5}, {2, 2}, VerticalEarthquake::LeftOut, "260.00", "23.00"},
        // Y governs: c5 = 168 + 12 + 80 = 260, d8 = 69 - 92 = -23; X primary alone 232, d4 = 5.
        {"without Ev, Y governs", {100, 50, 10, 20, 40, 5}, {2, 2}, VerticalEarthquake::LeftOut, "260.00", "23.00"},
        // Ω0x 2, Ω0y 3, Ex 40 > Ey 30: Y primary a9 = 172 + 24 + 90 + 5 = 291, b16 = 90 - 119 = -29;
        // X primary a1 = 172 + 80 + 27 + 5 = 284, b8 = -22. Y governs by Ω0y.
        {"braced X, moment Y", {100, 50, 10, 40, 30, 5}, {2, 3}, VerticalEarthquake::Included, "291.00", "29.00"},
        // Mirrored: Ω0x 3, Ω0y 2, Ex 30 < Ey 40: X primary a1 = 172 + 90 + 24 + 5 = 291, b8 = -29;
        // Y primary a9 = 172 + 27 + 80 + 5 = 284, b16 = -22. X governs by Ω0x.
        {"moment X, braced Y", {100, 50, 10, 30, 40, 5}, {3, 2}, VerticalEarthquake::Included, "291.00", "29.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BraceDemands d = brace_demands(calculate_orthogonal_sets(c.loads, c.omega, c.vertical).all);
        EXPECT_EQ(format_fixed(d.compression), c.compression);
        EXPECT_EQ(format_fixed(d.tension), c.tension);
    }
}

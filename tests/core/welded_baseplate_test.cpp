#include "core/baseplate/bearing.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/common/units.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace kelvaron::baseplate;
using kelvaron::format_fixed;
using kelvaron::RuleError;

namespace {

constexpr auto kAttached = PlateType::AttachedToEdge;
constexpr auto kDetached = PlateType::DetachedFromEdge;

}  // namespace

TEST(BasePlateBearing, AreasAndStrength)
{
    // Pp = min(0.85 fc A1 sqrt(A2/A1), 1.7 fc A1), phi Pp = 0.65 Pp, A2 = (B + 2m)(H + 2m).
    struct Case {
        const char* name;
        BasePlateInput in;
        BearingAreaRule rule;
        double spread;
        const char *A1, *A2, *Pp_kN, *phi_Pp_kN;
        bool capped;
    };
    const Case cases[] = {
        // Attached: A2 = A1 = 90000; 0.85 25 90000 = 1912500 N; 0.65 of it 1243125 N:
        // 1243.125 kN, an exact tie shown as 1243.12.
        {"attached 300", {kAttached, 300, 300, 25, 300, 0, 999, 999}, BearingAreaRule::PlateArea, 0,
         "90000.00", "90000.00", "1912.50", "1243.12", false},
        // Detached x = L = 600 = 2h: m 600, A2 = 1500^2 = 25 A1, root 5 > 2: capped at
        // 1.7 25 90000 = 3825000 N; 0.65 -> 2486.25 kN.
        {"detached 300 x=L=600", {kDetached, 300, 300, 25, 300, 0, 600, 600},
         BearingAreaRule::FullSpread, 600, "90000.00", "2250000.00", "3825.00", "2486.25", true},
        // B = H = 600, h 100: x = L = 200 = 2h: A2 = 1000^2, root 5/3:
        // 0.85 25 360000 5/3 = 12750000 N, 0.65 -> 8287.50 kN.
        {"600 at 2h", {kDetached, 600, 600, 25, 100, 0, 200, 200}, BearingAreaRule::FullSpread, 200,
         "360000.00", "1000000.00", "12750.00", "8287.50", false},
        // Beyond 2h the spread stays 2h.
        {"600 far", {kDetached, 600, 600, 25, 100, 0, 1000, 1000}, BearingAreaRule::FullSpread, 200,
         "360000.00", "1000000.00", "12750.00", "8287.50", false},
        // x = L = 150 < 2h: m 150, A2 = 900^2 = 810000, root 1.5:
        // 0.85 25 360000 1.5 = 11475000 N, 0.65 -> 7458.75 kN (nearer the edge, weaker).
        {"600 at 150", {kDetached, 600, 600, 25, 100, 0, 150, 150}, BearingAreaRule::EdgeLimited,
         150, "360000.00", "810000.00", "11475.00", "7458.75", false},
        // x = 2h, L just below: m = L = 199, A2 = 998^2 = 996004,
        // root = 998/600: 0.85 25 360000 998/600 = 12724500 N, 0.65 -> 8270925 N;
        // 8270.925 kN lies just below the tie in binary and shows 8270.92.
        {"600 L 199", {kDetached, 600, 600, 25, 100, 0, 200, 199}, BearingAreaRule::EdgeLimited,
         199, "360000.00", "996004.00", "12724.50", "8270.92", false},
        // x = 0: m 0, A2 = A1 as for an attached plate: 0.85 25 360000 = 7650000, 4972.50.
        {"600 x 0", {kDetached, 600, 600, 25, 100, 0, 0, 300}, BearingAreaRule::EdgeLimited, 0,
         "360000.00", "360000.00", "7650.00", "4972.50", false},
        // Unequal sides, f'c 30: B 300, H 400, h 200, x 100, L 250: m 100, A2 = 500 600 =
        // 300000, root sqrt(2.5) = 1.58114: 0.85 30 120000 1.58114 = 4838283 N, 3144.89 kN.
        {"300x400 fc 30", {kDetached, 300, 400, 30, 200, 1000, 100, 250},
         BearingAreaRule::EdgeLimited, 100, "120000.00", "300000.00", "4838.28", "3144.89", false},
        // root exactly 2 (A2 = 4 A1): the two limits meet; 1.7 25 90000 = 3825000.
        {"root 2", {kDetached, 300, 300, 25, 300, 0, 150, 150}, BearingAreaRule::EdgeLimited, 150,
         "90000.00", "360000.00", "3825.00", "2486.25", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = base_plate_bearing(c.in);
        EXPECT_EQ(r.rule, c.rule);
        EXPECT_DOUBLE_EQ(r.spread, c.spread);
        EXPECT_EQ(format_fixed(r.A1), c.A1);
        EXPECT_EQ(format_fixed(r.A2), c.A2);
        EXPECT_EQ(format_fixed(kelvaron::units::kN_from_N(r.Pp)), c.Pp_kN);
        EXPECT_EQ(format_fixed(r.phi_Pp / 1000.0), c.phi_Pp_kN);
        EXPECT_EQ(r.capped, c.capped);
        EXPECT_DOUBLE_EQ(r.phi, 0.65);
    }
}

TEST(BasePlateBearing, StatusAtTheDesignStrength)
{
    // Attached 300 x 300, f'c 25: phi Pp = 1243125 N.
    struct Case {
        double Pu;
        BearingStatus status;
    };
    const Case cases[] = {
        {0.0, BearingStatus::Safe},
        {1243.125, BearingStatus::Safe},  // equal: safe, no warning
        {1243.13, BearingStatus::Unsafe},
        {1243.12, BearingStatus::Safe},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Pu);
        const auto r = base_plate_bearing({kAttached, 300, 300, 25, 300, c.Pu, 0, 0});
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.exceeds, c.status == BearingStatus::Unsafe);
        EXPECT_DOUBLE_EQ(r.Pu_N, c.Pu * 1000.0);
    }
}

TEST(BasePlateBearing, PlateTypeAndRefusals)
{
    EXPECT_EQ(parse_plate_type("Attached to Edge"), kAttached);
    EXPECT_EQ(parse_plate_type("Detached from Edge"), kDetached);
    EXPECT_EQ(parse_plate_type("something else"), kDetached);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        BasePlateInput in;
        const char* code;
    };
    const Case cases[] = {
        {"B 0", {kAttached, 0, 300, 25, 300, 0, 0, 0}, "invalid_input"},
        {"H -1", {kAttached, 300, -1, 25, 300, 0, 0, 0}, "invalid_input"},
        {"fc 0", {kAttached, 300, 300, 0, 300, 0, 0, 0}, "invalid_input"},
        {"h 0", {kDetached, 300, 300, 25, 0, 0, 10, 10}, "invalid_input"},
        {"Pu -1", {kAttached, 300, 300, 25, 300, -1, 0, 0}, "invalid_input"},
        {"Pu nan", {kAttached, 300, 300, 25, 300, nan, 0, 0}, "invalid_input"},
        {"x -1", {kDetached, 300, 300, 25, 300, 0, -1, 10}, "invalid_detached"},
        {"L -1", {kDetached, 300, 300, 25, 300, 0, 10, -1}, "invalid_detached"},
        // the plate check comes first
        {"B 0 and x -1", {kDetached, 0, 300, 25, 300, 0, -1, 10}, "invalid_input"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            base_plate_bearing(c.in);
            ADD_FAILURE() << "accepted";
        } catch (const RuleError& e) {
            EXPECT_EQ(e.code(), c.code);
        }
    }
    // Negative distances are not read for a plate at the edge.
    EXPECT_NO_THROW(base_plate_bearing({kAttached, 300, 300, 25, 300, 0, -1, -1}));
    // An area that overflows is refused, not shown.
    EXPECT_THROW(base_plate_bearing({kAttached, 1e200, 1e200, 25, 300, 0, 0, 0}),
                 kelvaron::NonFiniteValue);
}

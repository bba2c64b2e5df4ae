#include "core/welded/c_group.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

using namespace kelvaron::welded;
using kelvaron::format_fixed;
using kelvaron::RuleError;

namespace {

// The window's defaults with a 6: b 100, d 300, t 10, Pux 100, Tu 20000, E60.
CGroupInput defaults()
{
    CGroupInput in;
    in.a = 6.0;
    in.b = 100.0;
    in.d = 300.0;
    in.plate = {10.0, false};
    in.Pux = 100.0;
    in.Tu = 20000.0;
    return in;
}

}  // namespace

// Hand calculation of the defaults: te = 4.242, L = 2 100 + 300 = 500 (not
// above 600), e = 100^2 / 500 = 20,
// J = 4.242 (500^3/12 - 100^2 400^2 / 500) = 4.242 7216666.67 = 30613100,
// Aw = te Le = 2121 (one group), Fuvx = 100000 / 2121 = 47.15;
// flange tip arms (80, 150): Futx = 2e7 150 / J = 98.00, Futy = 2e7 80 / J = 52.27,
// sqrt(145.15^2 + 52.27^2) = 154.27.
TEST(CWeldGroup, WorstExtremePoint)
{
    struct Case {
        const char* name;
        std::function<void(CGroupInput&)> edit;
        const char *Le, *e, *J, *Aw, *Fuvx, *Fuvy, *Futx, *Futy, *sigma, *allowable;
        std::size_t governing;
        CGroupPoint kind;
        StressStatus status;
    };
    const Case cases[] = {
        {"defaults", [](CGroupInput&) {}, "500.00", "20.00", "30613100.00", "2121.00", "47.15",
         "0.00", "98.00", "52.27", "154.27", "193.50", 0, CGroupPoint::FlangeTip,
         StressStatus::Safe},
        // Puy 50: Fuvy 23.57; sqrt(145.15^2 + 75.84^2) = 163.76
        {"Puy 50", [](CGroupInput& in) { in.use_Puy = true; in.Puy = 50; }, "500.00", "20.00",
         "30613100.00", "2121.00", "47.15", "23.57", "98.00", "52.27", "163.76", "193.50", 0,
         CGroupPoint::FlangeTip, StressStatus::Safe},
        // Puy typed but off: not read
        {"Puy off", [](CGroupInput& in) { in.Puy = 5000; }, "500.00", "20.00", "30613100.00",
         "2121.00", "47.15", "0.00", "98.00", "52.27", "154.27", "193.50", 0,
         CGroupPoint::FlangeTip, StressStatus::Safe},
        // Pux -100: the other flange tip (arm yA = -150) carries 154.27
        {"Pux -100", [](CGroupInput& in) { in.Pux = -100; }, "500.00", "20.00", "30613100.00",
         "2121.00", "-47.15", "0.00", "-98.00", "52.27", "154.27", "193.50", 1,
         CGroupPoint::FlangeTip, StressStatus::Safe},
        {"Tu -20000", [](CGroupInput& in) { in.Tu = -20000; }, "500.00", "20.00", "30613100.00",
         "2121.00", "47.15", "0.00", "98.00", "-52.27", "154.27", "193.50", 1,
         CGroupPoint::FlangeTip, StressStatus::Safe},
        // Puy -300 with Tu 20000: at the web corner (arms -20, 150) Futy = -13.07 adds to
        // Fuvy = -141.44: sqrt(98^2 + 154.51^2) = 182.97; the tip only 132.50.
        {"Puy -300 web corner", [](CGroupInput& in) { in.Pux = 0; in.use_Puy = true; in.Puy = -300; },
         "500.00", "20.00", "30613100.00", "2121.00", "0.00", "-141.44", "98.00", "-13.07",
         "182.97", "193.50", 2, CGroupPoint::WebCorner, StressStatus::Safe},
        // a 4: te 2.828, L 500 > 400: beta = 1.2 - 0.002 125 = 0.95, Le 475, Aw 1343.3,
        // J = 2.828 7216666.67 = 20408733.33; Fuvx 74.44, Futx 147.00, Futy 78.40:
        // sqrt(221.44^2 + 78.40^2) = 234.91
        {"a 4", [](CGroupInput& in) { in.a = 4; }, "475.00", "20.00", "20408733.33", "1343.30",
         "74.44", "0.00", "147.00", "78.40", "234.91", "193.50", 0, CGroupPoint::FlangeTip,
         StressStatus::Unsafe},
        // typed e 40: xA = 60, Futy = 2e7 60 / J = 39.20; J unchanged: sqrt(145.15^2 + 39.2^2)
        {"e 40", [](CGroupInput& in) { in.manual_eccentricity = true; in.e = 40; }, "500.00",
         "40.00", "30613100.00", "2121.00", "47.15", "0.00", "98.00", "39.20", "150.34", "193.50",
         0, CGroupPoint::FlangeTip, StressStatus::Safe},
        // e typed but off: computed 20
        {"e off", [](CGroupInput& in) { in.e = -40; }, "500.00", "20.00", "30613100.00",
         "2121.00", "47.15", "0.00", "98.00", "52.27", "154.27", "193.50", 0,
         CGroupPoint::FlangeTip, StressStatus::Safe},
        // d 1300: L 1500 > 600, beta = 1.2 - 0.5 = 0.70, Le 1050 (below 180 a = 1080)
        {"d 1300", [](CGroupInput& in) { in.d = 1300; }, "1050.00", "6.67", "1137633700.00",
         "4454.10", "22.45", "0.00", "11.43", "1.64", "33.92", "193.50", 0,
         CGroupPoint::FlangeTip, StressStatus::Safe},
        // E70: 220.50
        {"E70 a 4", [](CGroupInput& in) { in.a = 4; in.fue.electrode = Electrode::E70; }, "475.00",
         "20.00", "20408733.33", "1343.30", "74.44", "0.00", "147.00", "78.40", "234.91",
         "220.50", 0, CGroupPoint::FlangeTip, StressStatus::Unsafe},
        // E80: 247.50 covers 234.91
        {"E80 a 4", [](CGroupInput& in) { in.a = 4; in.fue.electrode = Electrode::E80; }, "475.00",
         "20.00", "20408733.33", "1343.30", "74.44", "0.00", "147.00", "78.40", "234.91",
         "247.50", 0, CGroupPoint::FlangeTip, StressStatus::Safe},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = defaults();
        c.edit(in);
        const auto r = c_group_shear_torsion(in);
        EXPECT_EQ(format_fixed(r.Le), c.Le);
        EXPECT_EQ(format_fixed(r.e), c.e);
        EXPECT_EQ(format_fixed(r.J), c.J);
        EXPECT_EQ(format_fixed(r.Aw), c.Aw);
        EXPECT_EQ(format_fixed(r.Fuvx), c.Fuvx);
        EXPECT_EQ(format_fixed(r.Fuvy), c.Fuvy);
        EXPECT_EQ(r.governing, c.governing);
        EXPECT_EQ(r.critical_kind, c.kind);
        EXPECT_EQ(format_fixed(r.critical.Futx), c.Futx);
        EXPECT_EQ(format_fixed(r.critical.Futy), c.Futy);
        EXPECT_EQ(format_fixed(r.sigma_total), c.sigma);
        EXPECT_EQ(format_fixed(r.allowable), c.allowable);
        EXPECT_EQ(r.status, c.status);
        EXPECT_DOUBLE_EQ(r.L, 2 * in.b + in.d);
        EXPECT_DOUBLE_EQ(r.n, 1.0);
        for (const auto& p : r.points) EXPECT_LE(p.sigma, r.sigma_total);
    }
}

TEST(CWeldGroup, PointsAndBothOrientations)
{
    // Arms: tips (b - e, +-d/2) first, web corners (-e, +-d/2) after.
    const auto r = c_group_shear_torsion(defaults());
    const double arms[4][2] = {{80, 150}, {80, -150}, {-20, 150}, {-20, -150}};
    const char* sigmas[4] = {"154.27", "72.92", "145.73", "52.50"};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(r.points[i].xA, arms[i][0]);
        EXPECT_DOUBLE_EQ(r.points[i].yA, arms[i][1]);
        EXPECT_DOUBLE_EQ(r.points[i].y, -arms[i][1]);
        EXPECT_EQ(format_fixed(r.points[i].sigma), sigmas[i]);
    }
    EXPECT_EQ(r.point_kinds[0], CGroupPoint::FlangeTip);
    EXPECT_EQ(r.point_kinds[3], CGroupPoint::WebCorner);

    // The group turned upside down (y -> -y) carries Pux, -Puy, -Tu as the
    // original carries Pux, Puy, Tu: the worst stress is the same, and the
    // mirrored point carries it. Checked for loads that make each kind of point govern.
    struct Loads {
        double Pux, Puy, Tu;
    };
    const Loads loads[] = {{100, 0, 20000}, {100, 50, 20000}, {0, -300, 20000}, {-40, 70, -9000}};
    for (const auto& l : loads) {
        SCOPED_TRACE(testing::Message() << l.Pux << " " << l.Puy << " " << l.Tu);
        auto in = defaults();
        in.use_Puy = true;
        in.Pux = l.Pux;
        in.Puy = l.Puy;
        in.Tu = l.Tu;
        const auto up = c_group_shear_torsion(in);
        in.Puy = -l.Puy;
        in.Tu = -l.Tu;
        const auto down = c_group_shear_torsion(in);
        EXPECT_DOUBLE_EQ(up.sigma_total, down.sigma_total);
        EXPECT_EQ(up.critical_kind, down.critical_kind);
        bool mirrored = false;
        for (const auto& p : down.points) {
            if (p.x == up.critical.x && p.y == -up.critical.y) {
                mirrored = true;
                EXPECT_DOUBLE_EQ(p.sigma, up.sigma_total);
            }
        }
        EXPECT_TRUE(mirrored);
    }
}

TEST(CWeldGroup, Warnings)
{
    using K = WarningKind;
    struct Case {
        const char* name;
        std::function<void(CGroupInput&)> edit;
        std::vector<K> kinds;
    };
    const Case cases[] = {
        {"defaults", [](CGroupInput&) {}, {}},
        // a 4 on t 10 (min 5) and 500 > 400: too small, reduced
        {"a 4", [](CGroupInput& in) { in.a = 4; }, {K::TooSmall, K::Reduced}},
        // a 5: L 500 = 100 a, not reduced; size = min passes
        {"a 5", [](CGroupInput& in) { in.a = 5; }, {}},
        {"a 12", [](CGroupInput& in) { in.a = 12; }, {K::ExceedsThickness, K::TooLarge}},
        // no minimum length test: b 1, d 1 with a 6
        {"tiny group", [](CGroupInput& in) { in.b = 1; in.d = 1; }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = defaults();
        c.edit(in);
        const auto r = c_group_shear_torsion(in);
        ASSERT_EQ(r.warnings.size(), c.kinds.size());
        for (std::size_t i = 0; i < c.kinds.size(); ++i) EXPECT_EQ(r.warnings[i].kind, c.kinds[i]);
    }
    auto in = defaults();
    in.a = 4;
    EXPECT_EQ(format_fixed(c_group_shear_torsion(in).warnings[1].value), "0.95");
}

TEST(CWeldGroup, Refusals)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(CGroupInput&)> edit;
    };
    const Case cases[] = {
        {"a 0", [](CGroupInput& in) { in.a = 0; }},
        {"b 0", [](CGroupInput& in) { in.b = 0; }},
        {"d -1", [](CGroupInput& in) { in.d = -1; }},
        {"t 0 counted", [](CGroupInput& in) { in.plate.t = 0; }},
        {"all loads 0", [](CGroupInput& in) { in.Pux = 0; in.Tu = 0; }},
        {"all loads 0, Puy off", [](CGroupInput& in) { in.Pux = 0; in.Tu = 0; in.Puy = 10; }},
        {"e -1 typed", [](CGroupInput& in) { in.manual_eccentricity = true; in.e = -1; }},
        {"Tu nan", [nan](CGroupInput& in) { in.Tu = nan; }},
        {"custom Fue 0", [](CGroupInput& in) { in.fue = {Electrode::E60, true, 0}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = defaults();
        c.edit(in);
        try {
            c_group_shear_torsion(in);
            ADD_FAILURE() << "accepted";
        } catch (const RuleError& e) {
            EXPECT_EQ(e.code(), "invalid_input");
        }
    }
    // Puy alone is a load; e 0 typed is allowed; t is not read while ignored.
    auto in = defaults();
    in.Pux = 0;
    in.Tu = 0;
    in.use_Puy = true;
    in.Puy = 100;
    in.manual_eccentricity = true;
    in.e = 0;
    in.plate = {0, true};
    const auto r = c_group_shear_torsion(in);
    EXPECT_EQ(format_fixed(r.sigma_total), "47.15");  // 100000 / 2121
}

/*
 * Checks the stress in two parallel weld lines of length b, a distance d apart, under a shear Puy
 * and a torsion Tu. parallel_lines_shear_torsion works out te, Le, J and Aw, then the stress
 * components at the four line ends, and reports the end with the largest resultant as governing
 * and critical. The first test follows that result through sign changes, electrodes and long
 * lines, and the second pins the order and position of the ends. The last two cover the warnings
 * and the refusal codes. They all start from defaults() and change single fields.
 */
#include "core/welded/parallel_lines.h"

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

// The window's defaults with a 6: b 100, d 300, t 10, Puy 100, Tu 20000, E60.
ParallelLinesInput defaults()
{
    // fue is left at the struct's initial choice; the expected allowable of 193.50 = 0.45 * 430
    // relies on that being E60.
    ParallelLinesInput in;
    in.a = 6.0;
    in.b = 100.0;
    in.d = 300.0;
    in.plate = {10.0, false};
    // Puy and Tu are both scaled by 1000 before they become stresses: 100 turns into 100000 /
    // 848.4 = 117.87. With both positive, the torsion adds to the shear at the ends where xA is
    // positive.
    in.Puy = 100.0;
    in.Tu = 20000.0;
    return in;
}

}  // namespace

// Hand calculation of the defaults: te = 4.242, Le = b = 100 (100 <= 600),
// J = 4.242 (100^3 + 3 100 300^2) / 6 = 19796000, Aw = 2 4.242 100 = 848.4,
// Fuvy = 100000 / 848.4 = 117.87, |Futx| = 2e7 150 / J = 151.55,
// |Futy| = 2e7 50 / J = 50.52; the end where Futy and Fuvy add:
// sqrt(151.55^2 + 168.39^2) = 226.54, the other end sqrt(151.55^2 + 67.35^2)
// = 165.84.
TEST(ParallelWeldLines, WorstLineEndWhateverTheSigns)
{
    struct Case {
        const char* name;
        std::function<void(ParallelLinesInput&)> edit;
        // The three components belong to the governing end and keep their signs; sigma is their
        // resultant and so is not negative.
        const char *te, *Le, *J, *Aw, *Fuvy, *Futx, *Futy, *sigma, *allowable;
        // Index into the result's points. Where several ends tie, the lowest index is expected, so
        // the rows with a single load give 0.
        std::size_t governing;
        StressStatus status;
    };
    // When Puy and Tu differ in sign, the governing end moves to xA = -50. For Puy -100 the
    // torsion part there is 2e7 * -50 / J = -50.52, which adds to -117.87 and gives 168.39 in y.
    // In the long rows J is built from the full b while Aw takes the reduced Le: b 2400 gives J =
    // 4.242 * (2400^3 + 3 * 2400 * 300^2) / 6, but Aw = 2 * 4.242 * 1080.
    const Case cases[] = {
        {"defaults", [](ParallelLinesInput&) {}, "4.24", "100.00", "19796000.00", "848.40",
         "117.87", "151.55", "50.52", "226.54", "193.50", 0, StressStatus::Unsafe},
        // Opposite signs: end A drops to 165.84, the other end (xA = -50) carries 226.54.
        {"Puy -100", [](ParallelLinesInput& in) { in.Puy = -100; }, "4.24", "100.00",
         "19796000.00", "848.40", "-117.87", "151.55", "-50.52", "226.54", "193.50", 1,
         StressStatus::Unsafe},
        {"Tu -20000", [](ParallelLinesInput& in) { in.Tu = -20000; }, "4.24", "100.00",
         "19796000.00", "848.40", "117.87", "-151.55", "50.52", "226.54", "193.50", 1,
         StressStatus::Unsafe},
        {"both negative", [](ParallelLinesInput& in) { in.Puy = -100; in.Tu = -20000; }, "4.24",
         "100.00", "19796000.00", "848.40", "-117.87", "-151.55", "-50.52", "226.54", "193.50", 0,
         StressStatus::Unsafe},
        // a 8: te 5.656, J = 5.656 * 2.8e7 / 6 = 26394666.67, Aw 1131.2, Fuvy 88.40,
        // Futx 113.66, Futy 37.89: sqrt(113.66^2 + 126.29^2) = 169.90
        {"a 8", [](ParallelLinesInput& in) { in.a = 8; }, "5.66", "100.00", "26394666.67",
         "1131.20", "88.40", "113.66", "37.89", "169.90", "193.50", 0, StressStatus::Safe},
        // E70: 0.45 * 490 = 220.50 still below 226.54; E80 247.50 above it.
        {"E70", [](ParallelLinesInput& in) { in.fue.electrode = Electrode::E70; }, "4.24",
         "100.00", "19796000.00", "848.40", "117.87", "151.55", "50.52", "226.54", "220.50", 0,
         StressStatus::Unsafe},
        {"E80", [](ParallelLinesInput& in) { in.fue.electrode = Electrode::E80; }, "4.24",
         "100.00", "19796000.00", "848.40", "117.87", "151.55", "50.52", "226.54", "247.50", 0,
         StressStatus::Safe},
        // Shear alone: every end 117.87; torsion alone: sqrt(151.55^2 + 50.52^2) = 159.74.
        {"Tu 0", [](ParallelLinesInput& in) { in.Tu = 0; }, "4.24", "100.00", "19796000.00",
         "848.40", "117.87", "0.00", "0.00", "117.87", "193.50", 0, StressStatus::Safe},
        {"Puy 0", [](ParallelLinesInput& in) { in.Puy = 0; }, "4.24", "100.00", "19796000.00",
         "848.40", "0.00", "151.55", "50.52", "159.74", "193.50", 0, StressStatus::Safe},
        // a 3, b 400, Puy 50, Tu 0: beta = 1.2 - 0.002 400/3 = 0.9333, Le 373.33,
        // J = 2.121 (400^3 + 3 400 300^2)/6 = 60802000, Aw = 2 2.121 373.33 = 1583.68,
        // Fuvy = 50000 / 1583.68 = 31.57.
        {"a 3 b 400", [](ParallelLinesInput& in) { in.a = 3; in.b = 400; in.Puy = 50; in.Tu = 0; },
         "2.12", "373.33", "60802000.00", "1583.68", "31.57", "0.00", "0.00", "31.57", "193.50", 0,
         StressStatus::Safe},
        // b 2400 > 300 a: Le = 180 a = 1080 (not 0.6 * 2400 = 1440); Aw 9162.72.
        {"b 2400 capped", [](ParallelLinesInput& in) { in.b = 2400; in.Tu = 0; }, "4.24",
         "1080.00", "10231704000.00", "9162.72", "10.91", "0.00", "0.00", "10.91", "193.50", 0,
         StressStatus::Safe},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = defaults();
        c.edit(in);
        const auto r = parallel_lines_shear_torsion(in);
        EXPECT_EQ(format_fixed(r.te), c.te);
        EXPECT_EQ(format_fixed(r.Le), c.Le);
        EXPECT_EQ(format_fixed(r.J), c.J);
        EXPECT_EQ(format_fixed(r.Aw), c.Aw);
        EXPECT_EQ(r.governing, c.governing);
        // The components are read from critical and not from points[governing], so a critical end
        // that did not match the index would show up here.
        EXPECT_EQ(format_fixed(r.critical.Fuvy), c.Fuvy);
        EXPECT_EQ(format_fixed(r.critical.Futx), c.Futx);
        EXPECT_EQ(format_fixed(r.critical.Futy), c.Futy);
        // Puy acts along y alone, so the direct shear has no x part whatever the row.
        EXPECT_EQ(format_fixed(r.critical.Fuvx), "0.00");
        EXPECT_EQ(format_fixed(r.sigma_total), c.sigma);
        EXPECT_EQ(format_fixed(r.allowable), c.allowable);
        EXPECT_EQ(r.status, c.status);
        // The number of lines is fixed by the layout and is not an input of these tests.
        EXPECT_DOUBLE_EQ(r.n, 2.0);
        // L reports the typed length. Le is the one that shrinks, as for b 400, where L stays 400
        // and Le is 373.33.
        EXPECT_DOUBLE_EQ(r.L, in.b);
        // Ensures that sigma_total is the maximum over the ends; a wrongly chosen end would leave
        // another one above it.
        for (const auto& p : r.points) EXPECT_LE(p.sigma, r.sigma_total);
    }
}

TEST(ParallelWeldLines, PointsAndTheirArms)
{
    // The first end has both arms positive (the end the formulas name A); an
    // end with arms (xA, yA) lies at (xA, -yA) for a counter-clockwise Tu.
    const auto r = parallel_lines_shear_torsion(defaults());
    // xA changes sign first, then yA. The governing index depends on this order, so reordering the
    // ends would change the expected indices in the table above.
    const double arms[4][2] = {{50, 150}, {-50, 150}, {50, -150}, {-50, -150}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(r.points[i].xA, arms[i][0]);
        EXPECT_DOUBLE_EQ(r.points[i].yA, arms[i][1]);
        EXPECT_DOUBLE_EQ(r.points[i].x, arms[i][0]);
        // A counter-clockwise torque pushes a point at (x, y) in the direction (-y, x). Futx
        // therefore grows with -y, and storing yA = -y lets both components use the plain form Tu
        // * arm / J.
        EXPECT_DOUBLE_EQ(r.points[i].y, -arms[i][1]);
        // For the first end 2e7 * 150 / 19796000 = 151.55. The unrounded J of the result is used
        // so that the comparison can be nearly exact.
        EXPECT_DOUBLE_EQ(r.points[i].Futx, 20000.0 * 1000.0 * arms[i][1] / r.J);
        EXPECT_DOUBLE_EQ(r.points[i].Futy, 20000.0 * 1000.0 * arms[i][0] / r.J);
    }
    // Ends 0 and 2 tie at 226.54: the first is reported.
    EXPECT_DOUBLE_EQ(r.points[0].sigma, r.points[2].sigma);
    // Ends 0 and 2 share xA = 50 and differ in the sign of Futx alone, which disappears when
    // squared.
    EXPECT_EQ(r.governing, 0u);
    // At xA = -50 the torsion works against the shear: 117.87 - 50.52 = 67.35 in y, with 151.55 in
    // x.
    EXPECT_EQ(format_fixed(r.points[1].sigma), "165.84");
}

TEST(ParallelWeldLines, Warnings)
{
    using K = WarningKind;
    using S = WarningSubject;
    struct Case {
        const char* name;
        std::function<void(ParallelLinesInput&)> edit;
        // Kind and value are compared by position; the subject given in a row is not checked by
        // the loop below.
        std::vector<WeldWarning> warnings;
    };
    // An ignored plate drops the thickness and maximum checks, so a 50 passes, and its t may even
    // be -1. The minimum of 3 remains, which a 2 misses. For b 400 the ratio 400 / 3 = 133.33
    // gives beta 1.2 - 0.26667 = 0.9333.
    const Case cases[] = {
        {"defaults none", [](ParallelLinesInput&) {}, {}},
        // a 3 on t 10 (min 5), b 400 > 300: beta 0.9333
        {"a 3 b 400", [](ParallelLinesInput& in) { in.a = 3; in.b = 400; },
         {{K::TooSmall, S::Weld, 5}, {K::Reduced, S::Weld, 1.2 - 0.002 * 400.0 / 3.0}}},
        {"a 12 on t 10", [](ParallelLinesInput& in) { in.a = 12; },
         {{K::ExceedsThickness, S::Weld, 10}, {K::TooLarge, S::Weld, 8}}},
        {"ignored a 50", [](ParallelLinesInput& in) { in.a = 50; in.plate = {0, true}; }, {}},
        {"ignored a 2", [](ParallelLinesInput& in) { in.a = 2; in.plate = {-1, true}; },
         {{K::TooSmall, S::Weld, 3}}},
        // b = 600 = 100 a: not reduced
        {"b 600", [](ParallelLinesInput& in) { in.b = 600; }, {}},
        // no minimum-length test in this window: b 20 < 4 a passes
        {"b 20", [](ParallelLinesInput& in) { in.b = 20; }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = defaults();
        c.edit(in);
        const auto r = parallel_lines_shear_torsion(in);
        // Guards the indexing below. A wrong count ends the whole test, so later rows are not run.
        ASSERT_EQ(r.warnings.size(), c.warnings.size());
        for (std::size_t i = 0; i < c.warnings.size(); ++i) {
            EXPECT_EQ(r.warnings[i].kind, c.warnings[i].kind);
            EXPECT_DOUBLE_EQ(r.warnings[i].value, c.warnings[i].value);
        }
    }
}

TEST(ParallelWeldLines, Refusals)
{
    // NaN also compares unequal to 0, so a test for both loads being zero would not catch it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(ParallelLinesInput&)> edit;
        // Geometry, thickness and loads share one code while Fue has its own, unlike the fillet
        // calculation, which reports a bad Fue as invalid_input.
        const char* code;
    };
    // A single zero load is legal, as the Tu 0 and Puy 0 rows above show; it is the pair of zeros
    // that is refused.
    const Case cases[] = {
        {"a 0", [](ParallelLinesInput& in) { in.a = 0; }, "invalid_input"},
        {"a -2", [](ParallelLinesInput& in) { in.a = -2; }, "invalid_input"},
        {"b 0", [](ParallelLinesInput& in) { in.b = 0; }, "invalid_input"},
        {"d 0", [](ParallelLinesInput& in) { in.d = 0; }, "invalid_input"},
        {"t 0 counted", [](ParallelLinesInput& in) { in.plate.t = 0; }, "invalid_input"},
        {"both loads 0", [](ParallelLinesInput& in) { in.Puy = 0; in.Tu = 0; }, "invalid_input"},
        {"Tu nan", [nan](ParallelLinesInput& in) { in.Tu = nan; }, "invalid_input"},
        {"custom Fue 0", [](ParallelLinesInput& in) { in.fue = {Electrode::E60, true, 0}; },
         "invalid_fue"},
        {"custom Fue -430", [](ParallelLinesInput& in) { in.fue = {Electrode::E60, true, -430}; },
         "invalid_fue"},
        // The input check comes before the Fue check.
        {"a 0 and Fue 0", [](ParallelLinesInput& in) { in.a = 0; in.fue = {Electrode::E60, true, 0}; },
         "invalid_input"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = defaults();
        c.edit(in);
        try {
            parallel_lines_shear_torsion(in);
            ADD_FAILURE() << "accepted";
        } catch (const RuleError& e) {
            EXPECT_EQ(e.code(), c.code);
        }
    }
    // The thickness ignored needs no t; a custom 430 gives the E60 result.
    auto in = defaults();
    in.plate = {0, true};
    // The typed value wins over the selected electrode: 0.45 * 430 = 193.50, where E80 would give
    // 247.50.
    in.fue = {Electrode::E80, true, 430};
    EXPECT_EQ(format_fixed(parallel_lines_shear_torsion(in).allowable), "193.50");
}

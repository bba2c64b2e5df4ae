/*
 * Checks the strength calculation for fillet welds made of n longitudinal lines of length L and an
 * optional transverse line. The tests start from defaults(), change a few fields and pass the
 * input to fillet_weld_strength, so a row states just what differs from the defaults. The expected
 * numbers follow one chain: the legs give the throat te, the lengths give Le_long and Le_total
 * after any long-weld reduction, and te, Le_total and Fue give phi_Rn. Other tests cover the parts
 * shown as result rows, the inputs refused with a RuleError code, and finite inputs whose product
 * overflows.
 */
#include "core/welded/fillet_weld.h"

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

// The calculator's defaults: a1 6, L 300, L_trans 200 (transverse on), t 10,
// n 2, E60.
FilletWeldInput defaults()
{
    // fue is not set here, so the struct's own initial choice applies; the defaults row expects
    // Fue 430, which is E60. A different initial choice would shift phi_Rn in the rows that leave
    // fue alone.
    FilletWeldInput in;
    in.a1 = 6.0;
    // Has no effect while asymmetric is off, as it is here: the row with a2 = -8 still expects te
    // 4.24.
    in.a2 = 6.0;
    in.L = 300.0;
    in.transverse = true;
    in.L_trans = 200.0;
    in.n = 2.0;
    // Thickness and its ignored flag. A counted t of 10 allows legs from 5 to 8, so a1 6 raises no
    // size warning.
    in.plate = {10.0, false};
    return in;
}

using K = WarningKind;
using S = WarningSubject;

}  // namespace

TEST(FilletWeld, StrengthCases)
{
    // phi Rn = 0.75 * 0.6 * Fue * te * Le_total / 1000, te = 0.707 a1 = 4.242.
    struct Case {
        const char* name;
        // Runs on a fresh copy of the defaults, so rows depend neither on one another nor on their
        // order.
        std::function<void(FilletWeldInput&)> edit;
        // Texts as format_fixed prints them, with two decimals, or none for Fue. A result has to
        // agree after rounding: 656.6616 matches "656.66".
        const char *te, *Le_long, *Le_total, *Fue, *phi_Rn;
        // Expected in the order the calculation reports them. The number in a warning is the limit
        // that was missed: the minimum leg, the plate thickness, the maximum leg or the minimum
        // length. For Reduced and Capped it is the ratio Le / L of one line.
        std::vector<WeldWarning> warnings;
    };
    // The long rows sit around two limits of L / a1. At 600 / 6 = 100 nothing is reduced, at 700 /
    // 6 beta applies, and past 300 each line is held at 180 a1. The transverse line is then added
    // at its full 200, which is why L 700 ends at 1353.33 + 200 = 1553.33.
    const Case cases[] = {
        // 0.45 * 430 * 4.242 * 800 / 1000 = 656.6616
        {"defaults", [](FilletWeldInput&) {}, "4.24", "600.00", "800.00", "430", "656.66", {}},
        // 0.45 * 430 * 4.242 * 600 / 1000 = 492.4962; L_trans not read
        {"transverse off", [](FilletWeldInput& in) { in.transverse = false; in.L_trans = -50; },
         "4.24", "600.00", "600.00", "430", "492.50", {}},
        // te = 48 / 10 = 4.8; 0.45 * 430 * 4.8 * 800 / 1000 = 743.04
        {"a1 6 a2 8", [](FilletWeldInput& in) { in.asymmetric = true; in.a2 = 8; },
         "4.80", "600.00", "800.00", "430", "743.04", {}},
        // a2 ignored with equal legs
        {"a2 ignored", [](FilletWeldInput& in) { in.a2 = -8; }, "4.24", "600.00", "800.00",
         "430", "656.66", {}},
        // beta = 1.2 - 0.002 * 700/6 = 0.966667; Le_long = 1353.333; + 200 = 1553.333;
        // 0.45 * 430 * 4.242 * 1553.333 / 1000 = 1275.018
        {"L 700", [](FilletWeldInput& in) { in.L = 700; }, "4.24", "1353.33", "1553.33", "430",
         "1275.02", {{K::Reduced, S::Longitudinal, 1.2 - 0.002 * 700.0 / 6.0}}},
        // L 600 = 100 a1: no reduction; 0.45*430*4.242*1400/1000 = 1149.16
        {"L 600", [](FilletWeldInput& in) { in.L = 600; }, "4.24", "1200.00", "1400.00", "430",
         "1149.16", {}},
        // L 2400 > 300 a1: each line 180 a1 = 1080, Le_long 2160 (not 2 * 0.6 * 2400 = 2880);
        // 0.45 * 430 * 4.242 * 2360 / 1000 = 1937.15
        {"L 2400 capped", [](FilletWeldInput& in) { in.L = 2400; }, "4.24", "2160.00", "2360.00",
         "430", "1937.15", {{K::Capped, S::Longitudinal, 0.45}}},  // 180 a1 / L
        // n 3: 900 + 200; 0.45 * 430 * 4.242 * 1100 / 1000 = 902.91
        {"n 3", [](FilletWeldInput& in) { in.n = 3; }, "4.24", "900.00", "1100.00", "430",
         "902.91", {}},
        // n 1.5 used as typed: 450 + 200 = 650; 0.45*430*4.242*650/1000 = 533.54
        {"n 1.5", [](FilletWeldInput& in) { in.n = 1.5; }, "4.24", "450.00", "650.00", "430",
         "533.54", {}},
        // transverse only: 0.45 * 430 * 4.242 * 200 / 1000 = 164.17
        {"L 0 transverse 200", [](FilletWeldInput& in) { in.L = 0; }, "4.24", "0.00", "200.00",
         "430", "164.17", {}},
        // E70: 0.45 * 490 * 4.242 * 800 / 1000 = 748.29
        {"E70", [](FilletWeldInput& in) { in.fue.electrode = Electrode::E70; }, "4.24", "600.00",
         "800.00", "490", "748.29", {}},
        // E80: 0.45 * 550 * 4.242 * 800 / 1000 = 839.92
        {"E80", [](FilletWeldInput& in) { in.fue.electrode = Electrode::E80; }, "4.24", "600.00",
         "800.00", "550", "839.92", {}},
        // custom 490 over E60
        {"custom 490", [](FilletWeldInput& in) { in.fue = {Electrode::E60, true, 490}; }, "4.24",
         "600.00", "800.00", "490", "748.29", {}},
        // a1 12 on t 10: thickness 10 then too large 8; te 8.484;
        // 0.45 * 430 * 8.484 * 800 / 1000 = 1313.32
        {"a1 12 on t 10", [](FilletWeldInput& in) { in.a1 = 12; }, "8.48", "600.00", "800.00",
         "430", "1313.32",
         {{K::ExceedsThickness, S::LegA1, 10}, {K::TooLarge, S::LegA1, 8}}},
        // the same with the thickness ignored: no size warning
        {"a1 12 ignored", [](FilletWeldInput& in) { in.a1 = 12; in.plate.ignored = true; },
         "8.48", "600.00", "800.00", "430", "1313.32", {}},
        // ignored with dynamic loading: a1 4 below 5; te 2.828; min length 16
        {"a1 4 ignored dynamic",
         [](FilletWeldInput& in) { in.a1 = 4; in.plate.ignored = true; in.dynamic_loading = true; },
         "2.83", "600.00", "800.00", "430", "437.77", {{K::TooSmall, S::LegA1, 5}}},
        // dynamic on t 5: min 5 lifts 3, a1 = 5 = max passes; te 3.535
        {"a1 5 t 5 dynamic",
         [](FilletWeldInput& in) { in.a1 = 5; in.plate.t = 5; in.dynamic_loading = true; },
         "3.53", "600.00", "800.00", "430", "547.22", {}},  // 3.535 lies just below in binary
        // unequal legs 4 and 12 on t 10: a1 small, a2 over t and over max
        // te = 48 / sqrt(160) = 3.7947; 0.45*430*3.7947*800/1000 = 587.42
        {"a1 4 a2 12", [](FilletWeldInput& in) { in.a1 = 4; in.asymmetric = true; in.a2 = 12; },
         "3.79", "600.00", "800.00", "430", "587.42",
         {{K::TooSmall, S::LegA1, 5}, {K::ExceedsThickness, S::LegA2, 10},
          {K::TooLarge, S::LegA2, 8}}},
        // lengths 23 and 23 below 4 a1 = 24: longitudinal before transverse;
        // 2*23 + 23 = 69; 0.45*430*4.242*69/1000 = 56.64
        {"short lengths", [](FilletWeldInput& in) { in.L = 23; in.L_trans = 23; }, "4.24",
         "46.00", "69.00", "430", "56.64",
         {{K::TooShort, S::Longitudinal, 24}, {K::TooShort, S::Transverse, 24}}},
        // 24 = 4 a1 passes both; 72 * 0.45*430*4.242/1000 = 59.10
        {"lengths at 4 a1", [](FilletWeldInput& in) { in.L = 24; in.L_trans = 24; }, "4.24",
         "48.00", "72.00", "430", "59.10", {}},
        // transverse length not tested while off
        {"short transverse off",
         [](FilletWeldInput& in) { in.transverse = false; in.L_trans = 10; }, "4.24", "600.00",
         "600.00", "430", "492.50", {}},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, since all rows fail on the same source lines.
        SCOPED_TRACE(c.name);
        FilletWeldInput in = defaults();
        c.edit(in);
        const auto r = fillet_weld_strength(in);
        EXPECT_EQ(format_fixed(r.te), c.te);
        EXPECT_EQ(format_fixed(r.Le_long), c.Le_long);
        EXPECT_EQ(format_fixed(r.Le_total), c.Le_total);
        EXPECT_EQ(format_fixed(r.Fue, 0), c.Fue);
        EXPECT_EQ(format_fixed(r.phi_Rn), c.phi_Rn);
        // Ties the area to the result's own unrounded te and Le_total, so it holds for a reduced
        // length too: Awe must use Le_total after the reduction.
        EXPECT_DOUBLE_EQ(r.Awe, r.te * r.Le_total);
        // A wrong count does not end the test, so the loop below stops at the shorter list to stay
        // within both vectors and still shows the first warning that differs.
        EXPECT_EQ(r.warnings.size(), c.warnings.size());
        for (std::size_t i = 0; i < std::min(r.warnings.size(), c.warnings.size()); ++i) {
            EXPECT_EQ(r.warnings[i].kind, c.warnings[i].kind) << i;
            EXPECT_EQ(r.warnings[i].subject, c.warnings[i].subject) << i;
            // Compared almost to the last bit, which is why a reduced row spells out 1.2 - 0.002 *
            // 700.0 / 6.0 instead of a rounded 0.97.
            EXPECT_DOUBLE_EQ(r.warnings[i].value, c.warnings[i].value) << i;
        }
    }
}

TEST(FilletWeld, ShownRowNumbers)
{
    // The defaults' rows: "600.0 + 200.0 = 800.0", "0.75 * (0.6 * 430 * 3393.60)".
    const auto r = fillet_weld_strength(defaults());
    EXPECT_EQ(format_fixed(r.Le_long, 1) + " + " + format_fixed(r.Le_trans, 1) + " = " +
                  format_fixed(r.Le_total, 1),
              "600.0 + 200.0 = 800.0");
    EXPECT_EQ(format_fixed(r.Awe), "3393.60");
    EXPECT_EQ(format_fixed(r.phi), "0.75");
    EXPECT_DOUBLE_EQ(r.min_effective_length, 24.0);
    // Both legs of the defaults are 6, so this does not show whether the reported a2 comes from a1
    // or from the typed a2.
    EXPECT_DOUBLE_EQ(r.a2, 6.0);
    // Has to stop the test when there is no maximum, because the next line dereferences it.
    ASSERT_TRUE(r.limits.max_size);
    EXPECT_DOUBLE_EQ(*r.limits.max_size, 8.0);
    EXPECT_DOUBLE_EQ(r.limits.min_size, 5.0);

    // L 700: the reduction shows beta 0.97 and Le_long = beta * 1400.
    auto in = defaults();
    in.L = 700;
    const auto l700 = fillet_weld_strength(in);
    // 1.2 - 0.002 * 700 / 6 = 0.96667, shown as 0.97. Le_long uses the unrounded beta: 0.96667 *
    // 1400 = 1353.33, where 0.97 would give 1358.
    EXPECT_EQ(format_fixed(l700.reduction.beta), "0.97");
    EXPECT_TRUE(has_warning(l700.warnings, WarningKind::Reduced, WarningSubject::Longitudinal));

    // Transverse off shows L_trans 0.0.
    in = defaults();
    in.transverse = false;
    // The typed 200 is still in the input; the result has to report 0 so that the shown sum adds
    // up.
    EXPECT_EQ(fillet_weld_strength(in).L_trans, 0.0);
}

TEST(FilletWeld, Refusals)
{
    // Comparisons such as n < 1 are false for NaN, so a check written that way alone would let it
    // through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(FilletWeldInput&)> edit;
    };
    // Two rows depend on a second field: a2 = 0 is refused because asymmetric is on, and L = 0
    // because no positive transverse line remains. A thickness of 0 is refused here even when
    // ignored, unlike in weld_size_limits and the parallel-line calculation.
    const Case cases[] = {
        {"n 0.99", [](FilletWeldInput& in) { in.n = 0.99; }},
        {"n nan", [nan](FilletWeldInput& in) { in.n = nan; }},
        {"a1 0", [](FilletWeldInput& in) { in.a1 = 0; }},
        {"a1 negative", [](FilletWeldInput& in) { in.a1 = -6; }},
        {"a2 0 unequal", [](FilletWeldInput& in) { in.asymmetric = true; in.a2 = 0; }},
        {"L 0 transverse off", [](FilletWeldInput& in) { in.L = 0; in.transverse = false; }},
        {"L 0 transverse 0", [](FilletWeldInput& in) { in.L = 0; in.L_trans = 0; }},
        // A negative length is refused even with a positive other line.
        {"L -100 transverse 200", [](FilletWeldInput& in) { in.L = -100; }},
        {"L 300 transverse -200", [](FilletWeldInput& in) { in.L_trans = -200; }},
        {"t 0", [](FilletWeldInput& in) { in.plate.t = 0; }},
        {"t 0 ignored", [](FilletWeldInput& in) { in.plate = {0, true}; }},
        {"custom Fue 0", [](FilletWeldInput& in) { in.fue = {Electrode::E60, true, 0}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FilletWeldInput in = defaults();
        c.edit(in);
        try {
            fillet_weld_strength(in);
            // Reached when nothing was thrown. It records the failure without leaving the loop, so
            // the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const RuleError& e) {
            EXPECT_EQ(e.code(), "invalid_input");
        }
    }
    // n exactly 1 passes.
    auto in = defaults();
    // The limit itself: one line of 300 plus the transverse 200 makes 500.
    in.n = 1.0;
    EXPECT_EQ(format_fixed(fillet_weld_strength(in).Le_total), "500.00");
}

TEST(FilletWeld, OverflowIsRefusedNotShown)
{
    auto in = defaults();
    // Each input is finite and positive, so the refusal has to come from the result: n L = 1e600
    // lies far beyond the largest double, about 1.8e308.
    in.L = 1e300;
    in.n = 1e300;
    in.a1 = 1e300;  // L not above 100 a1: Le_long = n L overflows
    in.plate.ignored = true;
    EXPECT_THROW(fillet_weld_strength(in), kelvaron::NonFiniteValue);
}

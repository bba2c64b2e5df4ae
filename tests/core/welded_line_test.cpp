#include "core/welded/weld_line.h"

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

// The windows' defaults: a 6, L 300, P 100, d (or e) 200, t 10, n 1, E60.
WeldLineInput defaults()
{
    WeldLineInput in;
    in.a = 6.0;
    in.L = 300.0;
    in.P = 100.0;
    in.lever = 200.0;
    in.plate = {10.0, false};
    return in;
}

using K = WarningKind;
using S = WarningSubject;

struct Case {
    const char* name;
    std::function<void(WeldLineInput&)> edit;
    const char *Le, *M, *Aw, *I, *sigma_p, *sigma_m, *sigma_total, *allowable;
    StressStatus status;
    std::vector<WeldWarning> warnings;
};

void check(const Case& c, const WeldLineResult& r)
{
    EXPECT_EQ(format_fixed(r.Le), c.Le);
    EXPECT_EQ(format_fixed(r.M, 1), c.M);
    EXPECT_EQ(format_fixed(r.Aw), c.Aw);
    EXPECT_EQ(format_fixed(r.I), c.I);
    EXPECT_EQ(format_fixed(r.sigma_p), c.sigma_p);
    EXPECT_EQ(format_fixed(r.sigma_m), c.sigma_m);
    EXPECT_EQ(format_fixed(r.sigma_total), c.sigma_total);
    EXPECT_EQ(format_fixed(r.allowable), c.allowable);
    EXPECT_EQ(r.status, c.status);
    EXPECT_DOUBLE_EQ(r.c, r.L / 2.0);
    EXPECT_EQ(format_fixed(r.te), "4.24");
    ASSERT_EQ(r.warnings.size(), c.warnings.size());
    for (std::size_t i = 0; i < c.warnings.size(); ++i) {
        EXPECT_EQ(r.warnings[i].kind, c.warnings[i].kind) << i;
        EXPECT_DOUBLE_EQ(r.warnings[i].value, c.warnings[i].value) << i;
    }
}

}  // namespace

// te = 4.242; Aw = n te Le; I = n te L^3 / 12; sigma_m = M 1000 (L/2) / I.
// Defaults: Aw = 1272.6, sigma_v = 100000 / 1272.6 = 78.58,
// I = 4.242 27e6 / 12 = 9544500, sigma_m = 2e7 150 / 9544500 = 314.32,
// sqrt(314.32^2 + 78.58^2) = 323.99.
TEST(WeldLineShearBending, Cases)
{
    const Case cases[] = {
        {"defaults", [](WeldLineInput&) {}, "300.00", "20000.0", "1272.60", "9544500.00", "78.58",
         "314.32", "323.99", "193.50", StressStatus::Unsafe, {}},
        // typed M 5000: sigma_m = 5e6 150 / 9544500 = 78.58; sqrt(2) 78.58 = 111.13
        {"manual M 5000", [](WeldLineInput& in) { in.manual_moment = true; in.M = 5000; in.lever = -1; },
         "300.00", "5000.0", "1272.60", "9544500.00", "78.58", "78.58", "111.13", "193.50",
         StressStatus::Safe, {}},
        // n 2 halves both: 39.29, 157.16, 162.00
        {"n 2", [](WeldLineInput& in) { in.n = 2; }, "300.00", "20000.0", "2545.20",
         "19089000.00", "39.29", "157.16", "162.00", "193.50", StressStatus::Safe, {}},
        // n 1.5 as typed: Aw 1908.9, I 14316750: 52.39, 209.54, 215.99
        {"n 1.5", [](WeldLineInput& in) { in.n = 1.5; }, "300.00", "20000.0", "1908.90",
         "14316750.00", "52.39", "209.54", "215.99", "193.50", StressStatus::Unsafe, {}},
        // L 800 > 600: beta = 1.2 - 0.002 800/6 = 0.9333, Le 746.67, Aw 3167.36;
        // sigma_v 31.57; I from the full L: 4.242 800^3/12 = 180992000, sigma_m = 2e7 400 / I
        // = 44.20; total 54.32
        {"L 800", [](WeldLineInput& in) { in.L = 800; }, "746.67", "20000.0", "3167.36",
         "180992000.00", "31.57", "44.20", "54.32", "193.50", StressStatus::Safe,
         {{K::Reduced, S::Weld, 1.2 - 0.002 * 800.0 / 6.0}}},
        // L 1800 = 300 a: beta = 1.2 - 0.002 300 = 0.60, Le = 0.6 1800 = 1080 = 180 a,
        // reduced, not yet held; Aw 4.242 1080 = 4581.36: 21.83; I = 4.242 1800^3/12
        // = 2061612000, sigma_m = 2e7 900 / I = 8.73; total 23.51
        {"L 1800 = 300 a", [](WeldLineInput& in) { in.L = 1800; }, "1080.00", "20000.0", "4581.36",
         "2061612000.00", "21.83", "8.73", "23.51", "193.50", StressStatus::Safe, {{K::Reduced, S::Weld, 0.6}}},
        // L 1801 just past 300 a: 0.6 1801 = 1080.6 is held at 180 a = 1080 (Le/L = 1080/1801);
        // I = 4.242 1801^3/12 = 2065049929.25, sigma_m = 2e7 900.5 / I = 8.72; total 23.51
        {"L 1801 past 300 a", [](WeldLineInput& in) { in.L = 1801; }, "1080.00", "20000.0", "4581.36",
         "2065049929.25", "21.83", "8.72", "23.51", "193.50", StressStatus::Safe,
         {{K::Capped, S::Weld, 1080.0 / 1801.0}}},
        // L 2400 > 300 a: Le = 180 a = 1080 (not 1440); Aw 4581.36: 21.83;
        // I = 4.242 2400^3/12 = 4886784000, sigma_m = 2e7 1200 / I = 4.91; total 22.37
        {"L 2400 capped", [](WeldLineInput& in) { in.L = 2400; }, "1080.00", "20000.0", "4581.36",
         "4886784000.00", "21.83", "4.91", "22.37", "193.50", StressStatus::Safe,
         {{K::Capped, S::Weld, 0.45}}},  // the cap 180 a / L, not a beta of the rule
        // d 0: no moment, total = sigma_v
        {"d 0", [](WeldLineInput& in) { in.lever = 0; }, "300.00", "0.0", "1272.60", "9544500.00",
         "78.58", "0.00", "78.58", "193.50", StressStatus::Safe, {}},
        // E80: 247.50, still below 323.99
        {"E80", [](WeldLineInput& in) { in.fue.electrode = Electrode::E80; }, "300.00", "20000.0",
         "1272.60", "9544500.00", "78.58", "314.32", "323.99", "247.50", StressStatus::Unsafe, {}},
        // L 24 = 4 a: not short; L 23: short (24.0); both tiny lines
        {"L 24", [](WeldLineInput& in) { in.L = 24; in.P = 1; in.lever = 0; }, "24.00", "0.0",
         "101.81", "4886.78", "9.82", "0.00", "9.82", "193.50", StressStatus::Safe, {}},
        {"L 23", [](WeldLineInput& in) { in.L = 23; in.P = 1; in.lever = 0; }, "23.00", "0.0",
         "97.57", "4301.03", "10.25", "0.00", "10.25", "193.50", StressStatus::Safe,
         {{K::TooShort, S::Weld, 24}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = defaults();
        c.edit(in);
        check(c, weld_line_shear_bending(in));
    }
}

TEST(WeldLineShearBending, FourWarningsInOrder)
{
    // a 2.5 on t 2 with L 300: min 3, exceeds 2, max 2 (t < 6), then
    // beta = 1.2 - 0.002 300/2.5 = 0.96 (300 > 250).
    auto in = defaults();
    in.a = 2.5;
    in.plate.t = 2;
    const auto r = weld_line_shear_bending(in);
    const std::vector<WeldWarning> expected{{K::TooSmall, S::Weld, 3.0},
                                            {K::ExceedsThickness, S::Weld, 2.0},
                                            {K::TooLarge, S::Weld, 2.0},
                                            {K::Reduced, S::Weld, 1.2 - 0.002 * 300.0 / 2.5}};
    EXPECT_EQ(r.warnings, expected);
    EXPECT_EQ(format_fixed(r.warnings[3].value), "0.96");
    EXPECT_TRUE(has_size_warning(r.warnings));
    // Ignored thickness: the minimum alone, then the reduction.
    in.plate = {0, true};
    EXPECT_EQ(weld_line_shear_bending(in).warnings,
              (std::vector<WeldWarning>{{K::TooSmall, S::Weld, 3.0}, expected[3]}));
}

// Tension: the plain sum. Defaults 314.32 + 78.58 = 392.90.
TEST(WeldLineTensionBending, Cases)
{
    const Case cases[] = {
        {"defaults", [](WeldLineInput&) {}, "300.00", "20000.0", "1272.60", "9544500.00", "78.58",
         "314.32", "392.90", "193.50", StressStatus::Unsafe, {}},
        // the same moment typed
        {"manual M 20000", [](WeldLineInput& in) { in.manual_moment = true; in.M = 20000; },
         "300.00", "20000.0", "1272.60", "9544500.00", "78.58", "314.32", "392.90", "193.50",
         StressStatus::Unsafe, {}},
        // P 20, e 50: M 1000; 20000/1272.6 = 15.72, 1e6 150 / 9544500 = 15.72; 31.43
        {"P 20 e 50", [](WeldLineInput& in) { in.P = 20; in.lever = 50; }, "300.00", "1000.0",
         "1272.60", "9544500.00", "15.72", "15.72", "31.43", "193.50", StressStatus::Safe, {}},
        {"e 0", [](WeldLineInput& in) { in.lever = 0; }, "300.00", "0.0", "1272.60", "9544500.00",
         "78.58", "0.00", "78.58", "193.50", StressStatus::Safe, {}},
        // L 800: 44.20 + 31.57 = 75.77
        {"L 800", [](WeldLineInput& in) { in.L = 800; }, "746.67", "20000.0", "3167.36",
         "180992000.00", "31.57", "44.20", "75.77", "193.50", StressStatus::Safe,
         {{K::Reduced, S::Weld, 1.2 - 0.002 * 800.0 / 6.0}}},
        // E70 220.50 with P 20 e 50
        {"E70", [](WeldLineInput& in) { in.P = 20; in.lever = 50; in.fue.electrode = Electrode::E70; },
         "300.00", "1000.0", "1272.60", "9544500.00", "15.72", "15.72", "31.43", "220.50",
         StressStatus::Safe, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = defaults();
        c.edit(in);
        check(c, weld_line_tension_bending(in));
    }
}

TEST(WeldLine, Refusals)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Refusal {
        const char* name;
        std::function<void(WeldLineInput&)> edit;
    };
    const Refusal cases[] = {
        {"n 0.99", [](WeldLineInput& in) { in.n = 0.99; }},
        {"n nan", [nan](WeldLineInput& in) { in.n = nan; }},
        {"a 0", [](WeldLineInput& in) { in.a = 0; }},
        {"L 0", [](WeldLineInput& in) { in.L = 0; }},
        {"P -1", [](WeldLineInput& in) { in.P = -1; }},
        {"d -1", [](WeldLineInput& in) { in.lever = -1; }},
        {"manual M -1", [](WeldLineInput& in) { in.manual_moment = true; in.M = -1; }},
        {"t 0 counted", [](WeldLineInput& in) { in.plate.t = 0; }},
        {"custom Fue 0", [](WeldLineInput& in) { in.fue = {Electrode::E60, true, 0}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool tension : {false, true}) {
            auto in = defaults();
            c.edit(in);
            try {
                tension ? weld_line_tension_bending(in) : weld_line_shear_bending(in);
                ADD_FAILURE() << "accepted";
            } catch (const RuleError& e) {
                EXPECT_EQ(e.code(), "invalid_input");
            }
        }
    }
    // A negative d is not read with a typed moment; P 0 and n 1 pass.
    auto in = defaults();
    in.manual_moment = true;
    in.M = 0;
    in.lever = -5;
    in.P = 0;
    const auto r = weld_line_shear_bending(in);
    EXPECT_EQ(r.sigma_total, 0.0);
    EXPECT_EQ(r.lever, 0.0);
    EXPECT_EQ(r.status, StressStatus::Safe);
}

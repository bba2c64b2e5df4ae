/*
 * Checks the shared weld rules one function at a time: electrode strengths, leg size limits,
 * minimum length, long-weld reduction, throats and the stress verdict. The tables put values on
 * and just beside the bounds, because a bound that moves to the wrong side is the easiest error to
 * make here. The functions that add warnings append to a vector passed in by the caller, so each
 * row gives them an empty one. Refusals go through code_of, which turns a thrown RuleError into
 * its code.
 */
#include "core/welded/weld_rules.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace kelvaron::welded;
using kelvaron::format_fixed;
using kelvaron::RuleError;

namespace {

// Lets a refusal be compared in one line. Any exception other than a RuleError passes through and
// fails the test that made the call.
std::string code_of(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuleError& e) {
        return e.code();
    }
    // Has to differ from the real codes, so that a call that wrongly succeeds shows up as a
    // mismatch.
    return "no refusal";
}

}  // namespace

TEST(WeldElectrodes, TableInListOrderAndLookups)
{
    struct Case {
        Electrode electrode;
        const char* name;
        double Fue;
        const char* allowable;  // 0.75 * 0.6 * Fue
    };
    // The row order matters, because the loop uses one index for this table and for
    // kElectrodeStrengths.
    const Case cases[] = {
        {Electrode::E60, "E60", 430.0, "193.50"},  // 0.45 * 430
        {Electrode::E70, "E70", 490.0, "220.50"},  // 0.45 * 490
        {Electrode::E80, "E80", 550.0, "247.50"},  // 0.45 * 550
    };
    // Stops the test if the table is shorter, since the loop below reads three entries.
    ASSERT_EQ(kElectrodeStrengths.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kElectrodeStrengths[i].electrode, c.electrode);
        EXPECT_EQ(kElectrodeStrengths[i].name, c.name);
        EXPECT_EQ(electrode_strength(c.electrode), c.Fue);
        EXPECT_EQ(electrode_name(c.electrode), c.name);
        EXPECT_EQ(find_electrode(c.name), c.electrode);
        EXPECT_EQ(parse_electrode(c.name), c.electrode);
        // With the custom flag off, the typed -5 is not read and raises no refusal; the electrode
        // decides the strength.
        EXPECT_EQ(weld_metal_strength({c.electrode, false, -5.0}, "invalid_fue"), c.Fue);
        // 0.45 times Fue, for example 0.45 * 490 = 220.50.
        EXPECT_EQ(format_fixed(design_stress(c.Fue)), c.allowable);
    }
    EXPECT_FALSE(find_electrode("E90"));
    // The lookup is case-sensitive.
    EXPECT_FALSE(find_electrode("e70"));
    // For an unknown name find_electrode returns nothing, while parse_electrode falls back to E60.
    // A caller that has to notice a bad name needs the former.
    EXPECT_EQ(parse_electrode("E90"), Electrode::E60);  // the list's default item
}

TEST(WeldElectrodes, CustomStrengthAndItsRefusal)
{
    // A typed 430 with E80 selected: 0.45 * 430 = 193.50.
    const FueChoice typed{Electrode::E80, true, 430.0};
    EXPECT_EQ(weld_metal_strength(typed, "invalid_fue"), 430.0);
    // The code "x" goes unused, because 430 is accepted.
    EXPECT_EQ(format_fixed(design_stress(weld_metal_strength(typed, "x"))), "193.50");
    // Infinity is above zero and NaN fails every ordered comparison, so these two need a check for
    // finite values or one that is written to reject them.
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        // The code is chosen by the caller. The same bad value is tried with two codes to show
        // that the one passed in is the one thrown, which lets the calculations differ in what
        // they report.
        EXPECT_EQ(code_of([&] { weld_metal_strength({Electrode::E60, true, bad}, "invalid_fue"); }),
                  "invalid_fue");
        EXPECT_EQ(code_of([&] { weld_metal_strength({Electrode::E60, true, bad}, "invalid_input"); }),
                  "invalid_input");
    }
}

TEST(WeldSizeLimits, MinimumAndMaximumByPlateThickness)
{
    struct Case {
        double t;
        bool ignored, dynamic;
        double min;
        double max;  // negative: none
    };
    // The minimum is 3 up to t 6, 5 up to 12, 6 up to 20 and 8 above, with each bound in the lower
    // band. The maximum treats 6 the other way: below it the full t is allowed, from 6 on t - 2,
    // so it falls from 5.99 to 4 while the minimum stays at 3. Dynamic loading raises the minimum
    // to at least 5.
    const Case cases[] = {
        {5.0, false, false, 3.0, 5.0},     // t < 6: max = t
        {5.99, false, false, 3.0, 5.99},
        {6.0, false, false, 3.0, 4.0},     // t = 6: min stays 3, max t - 2
        {6.01, false, false, 5.0, 4.01},   // just above 6
        {10.0, false, false, 5.0, 8.0},
        {12.0, false, false, 5.0, 10.0},   // bound 12 belongs to the lower band
        {12.5, false, false, 6.0, 10.5},
        {20.0, false, false, 6.0, 18.0},   // bound 20 belongs to the lower band
        {20.01, false, false, 8.0, 18.01},
        {21.0, false, false, 8.0, 19.0},
        {5.0, false, true, 5.0, 5.0},      // dynamic loading lifts 3 to 5
        {25.0, false, true, 8.0, 23.0},    // and leaves 8 alone
        {1.0, true, false, 3.0, -1.0},     // ignored: no maximum
        {1.0, true, true, 5.0, -1.0},      // dynamic 5 also when ignored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << " ignored " << c.ignored << " dyn "
                                        << c.dynamic);
        const auto limits = weld_size_limits({c.t, c.ignored}, c.dynamic);
        EXPECT_DOUBLE_EQ(limits.min_size, c.min);
        // Tells the ignored rows by their -1; a counted plate has a maximum in every row.
        if (c.max < 0) {
            EXPECT_FALSE(limits.max_size);
        } else {
            // Needed before the dereference on the next line.
            ASSERT_TRUE(limits.max_size);
            EXPECT_DOUBLE_EQ(*limits.max_size, c.max);
        }
    }
    // A counted thickness must be above zero; an ignored one is not read.
    EXPECT_EQ(code_of([] { weld_size_limits({0.0, false}); }), "plate_thickness_not_positive");
    // The calculations report a counted t of 0 as invalid_input; this more specific code belongs
    // to a direct call of the rule.
    EXPECT_EQ(code_of([] { weld_size_limits({-3.0, false}); }), "plate_thickness_not_positive");
    EXPECT_NO_THROW(weld_size_limits({0.0, true}));
}

TEST(WeldSizeLimits, WarningsInRuleOrder)
{
    using K = WarningKind;
    using S = WarningSubject;
    struct Case {
        const char* name;
        double t;
        bool ignored, dynamic;
        // Legs in the order a1, a2. Warnings are grouped by kind first and follow this order
        // within a kind, so two oversized legs give thickness a1, thickness a2, then too large a1,
        // too large a2.
        std::vector<WeldLeg> legs;
        std::vector<WeldWarning> expected;
    };
    // A leg equal to a limit passes: 5 and 8 raise nothing on t 10, and a leg of 10 equals t, so
    // it is too large without exceeding the thickness. On t 2 the minimum 3 lies above the maximum
    // 2, so no size is free of warnings.
    const Case cases[] = {
        // t 10: min 5, max 8.
        {"a 5 = min passes", 10, false, false, {{S::Weld, 5}}, {}},
        {"a 4.99 too small", 10, false, false, {{S::Weld, 4.99}}, {{K::TooSmall, S::Weld, 5}}},
        {"a 8 = max passes", 10, false, false, {{S::Weld, 8}}, {}},
        {"a 8.01 too large", 10, false, false, {{S::Weld, 8.01}}, {{K::TooLarge, S::Weld, 8}}},
        {"a 10 = t: too large only", 10, false, false, {{S::Weld, 10}},
         {{K::TooLarge, S::Weld, 8}}},
        {"a 12 on t 10: thickness then too large", 10, false, false, {{S::Weld, 12}},
         {{K::ExceedsThickness, S::Weld, 10}, {K::TooLarge, S::Weld, 8}}},
        // t 6: min 3, max 4.
        {"a 5 on t 6: too large only", 6, false, false, {{S::Weld, 5}},
         {{K::TooLarge, S::Weld, 4}}},
        // t 2: min 3 > max 2: all three.
        {"a 2.5 on t 2", 2, false, false, {{S::Weld, 2.5}},
         {{K::TooSmall, S::Weld, 3}, {K::ExceedsThickness, S::Weld, 2}, {K::TooLarge, S::Weld, 2}}},
        // Ignored: only the minimum.
        {"ignored a 2", 10, true, false, {{S::Weld, 2}}, {{K::TooSmall, S::Weld, 3}}},
        {"ignored dynamic a 2", 10, true, true, {{S::Weld, 2}}, {{K::TooSmall, S::Weld, 5}}},
        {"ignored a 50", 10, true, false, {{S::Weld, 50}}, {}},
        // Two legs: each kind a1 before a2.
        {"a1 4 a2 12 on t 10", 10, false, false, {{S::LegA1, 4}, {S::LegA2, 12}},
         {{K::TooSmall, S::LegA1, 5}, {K::ExceedsThickness, S::LegA2, 10},
          {K::TooLarge, S::LegA2, 8}}},
        {"a1 12 a2 11 on t 10", 10, false, false, {{S::LegA1, 12}, {S::LegA2, 11}},
         {{K::ExceedsThickness, S::LegA1, 10}, {K::ExceedsThickness, S::LegA2, 10},
          {K::TooLarge, S::LegA1, 8}, {K::TooLarge, S::LegA2, 8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<WeldWarning> warnings;
        const PlateThickness plate{c.t, c.ignored};
        // The same plate is given twice, once for the limits and once for the thickness
        // comparison. A different plate in the second place would make the warnings contradict
        // each other.
        add_size_warnings(warnings, weld_size_limits(plate, c.dynamic), plate, c.legs);
        // Compares whole vectors, so count, order, kind, subject and value all have to agree.
        EXPECT_EQ(warnings, c.expected);
    }
}

TEST(WeldLength, MinimumLengthFourTimesTheLeg)
{
    struct Case {
        double length, a;
        bool warns;
    };
    // A length of 0 stands for a line that is not there, so it must not be reported as too short
    // although it is below 24.
    const Case cases[] = {
        {24.0, 6.0, false},   // = 4 a passes
        {23.0, 6.0, true},    // below
        {24.01, 6.0, false},  // above
        {0.0, 6.0, false},    // no weld, not tested
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        std::vector<WeldWarning> w;
        add_length_warning(w, WarningSubject::Transverse, c.length, c.a);
        if (c.warns) {
            EXPECT_EQ(w, (std::vector<WeldWarning>{
                             {WarningKind::TooShort, WarningSubject::Transverse, 24.0}}));
        } else {
            EXPECT_TRUE(w.empty());
        }
    }
    EXPECT_DOUBLE_EQ(min_effective_length(6.0), 24.0);
}

TEST(WeldLength, LongWeldReductionAndItsCap)
{
    // a 6: reduction above 600, beta 0.6 from 1800 (300 a), Le never above
    // 180 a = 1080.
    struct Case {
        double L;
        bool reduced, capped;
        // The rule's own factor, 1.2 - 0.002 L / a, which does not go below 0.6. It equals beta
        // until the cap applies.
        const char* beta_rule;
        const char* beta;  // Le / L
        const char* Le;
    };
    // The 1799 row prints the same Le as the 1800 row, but 1079.9997 is still under the cap, so
    // capped stays false. Only past 1800 does 0.6 L exceed 180 a, and from there beta falls below
    // beta_rule.
    const Case cases[] = {
        {600.0, false, false, "1.00", "1.00", "600.00"},   // = 100 a: not reduced
        {600.6, true, false, "1.00", "1.00", "600.48"},    // 1.2 - 0.002*100.1 = 0.9998
        {700.0, true, false, "0.97", "0.97", "676.67"},    // 1.2 - 0.002*116.67 = 0.96667
        {900.0, true, false, "0.90", "0.90", "810.00"},    // 1.2 - 0.3
        {1799.0, true, false, "0.60", "0.60", "1080.00"},  // 0.60033 * 1799 = 1079.9997
        {1800.0, true, false, "0.60", "0.60", "1080.00"},  // = 300 a: 0.6 * 1800 = 180 a
        {1801.0, true, true, "0.60", "0.60", "1080.00"},   // 0.6 * 1801 = 1080.6 > 1080
        {2400.0, true, true, "0.60", "0.45", "1080.00"},   // 1080 / 2400 = 0.45
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.L);
        const auto r = long_weld_reduction(c.L, 6.0);
        EXPECT_EQ(r.reduced, c.reduced);
        EXPECT_EQ(r.capped, c.capped);
        EXPECT_EQ(format_fixed(r.beta_rule), c.beta_rule);
        EXPECT_EQ(format_fixed(r.beta), c.beta);
        EXPECT_EQ(format_fixed(r.Le), c.Le);
        // Reported in every row, including those where the cap has no effect.
        EXPECT_DOUBLE_EQ(r.max_length, 1080.0);
        // beta is a rounded quotient when capped, so multiplying it back may miss Le by the last
        // bits; hence a tolerance.
        EXPECT_NEAR(r.beta * r.L, r.Le, 1e-9);
        std::vector<WeldWarning> w;
        add_reduction_warning(w, WarningSubject::Weld, r);
        // A capped weld also counts as reduced but must give one warning, not two.
        EXPECT_EQ(w.size(), c.reduced ? 1u : 0u);
        if (c.reduced) {
            // Past 300 a the warning names the cap 180 a / L, not a beta of the rule.
            const WarningKind kind = c.capped ? WarningKind::Capped : WarningKind::Reduced;
            // The warning carries Le / L, so for L 2400 it says 0.45 and not the 0.60 of
            // beta_rule.
            EXPECT_EQ(w[0], (WeldWarning{kind, WarningSubject::Weld, r.beta}));
        }
    }
    // Beta of 1800 exactly is 0.6 and no cap; 1801 carries 1080/1801.
    EXPECT_DOUBLE_EQ(long_weld_reduction(1801.0, 6.0).beta, 1080.0 / 1801.0);
    EXPECT_EQ(code_of([] { long_weld_reduction(100.0, 0.0); }), "weld_size_not_positive");
    EXPECT_EQ(code_of([] { long_weld_reduction(-1.0, 6.0); }), "weld_length_negative");
    // Zero is a legal length here, while -1 is refused; the fillet calculation accepts L = 0 when
    // the transverse line is positive.
    EXPECT_DOUBLE_EQ(long_weld_reduction(0.0, 6.0).Le, 0.0);
}

TEST(WeldThroatAndStrength, ThroatsStrengthAndStatus)
{
    EXPECT_EQ(format_fixed(effective_throat(6.0)), "4.24");       // 0.707 * 6 = 4.242
    // The throat is a1 a2 / sqrt(a1^2 + a2^2), the height of the right triangle over its longest
    // side.
    EXPECT_DOUBLE_EQ(effective_throat_unequal(6.0, 8.0), 4.8);    // 48 / 10
    // Equal legs give 5 / sqrt(2) = 3.53553, slightly more than 0.707 * 5 = 3.535, so the two
    // throat functions are not interchangeable to the last digit.
    EXPECT_DOUBLE_EQ(effective_throat_unequal(5.0, 5.0), 5.0 / std::sqrt(2.0));
    EXPECT_EQ(code_of([] { effective_throat_unequal(0.0, 8.0); }), "weld_size_not_positive");
    // 0.75 * 0.6 * 430 * 4.242 * 800 / 1000 = 656.66
    EXPECT_EQ(format_fixed(design_strength_kN(430.0, 4.242 * 800.0)), "656.66");
    // A stress equal to the allowable still counts as Safe; one hundredth more does not.
    EXPECT_EQ(stress_status(193.5, 193.5), StressStatus::Safe);
    EXPECT_EQ(stress_status(193.51, 193.5), StressStatus::Unsafe);
    EXPECT_EQ(stress_status(193.49, 193.5), StressStatus::Safe);
}

/*
 * Exercises the shear check of a joint's panel zone: the demand Vrp, the strength Rn with its
 * load-ratio reduction, the web thickness limit and the refused inputs. The builders return fresh
 * inputs by value, and round_column and special both start from example(), so a change to
 * example() reaches nearly all expected numbers. Tests alter a few fields, call check_panel_zone
 * and compare two-decimal texts. The strength case and the flags are compared separately, because
 * rounding hides which side of a limit a value lies on.
 */
#include "core/seismic/panel_zone.h"

#include "core/common/numbers.h"
#include "rule_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kelvaron::seismic;
using kelvaron::format_fixed;
using kelvaron::test_support::refusal;

namespace {

// Two decimals make 0.4 and 0.4001 both read "0.40"; strength_case has to tell such rows apart.
std::string f2(double v) { return format_fixed(v, 2); }

// The ordinary-frame example: Fy 240, dc 300, tw 11, Ag 14910, db 400 both sides,
// Mr 80 both sides, Vr 50, Pr 1000, dz 300, wz 280.
PanelZoneInput example()
{
    PanelZoneInput in;
    in.frame = FrameType::Ordinary;
    // The values go by member order: Fy, dc, tw, Ag, bcf, tcf, Zcx. The last three may stay 0
    // because an ordinary frame without the inelastic option does not need them.
    in.column = {240, 300, 11, 14910, 0, 0, 0};
    in.demands = {400, 400, 80, 80, 50, 1000, 0, 0};
    in.dz = 300;
    in.wz = 280;
    return in;
}

// With Py = 10000·250/1000 = 2500 the load ratio Pr/2500 hits its limits exactly.
PanelZoneInput round_column(double Pr, bool inelastic)
{
    PanelZoneInput in = example();
    in.column = {250, 300, 11, 10000, 300, 19, 0};
    // The beams differ, yet 80/400 and 100/500 are the same force, so Vrp stays 350 as in
    // example(). The unequal depths show that F takes db1: with 500 in place of 400 it would be
    // 1.20 instead of 1.25.
    in.demands = {400, 500, 80, 100, 50, Pr, 0, 0};
    in.inelastic = inelastic;
    return in;
}

// A special frame takes its load ratio from Prc and Mrby, not from Pr: 1500/3578.4 + 100/448.56 =
// 0.64, where Pr 1000 would give 0.28. Pr keeps its value from example() because it must still be
// positive.
PanelZoneInput special(bool inelastic)
{
    PanelZoneInput in = example();
    in.frame = FrameType::Special;
    in.inelastic = inelastic;
    // The flange sizes are set whether or not the option is on, so F 1.00 in the elastic case
    // comes from the option and not from missing sizes.
    in.column.bcf = 300;
    in.column.tcf = 19;
    in.column.Zcx = 1869000;
    in.demands.Prc = 1500;
    in.demands.Mrby = 100;
    return in;
}

}  // namespace

TEST(SeismicPanelZone, StrengthByFrameOptionAndLoadRatio)
{
    using C = PanelStrengthCase;
    struct Case {
        const char* name;
        PanelZoneInput in;
        std::vector<std::string> numbers;  // Vrp, Py, r, F, Rn, Phi, PhiRn, tz_min
        C strength_case;
        // True when PhiRn covers Vrp: 359.72 against 350 holds, 289.57 does not.
        bool adequate;
    };
    std::vector<Case> cases;
    // Vrp = 80·1000/400·2 - 50 = 350; Py = 14910·240/1000 = 3578.40; r = 1000/3578.4 = 0.28;
    // Rn = 0.6·240·300·11/1000 = 475.20; ΦRn = 0.9·475.2 = 427.68; tz_min = 580/90 = 6.44.
    cases.push_back({"ordinary", example(),
                     {"350.00", "3578.40", "0.28", "1.00", "475.20", "0.90", "427.68", "6.44"}, C::Elastic, true});
    {
        // Pr 2000: r = 0.5589; Rn = 475.2·(1.4 - 0.5589) = 399.69; ΦRn 359.72.
        PanelZoneInput in = example();
        in.demands.Pr = 2000;
        cases.push_back({"Pr 2000", in, {"350.00", "3578.40", "0.56", "1.00", "399.69", "0.90", "359.72", "6.44"},
                         C::ElasticReduced, true});
    }
    {
        // Intermediate frames share the ordinary rules, including Phi 0.90 and the ratio from Pr,
        // so the numbers equal the first row's.
        PanelZoneInput in = example();
        in.frame = FrameType::Intermediate;
        cases.push_back({"intermediate as ordinary", in,
                         {"350.00", "3578.40", "0.28", "1.00", "475.20", "0.90", "427.68", "6.44"}, C::Elastic, true});
    }
    // Special, inelastic: Mpcx = 240·1869000/1e6 = 448.56; r = 1500/3578.4 + 100/448.56 = 0.64;
    // F = 1 + 3·300·19²/(400·300·11) = 1.2461; Rn = 475.2·1.2461 = 592.16; Φ 1.0.
    cases.push_back({"special, inelastic", special(true),
                     {"350.00", "3578.40", "0.64", "1.25", "592.16", "1.00", "592.16", "6.44"}, C::Inelastic, true});
    // Special without the option: r 0.64 > 0.4: Rn = 475.2·(1.4 - 0.6421) = 360.15.
    cases.push_back({"special, elastic", special(false),
                     {"350.00", "3578.40", "0.64", "1.00", "360.15", "1.00", "360.15", "6.44"}, C::ElasticReduced, true});
    // Py 2500, base 0.6·250·300·11/1000 = 495; F 1.2461 (db1 400), base·F = 616.84;
    // Vrp = 80000/400 + 100000/500 - 50 = 350.
    cases.push_back({"r just below 0.4", round_column(999.75, false),
                     {"350.00", "2500.00", "0.40", "1.00", "495.00", "0.90", "445.50", "6.44"}, C::Elastic, true});
    // The limit itself belongs to the unreduced case. The formula 1.4 - r gives 1 at r = 0.4, so
    // the strength has no step there either.
    cases.push_back({"r at 0.4", round_column(1000, false),
                     {"350.00", "2500.00", "0.40", "1.00", "495.00", "0.90", "445.50", "6.44"}, C::Elastic, true});
    // r 0.4001: Rn = 495·0.9999 = 494.95.
    cases.push_back({"r just above 0.4", round_column(1000.25, false),
                     {"350.00", "2500.00", "0.40", "1.00", "494.95", "0.90", "445.46", "6.44"}, C::ElasticReduced, true});
    // r 0.75 without the option: 495·0.65 = 321.75, ΦRn 289.58 < 350.
    cases.push_back({"r 0.75, elastic", round_column(1875, false),
                     {"350.00", "2500.00", "0.75", "1.00", "321.75", "0.90", "289.57", "6.44"}, C::ElasticReduced, false});
    // With the option on, the reduction starts at 0.75 instead of 0.4, and r = 0.75 still counts
    // as unreduced. The row before has the same load without the option and fails.
    cases.push_back({"r at 0.75, inelastic", round_column(1875, true),
                     {"350.00", "2500.00", "0.75", "1.25", "616.84", "0.90", "555.15", "6.44"}, C::Inelastic, true});
    // r 0.7501: 616.84·(1.9 - 1.2·0.7501) = 616.84·0.99988 = 616.76: no step at the limit.
    cases.push_back({"r just above 0.75, inelastic", round_column(1875.25, true),
                     {"350.00", "2500.00", "0.75", "1.25", "616.76", "0.90", "555.09", "6.44"}, C::InelasticReduced,
                     true});
    // r 1 (the column's whole yield load): 616.84·0.7 = 431.79; elastic 495·0.4 = 198.
    cases.push_back({"r 1, inelastic", round_column(2500, true),
                     {"350.00", "2500.00", "1.00", "1.25", "431.79", "0.90", "388.61", "6.44"}, C::InelasticReduced,
                     true});
    cases.push_back({"r 1, elastic", round_column(2500, false),
                     {"350.00", "2500.00", "1.00", "1.00", "198.00", "0.90", "178.20", "6.44"}, C::ElasticReduced,
                     false});
    {
        // Vr 500 above the beam terms: Vrp = 400 - 500 = -100, the check holds.
        PanelZoneInput in = example();
        in.demands.Vr = 500;
        cases.push_back({"column shear above the beam terms", in,
                         {"-100.00", "3578.40", "0.28", "1.00", "475.20", "0.90", "427.68", "6.44"}, C::Elastic, true});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PanelZoneResult r = check_panel_zone(c.in);
        // The order must match the numbers column of Case, since the two vectors are compared
        // element by element.
        const std::vector<std::string> got{f2(r.Vrp), f2(r.Py), f2(r.r),     f2(r.F),
                                           f2(r.Rn),  f2(r.Phi), f2(r.PhiRn), f2(r.tz_min)};
        EXPECT_EQ(got, c.numbers);
        EXPECT_EQ(r.strength_case, c.strength_case);
        EXPECT_EQ(r.adequate, c.adequate);
        // Mpcx is filled by frame type alone: special frames carry it with and without the
        // inelastic option.
        EXPECT_EQ(r.Mpcx.has_value(), c.in.frame == FrameType::Special);
    }
}

// The inelastic formula above r = 0.75 meets the one below: Rn(0.76) = 592.16·(1.9 - 0.912)
// = 585.06 for the special-frame joint of the example.
TEST(SeismicPanelZone, InelasticStrengthIsContinuousAtThreeQuarters)
{
    PanelZoneInput at = special(true);
    // Here r is 0.64, below 0.75, so this Rn is the full inelastic strength that the reduction
    // below is applied to.
    const PanelZoneResult base = check_panel_zone(at);
    EXPECT_EQ(f2(base.Rn), "592.16");
    // r = Prc/3578.4 + 0.22294 = 0.76 with Prc = (0.76 - 100/448.56)·3578.4.
    PanelZoneInput above = at;
    // Solves the load ratio backwards for Prc, with the moment part 100/448.56 held fixed:
    // 0.5371·3578.4 gives about 1921.8.
    above.demands.Prc = (0.76 - 100 / 448.56) * 3578.4;
    const PanelZoneResult r = check_panel_zone(above);
    EXPECT_EQ(f2(r.r), "0.76");
    // The factor is 1.9 - 1.2·0.76 = 0.988, and at r = 0.75 the same formula gives 1. The rounded
    // text is coarse, so Rn below pins the factor more closely.
    EXPECT_EQ(f2(r.reduction), "0.99");
    EXPECT_EQ(f2(r.Rn), "585.06");
}

TEST(SeismicPanelZone, WebThickness)
{
    struct Case {
        double tw;
        bool thick_enough;
    };
    // tz_min = (dz + wz)/90 with dz 300, wz 240: 6 exactly.
    for (const Case& c : {Case{6.0, true}, Case{5.99, false}, Case{6.01, true}}) {
        SCOPED_TRACE(c.tw);
        PanelZoneInput in = example();
        // The example's wz 280 gives 580/90 = 6.44…, which has no exact decimal; 240 puts the
        // limit on 6 so that equality can be tested. Equality counts as thick enough.
        in.wz = 240;
        // tw also lowers the strength: 0.9·0.6·240·300·6/1000 = 233.28 is below Vrp 350. The
        // thickness flag is therefore read on its own, apart from adequate.
        in.column.tw = c.tw;
        const PanelZoneResult r = check_panel_zone(in);
        EXPECT_EQ(f2(r.tz_min), "6.00");
        EXPECT_EQ(r.thick_enough, c.thick_enough);
    }
}

TEST(SeismicPanelZone, Refusals)
{
    struct Case {
        const char* name;
        PanelZoneInput in;
        std::string code;
    };
    // Takes the input by value, so each row edits its own copy. The auto parameter accepts a
    // different lambda type per row.
    auto with = [](PanelZoneInput in, auto change) {
        change(in);
        return in;
    };
    // The code "none" stands for a check that ran without refusing. In the overflow row the inputs
    // are finite and positive, so they pass the input checks; 1e308·1000/1e-3 then exceeds the
    // range of a double, and the result is refused instead.
    const Case cases[] = {
        {"Ag 0", with(example(), [](auto& in) { in.column.Ag = 0; }), "Ag_not_positive"},
        {"Vr 0", with(example(), [](auto& in) { in.demands.Vr = 0; }), "Vr_not_positive"},
        {"wz negative", with(example(), [](auto& in) { in.wz = -1; }), "wz_not_positive"},
        // bcf and tcf only with the option, Prc, Mrby and Zcx only for special frames.
        {"ordinary ignores bcf", example(), "none"},
        {"inelastic without bcf", with(example(), [](auto& in) { in.inelastic = true; in.column.tcf = 19; }),
         "bcf_not_positive"},
        {"special without Zcx", with(special(false), [](auto& in) { in.column.Zcx = 0; }), "Zcx_not_positive"},
        // Pr is still needed by special frames.
        {"special without Pr", with(special(false), [](auto& in) { in.demands.Pr = 0; }), "Pr_not_positive"},
        // r just above 1: Pr 2500.25 on Py 2500.
        {"r just above 1", round_column(2500.25, true), "load_ratio_above_one"},
        {"r at 1", round_column(2500, true), "none"},
        {"overflow", with(example(), [](auto& in) { in.demands.Mr1 = 1e308; in.demands.db1 = 1e-3; }),
         "result_not_finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result is discarded, since what counts here is whether the call refuses and with
        // which code.
        EXPECT_EQ(refusal([&] { check_panel_zone(c.in); }), c.code);
    }
}

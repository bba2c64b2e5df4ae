#include "core/flexure/lateral_torsional_buckling.h"

#include "core/common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace kelvaron::flexure;
using kelvaron::format_fixed;
using kelvaron::RuleError;

namespace {

constexpr double kE = 200000.0;

LtbInput rolled(const char* family, double size, double Fy, double Cb, double Lb)
{
    LtbInput in;
    in.section = rolled_i_section(profile_row(profile_data(), family, size));
    in.E = kE, in.Fy = Fy, in.Cb = Cb, in.Lb = Lb;
    return in;
}

LtbInput channel(const char* family, double size, double Fy, double Cb, double Lb)
{
    LtbInput in;
    in.section = channel_section(channel_row(channel_data(), family, size));
    in.E = kE, in.Fy = Fy, in.Cb = Cb, in.Lb = Lb;
    return in;
}

LtbInput built_up(PlateI p, double Fy, double Cb, double Lb)
{
    LtbInput in;
    in.section = built_up_i_section(p);
    in.E = kE, in.Fy = Fy, in.Cb = Cb, in.Lb = Lb;
    return in;
}

std::string code_of(const LtbInput& in)
{
    try {
        calculate_ltb(in);
    } catch (const RuleError& e) {
        return e.code();
    }
    return "accepted";
}

}  // namespace

// IPE 200 (d 200, tf 8.5, A 2850, Zx 221000, Sx 194000, Iy 1420000, J 70200,
// Cw 12990000000), E 200000, Fy 235:
//   Mp = 235*221000/1e6 = 51.935 -> "51.94" (the product first; 51.935 is held
//        as 51.93500000000000227, so it shows 51.94)
//   ry = sqrt(1420000/2850) = 22.3214, sqrt(E/Fy) = 29.1730
//   Lp = 1.76*22.3214*29.1730 = 1146.08
//   rts = sqrt(sqrt(1420000*12990000000)/194000) = sqrt(1.35815e8/194000) = 26.4590
//   h0 = 191.5, term1 = 70200/(194000*191.5) = 1.88959e-3
//   term2 = sqrt(term1^2 + 6.76*(0.7*235/200000)^2) = sqrt(3.5705e-6 + 4.5733e-6) = 2.85372e-3
//   Lr = 1.95*26.4590*(200000/164.5)*sqrt(4.74331e-3) = 4320.29
//   Mr = 0.7*235*194000/1e6 = 31.913
//   Lb 3000: 51.935 - (51.935 - 31.913)*(3000 - 1146.08)/(4320.29 - 1146.08) = 40.241
//   Lb 8000: Lb/rts = 302.354; pi^2 E/302.354^2 = 21.5928;
//            sqrt(1 + 0.078*1.88959e-3*302.354^2) = 3.80450; Fcr = 82.148;
//            Mn = 82.148*194000/1e6 = 15.936
//   Cb 1.1 at 3000: 1.1*40.241 = 44.265; Cb 1.3 at 3000: 52.31 capped at Mp;
//   Cb 1.3 at 8000: 1.3*15.936 = 20.717 (below Mp, not capped).
TEST(LateralTorsionalBuckling, Ipe200InTheThreeRanges)
{
    struct Case {
        double Cb, Lb;
        const char* Mn;
        LimitState state;
    };
    const Case cases[] = {
        {1.0, 0, "51.94", LimitState::Yielding},
        {1.0, 3000, "40.24", LimitState::InelasticBuckling},
        {1.0, 8000, "15.94", LimitState::ElasticBuckling},
        {1.1, 3000, "44.27", LimitState::InelasticBuckling},
        {1.3, 3000, "51.94", LimitState::InelasticBuckling},
        {1.3, 8000, "20.72", LimitState::ElasticBuckling},
        // A large Cb just beyond Lp: Mn = Mp while the state is inelastic buckling.
        {3.0, 1147, "51.94", LimitState::InelasticBuckling},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Cb " + std::to_string(c.Cb) + " Lb " + std::to_string(c.Lb));
        const LtbResult r = calculate_ltb(rolled("IPE", 200, 235, c.Cb, c.Lb));
        EXPECT_EQ(format_fixed(r.Mp), "51.94");
        EXPECT_EQ(format_fixed(r.Lp), "1146.08");
        EXPECT_EQ(format_fixed(r.rts), "26.46");
        EXPECT_EQ(format_fixed(r.Lr), "4320.29");
        EXPECT_EQ(format_fixed(r.Mr), "31.91");
        EXPECT_EQ(format_fixed(r.ry), "22.32");
        EXPECT_EQ(r.c, 1.0);
        EXPECT_EQ(format_fixed(r.Mn), c.Mn);
        EXPECT_EQ(r.state, c.state);
        EXPECT_EQ(r.Fcr.has_value(), c.state == LimitState::ElasticBuckling);
        EXPECT_EQ(r.compactness.flange, ElementStatus::Compact);
        EXPECT_EQ(r.compactness.web, ElementStatus::Compact);
        EXPECT_EQ(r.input.Lb, c.Lb);
        EXPECT_EQ(r.input.section.Zx, 221000.0);
    }
    const LtbResult elastic = calculate_ltb(rolled("IPE", 200, 235, 1.0, 8000));
    EXPECT_EQ(format_fixed(*elastic.Fcr), "82.15");
}

TEST(LateralTorsionalBuckling, RangeLimitsBelongToTheLowerRange)
{
    // IPE 200 at Fy 235 and a built-up I at Fy 355, each with Cb 1 and 1.2:
    // rows just below, at and just above Lp and Lr (the limits computed by the
    // rule itself). At Lr the inelastic line ends at Cb*Mr; just above it the
    // elastic Fcr*Sx starts a little lower (Lr's constants 1.95 and 6.76 round
    // pi/sqrt(2.6) and 2.6^2, so Fcr(Lr) is 0.7 Fy only to a few tenths of a
    // per cent).
    const LtbInput bases[] = {rolled("IPE", 200, 235, 1.0, 0),
                              built_up({200, 12, 400, 8}, 355, 1.0, 0)};
    for (const LtbInput& base : bases) {
        for (double Cb : {1.0, 1.2}) {
            LtbInput in = base;
            in.Cb = Cb;
            const LtbResult limits = calculate_ltb(in);
            const double Lp = limits.Lp, Lr = limits.Lr, Mp = limits.Mp, Mr = limits.Mr;
            struct Row {
                double Lb;
                LimitState state;
            };
            const Row rows[] = {
                {Lp - 1.0, LimitState::Yielding},          {Lp, LimitState::Yielding},
                {Lp + 1.0, LimitState::InelasticBuckling}, {Lr - 1.0, LimitState::InelasticBuckling},
                {Lr, LimitState::InelasticBuckling},       {Lr + 1.0, LimitState::ElasticBuckling},
            };
            for (const Row& row : rows) {
                SCOPED_TRACE("Fy " + std::to_string(in.Fy) + " Cb " + std::to_string(Cb) + " Lb " +
                             std::to_string(row.Lb));
                in.Lb = row.Lb;
                const LtbResult r = calculate_ltb(in);
                EXPECT_EQ(r.state, row.state);
                EXPECT_LE(r.Mn, Mp);
                if (row.state == LimitState::Yielding) {
                    EXPECT_EQ(r.Mn, Mp);
                }
                if (row.Lb == Lr) {
                    EXPECT_NEAR(r.Mn, std::min(Cb * Mr, Mp), 1e-9);
                }
                if (row.Lb == Lr + 1.0) {  // within 0.5 % of Cb*Mr (see the curve test)
                    EXPECT_NEAR(r.Mn, std::min(Cb * Mr, Mp), 5e-3 * Cb * Mr);
                    EXPECT_LT(r.Mn, std::min(Cb * Mr, Mp));
                }
                if (row.Lb == Lp + 1.0) {
                    // One millimetre down the line from Mp towards Mr.
                    EXPECT_NEAR(r.Mn, std::min(Cb * (Mp - (Mp - Mr) / (Lr - Lp)), Mp), 1e-9);
                    EXPECT_EQ(r.Mn < Mp, Cb == 1.0);  // Cb 1.2 lifts it to the cap
                }
            }
        }
    }
}

// UPE 200 (row: d 200, bf 80, tw 6, tf 11, A 2900, Sx 191000, Zx 204000,
// Iy 1870000, ry 25.4, J 88800, Cw 11570000000), Fy 235:
//   h0 = 189, c = 94.5*sqrt(1870000/11570000000) = 1.20140
//   Mp = 235*204000/1e6 = 47.94; Lp = 1.76*25.4*29.1730 = 1304.15
//   rts = sqrt(sqrt(1870000*11570000000)/191000) = 27.7509 (the row: 27.75)
//   term1 = 88800*1.20140/(191000*189) = 2.95531e-3, Lr = 5346.30
//   Mr = 0.7*235*191000/1e6 = 31.4195
//   Lb 4000: 47.94 - 16.5205*(4000 - 1304.15)/(5346.30 - 1304.15) = 36.922
//   Lb 9000: Lb/rts = 324.317, Fcr = 18.0104e6/191000 -> Mn 18.01
// UAP 300 (row: d 300, tf 15, Sx 528000, Zx 566000, Iy 4960000, ry 29.7,
// J 383000, Cw 74130000000), Fy 235:
//   c = 142.5*sqrt(4960000/74130000000) = 1.16562, Mp = 133.01,
//   Lp = 1.76*29.7*29.1730 = 1524.93, rts = 33.8885 (the row: 36.16), Lr = 6538.93,
//   Lb 5000: 133.01 - 46.154*(5000 - 1524.93)/(6538.93 - 1524.93) = 101.02
// UNP 30 (row: d 30, bf 33, tw 5, tf 7, Sx 5750, Zx 8650, Iy 24900, ry 7.1,
// J 5200, Cw 9260000), Fy 235:
//   c = 11.5*sqrt(24900/9260000) = 0.596337, Mp = 2.03275 -> 2.03,
//   Lp = 1.76*7.1*29.1730 = 364.55, rts = 9.13837 (the row: 8.45), Lr = 4696.59,
//   Lb 2000: 2.03275 - 1.086875*(2000 - 364.55)/(4696.59 - 364.55) = 1.6224
TEST(LateralTorsionalBuckling, ChannelFamilies)
{
    struct Case {
        const char* family;
        double size, Lb;
        const char *c, *rts, *Lp, *Lr, *Mp, *Mn;
        LimitState state;
    };
    const Case cases[] = {
        {"UPE", 200, 4000, "1.20", "27.75", "1304.15", "5346.30", "47.94", "36.92", LimitState::InelasticBuckling},
        {"UPE", 200, 9000, "1.20", "27.75", "1304.15", "5346.30", "47.94", "18.01", LimitState::ElasticBuckling},
        {"UAP", 300, 5000, "1.17", "33.89", "1524.93", "6538.93", "133.01", "101.02", LimitState::InelasticBuckling},
        {"UNP", 30, 2000, "0.60", "9.14", "364.55", "4696.59", "2.03", "1.62", LimitState::InelasticBuckling},
        {"UNP", 30, 300, "0.60", "9.14", "364.55", "4696.59", "2.03", "2.03", LimitState::Yielding},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.size) + " Lb " + std::to_string(c.Lb));
        const LtbResult r = calculate_ltb(channel(c.family, c.size, 235, 1.0, c.Lb));
        EXPECT_EQ(format_fixed(r.c), c.c);
        EXPECT_EQ(format_fixed(r.rts), c.rts);
        EXPECT_EQ(format_fixed(r.Lp), c.Lp);
        EXPECT_EQ(format_fixed(r.Lr), c.Lr);
        EXPECT_EQ(format_fixed(r.Mp), c.Mp);
        EXPECT_EQ(format_fixed(r.Mn), c.Mn);
        EXPECT_EQ(r.state, c.state);
    }
    // A channel takes its row's ry; the same section as an I would take sqrt(Iy/A).
    const LtbInput unp = channel("UNP", 30, 235, 1.0, 0);
    LtbInput as_i = unp;
    as_i.section.kind = SectionKind::RolledI;
    EXPECT_EQ(calculate_ltb(unp).ry, 7.1);
    EXPECT_NEAR(calculate_ltb(as_i).ry, std::sqrt(24900.0 / 513.0), 1e-12);
    EXPECT_EQ(calculate_ltb(as_i).c, 1.0);
}

// Built-up I bf 200, tf 10, h 300, tw 6:
//   d = 320, A = 2*200*10 + 300*6 = 5800
//   Ix = 200*1000/6 + 6*300^3/12 + 2*200*10*155^2 = 33333.3 + 13500000 + 96100000 = 109633333.3
//   Sx = Ix/160 = 685208.3; Zx = 200*10*310 + 6*300^2/4 = 755000
//   Iy = (2*10*200^3 + 300*6^3)/12 = 13338733.3; J = (2*200*1000 + 300*216)/3 = 154933.3
//   h0 = d - tf = 310 (between the flange centroids), Cw = Iy*h0^2/4 = 13338733.3*24025
//   = 3.20463e11 (the web height h = 300 in place of h0 gave 3.0e11)
//   Fy 235: Mp = 177.425 -> "177.43" (held as 177.42500000000001); ry = sqrt(Iy/A) = 47.956,
//   Lp = 2462.28, rts = sqrt(sqrt(Iy Cw)/Sx) = 54.9303, Lr = 7119.73, Mr = 112.717,
//   Lb 6000: 177.425 - 64.708*(6000 - 2462.28)/(7119.73 - 2462.28) = 128.274
TEST(LateralTorsionalBuckling, BuiltUpISection)
{
    const LtbSection s = built_up_i_section({200, 10, 300, 6});
    EXPECT_EQ(s.kind, SectionKind::BuiltUpI);
    EXPECT_EQ(s.d, 320.0);
    EXPECT_EQ(s.A, 5800.0);
    EXPECT_NEAR(s.Ix, 109633333.333, 1e-3);
    EXPECT_NEAR(s.Sx, 685208.333, 1e-3);
    EXPECT_EQ(s.Zx, 755000.0);
    EXPECT_NEAR(s.Iy, 13338733.333, 1e-3);
    EXPECT_NEAR(s.J, 154933.333, 1e-3);
    EXPECT_NEAR(s.Cw, 320463068333.33, 1.0);

    const LtbResult r = calculate_ltb(built_up({200, 10, 300, 6}, 235, 1.0, 6000));
    EXPECT_EQ(format_fixed(r.Mp), "177.43");
    EXPECT_EQ(format_fixed(r.Lp), "2462.28");
    EXPECT_EQ(format_fixed(r.Lr), "7119.73");
    EXPECT_EQ(format_fixed(r.Mn), "128.27");
    EXPECT_EQ(r.state, LimitState::InelasticBuckling);

    for (PlateI bad : {PlateI{0, 10, 300, 6}, PlateI{200, -1, 300, 6}, PlateI{200, 10, 0, 6},
                       PlateI{200, 10, 300, std::numeric_limits<double>::quiet_NaN()}}) {
        EXPECT_THROW(built_up_i_section(bad), RuleError);
    }
}

TEST(LateralTorsionalBuckling, LpHasItsOwnFunction)
{
    // 1.76*22.3214*sqrt(200000/235) = 1146.08; 1.76*30*sqrt(200000/360) = 1244.51.
    EXPECT_EQ(format_fixed(Lp(std::sqrt(1420000.0 / 2850.0), 200000, 235)), "1146.08");
    EXPECT_EQ(format_fixed(Lp(30, 200000, 360)), "1244.51");
    for (auto args : {std::array<double, 3>{0, 200000, 235}, std::array<double, 3>{30, 0, 235},
                      std::array<double, 3>{30, 200000, -235}}) {
        try {
            Lp(args[0], args[1], args[2]);
            ADD_FAILURE();
        } catch (const RuleError& e) {
            EXPECT_EQ(e.code(), "zero_division");
        }
    }
}

TEST(Compactness, ElementClassesAtTheirLimits)
{
    // Ratios just below, at and just above lambda_p = 9.5 and lambda_r = 25.
    struct Case {
        double ratio;
        ElementStatus status;
    };
    const Case cases[] = {
        {9.49, ElementStatus::Compact},     {9.5, ElementStatus::Compact},
        {9.51, ElementStatus::NonCompact},  {24.99, ElementStatus::NonCompact},
        {25.0, ElementStatus::NonCompact},  {25.01, ElementStatus::Slender},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(classify_element(c.ratio, 9.5, 25.0), c.status);
    }
}

TEST(Compactness, FlangeAndWebOfIAndChannel)
{
    // Fy 235: sqrt(E/Fy) = 29.1730; lambda_pf 11.086, lambda_rf 29.173,
    // lambda_pw 109.690, lambda_rw 166.286.
    struct Case {
        double bf, tf, h, tw;
        bool is_channel;
        ElementStatus flange, web;
    };
    const Case cases[] = {
        // bf 100, tf 5: an I flange 100/10 = 10 is compact, a channel flange 100/5 = 20 is not.
        {100, 5, 300, 6, false, ElementStatus::Compact, ElementStatus::Compact},
        {100, 5, 300, 6, true, ElementStatus::NonCompact, ElementStatus::Compact},
        // bf 300, tf 8: 18.75 non-compact; bf 600, tf 8: 37.5 slender.
        {300, 8, 300, 6, false, ElementStatus::NonCompact, ElementStatus::Compact},
        {600, 8, 300, 6, false, ElementStatus::Slender, ElementStatus::Compact},
        // Webs: 650/6 = 108.3 compact, 700/6 = 116.7 non-compact, 1000/6 = 166.7 slender.
        {200, 10, 650, 6, false, ElementStatus::Compact, ElementStatus::Compact},
        {200, 10, 700, 6, false, ElementStatus::Compact, ElementStatus::NonCompact},
        {100, 10, 1000, 6, true, ElementStatus::Compact, ElementStatus::Slender},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bf) + "/" + std::to_string(c.tf) + " " + std::to_string(c.h) +
                     "/" + std::to_string(c.tw) + (c.is_channel ? " channel" : " I"));
        const Compactness r = check_compactness({c.bf, c.tf, c.h, c.tw, kE, 235, c.is_channel});
        EXPECT_EQ(format_fixed(r.lambda_pf), "11.09");
        EXPECT_EQ(format_fixed(r.lambda_rf), "29.17");
        EXPECT_EQ(format_fixed(r.lambda_pw), "109.69");
        EXPECT_EQ(format_fixed(r.lambda_rw), "166.29");
        EXPECT_EQ(r.flange, c.flange);
        EXPECT_EQ(r.web, c.web);
        EXPECT_EQ(r.compact, c.flange == ElementStatus::Compact && c.web == ElementStatus::Compact);
    }
    EXPECT_THROW(check_compactness({100, 0, 300, 6, kE, 235, false}), RuleError);
    EXPECT_THROW(check_compactness({100, 5, 300, 6, kE, 0, false}), RuleError);
}

TEST(LateralTorsionalBuckling, NotCompactSectionsAreRefusedNamingBothStatuses)
{
    struct Case {
        PlateI plates;
        ElementStatus flange, web;
    };
    const Case cases[] = {
        {{300, 8, 300, 6}, ElementStatus::NonCompact, ElementStatus::Compact},
        {{600, 8, 300, 6}, ElementStatus::Slender, ElementStatus::Compact},
        {{200, 10, 700, 6}, ElementStatus::Compact, ElementStatus::NonCompact},
        {{600, 8, 1000, 6}, ElementStatus::Slender, ElementStatus::Slender},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plates.bf);
        try {
            calculate_ltb(built_up(c.plates, 235, 1.0, 0));
            ADD_FAILURE() << "accepted";
        } catch (const NotCompactError& e) {
            EXPECT_EQ(e.code(), "not_compact");
            EXPECT_EQ(e.compactness().flange, c.flange);
            EXPECT_EQ(e.compactness().web, c.web);
            EXPECT_EQ(e.values(), (std::vector<double>{static_cast<double>(c.flange),
                                                       static_cast<double>(c.web)}));
        }
    }
    // The same plates are compact at a lower yield stress: bf 300, tf 8 needs
    // 0.38*sqrt(200000/Fy) >= 18.75, Fy <= 82.1.
    EXPECT_EQ(code_of(built_up({300, 8, 300, 6}, 80, 1.0, 0)), "accepted");
}

TEST(LateralTorsionalBuckling, RefusesInvalidInputs)
{
    struct Case {
        const char* what;
        LtbInput in;
        const char* code;
    };
    auto with = [](LtbInput in, auto change) {
        change(in);
        return in;
    };
    const LtbInput ipe = rolled("IPE", 200, 235, 1.0, 3000);
    const LtbInput upe = channel("UPE", 200, 235, 1.0, 3000);
    const Case cases[] = {
        {"E 0", with(ipe, [](LtbInput& i) { i.E = 0; }), "E_not_positive"},
        {"Fy negative", with(ipe, [](LtbInput& i) { i.Fy = -235; }), "Fy_not_positive"},
        {"Fy NaN", with(ipe, [](LtbInput& i) { i.Fy = std::nan(""); }), "Fy_not_positive"},
        {"Cb 0", with(ipe, [](LtbInput& i) { i.Cb = 0; }), "Cb_not_positive"},
        {"Lb -1", with(ipe, [](LtbInput& i) { i.Lb = -1; }), "Lb_negative"},
        {"Lb infinite", with(ipe, [](LtbInput& i) { i.Lb = HUGE_VAL; }), "Lb_negative"},
        {"Sx 0", with(ipe, [](LtbInput& i) { i.section.Sx = 0; }), "zero_division"},
        {"Cw 0", with(ipe, [](LtbInput& i) { i.section.Cw = 0; }), "zero_division"},
        {"A 0", with(ipe, [](LtbInput& i) { i.section.A = 0; }), "zero_division"},
        {"Iy 0", with(ipe, [](LtbInput& i) { i.section.Iy = 0; }), "zero_division"},
        {"h0 0", with(ipe, [](LtbInput& i) { i.section.d = i.section.tf; }), "zero_division"},
        {"J 0 gives term1 0", with(ipe, [](LtbInput& i) { i.section.J = 0; }), "zero_division"},
        {"channel rts 0", with(upe, [](LtbInput& i) { i.section.rts_row = 0; }), "zero_division"},
        {"channel ry 0", with(upe, [](LtbInput& i) { i.section.ry_row = 0; }), "zero_division"},
        {"tw 0", with(ipe, [](LtbInput& i) { i.section.tw = 0; }), "zero_division"},
        // The guards come before the gate: a not-compact section with Sx 0.
        {"guard before gate", with(ipe, [](LtbInput& i) { i.section.bf = 1000, i.section.Sx = 0; }),
         "zero_division"},
        {"bf 1000", with(ipe, [](LtbInput& i) { i.section.bf = 1000; }), "not_compact"},
        {"Sx overflows Mr", with(ipe, [](LtbInput& i) { i.section.Sx = 1e308; i.section.Zx = 1e308; }),
         "non_finite_result"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(code_of(c.in), c.code);
    }
    // A very long unbraced length gives a small finite strength, not an overflow.
    const LtbResult far = calculate_ltb(with(ipe, [](LtbInput& i) { i.Lb = 1e160; }));  // (Lb/rts)^2 alone would overflow
    EXPECT_EQ(far.state, LimitState::ElasticBuckling);
    EXPECT_GT(far.Mn, 0.0);
    EXPECT_LT(far.Mn, 1e-100);
    // Lb 0 is accepted: the yielding range, no Fcr.
    const LtbResult r = calculate_ltb(with(ipe, [](LtbInput& i) { i.Lb = 0; }));
    EXPECT_EQ(r.state, LimitState::Yielding);
    EXPECT_FALSE(r.Fcr.has_value());
}

TEST(LtbCurve, SamplesFromZeroToTwiceLrFromTheHeldResult)
{
    // The curve of the held result: 200 points from 0 to 2 Lr; at each point
    // the rule gives the same Mn as a fresh evaluation at that Lb (but at the
    // point nearest Lr, see below), and the point at the held Lb matches the
    // result's Mn.
    const LtbResult r = calculate_ltb(rolled("IPE", 200, 235, 1.2, 3000));
    const LtbCurve curve = ltb_curve(r);
    const std::vector<CurvePoint>& points = curve.points;
    ASSERT_EQ(points.size(), 200u);
    EXPECT_EQ(points.front().Lb, 0.0);
    EXPECT_EQ(points.back().Lb, 2.0 * r.Lr);
    EXPECT_EQ(points.front().Mn, r.Mp);
    for (std::size_t i : {std::size_t{0}, std::size_t{37}, std::size_t{120}, std::size_t{199}}) {
        SCOPED_TRACE(i);
        LtbInput at = r.input;
        at.Lb = points[i].Lb;
        const LtbResult fresh = calculate_ltb(at);
        EXPECT_DOUBLE_EQ(points[i].Mn, fresh.Mn);
        EXPECT_EQ(points[i].state, fresh.state);
        EXPECT_DOUBLE_EQ(points[i].lambda, points[i].Lb / r.rts);
    }
    EXPECT_EQ(nominal_moment_at(r, r.input.Lb).Mn, r.Mn);
    EXPECT_NEAR(points.back().lambda, 2.0 * r.Lr / r.rts, 1e-9);
}

TEST(LtbCurve, PointNearestLrTakesTheElasticValueWhenTheSidesDiffer)
{
    // IPE 200, Cb 1.2: at Lr = 4320.29 the inelastic line ends at
    // 1.2*31.913 = 38.2956; the elastic side there: Lr/rts = 163.282,
    // Fcr = 1.2*(pi^2*200000/163.282^2)*sqrt(1 + 0.078*1.88959e-3*163.282^2)
    //     = 1.2*74.0374*2.22025 = 197.258, Mn = 197.258*194000/1e6 = 38.268.
    // 200 points from 0 to 8640.58 are 43.420 apart; Lr lies at 99.5 steps, so
    // points 99 and 100 are equally near and point 99 (the first) takes the
    // elastic value.
    const LtbResult r = calculate_ltb(rolled("IPE", 200, 235, 1.2, 3000));
    const LtbCurve curve = ltb_curve(r);
    EXPECT_NEAR(curve.inelastic_at_Lr, 1.2 * 31.913, 1e-9);
    EXPECT_EQ(format_fixed(curve.elastic_at_Lr), "38.27");
    EXPECT_EQ(format_fixed(nominal_moment_at(r, std::nextafter(r.Lr, 1e9)).Mn), "38.27");
    ASSERT_TRUE(curve.adjusted_point.has_value());
    EXPECT_EQ(*curve.adjusted_point, 99u);
    EXPECT_EQ(curve.points[99].Mn, curve.elastic_at_Lr);
    EXPECT_EQ(curve.points[99].state, LimitState::ElasticBuckling);
    EXPECT_EQ(curve.points[100].state, LimitState::ElasticBuckling);
    // With an odd count Lr falls on a point of its own: 201 points, point 100.
    EXPECT_EQ(*ltb_curve(r, 201).adjusted_point, 100u);

    EXPECT_THROW(ltb_curve(r, 1), RuleError);
    EXPECT_THROW(nominal_moment_at(r, -1.0), RuleError);
    EXPECT_EQ(ltb_curve(r, 2).points.size(), 2u);
}

#include "core/flexure/singly_symmetric_i.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

#include <string>

using namespace kelvaron::flexure;
using kelvaron::format_fixed;
using kelvaron::RuleError;

namespace {

SinglySymmetricInput input(UnequalFlangeI p, double Lb, double Cb = 1.0, double Fy = 240.0)
{
    SinglySymmetricInput in;
    in.plates = p, in.E = 200000.0, in.Fy = Fy, in.Lb = Lb, in.Cb = Cb;
    return in;
}

template <class F>
std::string code_of(F rule, const SinglySymmetricInput& in)
{
    try {
        rule(in);
    } catch (const RuleError& e) {
        return e.code();
    }
    return "accepted";
}

// The four limit states, Mn and the classes that both clauses report.
struct LimitStates {
    const char *CY, *LB, *LT, *TY, *Mn;
    ElementStatus flange;
    LimitState lateral;
    MomentLimitState governing;
};

void expect_limit_states(const SinglySymmetricResult& r, const LimitStates& e)
{
    EXPECT_EQ(format_fixed(r.Mn_CY), e.CY);
    EXPECT_EQ(format_fixed(r.Mn_LB), e.LB);
    EXPECT_EQ(format_fixed(r.Mn_LT), e.LT);
    EXPECT_EQ(format_fixed(r.Mn_TY), e.TY);
    EXPECT_EQ(format_fixed(r.Mn), e.Mn);
    EXPECT_EQ(r.flange, e.flange);
    EXPECT_EQ(r.lateral, e.lateral);
    EXPECT_EQ(r.governing, e.governing);
}

}  // namespace

// Clause 10-2-5-4, E 200000, Fy 240 (sqrt(E/Fy) = 28.8675: lambda_pw 108.54,
// lambda_rw 164.54, lambda_pf 10.97).
//  A: flanges 200x10, web 400x8: yc 210, Sxc = Sxt = 1003809.5, Zx 1140000,
//     Mp 273.6, Myc 240.91; web compact (50) and Iyc/Iy = 0.499 > 0.23, so
//     Rpc = Mp/Myc = 1.1357 and CY = Mp = 273.6; J = (2*200*1000 + 400*512)/3 =
//     201600; hc 400, aw = 400*8/2000 = 1.6, rts = 200/sqrt(12*(410/420 +
//     1.6*400^2/(6*410*420))) = 52.186; Lp = 1.1*52.186*28.8675 = 1657.13,
//     FL 168, Lr 6327.62.
//     Lb 1000: all four 273.6, the tie goes to CY.
//     Lb 5000: LT = 273.6 - (273.6 - 168*1003809.5/1e6)(5000 - 1657.13)/(6327.62 - 1657.13)
//              = 273.6 - 104.96*0.71574 = 198.48.
//     Lb 9000, Cb 1.2: Lb/rts = 172.46, Fcr = 1.2*66.368*sqrt(1 + 0.078*4.7873e-4*172.46^2)
//              = 116.41 -> LT = 116.85.
//  B: top 300x12, bottom 150x10, web 600x6: yc 384.03, Sxc 2256618, Sxt 1398305,
//     Zx 1915350 (yp 485), Mp 459.68, Myc 541.59, Myt 335.59; Rpc = min(1, Mp/Myc)
//     = 0.8488 (web compact, Iyc/Iy 0.905), Rpt: Iyt/Iy = 0.095, so 1;
//     FL = 240*0.61965 = 148.72; flange 12.5 non-compact (lambda_rf 22.03):
//     LB = 459.68 - (459.68 - 335.60)(12.5 - 10.97)/(22.03 - 10.97) = 442.52;
//     TY = 335.59 governs. hc = 2*(622 - 384.03 - 12) = 451.93.
//  C: top 200x12, bottom 300x20, web 700x6: web 116.67 > lambda_pw, Iyc/Iy 0.151
//     so Rpc = 1 and CY = Myc = 576.37; Iyt/Iy 0.85, so Rpt is the line
//     q - (q - 1)(116.67 - 108.54)/(164.54 - 108.54) with q = Mp/Myt = 0.76455,
//     0.76455 + 0.23545*0.1451 = 0.7987, held at q: TY = Mp = 770.26.
//  D: top 400x8, bottom 200x10, web 400x8: flange 25 > lambda_rf 24.65, slender:
//     LB = 0.9*200000*0.5657*1412117.5/625/1e6 = 230.06 governs.
//  E, F: bottom 250x15, web 400x8 (compact, 50), Lb 1000, top 180x12 and 181x12 on each
//     side of Iyc/Iy = 0.23 for Rpc (Iyt = 15*250^3/12 = 19531250, web 17066.67):
//     E: Iyc = 12*180^3/12 = 5832000, Iyc/Iy = 5832000/25380316.67 = 0.22978, Rpc = 1:
//        yc 178.4286, Ix 283701302.8, Sxc = Ix/248.5714 = 1141327.44, Myc = 273.92 = CY;
//        plastic axis in the web at 15 + (5853 - 3750)/8 = 115.625, Zx 1464081.875,
//        Mp 351.38; Iyt/Iy 0.77: Rpt = Mp/Myt = 351.38/381.60 = 0.92, TY = Mp; flange
//        7.5 compact: LB = Mp; rts = 180/sqrt(12*(413.5/427 + 1.75238*473.143^2/
//        (6*413.5*427))) = 44.91, Lp = 1.1*44.91*28.8675 = 1426 > Lb: LT = Mp. CY governs.
//     F: Iyc = 5929741, Iyc/Iy = 0.23274 > 0.23: Rpc = Mp/Myc = 352.26/274.95 = 1.28,
//        CY = Mp = 352.26 (yp 116.375, Zx 1467741.875); all four 352.26, the tie to CY.
TEST(SinglySymmetricI, FourLimitStates)
{
    struct Case {
        const char* what;
        SinglySymmetricInput in;
        const char *Rpc, *Rpt;
        LimitStates states;
    };
    const Case cases[] = {
        {"A Lb 1000", input({200, 10, 200, 10, 400, 8}, 1000), "1.14", "1.14", {"273.60", "273.60",
         "273.60", "273.60", "273.60", ElementStatus::Compact, LimitState::Yielding,
         MomentLimitState::CompressionFlangeYielding}},
        {"A Lb 5000", input({200, 10, 200, 10, 400, 8}, 5000), "1.14", "1.14", {"273.60", "273.60",
         "198.48", "273.60", "198.48", ElementStatus::Compact, LimitState::InelasticBuckling,
         MomentLimitState::LateralTorsionalBuckling}},
        {"A Lb 9000 Cb 1.2", input({200, 10, 200, 10, 400, 8}, 9000, 1.2), "1.14", "1.14", {"273.60",
         "273.60", "116.85", "273.60", "116.85", ElementStatus::Compact, LimitState::ElasticBuckling,
         MomentLimitState::LateralTorsionalBuckling}},
        {"B", input({300, 12, 150, 10, 600, 6}, 1000), "0.85", "1.00", {"459.68", "442.52", "459.68",
         "335.59", "335.59", ElementStatus::NonCompact, LimitState::Yielding,
         MomentLimitState::TensionFlangeYielding}},
        {"C", input({200, 12, 300, 20, 700, 6}, 1000), "1.00", "0.76", {"576.37", "770.26", "770.26",
         "770.26", "576.37", ElementStatus::Compact, LimitState::Yielding,
         MomentLimitState::CompressionFlangeYielding}},
        {"D", input({400, 8, 200, 10, 400, 8}, 1000), "0.95", "1.00", {"321.07", "230.06", "321.07",
         "254.06", "230.06", ElementStatus::Slender, LimitState::Yielding,
         MomentLimitState::FlangeLocalBuckling}},
        {"E Iyc/Iy just below 0.23", input({180, 12, 250, 15, 400, 8}, 1000), "1.00", "0.92", {"273.92",
         "351.38", "351.38", "351.38", "273.92", ElementStatus::Compact, LimitState::Yielding,
         MomentLimitState::CompressionFlangeYielding}},
        {"F Iyc/Iy just above 0.23", input({181, 12, 250, 15, 400, 8}, 1000), "1.28", "0.92", {"352.26",
         "352.26", "352.26", "352.26", "352.26", ElementStatus::Compact, LimitState::Yielding,
         MomentLimitState::CompressionFlangeYielding}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SinglySymmetricResult r = calculate_singly_symmetric_i(c.in);
        EXPECT_EQ(format_fixed(r.Rpc), c.Rpc);
        EXPECT_EQ(format_fixed(r.Rpt), c.Rpt);
        expect_limit_states(r, c.states);
    }
    const SinglySymmetricResult a = calculate_singly_symmetric_i(input({200, 10, 200, 10, 400, 8}, 1000));
    EXPECT_EQ(format_fixed(a.section.Zx), "1140000.00");
    EXPECT_EQ(format_fixed(a.J), "201600.00");
    EXPECT_EQ(format_fixed(a.rts), "52.19");
    EXPECT_EQ(format_fixed(a.Lp), "1657.13");
    EXPECT_EQ(format_fixed(a.Lr), "6327.62");
    EXPECT_EQ(format_fixed(a.FL), "168.00");
    const SinglySymmetricResult b = calculate_singly_symmetric_i(input({300, 12, 150, 10, 600, 6}, 1000));
    EXPECT_EQ(format_fixed(b.section.hc), "451.93");
    EXPECT_EQ(format_fixed(b.FL), "148.72");
}

TEST(SinglySymmetricI, WebPlastificationAtItsLimits)
{
    // Equal flanges 200x10 (Iyc/Iy about 0.5), web thickness 8, Fy 240:
    // hw/tw just below, at and just above lambda_pw = 108.54 and lambda_rw = 164.54.
    // At and below lambda_pw Rpc = Mp/Myc; above it the straight line falls to 1 at
    // lambda_rw; beyond lambda_rw the web belongs to clause 10-2-5-5.
    const double lambda_pw = 3.76 * std::sqrt(200000.0 / 240.0);
    const double lambda_rw = 5.7 * std::sqrt(200000.0 / 240.0);
    struct Row {
        double ratio;
        bool line, refused;
    };
    for (const Row& row : {Row{lambda_pw - 0.5, false, false}, Row{lambda_pw, false, false},
                           Row{lambda_pw + 0.5, true, false}, Row{lambda_rw - 0.5, true, false},
                           Row{lambda_rw, true, false}, Row{lambda_rw + 0.5, true, true}}) {
        SCOPED_TRACE(row.ratio);
        const SinglySymmetricInput in = input({200, 10, 200, 10, row.ratio * 8.0, 8}, 0);
        if (row.refused) {
            EXPECT_EQ(code_of(calculate_singly_symmetric_i, in), "web_beyond_clause");
            continue;
        }
        const SinglySymmetricResult r = calculate_singly_symmetric_i(in);
        const double q = r.Mp / r.Myc;
        const double expected = row.line ? q - (q - 1.0) * (row.ratio - lambda_pw) / (lambda_rw - lambda_pw) : q;
        EXPECT_NEAR(r.Rpc, expected, 1e-9);
        EXPECT_GE(r.Rpc, 1.0 - 1e-9);
    }
    // Iyc/Iy at 0.23 and below: Rpc = 1 whatever the web (top 100x10 against a
    // bottom 300x10: Iyc/Iy = 0.036).
    const SinglySymmetricResult small_top = calculate_singly_symmetric_i(input({100, 10, 300, 10, 600, 6}, 0));
    EXPECT_EQ(small_top.Rpc, 1.0);
}

// Clause 10-2-5-5, E 200000, Fy 240.
//  F: flanges 200x10, web 1200x5: hc 1200, hc/tw 240, aw = 6000/2000 = 3,
//     Rpg = 1 - 3/2100*(240 - 164.54) = 0.89219; Sxc 3580546; CY = 0.89219*240*3.5805
//     = 766.70; TY = 240*3.5805 = 859.33; rts 47.465, Lp = 1.1*47.465*28.8675 = 1507.22,
//     Lr = pi*47.465*sqrt(200000/168) = 5145.01.
//     Lb 6000: Fcr = pi^2*200000/(6000/47.465)^2 = 123.53, LT = 0.89219*123.53*3.5805 = 394.63.
//     Lb 12000, Cb 1.3: Fcr = 1.3*30.883 = 40.15, LT = 128.26.
//  G: top 300x12, bottom 200x12, web 1400x6: flange 12.5 non-compact
//     (lambda_rf = 0.95*sqrt(0.35*200000/168) = 19.39), Fcr = 240 - 72*(12.5 - 10.97)/(19.39 - 10.97)
//     = 226.92, LB = Rpg*Fcr*Sxc = 0.94292*226.92*6.60298 = 1412.80; TY 1342.81 governs.
//  Gnc: top 300x10: flange 15, Fcr 205.55, LB = 0.92159*205.55*5.95501 = 1128.09 governs.
//  I: flanges 200x10, web 400x8: hc/tw 50 <= lambda_rw, Rpg = 1 exactly.
TEST(SlenderWebI, RpgAndTheFourLimitStates)
{
    struct Case {
        const char* what;
        SinglySymmetricInput in;
        const char* Rpg;
        LimitStates states;
    };
    const Case cases[] = {
        {"F Lb 1000", input({200, 10, 200, 10, 1200, 5}, 1000), "0.89", {"766.70", "766.70", "766.70",
         "859.33", "766.70", ElementStatus::Compact, LimitState::Yielding,
         MomentLimitState::CompressionFlangeYielding}},
        {"F Lb 6000", input({200, 10, 200, 10, 1200, 5}, 6000), "0.89", {"766.70", "766.70", "394.63",
         "859.33", "394.63", ElementStatus::Compact, LimitState::ElasticBuckling,
         MomentLimitState::LateralTorsionalBuckling}},
        {"F Lb 12000 Cb 1.3", input({200, 10, 200, 10, 1200, 5}, 12000, 1.3), "0.89", {"766.70", "766.70",
         "128.26", "859.33", "128.26", ElementStatus::Compact, LimitState::ElasticBuckling,
         MomentLimitState::LateralTorsionalBuckling}},
        {"G", input({300, 12, 200, 12, 1400, 6}, 2000), "0.94", {"1494.25", "1412.80", "1494.25", "1342.81",
         "1342.81", ElementStatus::NonCompact, LimitState::Yielding, MomentLimitState::TensionFlangeYielding}},
        {"Gnc", input({300, 10, 200, 12, 1400, 6}, 2000), "0.92", {"1317.19", "1128.09", "1317.19",
         "1308.02", "1128.09", ElementStatus::NonCompact, LimitState::Yielding,
         MomentLimitState::FlangeLocalBuckling}},
        {"I", input({200, 10, 200, 10, 400, 8}, 1000), "1.00", {"240.91", "240.91", "240.91", "240.91",
         "240.91", ElementStatus::Compact, LimitState::Yielding, MomentLimitState::CompressionFlangeYielding}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SinglySymmetricResult r = calculate_slender_web_i(c.in);
        EXPECT_EQ(format_fixed(r.Rpg), c.Rpg);
        expect_limit_states(r, c.states);
    }
    EXPECT_EQ(calculate_slender_web_i(input({200, 10, 200, 10, 400, 8}, 0)).Rpg, 1.0);
    const SinglySymmetricResult f = calculate_slender_web_i(input({200, 10, 200, 10, 1200, 5}, 0));
    EXPECT_EQ(format_fixed(f.Lp), "1507.22");
    EXPECT_EQ(format_fixed(f.Lr), "5145.01");
    EXPECT_EQ(format_fixed(f.lambda_rf), "19.39");
    // Equal flanges: the same Lp, Zx, Sxc, Sxt, Mp, Myc and Myt under both clauses.
    const SinglySymmetricResult e4 = calculate_singly_symmetric_i(input({200, 10, 200, 10, 400, 8}, 0));
    const SinglySymmetricResult e5 = calculate_slender_web_i(input({200, 10, 200, 10, 400, 8}, 0));
    EXPECT_DOUBLE_EQ(e4.Lp, e5.Lp);
    EXPECT_DOUBLE_EQ(e4.Mp, e5.Mp);
    EXPECT_DOUBLE_EQ(e4.Myc, e5.Myc);
}

TEST(SlenderWebI, LimitsBelongToTheLowerRange)
{
    // Section F: Lb at Lp and Lr, and just beyond; lambda_f at lambda_pf (flange
    // width 2*10*lambda_pf) gives the compact flange.
    const SinglySymmetricResult f = calculate_slender_web_i(input({200, 10, 200, 10, 1200, 5}, 0));
    struct Row {
        double Lb;
        LimitState state;
    };
    for (const Row& row : {Row{f.Lp, LimitState::Yielding}, Row{f.Lp + 1, LimitState::InelasticBuckling},
                           Row{f.Lr, LimitState::InelasticBuckling}, Row{f.Lr + 1, LimitState::ElasticBuckling}}) {
        SCOPED_TRACE(row.Lb);
        const SinglySymmetricResult r = calculate_slender_web_i(input({200, 10, 200, 10, 1200, 5}, row.Lb));
        EXPECT_EQ(r.lateral, row.state);
    }
    // At Lr the inelastic Fcr is 0.7 Fy = 168, equal to the elastic pi^2 E/(Lr/rts)^2.
    const SinglySymmetricResult at_lr = calculate_slender_web_i(input({200, 10, 200, 10, 1200, 5}, f.Lr));
    EXPECT_NEAR(*at_lr.Fcr_LT, 168.0, 1e-9);
    // The flange-buckling stress is continuous at lambda_rf (0.7 Fy on both sides).
    const double lrf = f.lambda_rf;
    const SinglySymmetricResult below = calculate_slender_web_i(input({2 * 10 * lrf, 10, 200, 10, 1200, 5}, 0));
    const SinglySymmetricResult above =
        calculate_slender_web_i(input({2 * 10 * (lrf + 1e-6), 10, 200, 10, 1200, 5}, 0));
    EXPECT_EQ(below.flange, ElementStatus::NonCompact);
    EXPECT_EQ(above.flange, ElementStatus::Slender);
    EXPECT_NEAR(*below.Fcr_LB, 168.0, 1e-6);
    EXPECT_NEAR(*above.Fcr_LB, 168.0, 0.5);
}

TEST(SinglySymmetricI, Refusals)
{
    struct Case {
        const char* what;
        SinglySymmetricInput in;
        const char *code4, *code5;
    };
    SinglySymmetricInput no_cb = input({200, 10, 200, 10, 400, 8}, 0);
    no_cb.Cb = 0;
    const Case cases[] = {
        {"tw 0", input({200, 10, 200, 10, 400, 0}, 0), "tw_not_positive", "tw_not_positive"},
        {"bf_top negative", input({-200, 10, 200, 10, 400, 8}, 0), "bf_top_not_positive", "bf_top_not_positive"},
        {"Cb 0", no_cb, "Cb_not_positive", "Cb_not_positive"},
        {"Lb -1", input({200, 10, 200, 10, 400, 8}, -1), "Lb_negative", "Lb_negative"},
        {"Fy 0", input({200, 10, 200, 10, 400, 8}, 0, 1.0, 0.0), "Fy_not_positive", "Fy_not_positive"},
        // The centroid inside a heavy top flange: hc = 2*(155 - 128.63 - 50) < 0.
        {"no web in compression", input({1000, 50, 50, 5, 100, 5}, 0), "web_height_not_positive",
         "web_height_not_positive"},
        // A slender web (1000/6 = 166.7 > 164.54) is outside clause 10-2-5-4.
        {"slender web", input({200, 10, 200, 10, 1000, 6}, 0), "web_beyond_clause", "accepted"},
        // Flanges 100x5, web 5000x3: aw 30, Rpg = 1 - 30/10200*(1666.7 - 164.5) = -3.42.
        {"Rpg below zero", input({100, 5, 100, 5, 5000, 3}, 0), "web_beyond_clause", "rpg_not_positive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(code_of(calculate_singly_symmetric_i, c.in), c.code4);
        EXPECT_EQ(code_of(calculate_slender_web_i, c.in), c.code5);
    }
    // calculate_rpg on its own: 1 - 3/2100*(240 - 164.545) = 0.89219.
    EXPECT_EQ(format_fixed(calculate_rpg(1200, 5, 200, 10, 200000, 240), 4), "0.8922");
    EXPECT_EQ(calculate_rpg(400, 8, 200, 10, 200000, 240), 1.0);
    EXPECT_THROW(calculate_rpg(0, 8, 200, 10, 200000, 240), RuleError);
}

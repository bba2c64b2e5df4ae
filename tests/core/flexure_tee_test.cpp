#include "core/flexure/tee_double_angle.h"

#include "core/common/rule_error.h"
#include "rule_test_support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kelvaron::flexure;
using kelvaron::test_support::refusal;

namespace {

TeeInput tee(double bf, double tf, double d, double tw, double Fy = 240.0)
{
    TeeInput in;
    in.shape = TeeShape::Tee;
    in.bf = bf, in.tf = tf, in.d = d, in.tw = tw, in.Lb = 1000, in.E = 200000, in.Fy = Fy;
    return in;
}

TeeInput double_angle(double bf, double tf, double d, double s)
{
    TeeInput in;
    in.shape = TeeShape::DoubleAngle;
    in.bf = bf, in.tf = tf, in.d = d, in.s = s, in.Lb = 0, in.E = 200000, in.Fy = 240;
    return in;
}

struct Case {
    const char* name;
    TeeInput in;
    double Ag, x_bar, y_bar, Ix, Iy, Sxc, Sxt, e, Zx, My, lambda_f, Fcr, Mn_lfb, Mn;
    ElementStatus flange;
    TeeLimitState governing;
};

}  // namespace

// E 200000, Fy 240: r = 28.8675, lambda_pf = 0.54 r = 15.5885, lambda_rf = 0.95 r = 27.4241.
//  Tee 200x15, d 200, tw 10: hw 185, Af 3000 > Aw 1850; Ag 4850, x_bar = 100 (the stem
//    is centred), y_bar = (3000*192.5 + 1850*92.5)/4850 = 154.3557,
//    Ix = 200*15^3/12 + 3000*(192.5 - 154.3557)^2 + 10*185^3/12 + 1850*(154.3557 - 92.5)^2
//       = 56250 + 4364962.3 + 5276354.2 + 7078336.7 = 16775903.1,
//    Iy = 15*200^3/12 + 200*10^3/12 = 10016666.7, Sxc = Ix/45.6443 = 367535.3,
//    Sxt = Ix/154.3557 = 108683.4; e = 7.5 + 1850/400 = 12.125,
//    Zx = 200*12.125^2/2 + 200*2.875^2/2 + 1850*(92.5 + 2.875) = 191971.9, Mp = 46.0733,
//    My = 240*108683.4/1e6 = 26.0840, 1.6 My = 41.7344; lambda 6.67 compact (no local
//    buckling): Mn = 41.7344, the cap.
//  Tee 100x10, d 300, tw 10: Af 1000 <= Aw 2900, e = 145 - 1000/20 = 95,
//    Zx = 10*195^2/2 + 10*95^2/2 + 1000*(5 + 95) = 335250, Mp 80.46; y_bar 183.4615,
//    Ix 37063269.2, Sxt 202022.0, 1.6 My = 1.6*240*202022.0/1e6 = 77.5765 = Mn
//    (compact: Fy Sxc = 76.33 does not limit).
//  Tee 200x5, d 150, tw 6: lambda 20 non-compact, Fcr = 240 - 72*(20 - 15.5885)/11.8357
//    = 213.1633, Sxc 110806.0, Mn_lfb 23.6198; Zx 65553.9, Mp 15.7329; Sxt 36795.0,
//    1.6 My 14.1293 = Mn.
//  Tee 400x5, d 300, tw 12: lambda 40 slender, Fcr = 0.7*2e5/1600 = 87.5; Af 2000 <= Aw 3540,
//    e = 147.5 - 2000/24 = 64.1667, Zx 477741.7, Mp 114.658; y_bar 201.6516,
//    Ix 54431054.3, Sxc = Ix/98.3484 = 553451.5, Sxt 269926.2, 1.6 My 103.6517;
//    Mn_lfb = 87.5*553451.5/1e6 = 48.4270 governs.
//  Tee 100x10, d 10 (no stem): Zx = 100*10^2/4 = 2500, Sxt = Sxc = (100*1000/12)/5 = 1666.67,
//    Mp = 0.6 < 1.6 My = 0.64: yielding, Mn = Mp.
//  Tee 100x10, d 110, tw 10: Af = Aw = 1000, e = 50 - 50 = 0, Zx = 10*100^2/2 + 1000*5 = 55000
//    (the flange case gives the same: e = 5 + 5 = 10, 0 + 0 + 1000*(50 + 0) + ... = 55000).
//  Double angle 2L 100x10 (d 100, s 10): the tee 200 x 10 on a stem 20 x 90;
//    Ag 3800, y_bar = (2000*95 + 1800*45)/3800 = 71.3158, x_bar = (1000*50 + 900*5)/1900
//    = 28.6842; Ix = 200*1000/12 + 2000*(95 - 71.3158)^2 + 20*90^3/12 + 1800*(71.3158 - 45)^2
//    = 16666.7 + 1121883.7 + 1215000 + 1246537.4 = 3600087.7 (one angle 1800043.9 by the
//    parallel-axis theorem); Iy = 2*(10*100^3/12 + 1000*(50 + 5)^2 + 90*1000/12 + 900*(5 + 5)^2)
//    = 7911666.7 (s 0: 6726666.7); Sxc = Ix/28.6842 = 125507.6, Sxt = Ix/71.3158 = 50480.9;
//    Af 2000 > Aw 1800: e = 5 + 1800/400 = 9.5, Zx = 200*9.5^2/2 + 200*0.5^2/2 + 1800*45.5
//    = 90950; Mp 21.828, 1.6 My = 1.6*240*50480.9/1e6 = 19.3847 = Mn; lambda 90/10 = 9.
//  Double angle 150x8, d 100, s 0: lambda 142/8 = 17.75 non-compact,
//    Fcr = 240 - 72*(17.75 - 15.5885)/11.8357 = 226.8507; Sxc 144819.4, Mn_lfb 32.8524;
//    Zx 76594.3, Mp 18.3826, 1.6 My 16.6187 = Mn.
//  Limits with Fy 80 (r = 50: lambda_pf = 27, lambda_rf = 47.5), tee tf 5, d 150, tw 6:
//    bf 270: lambda 27 compact, Fcr = Fy; bf 272: 27.2 non-compact, Fcr = 80 - 24*0.2/20.5 = 79.7659;
//    bf 475: 47.5 non-compact, Fcr = 56; bf 477: 47.7 slender, Fcr = 0.7*2e5/47.7^2 = 61.5306.
TEST(TeeFlexure, CaseTable)
{
    using E = ElementStatus;
    using G = TeeLimitState;
    const std::vector<Case> cases = {
        {"tee, axis in flange", tee(200, 15, 200, 10), 4850, 100, 154.3557, 16775903.14, 10016666.67, 367535.31,
         108683.43, 12.125, 191971.875, 26.0840, 6.6667, 240, 88.2085, 41.7344, E::Compact, G::YieldingCapped},
        {"tee, axis in stem", tee(100, 10, 300, 10), 3900, 50, 183.4615, 37063269.23, 858333.33, 318034.65,
         202022.01, 95, 335250, 48.4853, 5, 240, 76.3283, 77.5765, E::Compact, G::YieldingCapped},
        {"tee non-compact", tee(200, 5, 150, 6), 1870, 100, 112.6070, 4143374.44, 3336033.33, 110806.01, 36795.01,
         4.675, 65553.875, 8.8308, 20, 213.1633, 23.6198, 14.1293, E::NonCompact, G::YieldingCapped},
        {"tee slender, buckling governs", tee(400, 5, 300, 12), 5540, 200, 201.6516, 54431054.30, 26709866.67,
         553451.48, 269926.19, 64.1667, 477741.667, 64.7823, 40, 87.5, 48.4270, 48.4270, E::Slender,
         G::FlangeLocalBuckling},
        {"plate, yielding", tee(100, 10, 10, 10), 1000, 50, 5, 8333.33, 834166.67, 1666.67, 1666.67, 5, 2500, 0.4,
         5, 240, 0.4, 0.6, E::Compact, G::Yielding},
        {"Af = Aw", tee(100, 10, 110, 10), 2000, 50, 77.5, 2354166.67, 842500, 72435.90, 30376.34, 0, 55000,
         7.2903, 5, 240, 17.3846, 11.6645, E::Compact, G::YieldingCapped},
        {"double angle 2L100x10", double_angle(100, 10, 100, 10), 3800, 28.6842, 71.3158, 3600087.72, 7911666.67,
         125507.65, 50480.93, 9.5, 90950, 12.1154, 9, 240, 30.1218, 19.3847, E::Compact, G::YieldingCapped},
        {"double angle s 0", double_angle(100, 10, 100, 0), 3800, 28.6842, 71.3158, 3600087.72, 6726666.67,
         125507.65, 50480.93, 9.5, 90950, 12.1154, 9, 240, 30.1218, 19.3847, E::Compact, G::YieldingCapped},
        {"double angle non-compact", double_angle(150, 8, 100, 0), 3872, 48.0083, 76.9917, 3332042.40,
         18031402.67, 144819.37, 43277.92, 6.4533, 76594.347, 10.3867, 17.75, 226.8507, 32.8524, 16.6187,
         E::NonCompact, G::YieldingCapped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TeeResult r = calculate_tee_flexure(c.in);
        EXPECT_NEAR(r.Ag, c.Ag, 1e-6);
        EXPECT_NEAR(r.x_bar, c.x_bar, 1e-4);
        EXPECT_NEAR(r.y_bar, c.y_bar, 1e-4);
        EXPECT_NEAR(r.Ix, c.Ix, 0.01);
        EXPECT_NEAR(r.Iy, c.Iy, 0.01);
        EXPECT_NEAR(r.Sxc, c.Sxc, 0.01);
        EXPECT_NEAR(r.Sxt, c.Sxt, 0.01);
        EXPECT_NEAR(r.e, c.e, 1e-4);
        EXPECT_NEAR(r.Zx, c.Zx, 0.001);
        EXPECT_NEAR(r.My, c.My, 1e-4);
        EXPECT_NEAR(r.lambda_f, c.lambda_f, 1e-4);
        EXPECT_NEAR(r.Fcr, c.Fcr, 1e-4);
        EXPECT_NEAR(r.Mn_lfb, c.Mn_lfb, 1e-4);
        EXPECT_NEAR(r.Mn, c.Mn, 1e-4);
        EXPECT_EQ(r.flange, c.flange);
        EXPECT_EQ(r.governing, c.governing);
    }
}

TEST(TeeFlexure, FlangeLimits)
{
    struct Row {
        double bf, Fcr;
        ElementStatus flange;
    };
    for (const Row& row : {Row{270, 80, ElementStatus::Compact}, Row{272, 79.765854, ElementStatus::NonCompact},
                           Row{475, 56, ElementStatus::NonCompact}, Row{477, 61.530618, ElementStatus::Slender}}) {
        SCOPED_TRACE(row.bf);
        const TeeResult r = calculate_tee_flexure(tee(row.bf, 5, 150, 6, 80));
        EXPECT_EQ(r.flange, row.flange);
        EXPECT_NEAR(r.Fcr, row.Fcr, 1e-5);
    }
}

// Lb enters no formula; a depth below tf is no section, d = tf is a plate.
TEST(TeeFlexure, RefusalsAndLb)
{
    TeeInput a = tee(200, 15, 200, 10);
    TeeInput b = a;
    b.Lb = 25000;
    EXPECT_DOUBLE_EQ(calculate_tee_flexure(a).Mn, calculate_tee_flexure(b).Mn);
    EXPECT_EQ(refusal([] { calculate_tee_flexure(tee(6, 10, 5, 10)); }), "invalid_geometry");
    EXPECT_EQ(refusal([] { calculate_tee_flexure(tee(6, 10, 10, 10)); }), "none");
    EXPECT_EQ(refusal([] { calculate_tee_flexure(double_angle(100, 10, 9.9, 0)); }), "invalid_geometry");
    EXPECT_EQ(refusal([] { calculate_tee_flexure(double_angle(100, 10, 100, -1)); }), "s_negative");
    TeeInput c = tee(200, 15, 200, 0);
    EXPECT_EQ(refusal([&] { calculate_tee_flexure(c); }), "tw_not_positive");
    c = double_angle(100, 10, 100, 0);
    c.tw = 0;  // not read for a double angle
    EXPECT_EQ(refusal([&] { calculate_tee_flexure(c); }), "none");
    c.Lb = -1;
    EXPECT_EQ(refusal([&] { calculate_tee_flexure(c); }), "Lb_negative");
}

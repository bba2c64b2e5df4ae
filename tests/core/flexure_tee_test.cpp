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

// E 200000, Fy 240: r = 28.8675; tee flanges lambda_pf = 0.38 r = 10.9697, lambda_rf = 1.0 r
// = 28.8675; double-angle flange legs 0.54 r = 15.5885 and 0.91 r = 26.2694.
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
//    Ix 37063269.2, Sxt 202022.0, 1.6 My = 1.6*240*202022.0/1e6 = 77.5765
//    (compact: Fy Sxc = 76.33 does not limit); at Lb 1000 lateral-torsional
//    buckling: ry = sqrt(858333.33/3900) = 14.8353, Lp = 1.76*14.8353*28.8675 = 753.73,
//    J = (100*1000 + 290*1000)/3 = 130000, Lr = 4089.84 (see LateralTorsionalBuckling),
//    Mn = 77.5765 - (77.5765 - 48.4853)(1000 - 753.73)/(4089.84 - 753.73) = 75.4290.
//  Tee 200x5, d 150, tw 6: lambda 20 non-compact; Zx 65553.9, Mp 15.7329; Sxt 36795.0,
//    1.6 My 14.1293 = Mp_cap; Sxc 110806.0, 0.7 Fy Sxc = 18.6154 lies above Mp_cap, so
//    the line 14.1293 + 4.4861*(20 - 10.9697)/17.8978 = 16.3928 is held at 1.6 My:
//    Mn_lfb = 14.1293 = Mn (a tie: yielding shows).
//  Tee 400x5, d 300, tw 12: lambda 40 slender, Fcr = 0.7*2e5/1600 = 87.5; Af 2000 <= Aw 3540,
//    e = 147.5 - 2000/24 = 64.1667, Zx 477741.7, Mp 114.658; y_bar 201.6516,
//    Ix 54431054.3, Sxc = Ix/98.3484 = 553451.5, Sxt 269926.2, 1.6 My 103.6517;
//    Mn_lfb = 87.5*553451.5/1e6 = 48.4270 governs.
//  Tee 272x5, d 300, tw 12 (Lb 1000 < Lp = 1.76*41.4730*28.8675 = 2107.11): lambda 27.2
//    non-compact, y_bar 189.1327, Ix 47782147.11, Sxc = Ix/110.8673 = 430984.85,
//    Mp_cap = 1.6 My = 1.6*240*252638.27/1e6 = 97.0131 (Mp 102.37), 0.7 Fy Sxc = 72.4055,
//    Mn_lfb = 97.0131 - 24.6076*(27.2 - 10.9697)/17.8978 = 74.6981: flange local
//    buckling governs.
//  Tee 150x5, d 300, tw 12: lambda 15 non-compact (compact up to 10.97 only);
//    Mp = 240*361856.25/1e6 = 86.8455 (below 1.6 My = 87.5293), 0.7 Fy Sxc = 52.6829,
//    Mn_lfb = 86.8455 - 34.1626*(15 - 10.9697)/17.8978 = 79.1526, below the inelastic
//    lateral-torsional buckling (ry 18.3812, Lp 933.89 < Lb 1000, J = (150*125 + 295*1728)/3
//    = 176170, Lr 5215.66, 86.8455 - (86.8455 - 54.7058)(1000 - 933.89)/(5215.66 - 933.89)
//    = 86.3493): flange local buckling governs.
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
//    = 90950; Mp 21.828, 1.6 My = 1.6*240*50480.9/1e6 = 19.3847 = Mn; lambda b/t = 100/10 = 10.
//  Double angle 150x8, d 100, s 0: lambda 150/8 = 18.75 non-compact,
//    Fcr = 240*(2.43 - 1.72*18.75/28.8675) = 315.0785; Sxc 144819.4, Mn_lfb 45.6295;
//    Zx 76594.3, Mp 18.3826, 1.6 My 16.6187 = Mn.
TEST(TeeFlexure, CaseTable)
{
    using E = ElementStatus;
    using G = TeeLimitState;
    const std::vector<Case> cases = {
        {"tee, axis in flange", tee(200, 15, 200, 10), 4850, 100, 154.3557, 16775903.14, 10016666.67, 367535.31,
         108683.43, 12.125, 191971.875, 26.0840, 6.6667, 240, 88.2085, 41.7344, E::Compact, G::YieldingCapped},
        {"tee, axis in stem", tee(100, 10, 300, 10), 3900, 50, 183.4615, 37063269.23, 858333.33, 318034.65,
         202022.01, 95, 335250, 48.4853, 5, 240, 76.3283, 75.4290, E::Compact, G::LateralTorsionalBuckling},
        {"non-compact flange governs", tee(272, 5, 300, 12), 4900, 136, 189.1327, 47782147.11, 8428053.33,
         430984.85, 252638.27, 90.8333, 426541.667, 60.6332, 27.2, 0, 74.6981, 74.6981,
         E::NonCompact, G::FlangeLocalBuckling},
        {"non-compact flange below lateral buckling", tee(150, 5, 300, 12), 4290, 75, 173.7238, 39598762.67,
         1449450, 313588.43, 227940.95, 116.25, 361856.25, 54.7058, 15, 0, 79.1526, 79.1526, E::NonCompact,
         G::FlangeLocalBuckling},
        {"tee non-compact, held at 1.6 My", tee(200, 5, 150, 6), 1870, 100, 112.6070, 4143374.44, 3336033.33,
         110806.01, 36795.01, 4.675, 65553.875, 8.8308, 20, 0, 14.1293, 14.1293, E::NonCompact,
         G::YieldingCapped},
        {"tee slender, buckling governs", tee(400, 5, 300, 12), 5540, 200, 201.6516, 54431054.30, 26709866.67,
         553451.48, 269926.19, 64.1667, 477741.667, 64.7823, 40, 87.5, 48.4270, 48.4270, E::Slender,
         G::FlangeLocalBuckling},
        {"plate, yielding", tee(100, 10, 10, 10), 1000, 50, 5, 8333.33, 834166.67, 1666.67, 1666.67, 5, 2500, 0.4,
         5, 240, 0.4, 0.6, E::Compact, G::Yielding},
        {"Af = Aw", tee(100, 10, 110, 10), 2000, 50, 77.5, 2354166.67, 842500, 72435.90, 30376.34, 0, 55000,
         7.2903, 5, 240, 17.3846, 11.6645, E::Compact, G::YieldingCapped},
        {"double angle 2L100x10", double_angle(100, 10, 100, 10), 3800, 28.6842, 71.3158, 3600087.72, 7911666.67,
         125507.65, 50480.93, 9.5, 90950, 12.1154, 10, 240, 30.1218, 19.3847, E::Compact, G::YieldingCapped},
        {"double angle s 0", double_angle(100, 10, 100, 0), 3800, 28.6842, 71.3158, 3600087.72, 6726666.67,
         125507.65, 50480.93, 9.5, 90950, 12.1154, 10, 240, 30.1218, 19.3847, E::Compact, G::YieldingCapped},
        {"double angle non-compact", double_angle(150, 8, 100, 0), 3872, 48.0083, 76.9917, 3332042.40,
         18031402.67, 144819.37, 43277.92, 6.4533, 76594.347, 10.3867, 18.75, 315.0785, 45.6295, 16.6187,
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

namespace {

TeeInput with(TeeInput in, double Lb, TeeStem stem, double E = 200000, double Fy = 240)
{
    in.Lb = Lb, in.stem = stem, in.E = E, in.Fy = Fy;
    return in;
}

TeeInput braced(TeeInput in, TeeStem stem, double E = 200000, double Fy = 80)
{
    in.Lb = 0, in.stem = stem, in.E = E, in.Fy = Fy;
    return in;
}

}  // namespace

// Flange local buckling on each side of its limits, Lb 0 (no lateral buckling).
// Fy 80, E 200000: r = 50.
//  Tee tf 5, d 400, tw 16, lambda bf/10 against 0.38 r = 19 and 1.0 r = 50; stem in tension:
//    bf 190: 19 compact, Fy Sxc = 80*653244.14/1e6 = 52.2595 does not limit: Mn = Mp 63.9999;
//    bf 192: 19.2, Mp 64.1360 (below 1.6 My 66.0438), 0.7 Fy Sxc = 36.7273,
//      Mn_lfb = 64.1360 - 27.4087*0.2/31 = 63.9592 governs;
//    bf 500: 50 non-compact at the limit, Mn_lfb = 0.7 Fy Sxc = 0.7*80*1055023.73/1e6 = 59.0813;
//    bf 502: 50.2 slender, Fcr = 0.7*2e5/50.2^2 = 55.5547, Sxc 1057608.02, Mn_lfb 58.7551.
//  The same tees with the stem in compression: the flange is in tension and does not
//    limit; Sxc is the stem tip's, Mp = My, d/tw 25 <= 0.84 r = 42 (Mn_slb = My):
//    bf 190: Mn = My = 41.2135; bf 192: Mn_lfb = 41.2774 - 12.3832*0.2/31 = 41.1975, Mn = 41.2774;
//    bf 500: Mn_lfb = 0.7*80*605193.37/1e6 = 33.8908, Mn 48.4155; bf 502: 55.5547*605613.83/1e6
//    = 33.6447, Mn 48.4491.
//  Double angles tf 5, d 600, s 0, lambda bf/tf against 0.54 r = 27 and 0.91 r = 45.5; stem in tension:
//    bf 135: 27 compact, Mn = Mp 99.56; bf 136: 27.2, Fcr = 80*(2.43 - 1.72*27.2/50) = 119.5456,
//      Mn_lfb = 119.5456*1115458.86/1e6 = 133.3482 above 1.6 My = 99.6890 = Mn;
//    bf 227.5: 45.5, Fcr = 80*(2.43 - 1.5652) = 69.184, Mn_lfb = 69.184*1474386.27/1e6 = 102.0039 governs;
//    bf 228: 45.6 slender, Fcr = 0.71*2e5/45.6^2 = 68.2902, Mn_lfb = 68.2902*1476345.13/1e6 = 100.8200.
//  With the legs in compression d/tf = 120 is slender: Fcr = 0.71*2e5/120^2 = 9.8611 and
//    Mn = Mn_slb (bf 135: 9.8611*777866.89/1e6 = 7.6706); the flange legs do not limit.
//  E 210000, Fy 355 (r = 24.3218): tee 250x5, d 400, tw 16: 25 > 24.3218 slender,
//    Fcr = 0.7*210000/625 = 235.2, Mn_lfb = 235.2*731196.75/1e6 = 171.9775;
//    2L 100x5, d 600: 20 within 13.1338..22.1328, Fcr = 355*(2.43 - 1.72*20/24.3218) = 360.5487,
//    Mn_lfb = 360.5487*973992.30/1e6 = 351.1717.
//  The tee bf 300, tf 5.4, d 300, tw 10, Lb 300, Fy 240: lambda 27.7778 below 28.8675,
//    non-compact; Sxc 450624.25, Mp_cap = min(Mp, 1.6 My = 85.8475), 0.7 Fy Sxc = 75.7049,
//    Mn_lfb = 85.8475 - 10.1426*(27.7778 - 10.9697)/17.8978 = 76.3224 (as slender with
//    0.7 E/lambda^2 it would be 81.7613).
//  The tee 272x5, d 300, tw 12, Lb 0, Fy 240, stem in compression: d/tw 25 within
//    24.2487..43.8786, Fcr = (1.43 - 0.515*25/28.8675)*240 = 236.1603, Mn_slb = 59.6629 =
//    Mn; the flange's 60.6332 - 18.1900*(27.2 - 10.9697)/17.8978 = 44.1380 does not limit.
TEST(TeeFlexure, FlangeLocalBucklingLimits)
{
    using S = ElementStatus;
    using G = TeeLimitState;
    const TeeStem T = TeeStem::InTension, C = TeeStem::InCompression;
    struct Row {
        const char* name;
        TeeInput in;
        double lambda_f, lambda_pf, lambda_rf;
        S flange;
        double Fcr, Mn_lfb;
        bool limits;
        double Mn;
        G governing;
    };
    const TeeInput t = tee(0, 5, 400, 16);
    auto flange = [](TeeInput in, double bf) {
        in.bf = bf;
        return in;
    };
    const TeeInput pair = double_angle(0, 5, 600, 0);
    const std::vector<Row> rows = {
        {"tee at 0.38 r", braced(flange(t, 190), T), 19, 19, 50, S::Compact, 80, 52.259532, false, 63.999875,
         G::Yielding},
        {"tee above 0.38 r", braced(flange(t, 192), T), 19.2, 19, 50, S::NonCompact, 0, 63.959169, true, 63.959169,
         G::FlangeLocalBuckling},
        {"tee at 1.0 r", braced(flange(t, 500), T), 50, 19, 50, S::NonCompact, 0, 59.081329, true, 59.081329,
         G::FlangeLocalBuckling},
        {"tee above 1.0 r", braced(flange(t, 502), T), 50.2, 19, 50, S::Slender, 55.554674, 58.755069, true,
         58.755069, G::FlangeLocalBuckling},
        {"tee at 0.38 r, stem in compression", braced(flange(t, 190), C), 19, 19, 50, S::Compact, 80, 41.213455,
         false, 41.213455, G::Yielding},
        {"tee above 0.38 r, stem in compression", braced(flange(t, 192), C), 19.2, 19, 50, S::NonCompact, 0,
         41.197478, false, 41.277370, G::Yielding},
        {"tee at 1.0 r, stem in compression", braced(flange(t, 500), C), 50, 19, 50, S::NonCompact, 0, 33.890829,
         false, 48.415469, G::Yielding},
        {"tee above 1.0 r, stem in compression", braced(flange(t, 502), C), 50.2, 19, 50, S::Slender, 55.554674,
         33.644679, false, 48.449106, G::Yielding},
        {"pair at 0.54 r", braced(flange(pair, 135), T), 27, 27, 45.5, S::Compact, 80, 88.922491, false, 99.56,
         G::Yielding},
        {"pair above 0.54 r", braced(flange(pair, 136), T), 27.2, 27, 45.5, S::NonCompact, 119.5456, 133.348199,
         true, 99.689019, G::YieldingCapped},
        {"pair at 0.91 r", braced(flange(pair, 227.5), T), 45.5, 27, 45.5, S::NonCompact, 69.184, 102.003940, true,
         102.003940, G::FlangeLocalBuckling},
        {"pair above 0.91 r", braced(flange(pair, 228), T), 45.6, 27, 45.5, S::Slender, 68.290243, 100.819968,
         true, 100.819968, G::FlangeLocalBuckling},
        {"pair at 0.54 r, legs in compression", braced(flange(pair, 135), C), 27, 27, 45.5, S::Compact, 80,
         62.229352, false, 7.670632, G::StemLocalBuckling},
        {"pair above 0.54 r, legs in compression", braced(flange(pair, 136), C), 27.2, 27, 45.5, S::NonCompact,
         119.5456, 93.104559, false, 7.680035, G::StemLocalBuckling},
        {"pair at 0.91 r, legs in compression", braced(flange(pair, 227.5), C), 45.5, 27, 45.5, S::NonCompact,
         69.184, 58.852266, false, 8.388482, G::StemLocalBuckling},
        {"pair above 0.91 r, legs in compression", braced(flange(pair, 228), C), 45.6, 27, 45.5, S::Slender,
         68.290243, 58.114085, false, 8.391674, G::StemLocalBuckling},
        {"tee slender, E 210000 Fy 355", braced(flange(t, 250), T, 210000, 355), 25, 9.242279, 24.321786,
         S::Slender, 235.2, 171.977475, true, 171.977475, G::FlangeLocalBuckling},
        {"pair non-compact, E 210000 Fy 355", braced(flange(double_angle(0, 5, 600, 0), 100), T, 210000, 355), 20,
         13.133765, 22.132826, S::NonCompact, 360.548724, 351.171683, true, 351.171683, G::FlangeLocalBuckling},
        {"tee bf 300 tf 5.4, non-compact below 1.0 r", with(tee(300, 5.4, 300, 10), 300, T), 27.777778,
         10.969655, 28.867513, S::NonCompact, 0, 76.322420, true, 76.322420, G::FlangeLocalBuckling},
        {"tee 272x5, stem in compression", with(tee(272, 5, 300, 12), 0, C), 27.2, 10.969655, 28.867513,
         S::NonCompact, 0, 44.137958, false, 59.662868, G::StemLocalBuckling},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TeeResult r = calculate_tee_flexure(row.in);
        EXPECT_NEAR(r.lambda_f, row.lambda_f, 1e-6);
        EXPECT_NEAR(r.lambda_pf, row.lambda_pf, 1e-6);
        EXPECT_NEAR(r.lambda_rf, row.lambda_rf, 1e-6);
        EXPECT_EQ(r.flange, row.flange);
        EXPECT_NEAR(r.Fcr, row.Fcr, 1e-6);
        EXPECT_NEAR(r.Mn_lfb, row.Mn_lfb, 1e-6);
        EXPECT_EQ(r.flange_limits, row.limits);
        EXPECT_NEAR(r.Mn, row.Mn, 1e-6);
        EXPECT_EQ(r.governing, row.governing);
    }
}

// A depth below tf is no section, d = tf is a plate.
TEST(TeeFlexure, Refusals)
{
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

namespace {

struct LtbCase {
    const char* name;
    TeeInput in;
    double J, Lp, Lr, Mcr, Mn_ltb, Mn;  // Lp, Lr 0 with the stem in compression; Mcr -1 at Lb 0
    TeeLtbRange range;
    TeeLimitState governing;
};

}  // namespace

// G = E/2.6 = 76923.08; Mcr = pi sqrt(E Iy G J)/Lb (B + sqrt(1 + B^2)), B = +-2.3 (d/Lb) sqrt(Iy/J).
//  Tee 100x10, d 100, tw 8 (hw 90, Ag 1720, y_bar 74.0698, Ix 1540844.96, Iy = 10*100^3/12
//    + 100*8^3/12 = 837600, J = (100*1000 + 90*512)/3 = 48693.33, Zx 37204):
//    stem in tension: Sxc = Ix/25.9302 = 59422.72, Sxt = Ix/74.0698 = 20802.62,
//    My = 240*20802.62/1e6 = 4.99263, Mp = min(8.92896, 1.6 My = 7.98820) = 7.98820;
//    ry = sqrt(837600/1720) = 22.0675, Lp = 1.76*22.0675*28.8675 = 1121.18;
//    pi sqrt(E G Iy J) = pi sqrt(2e5*76923.08*837600*48693.33) = 7.9768e10 N.mm^2 = a My,
//    a = 7.9768e10/4.99263e6 = 15977.1, Lr = a sqrt(1 + 4.6*100*4.99263e6/(pi*124034.4*48693.33))
//    = 16688.89.
//      Lb 1100 <= Lp: Mn_ltb = Mp 7.98820 (B = 2.3*(100/1100)*sqrt(17.2014) = 0.86720, Mcr 156.735);
//      Lb 1200: 7.98820 - (7.98820 - 4.99263)(78.82/15567.71) = 7.97304;
//      Lb 16500: 7.98820 - 2.99557*(15378.82/15567.71) = 5.02897;
//      Lb 17000 > Lr: B = 0.056113, Mcr = 7.9768e10/17000*(0.056113 + 1.001573)/1e6 = 4.89614.
//    stem in compression: Sxc = 20802.62 (the stem tip), Mp = My = 4.99263; d/tw 12.5 <=
//    0.84 r = 24.25: Fcr = Fy, Mn_slb = 4.99263 (a tie: yielding shows);
//      Lb 14000: B = -0.068137, Mcr = 7.9768e10/14000*(1.002319 - 0.068137)/1e6 = 5.25109 > My;
//      Lb 15500: B = -0.061543, Mcr = 4.77423 < My: lateral-torsional buckling; Lb 0: no Mcr.
//    Fy 355, E 210000 (r 24.3217, G 80769.23), stem in tension, Lb 3000: My = 355*20802.62/1e6
//    = 7.38493, Mp = min(13.2074, 11.81589); Lp = 1.76*22.0675*24.3217 = 944.63, Lr 12105.34,
//    Mn = 11.81589 - 4.43096*(2055.37/11160.71) = 10.99988.
//  2L 100x10, d 100, s 10 (Ix 3600087.72, Iy 7911666.67, Ag 3800, J = 2*(100 + 90)*1000/3
//    = 126666.67): stem in tension: My = 240*50480.93/1e6 = 12.11542, 1.6 My = 19.38468 < Mp 21.828;
//    ry 45.6296, Lp 2318.27, Lr 33966.45: Lb 1000 Mn = 19.38468; Lb 40000 Mcr = 10.20534.
//    legs in compression (Sxc 50480.93, d/tf 10 compact: no leg buckling), cap 1.5 My = 18.17314:
//      Lb 1000: Me = 100.2173 > My: (1.92 - 1.17 sqrt(12.11542/100.2173)) My = 19.33 > 1.5 My;
//      Lb 2000: Me = 86.2950: (1.92 - 1.17*0.374696)*12.11542 = 17.95031;
//      Lb 35000: Me = 10.58145 <= My: (0.92 - 0.17*0.873387)*10.58145 = 8.16385.
TEST(TeeFlexure, LateralTorsionalBuckling)
{
    using R = TeeLtbRange;
    using G = TeeLimitState;
    const TeeStem T = TeeStem::InTension, C = TeeStem::InCompression;
    const TeeInput t = tee(100, 10, 100, 8);
    const TeeInput pair = double_angle(100, 10, 100, 10);
    const std::vector<LtbCase> cases = {
        {"tension, below Lp", with(t, 1100, T), 48693.33, 1121.18, 16688.89, 156.7346, 7.98820, 7.98820,
         R::NotApplicable, G::YieldingCapped},
        {"tension, above Lp", with(t, 1200, T), 48693.33, 1121.18, 16688.89, 135.9058, 7.97304, 7.97304,
         R::Inelastic, G::LateralTorsionalBuckling},
        {"tension, below Lr", with(t, 16500, T), 48693.33, 1121.18, 16688.89, 5.05308, 5.02897, 5.02897,
         R::Inelastic, G::LateralTorsionalBuckling},
        {"tension, above Lr", with(t, 17000, T), 48693.33, 1121.18, 16688.89, 4.89614, 4.89614, 4.89614,
         R::Elastic, G::LateralTorsionalBuckling},
        {"tension, Fy 355 E 210000", with(t, 3000, T, 210000, 355), 48693.33, 944.63, 12105.34, 37.66007,
         10.99988, 10.99988, R::Inelastic, G::LateralTorsionalBuckling},
        {"compression, Mcr above My", with(t, 14000, C), 48693.33, 0, 0, 5.25109, 4.99263, 4.99263, R::Elastic,
         G::Yielding},
        {"compression, Mcr below My", with(t, 15500, C), 48693.33, 0, 0, 4.77423, 4.77423, 4.77423, R::Elastic,
         G::LateralTorsionalBuckling},
        {"compression, Lb 0", with(t, 0, C), 48693.33, 0, 0, -1, 4.99263, 4.99263, R::NotApplicable, G::Yielding},
        {"pair, tension below Lp", with(pair, 1000, T), 126666.67, 2318.27, 33966.45, 1518.357, 19.38468,
         19.38468, R::NotApplicable, G::YieldingCapped},
        {"pair, tension above Lr", with(pair, 40000, T), 126666.67, 2318.27, 33966.45, 10.20534, 10.20534,
         10.20534, R::Elastic, G::LateralTorsionalBuckling},
        {"pair, legs in compression, the 1.5 My cap", with(pair, 1000, C), 126666.67, 0, 0, 100.2173, 18.17314,
         18.17314, R::Elastic, G::Yielding},
        {"pair, legs in compression, Me above My", with(pair, 2000, C), 126666.67, 0, 0, 86.2950, 17.95031,
         17.95031, R::Elastic, G::LateralTorsionalBuckling},
        {"pair, legs in compression, Me below My", with(pair, 35000, C), 126666.67, 0, 0, 10.58145, 8.16385,
         8.16385, R::Elastic, G::LateralTorsionalBuckling},
    };
    for (const LtbCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TeeResult r = calculate_tee_flexure(c.in);
        EXPECT_NEAR(r.J, c.J, 0.01);
        EXPECT_NEAR(r.Lp, c.Lp, 0.01);
        EXPECT_NEAR(r.Lr, c.Lr, 0.01);
        EXPECT_EQ(r.has_Mcr, c.Mcr >= 0);
        if (c.Mcr >= 0) {
            EXPECT_NEAR(r.Mcr, c.Mcr, 1e-4);
        }
        EXPECT_NEAR(r.Mn_ltb, c.Mn_ltb, 1e-5);
        EXPECT_NEAR(r.Mn, c.Mn, 1e-5);
        EXPECT_EQ(r.ltb_range, c.range);
        EXPECT_EQ(r.governing, c.governing);
    }
}

// Stem local buckling with the stem in compression (Lb 0, r = 28.8675).
//  Tee 100x10, d 100: limits 0.84 r = 24.2487 and 1.52 r = 43.8786 on d/tw;
//    tw 4.15: 24.0964 compact, Fcr = Fy (Mn_slb = Fy Sxc = My: yielding shows);
//    tw 4.1: 24.3902, Fcr = (1.43 - 0.515*24.3902/28.8675)*240 = 238.7700, Sxc 11423.25, Mn 2.72753;
//    tw 2.3: 43.4783, Fcr = (1.43 - 0.515*1.506130)*240 = 157.0422, Sxc 6674.08, Mn 1.04811;
//    tw 2.25: 44.4444 slender, Fcr = 1.52*2e5/44.4444^2 = 153.9, Sxc 6537.52, Mn 1.00612.
//  2L 100x10, s 0: limits 0.54 r = 15.5885 and 0.91 r = 26.2694 on d/tf;
//    d 155: 15.5 compact, no leg buckling: Mn = 1.5 My = 42.20168;
//    d 157: 15.7, Mn = 240*120113.32*(2.43 - 1.72*15.7/28.8675)/1e6 = 43.08380;
//    d 262: 26.2, 240*314061.16*(2.43 - 1.72*0.907595)/1e6 = 65.49587;
//    d 264: 26.4 slender, Fcr = 0.71*2e5/26.4^2 = 203.7420, Sxc 318540.18, Mn 64.90000.
TEST(TeeFlexure, StemLocalBuckling)
{
    using S = ElementStatus;
    struct Row {
        const char* name;
        TeeInput in;
        S stem;
        bool limits;
        double Mn;
        TeeLimitState governing;
    };
    const TeeStem C = TeeStem::InCompression;
    const std::vector<Row> rows = {
        {"tee, compact stem", with(tee(100, 10, 100, 4.15), 0, C), S::Compact, true, 2.77221, TeeLimitState::Yielding},
        {"tee, just non-compact", with(tee(100, 10, 100, 4.1), 0, C), S::NonCompact, true, 2.72753,
         TeeLimitState::StemLocalBuckling},
        {"tee, non-compact at the slender limit", with(tee(100, 10, 100, 2.3), 0, C), S::NonCompact, true, 1.04811,
         TeeLimitState::StemLocalBuckling},
        {"tee, slender stem", with(tee(100, 10, 100, 2.25), 0, C), S::Slender, true, 1.00612,
         TeeLimitState::StemLocalBuckling},
        {"pair, compact legs", with(double_angle(100, 10, 155, 0), 0, C), S::Compact, false, 42.20168,
         TeeLimitState::Yielding},
        {"pair, just non-compact", with(double_angle(100, 10, 157, 0), 0, C), S::NonCompact, true, 43.08380,
         TeeLimitState::StemLocalBuckling},
        {"pair, non-compact at the slender limit", with(double_angle(100, 10, 262, 0), 0, C), S::NonCompact, true,
         65.49587, TeeLimitState::StemLocalBuckling},
        {"pair, slender legs", with(double_angle(100, 10, 264, 0), 0, C), S::Slender, true, 64.90000,
         TeeLimitState::StemLocalBuckling},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TeeResult r = calculate_tee_flexure(row.in);
        EXPECT_EQ(r.stem, row.stem);
        EXPECT_EQ(r.stem_limits, row.limits);
        EXPECT_NEAR(r.Mn, row.Mn, 1e-5);
        EXPECT_EQ(r.governing, row.governing);
    }
    // With the stem in tension the stem does not buckle and the flange's class decides.
    const TeeResult r = calculate_tee_flexure(tee(100, 10, 100, 2.25));
    EXPECT_FALSE(r.stem_limits);
}

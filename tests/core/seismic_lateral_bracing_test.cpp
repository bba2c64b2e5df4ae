#include "core/seismic/lateral_bracing.h"

#include "core/common/numbers.h"
#include "core/compression/flexural_buckling.h"
#include "rule_test_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace kelvaron::seismic;
using kelvaron::format_fixed;
using kelvaron::test_support::refusal;

namespace {

std::string f2(double v) { return format_fixed(v, 2); }

// The beam of the worked example: flanges 200 x 10, web 400 x 8.
BracedBeam example_beam()
{
    BracedBeam b;
    b.bf = 200;
    b.tf = 10;
    b.hw = 400;
    b.tw = 8;
    return b;
}

LateralBraceInput example()
{
    LateralBraceInput in;
    in.beam = example_beam();
    in.E = 200000;
    in.Fy = 240;
    in.L = 6000;
    in.Cb = 1.0;
    in.K = 1.0;
    in.Fcr = 150;
    return in;
}

BracedBeam unequal(double bf_top, double tf_top, double bf_bot, double tf_bot, double hw, double tw)
{
    BracedBeam b;
    b.section = BracedSection::UnequalFlanges;
    b.bf_top = bf_top;
    b.tf_top = tf_top;
    b.bf_bot = bf_bot;
    b.tf_bot = tf_bot;
    b.hw = hw;
    b.tw = tw;
    return b;
}

}  // namespace

TEST(SeismicLateralBracing, OptionTexts)
{
    EXPECT_EQ(parse_ductility("High Ductility"), Ductility::High);
    EXPECT_EQ(parse_ductility("Moderate Ductility"), Ductility::Moderate);
    EXPECT_EQ(parse_ductility("anything else"), Ductility::Moderate);
    EXPECT_EQ(brace_spacing_factor(Ductility::High), 0.086);
    EXPECT_EQ(brace_spacing_factor(Ductility::Moderate), 0.17);
    EXPECT_EQ(parse_braced_section("Symmetric I-Section"), BracedSection::EqualFlanges);
    EXPECT_EQ(parse_braced_section("Non-Symmetric I-Section"), BracedSection::UnequalFlanges);
    EXPECT_EQ(parse_braced_section(""), BracedSection::UnequalFlanges);
}

// The point-brace rows of the worked beam and its variations.
TEST(SeismicLateralBracing, PointBraces)
{
    struct Case {
        const char* name;
        LateralBraceInput in;
        // Ag, h0, Zx, Mu, ry, Lb, Pbrace, Kbrace, Mbrace, Agm
        std::vector<std::string> expected;
    };
    std::vector<Case> cases;
    // Ag = 2·200·10 + 400·8 = 7200; h0 = 410; Zx = 200·10·410 + 400²·8/4 = 1140000;
    // Mu = 1.2·240·1140000/1e6 = 328.32; Iy = (2·10·200³ + 400·8³)/12 = 13350400,
    // ry = √(13350400/7200) = 43.06; Lb = 0.17·43.0607·200000/288 = 5083.55;
    // Pbrace = 0.02·328.32·1000/410 = 16.02; Kbrace = (1/0.75)·10·328.32e6/(5083.55·410)
    // = 2100.32 (φ = 0.9 would give 1750.26); Mbrace = 0.02·328.32 = 6.57; Agm = 0.02·(328.32e6/410)/(0.9·150) = 118.63.
    cases.push_back({"moderate", example(),
                     {"7200.00", "410.00", "1140000.00", "328.32", "43.06", "5083.55", "16.02", "2100.32", "6.57",
                      "118.63"}});
    {
        // Lb = 0.086·29903.3 = 2571.68, Kbrace = (1/0.75)·3.2832e9/(2571.68·410) = 4151.79.
        LateralBraceInput in = example();
        in.ductility = Ductility::High;
        cases.push_back({"high", in,
                         {"7200.00", "410.00", "1140000.00", "328.32", "43.06", "2571.68", "16.02", "4151.79", "6.57",
                          "118.63"}});
    }
    {
        // E 210000, Fy 355, Fcr 200: Mu = 1.2·355·1.14e6/1e6 = 485.64; Lb = 0.17·43.0607·210000/426
        // = 3608.61; Pbrace = 0.02·485.64·1000/410 = 23.69; Kbrace = (1/0.75)·4.8564e9/(3608.61·410)
        // = 4376.53; Mbrace 9.71; Agm = 0.02·(485.64e6/410)/(0.9·200) = 131.61. K and L do not
        // enter the spacing (ry only).
        LateralBraceInput in = example();
        in.E = 210000;
        in.Fy = 355;
        in.Fcr = 200;
        in.L = 8000;
        in.K = 0.8;
        cases.push_back({"other material", in,
                         {"7200.00", "410.00", "1140000.00", "485.64", "43.06", "3608.61", "23.69", "4376.53", "9.71",
                          "131.61"}});
    }
    {
        // Top 300 x 20, bottom 150 x 10, web 400 x 8: A = 6000 + 1500 + 3200 = 10700, half 5350 >
        // 1500 + 3200, so the axis is in the top flange: yp = 10 + 400 + (5350 - 4700)/300 = 412.17;
        // Zx = 1500·(412.17 - 5) + 3200·(412.17 - 210) + 300·(2.17² + 17.83²)/2 = 1306091.67;
        // h0 = 400 + 10 + 5 = 415; Iy = (20·300³ + 10·150³ + 400·8³)/12 = 47829566.67,
        // ry = √(Iy/10700) = 66.86; Mu = 288·1306091.67/1e6 = 376.15; Lb = 0.17·66.86·200000/288
        // = 7893.01; Pbrace = 0.02·376.15·1000/415 = 18.13; Kbrace = (1/0.75)·3.7615e9/(7893.01·415)
        // = 1531.14; Mbrace 7.52; Agm = 0.02·(376.15e6/415)/135 = 134.28.
        LateralBraceInput in = example();
        in.beam = unequal(300, 20, 150, 10, 400, 8);
        cases.push_back({"axis in the top flange", in,
                         {"10700.00", "415.00", "1306091.67", "376.15", "66.86", "7893.01", "18.13", "1531.14", "7.52",
                          "134.28"}});
    }
    {
        // Bottom 400 x 25 (10000 of A = 13300, half 6650): yp = 6650/400 = 16.62 in the bottom
        // flange; Zx = 400·(16.625² + 8.375²)/2 + 1800·(175 - 16.625) + 1500·(330 - 16.625)
        // = 824443.75; h0 = 300 + 5 + 12.5 = 317.5; Iy = (10·150³ + 25·400³ + 300·6³)/12 =
        // 136151233.33, ry = 101.18; Mu = 288·824443.75/1e6 = 237.44; Lb = 0.17·101.18·694.44 =
        // 11944.59; Pbrace = 0.02·237.44·1000/317.5 = 14.96; Kbrace = (1/0.75)·2.3744e9/(11944.59·317.5)
        // = 834.79; Mbrace 4.75; Agm = 0.02·(237.44e6/317.5)/135 = 110.79.
        LateralBraceInput in = example();
        in.beam = unequal(150, 10, 400, 25, 300, 6);
        cases.push_back({"axis in the bottom flange", in,
                         {"13300.00", "317.50", "824443.75", "237.44", "101.18", "11944.59", "14.96", "834.79", "4.75",
                          "110.79"}});
    }
    {
        // Equal flanges typed as unequal: the same section, yp = 10 + 200.
        LateralBraceInput in = example();
        in.beam = unequal(200, 10, 200, 10, 400, 8);
        cases.push_back({"equal flanges typed as unequal", in,
                         {"7200.00", "410.00", "1140000.00", "328.32", "43.06", "5083.55", "16.02", "2100.32", "6.57",
                          "118.63"}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LateralBraceResult r = calculate_braces(c.in);
        const std::vector<std::string> got{f2(r.Ag), f2(r.h0), f2(r.Zx), f2(r.Mu), f2(r.ry), f2(r.Lb),
                                           f2(r.Pbrace), f2(r.Kbrace), f2(r.Mbrace), f2(r.Agm)};
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(r.Mr, r.Mu);
        EXPECT_EQ(r.Fcr, c.in.Fcr);
        EXPECT_FALSE(r.torsional);
        EXPECT_FALSE(r.hinge);
    }
}

TEST(SeismicLateralBracing, PlasticAxisOfUnequalFlanges)
{
    // See the point-brace cases: 412.17 in the top flange, 16.62 in the bottom one; equal
    // flanges typed as unequal at mid-depth 210.
    EXPECT_EQ(f2(calculate_braces([] { auto in = example(); in.beam = unequal(300, 20, 150, 10, 400, 8); return in; }()).yp),
              "412.17");
    EXPECT_EQ(f2(calculate_braces([] { auto in = example(); in.beam = unequal(150, 10, 400, 25, 300, 6); return in; }()).yp),
              "16.62");
    EXPECT_EQ(f2(calculate_braces([] { auto in = example(); in.beam = unequal(200, 10, 200, 10, 400, 8); return in; }()).yp),
              "210.00");
}

TEST(SeismicLateralBracing, TorsionalBracingAndPlasticHinge)
{
    struct Case {
        const char* name;
        LateralBraceInput in;
        std::string beta_t, beta_sec, ratio;  // kN·mm/rad (÷1000)
        std::optional<std::string> ktheta;
    };
    auto with = [](double n, double tst, double bs, double Cb) {
        LateralBraceInput in = example();
        in.torsional = {n, tst, bs};
        in.Cb = Cb;
        return in;
    };
    std::vector<Case> cases;
    // I_yeff = 2·10·200³/12 = 13333333.33; β_t = (1/0.75)·(2.4·6000/(2·200000·13333333.33))
    // ·(328.32e6)² = 388058477 N·mm/rad; β_sec = 3.3·(200000/410)·(1.5·410·8³/12 + 10·100³/12)
    // = 3.3·487.80·859573.33 = 1383703410; ratio 0.28; Ktheta = 388058477/(1 - 0.28045) = 539306560.
    cases.push_back({"two braces", with(2, 10, 100, 1.0), "388058.48", "1383703.41", "0.28", "539306.56"});
    // n 1.5 and Cb 1.5: β_t = 388058477·(2/1.5)/1.5² = 229960579; Ktheta = 229960579/(1 - 0.16619).
    cases.push_back({"n 1.5, Cb 1.5", with(1.5, 10, 100, 1.5), "229960.58", "1383703.41", "0.17", "275795.64"});
    // n 0.5: β_t = 4·388058477 = 1552233908 > β_sec: ratio 1.12, no Ktheta.
    cases.push_back({"ratio above one", with(0.5, 10, 100, 1.0), "1552233.92", "1383703.41", "1.12", std::nullopt});
    {
        // Top 300 x 20, bottom 150 x 10, web 400 x 8: yc = (6000·420 + 3200·210 + 1500·5)/10700 =
        // 299.02; t/c = (430 - 299.02)/299.02 = 0.438; Iyc = 20·300³/12 = 45e6, Iyt = 10·150³/12 =
        // 2812500; I_yeff = 45e6 + 0.438·2812500 = 46231979.61; Mu 376.15;
        // β_t = (4/3)·(14400/(2·200000·46231979.61))·(376.15e6)² = 146903130;
        // β_sec = 3.3·(200000/415)·(1.5·415·512/12 + 833333.33) = 1367541200; Ktheta = 164582840.
        LateralBraceInput in = with(2, 10, 100, 1.0);
        in.beam = unequal(300, 20, 150, 10, 400, 8);
        cases.push_back({"unequal flanges", in, "146903.13", "1367541.20", "0.11", "164582.84"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LateralBraceResult r = calculate_braces(c.in);
        ASSERT_TRUE(r.torsional);
        EXPECT_EQ(f2(r.torsional->beta_t / 1000), c.beta_t);
        EXPECT_EQ(f2(r.torsional->beta_sec / 1000), c.beta_sec);
        EXPECT_EQ(f2(r.torsional->beta_ratio), c.ratio);
        EXPECT_EQ(r.torsional->ktheta.has_value(), c.ktheta.has_value());
        if (c.ktheta && r.torsional->ktheta) {
            EXPECT_EQ(f2(*r.torsional->ktheta / 1000), *c.ktheta);
        }
    }

    // Any of n, tst, bs at zero leaves the torsional rows out.
    for (const auto& [n, tst, bs] : {std::tuple{0.0, 10.0, 100.0}, {2.0, 0.0, 100.0}, {2.0, 10.0, 0.0}}) {
        SCOPED_TRACE(std::to_string(n) + " " + std::to_string(tst) + " " + std::to_string(bs));
        EXPECT_FALSE(calculate_braces(with(n, tst, bs, 1.0)).torsional);
    }

    // The plastic-hinge zone: P = 0.06·288·1140000/410/1000 = 48.05 kN, M = 0.06·328.32 = 19.70.
    LateralBraceInput in = example();
    in.plastic_hinge = true;
    const LateralBraceResult r = calculate_braces(in);
    ASSERT_TRUE(r.hinge);
    EXPECT_EQ(f2(r.hinge->P), "48.05");
    EXPECT_EQ(f2(r.hinge->M), "19.70");
}

// The weak-axis buckling stress of the beam, with no limit on KL/r.
TEST(SeismicLateralBracing, WeakAxisBucklingStress)
{
    using kelvaron::compression::BucklingState;
    struct Case {
        double L;
        std::string slenderness, Fe, Fcr;
        BucklingState state;
    };
    // ry = 43.0607; branch limit 4.71·√(200000/240) = 135.966.
    const Case cases[] = {
        // KL/r = 10000/43.0607 = 232.23 > 200: Fe = π²·200000/232.23² = 36.60, Fcr = 0.877·Fe = 32.10.
        {10000, "232.23", "36.60", "32.10", BucklingState::Elastic},
        // 5855/43.0607 = 135.97, just above the limit: Fcr = 0.877·106.7672 = 93.63.
        {5855, "135.97", "106.77", "93.63", BucklingState::Elastic},
        // 5854/43.0607 = 135.948, just below: Fe = 106.8036, Fcr = 0.658^(240/106.8036)·240 = 93.70.
        {5854, "135.95", "106.80", "93.70", BucklingState::Inelastic},
        // 5000/43.0607 = 116.12: Fe = 146.40, Fcr = 0.658^(240/146.40)·240 = 120.84.
        {5000, "116.12", "146.40", "120.84", BucklingState::Inelastic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L);
        const WeakAxisBuckling w = calculate_fcr({example_beam(), 1.0, c.L, 200000, 240});
        EXPECT_EQ(f2(w.Ag), "7200.00");
        EXPECT_EQ(f2(w.Iy), "13350400.00");
        EXPECT_EQ(f2(w.ry), "43.06");
        EXPECT_EQ(f2(w.slenderness), c.slenderness);
        EXPECT_EQ(f2(w.Fe), c.Fe);
        EXPECT_EQ(f2(w.Fcr), c.Fcr);
        EXPECT_EQ(w.state, c.state);
    }
    // The shared column curve keeps its limit of 200 unless told otherwise.
    using kelvaron::compression::compressive_strength_from_slenderness;
    EXPECT_FALSE(compressive_strength_from_slenderness(232.23, 7200, 200000, 240).valid());
    EXPECT_TRUE(compressive_strength_from_slenderness(200.0, 7200, 200000, 240).valid());
    EXPECT_TRUE(compressive_strength_from_slenderness(232.23, 7200, 200000, 240,
                                                      kelvaron::compression::kNoSlendernessLimit)
                    .valid());
}

TEST(SeismicLateralBracing, Refusals)
{
    struct Case {
        const char* name;
        LateralBraceInput in;
        std::string code;
    };
    std::vector<Case> cases;
    auto changed = [](auto change) {
        LateralBraceInput in = example();
        change(in);
        return in;
    };
    cases.push_back({"bf 0", changed([](auto& in) { in.beam.bf = 0; }), "bf_not_positive"});
    cases.push_back({"tw negative", changed([](auto& in) { in.beam.tw = -8; }), "tw_not_positive"});
    cases.push_back({"unequal, tf_bot 0",
                     changed([](auto& in) { in.beam = unequal(300, 20, 150, 0, 400, 8); }), "tf_bot_not_positive"});
    // An equal-flange beam does not read the unequal plates, and the reverse.
    cases.push_back({"the other plates stay unread",
                     changed([](auto& in) { in.beam.bf_top = -1; }), "none"});
    cases.push_back({"Fcr 0", changed([](auto& in) { in.Fcr = 0; }), "Fcr_not_positive"});
    cases.push_back({"Cb 0", changed([](auto& in) { in.Cb = 0; }), "Cb_not_positive"});
    cases.push_back({"n negative", changed([](auto& in) { in.torsional = {-1, 10, 100}; }), "n_negative"});
    cases.push_back({"overflow", changed([](auto& in) { in.beam.bf = 1e200; }), "result_not_finite"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal([&] { calculate_braces(c.in); }), c.code);
    }
}

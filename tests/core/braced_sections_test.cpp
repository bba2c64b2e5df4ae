// Brace sections of the chevron designer: properties, seismic
// width-to-thickness limits, compressive and tensile strength, and the
// brace-type pairing. Material throughout: E 200000, Fy 360, Ry 1.15 unless a
// row says otherwise; √(E/(Ry·Fy)) = √(200000/414) = 21.98.
#include "core/braced/section_calculators.h"

#include "core/common/numbers.h"
#include "rule_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace kelvaron::braced;
using kelvaron::format_fixed;
using kelvaron::test_support::refusal;

namespace {

std::string shown(const Number& v) { return v ? format_fixed(*v) : "absent"; }

const BraceMaterial kSteel{200000.0, 360.0, 1.15};

BraceMember member(double L, SystemType system = SystemType::SCBF, double Pu = 0, double K = 1.0)
{
    BraceMember m;
    m.L = L;
    m.K = K;
    m.material = kSteel;
    m.system = system;
    m.Pu_compression = Pu;
    return m;
}

}  // namespace

// Limits: webs 1.49·21.98 = 32.75; flanges and legs 0.38·21.98 = 8.35 (OCBF),
// 0.30·21.98 = 6.59 (SCBF); box walls 0.76·21.98 = 16.70, 0.65·21.98 = 14.29.
TEST(BracedSections, SeismicLimits)
{
    const double root = seismic_root(200000, 1.15, 360);
    EXPECT_EQ(format_fixed(root), "21.98");
    EXPECT_EQ(format_fixed(kWebLimitFactor * root), "32.75");
    EXPECT_EQ(format_fixed(kFlangeLimitFactorMd * root), "8.35");
    EXPECT_EQ(format_fixed(kFlangeLimitFactorHd * root), "6.59");
    EXPECT_EQ(format_fixed(kBoxWallLimitFactorMd * root), "16.70");
    EXPECT_EQ(format_fixed(kBoxWallLimitFactorHd * root), "14.29");
    EXPECT_EQ(refusal([] { seismic_root(200000, 1.15, 0); }), "yield_stress_not_positive");
    EXPECT_EQ(refusal([] { seismic_root(0, 1.15, 360); }), "elastic_modulus_not_positive");
    EXPECT_EQ(refusal([] { seismic_root(200000, 0, 360); }), "expected_yield_ratio_not_positive");
}

// Box B 100, t 10: Ag = 4·10·90 = 3600; I = (100⁴ − 80⁴)/12 = 4920000;
// r = √(4920000/3600) = 36.97; Z = (100³ − 80³)/4 = 122000; h/t = 80/10 = 8.
// L 3000: KL/r = 3000/36.97 = 81.15, Fe = π²·200000/81.15² = 299.74,
// Fcr = 0.658^(360/299.74)·360 = 217.76, Fcre = 0.658^(414/299.74)·414 = 232.24,
// Pn = 217.76·3.6 = 783.95, φPn = 705.56.
TEST(BracedSections, Box)
{
    const auto r = calculate_box_properties({100, 10, Axis::X}, member(3000));
    EXPECT_EQ(format_fixed(r.Ag), "3600.00");
    EXPECT_EQ(format_fixed(r.Ix), "4920000.00");
    EXPECT_EQ(format_fixed(r.Iy), "4920000.00");
    EXPECT_EQ(format_fixed(r.rx), "36.97");
    EXPECT_EQ(shown(r.Zx), "122000.00");
    EXPECT_EQ(shown(r.Zy), "122000.00");
    EXPECT_EQ(format_fixed(r.x_c), "50.00");
    EXPECT_EQ(format_fixed(r.element.ratio), "8.00");
    EXPECT_EQ(format_fixed(r.element.limit), "14.29");
    EXPECT_TRUE(r.warnings.empty());
    EXPECT_EQ(shown(r.strength.KLr), "81.15");
    EXPECT_EQ(shown(r.strength.Fcr), "217.76");
    EXPECT_EQ(shown(r.strength.Fcre), "232.24");
    EXPECT_EQ(shown(r.strength.Pn), "783.95");
    EXPECT_EQ(shown(r.strength.phiPn), "705.56");
    // Both axes give the same strength (rx = ry).
    EXPECT_EQ(shown(calculate_box_properties({100, 10, Axis::Y}, member(3000)).strength.Pn), "783.95");

    // Wall (B − 2t)/t against 14.29 (SCBF) and 16.70 (OCBF): B 100, t 6 gives
    // 88/6 = 14.67, above the first only.
    EXPECT_TRUE(has_warning(calculate_box_properties({100, 6}, member(3000)).warnings,
                            WarningKind::box_wall_slenderness));
    EXPECT_FALSE(has_warning(calculate_box_properties({100, 6}, member(3000, SystemType::OCBF)).warnings,
                             WarningKind::box_wall_slenderness));

    EXPECT_EQ(refusal([] { calculate_box_properties({100, 0}, member(3000)); }), "t_not_positive");
    EXPECT_EQ(refusal([] { calculate_box_properties({100, 50}, member(3000)); }), "box_wall_too_thick");
    EXPECT_EQ(refusal([] {
                  BraceMember m = member(3000);
                  m.material.Fy = 0;
                  calculate_box_properties({100, 10}, m);
              }),
              "yield_stress_not_positive");
}

// I d 300, bf 150, tw 7.1, tf 10.7, h = 300 − 21.4 = 278.6:
// Ag = 2·150·10.7 + 278.6·7.1 = 3210 + 1978.06 = 5188.06;
// Iy = (2·10.7·150³ + 278.6·7.1³)/12 = (72225000 + 99714.0)/12 = 6027059.50;
// ry = √(6027059.50/5188.06) = 34.08; Zy = 10.7·150²/2 + 278.6·7.1²/4 = 120375 +
// 3511.06 = 123886.06; Zx = 150·10.7·289.3 + 7.1·278.6²/4 = 464326.5 + 137771.88
// = 602098.38. Flange b/tf = 75/10.7 = 7.01: above 6.59 (SCBF), below 8.35
// (OCBF). Web h/tw = 278.6/7.1 = 39.24 above 32.75 under both.
// L 3000 about the weak axis: KL/r = 88.02, Fe = 254.79, Fcr = 199.28, Pn = 1033.90.
TEST(BracedSections, ISectionAndItsFlangeWarning)
{
    const auto r = calculate_i_section_properties({300, 150, 7.1, 10.7}, member(3000));
    EXPECT_EQ(format_fixed(r.Ag), "5188.06");
    EXPECT_EQ(format_fixed(r.Iy), "6027059.50");
    EXPECT_EQ(format_fixed(r.ry), "34.08");
    EXPECT_EQ(shown(r.Zy), "123886.06");
    EXPECT_EQ(shown(r.Zx), "602098.38");
    EXPECT_EQ(format_fixed(r.x_c), "75.00");
    EXPECT_EQ(format_fixed(r.y_c), "150.00");
    EXPECT_EQ(format_fixed(r.element.ratio), "7.01");
    EXPECT_EQ(format_fixed(r.web->ratio), "39.24");
    ASSERT_EQ(r.warnings.size(), 2u);
    EXPECT_EQ(r.warnings[0].kind, WarningKind::web_slenderness);
    EXPECT_EQ(r.warnings[1].kind, WarningKind::flange_slenderness);
    EXPECT_EQ(format_fixed(r.warnings[1].values[1]), "6.59");
    EXPECT_EQ(shown(r.strength.KLr), "88.02");
    EXPECT_EQ(shown(r.strength.Pn), "1033.90");

    const auto o = calculate_i_section_properties({300, 150, 7.1, 10.7}, member(3000, SystemType::OCBF));
    EXPECT_FALSE(has_warning(o.warnings, WarningKind::flange_slenderness));
    EXPECT_TRUE(has_warning(o.warnings, WarningKind::web_slenderness));
    EXPECT_EQ(format_fixed(o.element.limit), "8.35");

    EXPECT_EQ(refusal([] { calculate_i_section_properties({300, 150, 7.1, 0}, member(3000)); }), "tf_not_positive");
    EXPECT_EQ(refusal([] { calculate_i_section_properties({20, 150, 7.1, 10}, member(3000)); }),
              "web_height_not_positive");
}

// Channel hw 200, tw 8, bf 80, tf 11 (the one channel geometry of the
// program): h = 222, Af = 880, Aw = 1776, Ag = 3536;
// x_c = (2·880·48 + 1776·4)/3536 = 91584/3536 = 25.90;
// Iy = 2·(11·80³/12 + 880·(48 − 25.90)²) + 222·8³/12 + 1776·(25.90 − 4)² = 2659527.63;
// ry = √(2659527.63/3536) = 27.42; Ix = 2·(80·11³/12 + 880·105.5²) + 8·222³/12
// = 26901018.67, rx = 87.22.
// The flange stands out from the web: b/tf = 80/11 = 7.27 > 6.59 warns under
// SCBF (half the width, 3.64, would not); hw/tw = 25 is within 32.75.
// L 2000: KL/r = 2000/27.42 = 72.93, Fe = 371.16, Fcr = 239.88, Pn = 848.22.
TEST(BracedSections, ChannelFlangeIsAnOutstandingLeg)
{
    const auto r = calculate_channel_properties({200, 8, 80, 11}, member(2000));
    EXPECT_EQ(format_fixed(r.Ag), "3536.00");
    EXPECT_EQ(format_fixed(r.x_c), "25.90");
    EXPECT_EQ(format_fixed(r.y_c), "0.00");
    EXPECT_EQ(format_fixed(r.Iy), "2659527.63");
    EXPECT_EQ(format_fixed(r.Ix), "26901018.67");
    EXPECT_EQ(format_fixed(r.ry), "27.42");
    EXPECT_EQ(format_fixed(r.element.ratio), "7.27");
    EXPECT_EQ(format_fixed(r.web->ratio), "25.00");
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_EQ(r.warnings[0].kind, WarningKind::flange_slenderness);
    EXPECT_EQ(shown(r.strength.KLr), "72.93");
    EXPECT_EQ(shown(r.strength.Pn), "848.22");
    // bf 70: 70/11 = 6.36 within 6.59.
    EXPECT_TRUE(calculate_channel_properties({200, 8, 70, 11}, member(2000)).warnings.empty());
    EXPECT_EQ(refusal([] { calculate_channel_properties({200, 0, 80, 11}, member(2000)); }), "tw_not_positive");
}

// Angle 100 × 75 × 8: Ag = 800 + 67·8 = 1336, rx = 31.77, ry = 22.16, rz = 16.17.
// Longer leg, L 2000: ra = ry, λa = 2000/22.16 = 90.25 > 80, KL/r = 32 + 1.25·90.25
// = 144.81 (above 4·√(E/Fy) = 94.28: warned), Fe = 94.13, elastic (above 111.02):
// Fcr = Fcre = 0.877·94.13 = 82.55, Pn = 82.55·1.336 = 110.29.
// Shorter leg, L 2000: ra = rx, λa = 62.95 ≤ 75, 60 + 0.8·62.95 = 110.36, plus
// 6·((100/75)² − 1) = 4.67 gives 115.02, above 0.82·2000/16.17 = 101.41; Fe = 149.19,
// Fcr = 0.877·149.19 = 130.84, Pn = 174.80. K·L/rx would be 62.95: not used.
// Legs: bl/t = 12.5 > 6.59 and 8.35.
TEST(BracedSections, SingleAngleTakesTheEffectiveSlenderness)
{
    struct Case {
        AngleLeg leg;
        const char *klr, *fcr, *pn;
        bool slender;
    };
    const Case cases[] = {
        {AngleLeg::LongerLeg, "144.81", "82.55", "110.29", true},
        {AngleLeg::ShorterLeg, "115.02", "130.84", "174.80", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.klr);
        // K 2 does not enter.
        const auto r = calculate_single_angle_properties({100, 75, 8, c.leg}, member(2000, SystemType::SCBF, 0, 2.0));
        EXPECT_EQ(format_fixed(r.Ag), "1336.00");
        EXPECT_EQ(format_fixed(r.rx), "31.77");
        EXPECT_EQ(format_fixed(r.ry), "22.16");
        EXPECT_EQ(shown(r.rz), "16.17");
        EXPECT_EQ(shown(r.Zx), "absent");
        EXPECT_EQ(shown(r.bl_t), "12.50");
        EXPECT_EQ(shown(r.bs_t), "9.38");
        EXPECT_EQ(shown(r.effective_slenderness), c.klr);
        EXPECT_EQ(shown(r.strength.KLr), c.klr);
        EXPECT_EQ(shown(r.strength.Fcr), c.fcr);
        EXPECT_EQ(shown(r.strength.Pn), c.pn);
        EXPECT_EQ(r.strength.state, kelvaron::compression::BucklingState::Elastic);
        EXPECT_TRUE(has_warning(r.warnings, WarningKind::angle_leg_slenderness));
        EXPECT_EQ(has_warning(r.warnings, WarningKind::slenderness_above_limit), c.slender);
    }
    // Above 200 (longer leg, L 4000: 32 + 1.25·180.50 = 257.62): the properties
    // stay, the strength fails.
    const auto far = calculate_single_angle_properties({100, 75, 8}, member(4000));
    EXPECT_EQ(format_fixed(far.Ag), "1336.00");
    ASSERT_TRUE(far.strength.failure);
    EXPECT_EQ(far.strength.failure->code, "slenderness_above_200");
    EXPECT_EQ(format_fixed(far.strength.failure->values[0]), "257.62");
    EXPECT_EQ(shown(far.strength.Pn), "absent");

    EXPECT_EQ(refusal([] { calculate_single_angle_properties({100, 75, 0}, member(2000)); }), "t_not_positive");
    EXPECT_EQ(refusal([] { calculate_single_angle_properties({75, 100, 8}, member(2000)); }), "angle_legs_swapped");
    EXPECT_EQ(refusal([] { calculate_single_angle_properties({100, 8, 8}, member(2000)); }), "angle_leg_too_short");
}

// The default storey's brace: L 5630.50, K 1, ry 68.57, Ag 8375:
// KL/r = 5630.50/68.57 = 82.11; Fe = π²·200000/82.11² = 292.76; λc = 111.02, so
// Fcr = 0.658^(360/292.76)·360 = 215.17; Fcre = 0.658^(414/292.76)·414 = 229.06;
// Pn = 215.17·8.375 = 1802.02; φPn = 1621.82 ≥ 1200.
TEST(BracedStrength, CompressionExamples)
{
    BraceBucklingInput in;
    in.L = std::hypot(4200.0, 3750.0);
    in.K = 1;
    in.rx = 50;
    in.ry = 68.57;
    in.Ag = 8375;
    in.axis = Axis::Y;
    in.material = kSteel;
    in.Pu_compression = 1200;
    const auto r = calculate_compressive_strength(in);
    EXPECT_TRUE(r.valid());
    EXPECT_EQ(shown(r.KLr), "82.11");
    EXPECT_EQ(shown(r.Fe), "292.76");
    EXPECT_EQ(shown(r.Fcr), "215.17");
    EXPECT_EQ(shown(r.Fcre), "229.06");
    EXPECT_EQ(shown(r.Pn), "1802.02");
    EXPECT_EQ(shown(r.phiPn), "1621.82");
    EXPECT_EQ(shown(r.lambda_c), "111.02");
    EXPECT_EQ(shown(r.slenderness_limit), "94.28");
    EXPECT_EQ(r.state, kelvaron::compression::BucklingState::Inelastic);
    EXPECT_EQ(r.status, CheckStatus::Ok);
    EXPECT_TRUE(r.warnings.empty());
    // X takes rx: 5630.50/50 = 112.61, beyond λc: elastic.
    in.axis = Axis::X;
    EXPECT_EQ(calculate_compressive_strength(in).state, kelvaron::compression::BucklingState::Elastic);

    // φPn against Pu: equal is OK, just above is NG.
    in.axis = Axis::Y;
    const double phiPn = *r.phiPn;
    in.Pu_compression = phiPn;
    EXPECT_EQ(calculate_compressive_strength(in).status, CheckStatus::Ok);
    in.Pu_compression = phiPn + 0.01;
    EXPECT_EQ(calculate_compressive_strength(in).status, CheckStatus::NotOk);
}

// From the slenderness, Ag 8375:
// 105: above 94.28 (warned), within 111.02 so inelastic for Fcr and Fcre alike:
//   Fe = π²·200000/105² = 179.04, Fcr = 0.658^(360/179.04)·360 = 155.17,
//   Fcre = 0.658^(414/179.04)·414 = 157.28 (Ry·Fy/Fe = 2.31), Pn = 1299.54.
// 200: Fe = 49.35, elastic: Fcr = Fcre = 0.877·49.35 = 43.28, Pn = 362.46.
// 200.01: no strength.
// Either side of 4·√(E/Fy) = 94.28 (the warning) and λc = 111.02 (the branch):
// 94.28: Fe = 222.07, Fcr = 0.658^(360/222.07)·360 = 182.65,
//   Fcre = 0.658^(414/222.07)·414 = 189.72, Pn = 1529.72, not warned;
// 94.29: Fe = 222.02, Fcr = 182.63, Fcre = 189.69, Pn = 1529.50, warned;
// 111.01: Fe = 160.18, Fcr = 0.658^2.247·360 = 140.53, Fcre = 0.658^2.585·414 =
//   140.34, Pn = 1176.94;
// 111.03: Fe = 160.12, elastic: Fcr = Fcre = 0.877·160.12 = 140.43, Pn = 1176.07.
TEST(BracedStrength, SlendernessLimits)
{
    using kelvaron::compression::BucklingState;
    struct Case {
        double klr;
        const char *fe, *fcr, *fcre, *pn;
        BucklingState state;
        bool warned;
        const char* failure;
    };
    const Case cases[] = {
        {105, "179.04", "155.17", "157.28", "1299.54", BucklingState::Inelastic, true, ""},
        {94.28, "222.07", "182.65", "189.72", "1529.72", BucklingState::Inelastic, false, ""},
        {94.29, "222.02", "182.63", "189.69", "1529.50", BucklingState::Inelastic, true, ""},
        {111.01, "160.18", "140.53", "140.34", "1176.94", BucklingState::Inelastic, true, ""},
        {111.03, "160.12", "140.43", "140.43", "1176.07", BucklingState::Elastic, true, ""},
        {200, "49.35", "43.28", "43.28", "362.46", BucklingState::Elastic, true, ""},
        {200.01, "absent", "absent", "absent", "absent", BucklingState::Invalid, true, "slenderness_above_200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.klr);
        const auto r = compressive_strength_from_slenderness(c.klr, 8375, kSteel, 0);
        EXPECT_EQ(shown(r.Fe), c.fe);
        EXPECT_EQ(shown(r.Fcr), c.fcr);
        EXPECT_EQ(shown(r.Fcre), c.fcre);
        EXPECT_EQ(shown(r.Pn), c.pn);
        EXPECT_EQ(r.state, c.state);
        EXPECT_EQ(r.failure ? r.failure->code : "", c.failure);
        if (!r.failure) {
            EXPECT_EQ(has_warning(r.warnings, WarningKind::slenderness_above_limit), c.warned);
        }
    }
}

TEST(BracedStrength, CompressionRefusalsInOrder)
{
    struct Case {
        const char* what;
        double L, K, ry, Ag, Fy, E;
        const char* code;
        double value;
    };
    const Case cases[] = {
        {"L 0", 0, 1, 68.57, 8375, 360, 200000, "brace_length_not_positive", 0},
        {"K 0", 5000, 0, 68.57, 8375, 360, 200000, "effective_length_factor_not_positive", 0},
        {"K negative before r 0", 5000, -1, 0, 8375, 360, 200000, "effective_length_factor_not_positive", -1},
        {"r 0", 5000, 1, 0, 8375, 360, 200000, "radius_of_gyration_not_positive", 0},
        // 13715/68.57 = 200.01 before Fy is looked at.
        {"KL/r 200.01", 13715, 1, 68.57, 8375, 0, 200000, "slenderness_above_200", 13715 / 68.57},
        {"Fy 0", 5000, 1, 68.57, 8375, 0, 200000, "yield_stress_not_positive", 0},
        {"E negative", 5000, 1, 68.57, 8375, 360, -200000, "elastic_modulus_not_positive", -200000},
        {"Ag 0", 5000, 1, 68.57, 0, 360, 200000, "area_not_positive", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BraceBucklingInput in;
        in.L = c.L;
        in.K = c.K;
        in.rx = in.ry = c.ry;
        in.Ag = c.Ag;
        in.material = {c.E, c.Fy, 1.15};
        const auto r = calculate_compressive_strength(in);
        ASSERT_TRUE(r.failure);
        EXPECT_EQ(r.failure->code, c.code);
        EXPECT_DOUBLE_EQ(r.failure->values.at(0), c.value);
        EXPECT_FALSE(r.Pn);
        EXPECT_EQ(r.status, CheckStatus::NotComputed);
    }
}

// φPn = 0.9·Fy·Ag: 0.9·360·8375/1000 = 2713.50 (the expected yield does not
// enter: 0.9·1.15·360·8375 would be 3120.52); Ry·Fy·Ag = 3467.25 is the force
// a yielding brace delivers.
TEST(BracedStrength, Tension)
{
    const auto r = calculate_tensile_strength({8375, 360, 1000});
    EXPECT_EQ(shown(r.phiPn_tension), "2713.50");
    EXPECT_EQ(r.status, CheckStatus::Ok);
    EXPECT_EQ(calculate_tensile_strength({8375, 360, 2713.5}).status, CheckStatus::Ok);
    EXPECT_EQ(calculate_tensile_strength({8375, 360, 2713.51}).status, CheckStatus::NotOk);
    EXPECT_EQ(calculate_tensile_strength({0, 360, 0}).failure->code, "area_not_positive");
    EXPECT_EQ(calculate_tensile_strength({8375, 0, 0}).failure->code, "yield_stress_not_positive");
    EXPECT_EQ(format_fixed(expected_tensile_force(1.15, 360, 8375)), "3467.25");
}

TEST(BracedPairing, InvertVUnderVBecomesAModifyPair)
{
    using T = BraceType;
    struct Case {
        std::vector<BraceType> types;
        std::vector<std::pair<int, int>> pairs;
        std::vector<BraceType> after;
    };
    const Case cases[] = {
        {{T::V, T::InvertV, T::V, T::V}, {{2, 3}}, {T::V, T::ModifyBrace, T::ModifyBrace, T::V}},
        {{T::InvertV, T::V, T::V}, {{1, 2}}, {T::ModifyBrace, T::ModifyBrace, T::V}},
        {{T::InvertV, T::V, T::InvertV, T::V}, {{1, 2}, {3, 4}},
         {T::ModifyBrace, T::ModifyBrace, T::ModifyBrace, T::ModifyBrace}},
        {{T::V, T::InvertV}, {}, {T::V, T::InvertV}},
        {{T::InvertV}, {}, {T::InvertV}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.types.size());
        DataManager dm;
        dm.delete_floor(0);
        for (BraceType t : c.types) dm.add_floor(default_floor(t));
        const auto u = update_brace_types(dm);
        EXPECT_EQ(u.modified_floors, c.pairs);
        ASSERT_EQ(u.warnings.size(), c.pairs.size());
        for (std::size_t k = 0; k < c.pairs.size(); ++k) {
            EXPECT_EQ(u.warnings[k].kind, WarningKind::modify_pair_formed);
            EXPECT_EQ(u.warnings[k].values, (std::vector<double>{double(c.pairs[k].first), double(c.pairs[k].second)}));
            EXPECT_EQ(dm.floor(c.pairs[k].first - 1).brace.modify_role, ModifyRole::Lower);
            EXPECT_EQ(dm.floor(c.pairs[k].second - 1).brace.modify_role, ModifyRole::Upper);
        }
        for (std::size_t k = 0; k < c.after.size(); ++k) EXPECT_EQ(dm.floor(int(k)).brace.brace_type, c.after[k]);
        // Run again: nothing changes.
        EXPECT_TRUE(update_brace_types(dm).modified_floors.empty());
    }
}

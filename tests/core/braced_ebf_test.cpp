#include "core/braced/ebf_checks.h"
#include "core/braced/ebf_loads.h"
#include "core/braced/ebf_section.h"

#include "rule_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace kelvaron::braced;
using kelvaron::test_support::refusal;
namespace seismic = kelvaron::seismic;
namespace compression = kelvaron::compression;

namespace {

const char* const kMoment = "Steel Moment Frame (\u03A90=3)";
const char* const kBraced = "Steel Braced Frame (\u03A90=2)";
const char* const kDual = "Dual System (\u03A90=2.5)";
const char* const kDualCombined = "Dual/Combined System (\u03A90=2.5)";

EbfLoadInput combined(EbfLoadMode mode, const seismic::SeismicLoads& loads, const char* x = kBraced,
                      const char* y = kBraced,
                      seismic::EarthquakeType eq = seismic::EarthquakeType::WithOverstrength)
{
    EbfLoadInput in;
    in.mode = mode;
    in.earthquake = eq;
    in.system_x = x;
    in.system_y = y;
    in.cases = {loads, loads, loads};
    return in;
}

// I link 150/10/8/300: h = 320, Ag = 2·150·10 + 300·8 = 5400.
EbfSectionInput i_section(double bf = 150, double tf = 10, double tw = 8, double hw = 300)
{
    EbfSectionInput s;
    s.shape = EbfShape::IShape;
    s.bf = bf;
    s.tf = tf;
    s.tw = tw;
    s.hw = hw;
    return s;
}

EbfSectionInput box_section(double B, double t)
{
    EbfSectionInput s;
    s.shape = EbfShape::Box;
    s.B = B;
    s.t = t;
    return s;
}

const EbfMaterial kSteel{360.0, 200000.0, 1.15};
// sqrt(E/(Ry Fy)) = sqrt(200000/414) = 21.97934
const double kRoot = std::sqrt(200000.0 / 414.0);

EbfLinkInput base_link(double e = 1000, double Pu = 0, double Vu = 200, double Mu = 150)
{
    EbfLinkInput in;
    in.section = i_section();
    in.material = kSteel;
    in.e = e;
    in.H = 4200;
    in.L_beam = 7500;
    in.delta_e = 10;
    in.Fy_stif = 360;
    in.Ew = 430;
    in.forces.Pu = Pu;
    in.forces.Vu = Vu;
    in.forces.Mu = Mu;
    return in;
}

bool has_note(const std::vector<EbfNoteEntry>& notes, EbfNote n)
{
    for (const auto& e : notes)
        if (e.note == n) return true;
    return false;
}

const EbfNoteEntry* find_note(const std::vector<EbfNoteEntry>& notes, EbfNote n)
{
    for (const auto& e : notes)
        if (e.note == n) return &e;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- forces

TEST(EbfRequiredForces, CombinationModesAndSystems)
{
    // D 100, L 50, S 10, Ex 40, Ey 20, Ev 5.
    const seismic::SeismicLoads loads{100, 50, 10, 40, 20, 5};
    struct Case {
        const char* name;
        EbfLoadInput in;
        double Pu;
    };
    const Case cases[] = {
        // a1 = 120 + 50 + 2·40 + 2·0.3·20 + 5 + 0.2·10 = 269 (the largest magnitude; b1 = 187)
        {"braced, with Ev", combined(EbfLoadMode::WithVertical, loads), 269},
        // c1 = 141 + 25 + 80 + 12 + 2 = 260 (d1 = 69 + 80 + 12 = 161)
        {"braced, without Ev", combined(EbfLoadMode::WithoutVertical, loads), 260},
        // Ω0 = 1: a1 = 120 + 50 + 40 + 6 + 5 + 2 = 223
        {"without overstrength", combined(EbfLoadMode::WithVertical, loads, kBraced, kBraced,
                                          seismic::EarthquakeType::WithoutOverstrength), 223},
        // Without Ω0 no label is read: an unknown one is no refusal.
        {"without overstrength, unknown label", combined(EbfLoadMode::WithVertical, loads, "x", kDualCombined,
                                                         seismic::EarthquakeType::WithoutOverstrength), 223},
        // Ω0y = 2.5: 120 + 50 + 80 + 0.3·20·2.5 = 15 + 5 + 2 = 272
        {"braced X, dual Y", combined(EbfLoadMode::WithVertical, loads, kBraced, kDual), 272},
        // Ω0x = 3, Ω0y = 2: 120 + 50 + 120 + 12 + 5 + 2 = 309
        {"moment X, braced Y", combined(EbfLoadMode::WithVertical, loads, kMoment, kBraced), 309},
        // Ω0x = 2, Ω0y = 3: 120 + 50 + 80 + 18 + 5 + 2 = 275
        {"braced X, moment Y", combined(EbfLoadMode::WithVertical, loads, kBraced, kMoment), 275},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EbfRequiredForces f = ebf_required_forces(c.in);
        EXPECT_NEAR(f.Pu, c.Pu, 1e-9);
        EXPECT_NEAR(f.Vu, c.Pu, 1e-9);  // the same cases as shear and moment
        EXPECT_NEAR(f.Mu, c.Pu, 1e-9);
    }
}

TEST(EbfRequiredForces, LargestMagnitudeKeepsItsSign)
{
    struct Case {
        const char* name;
        EbfLoadMode mode;
        seismic::SeismicLoads loads;
        double expected;
    };
    const Case cases[] = {
        // Every a value 1.2·(−100) = −120, every b value −90: the most negative governs.
        {"dead −100 with Ev", EbfLoadMode::WithVertical, {-100, 0, 0, 0, 0, 0}, -120},
        // c values 1.41·(−100) = −141, d values −69.
        {"dead −100 without Ev", EbfLoadMode::WithoutVertical, {-100, 0, 0, 0, 0, 0}, -141},
        // D −10, Ex 100, Ω0 2: a = −12 ± 200 (188, −212), b = −9 ± 200 (191, −209): −212.
        {"negative beats positive", EbfLoadMode::WithVertical, {-10, 0, 0, 100, 0, 0}, -212},
        // D 10: a = 12 ± 200 (212, −188), b = 9 ± 200 (209, −191): 212.
        {"positive beats negative", EbfLoadMode::WithVertical, {10, 0, 0, 100, 0, 0}, 212},
        // D 100, Ex 200, Ω0 2: a3 = 120 − 400 = −280, b3 = 90 − 400 = −310, a1 = 520: 520.
        {"b set below, a set above", EbfLoadMode::WithVertical, {100, 0, 0, 200, 0, 0}, 520},
        // D 0, Ev 5 only: a1 = +5 and a5 = −5 of equal magnitude: the first, +5.
        {"equal magnitudes: the first", EbfLoadMode::WithVertical, {0, 0, 0, 0, 0, 5}, 5},
        // Without Ev the vertical case does not enter: every c and d value 0.
        {"Ev left out", EbfLoadMode::WithoutVertical, {0, 0, 0, 0, 0, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EbfRequiredForces f = ebf_required_forces(combined(c.mode, c.loads));
        EXPECT_NEAR(f.Pu, c.expected, 1e-9);
        EXPECT_NEAR(f.Vu, c.expected, 1e-9);
        EXPECT_NEAR(f.Mu, c.expected, 1e-9);
    }
}

// Each set is formed with X primary and with Y primary (a9..a16, b9..b16,
// c5..c8, d5..d8); the largest magnitude over both governs, sign kept.
TEST(EbfRequiredForces, EitherDirectionMayGovern)
{
    struct Case {
        const char* name;
        EbfLoadInput in;
        double expected;
    };
    const Case cases[] = {
        // X governs: a1 = 172 + 80 + 12 + 5 = 269; Y primary at most a9 = 172 + 24 + 40 + 5 = 241.
        {"with Ev, X governs", combined(EbfLoadMode::WithVertical, {100, 50, 10, 40, 20, 5}), 269},
        // Y governs: a9 = 172 + 0.3·20·2 + 40·2 + 5 = 269; X primary alone a1 = 172 + 40 + 24 + 5 = 241.
        {"with Ev, Y governs", combined(EbfLoadMode::WithVertical, {100, 50, 10, 20, 40, 5}), 269},
        // X governs: c1 = 168 + 80 + 12 = 260; Y primary c5 = 168 + 24 + 40 = 232.
        {"without Ev, X governs", combined(EbfLoadMode::WithoutVertical, {100, 50, 10, 40, 20, 5}), 260},
        // Y governs: c5 = 168 + 12 + 80 = 260; X primary alone c1 = 168 + 40 + 24 = 232.
        {"without Ev, Y governs", combined(EbfLoadMode::WithoutVertical, {100, 50, 10, 20, 40, 5}), 260},
        // Ω0x 2, Ω0y 3: a9 = 172 + 24 + 90 + 5 = 291 over a1 = 172 + 80 + 27 + 5 = 284.
        {"braced X, moment Y, Y governs", combined(EbfLoadMode::WithVertical, {100, 50, 10, 40, 30, 5}, kBraced, kMoment),
         291},
        // Ω0x 3, Ω0y 2, mirrored: a1 = 172 + 90 + 24 + 5 = 291 over a9 = 172 + 27 + 80 + 5 = 284.
        {"moment X, braced Y, X governs", combined(EbfLoadMode::WithVertical, {100, 50, 10, 30, 40, 5}, kMoment, kBraced),
         291},
        // D −10, Ey 100 without Ev: Y primary d = −6.9 ± 200, c = −14.1 ± 200 (c6 −214.1 is
        // the largest magnitude); X primary alone at most 14.1 + 60 = 74.1 (c3 −74.1).
        {"without Ev, Y governs in tension", combined(EbfLoadMode::WithoutVertical, {-10, 0, 0, 0, 100, 0}), -214.1},
        // Ex 100 alone, with Ev: a1 = +200 and a3 = −200, the first: +200; Y primary ±60 only.
        {"equal magnitudes: the first", combined(EbfLoadMode::WithVertical, {0, 0, 0, 100, 0, 0}), 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EbfRequiredForces f = ebf_required_forces(c.in);
        EXPECT_NEAR(f.Pu, c.expected, 1e-9);
        EXPECT_NEAR(f.Vu, c.expected, 1e-9);
        EXPECT_NEAR(f.Mu, c.expected, 1e-9);
    }
}

TEST(EbfRequiredForces, ManualInputAndRefusals)
{
    EbfLoadInput manual;
    manual.mode = parse_ebf_load_mode("Manual Input");
    manual.system_x = "no system";  // not read in the manual mode
    manual.Pu = 0;
    manual.Vu = 200;
    manual.Mu = -150;
    const EbfRequiredForces f = ebf_required_forces(manual);
    EXPECT_EQ(f.Pu, 0);
    EXPECT_EQ(f.Vu, 200);
    EXPECT_EQ(f.Mu, -150);
    EXPECT_EQ(f.omega.x, 1.0);

    EXPECT_EQ(parse_ebf_load_mode("With Vertical Component"), EbfLoadMode::WithVertical);
    EXPECT_EQ(parse_ebf_load_mode("Without Vertical Component"), EbfLoadMode::WithoutVertical);
    EXPECT_EQ(parse_ebf_load_mode("Other"), EbfLoadMode::Manual);

    const seismic::SeismicLoads loads{100, 50, 10, 40, 20, 5};
    // The label of the load-combination window is not one of this designer's.
    EXPECT_EQ(refusal([&] { ebf_required_forces(combined(EbfLoadMode::WithVertical, loads, kBraced, kDualCombined)); }),
              "unknown_lateral_system");
    EXPECT_EQ(refusal([&] { ebf_required_forces(combined(EbfLoadMode::WithoutVertical, loads, "Braced", kBraced)); }),
              "unknown_lateral_system");
    try {
        ebf_required_forces(combined(EbfLoadMode::WithVertical, loads, kBraced, kDualCombined));
    } catch (const kelvaron::RuleError& e) {
        ASSERT_EQ(e.values().size(), 1u);
        EXPECT_EQ(e.values()[0], 1.0);  // the Y direction
    }
    manual.Pu = std::nan("");
    EXPECT_EQ(refusal([&] { ebf_required_forces(manual); }), "typed_force_not_finite");
}

// -------------------------------------------------------------- sections

TEST(EbfSection, PropertiesOfBothShapes)
{
    struct Case {
        const char* name;
        EbfSectionInput s;
        double Ag, Ix, Iy, rx, ry, Zx, Zy, Alw;
    };
    const Case cases[] = {
        // h = 320; Ix = (150·320³ − 142·300³)/12 = (4915200000 − 3834000000)/12 = 90100000;
        // Iy = (2·10·150³ + 300·8³)/12 = 67653600/12 = 5637800; Zx = 150·10·310 + 8·300²/4 = 645000;
        // Zy = 150²·10/2 + 8²·300/4 = 117300; rx = sqrt(90100000/5400) = 129.1711, ry = sqrt(5637800/5400) = 32.3115
        {"I 150/10/8/300", i_section(), 5400, 90100000, 5637800, 129.1711, 32.3115, 645000, 117300, 2400},
        // Ag = 4·10·90 = 3600; I = (100⁴ − 80⁴)/12 = 4920000; r = sqrt(4920000/3600) = 36.9685;
        // Z = (100³ − 80³)/4 = 122000 (not 114000 of lever arm B/2 − t); Alw = 2·80·10 = 1600
        {"box 100/10", box_section(100, 10), 3600, 4920000, 4920000, 36.9685, 36.9685, 122000, 122000, 1600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EbfSectionProperties p = ebf_section_properties(c.s);
        EXPECT_NEAR(p.Ag, c.Ag, 1e-9);
        EXPECT_NEAR(p.Ix, c.Ix, 1e-6);
        EXPECT_NEAR(p.Iy, c.Iy, 1e-6);
        EXPECT_NEAR(p.rx, c.rx, 1e-4);
        EXPECT_NEAR(p.ry, c.ry, 1e-4);
        EXPECT_NEAR(p.Zx, c.Zx, 1e-6);
        EXPECT_NEAR(p.Zy, c.Zy, 1e-6);
        EXPECT_NEAR(p.web_area, c.Alw, 1e-9);
        EXPECT_NEAR(p.r_min, std::min(c.rx, c.ry), 1e-4);
    }
    EXPECT_EQ(refusal([] { ebf_section_properties(i_section(150, 10, 0, 300)); }), "i_dimensions_not_positive");
    EXPECT_EQ(refusal([] { ebf_section_properties(i_section(0, 0, 0, 0)); }), "i_dimensions_not_positive");
    EXPECT_EQ(refusal([] { ebf_section_properties(box_section(100, 0)); }), "box_dimensions_not_positive");
    EXPECT_EQ(refusal([] { ebf_section_properties(box_section(100, 50)); }), "box_dimensions_not_positive");
    EXPECT_EQ(refusal([] { ebf_section_properties(box_section(100, 49.9)); }), "none");
    EXPECT_EQ(refusal([] { parse_ebf_shape("Pipe"); }), "unknown_shape");
}

TEST(EbfSection, BucklingAroundTheSlendernessLimit)
{
    // r = 10, Ag = 1000, E 200000, Fy 360: branch limit 4.71·sqrt(555.6) = 111.0.
    EbfSectionProperties p;
    p.Ag = 1000;
    p.r_min = 10;
    struct Case {
        double K, L;
        compression::BucklingState state;
        double KLr, Fcr;
    };
    using compression::BucklingState;
    const Case cases[] = {
        // KL/r 0: Fcr = Fy, no Fe
        {1.0, 0, BucklingState::Inelastic, 0, 360},
        // KL/r 100: Fe = π²·200000/100² = 197.392; 0.658^(360/197.392)·360 = 167.798
        {1.0, 1000, BucklingState::Inelastic, 100, 167.798},
        // KL/r 200 exactly is computed: Fe = 49.348, Fcr = 0.877·49.348 = 43.278
        {1.0, 2000, BucklingState::Elastic, 200, 43.278},
        // K 0.5 halves KL/r: 200 from L 4000
        {0.5, 4000, BucklingState::Elastic, 200, 43.278},
        // Just above 200: no strength
        {1.0, 2000.1, BucklingState::Invalid, 200.01, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L);
        const EbfBuckling b = ebf_buckling(p, kSteel, c.K, c.L);
        EXPECT_EQ(b.state, c.state);
        EXPECT_NEAR(b.KLr, c.KLr, 1e-9);
        if (c.state == BucklingState::Invalid) {
            EXPECT_FALSE(b.Pn);
            EXPECT_EQ(b.phiPn, 0);
        } else {
            ASSERT_TRUE(b.Pn);
            EXPECT_NEAR(*b.Fcr, c.Fcr, 0.005);
            EXPECT_NEAR(*b.Pn, c.Fcr, 0.005);  // Ag/1000 = 1
            EXPECT_NEAR(b.phiPn, 0.9 * c.Fcr, 0.005);
            EXPECT_EQ(b.Fe.has_value(), c.L > 0);
        }
    }
    EXPECT_EQ(refusal([&] { ebf_buckling(p, kSteel, -1, 1000); }), "effective_length_factor_negative");
    EXPECT_EQ(refusal([] { require_material({0, 200000, 1.15}); }), "yield_stress_not_positive");
    EXPECT_EQ(refusal([] { require_material({360, 200000, 0}); }), "expected_yield_ratio_not_positive");
}

// ------------------------------------------------------------ interaction

TEST(EbfInteraction, BothBranchesAndZeroCapacities)
{
    struct Case {
        double Pu, phiPn, Mu, phiMn;
        bool has_ratio;
        double ratio;
        bool ok;
    };
    const Case cases[] = {
        // n = 0.1 < 0.2: 0.1/2 + 50/100 = 0.55
        {100, 1000, 50, 100, true, 0.55, true},
        // n = 0.2 at the limit: 0.2 + 8/9·0.5 = 0.64444
        {200, 1000, 50, 100, true, 0.644444, true},
        // n = 0.1999: 0.09995 + 0.5 = 0.59995
        {199.9, 1000, 50, 100, true, 0.59995, true},
        // magnitudes: |−600|/1000 = 0.6, + 8/9·|−60|/100 = 0.53333 → 1.13333
        {-600, 1000, -60, 100, true, 1.133333, false},
        // exactly 1: n = 0.1, 0.05 + 0.95 = 1.0
        {100, 1000, 95, 100, true, 1.0, true},
        // no capacity: the row fails without a ratio
        {100, 0, 50, 100, false, 0, false},
        {100, 1000, 50, 0, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pu);
        const EbfInteraction r = ebf_interaction(c.Pu, c.phiPn, c.Mu, c.phiMn);
        EXPECT_EQ(r.ratio.has_value(), c.has_ratio);
        if (c.has_ratio) {
            EXPECT_NEAR(*r.ratio, c.ratio, 1e-6);
        }
        EXPECT_EQ(r.ok, c.ok);
    }
}

TEST(EbfBrace, CompressionAndItsOwnPlasticModulus)
{
    EbfBraceInput in;
    in.section = box_section(100, 10);
    in.material = kSteel;
    in.K = 1.0;
    in.L = 3000;
    in.forces.Pu = -300;
    in.forces.Mu = 10;
    const EbfBraceResult r = check_ebf_brace(in);
    // Zx 122000: Mn = 360·122000/10⁶ = 43.92, φMn = 39.528 (the brace's own, not the link's)
    EXPECT_NEAR(r.Mn, 43.92, 1e-9);
    EXPECT_NEAR(r.phiMn, 39.528, 1e-9);
    // KL/r = 3000/36.9685 = 81.15; Fe = π²·200000/81.15² = 299.74; Fcr = 0.658^(360/299.74)·360
    // = 0.658^1.20104·360 = 0.60495·360 = 217.78; Pn = 217.78·3.6 = 783.95; φPn = 705.56
    EXPECT_NEAR(r.buckling.KLr, 81.150, 0.001);
    EXPECT_NEAR(r.buckling.phiPn, 705.56, 0.05);
    EXPECT_TRUE(r.compression_ok);  // |−300| <= 705.47
    // n = 300/705.47 = 0.42525 >= 0.2: 0.42525 + 8/9·10/39.528 = 0.42525 + 0.22488 = 0.65013
    ASSERT_TRUE(r.interaction.ratio);
    EXPECT_NEAR(*r.interaction.ratio, 0.6501, 0.0005);
    EXPECT_TRUE(r.interaction.ok);

    // Above KL/r 200: no strength, compression and interaction fail with their notes.
    in.L = 8000;  // 8000/36.97 = 216.4
    const EbfBraceResult slender = check_ebf_brace(in);
    EXPECT_FALSE(slender.compression_ok);
    EXPECT_FALSE(slender.interaction.ratio);
    EXPECT_FALSE(slender.interaction.ok);
    EXPECT_TRUE(has_note(slender.notes, EbfNote::BraceSlendernessAbove200));
    EXPECT_TRUE(has_note(slender.notes, EbfNote::BraceInteractionNoCapacity));
}

// ------------------------------------------------------------------ link

TEST(EbfLink, StrengthsAndTheFlangeException)
{
    struct Case {
        double e;
        bool short_link, flange_ok;
        EbfNote expected_note;
    };
    const Case cases[] = {
        // 1.6·Mp/Vp = 1.6·232.2/518.4 = 0.71667 m; b/tf = 7.5 between λhd 6.59 and λmd 8.35
        {700, true, true, EbfNote::FlangeShortLinkException},
        {716, true, true, EbfNote::FlangeShortLinkException},
        {717, false, false, EbfNote::FlangeSlenderness},
        {1000, false, false, EbfNote::FlangeSlenderness},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.e);
        const EbfLinkResult r = check_ebf_link(base_link(c.e));
        EXPECT_NEAR(r.props.Zx, 645000, 1e-6);
        EXPECT_NEAR(r.Mp, 232.2, 1e-9);   // 360·645000/10⁶
        EXPECT_NEAR(r.Vp, 518.4, 1e-9);   // 0.6·360·300·8/1000
        EXPECT_NEAR(r.short_link_bound, 0.716667, 1e-6);
        EXPECT_EQ(r.short_link, c.short_link);
        ASSERT_TRUE(r.flange_ok);
        EXPECT_EQ(*r.flange_ok, c.flange_ok);
        EXPECT_NEAR(*r.flange_slenderness, 7.5, 1e-12);
        EXPECT_NEAR(*r.flange_lambda_hd, 0.30 * kRoot, 1e-9);  // 6.59
        EXPECT_NEAR(*r.flange_lambda_md, 0.38 * kRoot, 1e-9);  // 8.35
        EXPECT_NEAR(r.web_lambda_hd, 53.8494, 1e-3);           // 2.45·21.979 at Ca 0
        const EbfNoteEntry* n = find_note(r.notes, c.expected_note);
        ASSERT_TRUE(n);
        if (c.expected_note == EbfNote::FlangeSlenderness) {
            EXPECT_NEAR(n->values[0], 7.5, 1e-12);
            EXPECT_NEAR(n->values[1], 6.5938, 1e-4);
        } else {
            EXPECT_NEAR(n->values[0], 8.3522, 1e-4);
            EXPECT_NEAR(n->values[1], c.e / 1000, 1e-12);
        }
    }
}

TEST(EbfLink, AxialRatioReducesAtAndAbove015)
{
    // I 200/10/8/300: Ag = 4000 + 2400 = 6400, Py = 360·6.4 = 2304 kN;
    // Ca = 600/(1.15·360·6.4) = 0.22645 > 0.113: λhd = 2.26·(1 − 0.38·0.22645)·21.979 = 45.40
    // (1.56·21.979 = 34.29 does not govern). Pu/Py = 0.26042: Vp = 0.6·360·2400/1000 = 518.4
    // ·sqrt(1 − 0.26042²) = 500.51; Zx = 200·10·310 + 8·300²/4 = 800000, Mp = 288.0
    // ·(1 − 0.26042)/0.85 = 250.59
    EbfLinkInput in = base_link(1000, 600);
    in.section = i_section(200, 10, 8, 300);
    const EbfLinkResult r = check_ebf_link(in);
    EXPECT_NEAR(r.Ca, 0.22645, 1e-5);
    EXPECT_NEAR(r.web_lambda_hd, 45.40, 0.005);
    EXPECT_NEAR(r.axial_ratio, 0.260417, 1e-6);
    EXPECT_TRUE(r.axial_reduced);
    EXPECT_NEAR(r.Vp, 500.51, 0.005);
    EXPECT_NEAR(r.Mp, 250.59, 0.005);

    // At Pu = 0 the web limit is 2.45·21.979 = 53.85.
    in.forces.Pu = 0;
    EXPECT_NEAR(check_ebf_link(in).web_lambda_hd, 53.85, 0.005);

    // I 150/10/8/250 with Fy 400: Ag 5000, Py = 2000 kN exactly.
    EbfLinkInput at = base_link(600);
    at.section = i_section(150, 10, 8, 250);
    at.material.Fy = 400;
    struct Case {
        double Pu, Vu;
        bool reduced, tested;
        const char* refused;
    };
    const Case cases[] = {
        {300, 200, false, false, "none"},    // Pu/Py = 0.15: unreduced, no length test
        {300.2, 200, true, true, "none"},    // just above
        {1999.8, 200, true, true, "none"},   // just below 1
        {2000, 200, false, false, "link_axial_above_yield"},  // Pu/Py = 1: no strength left
        {2100, 200, false, false, "link_axial_above_yield"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pu);
        at.forces.Pu = c.Pu;
        at.forces.Vu = c.Vu;
        EXPECT_EQ(refusal([&] { check_ebf_link(at); }), c.refused);
        if (std::string(c.refused) != "none") continue;
        const EbfLinkResult x = check_ebf_link(at);
        EXPECT_EQ(x.axial_reduced, c.reduced);
        EXPECT_EQ(x.length_tested, c.tested);
        if (!c.reduced) {
            EXPECT_NEAR(x.Vp, 0.6 * 400 * 2000 / 1000, 1e-9);  // 480
            EXPECT_TRUE(x.length_ok);
        }
    }
}

TEST(EbfLink, LinkLengthUnderAxialForce)
{
    // I 150/10/8/250, Fy 400: Py 2000, Vy = 0.6·400·2000/1000 = 480, Zx = 150·10·260 + 8·250²/4 = 515000,
    // Mp0 = 206.0. Pu 600: Pu/Py = 0.3; Vp = 480·sqrt(0.91) = 457.89; Mp = 206·0.7/0.85 = 169.65;
    // 1.6·Mp/Vp = 1.6·0.370503 = 0.592805 m.
    EbfLinkInput in = base_link(500, 600);
    in.section = i_section(150, 10, 8, 250);
    in.material.Fy = 400;
    struct Case {
        double Vu;
        bool bounded;
        double rho, limit;
        bool ok;
    };
    const Case cases[] = {
        // ρ′ = 0.3/(1440/480) = 0.1 <= 0.5: limit 0.592805
        {1440, true, 0.1, 0.592805, true},
        // ρ′ = 0.3/(480/480) = 0.3
        {480, true, 0.3, 0.592805, true},
        // ρ′ = 0.3/(240/480) = 0.6 > 0.5: 0.592805·(1.15 − 0.18) = 0.575021
        {240, true, 0.6, 0.575021, true},
        // ρ′ = 0.3/(48/480) = 3: 0.592805·(1.15 − 0.9) = 0.148201 < 0.5 m: rejected
        {48, true, 3.0, 0.148201, false},
        // ρ′ = 0.3/(12/480) = 12: the factor 1.15 − 3.6 is held at 0
        {12, true, 12.0, 0.0, false},
        // Vu = 0: ρ′ unbounded, the limit 0
        {0, false, 0, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Vu);
        in.forces.Vu = c.Vu;
        const EbfLinkResult r = check_ebf_link(in);
        EXPECT_TRUE(r.length_tested);
        EXPECT_EQ(r.rho.has_value(), c.bounded);
        if (c.bounded) {
            EXPECT_NEAR(*r.rho, c.rho, 1e-9);
        }
        EXPECT_NEAR(r.length_limit, c.limit, 2e-5);
        EXPECT_EQ(r.length_ok, c.ok);
        EXPECT_EQ(has_note(r.notes, EbfNote::LinkLength), !c.ok);
        EXPECT_EQ(has_note(r.notes, EbfNote::LinkLengthUnboundedRho), !c.bounded);
    }
}

TEST(EbfLink, AllowedRotationByLinkClass)
{
    // Mp/Vp = 232.2/518.4 = 0.447917 m.
    const double mp_vp = 232.2 / 518.4;
    struct Case {
        double ratio;  // e_m/(Mp/Vp)
        EbfLinkClass cls;
        double allowed;
    };
    const Case cases[] = {
        {1.5, EbfLinkClass::Shear, 0.08},
        {1.6, EbfLinkClass::Shear, 0.08},          // e1
        {2.0, EbfLinkClass::Intermediate, 0.056},  // 0.02 + 0.6·0.06
        {2.6, EbfLinkClass::Flexural, 0.02},       // e2
        {3.0, EbfLinkClass::Flexural, 0.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        const EbfLinkResult r = check_ebf_link(base_link(c.ratio * mp_vp * 1000));
        EXPECT_NEAR(r.gamma_allowed, c.allowed, 1e-9);
        if (c.ratio != 1.6 && c.ratio != 2.6) {
            EXPECT_EQ(r.link_class, c.cls);
        }
    }
    // L_beam 7500, e 1000, H 4200, Δe 10: γp = 7.5·(3·10/4200) = 0.053571
    const EbfLinkResult r = check_ebf_link(base_link(1000));
    EXPECT_NEAR(r.gamma_p, 0.0535714, 1e-7);
    // e_m = 1.0 = 2.2326 Mp/Vp: allowed 0.02 + (1.164583 − 1.0)/0.447917·0.06 = 0.042047
    EXPECT_NEAR(r.gamma_allowed, 0.042047, 1e-6);
    EXPECT_FALSE(r.rotation_ok);
    EXPECT_TRUE(has_note(r.notes, EbfNote::Rotation));

    // No drift: γp = 0 with its note.
    EbfLinkInput no_drift = base_link(1000);
    no_drift.delta_e = 0;
    const EbfLinkResult z = check_ebf_link(no_drift);
    EXPECT_EQ(z.gamma_p, 0);
    EXPECT_TRUE(z.rotation_ok);
    EXPECT_TRUE(has_note(z.notes, EbfNote::DriftNotPositive));
}

TEST(EbfLink, IntermediateStiffenerSpacingFollowsTheRotation)
{
    // tw 8, h 320, e 700 (a shear link), L_beam 7000, H 4200: γp = 10·3Δe/4200 = Δe/140.
    // 30·8 − 320/5 = 176 at γp >= 0.08, 52·8 − 64 = 352 at γp <= 0.02, 264 at 0.05.
    struct Case {
        double delta_e, gamma_p, spacing;
    };
    const Case cases[] = {
        {1.4, 0.01, 352}, {2.8, 0.02, 352}, {7.0, 0.05, 264}, {11.2, 0.08, 176}, {14.0, 0.10, 176},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta_e);
        EbfLinkInput in = base_link(700);
        in.L_beam = 7000;
        in.delta_e = c.delta_e;
        const EbfLinkResult r = check_ebf_link(in);
        EXPECT_NEAR(r.gamma_p, c.gamma_p, 1e-12);
        EXPECT_EQ(r.stiffening, IntermediateStiffening::Spacing);
        ASSERT_TRUE(r.intermediate_spacing);
        EXPECT_NEAR(*r.intermediate_spacing, c.spacing, 1e-9);
        EXPECT_FALSE(r.end_to_intermediate);
    }
    // Classes by length (Mp/Vp = 0.447917): 1.6 → e1 0.7167, 2.6 → 1.1646, 5 → 2.2396 m.
    struct ClassCase {
        double e;
        IntermediateStiffening stiffening;
        bool spacing, end_distance;
    };
    const ClassCase classes[] = {
        {1000, IntermediateStiffening::EndDistanceAndSpacing, true, true},
        {2000, IntermediateStiffening::EndDistance, false, true},
        {2300, IntermediateStiffening::NotNeeded, false, false},
    };
    for (const ClassCase& c : classes) {
        SCOPED_TRACE(c.e);
        const EbfLinkResult r = check_ebf_link(base_link(c.e));
        EXPECT_EQ(r.stiffening, c.stiffening);
        EXPECT_EQ(r.intermediate_spacing.has_value(), c.spacing);
        EXPECT_EQ(r.end_to_intermediate.has_value(), c.end_distance);
        if (c.end_distance) {
            EXPECT_NEAR(*r.end_to_intermediate, 225, 1e-9);  // 1.5·150
        }
    }
}

TEST(EbfLink, StiffenerWeldsAndElectrodes)
{
    struct Case {
        double Ew;
        bool listed;
        double W_end, a_web_end, a_flange_end;
    };
    const Case cases[] = {
        // end stiffener 0.5·150 − 8 = 67 by max(10, 6) = 10; min(360, 0.6·430 = 258):
        // W = 258·670/1000 = 172.86 kN; web ℓ = 320 − 20 − 100 = 200:
        // a = 172860/(1.0605·200·258) = 3.15886; flange 0.25 W, ℓ = 150 − 8 − 100 = 42:
        // a = 43215/(1.0605·42·258) = 3.76055
        {430, true, 172.86, 3.15886, 3.76055},
        // 500 (not an electrode of the list): warned, used: min(360, 300) = 300,
        // W = 201.0; a = 201000/(1.0605·200·300) = 3.15888, flange 50250/(1.0605·42·300) = 3.76058
        {500, false, 201.0, 3.15888, 3.76058},
        // 0.6·650 = 390 > 360: W = 360·670/1000 = 241.2; a = 241200/(1.0605·200·390) = 2.91589
        {650, false, 241.2, 2.91589, 3.47130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Ew);
        EbfLinkInput in = base_link(1000);
        in.Ew = c.Ew;
        const EbfLinkResult r = check_ebf_link(in);
        EXPECT_EQ(has_note(r.notes, EbfNote::ElectrodeNotListed), !c.listed);
        EXPECT_NEAR(r.end_width, 67, 1e-12);
        EXPECT_NEAR(r.end_thickness, 10, 1e-12);
        EXPECT_NEAR(*r.intermediate_thickness, 10, 1e-12);
        EXPECT_NEAR(r.weld_web_end.strength, c.W_end, 1e-9);
        ASSERT_TRUE(r.weld_web_end.size);
        EXPECT_NEAR(*r.weld_web_end.size, c.a_web_end, 1e-4);
        EXPECT_NEAR(r.weld_flange_end->strength, 0.25 * c.W_end, 1e-9);
        EXPECT_NEAR(*r.weld_flange_end->size, c.a_flange_end, 1e-4);
        EXPECT_EQ(r.stiffener_sides, 1);
    }
    // A web of 100 mm leaves no web weld length: no size, a note.
    EbfLinkInput low = base_link(400);
    low.section = i_section(150, 10, 8, 100);
    const EbfLinkResult r = check_ebf_link(low);
    EXPECT_FALSE(r.weld_web_end.size);
    EXPECT_FALSE(r.weld_web_intermediate->size);
    EXPECT_TRUE(r.weld_flange_end->size);
    EXPECT_TRUE(has_note(r.notes, EbfNote::WeldLengthNotPositive));
    // hw 651 > 650: both web sides; 650: one.
    EbfLinkInput deep = base_link(1000);
    deep.section = i_section(300, 20, 12, 651);
    EXPECT_EQ(check_ebf_link(deep).stiffener_sides, 2);
    deep.section.hw = 650;
    EXPECT_EQ(check_ebf_link(deep).stiffener_sides, 1);
}

TEST(EbfLink, BoxLink)
{
    // Box 100/10: Zx 122000, Mp = 43.92, Vp = 0.6·360·1600/1000 = 345.6, Mp/Vp = 0.127083,
    // e1 = 0.203333 m; walls (100 − 20)/10 = 8 <= 0.55·21.979 = 12.09.
    EbfLinkInput in = base_link(300, 0, 100, 20);
    in.section = box_section(100, 10);
    const EbfLinkResult r = check_ebf_link(in);
    EXPECT_NEAR(r.Mp, 43.92, 1e-9);
    EXPECT_NEAR(r.Vp, 345.6, 1e-9);
    EXPECT_FALSE(r.short_link);
    EXPECT_NEAR(r.web_slenderness, 8, 1e-12);
    EXPECT_NEAR(r.web_lambda_hd, 0.55 * kRoot, 1e-9);
    EXPECT_NEAR(*r.web_lambda_md, 0.64 * kRoot, 1e-9);
    EXPECT_TRUE(r.web_ok);
    EXPECT_FALSE(r.flange_ok);
    EXPECT_TRUE(r.inertia_ok);  // Iy/Ix = 1 > 0.67
    // End stiffener 0.5·100 = 50 by max(12, 7.5) = 12, length 80; ℓ = 80 − 100 < 0: no size.
    EXPECT_NEAR(r.end_width, 50, 1e-12);
    EXPECT_NEAR(r.end_thickness, 12, 1e-12);
    EXPECT_NEAR(*r.end_length, 80, 1e-12);
    EXPECT_NEAR(r.weld_web_end.strength, 258 * 600 / 1000.0, 1e-9);  // 154.8
    EXPECT_FALSE(r.weld_web_end.size);
    EXPECT_FALSE(r.weld_flange_end);
    EXPECT_EQ(r.stiffening, IntermediateStiffening::NotNeeded);
    // Mn without reduction: φMn = 0.9·43.92 = 39.528 >= 20; Lp = 1.76·36.97·23.57 = 1533.6 >= 300.
    EXPECT_NEAR(r.phiMn, 39.528, 1e-9);
    EXPECT_TRUE(r.lateral_ok);
    EXPECT_TRUE(r.flexural_ok);

    // The wall limit of a box link: λhd = 0.55·21.979 = 12.089, and for a short
    // link (e_m <= 1.6 Mp/Vp) λmd = 0.64·21.979 = 14.067; a row on each side of
    // each limit where it judges, and of the short-link bound where it picks
    // the limit. Zx = (B³ − (B − 2t)³)/4, Mp = 360·Zx/10⁶, Vp = 0.6·360·2(B − 2t)t/1000.
    struct WallCase {
        double B, t, e;
        double walls, bound;  // (B − 2t)/t, 1.6 Mp/Vp in m
        bool short_link, web_ok;
    };
    const WallCase walls[] = {
        // 150/10: Zx = (3375000 − 2197000)/4 = 294500, Mp = 106.02, Vp = 561.6,
        // bound = 1.6·106.02/561.6 = 0.302051; walls 13 between the limits.
        {150, 10, 300, 13.0, 0.302051, true, true},    // short: 13 <= 14.067
        {150, 10, 303, 13.0, 0.302051, false, false},  // not short: 13 > 12.089
        // 160/10: Zx = (4096000 − 2744000)/4 = 338000, Mp = 121.68, Vp = 604.8, bound 0.321905.
        {160, 10, 300, 14.0, 0.321905, true, true},    // 14.0 <= 14.067
        // 161/10: Zx = (4173281 − 2803221)/4 = 342515, Mp = 123.3054, Vp = 609.12, bound 0.323891.
        {161, 10, 300, 14.1, 0.323891, true, false},   // 14.1 > 14.067
        // 140/10: Zx = (2744000 − 1728000)/4 = 254000, Mp = 91.44, Vp = 518.4, bound 0.282222.
        {140, 10, 300, 12.0, 0.282222, false, true},   // 12.0 <= 12.089
        // 142/10: Zx = (2863288 − 1815848)/4 = 261860, Mp = 94.2696, Vp = 527.04, bound 0.286186.
        {142, 10, 300, 12.2, 0.286186, false, false},  // 12.2 > 12.089
    };
    for (const WallCase& c : walls) {
        SCOPED_TRACE(testing::Message() << "box " << c.B << "/" << c.t << ", e " << c.e);
        EbfLinkInput w = base_link(c.e, 0, 100, 20);
        w.section = box_section(c.B, c.t);
        const EbfLinkResult x = check_ebf_link(w);
        EXPECT_NEAR(x.web_slenderness, c.walls, 1e-12);
        EXPECT_NEAR(x.short_link_bound, c.bound, 1e-6);
        EXPECT_EQ(x.short_link, c.short_link);
        EXPECT_EQ(x.web_ok, c.web_ok);
        const EbfNoteEntry* n = find_note(x.notes, EbfNote::WebSlenderness);
        ASSERT_EQ(n != nullptr, !c.web_ok);
        if (n) {
            EXPECT_NEAR(n->values[1], (c.short_link ? 0.64 : 0.55) * kRoot, 1e-9);
        }
    }

    // A slender short box (300/8): walls 284/8 = 35.5 > 0.67·21.98 = 14.73, e 300 mm short:
    // intermediate stiffeners at 20·8 − 284/8 = 124.5 mm.
    EbfLinkInput slender = base_link(300, 0, 100, 20);
    slender.section = box_section(300, 8);
    const EbfLinkResult s = check_ebf_link(slender);
    EXPECT_TRUE(s.short_link);
    EXPECT_EQ(s.stiffening, IntermediateStiffening::Spacing);
    EXPECT_NEAR(*s.intermediate_spacing, 124.5, 1e-9);
    EXPECT_TRUE(has_note(s.notes, EbfNote::WebShortLinkException));
}

TEST(EbfLink, DemandChecksUseMagnitudes)
{
    // Vu −600 against φVn = 0.9·min(518.4, 2·232.2/1.0 = 464.4) = 417.96: rejected.
    const EbfLinkResult v = check_ebf_link(base_link(1000, 0, -600, 0));
    EXPECT_NEAR(v.phiVn, 417.96, 1e-9);
    EXPECT_FALSE(v.shear_ok);
    // Mu −250 against φMn = 0.9·232.2 = 208.98: rejected; +200 passes.
    EXPECT_FALSE(check_ebf_link(base_link(1000, 0, 100, -250)).flexural_ok);
    const EbfLinkResult m = check_ebf_link(base_link(500, 0, 100, 200));
    EXPECT_NEAR(m.phiMn, 208.98, 1e-9);
    // Lp = 1.76·32.3115·sqrt(200000/360) = 1340.4 mm >= 500
    EXPECT_NEAR(m.Lp, 1340.40, 0.01);
    EXPECT_TRUE(m.flexural_ok);
    // e 1400 > Lp: lateral bracing needed, flexural status rejected.
    const EbfLinkResult l = check_ebf_link(base_link(1400, 0, 100, 10));
    EXPECT_FALSE(l.lateral_ok);
    EXPECT_FALSE(l.flexural_ok);
    EXPECT_TRUE(has_note(l.notes, EbfNote::LateralBracing));
}

TEST(EbfLink, Refusals)
{
    struct Case {
        const char* name;
        EbfLinkInput in;
        const char* code;
    };
    auto with = [](auto change) {
        EbfLinkInput in = base_link();
        change(in);
        return in;
    };
    const Case cases[] = {
        {"e 0", with([](EbfLinkInput& i) { i.e = 0; }), "link_length_not_positive"},
        {"H 0", with([](EbfLinkInput& i) { i.H = 0; }), "storey_height_not_positive"},
        {"L_beam 0", with([](EbfLinkInput& i) { i.L_beam = 0; }), "beam_span_not_positive"},
        {"Fy_Stif 0", with([](EbfLinkInput& i) { i.Fy_stif = 0; }), "stiffener_yield_not_positive"},
        {"Ew 0", with([](EbfLinkInput& i) { i.Ew = 0; }), "electrode_strength_not_positive"},
        {"Ry 0", with([](EbfLinkInput& i) { i.material.Ry = 0; }), "expected_yield_ratio_not_positive"},
        {"Fy 0", with([](EbfLinkInput& i) { i.material.Fy = 0; }), "yield_stress_not_positive"},
        {"0.5 bf − tw = 0", with([](EbfLinkInput& i) { i.section = i_section(16, 10, 8, 300); }),
         "stiffener_width_not_positive"},
        {"hw empty", with([](EbfLinkInput& i) { i.section.hw = 0; }), "i_dimensions_not_positive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal([&] { check_ebf_link(c.in); }), c.code);
    }
}

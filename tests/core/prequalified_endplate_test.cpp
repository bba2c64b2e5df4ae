#include "core/prequalified/end_plate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/prequalified/check_rows.h"
#include "rule_test_support.h"

using namespace kelvaron::prequalified;
using kelvaron::bolted::BoltGrade;
using kelvaron::bolted::FillerPlates;
using kelvaron::bolted::ThreadStatus;
using kelvaron::seismic::CheckStatus;
using kelvaron::seismic::DesignCheckRow;
using kelvaron::test_support::refusal;

namespace {

// h_w 400, t_bf 15, M_u 200, V_u 150, A325 M20, BUEEP, bearing, threads in
// the shear plane, n_s 1, p_fi 40, p_fo 40, g 100.
EndPlateInput base()
{
    EndPlateInput in;
    in.h_w = 400;
    in.t_bf = 15;
    in.M_u = 200;
    in.V_u = 150;
    in.d = 20;
    in.p_fi = 40;
    in.p_fo = 40;
    in.g = 100;
    return in;
}

std::vector<std::string> keys(const EndPlateResult& r)
{
    std::vector<std::string> k;
    for (const auto& x : r.rows) k.push_back(x.key);
    return k;
}

const DesignCheckRow& row(const EndPlateResult& r, const std::string& key) { return find_row(r.rows, key); }

bool ok(const DesignCheckRow& r) { return r.status == CheckStatus::Ok; }

}  // namespace

TEST(PrequalifiedEndPlate, BearingExampleByHand)
{
    const EndPlateResult r = check_end_plate(base());
    EXPECT_EQ(keys(r), (std::vector<std::string>{"beam_depth", "bolt_diameter", "n_b", "n_b_tension", "n_b_shear",
                                                 "surface_class", "thread_position", "f_u_bolt", "a_nb_shear",
                                                 "a_nb_tension", "p_fi", "p_fo", "g", "t_u", "bolt_tension", "f_nt",
                                                 "f_nv", "bolt_shear_bearing"}));
    // d_b = 400 + 2*15 = 430; counts 4, 4, 8; Fu 800.
    EXPECT_DOUBLE_EQ(r.d_b, 430.0);
    EXPECT_EQ(r.bolts.total, 4);
    EXPECT_EQ(r.bolts.shear, 8);
    EXPECT_DOUBLE_EQ(r.Fu, 800.0);
    // A = n pi 0.02^2/4: 8 -> 0.0025133, 4 -> 0.0012566 m^2.
    EXPECT_NEAR(r.A_shear, 8 * M_PI * 0.0004 / 4, 1e-15);
    EXPECT_NEAR(r.A_tension, 4 * M_PI * 0.0004 / 4, 1e-15);
    // e_min 1.5*20 = 30, s_min 2.67*20 = 53.4.
    EXPECT_DOUBLE_EQ(row(r, "p_fi").design.value(), 30.0);
    EXPECT_NEAR(row(r, "g").design.value(), 53.4, 1e-12);
    EXPECT_TRUE(ok(row(r, "g")));
    // Bolt rows at h0 = 430 - 7.5 + 40 = 462.5 and h1 = 430 - 22.5 - 40 = 367.5 mm from
    // the compression flange's centre, mean 415 = d_b - t_bf (equal pitches):
    // T_u = 200/0.415 = 481.928 (not 200/0.430 = 465.12 on the full depth);
    // T_n = 600*0.0012566*1000 = 753.98, 0.9 T_n = 678.58.
    EXPECT_EQ(r.row_arms, (std::vector<double>{462.5, 367.5}));
    EXPECT_DOUBLE_EQ(r.lever_arm, 415.0);
    EXPECT_NEAR(r.T_u, 481.92771084337352, 1e-9);
    EXPECT_EQ(row(r, "t_u").operands, (std::vector<double>{200, 0.4625, 0.3675, r.T_u}));
    EXPECT_NEAR(r.T_n, 753.9822368615503, 1e-9);
    EXPECT_NEAR(row(r, "bolt_tension").design.value(), 678.5840131753953, 1e-9);
    EXPECT_TRUE(ok(row(r, "bolt_tension")));
    // F_nv = 0.45*800 = 360; R_n = 360*0.0025133*1000 = 904.78, 0.9 R_n = 814.30.
    EXPECT_DOUBLE_EQ(r.F_nv, 360.0);
    EXPECT_NEAR(r.R_n, 904.7786842338604, 1e-9);
    EXPECT_NEAR(row(r, "bolt_shear_bearing").design.value(), 814.3008158104744, 1e-9);
    EXPECT_TRUE(ok(row(r, "bolt_shear_bearing")));
    // Operands of the worked texts.
    EXPECT_EQ(row(r, "a_nb_shear").operands, (std::vector<double>{8, 0.02, r.A_shear}));
    EXPECT_EQ(row(r, "f_nv").operands, (std::vector<double>{0.45, 800, 360}));
}

TEST(PrequalifiedEndPlate, SlipAndPretensionCases)
{
    struct Case {
        const char* name;
        EndPlateShear shear;
        BoltGrade grade;
        bool custom;
        FillerPlates fillers;
        double n_s;
        double mu, h_f, T_b;  // expected
        double phi_R;         // 0.9 * 8 mu 1.13 h_f T_b n_s
        bool from_table;
    };
    const Case cases[] = {
        // 0.9*8*0.3*1.13*1*142*1 = 346.5936 (R = 385.104).
        {"class A, M20 A325", EndPlateShear::SlipClassA, BoltGrade::A325, false, FillerPlates::None, 1, 0.3, 1.0, 142,
         0.9 * 8 * 0.3 * 1.13 * 142, true},
        // A490 M20 from the table: 179.
        {"class A, M20 A490", EndPlateShear::SlipClassA, BoltGrade::A490, false, FillerPlates::One, 1, 0.3, 1.0, 179,
         0.9 * 8 * 0.3 * 1.13 * 179, true},
        // Typed 20 mm: 0.55*800*pi*100/1000 = 138.23 (not 142).
        {"custom 20, A325", EndPlateShear::SlipClassA, BoltGrade::A325, true, FillerPlates::None, 1, 0.3, 1.0,
         0.55 * 800 * M_PI * 100 / 1000, 0.9 * 8 * 0.3 * 1.13 * (0.55 * 800 * M_PI * 100 / 1000), false},
        // Typed 20 mm A490: 0.55*1000*pi*100/1000 = 172.79 (not 179).
        {"custom 20, A490", EndPlateShear::SlipClassA, BoltGrade::A490, true, FillerPlates::None, 1, 0.3, 1.0,
         0.55 * 1000 * M_PI * 100 / 1000, 0.9 * 8 * 0.3 * 1.13 * (0.55 * 1000 * M_PI * 100 / 1000), false},
        // Class B, two or more fillers, two slip planes: 0.9*8*0.5*1.13*0.85*142*2.
        {"class B, fillers, n_s 2", EndPlateShear::SlipClassB, BoltGrade::A325, false, FillerPlates::TwoOrMore, 2, 0.5,
         0.85, 142, 0.9 * 8 * 0.5 * 1.13 * 0.85 * 142 * 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndPlateInput in = base();
        in.shear = c.shear;
        in.grade = c.grade;
        in.custom_diameter = c.custom;
        in.fillers = c.fillers;
        in.n_s = c.n_s;
        const EndPlateResult r = check_end_plate(in);
        ASSERT_EQ(r.rows.size(), 22u);
        EXPECT_DOUBLE_EQ(r.mu, c.mu);
        EXPECT_DOUBLE_EQ(r.h_f, c.h_f);
        EXPECT_NEAR(r.T_b, c.T_b, 1e-9);
        EXPECT_EQ(r.T_b_from_table, c.from_table);
        EXPECT_NEAR(row(r, "shear_slip").design.value(), c.phi_R, 1e-9);
        EXPECT_EQ(r.rows[16].key, "phi_slip");
        EXPECT_EQ(r.rows.back().key, "shear_slip");
    }
    // The first case's strength: R = 385.10, design 346.59 >= 150.
    EndPlateInput in = base();
    in.shear = EndPlateShear::SlipClassA;
    const EndPlateResult r = check_end_plate(in);
    EXPECT_NEAR(r.R_slip, 385.104, 1e-9);
    EXPECT_TRUE(ok(row(r, "shear_slip")));
}

TEST(PrequalifiedEndPlate, TypesCountsAndLayoutLimits)
{
    struct Case {
        const char* name;
        EndPlateType type;
        double p_fi, g, p_b;
        std::size_t rows;
        int n_t, n_v;
        bool p_fi_ok, g_ok;
    };
    // d = 20: e_min 30, s_min 53.4 (both inclusive).
    const Case cases[] = {
        {"BUEEP", EndPlateType::Unstiffened, 40, 100, 0, 18, 4, 8, true, true},
        {"BSEEP-4Bolt as BUEEP", EndPlateType::Stiffened4Bolt, 40, 100, 0, 18, 4, 8, true, true},
        {"BSEEP-8Bolt adds p_b", EndPlateType::Stiffened8Bolt, 40, 100, 60, 19, 8, 16, true, true},
        {"p_fi at 30", EndPlateType::Unstiffened, 30, 100, 0, 18, 4, 8, true, true},
        {"p_fi just below 30", EndPlateType::Unstiffened, 29.99, 100, 0, 18, 4, 8, false, true},
        {"g at 53.4", EndPlateType::Unstiffened, 40, 53.4, 0, 18, 4, 8, true, true},
        {"g just below 53.4", EndPlateType::Unstiffened, 40, 53.39, 0, 18, 4, 8, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndPlateInput in = base();
        in.type = c.type;
        in.p_fi = c.p_fi;
        in.g = c.g;
        in.p_b = c.p_b;
        const EndPlateResult r = check_end_plate(in);
        EXPECT_EQ(r.rows.size(), c.rows);
        EXPECT_EQ(r.bolts.tension, c.n_t);
        EXPECT_EQ(r.bolts.shear, c.n_v);
        EXPECT_EQ(ok(row(r, "p_fi")), c.p_fi_ok);
        EXPECT_EQ(ok(row(r, "g")), c.g_ok);
        if (c.type == EndPlateType::Stiffened8Bolt) {
            EXPECT_EQ(r.rows[13].key, "p_b");
            // Eight bolts in tension: 0.9*600*8*pi*0.0004/4*1000 = 1357.17.
            EXPECT_NEAR(row(r, "bolt_tension").design.value(), 0.9 * 600 * 8 * M_PI * 0.0004 / 4 * 1000, 1e-9);
        }
    }
    // p_b at and below s_min.
    EndPlateInput in = base();
    in.type = EndPlateType::Stiffened8Bolt;
    in.p_b = 53.4;
    EXPECT_TRUE(ok(row(check_end_plate(in), "p_b")));
    in.p_b = 53.3;
    EXPECT_FALSE(ok(row(check_end_plate(in), "p_b")));
}

TEST(PrequalifiedEndPlate, ThreadsExcludedAndStrengthLimits)
{
    // Threads excluded: F_nv = 0.55*1000 = 550 with A490 (Fu 1000).
    EndPlateInput in = base();
    in.grade = BoltGrade::A490;
    in.threads = ThreadStatus::ExcludedFromShearPlane;
    EndPlateResult r = check_end_plate(in);
    EXPECT_DOUBLE_EQ(r.F_nv, 550.0);
    EXPECT_DOUBLE_EQ(r.Fu, 1000.0);
    // V_u at the bearing design strength passes, just above fails:
    // 0.9*360*0.0025133*1000 = 814.3008.
    in = base();
    in.V_u = 0.9 * 360 * 8 * M_PI * 0.0004 / 4 * 1000;
    EXPECT_TRUE(ok(row(check_end_plate(in), "bolt_shear_bearing")));
    in.V_u *= 1.0001;
    EXPECT_FALSE(ok(row(check_end_plate(in), "bolt_shear_bearing")));
}

// The bolts in tension resist M_u about the centre of the compression flange,
// each row at its own distance: phi 2 P_t (h0 + h1) for four bolts, phi 2 P_t
// (h1 + h2 + h3 + h4) for eight, shown as T_u = M_u/h_mean against phi T_n.
// h_mean = d_b - t_bf + (p_fo - p_fi)/2, so only unequal pitches move it off
// the distance between the flange centres. Rows on each side of phi T_n for
// p_fi = p_fo, p_fi > p_fo and p_fi < p_fo.
// Four bolts M20 A325: 0.9 T_n = 0.9*600*4*pi*0.0004/4*1000 = 678.584 kN; eight: 1357.168 kN.
//  Equal pitches 40 (arms 462.5, 367.5): 281.5/0.415 = 678.313 OK, 281.7/0.415 = 678.795 NG;
//    290/0.415 = 698.80 NG, though 290/0.430 = 674.42 on the full depth would pass.
//  BSEEP-4Bolt, h_w 500, t_bf 25 (d_b 550), equal pitches (577.5, 472.5): mean 525; 356/0.525 = 678.095 OK,
//    356.4/0.525 = 678.857 NG.
//  p_fi 100 > p_fo 45: h0 = 430 - 7.5 + 45 = 467.5, h1 = 430 - 22.5 - 100 = 307.5, mean 387.5:
//    270/0.3875 = 696.774 NG (270/0.415 = 650.60 would pass); 262.9/0.3875 = 678.452 OK,
//    263.0/0.3875 = 678.710 NG (phi M_np = 0.9*2*188.496*0.775 = 262.95 kN.m).
//  p_fi 45 < p_fo 100: h0 522.5, h1 362.5, mean 442.5: 300.2/0.4425 = 678.418 OK (300.2/0.415
//    = 723.37 would fail), 300.3/0.4425 = 678.644 NG.
//  BSEEP-4Bolt t_bf 25, p_fi 60 > p_fo 50: h0 = 550 - 12.5 + 50 = 587.5, h1 = 550 - 37.5 - 60
//    = 452.5, mean 520: 352.8/0.52 = 678.462 OK, 352.9/0.52 = 678.654 NG.
//  Eight bolts, h_w 600, t_bf 20 (d_b 640), p_b 60:
//    equal pitches 40: h1..h4 = 730, 670, 570, 510, mean 620: 841/0.62 = 1356.45 OK,
//      841.5/0.62 = 1357.26 NG;
//    p_fi 100 > p_fo 50: 740, 680, 510, 450, mean 595: 807.5/0.595 = 1357.143 OK,
//      807.6/0.595 = 1357.311 NG (807.6/0.62 = 1302.58 would pass);
//    p_fi 50 < p_fo 100, p_b 80: 810, 730, 560, 480, mean 645: 875.3/0.645 = 1357.054 OK,
//      875.4/0.645 = 1357.209 NG.
TEST(PrequalifiedEndPlate, BoltRowsResistTheMomentAboutTheCompressionFlange)
{
    struct Case {
        const char* name;
        EndPlateType type;
        double h_w, t_bf, p_fi, p_fo, p_b, M_u;
        std::vector<double> arms;  // expected, mm
        double T_u;                // expected, kN
        bool ok;
    };
    const EndPlateType U = EndPlateType::Unstiffened, S4 = EndPlateType::Stiffened4Bolt,
                       S8 = EndPlateType::Stiffened8Bolt;
    const std::vector<Case> cases = {
        {"4E equal, just inside", U, 400, 15, 40, 40, 0, 281.5, {462.5, 367.5}, 281.5 / 0.415, true},
        {"4E equal, just outside", U, 400, 15, 40, 40, 0, 281.7, {462.5, 367.5}, 281.7 / 0.415, false},
        {"4E equal, where the depth would pass", U, 400, 15, 40, 40, 0, 290, {462.5, 367.5}, 290 / 0.415, false},
        {"BSEEP-4Bolt t_bf 25 equal, inside", S4, 500, 25, 40, 40, 0, 356, {577.5, 472.5}, 356 / 0.525, true},
        {"BSEEP-4Bolt t_bf 25 equal, outside", S4, 500, 25, 40, 40, 0, 356.4, {577.5, 472.5}, 356.4 / 0.525, false},
        {"4E p_fi > p_fo, M_u 270", U, 400, 15, 100, 45, 0, 270, {467.5, 307.5}, 270 / 0.3875, false},
        {"4E p_fi > p_fo, inside", U, 400, 15, 100, 45, 0, 262.9, {467.5, 307.5}, 262.9 / 0.3875, true},
        {"4E p_fi > p_fo, outside", U, 400, 15, 100, 45, 0, 263.0, {467.5, 307.5}, 263.0 / 0.3875, false},
        {"4E p_fi < p_fo, inside", U, 400, 15, 45, 100, 0, 300.2, {522.5, 362.5}, 300.2 / 0.4425, true},
        {"4E p_fi < p_fo, outside", U, 400, 15, 45, 100, 0, 300.3, {522.5, 362.5}, 300.3 / 0.4425, false},
        {"BSEEP-4Bolt p_fi > p_fo, inside", S4, 500, 25, 60, 50, 0, 352.8, {587.5, 452.5}, 352.8 / 0.52, true},
        {"BSEEP-4Bolt p_fi > p_fo, outside", S4, 500, 25, 60, 50, 0, 352.9, {587.5, 452.5}, 352.9 / 0.52, false},
        {"8E equal, inside", S8, 600, 20, 40, 40, 60, 841, {730, 670, 570, 510}, 841 / 0.62, true},
        {"8E equal, outside", S8, 600, 20, 40, 40, 60, 841.5, {730, 670, 570, 510}, 841.5 / 0.62, false},
        {"8E p_fi > p_fo, inside", S8, 600, 20, 100, 50, 60, 807.5, {740, 680, 510, 450}, 807.5 / 0.595, true},
        {"8E p_fi > p_fo, outside", S8, 600, 20, 100, 50, 60, 807.6, {740, 680, 510, 450}, 807.6 / 0.595, false},
        {"8E p_fi < p_fo, inside", S8, 600, 20, 50, 100, 80, 875.3, {810, 730, 560, 480}, 875.3 / 0.645, true},
        {"8E p_fi < p_fo, outside", S8, 600, 20, 50, 100, 80, 875.4, {810, 730, 560, 480}, 875.4 / 0.645, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndPlateInput in = base();
        in.type = c.type;
        in.h_w = c.h_w;
        in.t_bf = c.t_bf;
        in.p_fi = c.p_fi;
        in.p_fo = c.p_fo;
        in.p_b = c.p_b;
        in.M_u = c.M_u;
        const EndPlateResult r = check_end_plate(in);
        EXPECT_EQ(r.row_arms, c.arms);
        EXPECT_NEAR(r.T_u, c.T_u, 1e-9);
        EXPECT_EQ(ok(row(r, "bolt_tension")), c.ok);
        const bool eight = c.type == S8;
        const DesignCheckRow& force = row(r, eight ? "t_u_eight" : "t_u");
        EXPECT_NEAR(force.nominal, c.T_u, 1e-9);
        std::vector<double> operands{c.M_u};
        for (double h : c.arms) operands.push_back(h / 1000.0);
        operands.push_back(r.T_u);
        EXPECT_EQ(force.operands, operands);
    }
}

TEST(PrequalifiedEndPlate, Refusals)
{
    struct Case {
        const char* name;
        void (*change)(EndPlateInput&);
        const char* code;
    };
    const Case cases[] = {
        {"eight bolts with p_b 0", [](EndPlateInput& in) { in.type = EndPlateType::Stiffened8Bolt; }, "p_b_not_positive"},
        {"four bolts ignore p_b 0", [](EndPlateInput&) {}, "none"},
        {"zero h_w", [](EndPlateInput& in) { in.h_w = 0; }, "h_w_not_positive"},
        {"negative M_u", [](EndPlateInput& in) { in.M_u = -5; }, "M_u_not_positive"},
        {"zero diameter", [](EndPlateInput& in) { in.d = 0; }, "bolt_diameter_not_positive"},
        {"NaN gauge", [](EndPlateInput& in) { in.g = std::nan(""); }, "g_not_positive"},
        {"slip with no slip planes", [](EndPlateInput& in) { in.shear = EndPlateShear::SlipClassB; in.n_s = 0; },
         "n_s_not_positive"},
        {"huge moment overflows", [](EndPlateInput& in) { in.M_u = 1e308; }, "result_not_finite"},
        // d_b - 1.5 t_bf = 407.5: the inner bolts at p_fi 407.5 sit on the compression flange's centre.
        {"inner bolts on the compression flange", [](EndPlateInput& in) { in.p_fi = 407.5; },
         "bolt_row_below_compression_flange"},
        {"inner bolts just above it", [](EndPlateInput& in) { in.p_fi = 407.4; }, "none"},
        {"eight bolts, the last row on it",
         [](EndPlateInput& in) { in.type = EndPlateType::Stiffened8Bolt; in.p_b = 367.5; },
         "bolt_row_below_compression_flange"},
        {"eight bolts, the last row just above it",
         [](EndPlateInput& in) { in.type = EndPlateType::Stiffened8Bolt; in.p_b = 367.4; }, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndPlateInput in = base();
        c.change(in);
        EXPECT_EQ(refusal([&] { check_end_plate(in); }), c.code);
    }
}

TEST(PrequalifiedEndPlate, OptionTexts)
{
    EXPECT_EQ(parse_end_plate_type("BUEEP"), EndPlateType::Unstiffened);
    EXPECT_EQ(parse_end_plate_type("BSEEP-4Bolt"), EndPlateType::Stiffened4Bolt);
    EXPECT_EQ(parse_end_plate_type("BSEEP-8Bolt"), EndPlateType::Stiffened8Bolt);
    EXPECT_EQ(parse_end_plate_type("something else"), EndPlateType::Stiffened8Bolt);
    EXPECT_EQ(parse_end_plate_shear("Bearing"), EndPlateShear::Bearing);
    EXPECT_EQ(parse_end_plate_shear("Slip-Critical Class A"), EndPlateShear::SlipClassA);
    EXPECT_EQ(parse_end_plate_shear("Slip-Critical Class B"), EndPlateShear::SlipClassB);
    EXPECT_DOUBLE_EQ(end_plate_bolt_fu(BoltGrade::A325), 800.0);
    EXPECT_DOUBLE_EQ(end_plate_bolt_fu(BoltGrade::Other), 1000.0);
}

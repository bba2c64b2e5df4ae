/*
 * Compares check_bfp with numbers worked by hand for one bolted connection and for variations of
 * it. Input comes from base(), a complete and valid BfpInput, and a case then overrides the few
 * fields it is about, so a changed value in base() shifts expectations throughout. Results are
 * read in two ways: numeric fields straight from BfpResult, and verdicts from its rows, found by
 * key or by position. Positions depend on the row order that the full example pins. Lengths are in
 * mm except the span in m, forces in kN, moments in kNm and stresses in N/mm^2.
 */
#include "core/prequalified/bfp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/prequalified/check_rows.h"
#include "rule_test_support.h"

using namespace kelvaron::prequalified;
using kelvaron::bolted::BoltType;
using kelvaron::bolted::ConnectionType;
using kelvaron::bolted::EdgeType;
using kelvaron::bolted::Environment;
using kelvaron::bolted::FillerPlates;
using kelvaron::bolted::HoleType;
using kelvaron::bolted::SurfaceClass;
using kelvaron::bolted::ThreadStatus;
using kelvaron::seismic::CheckStatus;
using kelvaron::seismic::DesignCheckRow;
using kelvaron::seismic::FrameType;
using kelvaron::test_support::refusal;

namespace {

// In mm^2, so a stress in N/mm^2 times this gives N; the expectations divide by 1000 to reach kN.
constexpr double kA20 = M_PI * 400 / 4;  // one M20 bolt, 314.159 mm^2

// h_w 400, t_w 10, b_bf 200, t_bf 15, span 6 m, M_u 300, V_u 200, bearing,
// normal bolts, threads in the plane, d_f = d_s = 20, Fu 800, A325/8.8, n 8,
// s_b 75, edge 50, special frame; shear plate L_w 100, L_c 300, F_ypv 240,
// p 75, standard holes, sheared edge, painted.
BfpInput base()
{
    // Fields not set below keep the defaults of BfpInput. The hand numbers lean on them: bearing
    // connection, ordinary bolts, special frame, no typed T_b and a non-corrosive plate.
    BfpInput in;
    in.h_w = 400;
    in.t_w = 10;
    in.b_bf = 200;
    in.t_bf = 15;
    in.span = 6;
    in.M_u = 300;
    in.V_u = 200;
    in.d_f = 20;
    in.d_s = 20;
    in.Fu = 800;
    in.standard = BoltStandard::A325;
    in.n = 8;
    in.s_b = 75;
    in.edge = 50;
    in.plate.L_w = 100;
    in.plate.L_c = 300;
    in.plate.F_ypv = 240;
    in.plate.p = 75;
    return in;
}

// Keeps the order of the rows, so comparing the list also catches a row that moved, not just one
// that is absent or extra.
std::vector<std::string> keys(const BfpResult& r)
{
    std::vector<std::string> k;
    for (const auto& x : r.rows) k.push_back(x.key);
    return k;
}

// Gives back a reference, so a result passed as a temporary must be used up within the same
// expression, as in ok(row(check_bfp(in), key)).
const DesignCheckRow& row(const BfpResult& r, const std::string& key) { return find_row(r.rows, key); }
// Any status other than Ok counts as false here. A test that needs the failed status itself
// compares with CheckStatus::NotOk.
bool ok(const DesignCheckRow& r) { return r.status == CheckStatus::Ok; }

}  // namespace

// The plain base() input, followed through every stage from the beam limits to the bolt layout.
// The key list fixes the 24 rows and their order, on which the later tests rely when they index
// rows[11], rows[15] and the like.
TEST(PrequalifiedBfp, FullExampleByHand)
{
    const BfpResult r = check_bfp(base());
    EXPECT_EQ(keys(r),
              (std::vector<std::string>{"beam_depth", "beam_depth_limit", "flange_thickness_limit", "span_depth_ratio",
                                        "plastic_hinge", "protected_zone", "weld_distance", "weld_thickness",
                                        "shear_force", "pretension_force", "shear_stress", "bolt_shear_flange_bearing",
                                        "shear_plate_thickness", "torsional_shear", "num_shear_bolts",
                                        "polar_moment_odd", "shear_stress_direct", "torsional_stress",
                                        "resultant_stress", "shear_bolt_stress_check", "shear_center_to_center",
                                        "shear_min_edge_sheared", "shear_max_edge", "shear_max_center_to_center"}));
    // d_b 430; 6000/430 = 13.95 >= 9; S_h = 50 + (8/2 - 1)*75 = 275; zone 705;
    // weld distance min(430, 600) = 430; size max(7.5, 6) = 7.5.
    EXPECT_DOUBLE_EQ(r.d_b, 430.0);
    // 6000 converts the 6 m span to mm, the unit of d_b; without it the ratio would be a thousand
    // times too small.
    EXPECT_DOUBLE_EQ(r.span_depth, 6000.0 / 430.0);
    EXPECT_DOUBLE_EQ(r.least_ratio, 9.0);
    EXPECT_DOUBLE_EQ(r.S_h, 275.0);
    EXPECT_DOUBLE_EQ(r.protected_zone, 705.0);
    EXPECT_DOUBLE_EQ(r.weld_distance, 430.0);
    EXPECT_DOUBLE_EQ(r.weld_size, 7.5);
    // T_u = 300/0.43 = 697.67; T_b 142 (M20, A325).
    EXPECT_NEAR(r.T_u, 697.6744186046512, 1e-9);
    // No T_b is typed in base(), so 142 follows from the bolt standard and the diameter. It is
    // reported for a bearing connection too, although V_n below does not use it.
    EXPECT_DOUBLE_EQ(r.T_b, 142.0);
    // V_n = 360 * 8 pi 0.0004/4 * 1000 = 904.78, 0.9 V_n = 814.30 >= 697.67.
    EXPECT_NEAR(r.V_n, 904.7786842338604, 1e-9);
    EXPECT_DOUBLE_EQ(r.phi_flange, 0.9);
    EXPECT_TRUE(ok(row(r, "bolt_shear_flange_bearing")));
    // Plate: t = 200 / (1.0 * 0.6 * 240 * 100 / 1000) = 200/14.4 = 13.89 mm.
    EXPECT_NEAR(r.t_plate, 200.0 / 14.4, 1e-12);
    // T_uc = 200 * 50 / 1000 = 10; R_nv = 0.45*800*314.159/1000 = 113.097;
    // nb = ceil(sqrt(60000 / (113.097*75))) = ceil(2.66) = 3.
    EXPECT_DOUBLE_EQ(r.T_uc, 10.0);
    // Strength of a single bolt in kN: 360 * 314.159 / 1000 = 113.097. Eight of them give the
    // flange's 904.78, since d_f and d_s are both 20 here.
    EXPECT_NEAR(r.R_nv, 360 * kA20 / 1000, 1e-9);
    EXPECT_DOUBLE_EQ(r.nb, 3.0);
    // Odd, n_c = 1: J = 2 A p^2 * 1*2*3/6 = 2*314.159*5625 = 3.534e6.
    EXPECT_NEAR(r.J, 2 * kA20 * 5625, 1e-6);
    // operands[2] is n_c, the number of bolts on each side of the middle one: (3 - 1)/2 = 1.
    EXPECT_EQ(row(r, "polar_moment_odd").operands[2], 1.0);
    // f_uv = 200000/(3*314.159) = 212.21; f_ut = 1e7*75/3.534e6 = 212.21;
    // f_ur = 300.11 <= 113097/314.159 = 360.
    EXPECT_NEAR(r.f_uv, 200000 / (3 * kA20), 1e-9);
    // 1e7 is T_uc = 10 kNm in Nmm, and 75 is the distance from the middle of the line to its outer
    // bolt, (3 - 1) * 75 / 2. Both stresses come to 66666.7 / 314.159 = 212.21 with these inputs.
    EXPECT_NEAR(r.f_ut, 1e7 * 75 / (2 * kA20 * 5625), 1e-9);
    // The two parts act at right angles, hence the root of the squares: 212.21 * sqrt(2) = 300.11.
    EXPECT_NEAR(r.f_ur, std::hypot(r.f_uv, r.f_ut), 1e-12);
    // The bolt area cancels out of R_nv / A, which leaves 0.45 * 800 = 360 whatever the diameter.
    EXPECT_NEAR(r.stress_limit, 360.0, 1e-9);
    EXPECT_TRUE(ok(row(r, "shear_bolt_stress_check")));
    // Layout: 75 >= 60; 50 >= 2*20 + 0 = 40; 50 <= min(12*13.89, 150) = 150;
    // 75 <= min(24*13.89, 300) = 300.
    EXPECT_DOUBLE_EQ(row(r, "shear_center_to_center").design.value(), 60.0);
    // In the layout rows design holds the limit, a least value for spacing and edge in the first
    // two and a greatest one in the last two.
    EXPECT_DOUBLE_EQ(row(r, "shear_min_edge_sheared").design.value(), 40.0);
    EXPECT_DOUBLE_EQ(row(r, "shear_max_edge").design.value(), 150.0);
    EXPECT_DOUBLE_EQ(row(r, "shear_max_center_to_center").design.value(), 300.0);
    // The key is streamed into the message because all four checks share one source line.
    for (const char* k : {"shear_center_to_center", "shear_min_edge_sheared", "shear_max_edge",
                          "shear_max_center_to_center"})
        EXPECT_TRUE(ok(row(r, k))) << k;
}

// Varies what drives the bolt count: V_u and L_w raise T_uc, while the same two and the
// environment decide the plate thickness and its layout limits. The base case covers an odd line,
// these cover even ones.
TEST(PrequalifiedBfp, ShearPlateBoltLine)
{
    struct Case {
        const char* name;
        double V_u, L_w;
        Environment env;
        double nb, J;        // expected
        const char* j_key;
        bool max_edge_ok, max_spacing_ok;
    };
    // For even lines J = A p^2/6 * n_c (2 n_c + 1)(2 n_c - 1) with n_c = nb/2. Summing squared
    // distances confirms it: four bolts at 37.5 and 112.5 either side give 2A (1406.25 + 12656.25)
    // = 28125 A, and 5625/6 * 30 = 28125.
    const Case cases[] = {
        // V_u 400: T_uc 20, sqrt(120000/8482.3) = 3.76 -> 4, even n_c 2:
        // J = A 75^2/6 * 2*5*3 = 8.84e6.
        {"V_u 400, even line", 400, 100, Environment::NonCorrosive, 4, kA20 * 5625 / 6 * 30, "polar_moment_even", true,
         true},
        // V_u 20: T_uc 1, sqrt(6000/8482.3) = 0.84 -> 1, taken as 2; n_c 1:
        // J = A 75^2/6 * 1*3*1 = 8.84e5 (a single bolt would give J = 0);
        // t = 20/14.4 = 1.39: max edge min(16.7, 150) < 50, max spacing min(33.3, 300) < 75.
        {"small shear, two bolts", 20, 100, Environment::NonCorrosive, 2, kA20 * 5625 / 2, "polar_moment_even", false,
         false},
        // L_w 400, corrosive: t = 200/(0.6*240*0.4) = 3.472; T_uc 40,
        // sqrt(240000/8482.3) = 5.32 -> 6, n_c 3: J = A p^2/6 *3*7*5 = 17.5 A p^2;
        // max edge min(8*3.472, 125) = 27.8 < 50, max spacing min(14*3.472, 180) = 48.6 < 75.
        {"long thin plate, corrosive", 200, 400, Environment::Corrosive, 6, kA20 * 5625 / 6 * 105, "polar_moment_even",
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BfpInput in = base();
        in.V_u = c.V_u;
        // The arm of T_uc is half of L_w: 200 * 200 / 1000 = 40 for L_w 400. A longer plate thus
        // needs more bolts, yet becomes thinner, because L_w also divides the thickness.
        in.plate.L_w = c.L_w;
        in.plate.environment = c.env;
        const BfpResult r = check_bfp(in);
        EXPECT_EQ(r.rows.size(), 24u);
        EXPECT_DOUBLE_EQ(r.nb, c.nb);
        // The tolerance is relative, as J runs from about 9e5 to 3e7 mm^4 over the cases.
        EXPECT_NEAR(r.J, c.J, 1e-6 * c.J);
        // Index 15 holds the polar moment row only for a bearing connection with the plate; a
        // slip-critical one has two more rows ahead of it.
        EXPECT_EQ(r.rows[15].key, c.j_key);
        // Y = (nb - 1) p / 2; f_ut = T_uc 1e6 Y / J.
        EXPECT_NEAR(r.f_ut, r.T_uc * 1e6 * (c.nb - 1) * 37.5 / c.J, 1e-9 * r.f_ut);
        EXPECT_EQ(ok(row(r, "shear_max_edge")), c.max_edge_ok);
        EXPECT_EQ(ok(row(r, "shear_max_center_to_center")), c.max_spacing_ok);
    }
    // The corrosive plate's limits by hand.
    BfpInput in = base();
    // 57.6 below is 0.6 * 240 * 400 / 1000, the kN carried per mm of thickness, so t = 200 / 57.6
    // = 3.472 mm. At that thickness 8t = 27.8 and 14t = 48.6 govern over the fixed caps of 125 and
    // 180.
    in.plate.L_w = 400;
    in.plate.environment = Environment::Corrosive;
    const BfpResult r = check_bfp(in);
    EXPECT_NEAR(row(r, "shear_max_edge").design.value(), 8 * 200 / 57.6, 1e-9);
    EXPECT_NEAR(row(r, "shear_max_center_to_center").design.value(), 14 * 200 / 57.6, 1e-9);
}

// Each limit is met by the value that equals it. The depth is h_w + 2 t_bf, so h_w 970 with 15 mm
// flanges is exactly 1000.
TEST(PrequalifiedBfp, BeamLimitsAtAndBeyond)
{
    struct Case {
        const char* name;
        double h_w, t_bf, span;
        FrameType frame;
        bool depth_ok, flange_ok, ratio_ok;
    };
    // The two deep beams get a 12 m span to keep their ratio near 12, above 9; with 6 m the ratio
    // would fail as well and blur which limit is tested.
    const Case cases[] = {
        {"d_b 1000", 970, 15, 12, FrameType::Special, true, true, true},
        {"d_b 1001", 971, 15, 12, FrameType::Special, false, true, true},
        {"t_bf 30", 400, 30, 6, FrameType::Special, true, true, true},
        {"t_bf 31", 400, 31, 6, FrameType::Special, true, false, true},
        // d_b 430: span 3.87 m -> 9.0 exactly; 3.869 -> 8.998.
        {"ratio 9 special", 400, 15, 3.87, FrameType::Special, true, true, true},
        {"ratio below 9 special", 400, 15, 3.869, FrameType::Special, true, true, false},
        // 7 for the intermediate frame: 3.01 m -> 7.0; 3.009 -> 6.998; 8.998 passes.
        {"ratio 7 intermediate", 400, 15, 3.01, FrameType::Intermediate, true, true, true},
        {"ratio below 7 intermediate", 400, 15, 3.009, FrameType::Intermediate, true, true, false},
        {"8.998 intermediate", 400, 15, 3.869, FrameType::Intermediate, true, true, true},
    };
    // All three verdicts are compared in each case, which also shows that crossing one limit
    // leaves the other two alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BfpInput in = base();
        in.h_w = c.h_w;
        in.t_bf = c.t_bf;
        in.span = c.span;
        in.frame = c.frame;
        const BfpResult r = check_bfp(in);
        EXPECT_EQ(ok(row(r, "beam_depth_limit")), c.depth_ok);
        EXPECT_EQ(ok(row(r, "flange_thickness_limit")), c.flange_ok);
        EXPECT_EQ(ok(row(r, "span_depth_ratio")), c.ratio_ok);
    }
}

TEST(PrequalifiedBfp, BoltCasesAndPretension)
{
    // T_b_typed goes in and T_b is what comes out. They differ when the standard supplies the
    // pretension, and agree for Manual, which takes the typed number as it is.
    struct Case {
        const char* name;
        ConnectionType connection;
        BoltType bolt;
        BoltStandard standard;
        double d_f, T_b_typed, n_s;
        FillerPlates fillers;
        SurfaceClass surface;
        double T_b, phi, V_n;  // expected
        std::size_t rows;      // with the plate
        const char* flange_key;
    };
    // In m^2, so 360 N/mm^2 times this area needs a factor of 1000 to give kN: 360 * 0.00251327 *
    // 1000 = 904.78.
    const double A8 = 8 * kA20 / 1e6;  // m^2
    // The 20.9 mm bolt is rounded down for its pretension only; its strength still uses the true
    // diameter. The slip formula needs both a slip-critical connection and high-strength bolts,
    // whereas the two extra rows come with the connection alone, as the last case shows.
    const Case cases[] = {
        // Pre-tensioned works as bearing.
        {"pre-tensioned", ConnectionType::Pretensioned, BoltType::Ordinary, BoltStandard::A325, 20, 0, 0,
         FillerPlates::None, SurfaceClass::A, 142, 0.9, 360 * A8 * 1000, 24, "bolt_shear_flange_bearing"},
        // Manual with bearing: T_b 0, shown.
        {"manual bearing", ConnectionType::Bearing, BoltType::Ordinary, BoltStandard::Manual, 20, 0, 0,
         FillerPlates::None, SurfaceClass::A, 0, 0.9, 360 * A8 * 1000, 24, "bolt_shear_flange_bearing"},
        // 20.9 mm counts as 20: A490 179.
        {"20.9 mm A490", ConnectionType::Bearing, BoltType::Ordinary, BoltStandard::A490, 20.9, 0, 0,
         FillerPlates::None, SurfaceClass::A, 179, 0.9, 360 * 8 * M_PI * 0.0209 * 0.0209 / 4 * 1000, 24,
         "bolt_shear_flange_bearing"},
        // 21 mm: 0.55*800*pi*21^2/4/1000 = 152.40.
        {"21 mm formula", ConnectionType::Bearing, BoltType::Ordinary, BoltStandard::A490, 21, 0, 0,
         FillerPlates::None, SurfaceClass::A, 0.55 * 800 * M_PI * 441 / 4 / 1000, 0.9,
         360 * 8 * M_PI * 0.021 * 0.021 / 4 * 1000, 24, "bolt_shear_flange_bearing"},
        // Slip-critical high-strength, class B, two fillers, n_s 1:
        // V_n = 0.5*1.13*0.85*142*1*8 = 545.564, phi 1.0.
        {"slip high-strength", ConnectionType::SlipCritical, BoltType::HighStrength, BoltStandard::A325, 20, 0, 1,
         FillerPlates::TwoOrMore, SurfaceClass::B, 142, 1.0, 0.5 * 1.13 * 0.85 * 142 * 8, 26, "bolt_shear_flange_slip"},
        // Slip-critical with normal bolts: bearing formulas, phi 0.9.
        {"slip normal bolts", ConnectionType::SlipCritical, BoltType::Ordinary, BoltStandard::Manual, 20, 150, 1,
         FillerPlates::One, SurfaceClass::A, 150, 0.9, 360 * A8 * 1000, 26, "bolt_shear_flange_bearing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BfpInput in = base();
        in.connection = c.connection;
        in.bolt_type = c.bolt;
        in.standard = c.standard;
        // Only the flange bolts change; d_s stays 20, so the shear plate still gets its full set
        // of rows.
        in.d_f = c.d_f;
        in.T_b = c.T_b_typed;
        in.n_s = c.n_s;
        in.fillers = c.fillers;
        in.surface = c.surface;
        const BfpResult r = check_bfp(in);
        EXPECT_NEAR(r.T_b, c.T_b, 1e-9);
        EXPECT_DOUBLE_EQ(r.phi_flange, c.phi);
        EXPECT_NEAR(r.V_n, c.V_n, 1e-9);
        EXPECT_EQ(r.rows.size(), c.rows);
        // The two slip-critical rows stand before the flange check and push it from index 11 to
        // 13.
        EXPECT_EQ(r.rows[c.rows == 26 ? 13 : 11].key, c.flange_key);
    }
    // Without the plate: 12 rows (14 for slip-critical).
    BfpInput in = base();
    // A zero length leaves the plate out instead of being refused, and its 12 rows go with it.
    in.plate.L_c = 0;
    EXPECT_EQ(check_bfp(in).rows.size(), 12u);
    in.connection = ConnectionType::SlipCritical;
    in.n_s = 1;
    const BfpResult slip = check_bfp(in);
    EXPECT_EQ(slip.rows.size(), 14u);
    // Factors for the default surface and no filler plates. They are listed although the bolts are
    // ordinary and the strength comes from the bearing formula.
    EXPECT_EQ(row(slip, "friction_coefficient").nominal, 0.3);
    EXPECT_EQ(row(slip, "filler_plate_factor").nominal, 1.0);
}

// A strength of zero is reported as a failed check and not refused, so the caller still gets the
// remaining rows. The bolt count divides by R_nv, hence no count can exist here.
TEST(PrequalifiedBfp, NoBoltStrengthGivesOneFailedRow)
{
    // Slip-critical high-strength with n_s empty: V_n = 0 -> "NG" for the
    // flange; R_nv = 0 -> the count row fails, J and the stresses left out,
    // the layout rows stay: 14 + 2 + 1 + 4 = 21 rows.
    BfpInput in = base();
    in.connection = ConnectionType::SlipCritical;
    in.bolt_type = BoltType::HighStrength;
    in.n_s = 0;
    const BfpResult r = check_bfp(in);
    EXPECT_FALSE(ok(row(r, "bolt_shear_flange_slip")));
    EXPECT_EQ(r.rows.size(), 21u);
    // Twelve rows up to the flange check, two for slip and two for plate thickness and torsion
    // come first, which puts the count row at index 16.
    EXPECT_EQ(r.rows[16].key, "num_shear_bolts_none");
    EXPECT_EQ(r.rows[16].status, CheckStatus::NotOk);
    // With no count there is no number to show, so design is empty; reading its value would be an
    // error.
    EXPECT_FALSE(r.rows[16].design.has_value());
    EXPECT_EQ(r.rows[17].key, "shear_center_to_center");
    // Zero stands for "no count possible"; a real line has at least two bolts.
    EXPECT_DOUBLE_EQ(r.nb, 0.0);
    // Manual with no T_b gives the same.
    in.n_s = 1;
    // T_b is a factor of the slip strength, so an untyped T_b of 0 makes it zero even with n_s =
    // 1. The bearing formula does not use T_b, which is why a manual bearing connection keeps its
    // full strength.
    in.standard = BoltStandard::Manual;
    EXPECT_EQ(check_bfp(in).rows[16].key, "num_shear_bolts_none");
}

// The least distance is a multiple of d_s set by the edge type plus an addition set by the hole
// type. Long slot, sheared: 2 * 20 + 0.75 * 20 = 55.
TEST(PrequalifiedBfp, EdgeDistanceByHoleAndEdge)
{
    struct Case {
        const char* name;
        HoleType hole;
        EdgeType edge;
        const char* key;
        double least, addition;
    };
    // d_s 20: sheared 2 d = 40, rolled 1.5 d = 30; + 3, + 5, + 0.75 d = 15.
    const Case cases[] = {
        {"standard sheared", HoleType::Standard, EdgeType::Sheared, "shear_min_edge_sheared", 40, 0},
        {"oversized sheared", HoleType::Oversized, EdgeType::Sheared, "shear_min_edge_sheared", 43, 3},
        {"short slot rolled", HoleType::ShortSlotted, EdgeType::Rolled, "shear_min_edge_rolled", 35, 5},
        {"long slot rolled", HoleType::LongSlotted, EdgeType::Rolled, "shear_min_edge_rolled", 45, 15},
        {"long slot sheared", HoleType::LongSlotted, EdgeType::Sheared, "shear_min_edge_sheared", 55, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BfpInput in = base();
        in.plate.hole = c.hole;
        in.plate.edge = c.edge;
        const BfpResult r = check_bfp(in);
        // The edge type also selects the key, so this lookup checks the choice of row as well as
        // its numbers.
        const DesignCheckRow& e = row(r, c.key);
        EXPECT_DOUBLE_EQ(e.design.value(), c.least);
        EXPECT_DOUBLE_EQ(e.operands[1], c.addition);
        // 50 is the edge distance of base(); only the 55 mm case exceeds it.
        EXPECT_EQ(ok(e), 50 >= c.least);
    }
    // At the limit: edge 40 with the standard sheared hole passes, 39.9 fails.
    BfpInput in = base();
    // A distance equal to the least one passes.
    in.edge = 40;
    EXPECT_TRUE(ok(row(check_bfp(in), "shear_min_edge_sheared")));
    in.edge = 39.9;
    EXPECT_FALSE(ok(row(check_bfp(in), "shear_min_edge_sheared")));
}

// The change is a plain function pointer, so the lambdas cannot capture. Every case alters a fresh
// base(), which leaves the changed fields as the sole cause of the code.
TEST(PrequalifiedBfp, Refusals)
{
    struct Case {
        const char* name;
        void (*change)(BfpInput&);
        const char* code;
    };
    // A negative plate length means "no plate", but an infinite one is refused. In the last case
    // each input is finite and positive: d_b = 3e-300 mm, and dividing 1e308 by it overflows, so
    // only a test of the results can catch it.
    const Case cases[] = {
        {"zero h_w", [](BfpInput& in) { in.h_w = 0; }, "h_w_not_positive"},
        {"negative edge", [](BfpInput& in) { in.edge = -1; }, "edge_not_positive"},
        {"zero bolts", [](BfpInput& in) { in.n = 0; }, "n_not_positive"},
        {"negative T_b", [](BfpInput& in) { in.T_b = -1; }, "T_b_negative"},
        {"infinite plate length", [](BfpInput& in) { in.plate.L_w = INFINITY; }, "shear_plate_not_finite"},
        {"negative plate length leaves the plate out", [](BfpInput& in) { in.plate.L_w = -5; }, "none"},
        {"overflowing moment", [](BfpInput& in) { in.M_u = 1e308; in.h_w = 1e-300; in.t_bf = 1e-300; },
         "result_not_finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BfpInput in = base();
        c.change(in);
        // refusal() yields the code of the refusal, or "none" when the call goes through, so
        // accepted input fits the same table.
        EXPECT_EQ(refusal([&] { check_bfp(in); }), c.code);
    }
}

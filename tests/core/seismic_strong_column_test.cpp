#include "core/seismic/strong_column_weak_beam.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "rule_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace kelvaron::seismic;
using kelvaron::format_fixed;
using kelvaron::RuleError;
using kelvaron::test_support::refusal;

namespace {

using Texts = std::vector<std::string>;

// The window's defaults: columns Zc 1e6, Fyc 250, Pr 1000, Ag 10000; beams
// Zb 1e6, Fyb 250, Fub 400, Vb 100, L 1000, Sh 5000, qu 10; WUF-W; tubular.
JointInput defaults()
{
    JointInput in;
    in.top = {1e6, 250, 1000, 10000};
    in.bottom = in.top;
    in.left = {1e6, 250, 400, 100, 1000, 5000, 10};
    in.right = in.left;
    in.connection = BeamConnection::WufW;
    in.section = SectionFamily::RolledTubularBox;
    return in;
}

// The Nominal column of the fourteen rows, two decimals.
Texts nominal(const StrongColumnResult& r)
{
    Texts out;
    for (const auto& row : r.rows) out.push_back(format_fixed(row.nominal));
    return out;
}

}  // namespace

TEST(SeismicStrongColumn, JointsWithTheirFourteenRows)
{
    struct Case {
        const char* name;
        JointInput in;
        Texts rows;  // Ry, Cpr l/r, Mpb l/r, Mpr l/r, Mv l/r, ΣMpb*, Mpc top/bot, ΣMpc*, ratio
        CheckStatus status;
    };
    std::vector<Case> cases;
    // Defaults: Mpb = 1e6·250/1e6 = 250; Mpr = 1.4·1.25·250 = 437.5; Mv = 100·1000/1000
    // = 100; Mq = 10·25/2 - 10·25/2 = 0; ΣMpb* = 1075; Mpc = 1e6·(250 - 100)/1e6 = 150;
    // ΣMpc* = 300; ratio 300/1075 = 0.279.
    cases.push_back({"defaults", defaults(),
                     {"1.25", "1.40", "1.40", "250.00", "250.00", "437.50", "437.50", "100.00",
                      "100.00", "1075.00", "150.00", "150.00", "300.00", "0.28"},
                     CheckStatus::NotOk});
    {
        // Other rolled sections: Mpr = 1.4·1.2·250 = 420, ΣMpb* = 1040, ratio 0.288.
        JointInput in = defaults();
        in.section = SectionFamily::OtherRolled;
        cases.push_back({"other rolled", in,
                         {"1.20", "1.40", "1.40", "250.00", "250.00", "420.00", "420.00",
                          "100.00", "100.00", "1040.00", "150.00", "150.00", "300.00", "0.29"},
                         CheckStatus::NotOk});
    }
    {
        // The right beam's load qu1 20 over Sh1 5000: Mq = 20·25/2 - 10·25/2 = 125,
        // ΣMpb* = 1075 + 125 = 1200, ratio 0.25.
        JointInput in = defaults();
        in.right.qu = 20;
        cases.push_back({"gravity term", in,
                         {"1.25", "1.40", "1.40", "250.00", "250.00", "437.50", "437.50",
                          "100.00", "100.00", "1200.00", "150.00", "150.00", "300.00", "0.25"},
                         CheckStatus::NotOk});
    }
    // Every value different, connection Other, built-up (Ry 1.15):
    //  top    Zc 3e6, Fyc 345, Pr 1500, Ag 20000: 75 MPa, Mpc = 3·270 = 810
    //  bottom Zc 4e6, Fyc 250, Pr 2000, Ag 25000: 80 MPa, Mpc = 4·170 = 680
    //  beam A Zb 1e6, Fyb 250, Fub 400: Cpr 1.3 -> 1.2, Mpb 250, Mpr = 1.2·1.15·250 = 345,
    //         Vb 80, L 500: Mv 40; Sh 4000, qu 10: qu Sh²/2 = 80
    //  beam B Zb 1.2e6, Fyb 345, Fub 450: Cpr 795/690 = 1.1522, Mpb 414,
    //         Mpr = 1.1522·1.15·414 = 1.325·414 = 548.55, Vb 120, L 600: Mv 72;
    //         Sh 6000, qu 20: qu Sh²/2 = 360
    JointInput varied;
    varied.top = {3e6, 345, 1500, 20000};
    varied.bottom = {4e6, 250, 2000, 25000};
    const JointBeam beam_a{1e6, 250, 400, 80, 500, 4000, 10};
    const JointBeam beam_b{1.2e6, 345, 450, 120, 600, 6000, 20};
    varied.connection = BeamConnection::Other;
    varied.section = SectionFamily::BuiltUp;
    {
        // A left, B right: Mq = 360 - 80 = 280; ΣMpb* = 345 + 40 + 548.55 + 72 + 280
        // = 1285.55; ΣMpc* = 1490; ratio 1.159.
        JointInput in = varied;
        in.left = beam_a;
        in.right = beam_b;
        cases.push_back({"varied, heavy right beam", in,
                         {"1.15", "1.20", "1.15", "250.00", "414.00", "345.00", "548.55", "40.00",
                          "72.00", "1285.55", "810.00", "680.00", "1490.00", "1.16"},
                         CheckStatus::Ok});
    }
    {
        // B left, A right: Mq = 80 - 360 = -280; ΣMpb* = 548.55 + 72 + 345 + 40 - 280
        // = 725.55; ratio 1490/725.55 = 2.054.
        JointInput in = varied;
        in.left = beam_b;
        in.right = beam_a;
        cases.push_back({"varied, heavy left beam", in,
                         {"1.15", "1.15", "1.20", "414.00", "250.00", "548.55", "345.00", "72.00",
                          "40.00", "725.55", "810.00", "680.00", "1490.00", "2.05"},
                         CheckStatus::Ok});
    }
    {
        // Columns the other way round: the rows swap, the sum stays.
        JointInput in = varied;
        in.left = beam_a;
        in.right = beam_b;
        std::swap(in.top, in.bottom);
        cases.push_back({"varied, columns swapped", in,
                         {"1.15", "1.20", "1.15", "250.00", "414.00", "345.00", "548.55", "40.00",
                          "72.00", "1285.55", "680.00", "810.00", "1490.00", "1.16"},
                         CheckStatus::Ok});
    }
    {
        // An axial stress above the column's yield stress: Pr 3000 over Ag 10000 is
        // 300 MPa > 250; Mpc = 1e6·(-50)/1e6 = -50 each, ratio -100/1075 = -0.093: NG.
        JointInput in = defaults();
        in.top.Pr = 3000;
        in.bottom.Pr = 3000;
        cases.push_back({"negative column moments", in,
                         {"1.25", "1.40", "1.40", "250.00", "250.00", "437.50", "437.50",
                          "100.00", "100.00", "1075.00", "-50.00", "-50.00", "-100.00", "-0.09"},
                         CheckStatus::NotOk});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = check_strong_column_weak_beam(c.in);
        EXPECT_EQ(nominal(r), c.rows);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.rows.back().status, c.status);
    }
}

TEST(SeismicStrongColumn, RatioMustExceedOne)
{
    // Exact numbers: Fyb 400, Fub 500 give Cpr 900/800 = 1.125, Ry 1.25, so
    // Mpr = 1.40625·400 = 562.5; Mv 100; Mq 0: ΣMpb* = 1325. Columns Zc 1e6,
    // Fyc - 100 MPa each give 1325 at Fyc 762.5.
    const auto joint = [](double fyc_bottom) {
        JointInput in = defaults();
        in.connection = BeamConnection::Other;
        in.left.Fyb = 400;
        in.left.Fub = 500;
        in.right = in.left;
        in.top.Fyc = 762.5;
        in.bottom.Fyc = fyc_bottom;
        return in;
    };
    struct Case {
        double fyc_bottom;
        const char* ratio;
        CheckStatus status;
    };
    const Case cases[] = {
        {762.5, "1.00", CheckStatus::NotOk},  // 1325/1325 = 1 exactly
        {762.4, "1.00", CheckStatus::NotOk},  // 1324.9/1325
        {762.6, "1.00", CheckStatus::Ok},     // 1325.1/1325
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fyc_bottom);
        const auto r = check_strong_column_weak_beam(joint(c.fyc_bottom));
        EXPECT_EQ(r.beam_sum, 1325.0);
        EXPECT_EQ(format_fixed(r.ratio), c.ratio);
        EXPECT_EQ(r.status, c.status);
    }
    EXPECT_EQ(check_strong_column_weak_beam(joint(762.5)).ratio, 1.0);
}

TEST(SeismicStrongColumn, SameMembersTakeTheTopAndLeftValues)
{
    // The hidden bottom and right fields hold nonsense, even zeros and a NaN;
    // with the same members they are replaced before anything is checked.
    JointInput in = defaults();
    in.bottom = {0, -1, std::numeric_limits<double>::quiet_NaN(), 0};
    in.right = {0, 0, 0, 0, 0, 0, 0};
    in.same_columns = true;
    in.same_beams = true;
    in.left.qu = 30;  // qu1 := qu2: Mq stays 0
    const auto r = check_strong_column_weak_beam(in);
    EXPECT_EQ(nominal(r), nominal(check_strong_column_weak_beam(defaults())));
    EXPECT_EQ(r.used.bottom.Zc, 1e6);
    EXPECT_EQ(r.used.right.qu, 30);
    EXPECT_EQ(r.Mq, 0.0);

    // WUF-W sets both ultimate stresses to 0; Cpr 1.4 never reads them.
    JointInput other = defaults();
    other.left.Fub = 400;
    EXPECT_EQ(check_strong_column_weak_beam(other).used.left.Fub, 0.0);
}

TEST(SeismicStrongColumn, RowsCarryTheirKeysOperandsAndStatus)
{
    const auto r = check_strong_column_weak_beam(defaults());
    const Texts keys = {"Ry", "C_pr_left", "C_pr_right", "M_pb_left", "M_pb_right",
                        "M_pr_left", "M_pr_right", "M_v_left", "M_v_right", "M_pb_star",
                        "M_pc_top", "M_pc_bot", "M_pc_star", "Ratio"};
    ASSERT_EQ(r.rows.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(r.rows[i].key, keys[i]);
        const bool ratio = i + 1 == keys.size();
        EXPECT_EQ(r.rows[i].status.has_value(), ratio);
        EXPECT_EQ(r.rows[i].design.has_value(), ratio);
        const bool moment = i >= 3 && !ratio;
        EXPECT_EQ(r.rows[i].unit, moment ? CheckUnit::KilonewtonMetre : CheckUnit::None);
    }
    EXPECT_EQ(r.rows[3].operands, (std::vector<double>{1e6, 250, 250}));
    EXPECT_EQ(r.rows[5].operands, (std::vector<double>{1.4, 1.25, 250, r.left.Mpr}));
    EXPECT_EQ(r.rows[7].operands, (std::vector<double>{100, 1000, 100}));
    EXPECT_EQ(r.rows[9].operands,
              (std::vector<double>{r.left.Mpr, 100, r.right.Mpr, 100, 0, r.beam_sum}));
    EXPECT_EQ(r.rows[10].operands, (std::vector<double>{1e6, 250, 1000, 10000, 150}));
    EXPECT_EQ(r.rows[12].operands, (std::vector<double>{150, 150, 300}));
    EXPECT_EQ(r.rows[13].operands, (std::vector<double>{300, r.beam_sum, r.ratio}));
    EXPECT_EQ(*r.rows[13].design, 1.0);
    EXPECT_EQ(r.top.axial_stress, 100.0);
}

TEST(SeismicStrongColumn, Refusals)
{
    using Edit = std::function<void(JointInput&)>;
    struct Case {
        const char* code;
        Edit edit;
    };
    const Case cases[] = {
        {"z_c_top_not_positive", [](JointInput& j) { j.top.Zc = 0; }},
        {"f_yc_top_not_positive", [](JointInput& j) { j.top.Fyc = -250; }},
        {"p_r_top_not_positive", [](JointInput& j) { j.top.Pr = 0; }},
        {"a_g_top_not_positive", [](JointInput& j) { j.top.Ag = 0; }},
        {"z_c_bot_not_positive", [](JointInput& j) { j.bottom.Zc = 0; }},
        {"f_yc_bot_not_positive", [](JointInput& j) { j.bottom.Fyc = 0; }},
        {"p_r_bot_not_positive", [](JointInput& j) { j.bottom.Pr = -1; }},
        {"a_g_bot_not_positive",
         [](JointInput& j) { j.bottom.Ag = std::numeric_limits<double>::quiet_NaN(); }},
        {"z_b_left_not_positive", [](JointInput& j) { j.left.Zb = 0; }},
        {"f_yb_left_not_positive", [](JointInput& j) { j.left.Fyb = 0; }},
        {"v_b_left_not_positive", [](JointInput& j) { j.left.Vb = 0; }},
        {"l_left_not_positive", [](JointInput& j) { j.left.L = 0; }},
        {"sh2_not_positive", [](JointInput& j) { j.left.Sh = 0; }},
        {"qu2_not_positive", [](JointInput& j) { j.left.qu = 0; }},
        {"z_b_right_not_positive", [](JointInput& j) { j.right.Zb = 0; }},
        {"f_yb_right_not_positive", [](JointInput& j) { j.right.Fyb = 0; }},
        {"v_b_right_not_positive", [](JointInput& j) { j.right.Vb = 0; }},
        {"l_right_not_positive", [](JointInput& j) { j.right.L = 0; }},
        {"sh1_not_positive", [](JointInput& j) { j.right.Sh = 0; }},
        {"qu1_not_positive",
         [](JointInput& j) { j.right.qu = std::numeric_limits<double>::infinity(); }},
        // The ultimate stress counts only for the connection Other.
        {"f_ub_left_not_positive",
         [](JointInput& j) { j.connection = BeamConnection::Other; j.left.Fub = 0; }},
        {"f_ub_right_not_positive",
         [](JointInput& j) { j.connection = BeamConnection::Other; j.right.Fub = 0; }},
        {"none", [](JointInput& j) { j.left.Fub = 0; j.right.Fub = -1; }},
        // A left-beam gravity term of 1000·25/2 = 12500 against 1075 + 125:
        // ΣMpb* = -11300, no meaningful ratio.
        {"beam_moment_sum_not_positive", [](JointInput& j) { j.left.qu = 1000; }},
        // Exactly zero: 562.5 + 100 + 562.5 + 100 + (125 - 116·25/2) = 0.
        {"beam_moment_sum_not_positive",
         [](JointInput& j) {
             j.connection = BeamConnection::Other;
             j.left.Fyb = j.right.Fyb = 400;
             j.left.Fub = j.right.Fub = 500;
             j.left.qu = 116;
         }},
        // Just above zero: qu2 115.9 leaves 1.25 kN·m, a finite ratio.
        {"none",
         [](JointInput& j) {
             j.connection = BeamConnection::Other;
             j.left.Fyb = j.right.Fyb = 400;
             j.left.Fub = j.right.Fub = 500;
             j.left.qu = 115.9;
         }},
        {"result_not_finite", [](JointInput& j) { j.left.Zb = 1e300; j.left.Fyb = 1e300; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        JointInput in = defaults();
        c.edit(in);
        EXPECT_EQ(refusal([&] { check_strong_column_weak_beam(in); }), c.code);
    }
    try {
        JointInput in = defaults();
        in.left.qu = 1000;
        check_strong_column_weak_beam(in);
        ADD_FAILURE();
    } catch (const RuleError& e) {
        ASSERT_EQ(e.values().size(), 1u);
        EXPECT_EQ(format_fixed(e.values()[0]), "-11300.00");
    }
}

// Beam and column forces of chevron bracing, worked by hand. Every storey is
// the default one unless a row says otherwise: h 4200, L_beam 7500, qu 24.7,
// Fy 360, Ag 8375, Ry 1.15 (no Ry stored), ry 68.57, K 1, E 200000,
// Pu_tension 1000, automatic brace length √(4200² + 3750²) = 5630.50.
// Its brace: KL/r 82.11, Fcr 215.17, Pn 1802.02, Fcre 229.06; Ry·Fy·Ag = 3467.25.
#include "core/braced/beam_forces.h"

#include "core/common/numbers.h"
#include "rule_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kelvaron::braced;
using kelvaron::format_fixed;
using kelvaron::test_support::refusal;

namespace {

std::string shown(const Number& v) { return v ? format_fixed(*v) : "absent"; }

FloorRecord storey(BraceType type, SystemType system, double h = 4200, ModifyRole role = ModifyRole::None)
{
    FloorRecord r = default_floor(type);
    r.brace.system = system;
    r.brace.modify_role = role;
    r.beam.h = h;
    return r;
}

// A frame of the given storeys, the lowest first.
DataManager frame(const std::vector<FloorRecord>& storeys)
{
    DataManager dm;
    dm.delete_floor(0);
    for (const auto& s : storeys) dm.add_floor(s);
    return dm;
}

std::vector<BeamForceResult> forces(const DataManager& dm) { return calculate_frame_beam_forces(frame_storeys(dm)); }

// The beam's forces as shown: F, Mb_req, Vu, Nu and the column's Vcol.
void expect_forces(const BeamForceResult& r, const char* F, const char* Mb_req, const char* Vu, const char* Nu,
                   const char* Vcol)
{
    EXPECT_EQ(shown(r.F), F);
    EXPECT_EQ(shown(r.Mb_req), Mb_req);
    EXPECT_EQ(shown(r.Vu), Vu);
    EXPECT_EQ(shown(r.Nu), Nu);
    EXPECT_EQ(shown(r.Vcol), Vcol);
}

}  // namespace

// OCBF "Invert V", one storey: T = min(3467.25, 1000) = 1000, C = 0.3·1802.02 = 540.61;
// F = (1000 − 540.61)·4200/5630.50 = 342.68 kN;
// Mb_req = 342.68·7.5/4 + 24.7·7.5²/8 = 642.52 + 173.67 = 816.19 kN·m;
// Vu = 24.7·7.5/2 + 342.68/2 = 92.625 + 171.34 = 263.96 kN;
// Nu = (1000 + 540.61)·3750/5630.50 = 1026.07 kN; Vcol = Vu.
// The same storey as "V": no storey above, so F 0, Mb_req = 173.67, Vu = 92.625, Nu 0.
TEST(BracedBeamForces, TopStoreyInvertVAndV)
{
    const auto iv = forces(frame({storey(BraceType::InvertV, SystemType::OCBF)}))[0];
    ASSERT_TRUE(iv.computed);
    ASSERT_TRUE(iv.own);
    EXPECT_FALSE(iv.above);
    EXPECT_EQ(format_fixed(iv.own->T), "1000.00");
    EXPECT_EQ(format_fixed(iv.own->C), "540.61");
    EXPECT_EQ(format_fixed(iv.own->L_brace), "5630.50");
    expect_forces(iv, "342.68", "816.19", "263.96", "1026.07", "263.96");
    EXPECT_FALSE(iv.case_b);
    EXPECT_TRUE(iv.warnings.empty());

    const auto v = forces(frame({storey(BraceType::V, SystemType::OCBF)}))[0];
    ASSERT_TRUE(v.computed);
    EXPECT_FALSE(v.own);
    EXPECT_FALSE(v.above);
    EXPECT_EQ(shown(v.F), "0.00");
    EXPECT_DOUBLE_EQ(*v.Mb_req, 24.7 * 7.5 * 7.5 / 8);
    EXPECT_DOUBLE_EQ(*v.Vu, 92.625);
    EXPECT_DOUBLE_EQ(*v.Nu, 0.0);
    EXPECT_DOUBLE_EQ(*v.Vcol, 92.625);
}

// Three equal OCBF "Invert V" storeys: each beam takes its own braces only, so
// Vu = 263.96 everywhere and Vcol sums from the top: 263.96, 527.93, 791.89.
TEST(BracedBeamForces, ColumnShearSumsFromTheTop)
{
    const auto s = storey(BraceType::InvertV, SystemType::OCBF);
    const auto f = forces(frame({s, s, s}));
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(shown(f[2].Vcol), "263.96");
    EXPECT_EQ(shown(f[1].Vcol), "527.93");
    EXPECT_EQ(shown(f[0].Vcol), "791.89");
    EXPECT_DOUBLE_EQ(*f[0].Vcol, 3 * *f[0].Vu);
    EXPECT_DOUBLE_EQ(f[0].Vcol_upper, *f[1].Vcol);
}

// OCBF "V" under a "V" storey 3000 high: the lower beam takes the upper
// storey's braces with that storey's own height and brace length,
// L_a = √(3000² + 3750²) = 4802.34, KL/r = 4802.34/68.57 = 70.04, Pn_a = 2073.38,
// T_a = 1000, C_a = 0.3·2073.38 = 622.01;
// F = (622.01 − 1000)·3000/4802.34 = −236.13 (upward);
// Mb_req = −236.13·7.5/4 + 173.67 = −269.06; Vu = 92.625 − 118.06 = −25.44;
// Nu = (1000 + 622.01)·3750/4802.34 = 1266.58; Vcol = −25.44 + 92.625 = 67.19.
TEST(BracedBeamForces, VStoreyTakesTheUpperBracesWithTheirOwnGeometry)
{
    const auto f = forces(frame({storey(BraceType::V, SystemType::OCBF), storey(BraceType::V, SystemType::OCBF, 3000)}));
    ASSERT_TRUE(f[0].computed);
    ASSERT_TRUE(f[0].above);
    EXPECT_EQ(format_fixed(f[0].above->L_brace), "4802.34");
    EXPECT_EQ(format_fixed(f[0].above->C), "622.01");
    expect_forces(f[0], "-236.13", "-269.06", "-25.44", "1266.58", "67.19");
    // An "Invert V" storey above meets at its own top beam, not at this one.
    const auto g = forces(frame({storey(BraceType::V, SystemType::OCBF), storey(BraceType::InvertV, SystemType::OCBF)}));
    EXPECT_FALSE(g[0].above);
    EXPECT_EQ(shown(g[0].F), "0.00");
}

// SCBF "Invert V", one storey: T = 3467.25, case A C = 1.14·229.06·8.375 = 2186.93,
// case B C = 0.3·2186.93 = 656.08;
// F_A = (3467.25 − 2186.93)·4200/5630.50 = 955.04, F_B = (3467.25 − 656.08)·0.745937 = 2096.96;
// Mb_A = 955.04·1.875 + 173.67 = 1964.38, Mb_B = 2096.96·1.875 + 173.67 = 4105.47;
// Vu_A = 92.625 + 477.52 = 570.15, Vu_B = 92.625 + 1048.48 = 1141.10;
// Nu_A = (3467.25 + 2186.93)·3750/5630.50 = 3765.77, Nu_B = 4123.33·0.666015 = 2746.20.
// Taken: case B for F, Mb_req and Vu, case A for Nu.
TEST(BracedBeamForces, SpecialFrameTakesTheWorseOfBothCases)
{
    const auto f = forces(frame({storey(BraceType::InvertV, SystemType::SCBF)}))[0];
    ASSERT_TRUE(f.computed);
    ASSERT_TRUE(f.case_b);
    EXPECT_EQ(format_fixed(f.own->T), "3467.25");
    EXPECT_EQ(format_fixed(f.own->C), "2186.93");
    EXPECT_EQ(format_fixed(f.own->C_reduced), "656.08");
    EXPECT_EQ(format_fixed(f.case_a.F), "955.04");
    EXPECT_EQ(format_fixed(f.case_b->F), "2096.96");
    EXPECT_EQ(format_fixed(f.case_a.Mb_req), "1964.38");
    EXPECT_EQ(format_fixed(f.case_a.Nu), "3765.77");
    EXPECT_EQ(format_fixed(f.case_b->Nu), "2746.20");
    expect_forces(f, "2096.96", "4105.47", "1141.10", "3765.77", "1141.10");
    EXPECT_EQ(f.Nu_case, BraceForceCase::ExpectedCompression);
    // The forces carry the values they came from.
    EXPECT_DOUBLE_EQ(f.own->Ry, 1.15);
    EXPECT_DOUBLE_EQ(f.own->Ag, 8375);
    EXPECT_EQ(format_fixed(f.own->Fcre), "229.06");
}

// Where the pair's two sets of braces nearly balance, the post-buckling case
// gives the larger Nu. SCBF "Modify Brace" pair, both storeys 4200 high
// (x = 3750/5630.50 = 0.666016 on both sides); the upper brace Ry 1.0 and
// ry 80: KL/r = 70.38, Fe = π²·200000/70.38² = 398.49,
// Fcre = 0.658^(360/398.49)·360 = 246.65; T_a = 360·8.375 = 3015.00,
// C_a = 1.14·246.65·8.375 = 2354.91, 0.3·C_a = 706.47.
// A: |(3467.25 + 2186.93) − (3015.00 + 2354.91)|·0.666016 = 284.26·0.666016 = 189.32;
// B: |(3467.25 + 656.08) − (3015.00 + 706.47)|·0.666016 = 401.86·0.666016 = 267.64.
TEST(BracedBeamForces, PostBucklingCaseCanGovernTheBeamAxialForce)
{
    FloorRecord upper = storey(BraceType::ModifyBrace, SystemType::SCBF, 4200, ModifyRole::Upper);
    upper.brace.Ry = 1.0;
    upper.brace.ry = 80.0;
    const auto f = forces(frame({storey(BraceType::ModifyBrace, SystemType::SCBF, 4200, ModifyRole::Lower), upper}));
    ASSERT_TRUE(f[0].computed);
    ASSERT_TRUE(f[0].case_b);
    EXPECT_EQ(format_fixed(f[0].above->C), "2354.91");
    EXPECT_EQ(format_fixed(f[0].above->C_reduced), "706.47");
    EXPECT_EQ(format_fixed(f[0].case_a.Nu), "189.32");
    EXPECT_EQ(format_fixed(f[0].case_b->Nu), "267.64");
    EXPECT_EQ(shown(f[0].Nu), "267.64");
    EXPECT_EQ(f[0].Nu_case, BraceForceCase::PostBuckling);
    EXPECT_DOUBLE_EQ(f[0].above->Ry, 1.0);
}

// SCBF "Modify Brace" pair on the two lowest storeys, the upper one 3000 high:
// the beam between them (the lower storey's) takes both sets of braces.
// Lower: C_A = 2186.93, C_B = 656.08 on L 5630.50; upper (L 4802.34, KL/r 70.04,
// Fcre 269.15): C_A = 1.14·269.15·8.375 = 2569.75, C_B = 770.92.
// A: F = (3467.25 − 2186.93)·0.745937 + (2569.75 − 3467.25)·3000/4802.34 = 955.04 − 560.67
//    = 394.38; Nu = |5654.18·0.666015 − 6037.00·0.780873| = |3765.77 − 4714.10| = 948.33;
//    Mb = 394.38·1.875 + 173.67 = 913.13; Vu = 92.625 + 197.19 = 289.81.
// B: F = 2811.17·0.745937 − 2696.33·0.624695 = 2096.96 − 1684.38 = 412.58;
//    Nu = |4123.33·0.666015 − 4238.17·0.780873| = |2746.20 − 3309.46| = 563.26;
//    Mb = 947.26; Vu = 298.91.
// The upper storey's beam takes no brace: F 0, Mb 173.67, Vu 92.625.
TEST(BracedBeamForces, ModifyPairMeetsAtTheBeamBetweenThem)
{
    const auto f = forces(frame({storey(BraceType::ModifyBrace, SystemType::SCBF, 4200, ModifyRole::Lower),
                                 storey(BraceType::ModifyBrace, SystemType::SCBF, 3000, ModifyRole::Upper)}));
    ASSERT_TRUE(f[0].computed);
    ASSERT_TRUE(f[0].own);
    ASSERT_TRUE(f[0].above);
    EXPECT_EQ(format_fixed(f[0].above->C), "2569.75");
    EXPECT_EQ(format_fixed(f[0].case_a.F), "394.38");
    EXPECT_EQ(format_fixed(f[0].case_b->F), "412.58");
    EXPECT_EQ(shown(f[0].F), "412.58");
    EXPECT_EQ(shown(f[0].Mb_req), "947.26");
    EXPECT_EQ(shown(f[0].Vu), "298.91");
    EXPECT_EQ(shown(f[0].Nu), "948.33");
    EXPECT_EQ(f[0].Nu_case, BraceForceCase::ExpectedCompression);
    ASSERT_TRUE(f[1].computed);
    EXPECT_FALSE(f[1].own);
    EXPECT_EQ(shown(f[1].F), "0.00");
    EXPECT_DOUBLE_EQ(*f[1].Vu, 92.625);
    EXPECT_EQ(shown(f[0].Vcol), "391.54");  // 298.91 + 92.625
}

TEST(BracedBeamForces, StoreysThatCannotBeComputed)
{
    // Fixed braces: no forces, and the storey below has no column shear either.
    auto fixed = storey(BraceType::InvertV, SystemType::OCBF);
    fixed.brace.support = SupportType::FixedFixed;
    auto f = forces(frame({storey(BraceType::InvertV, SystemType::OCBF), fixed}));
    EXPECT_FALSE(f[1].computed);
    EXPECT_FALSE(f[1].Mb_req);
    EXPECT_TRUE(has_warning(f[1].warnings, WarningKind::fixed_supports_not_computed));
    EXPECT_TRUE(f[0].computed);
    EXPECT_EQ(shown(f[0].Mb_req), "816.19");
    EXPECT_FALSE(f[0].Vcol);
    EXPECT_TRUE(has_warning(f[0].warnings, WarningKind::upper_column_shear_unavailable));

    // A "Modify Brace" storey without its role.
    f = forces(frame({storey(BraceType::ModifyBrace, SystemType::OCBF)}));
    EXPECT_FALSE(f[0].computed);
    EXPECT_EQ(f[0].warnings, (std::vector<Warning>{{WarningKind::modify_role_missing, {}}}));

    // A brace without strength (ry 0): its own beam has no forces under OCBF;
    // a "V" storey under it cannot take its braces.
    auto weak = storey(BraceType::InvertV, SystemType::OCBF);
    weak.brace.ry = 0.0;
    f = forces(frame({weak}));
    EXPECT_FALSE(f[0].computed);
    EXPECT_TRUE(has_warning(f[0].warnings, WarningKind::brace_strength_not_computed));
    weak.brace.brace_type = BraceType::V;
    f = forces(frame({storey(BraceType::V, SystemType::OCBF), weak}));
    EXPECT_FALSE(f[0].computed);
    EXPECT_TRUE(has_warning(f[0].warnings, WarningKind::upper_brace_forces_not_computed));
    // Under SCBF the missing Fcre says so.
    weak.brace.system = SystemType::SCBF;
    weak.brace.brace_type = BraceType::InvertV;
    f = forces(frame({weak}));
    EXPECT_TRUE(has_warning(f[0].warnings, WarningKind::scbf_fcre_not_positive));

    // A storey of zero forces: qu 0 under a "V" top storey.
    auto empty = storey(BraceType::V, SystemType::OCBF);
    empty.beam.qu = 0.0;
    f = forces(frame({empty}));
    EXPECT_TRUE(f[0].computed);
    EXPECT_TRUE(has_warning(f[0].warnings, WarningKind::zero_forces));

    // The one-storey form reads the records and refuses a position outside them.
    const DataManager dm = frame({storey(BraceType::InvertV, SystemType::OCBF)});
    EXPECT_EQ(shown(calculate_beam_forces(dm, 0).Mb_req), "816.19");
    EXPECT_EQ(refusal([&] { calculate_beam_forces(dm, 1); }), "floor_index_invalid");
}

// Per-floor results of the chevron designer, worked by hand on the default
// storey (h 4200, L_beam 7500, qu 24.7, SCBF, "V", Fy 360, Ag 8375, no Ry stored
// so Ry 1.15, ry 68.57, K 1, E 200000, Pu_compression 1200, Pu_tension 1000,
// Z_b 1000, F_yb 360).
#include "core/braced/calculation_module.h"

#include "core/common/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kelvaron::braced;
using kelvaron::format_fixed;

namespace {

std::string shown(const Number& v) { return v ? format_fixed(*v) : "N/A"; }

DataManager frame(const std::vector<FloorRecord>& storeys)
{
    DataManager dm;
    dm.delete_floor(0);
    for (const auto& s : storeys) dm.add_floor(s);
    return dm;
}

struct RowCase {
    ResultParam param;
    const char* value;
    RowStatus status;
};

void expect_rows(const FloorResult& r, const std::vector<RowCase>& rows)
{
    for (const auto& c : rows) {
        SCOPED_TRACE(std::string(param_name(c.param)));
        EXPECT_EQ(shown(r.row(c.param).value), c.value);
        EXPECT_EQ(r.row(c.param).status, c.status);
    }
}

}  // namespace

// L_brace = √(4200² + 3750²) = 5630.50; KL/r = 82.11, Fe 292.76, Fcr 215.17,
// Pn 1802.02, φPn = 1621.82 ≥ 1200; φPn_tension = 0.9·360·8375/1000 = 2713.50 ≥ 1000;
// Fcre 229.06 > 0; φMn = 0.9·360·1000/10⁶ = 0.32 kN·m against Mb_req = 24.7·7.5²/8
// = 173.67: Fail. "V" on the top storey: Vu = Vcol = 92.625, Nu 0.
// F of its own braces: T = 3467.25, C = 1.14·229.06·8.375 = 2186.93,
// F = (2186.93 − 3467.25)·4200/5630.50 = −955.04, from the same pass.
TEST(BracedResults, DefaultStoreyFirstAndSecondPass)
{
    DataManager dm;
    CalculationModule module(dm);
    const auto first = module.calculate_all_floors();
    ASSERT_EQ(first.size(), 1u);
    const FloorResult& r = first[0];
    EXPECT_FALSE(r.error);
    expect_rows(r, {
                       {ResultParam::L_beam, "7500.00", RowStatus::None},
                       {ResultParam::h, "4200.00", RowStatus::None},
                       {ResultParam::qu, "24.70", RowStatus::None},
                       {ResultParam::KLr, "82.11", RowStatus::Ok},
                       {ResultParam::Fe, "292.76", RowStatus::None},
                       {ResultParam::Fcr, "215.17", RowStatus::None},
                       {ResultParam::Pn, "1802.02", RowStatus::Ok},
                       {ResultParam::Zx, "N/A", RowStatus::None},
                       {ResultParam::phiPn, "1621.82", RowStatus::Ok},
                       {ResultParam::phiPn_tension, "2713.50", RowStatus::Ok},
                       {ResultParam::Fcre, "229.06", RowStatus::Ok},
                       {ResultParam::phiMn, "0.32", RowStatus::None},
                       {ResultParam::Mb_req, "173.67", RowStatus::Fail},
                       {ResultParam::Nu, "0.00", RowStatus::None},
                       {ResultParam::F, "-955.04", RowStatus::None},
                   });
    EXPECT_DOUBLE_EQ(*r.row(ResultParam::Vu).value, 92.625);
    EXPECT_DOUBLE_EQ(*r.row(ResultParam::Vcol).value, 92.625);
    EXPECT_EQ(r.compression.status, CheckStatus::Ok);
    EXPECT_EQ(r.tension.status, CheckStatus::Ok);
    EXPECT_TRUE(r.warnings.empty());

    // Written back: the storey's own values.
    const FloorRecord& rec = dm.floor(0);
    EXPECT_EQ(shown(rec.beam.L_brace), "5630.50");
    EXPECT_EQ(shown(rec.brace.KLr), "82.11");
    EXPECT_EQ(shown(rec.brace.Fcre), "229.06");
    EXPECT_EQ(shown(rec.brace.Pn), "1802.02");
    EXPECT_EQ(shown(rec.brace.Fcr), "215.17");

    // A second and third pass give the same rows.
    for (int pass = 2; pass <= 3; ++pass) {
        SCOPED_TRACE(pass);
        const auto again = module.calculate_all_floors();
        ASSERT_EQ(again[0].rows.size(), r.rows.size());
        for (std::size_t k = 0; k < r.rows.size(); ++k) {
            EXPECT_EQ(again[0].rows[k].value, r.rows[k].value);
            EXPECT_EQ(again[0].rows[k].status, r.rows[k].status);
        }
    }
}

// Two OCBF "Invert V" storeys under an SCBF "Invert V" top storey: each storey
// is judged with its own system and braces. The two lower ones as in the
// beam-force example (F 342.68, Mb_req 816.19, Vu 263.96, Nu 1026.07); the top
// one takes the worse SCBF case (Mb_req 4105.47, Vu 1141.10) while its F row,
// the storey's own braces with the expected strengths, is
// (3467.25 − 2186.93)·4200/5630.50 = 955.04. Vcol from the top: 1141.10,
// 1141.10 + 263.96 = 1405.07, 1405.07 + 263.96 = 1669.03.
TEST(BracedResults, EachStoreyWithItsOwnRecord)
{
    FloorRecord ocbf = default_floor(BraceType::InvertV);
    ocbf.brace.system = SystemType::OCBF;
    DataManager dm = frame({ocbf, ocbf, default_floor(BraceType::InvertV)});
    const auto results = CalculationModule(dm).calculate_all_floors();
    ASSERT_EQ(results.size(), 3u);
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        expect_rows(results[i], {{ResultParam::F, "342.68", RowStatus::None},
                                 {ResultParam::Mb_req, "816.19", RowStatus::Fail},
                                 {ResultParam::Vu, "263.96", RowStatus::None},
                                 {ResultParam::Nu, "1026.07", RowStatus::None}});
    }
    expect_rows(results[2], {{ResultParam::F, "955.04", RowStatus::None},
                             {ResultParam::Mb_req, "4105.47", RowStatus::Fail},
                             {ResultParam::Vcol, "1141.10", RowStatus::None}});
    EXPECT_EQ(shown(results[1].row(ResultParam::Vcol).value), "1405.07");
    EXPECT_EQ(shown(results[0].row(ResultParam::Vcol).value), "1669.03");
    EXPECT_EQ(format_fixed(CalculationModule::calculate_max_forces(results).F), "955.04");
    EXPECT_DOUBLE_EQ(CalculationModule::calculate_max_forces(results).qu, 24.7);
}

// The beam's φMn = 0.9·F_yb·Z_b: Z_b 600000 gives 194.40 ≥ 173.67 (OK), 500000
// gives 162.00 (Fail); Z_b 0 gives no capacity and no status.
TEST(BracedResults, BeamMomentAgainstItsCapacity)
{
    struct Case {
        double Z_b;
        const char* phiMn;
        RowStatus status;
    };
    const Case cases[] = {
        {600000, "194.40", RowStatus::Ok},
        {500000, "162.00", RowStatus::Fail},
        {0, "N/A", RowStatus::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Z_b);
        FloorRecord s = default_floor();
        s.beam.Z_b = c.Z_b;
        DataManager dm = frame({s});
        const auto r = CalculationModule(dm).calculate_all_floors()[0];
        EXPECT_EQ(shown(r.row(ResultParam::phiMn).value), c.phiMn);
        EXPECT_EQ(r.row(ResultParam::Mb_req).status, c.status);
        EXPECT_EQ(has_warning(r.warnings, WarningKind::beam_capacity_not_computed), c.Z_b == 0);
    }
}

// ry 28: KL/r = 5630.50/28 = 201.09 > 200: no strength. The rows say N/A with
// Fail, never 0.00 with OK; the record's KLr is cleared; the SCBF F cannot be
// formed without Fcre.
TEST(BracedResults, BraceAbove200HasNoStrength)
{
    FloorRecord s = default_floor();
    s.brace.ry = 28.0;
    DataManager dm = frame({s});
    const auto r = CalculationModule(dm).calculate_all_floors()[0];
    expect_rows(r, {{ResultParam::KLr, "N/A", RowStatus::Fail},
                    {ResultParam::Fe, "N/A", RowStatus::None},
                    {ResultParam::Pn, "N/A", RowStatus::Fail},
                    {ResultParam::phiPn, "N/A", RowStatus::Fail},
                    {ResultParam::Fcre, "N/A", RowStatus::Fail},
                    {ResultParam::F, "N/A", RowStatus::Fail},
                    {ResultParam::phiPn_tension, "2713.50", RowStatus::Ok}});
    ASSERT_TRUE(r.compression.failure);
    EXPECT_EQ(r.compression.failure->code, "slenderness_above_200");
    EXPECT_EQ(format_fixed(r.compression.failure->values[0]), "201.09");
    EXPECT_EQ(r.compression.status, CheckStatus::NotComputed);
    EXPECT_TRUE(has_warning(r.warnings, WarningKind::scbf_fcre_not_positive));
    EXPECT_FALSE(dm.floor(0).brace.KLr);
    // The beam forces of a "V" top storey do not need its own braces.
    EXPECT_EQ(shown(r.row(ResultParam::Mb_req).value), "173.67");
}

// A single-angle brace 100 × 75 × 8, longer leg, on a storey 2000 high and
// 3000 wide: L = √(2000² + 1500²) = 2500, λa = 2500/22.16 = 112.81 > 80,
// KL/r = 32 + 1.25·112.81 = 173.01 (K·L/rx = 78.68 and K·L/ry = 112.81 are not
// used); Fe = 65.94, elastic: Fcr = 0.877·65.94 = 57.83, Pn = 57.83·1.336 = 77.26.
// The brace save and the results give the same slenderness.
TEST(BracedResults, SingleAngleSlendernessIsTheSameInTheSaveAndTheResults)
{
    FloorRecord s = default_floor();
    s.beam.h = 2000;
    s.beam.L_beam = 3000;
    s.brace.input_type = InputType::SingleAngle;
    s.brace.bl = 100;
    s.brace.bs = 75;
    s.brace.t_box = 8;
    s.brace.connection = AngleLeg::LongerLeg;
    BraceMember m;
    m.L = 2500;
    m.material = {200000, 360, 1.15};
    const auto saved = calculate_single_angle_properties({100, 75, 8, AngleLeg::LongerLeg}, m);
    store_section_result(s.brace, saved);
    EXPECT_EQ(shown(s.brace.KLr), "173.01");
    EXPECT_EQ(shown(s.brace.Ag), "1336.00");
    DataManager dm = frame({s});
    const auto r = CalculationModule(dm).calculate_all_floors()[0];
    expect_rows(r, {{ResultParam::KLr, "173.01", RowStatus::Ok},
                    {ResultParam::Fcr, "57.83", RowStatus::None},
                    {ResultParam::Pn, "77.26", RowStatus::Ok},
                    {ResultParam::phiPn, "69.54", RowStatus::Fail}});
    EXPECT_EQ(shown(dm.floor(0).brace.KLr), "173.01");
}

TEST(BracedResults, ModifyBraceWithoutRole)
{
    DataManager dm = frame({default_floor(BraceType::ModifyBrace)});
    const auto r = CalculationModule(dm).calculate_all_floors()[0];
    expect_rows(r, {{ResultParam::F, "N/A", RowStatus::Fail},
                    {ResultParam::Mb_req, "N/A", RowStatus::None},
                    {ResultParam::Vcol, "N/A", RowStatus::None}});
    EXPECT_EQ(r.warnings, (std::vector<Warning>{{WarningKind::modify_role_missing, {}}}));
    // No slenderness written for a "Modify Brace" storey.
    EXPECT_FALSE(dm.floor(0).brace.KLr);
}

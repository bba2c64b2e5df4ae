/*
 * Runs calculate_seismic on hand-worked beams and compares what it returns, row by row, with
 * figures derived in the comments beside each case. Input starts from worked_example or a default
 * BeamDemandInput, and shown turns the result's rows into key and text pairs for comparison. The
 * row order is part of what is tested: Ry first, then the section's Zx and Mp when a section is
 * the source, then qu, then the rows of the frame class. Later tests rely on that order when they
 * index rows by number. The last test feeds bad or overflowing input and checks the refusal code,
 * and for one case the values carried with it.
 */
#include "core/seismic/beam_demands.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "rule_test_support.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace kelvaron::seismic;
using kelvaron::format_fixed;
using kelvaron::RuleError;
using kelvaron::test_support::refusal;

namespace {

// NaN has two uses here. In a field the calculation should leave alone, it acts as a tripwire,
// since NaN passes through arithmetic and would spoil the expected figures. In the refusal cases
// it is the bad value itself.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Rows as (key, value with two decimals).
using Rows = std::vector<std::pair<std::string, std::string>>;

// Keeps the order of the result's rows, so one vector comparison checks keys, count, order and
// values together. Values are compared as rounded text: 173.712 must read "173.71", and a
// difference that vanishes in rounding to two decimals does not fail.
Rows shown(const BeamDemandResult& r)
{
    Rows out;
    for (const auto& row : r.rows) out.emplace_back(row.key, format_fixed(row.value));
    return out;
}

// The symmetric I of the worked example: bf 200, tf 15, hw 400, tw 10, Fy 240,
// other rolled sections (Ry 1.2), loads D 10, L 5, S 1 kN/m.
//   h = 430, Zx = 200·15·415 + 10·400²/4 = 1245000 + 400000 = 1645000 mm³
//   Mp = 240·1645000/10^6 = 394.8 kN·m, qu = 12 + 5 + 0.2 = 17.2 kN/m
BeamDemandInput worked_example(FrameType frame)
{
    // Every field that some frame class needs gets a valid value, so the same beam serves all
    // three and a refusal case can spoil one field at a time.
    BeamDemandInput in;
    in.source = PlasticMomentSource::SymmetricI;
    in.frame = frame;
    in.section = SectionFamily::OtherRolled;
    in.symmetric = {200, 15, 400, 10};
    in.Fy_section = 240;
    // Typed moments are replaced by the section's and never read.
    in.typed = {kNaN, kNaN, kNaN};
    // The leading false asks for Cpr to be computed from the last two numbers, Fy 240 and Fu 370.
    // The 0 in the typed slot is then unused.
    in.cpr = {false, 0, 240, 370};
    // Lengths are in mm, while moments are in kN·m, hence the factor 1000 in the worked figures.
    // Ordinary frames divide by Lcf; intermediate and special ones divide by Lh and use Sh as the
    // arm from the hinge.
    in.Lcf = 6000;
    in.Lh = 5000;
    in.Sh = 300;
    // False selects the combination 1.2·D + L + 0.2·S from the last three numbers; the typed qu in
    // the second slot is ignored.
    in.qu = {false, 0, 10, 5, 1};
    return in;
}

}  // namespace

// One beam goes through all three frame classes, so differences between the expected rows come
// from the frame rules alone. The loop checks complete row lists; the part after it checks the Cpr
// limit and where the section's Mp is stored.
TEST(SeismicBeamDemands, WorkedSymmetricSectionInEachFrameClass)
{
    // These four rows do not depend on the frame class, so they are written once and put in front
    // of each case's own rows.
    const Rows head = {{"ry", "1.20"}, {"zx_symmetric", "1645000.00"}, {"mp_section", "394.80"},
                       {"qu_combined", "17.20"}};
    struct Case {
        FrameType frame;
        Rows frame_rows;
    };
    const Case cases[] = {
        // Lcf 6000: VECL = 2·1.1·1.2·394.8·1000/6000 = 173.712; Mr = 1.32·394.8 = 521.136;
        // Vr = 17.2·6/2 + 2·521.136/6 = 51.6 + 173.712 = 225.312.
        {FrameType::Ordinary,
         {{"mp1", "394.80"}, {"vecl_ordinary", "173.71"}, {"mr_ordinary", "521.14"},
          {"vr", "225.31"}}},
        // Fy 240, Fu 370: 610/480 = 1.27 held at Cpr 1.2; Mpr = 1.2·1.2·394.8 = 568.512;
        // VECL = 2.64·394.8/5 = 208.4544; Vpr = 17.2·5/2 + 2·568.512/5 + 17.2·0.3
        // = 43 + 227.4048 + 5.16 = 275.5648; Mr = 568.512 + 275.5648·0.3 + 17.2·0.09/2
        // = 568.512 + 82.66944 + 0.774 = 651.95544.
        {FrameType::Intermediate,
         {{"cpr_computed", "1.20"}, {"mp2", "394.80"}, {"mp", "394.80"}, {"mpb", "394.80"},
          {"mpr_intermediate", "568.51"}, {"vecl_intermediate", "208.45"}, {"vpr", "275.56"},
          {"mr_intermediate", "651.96"}}},
        // Mpr = Mhr = 1.1·1.2·394.8 = 521.136; VECL = 2·521.136/5 = 208.4544;
        // Vhr = 43 + 208.4544 + 5.16 = 256.6144; Mr = 521.136.
        {FrameType::Special,
         {{"mp2", "394.80"}, {"mp", "394.80"}, {"mpb", "394.80"}, {"mpr_special", "521.14"},
          {"mhr", "521.14"}, {"vecl_special", "208.45"}, {"vhr", "256.61"},
          {"mr_special", "521.14"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.frame));
        const auto r = calculate_seismic(worked_example(c.frame));
        Rows expected = head;
        expected.insert(expected.end(), c.frame_rows.begin(), c.frame_rows.end());
        EXPECT_EQ(shown(r), expected);
        // ASSERT rather than EXPECT: it leaves the test at once, so the next line never reads
        // through an empty section.
        ASSERT_TRUE(r.section);
        // The full depth is derived, not typed: 400 + 2·15 = 430.
        EXPECT_DOUBLE_EQ(r.section->h, 430);
        // Symbolic operands: bf, tf, h, tw, hw, Zx.
        EXPECT_EQ(r.rows[1].operands, (std::vector<double>{200, 15, 430, 10, 400, 1645000}));
        // The operands of a combined load end with the result itself after D, L and S. Comparing
        // with r.qu instead of 17.2 keeps the check exact whatever rounding the sum picks up.
        EXPECT_EQ(r.rows[3].operands, (std::vector<double>{10, 5, 1, r.qu}));
    }

    // Of the three classes only the intermediate one has a Cpr here, so it is calculated again to
    // look behind the rounded row.
    const auto inter = calculate_seismic(worked_example(FrameType::Intermediate));
    ASSERT_TRUE(inter.cpr);
    EXPECT_EQ(inter.cpr->bound, CprBound::LoweredToMax);
    // The raw ratio survives next to the limited one: (240 + 370)/(2·240) = 1.2708, although 1.2
    // is what enters Mpr.
    EXPECT_EQ(format_fixed(inter.cpr->raw), "1.27");
    // Index 4 is the first row after the four common ones, cpr_computed. Its last operand is the
    // limited 1.2, not the raw 1.27.
    EXPECT_EQ(inter.rows[4].operands, (std::vector<double>{240, 370, 1.2}));
    // Ordinary: the section's Mp goes to Mp1 only.
    const auto ord = calculate_seismic(worked_example(FrameType::Ordinary));
    EXPECT_DOUBLE_EQ(ord.moments.Mp1, ord.section->Mp);
    // The slot an ordinary frame does not use stays at exactly zero, so a comparison without
    // tolerance is right. The next line checks the mirror case, Mp1 in an intermediate frame.
    EXPECT_EQ(ord.moments.Mp2, 0.0);
    EXPECT_EQ(inter.moments.Mp1, 0.0);
}

// No case sets the source, and its default takes typed moments. Where a frame reads both Mp2 and
// Mp they differ, 300 against 250, so a formula that picked the wrong one would show: Mpr must
// follow 300, while the column-face moment follows 250.
TEST(SeismicBeamDemands, TypedMomentsWithEveryFactorChanged)
{
    struct Case {
        const char* name;
        BeamDemandInput in;
        Rows rows;
    };
    std::vector<Case> cases;
    {
        // Ordinary, built-up (Ry 1.15), Mp1 200, Lcf 5000, qu typed 12; the typed
        // Mp2 and Mp are not read. VECL = 2.2·1.15·200/5 = 101.2;
        // Mr = 1.1·1.15·200 = 253; Vr = 12·5/2 + 2·253/5 = 30 + 101.2 = 131.2.
        BeamDemandInput in;
        in.frame = FrameType::Ordinary;
        in.section = SectionFamily::BuiltUp;
        in.typed = {200, kNaN, kNaN};
        in.Lcf = 5000;
        // With the flag true, 12 is taken as it stands and D, L and S must not be read, which the
        // NaNs would reveal.
        in.qu = {true, 12, kNaN, kNaN, kNaN};
        cases.push_back({"ordinary", in,
                         {{"ry", "1.15"}, {"qu_manual", "12.00"}, {"mp1", "200.00"},
                          {"vecl_ordinary", "101.20"}, {"mr_ordinary", "253.00"}, {"vr", "131.20"}}});
    }
    {
        // Intermediate, built-up, Mp2 300, Mp 250, Cpr typed 1.4 (no band), qu 20,
        // Lh 6000, Sh 500: Mpr = 1.4·1.15·300 = 483; VECL = 2.2·1.15·300/6 = 126.5;
        // Vpr = 20·6/2 + 2·483/6 + 20·0.5 = 60 + 161 + 10 = 231;
        // Mr = 1.4·1.15·250 + 231·0.5 + 20·0.25/2 = 402.5 + 115.5 + 2.5 = 520.5.
        BeamDemandInput in;
        in.frame = FrameType::Intermediate;
        in.section = SectionFamily::BuiltUp;
        in.typed = {kNaN, 300, 250};
        // A typed 1.4 is used although it lies above the 1.2 at which the computed value is held,
        // so Fy and Fu can be NaN.
        in.cpr = {true, 1.4, kNaN, kNaN};
        in.Lh = 6000;
        in.Sh = 500;
        in.qu = {true, 20, 0, 0, 0};
        cases.push_back({"intermediate", in,
                         {{"ry", "1.15"}, {"qu_manual", "20.00"}, {"cpr_manual", "1.40"},
                          {"mp2", "300.00"}, {"mp", "250.00"}, {"mpb", "300.00"},
                          {"mpr_intermediate", "483.00"}, {"vecl_intermediate", "126.50"},
                          {"vpr", "231.00"}, {"mr_intermediate", "520.50"}}});
    }
    {
        // Intermediate with Cpr from Fy 345, Fu 450: 795/690 = 1.1522 inside the band.
        // Mpr = 1.1522·1.25·300 = 432.07; VECL = 2.2·1.25·300/6 = 137.5;
        // Vpr = 60 + 2·432.07/6 + 10 = 214.02; Mr = 1.1522·1.25·250 + 214.02·0.5 + 2.5
        // = 360.05 + 107.01 + 2.5 = 469.57.
        BeamDemandInput in;
        in.frame = FrameType::Intermediate;
        in.section = SectionFamily::RolledTubularBox;
        in.typed = {kNaN, 300, 250};
        // 1.1522 lies below 1.2 and passes through unlimited. The unrounded ratio must feed Mpr:
        // 1.15·1.25·300 would give 431.25 instead of 432.07.
        in.cpr = {false, kNaN, 345, 450};
        in.Lh = 6000;
        in.Sh = 500;
        in.qu = {true, 20, 0, 0, 0};
        cases.push_back({"intermediate, Cpr inside its band", in,
                         {{"ry", "1.25"}, {"qu_manual", "20.00"}, {"cpr_computed", "1.15"},
                          {"mp2", "300.00"}, {"mp", "250.00"}, {"mpb", "300.00"},
                          {"mpr_intermediate", "432.07"}, {"vecl_intermediate", "137.50"},
                          {"vpr", "214.02"}, {"mr_intermediate", "469.57"}}});
    }
    {
        // Special, tubular (Ry 1.25), Mp2 300, Mp 250, qu = 1.2·10 + 4 + 0.2·5 = 17,
        // Lh 5000, Sh 200: Mpr = 1.375·300 = 412.5; Mhr = 1.375·250 = 343.75;
        // VECL = 2·412.5/5 = 165; Vhr = 17·5/2 + 2·343.75/5 + 17·0.2 = 42.5 + 137.5 + 3.4
        // = 183.4; Mr = 343.75.
        BeamDemandInput in;
        in.frame = FrameType::Special;
        in.section = SectionFamily::RolledTubularBox;
        in.typed = {kNaN, 300, 250};
        in.cpr = {true, kNaN, kNaN, kNaN};  // no Cpr in a special frame
        in.Lh = 5000;
        in.Sh = 200;
        in.qu = {false, kNaN, 10, 4, 5};
        cases.push_back({"special", in,
                         {{"ry", "1.25"}, {"qu_combined", "17.00"}, {"mp2", "300.00"},
                          {"mp", "250.00"}, {"mpb", "300.00"}, {"mpr_special", "412.50"},
                          {"mhr", "343.75"}, {"vecl_special", "165.00"}, {"vhr", "183.40"},
                          {"mr_special", "343.75"}}});
    }
    {
        // A section name outside the table gives Ry 1.2; a frame name outside it
        // adds no frame rows (and reads no length).
        BeamDemandInput in;
        in.frame = std::nullopt;
        in.section = std::nullopt;
        in.qu = {true, 7, 0, 0, 0};
        cases.push_back({"unknown frame and section", in, {{"ry", "1.20"}, {"qu_manual", "7.00"}}});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = calculate_seismic(c.in);
        EXPECT_EQ(shown(r), c.rows);
        // A typed source leaves the section empty, which is also why no Zx or Mp row stands
        // between ry and qu above.
        EXPECT_FALSE(r.section);
    }
}

// The plastic axis yp, measured from the bottom face, splits the area in two equal halves, and Zx
// sums each area times its distance from that axis. A different formula applies depending on the
// plate the axis falls in, so there is a case for each plate, plus equal flanges, where yp must be
// h/2 = 430/2 = 215.
TEST(SeismicBeamDemands, UnequalFlangeSections)
{
    struct Case {
        const char* name;
        kelvaron::sections::UnequalFlangeI plates;  // bf_top, tf_top, bf_bot, tf_bot, hw, tw
        double Fy;
        double yp;
        const char *zx, *mp;
    };
    const Case cases[] = {
        // A_top 1800, A_bot 5000, A_web 4000, half 5400: axis in the web at
        // 20 + 400/10 = 60; Zx = 5000·50 + 10·(40² + 360²)/2 + 1800·366
        // = 250000 + 656000 + 658800 = 1564800; Mp = 240·1.5648 = 375.552.
        {"axis in the web", {150, 12, 250, 20, 400, 10}, 240, 60, "1564800.00", "375.55"},
        // A_top 7500, A_bot 1500, A_web 2400, half 5700: axis in the top flange at
        // 310 + 1800/300 = 316; Zx = 1500·311 + 2400·156 + 300·(6² + 19²)/2
        // = 466500 + 374400 + 59550 = 900450; Mp = 355·0.90045 = 319.65975.
        {"axis in the top flange", {300, 25, 150, 10, 300, 8}, 355, 316, "900450.00", "319.66"},
        // A_bot 12000 >= half 7950: axis in the bottom flange at 7950/400 = 19.875;
        // Zx = 400·(19.875² + 10.125²)/2 + 2400·160.125 + 1500·315.125
        // = 99506.25 + 384300 + 472687.5 = 956493.75; Mp = 240·0.95649375 = 229.5585.
        {"axis in the bottom flange", {150, 10, 400, 30, 300, 8}, 240, 19.875, "956493.75",
         "229.56"},
        // Equal flanges give the symmetric Zx 1645000.
        {"equal flanges", {200, 15, 200, 15, 400, 10}, 240, 215, "1645000.00", "394.80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BeamDemandInput in;
        in.source = PlasticMomentSource::UnequalFlangeI;
        // A special frame uses both Mp2 and Mp, so one run shows the section's moment reaching
        // both. It needs a positive Lh, set below; Sh stays at its default.
        in.frame = FrameType::Special;
        in.section = SectionFamily::OtherRolled;
        in.unequal = c.plates;
        in.Fy_section = c.Fy;
        in.Lh = 5000;
        in.qu = {true, 10, 0, 0, 0};
        const auto r = calculate_seismic(in);
        ASSERT_TRUE(r.section);
        EXPECT_DOUBLE_EQ(r.section->yp, c.yp);
        EXPECT_EQ(r.rows[1].key, "zx_unequal");
        EXPECT_EQ(format_fixed(r.rows[1].value), c.zx);
        EXPECT_EQ(r.rows[2].key, "mp_section");
        EXPECT_EQ(format_fixed(r.rows[2].value), c.mp);
        // Mp2 and Mp take the section's moment: rows mp2, mp, mpb after qu.
        EXPECT_EQ(format_fixed(r.rows[4].value), c.mp);
        EXPECT_EQ(format_fixed(r.rows[5].value), c.mp);
        // Twelve rows: ry, zx_unequal, mp_section and qu, then the eight of a special frame, from
        // mp2 to mr_special.
        EXPECT_EQ(r.rows.size(), 12u);
    }
}

// Each case starts from the valid worked example and spoils one thing, so the code returned can be
// traced to that change. Codes are compared exactly, which makes them part of the interface.
TEST(SeismicBeamDemands, Refusals)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* code;
        BeamDemandInput in;
    };
    std::vector<Case> cases;
    const auto unequal = [](kelvaron::sections::UnequalFlangeI p, double Fy) {
        BeamDemandInput in = worked_example(FrameType::Ordinary);
        in.source = PlasticMomentSource::UnequalFlangeI;
        in.unequal = p;
        in.Fy_section = Fy;
        return in;
    };
    cases.push_back({"invalid_section_dimensions", unequal({150, 12, 250, 20, 400, 0}, 240)});
    // A zero Fy is refused under the same code as a bad plate, since it is checked together with
    // the dimensions.
    cases.push_back({"invalid_section_dimensions", unequal({150, 12, 250, 20, 400, 10}, 0)});
    cases.push_back({"invalid_section_dimensions", unequal({-150, 12, 250, 20, 400, 10}, 240)});
    // Finite plates whose area overflows.
    cases.push_back({"invalid_section_dimensions", unequal({1e200, 1e200, 250, 20, 400, 10}, 240)});
    // Finite areas whose first moment overflows.
    cases.push_back({"invalid_zx", unequal({1e150, 1e150, 1e150, 1e150, 1e150, 1e150}, 240)});
    {
        BeamDemandInput in = worked_example(FrameType::Ordinary);
        in.symmetric.hw = 0;
        cases.push_back({"invalid_section_dimensions", in});
        in = worked_example(FrameType::Ordinary);
        in.Fy_section = kNaN;
        cases.push_back({"invalid_section_dimensions", in});
        in = worked_example(FrameType::Ordinary);
        // bf·tf = 10^400 is beyond a double. For the symmetric section this surfaces as
        // invalid_zx, whereas an overflowing area in the unequal section is refused as
        // invalid_section_dimensions.
        in.symmetric = {1e200, 1e200, 400, 10};
        cases.push_back({"invalid_zx", in});
        in = worked_example(FrameType::Ordinary);
        // Finite, so it passes the input check. Even an Mp of 1.645·10^308 would still fit a
        // double, but multiplying by 1.1·1.2 exceeds the limit of about 1.8·10^308.
        in.Fy_section = 1e308;
        cases.push_back({"result_not_finite", in});
    }
    const auto typed = [](FrameType frame, TypedMoments m) {
        BeamDemandInput in = worked_example(frame);
        in.source = PlasticMomentSource::Typed;
        in.typed = m;
        return in;
    };
    // The moments are given as Mp1, Mp2, Mp. Each case spoils one that its frame class reads and
    // leaves the others finite.
    cases.push_back({"invalid_mp1", typed(FrameType::Ordinary, {kNaN, 1, 1})});
    cases.push_back({"invalid_mp2", typed(FrameType::Intermediate, {1, inf, 1})});
    cases.push_back({"invalid_mp", typed(FrameType::Special, {1, 1, kNaN})});
    cases.push_back({"result_not_finite", typed(FrameType::Ordinary, {1e308, 1, 1})});
    {
        BeamDemandInput in = worked_example(FrameType::Ordinary);
        in.Lcf = 0;
        cases.push_back({"lcf_not_positive", in});
        in = worked_example(FrameType::Intermediate);
        in.Lh = -5000;
        cases.push_back({"lh_not_positive", in});
        in = worked_example(FrameType::Special);
        in.Lh = 0;
        cases.push_back({"lh_not_positive", in});
        in = worked_example(FrameType::Special);
        in.Sh = -1;
        cases.push_back({"sh_negative", in});
        in = worked_example(FrameType::Intermediate);
        // This is the Fy for Cpr, separate from Fy_section, which stays at 240. It divides in (Fy
        // + Fu)/(2·Fy), so zero must be refused.
        in.cpr = {false, 0, 0, 370};
        cases.push_back({"fy_not_positive", in});
        in = worked_example(FrameType::Intermediate);
        // A typed Cpr must be finite where it is read; the special frame in the typed-moment test
        // accepts NaN there because it uses none.
        in.cpr = {true, kNaN, 240, 370};
        cases.push_back({"cpr_not_finite", in});
        in = worked_example(FrameType::Ordinary);
        in.qu = {true, inf, 0, 0, 0};
        cases.push_back({"qu_not_finite", in});
        in = worked_example(FrameType::Ordinary);
        // A finite load can still overflow in the combination: 1.2·1.7·10^308 = 2.04·10^308. It
        // gets the same code as an infinite typed qu.
        in.qu = {false, 0, 1.7e308, 0, 0};
        cases.push_back({"qu_not_finite", in});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(refusal([&] { calculate_seismic(c.in); }), c.code);
    }

    // The unequal-flange refusal carries h, the areas, the plates and Fy.
    try {
        calculate_seismic(unequal({150, 12, 250, 20, 400, 0}, 240));
        // Reached only when nothing was thrown; without it a missing refusal would skip the check
        // below and pass.
        ADD_FAILURE();
    } catch (const RuleError& e) {
        // The order differs from the plate initialiser: h = 12 + 400 + 20 = 432, the top, bottom
        // and web areas with their sum 6800, then both widths, both thicknesses, hw, tw and Fy.
        EXPECT_EQ(e.values(),
                  (std::vector<double>{432, 1800, 5000, 0, 6800, 150, 250, 12, 20, 400, 0, 240}));
    }
    // Zero Sh is allowed: the hinge at the column face.
    BeamDemandInput at_face = worked_example(FrameType::Special);
    at_face.Sh = 0;
    EXPECT_EQ(format_fixed(calculate_seismic(at_face).Vr), "251.45");  // 43 + 208.4544
}

/*
 * Pins how selector texts become seismic options and how the factor Cpr follows from Fy and Fu.
 * Texts are matched exactly; one that matches nothing gives an empty optional, the caller's
 * fallback Ry or the connection Other, depending on the parser. Cpr starts as a raw quotient that
 * is then held between 1.1 and 1.2, except for WUF-W, which bypasses the stresses. Numbers are
 * mostly compared as two-decimal text, so the bound flag and a few direct double comparisons cover
 * what rounding hides.
 */
#include "core/seismic/cpr.h"
#include "core/seismic/seismic_options.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "rule_test_support.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace kelvaron::seismic;
using kelvaron::format_fixed;
using kelvaron::RuleError;
using kelvaron::test_support::refusal;

TEST(SeismicOptions, FrameTypesByTheirEnglishNames)
{
    struct Case {
        const char* text;
        std::optional<FrameType> frame;
    };
    // The whole text has to match: other case, a trailing space or an empty text gives no frame
    // rather than the nearest one.
    const Case cases[] = {
        {"Ordinary Moment Frame", FrameType::Ordinary},
        {"Intermediate Moment Frame", FrameType::Intermediate},
        {"Special Moment Frame", FrameType::Special},
        {"special moment frame", std::nullopt},
        {"Special Moment Frame ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_frame_type(c.text), c.frame);
    }
}

TEST(SeismicOptions, ExpectedYieldRatioBySectionFamily)
{
    struct Case {
        const char* text;
        std::optional<SectionFamily> family;
        const char* ry_beam;    // fallback 1.2
        const char* ry_welded;  // fallback 1.15
    };
    // Two different fallbacks tell a recognised name from an unknown one. Other Rolled has Ry
    // 1.20, the same as the beam fallback, so its 1.20 in the welded column is the proof; for
    // Built-up it is the 1.15 in the beam column.
    const Case cases[] = {
        {"Rolled Tubular and Box Sections", SectionFamily::RolledTubularBox, "1.25", "1.25"},
        {"Other Rolled Sections including I, H, Channel, Angle, and Series",
         SectionFamily::OtherRolled, "1.20", "1.20"},
        {"Built-up Sections from Plates, Sheets, and Strips", SectionFamily::BuiltUp, "1.15", "1.15"},
        // A whole selector text is not a name: the window passes the name alone.
        {"Rolled Tubular and Box Sections (Ry=1.25)", std::nullopt, "1.20", "1.15"},
        // Unknown names take the caller's fallback.
        {"Tubular/Rolled Box", std::nullopt, "1.20", "1.15"},
        {"Rolled Tubular and Box", std::nullopt, "1.20", "1.15"},
        {"", std::nullopt, "1.20", "1.15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_section_family(c.text), c.family);
        EXPECT_EQ(format_fixed(section_type_ry(c.text, kRyUnknownBeamSection)), c.ry_beam);
        EXPECT_EQ(format_fixed(section_type_ry(c.text, kRyBuiltUp)), c.ry_welded);
    }
    // The name of a selector text is the part before " (Ry=".
    EXPECT_EQ(section_family_name("Rolled Tubular and Box Sections (Ry=1.25)"),
              "Rolled Tubular and Box Sections");
    EXPECT_EQ(section_family_name("Built-up Sections from Plates, Sheets, and Strips (Ry=1.15)"),
              "Built-up Sections from Plates, Sheets, and Strips");
    // Without the exact marker " (Ry=" nothing is cut off and the text comes back whole.
    EXPECT_EQ(section_family_name("Other (Ry 1.2)"), "Other (Ry 1.2)");
    // Joint texts are a separate set of names: "Tubular/Rolled Box" is unknown to
    // parse_section_family above, and the full family name is unknown here, so the two parsers
    // cannot be swapped.
    EXPECT_EQ(parse_joint_section_family("Tubular/Rolled Box"), SectionFamily::RolledTubularBox);
    EXPECT_EQ(parse_joint_section_family("Other Rolled Sections"), SectionFamily::OtherRolled);
    EXPECT_EQ(parse_joint_section_family("Built-up Plates"), SectionFamily::BuiltUp);
    EXPECT_EQ(parse_joint_section_family("Rolled Tubular and Box Sections"), std::nullopt);
}

TEST(SeismicCpr, HeldWithinItsBandAndFixedForWufW)
{
    using B = CprBound;
    struct Case {
        double Fy, Fu;
        const char* raw;
        const char* cpr;
        B bound;
    };
    // A quotient equal to a limit counts as Within. 550/500 and 600/500 round to the same doubles
    // as the literals 1.1 and 1.2, so those rows meet the limits exactly. Their neighbours print
    // the same text, and there bound shows on which side they fall.
    const Case cases[] = {
        // (Fy + Fu)/(2 Fy)
        {250, 400, "1.30", "1.20", B::LoweredToMax},  // 650/500
        {345, 450, "1.15", "1.15", B::Within},        // 795/690 = 1.1522
        {240, 250, "1.02", "1.10", B::RaisedToMin},   // 490/480 = 1.0208
        {400, 420, "1.02", "1.10", B::RaisedToMin},   // 820/800 = 1.025
        {240, 370, "1.27", "1.20", B::LoweredToMax},  // 610/480 = 1.2708
        // Around the lower bound 1.1: Fu 299, 300, 301 with Fy 250.
        {250, 299, "1.10", "1.10", B::RaisedToMin},   // 549/500 = 1.098
        {250, 300, "1.10", "1.10", B::Within},        // 550/500 = 1.1 exactly
        {250, 301, "1.10", "1.10", B::Within},        // 551/500 = 1.102
        // Around the upper bound 1.2: Fu 349, 350, 351.
        {250, 349, "1.20", "1.20", B::Within},        // 599/500 = 1.198
        {250, 350, "1.20", "1.20", B::Within},        // 600/500 = 1.2 exactly
        {250, 351, "1.20", "1.20", B::LoweredToMax},  // 601/500 = 1.202
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Fy) + " " + std::to_string(c.Fu));
        const CprResult r = cpr_from_stresses(c.Fy, c.Fu);
        EXPECT_EQ(format_fixed(r.raw), c.raw);
        EXPECT_EQ(format_fixed(r.value), c.cpr);
        EXPECT_EQ(r.bound, c.bound);
        // raw stays the unlimited quotient even where value is capped: 250 and 400 keep 1.3 beside
        // 1.2.
        EXPECT_DOUBLE_EQ(r.raw, (c.Fy + c.Fu) / (2 * c.Fy));
        const CprResult other = cpr_for_connection(BeamConnection::Other, c.Fy, c.Fu);
        EXPECT_EQ(other.value, r.value);
    }
    // Inside the band the value passes through unrounded. The table alone would also accept 1.1
    // here, since 1.102 and 1.1 both print as 1.10.
    EXPECT_DOUBLE_EQ(cpr_from_stresses(250, 301).value, 1.102);
    EXPECT_DOUBLE_EQ(cpr_from_stresses(250, 349).value, 1.198);

    // WUF-W: 1.4 whatever the stresses, which are not read.
    const CprResult wuf = cpr_for_connection(BeamConnection::WufW, 0, 0);
    // 1.4 lies above the band's upper limit 1.2 and is still reported as Within, so the limits do
    // not apply to WUF-W.
    EXPECT_DOUBLE_EQ(wuf.value, 1.4);
    EXPECT_EQ(wuf.bound, B::Within);
    EXPECT_DOUBLE_EQ(cpr_for_connection(BeamConnection::WufW, 250, 400).value, 1.4);

    EXPECT_EQ(parse_beam_connection("WUF-W"), BeamConnection::WufW);
    EXPECT_EQ(parse_beam_connection("Other"), BeamConnection::Other);
    // Where the frame and family parsers return an empty optional, this one falls back to Other,
    // so a text in the wrong case leads to the stress-based Cpr.
    EXPECT_EQ(parse_beam_connection("wuf-w"), BeamConnection::Other);
    EXPECT_EQ(parse_beam_connection(""), BeamConnection::Other);
}

TEST(SeismicCpr, RefusesStressesThatAreNotPositive)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double Fy, Fu;
        const char* code;
    };
    // NaN fails ordered comparisons, so a test for v <= 0 would let it through, and infinity is
    // above zero; both must still be refused. In the last row both inputs pass, but their sum
    // 3e308 exceeds the largest double, about 1.8e308, so the result needs its own check.
    const Case cases[] = {
        {0, 400, "fy_not_positive"},
        {-250, 400, "fy_not_positive"},
        {nan, 400, "fy_not_positive"},
        {250, 0, "fu_not_positive"},
        {250, -1, "fu_not_positive"},
        {250, std::numeric_limits<double>::infinity(), "fu_not_positive"},
        // Both finite, but Fy + Fu overflows.
        {1.5e308, 1.5e308, "cpr_not_finite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(refusal([&] { cpr_from_stresses(c.Fy, c.Fu); }), c.code);
        // For Other the connection route must refuse with the same code as the direct call.
        EXPECT_EQ(refusal([&] { cpr_for_connection(BeamConnection::Other, c.Fy, c.Fu); }), c.code);
    }
}

// The two functional forms of the headed-stud check: rows in the caller's
// language from field texts, and the English map from numbers.
#include "calculators/composite/shear_stud_calculations/ShearStudCalculations.h"
#include "calculators/composite/shear_stud_calculations/shear_calculations.h"

#include <gtest/gtest.h>

#include <string>

using namespace kelvaron::calc::composite::shear_stud_calculations;
using kelvaron::ui::TextTable;

namespace {

// Results are compared as std::string because gtest prints that type readably when a check fails.
// toStdString gives UTF-8, so the Persian results match the UTF-8 literals in this file.
std::string s(const QString& q) { return q.toStdString(); }

// Each combo gets its English options and its Persian options in the same order. That order
// carries the meaning: "دستی" is the second mode just as "Manual" is, so reordering one list alone
// would make the Persian cases select other options.
TextTable caller_texts()
{
    TextTable t;
    t.add("be_mode_combo", QStringList{"Automatic", "Manual"}, QStringList{"اتوماتیک", "دستی"});
    t.add("beam_type_combo", QStringList{"Internal Beam", "Edge Beam"}, QStringList{"تیر داخلی", "تیر لبه\u200cای"});
    t.add("deck_type_combo", QStringList{"Plain Slab", "Formed Deck (Parallel)", "Formed Deck (Perpendicular)"},
          QStringList{"دال ساده", "موازی", "عمود"});
    t.add("section_type_combo", QStringList{"Symmetric I-Section", "Asymmetric I-Section"},
          QStringList{"متقارن", "نامتقارن"});
    // The message for a field contains the field's own key. A check for "bad nstud" therefore
    // shows which field was rejected, not merely that validation failed.
    for (const char* k : shear_stud_calculations::kFieldKeys)
        t.add(QString("error_") + k, QString("bad ") + k, QString("نادرست ") + k);
    return t;
}

// L 8000, s1 2000, ts 100, f'c 25, Fy 240, As 5000, Asa 200, Fu 400, n 20 on a
// plain slab, internal beam, automatic width: be 2000, Vu = min(4250, 1200),
// Qn = min(76.65, 60), Vn = 20·60 = 1200.
shear_stud_calculations::StudTexts example()
{
    // Only the fields this setup needs are filled. The slab edge, typed width, right spacing,
    // plate sizes and rib data are missing, so a test that turns one of those branches on adds the
    // texts itself.
    shear_stud_calculations::StudTexts in;
    in.be_mode = "Automatic";
    in.beam_type = "Internal Beam";
    in.deck_type = "Plain Slab";
    in.section_type = "Symmetric I-Section";
    in.fields = {{"span", "8000"}, {"beam_spacing_left", "2000"}, {"ts", "100"}, {"fc", "25"}, {"fy", "240"},
                 {"as", "5000"},   {"asa", "200"},               {"fu", "400"}, {"nstud", "20"}};
    return in;
}

// Returns the value of the first row with this name, so a second row of the same name would go
// unnoticed. A missing row gives "absent", which stays distinct from a row that is present with an
// empty value; the map tests expect the latter.
std::string value_of(const std::vector<std::pair<QString, QString>>& rows, const char* name)
{
    for (const auto& r : rows)
        if (r.first == QString::fromUtf8(name)) return s(r.second);
    return "absent";
}

// Keeps the row order, which value_of cannot check.
std::vector<std::string> names(const std::vector<std::pair<QString, QString>>& rows)
{
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(s(r.first));
    return out;
}

}  // namespace

TEST(StudRows, RowsOfEachWidthCase)
{
    const TextTable t = caller_texts();
    struct Case {
        const char* what;
        const char *mode, *beam;
        bool unequal, plates, symmetric;
        std::size_t rows;
        const char *total, *side, *verdict;
    };
    // Where a case gives Vu = 1200 against Vn = 1200, the verdict expected is "Adequate": equality
    // passes. The typed edge width is such a case, with min(0.85·25·1500·100/1000 = 3187.5, 1200)
    // = 1200. In the last case the plates give 200·12 + 250·15 + (400 - 27)·8 = 9134, so Vu =
    // min(4250, 2192.16) exceeds 1200.
    const Case cases[] = {
        // Edge 300, two-sided: 300 + min(1000, 1000) = 1300; Vu = min(2762.5, 1200).
        {"automatic edge, typed area", "Automatic", "Edge Beam", false, false, true, 25, "1300.00", "300.00",
         "Adequate"},
        {"typed width edge, typed area", "Manual", "Edge Beam", false, false, true, 22, "1500.00", "1500.00",
         "Adequate"},
        // Plates 2·200·10 + 380·8 = 7040: Vu = min(3187.5, 1689.6) > 1200.
        {"typed width internal, plates", "Manual", "Internal Beam", false, true, true, 27, "1500.00", "750.00",
         "Inadequate"},
        // s2 3000: min(1000, 1500) on the right as on the left; As 9134.
        {"unequal, asymmetric plates", "Automatic", "Internal Beam", true, true, false, 33, "2000.00", "1000.00",
         "Inadequate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps flags and texts from leaking into the next one.
        auto in = example();
        in.be_mode = c.mode;
        in.beam_type = c.beam;
        in.unequal_spacing = c.unequal;
        in.manual_isection = c.plates;
        in.section_type = c.symmetric ? "Symmetric I-Section" : "Asymmetric I-Section";
        // These texts are set in every case, including those whose mode does not use them. The
        // automatic edge case must still give 1300, not the typed 1500, and a right spacing of
        // 3000 must not matter while the unequal flag is off.
        in.fields["slab_edge"] = "300";
        in.fields["be_manual"] = "1500";
        in.fields["beam_spacing_right"] = "3000";
        // Only the first entry names std::pair; the element type is deduced from it and the bare
        // braces follow. An entry moved to the front has to carry the name too.
        for (const auto& [k, v] : {std::pair{"bf", "200"}, {"tf", "10"}, {"bft", "200"}, {"tft", "12"},
                                   {"bfb", "250"}, {"tfb", "15"}, {"d", "400"}, {"tw", "8"}})
            in.fields[k] = v;
        EXPECT_TRUE(shear_stud_calculations::validate_inputs(in, "en", t).ok);
        const auto rows = shear_stud_calculations::calculate_shear_strength(in, "en", t);
        EXPECT_EQ(rows.size(), c.rows);
        EXPECT_EQ(value_of(rows, "Total Effective Width (be, mm)"), c.total);
        // The label of the side width depends on the case, so it is chosen here in order. The
        // typed internal width with plates falls through to the per-side label and shows 1500/2 =
        // 750. A wrong label would make value_of return "absent" and fail the check.
        const char* side = !c.plates && std::string(c.mode) == "Manual"       ? "Effective Width (be_side, mm)"
                           : std::string(c.beam) == "Edge Beam"               ? "Effective Width (be_side, mm)"
                           : c.unequal                                        ? "Effective Width Left (be_side1, mm)"
                                                                              : "Effective Width per Side (be_side, mm)";
        EXPECT_EQ(value_of(rows, side), c.side);
        EXPECT_EQ(value_of(rows, "Shear Connector Adequacy"), c.verdict);
    }
    // The edge beam's rows stand before the total width.
    auto in = example();
    in.beam_type = "Edge Beam";
    in.fields["slab_edge"] = "300";
    const auto rows = names(shear_stud_calculations::calculate_shear_strength(in, "en", t));
    // Skips the two leading rows and compares the next five. The slice needs at least seven rows,
    // since iterators past the end would be undefined behaviour.
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 2, rows.begin() + 7),
              (std::vector<std::string>{"Span Length (L, mm)", "Beam Spacing (s, mm)", "Slab Edge Distance (mm)",
                                        "Effective Width (be_side, mm)", "Total Effective Width (be, mm)"}));
}

TEST(StudRows, SpacingFlagAndRightText)
{
    const TextTable t = caller_texts();
    // Flag not set: the right text is not read.
    auto in = example();
    // The value is chosen to show if it is read: 1000 would give min(1000, 500) on the right and a
    // total of 1500 instead of 2000.
    in.fields["beam_spacing_right"] = "1000";
    auto rows = shear_stud_calculations::calculate_shear_strength(in, "en", t);
    EXPECT_EQ(value_of(rows, "Beam Spacing (s, mm)"), "2000.00");
    EXPECT_EQ(value_of(rows, "Beam Spacing Right (s2, mm)"), "absent");
    EXPECT_EQ(value_of(rows, "Total Effective Width (be, mm)"), "2000.00");
    // Flag set, right text empty: s2 = s1.
    in.unequal_spacing = true;
    in.fields["beam_spacing_right"] = "";
    EXPECT_TRUE(shear_stud_calculations::validate_inputs(in, "en", t).ok);
    rows = shear_stud_calculations::calculate_shear_strength(in, "en", t);
    EXPECT_EQ(value_of(rows, "Beam Spacing Right (s2, mm)"), "2000.00");
    EXPECT_EQ(value_of(rows, "Effective Width Right (be_side2, mm)"), "1000.00");
}

TEST(StudRows, ValidationMessagesAndTheStudCounts)
{
    const TextTable t = caller_texts();
    auto in = example();
    in.fields["nstud"] = "2.7";
    EXPECT_EQ(s(shear_stud_calculations::validate_inputs(in, "en", t).message), "bad nstud");
    // Calculated alone, n is truncated: 2·60 = 120.
    in.be_mode = "اتوماتیک";
    // The same input goes on with "2.7" still in nstud, now with Persian option texts to match the
    // "fa" argument below.
    in.beam_type = "تیر داخلی";
    in.deck_type = "دال ساده";
    in.section_type = "متقارن";
    auto rows = shear_stud_calculations::calculate_shear_strength(in, "fa", t);
    EXPECT_EQ(value_of(rows, "تعداد میخ\u200cها (n)"), "2");
    EXPECT_EQ(value_of(rows, "مقاومت برشی کل Vn (kN)"), "120.00");
    EXPECT_EQ(value_of(rows, "کفایت اتصال برشی"), "ناکافی");
    // A word in the hidden area field: the scan names it.
    in = example();
    // No plate sizes are given either, yet the message expected is the one for the area text.
    in.manual_isection = true;
    in.fields["as"] = "abc";
    EXPECT_EQ(s(shear_stud_calculations::validate_inputs(in, "en", t).message), "bad as");
    // Options by position in the caller's list of the language passed.
    in = example();
    in.be_mode = "دستی";
    in.deck_type = "عمود";
    // Zero is rejected as a typed width. The rib texts for this deck are also missing, but the
    // width's message is the one expected.
    in.fields["be_manual"] = "0";
    EXPECT_EQ(s(shear_stud_calculations::validate_inputs(in, "fa", t).message), "نادرست be_manual");
    // Ribs across: 20 studs, 2 per rib: Qn = 0.85·0.6·80 = 40.8, Vn = 816.
    in = example();
    in.deck_type = "Formed Deck (Perpendicular)";
    in.fields["wrhr"] = "1.5";
    in.fields["n"] = "2";
    EXPECT_TRUE(shear_stud_calculations::validate_inputs(in, "en", t).ok);
    rows = shear_stud_calculations::calculate_shear_strength(in, "en", t);
    // The count is shown with its split, 20 studs / 2 per rib = 10 ribs.
    EXPECT_EQ(value_of(rows, "Number of Studs (n)"), "20 (10 × 2)");
    EXPECT_EQ(value_of(rows, "Total Shear Strength Vn (kN)"), "816.00");
    EXPECT_EQ(value_of(rows, "Shear Connector Adequacy"), "Inadequate");
    // 21 studs do not divide into ribs of 2. The error is reported on nstud, not on n.
    in.fields["nstud"] = "21";
    EXPECT_EQ(s(shear_stud_calculations::validate_inputs(in, "en", t).message), "bad nstud");
    // Restores a valid total so that n is the only field changed to a bad value.
    in.fields["nstud"] = "20";
    in.fields["n"] = "0";
    EXPECT_EQ(s(shear_stud_calculations::validate_inputs(in, "en", t).message), "bad n");
}

TEST(StudMap, ValidationGroupsAndResults)
{
    shear_calculations::ShearCalculationsInput in;
    in.L = 8000;
    in.s1 = 2000;
    in.ts = 100;
    in.fc = 25;
    in.Fy = 240;
    in.As = 5000;
    in.Asa = 200;
    in.Fu = 400;
    in.nStud = 20;
    auto a = shear_calculations::calculate_shear_strength(in);
    // ASSERT ends the test here on failure, so the row checks below do not run on an invalid
    // result.
    ASSERT_TRUE(a.valid);
    EXPECT_EQ(a.results.size(), 38u);
    EXPECT_EQ(value_of(a.results, "Total Shear Strength Vn (kN)"), "1200.00");
    EXPECT_EQ(value_of(a.results, "Shear Connector Adequacy"), "Adequate");
    // The map keeps a row that does not apply and leaves its value empty, whereas the row form
    // omits it and value_of gives "absent".
    EXPECT_EQ(value_of(a.results, "Beam Spacing Right (s2, mm)"), "");

    // The last failing group's message stands.
    auto bad = in;
    bad.L = 0;
    bad.fc = 0;
    a = shear_calculations::calculate_shear_strength(bad);
    EXPECT_FALSE(a.valid);
    EXPECT_EQ(s(a.message), "Concrete f'c must be a positive number!");
    // Starts again from the valid input, so the zero L and f'c do not carry over. Here bf is zero
    // and d is not set, and the message expected is the one about d.
    bad = in;
    bad.manual_i_section = true;
    bad.bf = 0;
    a = shear_calculations::calculate_shear_strength(bad);
    EXPECT_EQ(s(a.message), "Beam Depth d must be a positive number!");

    // At the slab edge the beam keeps min(1000, 1000) toward its neighbour:
    // Vu = min(0.85·25·1000·100/1000 = 2125, 1200) = 1200.
    auto edge = in;
    edge.beam_type = "Edge Beam";
    // Zero is an accepted edge distance: that side adds nothing and the width is 0 + 1000.
    edge.edge_dist = 0;
    a = shear_calculations::calculate_shear_strength(edge);
    ASSERT_TRUE(a.valid);
    EXPECT_EQ(value_of(a.results, "Total Effective Width (be, mm)"), "1000.00");
    EXPECT_EQ(value_of(a.results, "Required Shear Strength Vu (kN)"), "1200.00");

    // Fractions of a stud pass as typed: 2.5·60 = 150.
    auto half = in;
    // The text form rejects "2.7" in validation and truncates it when calculating; the numeric
    // form does neither.
    half.nStud = 2.5;
    a = shear_calculations::calculate_shear_strength(half);
    ASSERT_TRUE(a.valid);
    EXPECT_EQ(value_of(a.results, "Number of Studs (n)"), "2.50");
    EXPECT_EQ(value_of(a.results, "Total Shear Strength Vn (kN)"), "150.00");
    EXPECT_EQ(value_of(a.results, "Shear Connector Adequacy"), "Inadequate");

    // Ribs across with a second spacing: Rg 0.85, Rp 0.6, 30·40.8 = 1224.
    auto across = in;
    across.deck_type = "Formed Deck (Perpendicular)";
    across.WrHr = 1.5;
    across.N = 2;
    across.nStud = 30;
    // A second spacing moves the result to the left and right rows, so the single spacing row is
    // expected empty. The width stays 1000 + min(1000, 1500) = 2000, so Vu is still 1200, just
    // under the 1224 below.
    across.s2 = 3000.0;
    a = shear_calculations::calculate_shear_strength(across);
    ASSERT_TRUE(a.valid);
    EXPECT_EQ(value_of(a.results, "Beam Spacing Right (s2, mm)"), "3000.00");
    EXPECT_EQ(value_of(a.results, "Beam Spacing (s, mm)"), "");
    EXPECT_EQ(value_of(a.results, "Rg Coefficient"), "0.85");
    EXPECT_EQ(value_of(a.results, "Total Shear Strength Vn (kN)"), "1224.00");
    // Only N changes from the valid input above, so the message can be traced to it.
    across.N = 0.5;
    EXPECT_EQ(s(shear_calculations::calculate_shear_strength(across).message),
              "Number of Studs per Rib (N) must be a positive integer!");
}

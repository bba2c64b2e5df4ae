// The composite section calculator driven as a user would: the plastic and
// elastic moments, the fields each option shows, the language switch, a
// refused calculation and the workbook.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "calculators/composite/composite_section/CompositeSectionCalculator2.h"
#include "calculators/composite/composite_section/composite_section_calculator.h"
#include "framework/dialogs.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using namespace kelvaron::ui;
using kelvaron::test::choose;
using kelvaron::test::DialogRecorder;
using kelvaron::test::table_headers;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;
using kelvaron::test::type_all;
using CompositeSectionCalculator =
    kelvaron::calc::composite::composite_section::composite_section_calculator::CompositeSectionCalculator;

namespace routine = kelvaron::calc::composite::composite_section::composite_section_calculator2;

namespace {

// bf 150, tf 10, d 300, tw 7 (As 4960), f'c 25, Fy 240.
const QList<QPair<QString, QString>> kSymmetric = {
    {"fc", "25"}, {"fy", "240"}, {"d", "300"}, {"bf", "150"}, {"tf", "10"}, {"tw", "7"}};
// bft 100×10, bfb 400×25, d 335, tw 6, f'c 25, Fy 240, ts 50.
const QList<QPair<QString, QString>> kUnequal = {{"fc", "25"},   {"fy", "240"}, {"d", "335"},
                                                 {"bft", "100"}, {"tft", "10"}, {"bfb", "400"},
                                                 {"tfb", "25"},  {"tw", "6"},   {"ts", "50"}};

// Finds the first row whose first cell equals the name exactly. A missing row gives an empty list,
// and value(1) on that is an empty string, so a renamed or dropped row fails the comparison at the
// caller instead of reading out of range.
QStringList row_of(const std::vector<QStringList>& rows, const QString& name)
{
    for (const QStringList& r : rows)
        if (r.value(0) == name) return r;
    return {};
}

}  // namespace

// Qt Test runs each private slot as a separate test, and each one builds its own window, so no
// typed value carries over. The recorder is declared before the window in every test and so
// outlives it.
class CompositeSectionWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test, so the program folder is set before any
    // window is built.
    void initTestCase() { kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    void opens_from_its_catalogue_entry_in_persian()
    {
        DialogRecorder dialogs;
        // The window comes back as a plain QMainWindow and the unique_ptr takes it over. Matching
        // the Persian title also pins the starting language, which the later tests rely on when
        // they expect Persian headers and messages.
        std::unique_ptr<QMainWindow> w(
            create_window({"composite section", "composite_section_calculator", "CompositeSectionCalculator"}));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("محاسبه\u200cگر مقطع مرکب"));
        // The cast gives null if the catalogue entry opened a window of another class, so it is
        // checked before the fields are read through it.
        auto* c = qobject_cast<CompositeSectionCalculator*>(w.get());
        QVERIFY(c);
        // Shown fields start empty, hidden ones hold "0".
        QCOMPARE(c->entries["span"]->text(), QString());
        QCOMPARE(c->entries["bf"]->text(), QString());
        QCOMPARE(c->entries["bft"]->text(), QString("0"));
        QCOMPARE(c->entries["be_manual"]->text(), QString("0"));
        // isHidden reports the field's own hidden state, so the check does not depend on the
        // window being on screen.
        QVERIFY(c->entries["bft"]->isHidden());
        // Calculating waits for the shown fields to be filled, while saving is always offered
        // here: with nothing to save it answers with a warning, which saves_and_clears checks.
        QVERIFY(!c->calculate_button->isEnabled());
        QVERIFY(c->save_button->isEnabled());
        QVERIFY(dialogs.messages.empty());
    }

    // Typed width 200, ts 50: the axis in the web, every row in English in
    // both languages.
    void web_case_rows_in_english_in_both_languages()
    {
        DialogRecorder dialogs;
        CompositeSectionCalculator w;
        // The mode is chosen before typing because be_manual is hidden in the automatic mode, and
        // a switch can put fields back to "0", as bf shows in the unequal flange test.
        choose(&w, "be_mode_combo", 1);
        type_all(&w, kSymmetric);
        type_all(&w, {{"be_manual", "200"}, {"ts", "50"}});
        QVERIFY(w.calculate_button->isEnabled());
        // T = 4960·240 = 1190400 exceeds C = 212500, so part of the steel must be in compression.
        // The difference is divided by 2·Fy = 480 because each mm² that changes side leaves the
        // tension and joins the compression. The top flange takes 1500 of the 2037.29 mm², and the
        // other 537.29 / 7 gives the 76.76 mm of web.
        w.calculate_button->click();
        // C = 0.85·25·200·50 = 212500; Asc = (1190400 - 212500)/480 = 2037.29;
        // 76.76 into the web, so x = 10 + 76.76 = 86.76 below the top of the
        // steel; ybar = 300 - 86.76 = 213.24; the whole slab is the block, a = 50;
        // Mn = 167.80 (hand sum of the five parts in the core test).
        const std::vector<QStringList> expected = {
            {"Section Type", "Symmetric I-Section"},
            {"Effective Width Mode", "Manual"},
            {"Effective Width per Side (be_side, mm)", "100.00"},
            {"Total Effective Width (be, mm)", "200.00"},
            {"Concrete f'c (MPa)", "25.00"},
            {"Steel Fy (MPa)", "240.00"},
            {"Steel Area As (mm²)", "4960.00"},
            {"Beam Depth d (mm)", "300.00"},
            {"Flange Width bf (mm)", "150.00"},
            {"Flange Thickness tf (mm)", "10.00"},
            {"Web Thickness tw (mm)", "7.00"},
            {"Slab Thickness ts (mm)", "50.00"},
            {"Web Height h (mm)", "280.00"},
            {"h/tw Ratio", "40.00"},
            {"Compactness Limit", "108.54"},
            {"Web Compactness", "Compact"},
            {"Plastic Neutral Axis", "In Steel Web"},
            {"Compression Block Depth a (mm)", "50.00"},
            {"Compressive Steel Area Asc (mm²)", "2037.29"},
            {"PNA Distance from Top Steel x (mm)", "86.76"},
            {"PNA Distance from Bottom ybar (mm)", "213.24"},
            {"Nominal Moment Mn (kN.m)", "167.80"},
        };
        // The whole table is compared, so the order, wording and two decimals of every row are
        // fixed here. Moments about the axis in kN.m: slab 212.5·0.11176 = 23.75, top flange
        // 29.43, web above 4.95, web below 34.70, bottom flange 74.97, in all 167.80.
        QCOMPARE(table_rows(w.results_table), expected);
        QCOMPARE(table_headers(w.results_table), (QStringList{"پارامتر", "مقدار"}));
        // Only the two column headers follow the language. The combo choice and the typed width
        // must survive the switch too, since the table is calculated again from them.
        choose(&w, "language_combo", 1);
        QCOMPARE(table_rows(w.results_table), expected);
        QCOMPARE(table_headers(w.results_table), (QStringList{"Parameter", "Value"}));
        QCOMPARE(w.combos["be_mode"]->currentText(), QString("Manual"));
        QCOMPARE(w.entries["be_manual"]->text(), QString("200"));
        QVERIFY(dialogs.messages.empty());
    }

    void unequal_spacing_shows_both_spacings_and_sides()
    {
        DialogRecorder dialogs;
        CompositeSectionCalculator w;
        type_all(&w, kSymmetric);
        type_all(&w, {{"span", "8000"}, {"beam_spacing_left", "3000"}, {"ts", "100"}});
        // isVisibleTo asks whether the field would show if the window did, so it gives a true
        // answer even for a window that is not on screen. The right spacing appears only once the
        // box is ticked.
        QVERIFY(!w.entries["beam_spacing_right"]->isVisibleTo(&w));
        w.checks["unequal_spacing"]->setChecked(true);
        QCOMPARE(w.labels["beam_spacing_left"]->text(), QString("فاصله تیرها سمت چپ (mm):"));
        // A spacing of zero does not count as filled in, unlike the slab edge distance in the next
        // test, which may be left empty.
        QVERIFY(!w.calculate_button->isEnabled());  // s2 reads "0"
        type_into(&w, "beam_spacing_right_edit", "1600");
        w.calculate_button->click();
        // Each side takes the smaller of an eighth of the span, 8000/8 = 1000, and half its own
        // spacing, 3000/2 = 1500 or 1600/2 = 800. The span therefore governs on the left and the
        // spacing on the right.
        const auto rows = table_rows(w.results_table);
        // be = min(1000, 1500) + min(1000, 800) = 1800; C = 3.825e6 >= T:
        // a = 1190400/38250 = 31.12, Mn = 1190400·(150 + 100 - 15.56)/1e6 = 279.08.
        QCOMPARE(rows[2], (QStringList{"Span Length (L, mm)", "8000.00"}));
        // The plain spacing row repeats the left value, so with unequal spacings 3000 appears both
        // here and in the s1 row.
        QCOMPARE(rows[3], (QStringList{"Beam Spacing (s, mm)", "3000.00"}));
        QCOMPARE(rows[4], (QStringList{"Beam Spacing Left (s1, mm)", "3000.00"}));
        QCOMPARE(rows[5], (QStringList{"Beam Spacing Right (s2, mm)", "1600.00"}));
        QCOMPARE(rows[6], (QStringList{"Effective Width Left (be_side1, mm)", "1000.00"}));
        QCOMPARE(rows[7], (QStringList{"Effective Width Right (be_side2, mm)", "800.00"}));
        QCOMPARE(rows[8], (QStringList{"Total Effective Width (be, mm)", "1800.00"}));
        // The slab can carry more than the steel's full tension, so the block stops at 31.12 of
        // the 100 mm and no steel is compressed. The ybar row stays in the table but holds a dash.
        QCOMPARE(row_of(rows, "Plastic Neutral Axis").value(1), QString("In Concrete Slab"));
        QCOMPARE(row_of(rows, "Compression Block Depth a (mm)").value(1), QString("31.12"));
        QCOMPARE(row_of(rows, "PNA Distance from Bottom ybar (mm)").value(1), QString("-"));
        QCOMPARE(rows.back(), (QStringList{"Nominal Moment Mn (kN.m)", "279.08"}));
        QVERIFY(dialogs.messages.empty());
    }

    void unequal_flanges_on_an_edge_beam_with_an_empty_edge_distance()
    {
        DialogRecorder dialogs;
        CompositeSectionCalculator w;
        // A value is typed before the switch to prove that hiding the field discards it. With an
        // empty field the later "0" would prove less.
        type_into(&w, "bf_edit", "150");
        choose(&w, "section_type_combo", 1);
        // The symmetric flange fields hide holding "0", and show it again.
        QCOMPARE(w.entries["bf"]->text(), QString("0"));
        QVERIFY(w.entries["bf"]->isHidden());
        // The edge beam is chosen before slab_edge is filled in, and the section type before the
        // separate flange fields, so that typing goes into fields that are in use.
        choose(&w, "beam_type_combo", 1);
        type_all(&w, kUnequal);
        type_all(&w, {{"span", "8000"}, {"beam_spacing_left", "3000"}, {"slab_edge", ""}});
        // An empty edge distance counts as zero and does not block the calculation. That side then
        // adds nothing to the width, and the 1000 comes from the inner side alone.
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        const auto rows = table_rows(w.results_table);
        // be = min(1000, 0) + min(1000, 1500) = 1000; C = 1062500; the axis
        // 665500/192000 = 3.466 into the bottom flange: x = 10 + 300 + 3.466 =
        // 313.47 below the top of the steel, ybar = 335 - 313.466 = 21.53; the
        // block is the whole slab, a = ts = 50 (not T/(0.85 f'c be) = 144.56).
        QCOMPARE(row_of(rows, "Slab Edge Distance (mm)").value(1), QString("0.00"));
        QCOMPARE(row_of(rows, "Total Effective Width (be, mm)").value(1), QString("1000.00"));
        QCOMPARE(row_of(rows, "Plastic Neutral Axis").value(1), QString("In Bottom Steel Flange"));
        // As = 1000 + 1800 + 10000 = 12800, so T = 3072000 and Asc = (3072000 - 1062500)/480 =
        // 4186.46. The top flange and web use up 2800 of it, and 1386.46/400 = 3.466 is left for
        // the bottom flange.
        QCOMPARE(row_of(rows, "PNA Distance from Top Steel x (mm)").value(1), QString("313.47"));
        QCOMPARE(row_of(rows, "PNA Distance from Bottom ybar (mm)").value(1), QString("21.53"));
        QCOMPARE(row_of(rows, "Compression Block Depth a (mm)").value(1), QString("50.00"));
        QCOMPARE(rows.back(), (QStringList{"Nominal Moment Mn (kN.m)", "522.78"}));
        // Switching back does not bring the typed 150 back: the symmetric field shows again with
        // "0", and the top flange field is reset in its turn.
        choose(&w, "section_type_combo", 0);
        QCOMPARE(w.entries["bf"]->text(), QString("0"));
        QVERIFY(!w.entries["bf"]->isHidden());
        QCOMPARE(w.entries["bft"]->text(), QString("0"));
    }

    void elastic_case_and_a_failure_that_keeps_the_table()
    {
        DialogRecorder dialogs;
        CompositeSectionCalculator w;
        choose(&w, "be_mode_combo", 1);
        type_all(&w, {{"be_manual", "2000"}, {"fc", "25"}, {"fy", "240"}, {"d", "1000"}, {"bf", "200"},
                      {"tf", "10"}, {"tw", "6"}, {"ts", "100"}});
        w.calculate_button->click();
        const auto rows = table_rows(w.results_table);
        // h/tw = 980/6 = 163.33 > 108.54; the transformed section (core test):
        // the axis 212.79 below the slab top, so 1100 - 212.79 = 887.21 above
        // the underside of the steel; Mn = 3.574e9/887.21·240/1e6 = 966.92.
        QCOMPARE(row_of(rows, "Web Compactness").value(1), QString("Non-Compact"));
        // A web over the limit is not allowed its plastic moment, so the elastic moment at yield
        // of the bottom fibre is used. The block depth and x belong to the plastic solution and
        // show dashes, while ybar is still given.
        QCOMPARE(row_of(rows, "Plastic Neutral Axis").value(1), QString("In Steel Section (Elastic)"));
        QCOMPARE(row_of(rows, "Compression Block Depth a (mm)").value(1), QString("-"));
        QCOMPARE(row_of(rows, "PNA Distance from Top Steel x (mm)").value(1), QString("-"));
        QCOMPARE(row_of(rows, "PNA Distance from Bottom ybar (mm)").value(1), QString("887.21"));
        QCOMPARE(rows.back(), (QStringList{"Nominal Moment Mn (kN.m)", "966.92"}));

        // Flanges as thick as the depth: refused in a box, the table stays.
        type_into(&w, "tf_edit", "500");
        // The button looks only at whether the fields are filled in, and 500 passes. That 1000 -
        // 2·500 leaves no web is found during the calculation, which must refuse before it touches
        // the table.
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text, QString("The flanges take the whole depth d: no web is left!"));
        QCOMPARE(table_rows(w.results_table), rows);

        // The language switch calculates again from the fields as they stand.
        type_into(&w, "tf_edit", "10");
        type_into(&w, "fy_edit", "345");
        choose(&w, "language_combo", 1);
        // Mn1 = 3.574e9/887.21·345/1e6 = 1389.94.
        QCOMPARE(table_rows(w.results_table).back(), (QStringList{"Nominal Moment Mn (kN.m)", "1389.94"}));
    }

    void saves_and_clears()
    {
        DialogRecorder dialogs;
        CompositeSectionCalculator w;
        w.save_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().text, QString("هیچ نتیجه\u200cای برای ذخیره وجود ندارد!"));
        // The warning comes before a file name is asked for, so no save dialog may have been
        // requested.
        QVERIFY(dialogs.save_requests.empty());

        choose(&w, "be_mode_combo", 1);
        type_all(&w, kSymmetric);
        type_all(&w, {{"be_manual", "2000"}, {"ts", "100"}});
        w.calculate_button->click();
        // The folder is deleted with its contents when the test ends.
        QTemporaryDir dir;
        const QString path = dir.filePath("section.xlsx");
        // The recorder answers the save dialog from this list, so the path must be in it before
        // the button is clicked.
        dialogs.save_answers << path;
        w.save_button->click();
        QCOMPARE(dialogs.save_requests.back().title, QString("Save Excel File"));
        QCOMPARE(dialogs.last().text, QString("نتایج با موفقیت ذخیره شد!"));
        const auto book = kelvaron::test::read_workbook(path);
        QCOMPARE(int(book.size()), 1);
        const auto sheet = book.front().rows();
        QCOMPARE(sheet.front(), (QStringList{"پارامتر", "مقدار"}));
        // The sheet holds the header row and then one row for each row of the table.
        QCOMPARE(int(sheet.size()), 1 + int(table_rows(w.results_table).size()));
        // a = 28.01, Mn = 1190400·(150 + 100 - 14.005)/1e6 = 280.93.
        QCOMPARE(sheet.back(), (QStringList{"Nominal Moment Mn (kN.m)", "280.93"}));

        // Clearing leaves "0" in the fields, not the empty text of a new window, and the button is
        // disabled either way. The second save attempt shows that the stored results are gone as
        // well as the visible rows.
        w.clear_button->click();
        QCOMPARE(w.results_table->rowCount(), 0);
        QCOMPARE(w.combos["be_mode"]->currentIndex(), 0);
        QCOMPARE(w.entries["span"]->text(), QString("0"));
        QCOMPARE(w.entries["fc"]->text(), QString("0"));
        QVERIFY(!w.calculate_button->isEnabled());
        w.save_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
    }

    // The routine for other callers: its values follow the rows of its case
    // and agree with the window on the plastic cases.
    void numeric_routine_against_the_window()
    {
        // One input with what it should give: the key of the expected row list, the row count, and
        // the last four values. The label is printed only by the QVERIFY2 check, so other failures
        // in the loop do not name their case.
        struct Case {
            const char* what;
            routine::NumericRoutineInput in;
            QString list;
            int rows;
            QString axis, axis_depth, block, Mn;
        };
        routine::NumericRoutineInput web;
        web.automatic = false;
        web.be_manual = 200;
        web.fc = 25;
        web.fy = 240;
        web.d = 300;
        web.bf = 150;
        web.tf = 10;
        web.tw = 7;
        web.ts = 50;
        // The copy keeps be_manual = 200, which the automatic mode must ignore: the expected
        // 279.08 belongs to a width of 1800.
        routine::NumericRoutineInput spacing = web;
        spacing.automatic = true;
        spacing.L = 8000;
        spacing.s1 = 3000;
        spacing.s2 = 1600;
        spacing.ts = 100;
        routine::NumericRoutineInput equal = spacing;
        // With s2 equal to s1 the routine picks the shorter list, 22 rows against 24 for unequal
        // spacings.
        equal.s2 = 3000;
        // This starts from the defaults, not from a copy of web, so the symmetric flange sizes
        // stay unset. C = 4250·50 = 212500 and Asc = 5957.29, of which 3157.29/400 = 7.89 mm lies
        // in the bottom flange.
        routine::NumericRoutineInput bottom;
        bottom.symmetric = false;
        bottom.automatic = false;
        bottom.be_manual = 200;
        bottom.fc = 25;
        bottom.fy = 240;
        bottom.d = 335;
        bottom.bft = 100;
        bottom.tft = 10;
        bottom.bfb = 400;
        bottom.tfb = 25;
        bottom.tw = 6;
        bottom.ts = 50;
        // h/tw = (600 - 2·5)/4 = 147.5 is over 108.54, which leads to the elastic case.
        routine::NumericRoutineInput elastic;
        elastic.automatic = false;
        elastic.be_manual = 3000;
        elastic.fc = 25;
        elastic.fy = 240;
        elastic.d = 600;
        elastic.bf = 100;
        elastic.tf = 5;
        elastic.tw = 4;
        elastic.ts = 150;
        elastic.language = "fa";
        const Case cases[] = {
            // As the window: ybar = 213.24 above the steel underside, a not reported.
            {"web", web, "param_names_manual_internal_sym", 19, "In Steel Web", "213.24", "-", "167.80"},
            // The slab case of the window: ts - a = 100 - 31.12.
            {"unequal spacing", spacing, "param_names_auto_internal_unequal_sym", 24, "In Concrete Slab", "68.88",
             "31.12", "279.08"},
            // be = 2000: a = 1190400/42500 = 28.01, Mn 280.93.
            {"equal spacing", equal, "param_names_auto_internal_sym", 22, "In Concrete Slab", "71.99", "28.01",
             "280.93"},
            // ybar = tfb - z = 25 - 7.89; a = 12800·240/4250 = 722.82 reported.
            {"bottom flange", bottom, "param_names_manual_internal_asym", 21, "In Bottom Steel Flange", "17.11",
             "722.82", "233.21"},
            // Cracked root 83.58 <= ts, under both depth rows.
            {"elastic, Persian", elastic, "param_names_manual_internal_sym", 19, "در دال بتنی (الاستیک)", "83.58",
             "83.58", "243.70"},
        };
        for (const Case& c : cases) {
            const routine::NumericRoutineResult r = routine::calculate_effective_width_and_mn(c.in);
            QVERIFY2(r.error.isEmpty(), c.what);
            // Comparing with the list under the expected key shows which layout was chosen. The
            // names and values run in parallel, so both sizes are checked before any value is read
            // by position.
            QCOMPARE(r.row_names, r.row_lists[c.list]);
            QCOMPARE(int(r.values.size()), c.rows);
            QCOMPARE(int(r.row_names.size()), c.rows);
            // The number of rows before them changes with the options, but the last four are
            // always axis, axis depth, block depth and moment in these cases, so they are counted
            // from the end.
            QCOMPARE(r.values[c.rows - 4], c.axis);
            QCOMPARE(r.values[c.rows - 3], c.axis_depth);
            QCOMPARE(r.values[c.rows - 2], c.block);
            QCOMPARE(r.values[c.rows - 1], c.Mn);
        }
        const auto fa = routine::calculate_effective_width_and_mn(elastic);
        // The list keys stay the same in Persian, but the names and the text values are
        // translated, unlike the window's rows, which stay English.
        QCOMPARE(fa.row_names.front(), QString("نوع مقطع"));
        QCOMPARE(fa.values[fa.row_names.indexOf("فشردگی جان")], QString("غیر فشرده"));
        QCOMPARE(fa.values.front(), QString("مقطع I متقارن"));
        const auto en = routine::calculate_effective_width_and_mn(web);
        QCOMPARE(en.values[en.row_names.indexOf("Web Compactness")], QString("Compact"));

        // The window on the same web case gives the same moment.
        DialogRecorder dialogs;
        CompositeSectionCalculator w;
        choose(&w, "be_mode_combo", 1);
        type_all(&w, kSymmetric);
        type_all(&w, {{"be_manual", "200"}, {"ts", "50"}});
        w.calculate_button->click();
        QCOMPARE(table_rows(w.results_table).back().value(1), QString("167.80"));

        // Refusals as keys, the first in the routine's order.
        routine::NumericRoutineInput no_s2 = equal;
        // Zero is refused for the second spacing even in an otherwise complete input. The error is
        // a key, which error_text turns into a sentence in the language asked for.
        no_s2.s2 = 0;
        QCOMPARE(routine::calculate_effective_width_and_mn(no_s2).error, QString("error_beam_spacing_right"));
        routine::NumericRoutineInput no_fc = web;
        no_fc.fc = 0;
        // Two values are wrong at once, and only the concrete strength is reported, so this fixes
        // the order of the checks.
        no_fc.ts = 0;
        QCOMPARE(routine::calculate_effective_width_and_mn(no_fc).error, QString("error_fc"));
        QCOMPARE(routine::error_text("error_fc", "en"), QString("Concrete f'c must be a positive number!"));
        routine::NumericRoutineInput edge = equal;
        edge.internal = false;
        // The edge distance may be zero but not negative, so -1 and 0 test both sides of that
        // limit.
        edge.edge_dist = -1;
        QCOMPARE(routine::calculate_effective_width_and_mn(edge).error, QString("error_slab_edge"));
        edge.edge_dist = 0;
        const auto at_edge = routine::calculate_effective_width_and_mn(edge);
        QVERIFY(at_edge.error.isEmpty());
        QCOMPARE(at_edge.values.size(), at_edge.row_lists["param_names_auto_edge_sym"].size());
    }
};

// This supplies main, which creates the application object that widgets need and runs the slots.
// The moc include must follow because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(CompositeSectionWindowsTest)
#include "composite_section_windows_test.moc"

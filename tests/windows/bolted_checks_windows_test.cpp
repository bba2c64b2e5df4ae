// The bolt check windows driven as a user drives them: block shear rupture
// with its two cases, the bolt hole spacing checker with its drawing, and
// the simple bolt connection analyzer that runs by itself.
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>

#include "calculators/bolted/shear_qalebi/BlockShearCalculator.h"
#include "calculators/bolted/space_checker/BoltHoleSpacingChecker.h"
#include "calculators/bolted/space_checker/bolt_connection_analyzer/BoltConnectionAnalyzer.h"
#include "framework/chart/plate_canvas.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using kelvaron::calc::bolted::shear_qalebi::block_shear_gui::BlockShearCalculator;
using kelvaron::calc::bolted::space_checker::bolt_hole_spacing_checker::BoltHoleSpacingChecker;
using kelvaron::calc::bolted::space_checker::HolePlateWindow;
using kelvaron::calc::bolted::space_checker::bolt_connection_analyzer::ui::BoltConnectionAnalyzer;
using kelvaron::test::choose;
using kelvaron::test::click;
using kelvaron::test::DialogRecorder;
using kelvaron::test::enabled;
using kelvaron::test::read_workbook;
using kelvaron::test::table_headers;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;
using kelvaron::test::save_shot;
using kelvaron::ui::BoxKind;
using kelvaron::ui::CanvasShape;

namespace {

// Index 1 of the language list is English and index 0 is Persian. A switch also puts other
// selectors back to their first entry, so tests call this before they choose from another combo
// box. Otherwise the choice would be lost.
void to_english(QWidget* w) { choose(w, "language_combo", 1); }

// The worked case of the block shear window: tw 10, a 100, b 50, Fy 240,
// Fu 370, Tu 200, D 20, n 3, n' 1.
void type_block_case(QWidget* w, const QString& d = "20", const QString& n_prim = "1")
{
    // Writes all nine fields, so a case never inherits a bad value typed earlier. The combo boxes
    // and the case check box keep their state. A caller that wants another value types it after
    // this call.
    type_into(w, "tw_edit", "10");
    type_into(w, "a_edit", "100");
    type_into(w, "b_edit", "50");
    type_into(w, "fy_edit", "240");
    type_into(w, "fu_edit", "370");
    type_into(w, "tu_edit", "200");
    // The diameter is passed as text because the field also takes a comma separated list such as
    // "20, 24".
    type_into(w, "d_edit", d);
    type_into(w, "n_edit", "3");
    type_into(w, "n_prim_edit", n_prim);
}

QStringList column(const std::vector<QStringList>& rows, int c)
{
    QStringList out;
    // QStringList::value gives an empty string for a missing column where an index would assert,
    // so a short row shows up as a failed comparison and not as a crash.
    for (const auto& r : rows) out << r.value(c);
    return out;
}

void add_hole(QWidget* w, const QString& x, const QString& y)
{
    // Both coordinates are typed for each hole because the X field falls back to "0" after a
    // successful Add. Diameter, type and orientation are taken as they stand in the window, so set
    // them first. A refused hole shows up in the dialog recorder.
    type_into(w, "x_coord_edit", x);
    type_into(w, "y_coord_edit", y);
    click(w, "add_hole_button");
}

std::vector<CanvasShape> shapes_of(const HolePlateWindow& w, CanvasShape::Kind kind)
{
    std::vector<CanvasShape> out;
    // The order of the canvas list is kept, so tests can address shapes by position: the plate is
    // rectangle 0 and slotted holes follow it. The shapes are copies and stay as they were when
    // the window redraws.
    for (const auto& s : w.plate_canvas->shapes())
        if (s.kind == kind) out.push_back(s);
    return out;
}

QStringList list_lines(const HolePlateWindow& w)
{
    QStringList out;
    // Reads the list as displayed, so the language of the type and orientation words is part of
    // what a comparison checks.
    for (int i = 0; i < w.hole_list->count(); ++i) out << w.hole_list->item(i)->text();
    return out;
}

// Check type, status, value and requirement of each row.
std::vector<QStringList> first_four(const QTableWidget* table)
{
    std::vector<QStringList> out;
    // The fifth column, the long rule text, is cut off here; tests compare it separately for
    // selected rows.
    for (const auto& r : table_rows(table)) out.push_back(r.mid(0, 4));
    return out;
}

}  // namespace

// Qt Test calls each private slot as one test. Every test builds its own windows, so no test
// depends on what another typed or calculated. A DialogRecorder is declared ahead of the windows
// and therefore outlives them: it collects the message boxes and answers the save dialogs from a
// queue, which lets a test click through without a person. Controls are found by object name, so
// renaming one in a window breaks the tests that use it. Results are compared as displayed text,
// rounding included.
class BoltedChecksWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this slot once before the tests, so the program folder is known before the
    // first window is built.
    void initTestCase() { kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    // ------------------------------------------------------------ block shear

    void block_shear_starts_empty_with_both_buttons_disabled()
    {
        DialogRecorder dialogs;
        BlockShearCalculator w;
        // The field name serves twice, as the lookup key and as the text printed when the check
        // fails, which tells which of the nine fields was not empty.
        for (const char* f : {"tw_edit", "a_edit", "b_edit", "fy_edit", "fu_edit", "tu_edit", "d_edit", "n_edit",
                              "n_prim_edit"})
            QVERIFY2(w.findChild<QLineEdit*>(f)->text().isEmpty(), f);
        QVERIFY(!enabled(&w, "calculate_button"));
        // Saving needs a result, so this button stays disabled until a calculation has succeeded.
        QVERIFY(!enabled(&w, "save_excel_button"));
        QCOMPARE(w.windowTitle(), QString("محاسبه مقاومت برش بلوکی"));
        // The ten result rows are there before a calculation; a successful one fills them, while a
        // refused one shrinks the table to a single error row.
        QCOMPARE(w.results_table->rowCount(), 10);
        QCOMPARE(table_headers(w.results_table), (QStringList{"پارامتر", "مقدار", "رابطه"}));
        QVERIFY(!w.isMaximized());
        QVERIFY(dialogs.messages.empty());
        // Qt reports a child as visible only when its window is shown too, so the second half lets
        // the check hold for a window that was never shown. The picture itself is tested on the
        // next line in both situations.
        QVERIFY(w.guide_image->isVisible() || !w.isVisible());
        QVERIFY(!w.guide_image->pixmap(Qt::ReturnByValue).isNull());
    }

    void block_shear_case_one_is_unsafe()
    {
        DialogRecorder dialogs;
        BlockShearCalculator w;
        to_english(&w);
        type_block_case(&w);
        QVERIFY(enabled(&w, "calculate_button"));
        click(&w, "calculate_button");
        QVERIFY(dialogs.messages.empty());
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows.size(), std::size_t(10));
        // Agv = 100*10 = 1000, Anv = (100 - 2.5*20)*10 = 500 and Ant = (50 - 0.5*20)*10 = 400. The
        // parts are 0.6*370*500/1000 = 111, 370*400/1000 = 148 and 0.6*240*1000/1000 = 144. Rn =
        // min(111 + 148, 144 + 148) = 259, and 0.75*259 = 194.25 is below Tu 200, hence Unsafe.
        QCOMPARE(column(rows, 1), (QStringList{"1000.00", "500.00", "400.00", "111.00", "148.00", "144.00", "259.00",
                                               "194.25", "200.00", "Unsafe"}));
        QCOMPARE(rows[0][0], QString("Gross Shear Area (Agv)"));
        // The third column repeats the formula with the inputs put in: lengths and stresses with
        // two decimals, bolt counts as whole numbers. A change of number format therefore breaks
        // these comparisons.
        QCOMPARE(rows[0][2], QString("100.00 * 10.00"));
        QCOMPARE(rows[1][2], QString("(100.00 - (3 - 0.5) * 20.00) * 10.00"));
        QCOMPARE(rows[2][2], QString("(50.00 - (1 - 0.5) * 20.00) * 10.00"));
        QCOMPARE(rows[3][2], QString("0.6 * 370.00 * 500.00 / 1000"));
        QCOMPARE(rows[4][2], QString("1.00 * 370.00 * 400.00 / 1000"));
        QCOMPARE(rows[5][2], QString("0.6 * 240.00 * 1000.00 / 1000"));
        QCOMPARE(rows[6][2], QString("min((0.6 * 370.00 * 500.00 / 1000) + (1.00 * 370.00 * 400.00 / 1000), "
                                     "(0.6 * 240.00 * 1000.00 / 1000) + (1.00 * 370.00 * 400.00 / 1000))"));
        QCOMPARE(rows[7][2], QString("0.75 * 259.00"));
        QCOMPARE(rows[8][2], QString("200.00"));
        // The verdict row has no formula, so its expression cell is empty.
        QCOMPARE(rows[9][2], QString());
        QVERIFY(enabled(&w, "save_excel_button"));
        save_shot(&w, "block_shear_case1.png");
    }

    void block_shear_case_two_is_safe_with_its_picture()
    {
        DialogRecorder dialogs;
        BlockShearCalculator w;
        // The picture is copied before the box is ticked, so that the two cases can be compared
        // afterwards.
        const QImage one = w.guide_image->pixmap(Qt::ReturnByValue).toImage();
        type_block_case(&w);
        // Ticking the box selects the second case, with two shear planes: Agv and Anv are doubled
        // and the tension plane lies between them.
        w.findChild<QCheckBox*>("case_check")->setChecked(true);
        const QImage two = w.guide_image->pixmap(Qt::ReturnByValue).toImage();
        // A missing second picture would also differ from the first and pass the next check, so it
        // is ruled out beforehand.
        QVERIFY(!two.isNull());
        QVERIFY(one != two);
        click(&w, "calculate_button");
        const auto rows = table_rows(w.results_table);
        // Agv 2*100*10; Anv 2*(100 - 2.5*20)*10; Ant (50 - 20)*10; 222, 111, 288;
        // Rn = min(333, 399); 0.75*333 = 249.75 >= 200.
        QCOMPARE(column(rows, 1), (QStringList{"2000.00", "1000.00", "300.00", "222.00", "111.00", "288.00", "333.00",
                                               "249.75", "200.00", "ایمن"}));
        QCOMPARE(rows[0][2], QString("2 * 100.00 * 10.00"));
        QCOMPARE(rows[1][2], QString("2 * (100.00 - (3 - 0.5) * 20.00) * 10.00"));
        // With n' 1 between two shear planes one whole diameter is deducted, 50 - 20 = 30, not the
        // (n' - 1) D = 0 that the general expression would give.
        QCOMPARE(rows[2][2], QString("(50.00 - 20.00) * 10.00"));
        save_shot(&w, "block_shear_case2.png");
    }

    void block_shear_two_planes_deduct_the_holes_across()
    {
        // n' 3 between two shear planes: the tension plane loses (3 - 1) D:
        // b 100: Ant = (100 - 2*20)*10 = 600, tension part 370*600/1000 = 222.
        DialogRecorder dialogs;
        BlockShearCalculator w;
        to_english(&w);
        type_block_case(&w, "20", "3");
        // Typed after the helper, which has just written 50 into this field. With b 100 and n' 3
        // the net width is 100 - 40 = 60.
        type_into(&w, "b_edit", "100");
        w.findChild<QCheckBox*>("case_check")->setChecked(true);
        click(&w, "calculate_button");
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows[2][1], QString("600.00"));
        QCOMPARE(rows[2][2], QString("(100.00 - (3 - 1) * 20.00) * 10.00"));
        QCOMPARE(rows[4][1], QString("222.00"));
    }

    void block_shear_diameter_lists()
    {
        DialogRecorder dialogs;
        BlockShearCalculator w;
        to_english(&w);
        // "20, 24": D = 22, n' 2, Ubs 0.5: Anv = (100 - 2.5*22)*10 = 450, Ant = (50 - 1.5*22)*10 = 170,
        // 0.6*370*450/1000 = 99.90, 0.5*370*170/1000 = 31.45, 144.00; Rn = 131.35, 0.75*131.35 = 98.51.
        type_block_case(&w, "20, 24", "2");
        // Entry 1 is Ubs 0.5. It is chosen after the switch to English because a language switch
        // sets this list back to entry 0.
        choose(&w, "ubs_combo", 1);
        click(&w, "calculate_button");
        auto rows = table_rows(w.results_table);
        // The other branch of the minimum is 144.00 + 31.45 = 175.45, so rupture on the net shear
        // area governs with 99.90 + 31.45 = 131.35.
        QCOMPARE(column(rows, 1), (QStringList{"1000.00", "450.00", "170.00", "99.90", "31.45", "144.00", "131.35",
                                               "98.51", "200.00", "Unsafe"}));
        QCOMPARE(rows[4][2], QString("0.50 * 370.00 * 170.00 / 1000"));

        // "20,": the live check skips the blank item, the calculation does not.
        type_into(&w, "d_edit", "20,");
        // A trailing comma is let through while typing, so the failure can only come from the
        // click.
        QVERIFY(enabled(&w, "calculate_button"));
        // Earlier boxes are dropped so that the count below belongs to this click alone.
        dialogs.clear();
        click(&w, "calculate_button");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].kind, BoxKind::Critical);
        QVERIFY2(dialogs.messages[0].text.startsWith("Calculation Error: "), qPrintable(dialogs.messages[0].text));
        rows = table_rows(w.results_table);
        // The ten rows of the previous calculation are gone, so an old result cannot be taken for
        // the answer to the new input.
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0][0], QString("Error"));
        // The box puts "Calculation Error: " before the message, while the table cell carries the
        // bare message. Its wording is left open here; it only must not be empty.
        QVERIFY(!rows[0][1].startsWith("Calculation Error"));
        QVERIFY(!rows[0][1].isEmpty());
        QCOMPARE(rows[0][2], QString());
        // The held flag tells whether the table data is a real result: false after a refused
        // calculation, true after a successful one.
        QVERIFY(!w.results_table_data.held);

        // Items that are no number or not above zero keep Calculate disabled.
        for (const char* text : {"20, x", "0", "20, -4", " ", ""}) {
            // One bad item spoils the whole list, as in "20, -4". A list with no item at all,
            // blank or empty, is refused as well.
            type_into(&w, "d_edit", text);
            QVERIFY2(!enabled(&w, "calculate_button"), text);
        }
    }

    void block_shear_refusals()
    {
        DialogRecorder dialogs;
        BlockShearCalculator w;
        to_english(&w);
        type_block_case(&w);
        // Bolt counts that are no whole number of at least 1 keep Calculate disabled.
        for (const auto& [field, text] : std::vector<std::pair<const char*, const char*>>{
                 {"n_edit", "2.5"}, {"n_prim_edit", "0"}, {"n_edit", "-1"}, {"n_prim_edit", "abc"}}) {
            // The full case is typed again in each round. Otherwise the bad value of the round
            // before would keep the button disabled, and the new value would never be tested on
            // its own.
            type_block_case(&w);
            type_into(&w, field, text);
            QVERIFY2(!enabled(&w, "calculate_button"), text);
        }
        type_block_case(&w);
        type_into(&w, "n_edit", "2.0");
        // The live check judges the value and not the spelling: "2.0" is a whole number, "2.5" is
        // not.
        QVERIFY(enabled(&w, "calculate_button"));

        const QString invalid = "Please enter valid numerical inputs. Number of bolts must be positive integers.";
        // Holes that do not fit a plane's length are refused with the lengths
        // that do not fit: (n - 0.5) D = 2.5 x 20 = 50 against a 40 or 50;
        // (n' - 0.5) D = 0.5 x 20 = 10 against b 10.
        const QString shear_plane =
            "The holes do not fit the shear plane's length: (n - 0.5) * D = 50.00 mm is not less than a = %1 mm.";
        const QString tension_plane = "The holes do not fit the tension plane's length: the holes across take "
                                      "10.00 mm, not less than b = 10.00 mm.";
        // One field of the valid case is replaced by the text, and the message is expected word
        // for word in both the box and the table.
        struct Row {
            const char* field;
            const char* text;
            QString message;
        };
        // Signs are not judged live.
        for (const Row& r : std::vector<Row>{{"tw_edit", "0", invalid},
                                             {"tw_edit", "-5", invalid},
                                             {"tu_edit", "0", invalid},
                                             {"a_edit", "40", shear_plane.arg("40.00")},
                                             {"a_edit", "50", shear_plane.arg("50.00")},
                                             {"b_edit", "10", tension_plane}}) {
            type_block_case(&w);
            type_into(&w, r.field, r.text);
            // The button must be enabled at this point, because these inputs are refused only by
            // the calculation.
            QVERIFY2(enabled(&w, "calculate_button"), r.text);
            dialogs.clear();
            click(&w, "calculate_button");
            // Exactly one box is expected, so an input that breaks a rule must not raise a chain
            // of messages.
            QCOMPARE(dialogs.messages.size(), std::size_t(1));
            QCOMPARE(dialogs.messages[0].kind, BoxKind::Critical);
            QCOMPARE(dialogs.messages[0].text, r.message);
            const auto rows = table_rows(w.results_table);
            QCOMPARE(rows.size(), std::size_t(1));
            // The refusal replaces the results with one row: the word Error, the same text as the
            // box, and an empty expression.
            QCOMPARE(rows[0], (QStringList{"Error", r.message, ""}));
            QVERIFY(!w.results_table_data.held);
        }
        // Just above the limit (a 50.01) the block is computed.
        type_block_case(&w);
        // Anv = (50.01 - 50.00)*10 = 0.1, which is tiny but above zero. Together with the refused
        // a 50.00 this pins the limit as strictly less than.
        type_into(&w, "a_edit", "50.01");
        dialogs.clear();
        click(&w, "calculate_button");
        QVERIFY(dialogs.messages.empty());
        QVERIFY(w.results_table_data.held);
    }

    void block_shear_language_switch_and_export()
    {
        DialogRecorder dialogs;
        BlockShearCalculator w;
        type_block_case(&w);
        // A choice other than the first entry is needed to see the reset below. With Ubs 0.5, Rn =
        // 111 + 74 = 185 and 0.75*185 = 138.75, still below 200.
        choose(&w, "ubs_combo", 1);
        click(&w, "calculate_button");
        QCOMPARE(table_rows(w.results_table)[9][1], QString("ناایمن"));
        to_english(&w);
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows[0][0], QString("Gross Shear Area (Agv)"));
        // Row names follow the language switch, but the verdict keeps the word it was calculated
        // with.
        QCOMPARE(rows[9][1], QString("ناایمن"));
        // The switch has put the list back to its first entry while the rows on the screen still
        // come from Ubs 0.5.
        QCOMPARE(w.findChild<QComboBox*>("ubs_combo")->currentIndex(), 0);
        QCOMPARE(w.findChild<QComboBox*>("language_combo")->itemText(0), QString("فارسی"));

        QTemporaryDir dir;
        const QString path = dir.filePath("BlockShearResults.xlsx");
        // The answer must be queued before the click, since the recorder hands it out when the
        // save dialog is asked for. Each answer serves one request.
        dialogs.save_answers << path;
        click(&w, "save_excel_button");
        QCOMPARE(dialogs.save_requests.size(), std::size_t(1));
        QVERIFY(dialogs.save_requests[0].proposed_path.endsWith("BlockShearResults.xlsx"));
        QCOMPARE(dialogs.save_requests[0].title, QString("Save Results"));
        const auto book = read_workbook(path);
        QCOMPARE(book.size(), std::size_t(1));
        QCOMPARE(book[0].name, QString("BlockShearResults"));
        const auto sheet = book[0].rows();
        // Ten result rows plus the header, so table row n is found in sheet row n + 1.
        QCOMPARE(sheet.size(), std::size_t(11));
        // Headers, row names and the state in the language of the save (the
        // screen keeps the state of the calculation).
        QCOMPARE(sheet[0], (QStringList{"Parameter", "Value", "Expression"}));
        QCOMPARE(sheet[1][0], QString("Gross Shear Area (Agv)"));
        QCOMPARE(sheet[10][1], QString("Unsafe"));
        QCOMPARE(dialogs.last().title, QString("Success"));

        // A cancelled dialog writes nothing and says so.
        click(&w, "save_excel_button");
        QCOMPARE(dialogs.last().kind, BoxKind::Information);
        QCOMPARE(dialogs.last().title, QString("Information"));
        QCOMPARE(dialogs.last().text, QString("Save operation cancelled."));
    }

    // ---------------------------------------------------- hole spacing checker

    void spacing_checker_defaults_fail_the_edges()
    {
        DialogRecorder dialogs;
        BoltHoleSpacingChecker w;
        QVERIFY(w.isMaximized());
        QCOMPARE(w.windowTitle(), QString("بررسی فاصله\u200cگذاری سوراخ\u200cهای پیچ"));
        // A standard hole has no direction, so the orientation list is enabled only for slotted
        // types.
        QVERIFY(!w.findChild<QComboBox*>("hole_orientation_combo")->isEnabled());
        // Unlike block shear, these buttons are enabled from the start, and missing or wrong input
        // is answered with a message on the click.
        for (const char* b : {"add_hole_button", "edit_hole_button", "delete_hole_button", "calculate_button"})
            QVERIFY2(enabled(&w, b), b);
        // The empty 100 x 50 plate with the arrow along x: A = 0.2*50 = 10, centred on (50, 25).
        const auto plate = shapes_of(w, CanvasShape::Rectangle);
        QCOMPARE(plate.size(), std::size_t(1));
        QCOMPARE(plate[0].rect, QRectF(0, 0, 100, 50));
        const auto arrows = shapes_of(w, CanvasShape::Arrow);
        QCOMPARE(arrows.size(), std::size_t(1));
        // An arrow of length 10 reaches 5 to each side of the plate's centre: x from 45 to 55 at y
        // 25.
        QCOMPARE(arrows[0].from, QPointF(45, 25));
        QCOMPARE(arrows[0].to, QPointF(55, 25));
        QCOMPARE(w.plate_canvas->title(), QString("Plate with Bolt Holes and Force Direction"));

        to_english(&w);
        add_hole(&w, "25", "25");
        add_hole(&w, "75", "25");
        // A successful Add puts the coordinate field back to "0", ready for the next hole.
        QCOMPARE(w.findChild<QLineEdit*>("x_coord_edit")->text(), QString("0"));
        QCOMPARE(list_lines(w), (QStringList{"Hole 1: x=25.00, y=25.00, d=16.00 mm, Type=Standard, Orient=N/A",
                                             "Hole 2: x=75.00, y=25.00, d=16.00 mm, Type=Standard, Orient=N/A"}));
        click(&w, "calculate_button");
        QVERIFY(dialogs.messages.empty());
        // s = 50 >= 3*16; clear 50 - 16 = 34 >= 16; edges min(25, 75, 25, 25) = 25 < 2*16 = 32;
        // corrosive maxima min(14*10, 180) = 140 and min(8*10, 125) = 80.
        const std::vector<QStringList> expected = {
            {"Center-to-Center (Hole 1 to 2)", "Pass", "50.00", "\u2265 48.00 (3db)"},
            {"Net Distance (Hole 1 to 2)", "Pass", "34.00", "\u2265 16.00 (db)"},
            {"Edge Distance (Hole 1)", "Fail", "25.00", "\u2265 32.00"},
            {"Edge Distance (Hole 2)", "Fail", "25.00", "\u2265 32.00"},
            {"Max Center-to-Center (Hole 1 to 2)", "Pass", "50.00", "\u2264 140.00"},
            {"Max Edge Distance (Hole 1)", "Pass", "25.00", "\u2264 80.00"},
            {"Max Edge Distance (Hole 2)", "Pass", "25.00", "\u2264 80.00"},
        };
        // The row order is part of the check: least distances for the pair, least edge distances
        // by hole, then the greatest distances in the same order.
        QCOMPARE(first_four(w.results_table), expected);
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows[0][4], QString("Minimum center-to-center distance: 3 times smaller hole diameter (Clause 10-2-9-3)"));
        QCOMPARE(rows[1][4], QString("Minimum net distance between holes: Equal to smaller hole diameter (Clause 10-2-9-3)"));
        QCOMPARE(rows[2][4], QString("Sheared edge: 2 times hole diameter (Table 10-2-9-7)"));
        QCOMPARE(rows[4][4], QString("Maximum center-to-center distance (Clause 10-2-9-3): Corrosive: max 8t or 125 mm "
                                     "(edge), 14t or 180 mm (center-to-center)"));
        // Two failed edge rows are enough to make the whole check fail, although the other five
        // rows pass.
        QCOMPARE(w.results_label->text(), QString("Spacing check: Failed. Check table for details."));
        QCOMPARE(shapes_of(w, CanvasShape::Circle).size(), std::size_t(2));
        // Hole 2 is centred on (75, 25) with diameter 16, so its box starts 8 to the left and 8
        // below that in coordinates: (67, 17).
        QCOMPARE(shapes_of(w, CanvasShape::Circle)[1].rect, QRectF(67, 17, 16, 16));
        save_shot(&w, "spacing_defaults.png");

        // A switch keeps the English rows and puts the caption back.
        choose(&w, "edge_type_combo", 1);
        choose(&w, "language_combo", 0);
        QCOMPARE(table_rows(w.results_table).size(), std::size_t(7));
        // The summary sentence is replaced by the plain caption, while the seven rows stay. Only
        // another check writes the summary again.
        QCOMPARE(w.results_label->text(), QString("نتایج:"));
        QCOMPARE(w.findChild<QComboBox*>("edge_type_combo")->currentIndex(), 0);
        // List lines are rebuilt in the new language, but only the type and orientation words
        // change; the rest of the line stays English.
        QCOMPARE(list_lines(w)[0], QString("Hole 1: x=25.00, y=25.00, d=16.00 mm, Type=استاندارد, Orient=نامربوط"));
    }

    void spacing_checker_slots_and_greatest_distances()
    {
        // The expected limits are kept as text because they are compared with table cells and not
        // calculated with.
        struct Case {
            const char* thickness;
            int environment;  // 0 corrosive, 1 non-corrosive
            const char *max_centre, *max_edge;
        };
        // t 10: corrosive 14*10 = 140, 8*10 = 80; non-corrosive 24*10 = 240, 12*10 = 120;
        // t 20 non-corrosive: min(480, 300) = 300, min(240, 150) = 150 (the caps govern).
        for (const Case& c : std::vector<Case>{{"10", 0, "140.00", "80.00"}, {"10", 1, "240.00", "120.00"},
                                               {"20", 1, "300.00", "150.00"}}) {
            DialogRecorder dialogs;
            BoltHoleSpacingChecker w;
            to_english(&w);
            // A 300 x 200 plate gives both holes a least edge distance of 100: hole 1 has min(100,
            // 200, 100, 100), hole 2 has min(160, 140, 100, 100).
            type_into(&w, "width_edit", "300");
            type_into(&w, "height_edit", "200");
            type_into(&w, "thickness_edit", c.thickness);
            choose(&w, "environment_type_combo", c.environment);
            // A long slot of d 16 along x under a force along x: least edge 2*16 + 0.75*16 = 44.
            choose(&w, "hole_type_combo", 3);
            QVERIFY(w.findChild<QComboBox*>("hole_orientation_combo")->isEnabled());
            // The type has to be chosen first, since the orientation list is disabled for a
            // standard hole. Entry 1 is Horizontal, parallel to the force, which the check must
            // reject.
            choose(&w, "hole_orientation_combo", 1);
            add_hole(&w, "100", "100");
            // A short slot left on N/A, at 60 mm.
            choose(&w, "hole_type_combo", 2);
            // Set back to N/A by hand, because the list would otherwise keep the direction chosen
            // for hole 1. An undecided slot is reported as a failed orientation too.
            choose(&w, "hole_orientation_combo", 0);
            add_hole(&w, "160", "100");
            click(&w, "calculate_button");
            QVERIFY(dialogs.messages.empty());
            const auto rows = first_four(w.results_table);
            // Each slotted hole adds an orientation row after its edge row, which makes nine rows
            // in all. The short slot needs an edge distance of 2*16 + 5 = 37, the long one 44. The
            // clear distance is 60 - 16 = 44.
            const std::vector<QStringList> expected = {
                {"Center-to-Center (Hole 1 to 2)", "Pass", "60.00", "\u2265 48.00 (3db)"},
                {"Net Distance (Hole 1 to 2)", "Pass", "44.00", "\u2265 16.00 (db)"},
                {"Edge Distance (Hole 1)", "Pass", "100.00", "\u2265 44.00"},
                {"Slotted Hole Orientation (Hole 1)", "Fail", "Horizontal (X-axis)",
                 "Must be Vertical (Y-axis) for force along X-axis"},
                {"Edge Distance (Hole 2)", "Pass", "100.00", "\u2265 37.00"},
                {"Slotted Hole Orientation (Hole 2)", "Fail", "N/A", "Must be Vertical (Y-axis) for force along X-axis"},
                {"Max Center-to-Center (Hole 1 to 2)", "Pass", "60.00", QString("\u2264 ") + c.max_centre},
                {"Max Edge Distance (Hole 1)", "Pass", "100.00",
                 QString("\u2264 ") + c.max_edge},
                {"Max Edge Distance (Hole 2)", "Pass", "100.00", QString("\u2264 ") + c.max_edge},
            };
            // Sizes are compared first because the loop reads the expected rows by the index of
            // the real ones.
            QCOMPARE(rows.size(), expected.size());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (i == 7 || i == 8) {
                    // 100 against 80: excessive; against 120 and 150: passes.
                    QStringList e = expected[i];
                    // Only the greatest edge distances, rows 7 and 8, change their status between
                    // the cases. The expected word is therefore set here, and the "Pass" written
                    // above is overwritten.
                    e[1] = QString(c.max_edge) == "80.00" ? "Excessive" : "Pass";
                    QCOMPARE(rows[i], e);
                } else {
                    QCOMPARE(rows[i], expected[i]);
                }
            }
            // The long slot's surcharge of 0.75*16 = 12 on top of 32 gives the 44 required in this
            // row, and the rule text has to name it.
            QCOMPARE(table_rows(w.results_table)[2][4],
                     QString("Sheared edge: 2 times hole diameter (Table 10-2-9-7) + 0.75db for long slotted holes "
                             "(Table 10-2-9-8)"));
            QCOMPARE(table_rows(w.results_table)[3][4],
                     QString("Slotted holes in bearing/pretensioned must be perpendicular to force direction (Clause "
                             "10-2-9-3-2)"));
            // Drawn: the long slot 2.5*16 = 40 along x, the short one 16 + 4 = 20 along y, each labelled.
            const auto rects = shapes_of(w, CanvasShape::Rectangle);
            // Slots are drawn as rectangles, so the plate and two holes make three, with the plate
            // first.
            QCOMPARE(rects.size(), std::size_t(3));
            // Centred on (100, 100): 100 - 40/2 = 80 and 100 - 16/2 = 92. The slot on N/A is drawn
            // upright: 160 - 16/2 = 152 and 100 - 20/2 = 90.
            QCOMPARE(rects[1].rect, QRectF(80, 92, 40, 16));
            QCOMPARE(rects[2].rect, QRectF(152, 90, 16, 20));
            const auto labels = shapes_of(w, CanvasShape::Text);
            QCOMPARE(labels.size(), std::size_t(2));
            QCOMPARE(labels[0].text, QString("Hole 1"));
            // The label starts half a diameter to the right of the centre, 100 + 8, whatever the
            // length of the slot.
            QCOMPARE(labels[0].rect.topLeft(), QPointF(108, 100));
            if (QString(c.thickness) == "20") save_shot(&w, "spacing_slots.png");
        }
    }

    void spacing_checker_refusals_name_the_field()
    {
        DialogRecorder dialogs;
        BoltHoleSpacingChecker w;
        to_english(&w);
        click(&w, "calculate_button");
        QCOMPARE(dialogs.last().text, QString("No holes to check!"));
        // With an empty list the message is about missing holes; once holes exist, the same click
        // without a selection asks for one to be selected.
        click(&w, "edit_hole_button");
        QCOMPARE(dialogs.last().text, QString("No holes available to edit/delete!"));

        type_into(&w, "x_coord_edit", "abc");
        click(&w, "add_hole_button");
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("Error"));
        QCOMPARE(dialogs.last().text, QString("\"X Coordinate (mm)\" must be a number!"));
        // A refused Add leaves the list of holes untouched.
        QVERIFY(w.holes.empty());

        // A plate value is stored only once the plate passes.
        type_into(&w, "x_coord_edit", "10");
        type_into(&w, "width_edit", "-100");
        click(&w, "add_hole_button");
        QCOMPARE(dialogs.last().text, QString("Plate dimensions and thickness must be positive!"));
        // The field still reads -100, but the stored width is the last one that passed.
        QCOMPARE(w.plate_width, 100.0);
        type_into(&w, "width_edit", "100");
        type_into(&w, "hole_diameter_edit", "0");
        click(&w, "add_hole_button");
        QCOMPARE(dialogs.last().text, QString("Hole diameter must be positive!"));
        type_into(&w, "hole_diameter_edit", "16");
        // Each pair breaks one limit only: x beyond 100, x below 0, y beyond 50. A refusal can
        // therefore be traced to a single bound.
        for (const auto& [x, y] : std::vector<std::pair<const char*, const char*>>{{"100.01", "0"}, {"-1", "0"}, {"0", "50.5"}}) {
            add_hole(&w, x, y);
            QCOMPARE(dialogs.last().text, QString("Coordinates must be within plate boundaries!"));
        }
        dialogs.clear();
        // Both limits belong to the plate, so the far corner (100, 50) and the origin are
        // accepted.
        add_hole(&w, "100", "50");  // on the corner: accepted
        add_hole(&w, "0", "0");
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(w.holes.size(), std::size_t(2));
        click(&w, "delete_hole_button");
        QCOMPARE(dialogs.last().text, QString("Please select a hole to edit/delete!"));
        // Editing keeps the number; afterwards nothing is selected.
        w.hole_list->setCurrentRow(0);
        // Typed now, before hole 1 is selected again, to show further down that selecting a row
        // does not overwrite the field.
        type_into(&w, "hole_diameter_edit", "20");
        add_hole(&w, "30", "20");  // adds hole 3 and clears the selection
        w.hole_list->setCurrentRow(0);
        type_into(&w, "x_coord_edit", "40");
        type_into(&w, "y_coord_edit", "25");
        click(&w, "edit_hole_button");
        QCOMPARE(w.holes[0].x, 40.0);
        // The 20 still comes from the diameter field. Had the selection loaded hole 1 into the
        // fields, its old 16 would have been stored again.
        QCOMPARE(w.holes[0].db, 20.0);
        // The selection is cleared after an edit, so a second click cannot change the same hole by
        // accident.
        QCOMPARE(w.hole_list->currentRow(), -1);
        w.hole_list->setCurrentRow(1);
        click(&w, "delete_hole_button");
        QCOMPARE(w.holes.size(), std::size_t(2));
        // Hole 2 at the origin was deleted, and the hole at x 30 moved up from third place.
        // Numbers follow the position in the list and are not fixed to a hole.
        QVERIFY(list_lines(w)[1].startsWith("Hole 2: x=30.00"));

        // A plate field that is no number refuses the check and keeps the table.
        click(&w, "calculate_button");
        // A successful check supplies the table that the refused one must leave alone.
        const auto before = table_rows(w.results_table);
        type_into(&w, "thickness_edit", "t");
        click(&w, "calculate_button");
        QCOMPARE(dialogs.last().text, QString("\"Plate Thickness (mm)\" must be a number!"));
        QCOMPARE(table_rows(w.results_table), before);
        // A valid thickness is needed again, since the next check would otherwise stop at this
        // field.
        type_into(&w, "thickness_edit", "10");

        // A plate narrowed later leaves hole 2 (x 30) outside: a negative edge distance.
        type_into(&w, "width_edit", "20");
        click(&w, "calculate_button");
        // Without this flag the test would pass if the row were missing, because the comparisons
        // inside the loop would never run.
        bool seen = false;
        for (const auto& r : table_rows(w.results_table)) {
            if (r[0] == "Edge Distance (Hole 2)") {
                seen = true;
                QCOMPARE(r[1], QString("Fail"));
                QCOMPARE(r[2], QString("-10.00"));
            }
        }
        QVERIFY(seen);
    }

    void hole_fields_are_the_next_holes_and_leave_the_check()
    {
        // X, Y and the diameter describe the next hole: Check reads the listed
        // holes and takes the plate (and the analyzer's bolt) fields in their
        // order, each refused in a box that keeps the table.
        DialogRecorder dialogs;
        BoltHoleSpacingChecker checker;
        BoltConnectionAnalyzer analyzer;
        // Both windows share the HolePlateWindow base, so the same steps run on each. Only the
        // wording differs, as the analyzer checks the strengths along with the plate.
        const std::vector<std::pair<HolePlateWindow*, QString>> windows{
            {&checker, "Plate dimensions and thickness must be positive!"},
            {&analyzer, "Plate dimensions, thickness, and strengths must be positive!"}};
        for (const auto& [w, refusal] : windows) {
            dialogs.clear();
            to_english(w);
            add_hole(w, "50", "25");
            type_into(w, "x_coord_edit", "abc");
            // An unreadable X and an empty diameter would both stop an Add. The check below must
            // run without a message all the same.
            type_into(w, "hole_diameter_edit", "");
            click(w, "calculate_button");
            QVERIFY(dialogs.messages.empty());
            // A single hole has no partner, so the table starts with its edge distance and not
            // with a centre-to-centre row.
            QCOMPARE(table_rows(w->results_table)[0][0], QString("Edge Distance (Hole 1)"));
            const auto shown = table_rows(w->results_table);
            type_into(w, "width_edit", "-1");
            click(w, "calculate_button");
            QCOMPARE(dialogs.last().kind, BoxKind::Critical);
            QCOMPARE(dialogs.last().text, refusal);
            QCOMPARE(table_rows(w->results_table), shown);
            QCOMPARE(w->plate_width, 100.0);
            // Put back because the analyzer is used again in the next part, which expects to start
            // from a valid plate.
            type_into(w, "width_edit", "100");
        }
        // The plate before the bolt; a bolt field that is no number before one
        // that is not above zero. Each case types into what the one before left.
        struct Case {
            // A list, so that one case can mend a field and break another before the click.
            std::vector<std::pair<const char*, const char*>> typed;
            const char* refusal;
        };
        for (const Case& c : std::vector<Case>{
                 {{{"width_edit", "-1"}, {"bolt_fu_edit", "abc"}},
                  "Plate dimensions, thickness, and strengths must be positive!"},
                 {{{"width_edit", "100"}, {"horizontal_force_edit", "0"}},
                  "\"Bolt Ultimate Strength (MPa)\" must be a number!"},
                 {{{"bolt_fu_edit", "1000"}}, "Bolt ultimate strength and horizontal force must be positive!"}}) {
            // First both plate and bolt are wrong, and the plate is named. Then the plate is
            // mended, the strength still reads "abc" and the force becomes 0: the text is named.
            // At last only the force of 0 is left to refuse.
            for (const auto& [field, text] : c.typed) type_into(&analyzer, field, text);
            click(&analyzer, "calculate_button");
            QCOMPARE(dialogs.last().text, QString(c.refusal));
        }
        // The typed 0 was refused each time, so the stored force is still the starting one.
        QCOMPARE(analyzer.horizontal_force, 100.0);
    }

    // ------------------------------------------------------ connection analyzer

    void analyzer_starts_in_persian_and_runs_by_itself()
    {
        DialogRecorder dialogs;
        // Registered without a catalogue entry, under its own folder and unit.
        QMainWindow* made = kelvaron::create_window(
            {"Connection/Bolt/SpaceChecker/BoltConnectionAnalyzer", "ui", "BoltConnectionAnalyzer"});
        QVERIFY(made);
        // The test owns the window it was given and must delete it.
        delete made;

        BoltConnectionAnalyzer w;
        QVERIFY(w.isMaximized());
        QCOMPARE(w.windowTitle(), QString("تحلیلگر اتصال پیچ"));
        // The list starts on its second entry, whereas a language switch puts it on the first.
        QCOMPARE(w.findChild<QComboBox*>("thread_status_combo")->currentIndex(), 1);
        QVERIFY(!w.findChild<QComboBox*>("hole_orientation_combo")->isEnabled());
        // Both result tables are empty until the first check.
        QCOMPARE(w.spacing_table->rowCount(), 0);
        QCOMPARE(w.calc_table->rowCount(), 0);
        QCOMPARE(w.results_label->text(), QString("نتایج:"));
        const auto arrows = shapes_of(w, CanvasShape::Arrow);
        QCOMPARE(arrows.size(), std::size_t(1));
        QCOMPARE(arrows[0].from, QPointF(45, 25));
        QCOMPARE(arrows[0].to, QPointF(55, 25));
        const auto texts = shapes_of(w, CanvasShape::Text);
        QCOMPARE(texts.size(), std::size_t(1));
        // With no holes the force label is the only text on the drawing. Hole labels are placed
        // ahead of it, so it is last once holes exist.
        QCOMPARE(texts[0].text, QString("F_h = 100.00 kN"));
        QCOMPARE(texts[0].rect.topLeft(), QPointF(50, 27.5));  // (W/2, H/2 + L/4), L = 10

        // Add with the start values: hole 1 on the corner, db 16.
        click(&w, "add_hole_button");
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(w.hole_list->item(0)->text(),
                 QString("Hole 1: x=0.00, y=0.00, db=16.00 mm, Type=استاندارد, Orient=نامربوط"));
        // Drawn with the standard hole of an M16 bolt (18) and labelled.
        QCOMPARE(shapes_of(w, CanvasShape::Circle)[0].rect, QRectF(-9, -9, 18, 18));
        QCOMPARE(shapes_of(w, CanvasShape::Text)[0].text, QString("Hole 1"));
    }

    void analyzer_checks_and_summarises()
    {
        DialogRecorder dialogs;
        BoltConnectionAnalyzer w;
        to_english(&w);
        // The caption shows its ampersand: it marks no shortcut key.
        QVERIFY(QKeySequence::mnemonic(w.calculate_button->text()).isEmpty());
        // The starting force of 100 would exceed the bolt's shear strength of 67.86. With 50 the
        // strengths suffice, so only the spacing fails and the two verdicts can be told apart.
        type_into(&w, "horizontal_force_edit", "50");
        add_hole(&w, "50", "25");
        click(&w, "calculate_button");
        QVERIFY(dialogs.messages.empty());
        // Spacing: edge 25 < 2*16 = 32 fails. Strength, one M16 bolt, Fub 1000, t 10, Fu 400:
        // shear 0.45*1000*201.06/1000 = 90.48, 0.75*90.48 = 67.86 >= 50; bearing
        // 2.4*16*10*400/1000 = 153.60, 0.75*153.6 = 115.20; edge tear-out lc = 50 - 18/2 = 41,
        // 1.2*41*10*400/1000 = 196.80, 147.60: bearing governs with 115.20.
        const auto calc = table_rows(w.calc_table);
        // Guards the fixed row numbers used below; QVERIFY leaves the test when it fails, before a
        // missing row is read.
        QVERIFY(calc.size() >= 3);
        QCOMPARE(calc[0][0], QString("Shear Strength (Bolt 1)"));
        QCOMPARE(calc[0][3], QString("67.86"));
        QCOMPARE(calc[1][0], QString("Bearing Strength (Hole 1)"));
        QCOMPARE(calc[1][3], QString("115.20"));
        QCOMPARE(calc[1][6], QString("Bearing"));
        QCOMPARE(calc[2][0], QString("Block Shear - Edge (Hole 1)"));
        // Spacing and strength are judged separately in one sentence. With one bolt F_h/n equals
        // F_h. The minimum named here is the governing strength of the hole; the bolt's shear
        // strength has its own row in the table.
        QCOMPARE(w.results_label->text(),
                 QString("Spacing check: Failed. Strength check: All strengths sufficient. F_h = 50.00 kN, "
                         "F_h/n = 50.00 kN, Min strength: 115.20 kN (Hole 1, Bearing)."));
        QVERIFY(table_rows(w.spacing_table).size() >= 2);
        QCOMPARE(table_rows(w.spacing_table)[0][0], QString("Edge Distance (Hole 1)"));
        save_shot(&w, "analyzer_check.png");

        // High-strength bolts take Fnv from the one table: 0.45 Fub with threads
        // in the shear plane (90.48 -> 67.86), 0.55 Fub with threads excluded
        // (0.55 x 1000 x 201.06 / 1000 = 110.58 -> 82.94).
        choose(&w, "bolt_type_combo", 1);
        for (const auto& [thread, nominal, design, formula] :
             std::vector<std::tuple<int, QString, QString, QString>>{
                 {0, "90.48", "67.86", "Rn = 0.45 * 1000 * 201.06"}, {1, "110.58", "82.94", "Rn = 0.55 * 1000 * 201.06"}}) {
            // Changing the list does not update the table by itself, so each round needs its own
            // check.
            choose(&w, "thread_status_combo", thread);
            click(&w, "calculate_button");
            // Columns 2 to 4 hold the nominal strength, the design strength and the formula.
            QCOMPARE(table_rows(w.calc_table)[0].mid(2, 3), (QStringList{nominal, design, formula}));
        }
        // Back to the first bolt type, so the next part differs from the first check in the thread
        // and connection entries only.
        choose(&w, "bolt_type_combo", 0);

        // Slip-critical: the slip resistance 0.3*1.13*1*91*1 = 30.85 < 50 fails,
        // so the summary does not call the strengths sufficient.
        choose(&w, "connection_type_combo", 2);
        click(&w, "calculate_button");
        QVERIFY(table_rows(w.calc_table)[0][4].startsWith("Rnv = "));
        QVERIFY2(w.results_label->text().contains("Strength check: Failed."), qPrintable(w.results_label->text()));

        // A switch keeps the rows under translated headers and resets the selectors.
        const std::size_t n = table_rows(w.calc_table).size();
        choose(&w, "language_combo", 0);
        QCOMPARE(table_rows(w.calc_table).size(), n);
        QCOMPARE(table_headers(w.calc_table)[0], QString("نوع محاسبه"));
        QCOMPARE(w.results_label->text(), QString("نتایج:"));
        QCOMPARE(w.findChild<QComboBox*>("thread_status_combo")->currentIndex(), 0);
        // The selector has left slip-critical, but the rows still belong to the slip-critical
        // check because the switch calculates nothing.
        QCOMPARE(w.findChild<QComboBox*>("connection_type_combo")->currentIndex(), 0);

        // Export in Persian: the headers in Persian as the tables show them, the
        // sheet names English, the cells as shown.
        QTemporaryDir dir;
        const QString path = dir.filePath("analyzer.xlsx");
        dialogs.save_answers << path;
        click(&w, "export_excel_button");
        QCOMPARE(dialogs.save_requests.back().title, QString("Save Excel File"));
        // No file name is proposed here, in contrast to the block shear window.
        QVERIFY(dialogs.save_requests.back().proposed_path.isEmpty());
        QCOMPARE(dialogs.last().title, QString("Export Status"));
        // The path is wrapped in the Unicode marks U+2066 and U+2069, which isolate left-to-right
        // text. Without them the path's separators and ending could appear out of order inside the
        // Persian sentence.
        QCOMPARE(dialogs.last().text, QString("داده\u200cها با موفقیت به فایل %1 خروجی شدند.").arg(QChar(0x2066) + QDir::toNativeSeparators(path) + QChar(0x2069)));
        const auto book = read_workbook(path);
        QCOMPARE(book.size(), std::size_t(2));
        QCOMPARE(book[0].name, QString("Spacing Checks"));
        QCOMPARE(book[1].name, QString("Strength Calculations"));
        QCOMPARE(book[0].rows()[0], (QStringList{"نوع بررسی", "وضعیت", "مقدار (mm)", "نیاز", "شرط/قانون"}));
        QCOMPARE(book[1].rows()[0], (QStringList{"نوع محاسبه", "وضعیت", "اسمی (kN)", "طراحی (kN)", "فرمول", "نیاز",
                                                 "حداقل نوع مقاومت"}));
        // Compared with the table as well as with fixed words, so that the file and the screen
        // cannot drift apart.
        QCOMPARE(book[0].rows()[0], table_headers(w.spacing_table));
        QCOMPARE(book[1].rows()[0], table_headers(w.calc_table));
        QCOMPARE(book[1].rows().size(), n + 1);
        // Saved in Persian, the rows take their Persian wording, with the
        // numbers the screen shows.
        QCOMPARE(book[1].rows()[1][0], QString("مقاومت برشی (پیچ 1)"));
        // The screen keeps the English rows of the check after the export; translation touches the
        // file only.
        QCOMPARE(table_rows(w.calc_table)[0][0], QString("Shear Strength (Bolt 1)"));
        QCOMPARE(book[1].rows()[1].mid(2, 2), table_rows(w.calc_table)[0].mid(2, 2));

        // A cell the user edited is written as it now reads; the others keep
        // their Persian wording.
        const QString status_fa = book[0].rows()[1][1];
        w.spacing_table->item(0, 1)->setText("edited");
        // Queued again because the first export used up the earlier answer.
        dialogs.save_answers << path;
        click(&w, "export_excel_button");
        const auto edited = read_workbook(path);
        QCOMPARE(edited[0].rows()[1][1], QString("edited"));
        // The cell one row below was not edited and must come out exactly as in the first file.
        QCOMPARE(edited[0].rows()[2][1], book[0].rows()[2][1]);
        // Either verdict is fine here; what matters is that the untouched cell was written in
        // Persian and not copied in English from the screen.
        QVERIFY2(status_fa == QString("موفق") || status_fa == QString("ناموفق"), qPrintable(status_fa));
    }

    void analyzer_refusals()
    {
        DialogRecorder dialogs;
        BoltConnectionAnalyzer w;
        to_english(&w);
        // Exporting before any check: two sheets with their header rows only.
        QTemporaryDir dir;
        // Exporting does not depend on a check, so the file is written and each sheet holds one
        // row.
        dialogs.save_answers << dir.filePath("empty.xlsx");
        click(&w, "export_excel_button");
        const auto book = read_workbook(dir.filePath("empty.xlsx"));
        QCOMPARE(book.size(), std::size_t(2));
        QCOMPARE(book[0].rows().size(), std::size_t(1));
        QCOMPARE(book[1].rows().size(), std::size_t(1));
        // In English the headers are the English ones.
        QCOMPARE(book[0].rows()[0], (QStringList{"Check Type", "Status", "Value (mm)", "Requirement", "Condition/Rule"}));
        QCOMPARE(book[1].rows()[0], (QStringList{"Calculation Type", "Status", "Nominal (kN)", "Design (kN)", "Formula",
                                                 "Requirement", "Min Strength Type"}));
        click(&w, "export_excel_button");  // no answer queued: cancelled
        QCOMPARE(dialogs.last().title, QString("Export Status"));
        QCOMPARE(dialogs.last().text, QString("Export to Excel cancelled."));

        click(&w, "calculate_button");
        QCOMPARE(dialogs.last().text, QString("No holes to check!"));
        click(&w, "edit_hole_button");
        QCOMPARE(dialogs.last().text, QString("No holes available to edit/delete!"));
        // Add reads the plate strengths along with the geometry, so a wrong strength stops a new
        // hole too.
        type_into(&w, "fy_edit", "abc");
        click(&w, "add_hole_button");
        QCOMPARE(dialogs.last().text, QString("\"Plate Yield Strength (MPa)\" must be a number!"));
        type_into(&w, "fy_edit", "0");
        click(&w, "add_hole_button");
        QCOMPARE(dialogs.last().text, QString("Plate dimensions, thickness, and strengths must be positive!"));
        // Neither "abc" nor 0 has reached the stored strength.
        QCOMPARE(w.fy, 240.0);
        type_into(&w, "fy_edit", "240");
        type_into(&w, "hole_diameter_edit", "0");
        click(&w, "add_hole_button");
        QCOMPARE(dialogs.last().text, QString("Nominal bolt diameter must be positive!"));
        type_into(&w, "hole_diameter_edit", "16");
        add_hole(&w, "101", "0");
        QCOMPARE(dialogs.last().text, QString("Coordinates must be within plate boundaries!"));
        add_hole(&w, "100", "0");  // X equal to the width is accepted
        // One hole is stored, which shows that none of the refused attempts left anything behind.
        QCOMPARE(w.holes.size(), std::size_t(1));

        // Z-axis: refused, tables, summary and the stored force stay.
        type_into(&w, "horizontal_force_edit", "0");
        click(&w, "calculate_button");
        QCOMPARE(dialogs.last().text, QString("Bolt ultimate strength and horizontal force must be positive!"));
        QCOMPARE(w.horizontal_force, 100.0);
        // A valid force is needed here; otherwise the next click would be refused for the force
        // and never reach the question of direction.
        type_into(&w, "horizontal_force_edit", "100");
        choose(&w, "force_direction_combo", 2);
        QCOMPARE(shapes_of(w, CanvasShape::Arrow).size(), std::size_t(0));
        // The hole's own label is drawn first, so the force label is taken from the end. Its name
        // changes from F_h to F_z.
        QCOMPARE(shapes_of(w, CanvasShape::Text).back().text, QString("F_z = 100.00 kN"));
        // A dashed circle of radius L/4 = 2.5 around the centre (50, 25).
        QCOMPARE(shapes_of(w, CanvasShape::Circle).back().rect, QRectF(47.5, 22.5, 5, 5));
        QVERIFY(shapes_of(w, CanvasShape::Circle).back().dashed);
        dialogs.clear();
        click(&w, "calculate_button");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text, QString("Horizontal force is not applicable for Z-axis direction!"));
        // No check has succeeded in this window, so an unchanged state means no rows and the plain
        // caption.
        QCOMPARE(w.spacing_table->rowCount(), 0);
        QCOMPARE(w.results_label->text(), QString("Results:"));

        // A slotted hole left on N/A keeps N/A and is drawn along y.
        choose(&w, "force_direction_combo", 0);
        choose(&w, "hole_type_combo", 2);
        QCOMPARE(w.findChild<QComboBox*>("hole_orientation_combo")->currentIndex(), 0);
        QVERIFY(w.findChild<QComboBox*>("hole_orientation_combo")->isEnabled());
        add_hole(&w, "50", "25");
        // The window stores the undecided orientation as it is and does not replace it by the
        // direction used for drawing.
        QCOMPARE(w.holes.back().orientation, kelvaron::bolted::SlotOrientation::NotApplicable);
        // Short slot of M16: 18 wide, 22 long, along y.
        const auto rects = shapes_of(w, CanvasShape::Rectangle);
        // Centred on (50, 25): 50 - 18/2 = 41 and 25 - 22/2 = 14. The longer side is the height,
        // so the slot stands upright.
        QCOMPARE(rects.back().rect, QRectF(41, 14, 18, 22));
        choose(&w, "hole_type_combo", 0);
        QVERIFY(!w.findChild<QComboBox*>("hole_orientation_combo")->isEnabled());
    }
};

// Supplies main() with a QApplication, which widgets need before they can be created. The moc
// output is included after it because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(BoltedChecksWindowsTest)
#include "bolted_checks_windows_test.moc"

// The lateral brace checker (both of its catalogue entries), the continuity
// plate window and the panel-zone check driven as a user would. Expected
// figures are worked by hand in the comments (the core tests hold the longer
// calculations).
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "calculators/seismic/continuity_plate/ContinuityPlateApp.h"
#include "calculators/seismic/lb_length/LateralBraceChecker.h"
#include "calculators/seismic/moment_frame10_3_3/LateralBraceChecker.h"
#include "calculators/seismic/panel_zone/PanelZoneCalc.h"
#include "framework/dialogs.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using namespace kelvaron::ui;
using kelvaron::test::choose;
using kelvaron::test::DialogRecorder;
using kelvaron::test::read_workbook;
using kelvaron::test::table_column;
using kelvaron::test::table_headers;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;

using BraceWindow = kelvaron::calc::seismic::lb_length::lateral_brace_checker::LateralBraceWindow;
using PlateWindow = kelvaron::calc::seismic::continuity_plate::continuity_plate_app::ContinuityPlateApp;
using PanelWindow = kelvaron::calc::seismic::panel_zone::panel_zone_calc::PanelZoneCalc;

namespace {

// Both folders lead to the same window class, and the folder passed to create_window tells the two
// entries apart. Two differences are pinned below: the text in the error row after a failed
// calculation, and whether an export writes five columns or three.
const char* const kLbFolder = "SeismicChapter/Lb-Length-10-3-8-2-1";
const char* const kMomentFolder = "SeismicChapter/Moment Frame10-3-3";

// The checker of one of the two catalogue entries, built as the launcher builds it.
std::unique_ptr<BraceWindow> brace_window(const QString& folder)
{
    // create_window hands back a plain QMainWindow that the caller must own. If it turns out to be
    // another class, the cast gives null and the window is deleted here, so it doesn't leak. If
    // create_window itself gives null, the delete does nothing and the caller gets an empty
    // pointer either way.
    QMainWindow* w = create_window({folder, "LateralBraceChecker", "LateralBraceChecker"});
    auto* brace = dynamic_cast<BraceWindow*>(w);
    if (!brace) delete w;
    return std::unique_ptr<BraceWindow>(brace);
}

// The worked beam: flanges 200 x 10, web 400 x 8, L 6000, Fcr 150 (E 200000, Fy 240,
// Cb 1.0, K 1.0 as the window starts).
void type_example_beam(BraceWindow& w)
{
    // Object names are the field's key plus "_edit": the box typed into as "bf_edit" is
    // entries["bf"] on the window. The order of typing is free, but all six fields must be filled
    // before the calculate button turns on.
    type_into(&w, "bf_edit", "200");
    type_into(&w, "tf_edit", "10");
    type_into(&w, "hw_edit", "400");
    type_into(&w, "tw_edit", "8");
    type_into(&w, "L_edit", "6000");
    type_into(&w, "Fcr_edit", "150");
}

// Fills the four fields in the fixed order M_f, d_star, b, t_beam, so the callers' lists must
// follow it. A list that is too short leaves the remaining fields empty instead of failing,
// because value(i) returns an empty string past the end.
void type_plate(PlateWindow& w, const QStringList& values)
{
    const QStringList names{"M_f", "d_star", "b", "t_beam"};
    for (int i = 0; i < names.size(); ++i) type_into(&w, names[i] + "_edit", values.value(i));
}

// The ordinary-frame joint: Fy 240, dc 300, tw 11, Ag 14910, db 400 both sides, Mr 80 both
// sides, Vr 50, Pr 1000, dz 300, wz 280.
void type_joint(PanelWindow& w)
{
    // The two lists are paired by position, so a name added to one needs its value at the same
    // place in the other. Moments are in kN·m and depths in mm, so one side contributes
    // 80·1000/400 = 200 kN to the panel shear.
    const QStringList names{"Fy", "dc", "tw", "Ag", "db1", "db2", "Mr1", "Mr2", "Vr", "Pr", "dz", "wz"};
    const QStringList values{"240", "300", "11", "14910", "400", "400", "80", "80", "50", "1000", "300", "280"};
    for (int i = 0; i < names.size(); ++i) type_into(&w, names[i] + "_edit", values[i]);
}

// All sixteen names in the order the table shows them; tests refer to them by position. Positions
// 9 to 11 appear with the torsional box and 12 to 13 with the plastic-hinge box, so the row count
// is 11, 14, 13 or 16 depending on the boxes. Inserting a name here shifts the indexes used below.
const QStringList kBraceNamesEn{"Gross Area (Ag)",
                                "Distance between flange centroids (h0)",
                                "Plastic Modulus (Zx)",
                                "Nominal Moment (Mu)",
                                "Required Moment (Mr)",
                                "Brace Spacing (Lb)",
                                "Brace Force (Pbrace)",
                                "Brace Stiffness (Kbrace)",
                                "Brace Moment (Mbrace)",
                                "Torsional Stiffness Parameter (β_t)",
                                "Section Torsional Parameter (β_Sec)",
                                "Torsional Stiffness (Ktheta)",
                                "Plastic Hinge zone Brace Strength",
                                "Plastic Hinge zone Brace Moment",
                                "Minimum Gross Area for Brace (Agm)",
                                "Critical Stress (Fcr)"};

}  // namespace

// Qt Test runs each private slot as a test, except initTestCase and the slots ending in _data; a
// _data slot fills a table and its partner then runs once per row. Every test builds its own
// window, so no typed text or held result passes from one to the next. The DialogRecorder is
// declared before the window: it is in place before any button is pressed, and it is destroyed
// after the window. It keeps the message boxes and file requests, and answers file requests from
// save_answers.
class Seismic2WindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot once before the first test, so the program folder is set before any
    // window is built. The path is a macro that the build must define.
    void initTestCase() { kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    // ------------------------------------------------------------ lateral brace checker

    void brace_checker_opens_in_persian_data()
    {
        // The column name and type must match the QFETCH in the partner slot exactly; a mismatch
        // stops the test at run time, not at compile time.
        QTest::addColumn<QString>("folder");
        QTest::newRow("lateral bracing folder") << QString(kLbFolder);
        QTest::newRow("moment-frame folder") << QString(kMomentFolder);
    }
    void brace_checker_opens_in_persian()
    {
        QFETCH(QString, folder);
        DialogRecorder dialogs;
        auto w = brace_window(folder);
        // QVERIFY returns from the test on failure, so the lines below never dereference a null
        // window.
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("بررسی مهاربند جانبی"));
        QCOMPARE(w->language, QString("fa"));
        QCOMPARE(w->language_combo->itemText(0), QString("فارسی"));
        QCOMPARE(w->language_combo->itemText(1), QString("English"));
        QCOMPARE(w->combos["ductility"]->itemText(1), QString("شکل\u200cپذیری زیاد"));
        QCOMPARE(w->entries["n"]->text(), QString("1"));
        QCOMPARE(w->entries["E"]->text(), QString("200000"));
        QCOMPARE(w->entries["Cb"]->text(), QString("1.0"));
        // isVisibleTo tells whether the field would appear together with its window, so the answer
        // doesn't depend on the window being on screen. A plain isVisible() would be false for
        // every field of a window that isn't shown.
        QVERIFY(!w->entries["bf_top"]->isVisibleTo(w.get()));
        QVERIFY(!w->entries["tst"]->isVisibleTo(w.get()));
        QVERIFY(!w->calculate_button->isEnabled());
        QVERIFY(!w->save_button->isEnabled());
        // Before any calculation the table already holds one row, so a count of zero would be
        // wrong here; the panel-zone window, by contrast, starts with none.
        QCOMPARE(w->results_table->rowCount(), 1);
        QCOMPARE(table_headers(w->results_table),
                 (QStringList{"پارامتر", "مقدار", "واحد", "روش محاسبه", "محاسبات نمادین"}));
        // ReturnByValue picks the overload of pixmap() that returns an object instead of a
        // pointer. A null pixmap means that the label has no picture.
        QVERIFY(!w->guide_image->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(dialogs.messages.empty());
    }

    // Each case: folder, ductility position, torsional box, plastic-hinge box, n;
    // row count, the names and values of chosen rows.
    void brace_checker_rows_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("ductility");
        QTest::addColumn<bool>("torsional");
        QTest::addColumn<bool>("hinge");
        QTest::addColumn<QString>("n");
        // The whole Value column is compared as text, so a list fixes the number of rows, their
        // order and the rounding to two decimals all at once.
        QTest::addColumn<QStringList>("values");  // the Value column
        // Ag 7200, h0 410, Zx 1140000, Mu = Mr = 1.2·240·1.14e6/1e6 = 328.32, Lb = 0.17·43.0607·
        // 200000/288 = 5083.55, Pbrace = 0.02·328320/410 = 16.02, Kbrace = (1/0.75)·3.2832e9/(5083.55·410)
        // = 2100.32 (φ 0.75 for stiffness), Mbrace 6.57, Agm = 0.02·800780.5/135 = 118.63, Fcr 150.
        const QStringList moderate{"7200.00", "410.00", "1140000.00", "328.32", "328.32", "5083.55",
                                   "16.02",   "2100.32", "6.57",     "118.63", "150.00"};
        // Ductility 0 is the first item of the selector, the one the window starts on. With both
        // boxes off the eleven basic rows remain, and the same figures are expected from both
        // folders.
        QTest::newRow("moderate") << QString(kLbFolder) << 0 << false << false << "1" << moderate;
        QTest::newRow("moderate, moment-frame folder") << QString(kMomentFolder) << 0 << false << false << "1"
                                                        << moderate;
        // High ductility: Lb = 0.086·29903.3 = 2571.68, Kbrace = (1/0.75)·3.2832e9/(2571.68·410) = 4151.79.
        QStringList high = moderate;
        // Ductility reaches just two rows, Lb at position 5 and Kbrace at position 7. Kbrace goes
        // with 1/Lb, so the shorter spacing raises it: 2100.32·5083.55/2571.68 = 4151.79. The
        // other nine values stay as in the moderate case.
        high[5] = "2571.68";
        high[7] = "4151.79";
        QTest::newRow("high") << QString(kLbFolder) << 1 << false << false << "1" << high;
        QTest::newRow("high, moment-frame folder") << QString(kMomentFolder) << 1 << false << false << "1" << high;
        // Plastic hinge: P = 0.06·288·1.14e6/410/1000 = 48.05, M = 0.06·328.32 = 19.70.
        QStringList hinge = moderate;
        // Position 9 lies between Mbrace and Agm. The list is a copy, so the moderate list stays
        // intact for the later cases.
        hinge.insert(9, "48.05");
        hinge.insert(10, "19.70");
        QTest::newRow("plastic hinge") << QString(kLbFolder) << 0 << false << true << "1" << hinge;
        // Both boxes, n 2, tst 10, bs 100: β_t 388058.48, β_Sec 1383703.41, Ktheta 539306.56.
        QStringList both = hinge;
        // The torsional values go in at 9 to 11 and push the two hinge values to 12 and 13, which
        // gives the full sixteen rows in the order of kBraceNamesEn. Ktheta is β_t/(1 -
        // β_t/β_Sec): 388058.48/(1 - 0.28045) = 539306.56.
        both.insert(9, "388058.48");
        both.insert(10, "1383703.41");
        both.insert(11, "539306.56");
        QTest::newRow("both boxes") << QString(kLbFolder) << 0 << true << true << "2" << both;
        // n 0.5: β_t = 4·388058.48 = 1552233.92 > β_Sec, no torsional stiffness.
        QStringList none = moderate;
        none.insert(9, "1552233.92");
        none.insert(10, "1383703.41");
        // With β_t above β_Sec the divisor 1 - β_t/β_Sec is no longer positive, so there is no
        // stiffness to give. The row stays in the table with the Persian word for "invalid" as its
        // value, and the rows below keep their places.
        none.insert(11, "نامعتبر");
        QTest::newRow("no torsional stiffness") << QString(kLbFolder) << 0 << true << false << "0.5" << none;
    }
    void brace_checker_rows()
    {
        QFETCH(QString, folder);
        QFETCH(int, ductility);
        QFETCH(bool, torsional);
        QFETCH(bool, hinge);
        QFETCH(QString, n);
        QFETCH(QStringList, values);
        DialogRecorder dialogs;
        auto w = brace_window(folder);
        QVERIFY(w);
        type_example_beam(*w);
        type_into(w.get(), "tst_edit", "10");  // hidden unless the box is on: no rows of its own
        type_into(w.get(), "bs_edit", "100");
        choose(w.get(), "ductility_combo", ductility);
        w->checks["calculate_ktheta"]->setChecked(torsional);
        w->checks["calculate_additional_braces"]->setChecked(hinge);
        type_into(w.get(), "n_edit", n);
        // click() does nothing on a disabled button. Checking first makes a validation problem
        // show up here rather than as a puzzling difference in the table below.
        QVERIFY(w->calculate_button->isEnabled());
        w->calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        // Column 1 is Value. The cells are compared while the window is still Persian, which is
        // why the missing stiffness is expected as a Persian word.
        QCOMPARE(table_column(w->results_table, 1), values);
        QVERIFY(w->save_button->isEnabled());
        // The names follow the quantities; switching to English renames them.
        choose(w.get(), "language_combo", 1);
        const QStringList names = table_column(w->results_table, 0);
        QCOMPARE(names.first(), kBraceNamesEn[0]);
        QCOMPARE(names.last(), kBraceNamesEn[15]);
        // Comparing contains() with the flag tests both directions: the row must be there when its
        // box was ticked and must be absent when it was not. Name 12 stands for the hinge rows and
        // name 9 for the torsional ones.
        QCOMPARE(names.contains(kBraceNamesEn[12]), hinge);
        QCOMPARE(names.contains(kBraceNamesEn[9]), torsional);
        // The first three values, Ag, h0 and Zx, come from the section's dimensions alone. They
        // must survive the switch, so the renaming changes the names without a new or lost result.
        QCOMPARE(table_column(w->results_table, 1).mid(0, 3), values.mid(0, 3));
        // The switch puts the selectors back on their first items.
        QCOMPARE(w->combos["ductility"]->currentIndex(), 0);
    }

    void brace_checker_formula_texts()
    {
        DialogRecorder dialogs;
        auto w = brace_window(kLbFolder);
        type_example_beam(*w);
        w->checks["calculate_ktheta"]->setChecked(true);
        type_into(w.get(), "n_edit", "1.5");
        type_into(w.get(), "tst_edit", "10");
        type_into(w.get(), "bs_edit", "100");
        w->calculate_button->click();
        const auto rows = table_rows(w->results_table);
        // Eleven basic rows plus three torsional ones. With the hinge box off, β_t is row 9,
        // Ktheta row 11 and Fcr row 13, and the indexes below rely on that.
        QCOMPARE(rows.size(), std::size_t(14));
        QCOMPARE(rows[0], (QStringList{"مساحت کل (Ag)", "7200.00", "mm²", "2*bf*tf + hw*tw",
                                       "Ag = 2 * 200.00 * 10.00 + 400.00 * 8.00 = 7200.00"}));
        QCOMPARE(rows[2][4], QString("Zx = 200.00 * 10.00 * (400.00 + 10.00) + (400.00^2 * 8.00)/4 = 1140000.00"));
        QCOMPARE(rows[5][3], QString("0.17*ry*E/(Ry*Fy)"));
        // The text prints ry rounded, while the result comes from the full figure. Here ry² =
        // (13333333.33 + 400·8³/12)/7200, so ry = 43.0607 and Lb = 5083.55; working it out from
        // the printed 43.06 would give 5083.47.
        QCOMPARE(rows[5][4], QString("Lb = 0.17 * 43.06 * 200000.00 / (1.20 * 240.00) = 5083.55"));
        QCOMPARE(rows[7][3], QString("(1/Phi)*(10*Mu)/(Lb*h0), Phi = 0.75"));
        QCOMPARE(rows[7][4], QString("Kbrace = (1/0.75) * (10 * 328.32 * 1000000.00) / (5083.55 * 410.00) = 2100.32"));
        // n 1.5 shows as "2" (to even), Cb 1.0: β_t = 388058.483·2/1.5 = 517411.31.
        QCOMPARE(rows[9][4], QString("β_t = (1/0.75) * (2.4 * 6000.00 / (2 * 200000.00 * 13333333.33)) * "
                                     "((328.32 * 1e6) / 1.00)^2 = 517411.31"));
        // Fcr is the user's own entry repeated with a note in Persian that says so. It also feeds
        // Agm, where 0.9·150 = 135 is the divisor.
        QCOMPARE(rows[13][4], QString("Fcr = 150.00 (ورودی کاربر)"));
        // Unequal flanges 300 x 20 over 150 x 10: the plastic axis at 412.17.
        choose(w.get(), "section_type_combo", 1);
        // Changing the section type brings up four flange fields that are still empty, so the
        // button goes off until they are filled. The web, length and stress typed earlier stay and
        // are used again.
        QVERIFY(!w->calculate_button->isEnabled());
        type_into(w.get(), "bf_top_edit", "300");
        type_into(w.get(), "tf_top_edit", "20");
        type_into(w.get(), "bf_bot_edit", "150");
        type_into(w.get(), "tf_bot_edit", "10");
        w->calculate_button->click();
        const auto unequal = table_rows(w->results_table);
        QCOMPARE(unequal[0][4], QString("Ag = 300.00 * 20.00 + 150.00 * 10.00 + 400.00 * 8.00 = 10700.00"));
        QCOMPARE(unequal[1][4], QString("h0 = 400.00 + 10.00 + 5.00 = 415.00"));
        // Half the area is 5350. Counted from the bottom, the lower flange gives 1500 and the web
        // 3200, which makes 4700 at height 410. The missing 650 comes from the 300 wide top
        // flange, 650/300 = 2.17 further up, so y_p = 412.17 and the axis lies inside the top
        // flange.
        QCOMPARE(unequal[2][4], QString("Zx = سهم\u200cها بر اساس y_p = 412.17 mm"));
        // n 0.5 over the unequal section: β_t = 146903.13·4 = 587612.52 < β_Sec; over the worked beam
        // the ratio passes 1 and the symbolic text says so.
        choose(w.get(), "section_type_combo", 0);
        type_into(w.get(), "n_edit", "0.5");
        w->calculate_button->click();
        // The ratio is 1552233.92/1383703.41 = 1.12. The equal-flange fields were not typed again:
        // they kept their text while hidden, which is what lets this calculation run.
        QCOMPARE(table_rows(w->results_table)[11][4], QString("Ktheta = نامعتبر (β_t/β_Sec = 1.12 >= 1)"));
        QVERIFY(dialogs.messages.empty());
    }

    // A text that is not a number in a shown field disables both buttons; in a hidden
    // field it changes nothing.
    void brace_checker_validates_shown_fields_only()
    {
        DialogRecorder dialogs;
        auto w = brace_window(kLbFolder);
        type_example_beam(*w);
        w->calculate_button->click();
        QVERIFY(w->save_button->isEnabled());
        // The torsional box is off and the flanges are equal, so tst and bf_top are both hidden.
        // Bad text in them must not touch either button.
        type_into(w.get(), "tst_edit", "abc");
        type_into(w.get(), "bf_top_edit", "x");
        QVERIFY(w->calculate_button->isEnabled());
        QVERIFY(w->save_button->isEnabled());
        // The text is a 4 followed by two letters o, not 400, so it doesn't read as a number.
        type_into(w.get(), "hw_edit", "4oo");
        QVERIFY(!w->calculate_button->isEnabled());
        // The earlier result is still in the table, yet it can't be exported while a shown field
        // is invalid.
        QVERIFY(!w->save_button->isEnabled());
        // Zero is a readable number but not a usable dimension, so being numeric isn't enough to
        // turn the button on.
        type_into(w.get(), "hw_edit", "0");
        QVERIFY(!w->calculate_button->isEnabled());
        type_into(w.get(), "hw_edit", "400");
        // No text is edited here. Ticking the box makes tst visible, and that alone must repeat
        // the check, because the field still holds the bad text from before.
        w->checks["calculate_ktheta"]->setChecked(true);
        QVERIFY(!w->calculate_button->isEnabled());  // tst holds "abc"
        QCOMPARE(w->results_table->rowCount(), 11);    // edits keep the shown result
    }

    // Each case: folder; the error row's value cell.
    void brace_checker_failure_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("cell");
        const QString reason = "یک نتیجه بزرگ\u200cتر از آن است که نمایش داده شود؛ ابعاد را بررسی کنید";
        // The two entries differ in the table cell: the first puts the Persian "error in
        // calculations" in front of the reason, the second shows the bare reason. The message box
        // carries the prefix in both.
        QTest::newRow("lateral bracing folder") << QString(kLbFolder) << "خطا در محاسبات: " + reason;
        QTest::newRow("moment-frame folder") << QString(kMomentFolder) << reason;
    }
    void brace_checker_failure()
    {
        QFETCH(QString, folder);
        QFETCH(QString, cell);
        DialogRecorder dialogs;
        auto w = brace_window(folder);
        type_example_beam(*w);
        w->calculate_button->click();
        // The value is a valid positive number, so the check on the fields lets it through and the
        // button stays on. The failure comes later, when the cube of 1e200 exceeds the largest
        // double, about 1.8e308.
        type_into(w.get(), "bf_edit", "1e200");  // (1e200)³ overflows
        w->calculate_button->click();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].kind, BoxKind::Critical);
        QCOMPARE(dialogs.messages[0].title, QString("خطا"));
        QVERIFY(dialogs.messages[0].text.startsWith("خطا در محاسبات: "));
        // A good result was held before this run. The error row must replace it completely, with
        // none of the old rows left beneath.
        QCOMPARE(table_rows(w->results_table), (std::vector<QStringList>{{"خطا", cell, "", "", ""}}));
        // The failure also drops the result, so there is nothing to export, but the user can
        // correct the field and calculate again.
        QVERIFY(!w->save_button->isEnabled());
        QVERIFY(w->calculate_button->isEnabled());
    }

    // Each case: folder; the columns written.
    void brace_checker_export_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("columns");
        QTest::newRow("lateral bracing folder: five columns") << QString(kLbFolder) << 5;
        QTest::newRow("moment-frame folder: three columns") << QString(kMomentFolder) << 3;
    }
    void brace_checker_export()
    {
        QFETCH(QString, folder);
        QFETCH(int, columns);
        DialogRecorder dialogs;
        auto w = brace_window(folder);
        type_example_beam(*w);
        w->calculate_button->click();
        // A cancelled dialog writes nothing: an English box in the Persian window.
        w->save_button->click();
        // Nothing is queued in save_answers yet, so the request is recorded and ends as a cancel.
        // The path queued further down answers the second request.
        QCOMPARE(dialogs.save_requests.back().title, QString("Save Results to Excel"));
        QCOMPARE(QFileInfo(dialogs.save_requests.back().proposed_path).fileName(), QString("BraceResults.xlsx"));
        QCOMPARE(dialogs.save_requests.back().filter, QString("Excel Files (*.xlsx)"));
        QCOMPARE(dialogs.last().title, QString("Information"));
        QCOMPARE(dialogs.last().text, QString("Export canceled by user."));
        // After a switch the workbook takes the English headers and names.
        choose(w.get(), "language_combo", 1);
        // The folder and the workbook in it are deleted when this object leaves scope, so the file
        // must be read back before the test ends.
        QTemporaryDir dir;
        const QString path = dir.filePath("brace.xlsx");
        dialogs.save_answers << path;
        w->save_button->click();
        QCOMPARE(dialogs.last().title, QString("Success"));
        // Qt paths use forward slashes, while the message shows the platform's own separators. The
        // expected text has to be converted in the same way.
        QCOMPARE(dialogs.last().text, "Results successfully exported to " + QDir::toNativeSeparators(path));
        const auto sheets = read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(1));
        QCOMPARE(sheets[0].name, QString("Results"));
        const auto rows = sheets[0].rows();
        // One header row plus the eleven basic rows, which puts the last quantity, Fcr, at index
        // 11.
        QCOMPARE(rows.size(), std::size_t(12));
        QCOMPARE(rows[0], QStringList({"Parameter", "Value", "Unit", "Calculation Method", "Symbolic Calculation"})
                              .mid(0, columns));
        // Cutting the full row to the expected width covers both entries. The moment-frame entry
        // writes name, value and unit and leaves out the method and symbolic columns. QCOMPARE
        // also checks the length, so an extra column would fail.
        QCOMPARE(rows[1], QStringList({"Gross Area (Ag)", "7200.00", "mm²", "2*bf*tf + hw*tw",
                                       "Ag = 2 * 200.00 * 10.00 + 400.00 * 8.00 = 7200.00"})
                              .mid(0, columns));
        QCOMPARE(rows[11][0], QString("Critical Stress (Fcr)"));
        // A file that cannot be written: the exporter's English box, in the Persian window too.
        choose(w.get(), "language_combo", 0);
        // The parent folder doesn't exist, so the file can't be created there. This gives a write
        // failure without having to lock a file or change permissions.
        dialogs.save_answers << dir.filePath("no-such-folder/brace.xlsx");
        w->save_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("Error"));
        QVERIFY(dialogs.last().text.startsWith("Error exporting to Excel: "));
        QCOMPARE(w->results_table->rowCount(), 11);  // the held result stays
    }

    // ------------------------------------------------------------ continuity plate

    void continuity_plate_opens_in_english()
    {
        DialogRecorder dialogs;
        PlateWindow w;
        QCOMPARE(w.windowTitle(), QString("Continuity Plate Design"));
        QCOMPARE(w.combos["frame_type"]->currentText(), QString("Special"));
        QCOMPARE(w.combos["connection_type"]->currentText(), QString("Single Face"));
        QCOMPARE(w.entries["F_y"]->text(), QString("345"));
        QCOMPARE(w.entries["Ry"]->text(), QString("1.1"));
        QCOMPARE(w.language_combo->itemText(0), QString("English"));
        QVERIFY(!w.calculate_button->isEnabled());
        // The save button is on from the start, unlike in the brace checker. The guard is inside
        // the save itself, which warns when no result is held.
        QVERIFY(w.save_button->isEnabled());
        QCOMPARE(w.save_button->text(), QString("Export to Excel"));
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows.size(), std::size_t(7));
        // The table starts with seven placeholder rows of six columns, with the formulas already
        // filled in. These rows don't count as a result, so the export below still refuses.
        QCOMPARE(rows[0], (QStringList{"Force Required (P_f)", "0", "kN", "N/A", "M_f / (d_star / 1000)", ""}));
        QCOMPARE(rows[5], (QStringList{"Weld Type", "", "", "N/A", "", ""}));
        // Nothing held: the export says so.
        w.save_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().text, QString("No data to export. Please calculate first."));
        // The refusal comes before any file dialog, so the user isn't asked for a name that would
        // go unused.
        QVERIFY(dialogs.save_requests.empty());
    }

    // Each case: frame, connection, M_f, d*, b, t_beam; the seven rows' value and status;
    // whether the warning shows.
    void continuity_plate_rows_data()
    {
        // Both numbers are positions in the selectors: frame 0 is ordinary and 2 special,
        // connection 0 is single face and 1 both faces. The typed values follow the order of
        // type_plate.
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("connection");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<bool>("warning");
        // P_f = 200/0.4 = 500; A_g = 500/(0.9·345)·1000 = 1610.31; t = 16.10 >= 5; b/t = 6.21 <= 12.86.
        QTest::newRow("special, single face")
            << 2 << 0 << QStringList{"200", "400", "100", "10"}
            << QStringList{"500.00", "1610.31", "16.10", "400.00", "100.00", "", "6.21"}
            << QStringList{"N/A", "N/A", "OK", "OK", "OK", "OK (Fillet Weld Allowed)", "OK"} << false;
        // Phi 1.0: A_g = 500/345·1000 = 1449.28, t 14.49, b/t 6.90.
        QTest::newRow("ordinary") << 0 << 0 << QStringList{"200", "400", "100", "10"}
                                  << QStringList{"500.00", "1449.28", "14.49", "400.00", "100.00", "", "6.90"}
                                  << QStringList{"N/A", "N/A", "OK", "OK", "OK", "OK (Fillet Weld Allowed)", "OK"}
                                  << false;
        // Both faces, t_beam 60: t 16.10 < 45, b 100 < 120.
        QTest::newRow("double face, too narrow")
            << 2 << 1 << QStringList{"200", "400", "100", "60"}
            << QStringList{"500.00", "1610.31", "16.10", "400.00", "100.00", "", "6.21"}
            << QStringList{"N/A", "N/A", "NG", "OK", "NG", "OK (Fillet Weld Allowed)", "OK"} << true;
        // M_f 300: A_g = 750/310.5·1000 = 2415.46, t 24.15 > 20, b/t 4.14.
        QTest::newRow("thick plate")
            << 2 << 0 << QStringList{"300", "400", "100", "10"}
            << QStringList{"750.00", "2415.46", "24.15", "400.00", "100.00", "", "4.14"}
            << QStringList{"N/A", "N/A", "OK", "OK", "OK", "Required (Full Penetration Weld)", "OK"} << false;
    }
    void continuity_plate_rows()
    {
        QFETCH(int, frame);
        QFETCH(int, connection);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, values);
        QFETCH(QStringList, statuses);
        QFETCH(bool, warning);
        DialogRecorder dialogs;
        PlateWindow w;
        choose(&w, "frame_type_combo", frame);
        choose(&w, "connection_type_combo", connection);
        type_plate(w, typed);
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        // The sixth value is empty in each case because the weld row carries its answer in the
        // status column. The cases lie on either side of the change at a thickness of 20: 16.10
        // allows a fillet weld, 24.15 asks for full penetration.
        QCOMPARE(table_column(w.results_table, 1), values);
        QCOMPARE(table_column(w.results_table, 3), statuses);
        // The narrow plate is the one case with NG among its statuses, and it must raise exactly
        // one box however many checks fail. The other cases must raise none.
        QCOMPARE(dialogs.messages.size(), std::size_t(warning ? 1 : 0));
        if (warning) {
            QCOMPARE(dialogs.last().title, QString("Warning"));
            QCOMPARE(dialogs.last().text, QString("Warning: Design does not meet all requirements!"));
        }
    }

    void continuity_plate_formulas_and_defaults()
    {
        DialogRecorder dialogs;
        PlateWindow w;
        type_plate(w, {"200", "400", "100", "10"});
        // Empty or negative material values take 345, 200000 and 1.1.
        type_into(&w, "F_y_edit", "");
        // The defaults take the place of the bad entries without any message. The figures below
        // must therefore match the special, single-face case, which was worked with 345 and 1.1.
        type_into(&w, "Ry_edit", "-2");
        w.calculate_button->click();
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows[0], (QStringList{"Force Required (P_f)", "500.00", "kN", "N/A", "M_f / (d_star / 1000)",
                                       "200.00 / (400.00 / 1000)"}));
        QCOMPARE(rows[1][5], QString("(500.00 / (0.90 * 345.00)) * 1000"));
        QCOMPARE(rows[2][5], QString("1610.31 / 100.00"));
        QCOMPARE(rows[6], (QStringList{"Width-to-Thickness Ratio", "6.21", "", "OK", "b / t", "100.00 / 16.10"}));
        // A text that is not a number ends in the message row, with no box.
        type_into(&w, "E_edit", "abc");
        // In this window bad text in a material field doesn't turn the button off, so the click
        // reaches the calculation and the failure is reported in the table.
        w.calculate_button->click();
        const auto error = table_rows(w.results_table);
        QCOMPARE(error.size(), std::size_t(1));
        QCOMPARE(error[0].mid(0, 5), (QStringList{"Error", "", "", "NG", ""}));
        QVERIFY(error[0][5].contains("abc"));
        QVERIFY(dialogs.messages.empty());
        w.save_button->click();
        // The failed run has dropped the earlier good result, so the export refuses even though
        // the table isn't empty.
        QCOMPARE(dialogs.last().text, QString("No data to export. Please calculate first."));
        // The re-test lists the missing fields by their labels.
        type_into(&w, "E_edit", "200000");
        type_into(&w, "d_star_edit", "");
        type_into(&w, "t_beam_edit", "");
        // The slot is called directly because the empty fields turn the button off and a click
        // would do nothing. This reaches the second check, inside the calculation.
        w.calculate_button_pushed();
        QCOMPARE(table_rows(w.results_table)[0][5],
                 QString("Please enter positive values for d^* (mm):, t_beam (mm):."));
    }

    void continuity_plate_switch_and_export()
    {
        DialogRecorder dialogs;
        PlateWindow w;
        choose(&w, "connection_type_combo", 1);
        type_plate(w, {"200", "400", "250", "10"});
        // Both faces: t = 1610.31/250 = 6.44 < 7.5; b/t = 250/6.44 = 38.81 > 1.49·22.957 = 34.21.
        w.calculate_button->click();
        // Row 6 is the width-to-thickness check, the one that fails here on slenderness. value()
        // returns an empty string when the row is missing, so a short table fails the comparison
        // instead of crashing.
        QCOMPARE(table_column(w.results_table, 3).value(6), QString("NG"));
        // The language in use is listed first, so position 1 is the other one. Choosing 1
        // therefore switches in either direction, as the last step of this test does again.
        choose(&w, "language_combo", 1);
        QCOMPARE(w.language, QString("fa"));
        QCOMPARE(w.language_combo->itemText(0), QString("فارسی"));
        QCOMPARE(w.combos["frame_type"]->currentText(), QString("ویژه"));
        QCOMPARE(w.combos["connection_type"]->currentText(), QString("دوصورت"));
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows[0][0], QString("نیروی مورد نیاز (P_f)"));
        QCOMPARE(rows[5][3], QString("OK (Fillet Weld Allowed)"));  // the language of the calculation
        // A file named .xls is written as a workbook named .xlsx.
        QTemporaryDir dir;
        dialogs.save_answers << dir.filePath("plate.xls");
        w.save_button->click();
        QCOMPARE(dialogs.save_requests.back().title, QString("Save as Excel File"));
        // This window suggests no file name, whereas the brace checker and the panel-zone window
        // do.
        QCOMPARE(dialogs.save_requests.back().proposed_path, QString());
        QCOMPARE(dialogs.save_requests.back().filter, QString("Excel Files (*.xlsx)"));
        // The typed name itself must not be created: the ending .xlsx is added after .xls, not put
        // in its place, so the file is plate.xls.xlsx.
        QVERIFY(!QFileInfo::exists(dir.filePath("plate.xls")));
        QCOMPARE(dialogs.last().title, QString("موفقیت"));
        QCOMPARE(dialogs.last().text, QString("داده\u200cها با موفقیت به اکسل خروجی شدند!"));
        const auto sheets = read_workbook(dir.filePath("plate.xls.xlsx"));
        QCOMPARE(sheets.size(), std::size_t(1));
        const auto written = sheets[0].rows();
        QCOMPARE(written[0], (QStringList{"پارامتر", "مقدار", "واحد", "وضعیت", "فرمول", "ضرایب"}));
        QCOMPARE(written[1][0], QString("نیروی مورد نیاز (P_f)"));  // the name in the language of the save
        // One header row plus the seven result rows.
        QCOMPARE(written.size(), std::size_t(8));
        // Back in English the placeholder names follow too, once nothing is held.
        choose(&w, "language_combo", 1);
        QCOMPARE(w.language, QString("en"));
        QCOMPARE(table_rows(w.results_table)[0][0], QString("Force Required (P_f)"));
    }

    // ------------------------------------------------------------ panel zone

    void panel_zone_runs_by_itself()
    {
        DialogRecorder dialogs;
        std::unique_ptr<QMainWindow> any(
            create_window({"SeismicChapter/Panel Zone-10-2-9-10-6", "PanelZoneCalc", "PanelZoneCalc"}));
        // This is a second view of the window that the unique_ptr owns, and it must not be
        // deleted. If the cast fails, the window is still freed through the owner.
        auto* w = dynamic_cast<PanelWindow*>(any.get());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Panel Zone Shear Resistance Calculator"));
        QCOMPARE(w->results_label->text(), QString("Selected Rn Formula: Not calculated yet"));
        QCOMPARE(w->results_table->rowCount(), 0);
        QCOMPARE(table_headers(w->results_table), (QStringList{"Parameter", "Value", "Unit", "Formula"}));
        QVERIFY(!w->calculate_button->isEnabled());
        QVERIFY(w->save_button->isEnabled());
        // bcf belongs to the inelastic box and Zcx to the special frame. Both are off at the
        // start, so these fields are hidden and their empty text can't block the button.
        QVERIFY(!w->entries["bcf"]->isVisibleTo(w));
        QVERIFY(!w->entries["Zcx"]->isVisibleTo(w));
        w->save_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().title, QString("Error"));
        QCOMPARE(dialogs.last().text, QString("No results to save. Please calculate first."));
    }

    void panel_zone_ordinary_joint()
    {
        DialogRecorder dialogs;
        PanelWindow w;
        type_joint(w);
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        // Vrp = 80000/400·2 - 50 = 350; Py = 14910·240/1000 = 3578.40; r = 0.28; Rn = 0.6·240·
        // 300·11/1000 = 475.20; ΦRn = 427.68; tz_min = 580/90 = 6.44.
        const std::vector<QStringList> expected{
            {"Required Shear Strength (Vrp)", "350.00", "kN",
             "Vrp = Mr1/db1 + Mr2/db2 - Vr = 80.00*1000/400.00 + 80.00*1000/400.00 - 50.00 = 350.00"},
            {"Column Axial Yield Strength (Py)", "3578.40", "kN",
             "Py = Ag * Fy * 0.001 = 14910.00 * 240.00 * 0.001 = 3578.40"},
            {"Nominal Shear Strength (Rn)", "475.20", "kN", "Rn = 0.6 * 240.00 * 300.00 * 11.00 * 0.001 = 475.20"},
            {"Design Shear Strength (Φ*Rn)", "427.68", "kN", "Φ*Rn = 0.9 * 475.20 = 427.68"},
            {"Design Check", "True", "", "Φ*Rn >= Vrp: 427.68 >= 350.00 (True)"},
            {"Minimum Panel Zone Thickness (tz_min)", "6.44", "mm", "tz_min = (dz + wz)/90 = (300.00 + 280.00)/90 = 6.44"},
            {"Panel Zone Thickness Check", "True", "", "tw >= tz_min: 11.00 >= 6.44 (True)"},
        };
        // The whole table is compared, so a change of order, unit or rounding in any of the seven
        // rows fails here. The load ratio of 0.28 is low enough that Rn carries no reduction
        // factor.
        QCOMPARE(table_rows(w.results_table), expected);
        QCOMPARE(w.results_label->text(), QString("Selected Rn Formula: Rn = 0.6 * Fy * dc * tw * 0.001"));
        QVERIFY(dialogs.messages.empty());
        // The workbook: the current headers, a ".xls" name saved as ".xlsx".
        QTemporaryDir dir;
        dialogs.save_answers << dir.filePath("pz.xls");
        w.save_button->click();
        QCOMPARE(QFileInfo(dialogs.save_requests.back().proposed_path).fileName(), QString("PanelZoneResults.xlsx"));
        QCOMPARE(dialogs.save_requests.back().filter, QString("Excel Files (*.xlsx)"));
        QCOMPARE(dialogs.last().text, QString("Results saved successfully!"));
        const auto sheets = read_workbook(dir.filePath("pz.xls.xlsx"));
        QCOMPARE(sheets.size(), std::size_t(1));
        // One header row plus the seven results, so the Rn row sits at index 3 in the workbook and
        // at index 2 in the table.
        QCOMPARE(sheets[0].rows().size(), std::size_t(8));
        QCOMPARE(sheets[0].rows()[3][0], QString("Nominal Shear Strength (Rn)"));
    }

    // Each case: frame, inelastic box, Pr, Prc; Rn, Φ·Rn texts, the formula line, row count.
    void panel_zone_formulas_data()
    {
        // The cases cover the branches by load ratio. Without the inelastic box, 0.28 takes the
        // plain formula and 0.56 the factor 1.4 - r; with it, 0.64 takes the flange term alone and
        // 0.76 adds the factor 1.9 - 1.2·r. The special frame uses Φ 1.0, the other two 0.9.
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("inelastic");
        QTest::addColumn<QString>("pr");
        QTest::addColumn<QString>("prc");
        QTest::addColumn<QString>("rn");
        QTest::addColumn<QString>("phi_rn");
        QTest::addColumn<QString>("rn_text");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("rows");
        // Pr 2000: r = 0.56, Rn = 475.2·(1.4 - 0.5589) = 399.69, ΦRn 359.72.
        QTest::newRow("ordinary, Pr 2000")
            << 0 << false << "2000" << "" << "399.69" << "Φ*Rn = 0.9 * 399.69 = 359.72"
            << "Rn = 0.6 * 240.00 * 300.00 * 11.00 * (1.4 - 2000.00/3578.40) * 0.001 = 399.69"
            << "Rn = 0.6 * Fy * dc * tw * (1.4 - Pr/Py) * 0.001" << 7;
        QTest::newRow("intermediate as ordinary")
            << 1 << false << "1000" << "" << "475.20" << "Φ*Rn = 0.9 * 475.20 = 427.68"
            << "Rn = 0.6 * 240.00 * 300.00 * 11.00 * 0.001 = 475.20" << "Rn = 0.6 * Fy * dc * tw * 0.001" << 7;
        // Special, box on, bcf 300, tcf 19, Prc 1500, Mrby 100, Zcx 1869000: Mpcx 448.56, r 0.64,
        // F = 1 + 3·300·361/1320000 = 1.2461, Rn = 475.2·1.2461 = 592.16, Φ 1.0.
        const QString flange = " * (1 + (3 * 300.00 * 19.00^2)/(400.00 * 300.00 * 11.00))";
        // The special frame takes its ratio from Prc and Mrby: 1500/3578.40 + 100/448.56 = 0.42 +
        // 0.22 = 0.64. Pr stays at 1000 in both special cases, so the move to 0.76 in the next one
        // comes from Prc alone.
        QTest::newRow("special, inelastic")
            << 2 << true << "1000" << "1500" << "592.16" << "Φ*Rn = 1.0 * 592.16 = 592.16"
            << "Rn = 0.6 * 240.00 * 300.00 * 11.00" + flange + " * 0.001 = 592.16"
            << "Rn = 0.6 * Fy * dc * tw * (1 + (3 * bcf * tcf^2)/(db1 * dc * tw)) * 0.001" << 9;
        // Prc 1921.84: r = 1921.84/3578.4 + 0.22294 = 0.76; Rn = 592.16·(1.9 - 1.2·0.76) = 585.06,
        // just below the 592.16 at r = 0.75: no step.
        QTest::newRow("special, inelastic, r 0.76")
            << 2 << true << "1000" << "1921.84" << "585.06" << "Φ*Rn = 1.0 * 585.06 = 585.06"
            << "Rn = 0.6 * 240.00 * 300.00 * 11.00" + flange + " * (1.9 - 1.2 * 0.76) * 0.001 = 585.06"
            << "Rn = 0.6 * Fy * dc * tw * (1 + (3 * bcf * tcf^2)/(db1 * dc * tw)) * (1.9 - 1.2 * (Prc/Pyc + "
               "Mrby/Mpcx)) * 0.001"
            << 9;
        // Ordinary, box on, Pr 2720: r = 0.76012; Rn = 592.164·(1.9 - 1.2·0.76012) = 584.98,
        // ΦRn = 0.9·584.975 = 526.48.
        QTest::newRow("ordinary, inelastic, r above 0.75")
            << 0 << true << "2720" << "" << "584.98" << "Φ*Rn = 0.9 * 584.98 = 526.48"
            << "Rn = 0.6 * 240.00 * 300.00 * 11.00" + flange + " * (1.9 - 1.2 * 2720.00/3578.40) * 0.001 = 584.98"
            << "Rn = 0.6 * Fy * dc * tw * (1 + (3 * bcf * tcf^2)/(db1 * dc * tw)) * (1.9 - 1.2 * Pr/Py) * 0.001" << 7;
    }
    void panel_zone_formulas()
    {
        QFETCH(int, frame);
        QFETCH(bool, inelastic);
        QFETCH(QString, pr);
        QFETCH(QString, prc);
        QFETCH(QString, rn);
        QFETCH(QString, phi_rn);
        QFETCH(QString, rn_text);
        QFETCH(QString, formula);
        QFETCH(int, rows);
        DialogRecorder dialogs;
        PanelWindow w;
        type_joint(w);
        // This replaces the Pr of 1000 that type_joint has just entered; in the other order the
        // case's own load would be lost.
        type_into(&w, "Pr_edit", pr);
        choose(&w, "frame_type_combo", frame);
        w.checks["inelastic"]->setChecked(inelastic);
        if (inelastic) {
            type_into(&w, "bcf_edit", "300");
            type_into(&w, "tcf_edit", "19");
        }
        if (frame == 2) {
            // The flange sizes are already filled at this point, so the button can be off only
            // because the special frame has brought up its own three empty fields.
            QVERIFY(!w.calculate_button->isEnabled());
            type_into(&w, "Prc_edit", prc);
            type_into(&w, "Mrby_edit", "100");
            type_into(&w, "Zcx_edit", "1869000");
        }
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        const auto shown = table_rows(w.results_table);
        QCOMPARE(int(shown.size()), rows);
        // The special frame adds two rows ahead of Rn, Mpcx at index 2 among them, so Rn moves
        // from index 2 to 4. Φ·Rn follows directly after it in both layouts.
        const int rn_row = rows == 9 ? 4 : 2;
        QCOMPARE(shown[rn_row][1], rn);
        QCOMPARE(shown[rn_row][3], rn_text);
        QCOMPARE(shown[rn_row + 1][3], phi_rn);
        QCOMPARE(w.results_label->text(), "Selected Rn Formula: " + formula);
        if (rows == 9) {
            // Mpcx is 240·1869000/1000000 = 448.56 kN·m. It feeds the load ratio, so a wrong value
            // here would also explain a wrong factor in Rn.
            QCOMPARE(shown[2][1], QString("448.56"));
            QCOMPARE(shown[2][3], QString("Mpcx = Fy * Zcx / 1000000.00 = 240.00 * 1869000.00 / 1000000.00 = 448.56"));
        }
    }

    void panel_zone_refusals_and_switch()
    {
        DialogRecorder dialogs;
        PanelWindow w;
        type_joint(w);
        type_into(&w, "bcf_edit", "abc");  // hidden while the box is off: ignored
        w.calculate_button->click();
        QCOMPARE(w.results_table->rowCount(), 7);
        QVERIFY(dialogs.messages.empty());
        // The box on with an empty tcf: the re-check's warning, nothing else changes.
        w.checks["inelastic"]->setChecked(true);
        // This clears away the earlier bad text, which leaves the empty tcf as the sole reason for
        // the refusal.
        type_into(&w, "bcf_edit", "300");
        // The missing tcf turns the button off, so the slot is called directly to reach the check
        // behind it.
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().title, QString("Input Error"));
        QCOMPARE(dialogs.last().text, QString("Column flange dimensions (bcf, tcf) must be positive and valid when "
                                              "considering inelastic deformation."));
        // This refusal comes before the calculation and leaves the earlier seven rows standing.
        // The overload below is refused during it and empties the table.
        QCOMPARE(w.results_table->rowCount(), 7);
        // A load above the column's yield strength (r = 4000/3578.4 = 1.12) is refused.
        w.checks["inelastic"]->setChecked(false);
        // Unticking the box first hides the flange fields again, so the empty tcf no longer blocks
        // the click and the load is what gets tested.
        type_into(&w, "Pr_edit", "4000");
        w.calculate_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QVERIFY(dialogs.last().text.contains("r = 1.12"));
        QCOMPARE(w.results_table->rowCount(), 0);
        w.save_button->click();
        // The emptied table and the dropped result go together: after the overload there is
        // nothing left to save.
        QCOMPARE(dialogs.last().text, QString("No results to save. Please calculate first."));
        // A switch keeps the frame and the rows, renames them and resets the formula line.
        type_into(&w, "Pr_edit", "1000");
        choose(&w, "frame_type_combo", 1);
        w.calculate_button->click();
        choose(&w, "language_combo", 1);
        QCOMPARE(w.language, QString("fa"));
        QCOMPARE(w.language_combo->itemText(0), QString("فارسی"));
        QCOMPARE(w.combos["frame_type"]->currentText(), QString("قاب خمشی متوسط"));
        // The formula line goes back to its starting text in the new language although the rows
        // stay, so it can't be used to tell whether a result is held.
        QCOMPARE(w.results_label->text(), QString("فرمول Rn انتخاب شده: هنوز محاسبه نشده"));
        QCOMPARE(table_column(w.results_table, 0).value(4), QString("بررسی طراحی"));
        // The check's value stays the English word on screen after the switch, while the row's
        // name next to it is translated.
        QCOMPARE(table_column(w.results_table, 1).value(4), QString("True"));
        // A Persian workbook says «درست» where the screen keeps "True".
        QTemporaryDir dir;
        dialogs.save_answers << dir.filePath("pz-fa.xlsx");
        w.save_button->click();
        const auto sheets = read_workbook(dir.filePath("pz-fa.xlsx"));
        QCOMPARE(sheets.size(), std::size_t(1));
        const auto rows = sheets[0].rows();
        // The workbook has a header row, so the design check at table row 4 is row 5 here, and the
        // thickness check at row 6 is row 7.
        QCOMPARE(rows[5][0], QString("بررسی طراحی"));
        QCOMPARE(rows[5][1], QString("درست"));
        // The word is translated inside the formula text too, at its end. QVERIFY2 prints the
        // actual cell on failure, which a plain QVERIFY would not show.
        QVERIFY2(rows[5][3].endsWith("(درست)"), qPrintable(rows[5][3]));
        QCOMPARE(rows[7][1], QString("درست"));
    }
};

// The macro supplies main() and creates the application object that widgets need before any test
// runs. The .moc include must stay below the class: a Q_OBJECT class defined in a .cpp file has
// its generated code compiled in this way, and that code needs the full definition.
QTEST_MAIN(Seismic2WindowsTest)
#include "seismic2_windows_test.moc"

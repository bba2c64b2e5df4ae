// The prequalified connection windows driven as a user would: the WUF-W
// connection calculator. Expected figures are worked by hand in the comments.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <map>

#include "calculators/prequalified/wuf_w/WUFConnectionCalculator.h"
#include "core/common/numbers.h"
#include "framework/dialogs.h"
#include "framework/program_folder.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using namespace kelvaron::ui;
using kelvaron::test::choose;
using kelvaron::test::DialogRecorder;
using kelvaron::test::table_column;
using kelvaron::test::table_headers;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;
using kelvaron::test::type_all;

using WufWindow = kelvaron::calc::prequalified::wuf_w::wuf_connection_calculator::WUFConnectionCalculator;

namespace {

// U+200C is the zero-width non-joiner. It is invisible in an editor, so expected Persian texts are
// joined from pieces around this constant; a text without it would look the same but compare
// unequal.
const QString kZwnj = QStringLiteral("\u200c");

// Row indexes of the results table.
enum Row { kDepth, kDepthLimit, kFlangeLimit, kRatio, kZone, kShear, kTpCalc, kTpCheck, kWeld, kTweld,
           // The order here is the order of the rows in the table. kD is 14, hence the 15 rows the
           // tests expect; an added row must be entered at its place, or later indexes read the
           // wrong row. In the saved sheet the headers take row 0, so each index is one higher
           // there.
           kA, kC, kE, kB, kD };
// Columns.
enum Col { kParam, kNominal, kDesign, kUnit, kStatus, kFormula, kValues, kDescription, kReference };

// h_w 400, t_w 8, b_bf 200, t_bf 15, span 6 m, V_u 200 kN, h_p 300, F_yp 345,
// a 90, C 30, e 20, b 30, d 60.
std::map<QString, QString> example()
{
    // The keys are the edit boxes' names without their "_edit" ending. The map is returned by
    // value, so a test may overwrite entries of its own copy. A misspelt key would add an entry
    // and leave the example's figure in place.
    return {{"h_w", "400"}, {"t_w", "8"},   {"b_bf", "200"}, {"t_bf", "15"}, {"span", "6"},
            {"v_u", "200"}, {"h_p", "300"}, {"f_yp", "345"}, {"a", "90"},    {"c", "30"},
            {"e", "20"},    {"b", "30"},    {"d", "60"}};
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in "_data" supplies the rows its
// namesake is repeated for. Each run builds its own window, types values, clicks Calculate and
// reads the table back as text, so no test depends on another's results. The recorder is declared
// before the window in each test: it is in place while the window is built and outlives it.
class PrequalifiedWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test, so the folder is set before a window is
    // built.
    void initTestCase() { kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    void wuf_starts_in_english_with_both_buttons_disabled()
    {
        DialogRecorder dialogs;
        WufWindow w;
        QCOMPARE(w.windowTitle(), QString("WUF-W Connection Design"));
        QCOMPARE(w.language, QString("en"));
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(!w.save_button->isEnabled());
        // An empty table and a disabled save button go together: there is nothing to save before
        // the first calculation.
        QCOMPARE(w.results_table->rowCount(), 0);
        QCOMPARE(table_headers(w.results_table),
                 (QStringList{"Parameter", "Nominal", "Design", "Unit", "Status", "Formula", "Formula with Values",
                              "Description", "Reference"}));
        QCOMPARE(w.language_combo->itemText(0), QString("English"));
        QCOMPARE(w.language_combo->itemText(1), QString("Persian"));
        QCOMPARE(w.combos["num_shear_plates"]->currentText(), QString("One"));
    }

    // A single number is enough to enable Calculate; blank fields do not disable it but are
    // reported on the click. Save stays disabled, since it depends on results and not on typing.
    void wuf_one_number_enables_calculate_and_the_blanks_then_fail()
    {
        DialogRecorder dialogs;
        WufWindow w;
        type_into(&w, "t_w_edit", "8");
        QVERIFY(w.calculate_button->isEnabled());
        QVERIFY(!w.save_button->isEnabled());
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("Error"));
        // The number reader's own description, no prefix.
        QCOMPARE(dialogs.last().text, QString::fromUtf8("“Web Height (h_w, mm)” is empty: type a number."));
        QCOMPARE(w.results_table->rowCount(), 0);
        // The table data kept for saving must be unset as well as the visible rows, or a later
        // save would find something to write after a failed calculation.
        QVERIFY(!w.results_table_data.held);
    }

    // Each row spoils one field of an otherwise valid example, so the disabled buttons can have no
    // other cause.
    void wuf_zero_negative_or_text_disables_both_buttons_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero h_w") << "h_w" << "0";
        QTest::newRow("negative V_u") << "v_u" << "-5";
        QTest::newRow("text d") << "d" << "abc";
        QTest::newRow("zero b_bf") << "b_bf" << "0";
    }
    // The example is calculated first so that the save button is enabled before the bad value goes
    // in. Without that step the last check would pass on a button that had never been enabled.
    void wuf_zero_negative_or_text_disables_both_buttons()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        DialogRecorder dialogs;
        WufWindow w;
        type_all(w, example());
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        QVERIFY(w.save_button->isEnabled());
        // The edit box is found by its object name: "h_w" becomes "h_w_edit".
        type_into(&w, field + "_edit", text);
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(!w.save_button->isEnabled());
    }

    // Rows come in pairs, one value on a limit and one just past it. "frame" is an index of the
    // frame type box: 0 takes the ratio limit 7, 1 takes 5. "web" sets h_w beside the tested
    // field, because the ratio rows need a depth that divides evenly.
    void wuf_limits_are_inclusive_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("web");  // h_w
        // d_b = h_w + 2*15: 970 -> 1000, 970.1 -> 1000.1.
        QTest::newRow("d_b 1000") << "h_w" << "970" << 0 << int(kDepthLimit) << "OK" << "400";
        // One tenth over the limit must already read NG, so the depth may not be rounded to whole
        // millimetres before it is compared.
        QTest::newRow("d_b 1000.1") << "h_w" << "970.1" << 0 << int(kDepthLimit) << "NG" << "400";
        QTest::newRow("t_bf 30") << "t_bf" << "30" << 0 << int(kFlangeLimit) << "OK" << "400";
        QTest::newRow("t_bf 30.1") << "t_bf" << "30.1" << 0 << int(kFlangeLimit) << "NG" << "400";
        // h_w 470: d_b 500; span 3.5 m -> 3500/500 = 7; 3.4995 -> 6.999.
        QTest::newRow("ratio 7 special") << "span" << "3.5" << 0 << int(kRatio) << "OK" << "470";
        // With two decimals 6.999 is shown as 7.00, yet the status must be NG: the comparison has
        // to use the unrounded ratio.
        QTest::newRow("ratio below 7 special") << "span" << "3.4995" << 0 << int(kRatio) << "NG" << "470";
        // 2500/500 = 5; 2.4995 -> 4.999; 3.4995 passes 5.
        QTest::newRow("ratio 5 intermediate") << "span" << "2.5" << 1 << int(kRatio) << "OK" << "470";
        QTest::newRow("ratio below 5 intermediate") << "span" << "2.4995" << 1 << int(kRatio) << "NG" << "470";
        // The same span reads NG two kinds of limit apart: 3499.5/500 = 6.999 is below 7 but above
        // 5, so this row shows that the chosen frame type decides the limit.
        QTest::newRow("ratio 6.999 intermediate") << "span" << "3.4995" << 1 << int(kRatio) << "OK" << "470";
        // The length a is limited on both sides, 60 to 120, so four rows are needed: each end and
        // a tenth beyond it.
        QTest::newRow("a 60") << "a" << "60" << 0 << int(kA) << "OK" << "400";
        QTest::newRow("a 59.9") << "a" << "59.9" << 0 << int(kA) << "NG" << "400";
        QTest::newRow("a 120") << "a" << "120" << 0 << int(kA) << "OK" << "400";
        QTest::newRow("a 120.1") << "a" << "120.1" << 0 << int(kA) << "NG" << "400";
        QTest::newRow("C 20") << "c" << "20" << 0 << int(kC) << "OK" << "400";
        QTest::newRow("C 19.9") << "c" << "19.9" << 0 << int(kC) << "NG" << "400";
        QTest::newRow("C 40") << "c" << "40" << 0 << int(kC) << "OK" << "400";
        QTest::newRow("C 40.1") << "c" << "40.1" << 0 << int(kC) << "NG" << "400";
        QTest::newRow("e 12") << "e" << "12" << 0 << int(kE) << "OK" << "400";
        QTest::newRow("e 11.9") << "e" << "11.9" << 0 << int(kE) << "NG" << "400";
        QTest::newRow("e 25") << "e" << "25" << 0 << int(kE) << "OK" << "400";
        QTest::newRow("e 25.1") << "e" << "25.1" << 0 << int(kE) << "NG" << "400";
        // For b and d just a lower limit is tested, 25 and 50, so two rows each are enough.
        QTest::newRow("b 25") << "b" << "25" << 0 << int(kB) << "OK" << "400";
        QTest::newRow("b 24.9") << "b" << "24.9" << 0 << int(kB) << "NG" << "400";
        QTest::newRow("d 50") << "d" << "50" << 0 << int(kD) << "OK" << "400";
        QTest::newRow("d 49.9") << "d" << "49.9" << 0 << int(kD) << "NG" << "400";
    }
    void wuf_limits_are_inclusive()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(int, frame);
        QFETCH(int, row);
        QFETCH(QString, status);
        QFETCH(QString, web);
        DialogRecorder dialogs;
        WufWindow w;
        auto values = example();
        // The web height goes in before the tested value. When the field is itself h_w, as in the
        // row "d_b 1000", the 970 must replace the 400; in the other order the limit would never
        // be reached.
        values["h_w"] = web;
        values[field] = value;
        type_all(w, values);
        choose(&w, "frame_type_combo", frame);
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        const auto rows = table_rows(w.results_table);
        // QCOMPARE leaves the test when it fails, so this check also keeps the index in the next
        // line within the rows.
        QCOMPARE(rows.size(), std::size_t(15));
        QCOMPARE(rows[std::size_t(row)][kStatus], status);
    }

    void wuf_whole_results_of_the_example()
    {
        DialogRecorder dialogs;
        WufWindow w;
        type_all(w, example());
        choose(&w, "section_type_combo", 1);  // "Other Rolled Sections"
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        // No message may appear on a good calculation, not even for the plate that is raised to
        // t_w; that is told in the table alone.
        QVERIFY(dialogs.messages.empty());
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows.size(), std::size_t(15));
        // d_b = 400 + 2*15 = 430; every number with two decimals.
        QCOMPARE(rows[kDepth], (QStringList{"Beam Depth (d_b)", "430.00", "-", "mm", "-", "h_w + 2 * t_bf",
                                            "400.00 mm + 2 * 15.00 mm = 430.00 mm", "Total beam depth",
                                            "Mabhas 10-3-7-3-1"}));
        QCOMPARE(rows[kDepthLimit][kDesign], QString("1000.00"));
        QCOMPARE(rows[kFlangeLimit][kNominal], QString("15.00"));
        QCOMPARE(rows[kFlangeLimit][kDesign], QString("30.00"));
        // 6000/430 = 13.953...
        QCOMPARE(rows[kRatio][kNominal], QString("13.95"));
        QCOMPARE(rows[kRatio][kDesign], QString("7.00"));
        // Span over depth has no unit, and its cell is empty rather than holding the "-" of a
        // missing value.
        QCOMPARE(rows[kRatio][kUnit], QString());
        // The 7 in the formula is the limit for frame type 0, which this test leaves as it is.
        QCOMPARE(rows[kRatio][kFormula], QString("Span/d_b >= 7"));
        QCOMPARE(rows[kRatio][kValues], QString("13.95 >= 7.00"));
        // t_p = 200 / (1*300*0.6*345/1000) = 200/62.1 = 3.2206 mm at F_yp (not
        // Ry F_yp, which would give 2.68 mm); below t_w 8: raised.
        QCOMPARE(rows[kTpCalc][kNominal], QString("3.22"));
        // One millimetre of plate carries 300 * 0.6 * 345 / 1000 = 62.1 kN, so 200 kN need 3.22
        // mm. This row keeps the calculated thickness even though the next one raises it.
        QCOMPARE(rows[kTpCalc][kValues], QString("200.00 kN / (1 * 300.00 mm * 0.6 * 345.00 MPa / 1000) = 3.22 mm"));
        // Both numbers are 8.00 because the check is written after the raise: 3.22 is below t_w =
        // 8, t_p becomes 8, and the status says so instead of OK.
        QCOMPARE(rows[kTpCheck], (QStringList{"Shear Plate Thickness Check", "8.00", "8.00", "mm", "Adjusted to t_w",
                                              "t_p >= t_w", "8.00 mm >= 8.00 mm",
                                              "Shear plate thickness must be at least beam web thickness",
                                              "Mabhas 10-3-7-6-3"}));
        // t_weld = 6, E60: 0.75*0.6*430*0.707*6*300/1000 = 246.2481 kN >= 200.
        QCOMPARE(rows[kWeld][kNominal], QString("246.25"));
        // In the weld row the Nominal column holds the strength and the Design column the shear it
        // must carry, here the whole 200 kN since there is one plate.
        QCOMPARE(rows[kWeld][kDesign], QString("200.00"));
        QCOMPARE(rows[kWeld][kStatus], QString("OK"));
        QCOMPARE(rows[kWeld][kValues], QString("0.75 * 0.6 * 430.00 MPa * 0.707 * 6.00 mm * 300.00 mm / 1000 = 246.25 kN"));
        // The weld size is taken from the raised thickness, 8 - 2 = 6. The calculated 3.22 would
        // leave only 1.22 mm, and the strength above would not come out.
        QCOMPARE(rows[kTweld][kValues], QString("8.00 mm - 2 mm = 6.00 mm"));
        QCOMPARE(rows[kA][kDesign], QString("60 to 120"));
        QCOMPARE(rows[kC][kUnit], QString("degrees"));
        QCOMPARE(rows[kC][kValues], QString("30.00 deg in [20, 40]"));
        QCOMPARE(rows[kB][kDesign], QString("25.00"));
        QCOMPARE(rows[kD][kDesign], QString("50.00"));
        // No number is shown with more or fewer than two decimals.
        for (const QStringList& r : rows)
            for (int c : {int(kNominal), int(kDesign)})
                QVERIFY2(r[c] == "-" || r[c].contains(" to ") || QRegularExpression("^\\d+\\.\\d\\d$").match(r[c]).hasMatch(),
                         qPrintable(r[c]));
        QVERIFY(w.save_button->isEnabled());
    }

    // The rows sit on either side of the weld strength for each electrode. "electrode" is the
    // index in its box, 0 for E60 and 1 for E70; plate and web stay the same, so just the
    // electrode and the shear decide the status.
    void wuf_weld_below_the_shear_reads_ng_and_a_sized_weld_ok_data()
    {
        QTest::addColumn<int>("electrode");
        QTest::addColumn<QString>("v_u");
        QTest::addColumn<QString>("status");
        // t_w 12, h_p 200: t_p = V/41.4 < 12, t_weld 10; E60 phi Rn =
        // 0.45*430*7.07*200/1000 = 273.609 kN: equal demand is adequate.
        QTest::newRow("E60 at 273.609") << 0 << "273.609" << "OK";
        // 273.62 kN exceeds 273.609 by about 0.01 kN, so a demand rounded to whole kilonewtons
        // would miss it.
        QTest::newRow("E60 above") << 0 << "273.62" << "NG";
        // E70: 0.45*490*7.07*0.2 = 311.787 kN.
        QTest::newRow("E70 at 300") << 1 << "300" << "OK";
        // The 300 kN of the row before is more than E60 carries, which shows the electrode is
        // used; this one passes the E70 strength by 0.013 kN.
        QTest::newRow("E70 at 311.8") << 1 << "311.8" << "NG";
    }
    void wuf_weld_below_the_shear_reads_ng_and_a_sized_weld_ok()
    {
        QFETCH(int, electrode);
        QFETCH(QString, v_u);
        QFETCH(QString, status);
        DialogRecorder dialogs;
        WufWindow w;
        auto values = example();
        values["t_w"] = "12";
        values["h_p"] = "200";
        values["v_u"] = v_u;
        type_all(w, values);
        choose(&w, "electrode_combo", electrode);
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows.size(), std::size_t(15));
        // The weld size of 10 mm holds only if the plate was raised to 12. The largest shear needs
        // 311.8/41.4 = 7.53 mm, so the raise applies in each row.
        QCOMPARE(rows[kTpCheck][kStatus], QString("Adjusted to t_w"));
        QCOMPARE(rows[kWeld][kStatus], status);
    }

    // The shear per plate divides by the number of plates, which its
    // formula with values names.
    void wuf_the_shear_per_plate_names_its_divisor_data()
    {
        // "plates" is the index in the box, not the number of plates: index 0 divides by 1 and
        // index 1 by 2. The shear is 100 kN in each row, giving 100.00 or 50.00.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("plates");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("nominal");
        QTest::addColumn<QString>("values");
        QTest::newRow("one, English") << "en" << 0 << "One" << "100.00" << "100.00 kN / 1 plate = 100.00 kN";
        QTest::newRow("two, English") << "en" << 1 << "Two" << "50.00" << "100.00 kN / 2 plates = 50.00 kN";
        QTest::newRow("one, Persian") << "fa" << 0 << "یک" << "100.00" << "100.00 kN / 1 صفحه = 100.00 kN";
        QTest::newRow("two, Persian") << "fa" << 1 << "دو" << "50.00" << "100.00 kN / 2 صفحه = 50.00 kN";
    }
    void wuf_the_shear_per_plate_names_its_divisor()
    {
        QFETCH(QString, language);
        QFETCH(int, plates);
        QFETCH(QString, item);
        QFETCH(QString, nominal);
        QFETCH(QString, values);
        DialogRecorder dialogs;
        WufWindow w;
        // The language is chosen before anything is calculated, so the Persian rows test the text
        // as it is first written, not as it is renamed by a later switch.
        if (language == "fa") choose(&w, "language_combo", 1);
        auto typed = example();
        typed["v_u"] = "100";
        type_all(w, typed);
        choose(&w, "num_shear_plates_combo", plates);
        // The wording of the chosen option is checked apart from the result, since the calculation
        // could divide rightly under a wrong label.
        QCOMPARE(w.combos["num_shear_plates"]->currentText(), item);
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows.size(), std::size_t(15));
        QCOMPARE(rows[kShear][kNominal], nominal);
        QCOMPARE(rows[kShear][kValues], values);
    }

    void wuf_a_plate_that_leaves_no_weld_is_refused()
    {
        DialogRecorder dialogs;
        WufWindow w;
        auto values = example();
        values["t_w"] = "2";
        values["v_u"] = "10";  // t_p = 10/62.1 = 0.16 < 2: raised to 2, t_weld 0
        type_all(w, values);
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        // The raise to t_w comes first and the weld size after it, so the message quotes t_p =
        // 2.00 and not the calculated 0.16. A weld size of exactly zero is already refused.
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text,
                 QString("The shear plate thickness t_p = 2.00 mm leaves no fillet weld (t_weld = t_p - 2 = 0.00 mm); "
                         "use a thicker plate."));
        QCOMPARE(w.results_table->rowCount(), 0);
        QVERIFY(!w.results_table_data.held);
    }

    // Options other than the first are chosen on purpose: if the switch refilled the boxes and
    // lost their selection, index 0 would show up here as a difference.
    void wuf_language_switch_renames_rows_and_keeps_options()
    {
        DialogRecorder dialogs;
        WufWindow w;
        type_all(w, example());
        choose(&w, "section_type_combo", 2);
        choose(&w, "num_shear_plates_combo", 1);
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        const auto english = table_rows(w.results_table);
        choose(&w, "language_combo", 1);
        QCOMPARE(w.language, QString("fa"));
        QCOMPARE(w.windowTitle(), QString("طراحی اتصال WUF-W"));
        QCOMPARE(w.combos["section_type"]->currentText(), "صفحات ساخته" + kZwnj + "شده");
        QCOMPARE(w.combos["num_shear_plates"]->currentText(), QString("دو"));
        // The names of the languages stay in English whichever one is active.
        QCOMPARE(w.language_combo->itemText(1), QString("Persian"));
        const auto persian = table_rows(w.results_table);
        QCOMPARE(persian.size(), english.size());
        QCOMPARE(persian[kDepth][kParam], QString("عمق تیر (d_b)"));
        QCOMPARE(persian[kZone][kParam], "منطقه محافظت" + kZwnj + "شده");
        for (std::size_t r = 0; r < english.size(); ++r)
            QCOMPARE(persian[r].mid(1), english[r].mid(1));
        QCOMPARE(table_headers(w.results_table).value(0), QString("پارامتر"));
        choose(&w, "language_combo", 0);
        // Calculate is not clicked again, so switching back must rebuild the very same English
        // table from the results already held.
        QCOMPARE(table_rows(w.results_table), english);
    }

    void wuf_export_writes_numbers_and_the_current_row_names()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("wuf.xlsx");
        DialogRecorder dialogs;
        WufWindow w;
        // Nothing held: the no-data box.
        w.save_to_excel_button_pushed();
        // The save function was called directly because the button is still disabled, and a click
        // on it would have no effect. It has to refuse by itself when no results are held.
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text, QString("Please perform calculations first."));
        type_all(w, example());
        QTest::mouseClick(w.calculate_button, Qt::LeftButton);
        // Cancelled: an information box, nothing written.
        QTest::mouseClick(w.save_button, Qt::LeftButton);
        // No answer was queued in the recorder, which counts as the user cancelling the file
        // dialog.
        QCOMPARE(dialogs.last().kind, BoxKind::Information);
        QCOMPARE(dialogs.last().text, QString("Save operation cancelled."));
        QCOMPARE(dialogs.save_requests.back().title, QString("Save Results"));
        QVERIFY(dialogs.save_requests.back().proposed_path.endsWith("WUFConnectionResults.xlsx"));
        // The switch comes after the calculation, so the sheet must take its names from the
        // language at the time of saving.
        choose(&w, "language_combo", 1);
        dialogs.save_answers << path;
        QTest::mouseClick(w.save_button, Qt::LeftButton);
        QCOMPARE(dialogs.last().title, QString("موفقیت"));
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(1));
        QCOMPARE(sheets[0].name, QString("WUFConnectionResults"));
        const auto rows = sheets[0].rows();
        // One row of headers and the 15 rows of the table.
        QCOMPARE(rows.size(), std::size_t(16));
        // Headers and names of the current language.
        QCOMPARE(rows[0].value(0), QString("پارامتر"));
        QCOMPARE(rows[1].value(0), QString("عمق تیر (d_b)"));
        // Sheet rows are one ahead of the Row indexes: cell(4, ...) is the ratio, kRatio = 3 plus
        // the header row.
        auto cell = [&](int r, int c) { return sheets[0].cells.at({r, c}); };
        QVERIFY(cell(1, kNominal).number);
        // The text is read back as a number, so the test does not depend on how the file spells
        // 430. Text that cannot be read becomes 0 and fails the comparison.
        QCOMPARE(read_number(cell(1, kNominal).text.toStdString()).value_or(0), 430.0);
        QVERIFY(!cell(1, kDesign).number);  // "-"
        QVERIFY(cell(2, kDesign).number);
        QCOMPARE(read_number(cell(2, kDesign).text.toStdString()).value_or(0), 1000.0);
        // The ratio as shown, 13.95, in the two-decimal format of the other windows.
        QVERIFY(cell(4, kNominal).number);
        QCOMPARE(read_number(cell(4, kNominal).text.toStdString()).value_or(0), 13.95);
        // Every number cell of the sheet shows two decimals, as on the screen.
        for (const auto& [at, c] : sheets[0].cells)
            if (c.number) QVERIFY2(c.number_format.startsWith("0.00"), qPrintable(c.text + " " + c.number_format));
        QCOMPARE(cell(4, kNominal).shown(), QString("13.95"));
        // Row 11 is kA = 10 plus the header. Its design entry is a range, which no single number
        // can hold, so it must be saved as text.
        QVERIFY(!cell(11, kDesign).number);
        QCOMPARE(cell(11, kDesign).text, QString("60 تا 120"));
        QCOMPARE(cell(8, kStatus).text, QString("اصلاح\u200cشده به t_w"));
        QCOMPARE(cell(1, kReference).text, QString("مبحث 10-3-7-3-1"));
        QVERIFY(!cell(1, kParam).number);
    }
};

QTEST_MAIN(PrequalifiedWindowsTest)
#include "prequalified_windows_test.moc"

// The weld windows of the folder Connection/Welded, driven as a user drives
// them: the fillet weld calculator (equation 10-2-9-5) and the two parallel
// weld lines under shear and torsion. Expected figures are hand calculations
// (in the comments); phi 0.6 Fue = 0.75 * 0.6 * 430 = 193.5 MPa for E60.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "calculators/welded/baseplate/BasePlateDesign.h"
#include "calculators/welded/connection_welded/FilletWeldCalculator.h"
#include "calculators/welded/connection_welded/WeldParallelShearTorsionCalculator.h"
#include "calculators/welded/connection_welded/WeldShearBendingStressCalculator.h"
#include "calculators/welded/connection_welded/WeldShearTorsionStressCalculator.h"
#include "calculators/welded/connection_welded/WeldTensionBendingStressCalculator.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using kelvaron::calc::welded::baseplate::base_plate_design::BasePlateDesign;
using kelvaron::calc::welded::connection_welded::fillet_weld_calculator::FilletWeldCalculator;
using kelvaron::calc::welded::connection_welded::weld_parallel_shear_torsion_calculator::WeldParallelShearTorsionCalculator;
using kelvaron::calc::welded::connection_welded::weld_shear_bending_stress_calculator::WeldShearBendingStressCalculator;
using kelvaron::calc::welded::connection_welded::weld_shear_torsion_stress_calculator::WeldShearTorsionStressCalculator;
using kelvaron::calc::welded::connection_welded::weld_tension_bending_stress_calculator::WeldTensionBendingStressCalculator;
using kelvaron::test::choose;
using kelvaron::test::click;
using kelvaron::test::DialogRecorder;
using kelvaron::test::enabled;
using kelvaron::test::table_column;
using kelvaron::test::table_headers;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;
using kelvaron::ui::BoxKind;

namespace {

// Ticks or clears the check box whose object name is `name` plus "_check". It returns void because
// QVERIFY2 leaves the enclosing function with a bare return; a missing box is therefore recorded
// as a failure under its name and the null pointer is never dereferenced. The return leaves this
// helper, not the test that called it.
void set_check(QWidget* w, const QString& name, bool on)
{
    auto* box = w->findChild<QCheckBox*>(name + "_check");
    QVERIFY2(box, qPrintable(name));
    box->setChecked(on);
}

// The row whose first cell is `name`, or an empty list.
QStringList row_named(const QTableWidget* t, const QString& name)
{
    // The first match wins, and the emptiness test has to stand before r[0], because indexing an
    // empty QStringList is out of range. Names are compared whole and with case, so the caller
    // must pass the label in the language the table is showing.
    for (const QStringList& r : table_rows(t))
        if (!r.isEmpty() && r[0] == name) return r;
    // Callers read the result with value(i), which yields an empty string past the end. A row that
    // is not in the table then shows up as a failed comparison against the expected text and not
    // as a crash.
    return {};
}

// The texts of the warning rows, in order.
QStringList warnings(const QTableWidget* t)
{
    // Rows are recognised by their first cell, "Warning 1", "Warning 2" and so on; the trailing
    // space in the prefix is part of the match. The Status cell of an ordinary row may also read
    // "Warning", but it stands in another column and is not looked at. The prefix is the same
    // while a window shows Persian, so the helper serves both languages.
    QStringList out;
    for (const QStringList& r : table_rows(t))
        if (r.value(0).startsWith("Warning ")) out << r.value(1);
    return out;
}

using Typed = QList<QPair<QString, QString>>;

// One worked example for the fillet window: what to type and switch, then the cells expected after
// Calculate. The expected figures are kept as the displayed text, so rounding and units are
// checked together with the arithmetic.
struct FilletCase {
    // More than a label: the case called "E70" is recognised by this text in fillet_worked_cases
    // and gets the second electrode. Renaming it would silently run it with the default electrode,
    // giving 193.5 * 4.242 * 623 / 1000 = 511.37 instead of 582.73.
    const char* name;
    QList<QPair<QString, QString>> typed;  // edit name (without _edit), text
    // Object names without the "_check" ending. Both lists are applied after the typing, `off`
    // before `on`.
    QStringList off;                        // check boxes switched off
    QStringList on;                         // check boxes switched on
    const char* Le_total;
    // Text of the Formula Values cell in the effective length row: the longitudinal part for all
    // lines, plus the transverse part, and their sum. With the default two lines of 300 mm that is
    // 600.0 + 200.0 = 800.0.
    const char* Le_values;
    const char* strength;
    // Count of fixed rows above the warnings: 9 with equal legs, 10 when the legs differ, since
    // the second leg then has a row of its own. The warning rows are added to this count when the
    // table size is checked.
    int rows_before_warnings;
    QStringList warnings;
};

}  // namespace

// Qt Test runs the private slots one by one and feeds a slot from the function of the same name
// ending in _data. Each slot builds its own window, so no typed text or result passes between
// tests. What they do share is the temporary folder, the program folder and the current directory
// set in initTestCase; files written there need names that differ from test to test. The recorder
// is declared before the window in the slots, so it is destroyed after it and is in place for the
// window's whole life.
class WeldedWindowsTest : public QObject {
    Q_OBJECT
    QTemporaryDir out_;

    // Hands the window over in a unique_ptr, so it is freed even when a failed QVERIFY or QCOMPARE
    // returns from the middle of a slot. The helpers take a plain widget pointer, hence the many
    // get() calls.
    std::unique_ptr<FilletWeldCalculator> fillet()
    {
        auto w = std::make_unique<FilletWeldCalculator>();
        return w;
    }

private Q_SLOTS:
    // Qt Test calls this once before the first test. A failure here stops the run, which is
    // wanted: without a valid temporary folder the export tests would have nowhere of their own to
    // write.
    void initTestCase()
    {
        QVERIFY(out_.isValid());
        // Has to happen before a window is built, because the opening tests expect the windows to
        // come up without a message about their pictures. The path is a macro supplied by the
        // build.
        kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR);
        // Relative paths now resolve inside the temporary folder. The base plate window, for one,
        // proposes the bare name "BasePlateDesignResults.xlsx", and a file saved that way stays
        // out of the source tree and goes when the folder object is destroyed.
        QDir::setCurrent(out_.path());
    }

    // ------------------------------------------------ fillet weld calculator

    void fillet_opens_from_the_catalogue_english_with_its_picture()
    {
        DialogRecorder dialogs;
        // The window comes from the catalogue and not from its constructor, so the entry itself is
        // tested too. The unique_ptr owns it; the typed pointer obtained next is a view on the
        // same object and must not be deleted.
        std::unique_ptr<QMainWindow> m(kelvaron::create_window(
            {"Connection/Welded", "FilletWeldCalculator", "FilletWeldCalculator"}));
        // A null result means that the catalogue made some other class under this entry, or
        // nothing at all. It is checked before the first member is used.
        auto* w = qobject_cast<FilletWeldCalculator*>(m.get());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Fillet Weld Calculator"));
        // isHidden() is used because the window is never shown in this test: isVisible() would be
        // false for each child, hidden or not, and would prove nothing. isHidden() is true for a
        // child when it was hidden explicitly.
        QVERIFY(w->language_combo->isHidden());
        QVERIFY(dialogs.messages.empty());  // General.png is there
        QVERIFY(!w->guide_image->pixmap(Qt::ReturnByValue).isNull());
        // Rows of the table before a calculation. The number is not the one after Calculate: the
        // defaults then give 9 rows, and unequal legs give 10, as the worked cases check.
        QCOMPARE(w->results_table->rowCount(), 10);
        QCOMPARE(table_headers(w->results_table),
                 (QStringList{"Parameter", "Value", "Status", "Formula", "Formula Values"}));
        // The defaults calculate at once; a2 and the custom Fue are switched off.
        QVERIFY(enabled(w, "calculate_button"));
        // Nothing has been calculated yet, so there is no result to write. fillet_worked_cases
        // checks that the button is switched on by a successful calculation.
        QVERIFY(!enabled(w, "save_excel_button"));
        QVERIFY(!enabled(w, "weld_size_a2_edit"));
        QVERIFY(!enabled(w, "custom_fue_edit"));
        QVERIFY(enabled(w, "weld_lines_edit"));
        QVERIFY(enabled(w, "trans_weld_length_edit"));
    }

    // The rows carry just an index, since the cases themselves are a static vector inside the test
    // function. The numbers must follow the order of that vector; the row names serve the test
    // report and are not compared with the names in the vector, so inserting a case in the middle
    // means renumbering here.
    void fillet_worked_cases_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("defaults") << 0;
        QTest::newRow("transverse off") << 1;
        QTest::newRow("unequal legs 6 and 8") << 2;
        QTest::newRow("L 700: beta 0.97") << 3;
        QTest::newRow("transverse only, L 0") << 4;
        QTest::newRow("L 900 one line: beta 0.90") << 5;
        QTest::newRow("L 2400 one line: capped at 180 a") << 6;
        QTest::newRow("E70 and a short transverse line") << 7;
    }
    // Runs one case through the window as a user would: typing, check boxes, electrode, Calculate,
    // then the table. The length is multiplied by the number of lines before the transverse part
    // is added. For L 700 that is 2 * 0.9667 * 700 = 1353.33, plus 200 = 1553.33, which shows that
    // beta is applied to the longitudinal part and not to the transverse one.
    void fillet_worked_cases()
    {
        // te = 0.707 * 6 = 4.242; phi Rn = 0.75 * 0.6 * Fue * te * Le_total / 1000.
        static const std::vector<FilletCase> cases{
            // 193.5 * 4.242 * 800 / 1000 = 656.6616
            {"defaults", {}, {}, {}, "800.0 mm", "600.0 + 200.0 = 800.0", "656.66 kN", 9, {}},
            // 193.5 * 4.242 * 600 / 1000 = 492.4962; L_trans counts 0
            {"transverse off", {}, {"transverse_weld"}, {}, "600.0 mm", "600.0 + 0.0 = 600.0", "492.50 kN", 9, {}},
            // te = 6 * 8 / sqrt(36 + 64) = 4.80; 193.5 * 4.8 * 800 / 1000 = 743.04
            {"unequal", {{"weld_size_a2", "8"}}, {}, {"asymmetric_weld"}, "800.0 mm", "600.0 + 200.0 = 800.0",
             "743.04 kN", 10, {}},
            // L/a1 = 116.67 > 100: beta = 1.2 - 0.002 * 116.67 = 0.9667; Le_long = 0.9667 * 1400 = 1353.33;
            // Le_total 1553.33; 193.5 * 4.242 * 1553.33 / 1000 = 1275.02
            {"L 700", {{"weld_length", "700"}}, {}, {}, "1553.3 mm", "1353.3 + 200.0 = 1553.3", "1275.02 kN", 9,
             {"Longitudinal length reduced by beta=0.97 due to L > 100a1"}},
            // 193.5 * 4.242 * 200 / 1000 = 164.1654
            {"transverse only", {{"weld_length", "0"}}, {}, {}, "200.0 mm", "0.0 + 200.0 = 200.0", "164.17 kN", 9, {}},
            // beta = 1.2 - 0.002 * 150 = 0.90; Le 810; 193.5 * 4.242 * 810 / 1000 = 664.87
            {"L 900", {{"weld_length", "900"}}, {"transverse_weld", "multiple_weld_lines"}, {}, "810.0 mm",
             "810.0 + 0.0 = 810.0", "664.87 kN", 9, {"Longitudinal length reduced by beta=0.90 due to L > 100a1"}},
            // L = 400 a > 300 a: Le = 180 * 6 = 1080 (not 0.6 * 2400 = 1440); 1080 / 2400 = 0.45;
            // 193.5 * 4.242 * 1080 / 1000 = 886.49
            {"L 2400", {{"weld_length", "2400"}}, {"transverse_weld", "multiple_weld_lines"}, {}, "1080.0 mm",
             "1080.0 + 0.0 = 1080.0", "886.49 kN", 9,
             {"Longitudinal length reduced to the effective length 180a1 (Le/L = 180a1/L = 0.45) due to L > 300a1"}},
            // E70: 0.75 * 0.6 * 490 = 220.5; L_trans 23 < 4 a1 = 24; Le 623;
            // 220.5 * 4.242 * 623 / 1000 = 582.73
            {"E70", {{"trans_weld_length", "23"}}, {}, {}, "623.0 mm", "600.0 + 23.0 = 623.0", "582.73 kN", 9,
             {"Transverse weld length too short. Minimum required: 24.0 mm"}},
        };
        // The index is not checked against the size of the vector, so a data row added without its
        // case would read past the end.
        QFETCH(int, index);
        const FilletCase& c = cases[static_cast<std::size_t>(index)];
        DialogRecorder dialogs;
        auto w = fillet();
        // Typing comes before the check boxes, which means the a2 field of the "unequal" case is
        // filled while it is still switched off. The text must survive the switch: with a2 = 8 the
        // throat is 4.80 and the strength 743.04 kN.
        for (const auto& [name, text] : c.typed) type_into(w.get(), name + "_edit", text);
        for (const QString& box : c.off) set_check(w.get(), box, false);
        for (const QString& box : c.on) set_check(w.get(), box, true);
        // The second entry of the electrode list is E70, with Fue 490. The change is made before
        // Calculate because the result is read from the fields at that moment.
        if (QString(c.name) == "E70") choose(w.get(), "electrode_combo", 1);
        QVERIFY(enabled(w.get(), "calculate_button"));
        click(w.get(), "calculate_button");
        // Warnings about size or length belong in the table. None of these cases may open a
        // message box, including those that expect a warning row.
        QVERIFY(dialogs.messages.empty());
        const QStringList le = row_named(w->results_table, "Effective Length (Le_total)");
        QCOMPARE(le.value(1), QString(c.Le_total));
        QCOMPARE(le.value(4), QString(c.Le_values));
        // The status of the effective length row follows the reduction warnings alone. In the
        // "E70" case a transverse length of 23 mm is warned as too short, yet nothing was reduced,
        // so this row still reads "OK".
        QCOMPARE(le.value(2), QString(c.warnings.filter("reduced").isEmpty() ? "OK" : "Warning"));
        QCOMPARE(row_named(w->results_table, "Weld Strength (phi*Rn)").value(1), QString(c.strength));
        // The whole list is compared, so an extra warning, a missing one or a different order
        // fails the case. A case with an empty list thus states that no rule was broken.
        QCOMPARE(warnings(w->results_table), c.warnings);
        // Catches rows that the lookups by name would not notice, such as rows left from an
        // earlier fill. For L 700 it is 9 + 1 = 10.
        QCOMPARE(w->results_table->rowCount(), c.rows_before_warnings + int(c.warnings.size()));
        QVERIFY(enabled(w.get(), "save_excel_button"));
    }

    // Checks the exact text of whole rows, first with equal legs and then, in the same window,
    // with unequal ones. The second calculation must replace the first table and bring in the a2
    // row.
    void fillet_rows_of_the_defaults_and_unequal_legs()
    {
        DialogRecorder dialogs;
        auto w = fillet();
        click(w.get(), "calculate_button");
        const auto rows = table_rows(w->results_table);
        QCOMPARE(rows.at(0), (QStringList{"Weld Size (a1)", "6.0 mm", "OK", "Input", "a1 = 6.0"}));
        // With equal legs the length follows directly after a1. The same position holds the a2 row
        // once the legs differ, which is why the later rows are looked up by name and not by
        // number.
        QCOMPARE(rows.at(1).value(0), QString("Longitudinal Weld Length (L)"));
        QCOMPARE(row_named(w->results_table, "Effective Throat (te)"),
                 (QStringList{"Effective Throat (te)", "4.24 mm", "OK",
                              "Asymmetric: (a1 * a2) / sqrt(a1² + a2²) or 0.707 * a1", "0.707 * 6.0 = 4.24"}));
        QCOMPARE(row_named(w->results_table, "Number of Weld Lines (n)"),
                 (QStringList{"Number of Weld Lines (n)", "2", "OK", "Input", "n = 2"}));
        QCOMPARE(row_named(w->results_table, "Fue"),
                 (QStringList{"Fue", "430 MPa", "OK", "Input or Electrode Strength", "Fue = 430"}));
        // 193.5 * 4.242 * 800 = 656661.6 N; Awe = 3393.60 mm²
        QCOMPARE(row_named(w->results_table, "Weld Strength (phi*Rn)").value(4),
                 QString("0.75 * (0.6 * 430 * 3393.60) / 1000 = 656.66"));

        // Switching the box on is what makes a2 count; a number in the field has no effect on the
        // throat while the box is off. From here the throat is 6 * 8 / sqrt(36 + 64) = 48 / 10 =
        // 4.80.
        set_check(w.get(), "asymmetric_weld", true);
        type_into(w.get(), "weld_size_a2_edit", "8");
        click(w.get(), "calculate_button");
        const auto unequal = table_rows(w->results_table);
        QCOMPARE(unequal.at(1), (QStringList{"Weld Size (a2)", "8.0 mm", "OK", "Input", "a2 = 8.0"}));
        QCOMPARE(row_named(w->results_table, "Effective Throat (te)").value(4),
                 QString("(a1 * a2) / sqrt(a1² + a2²) = (6.0 * 8.0) / sqrt(6.0² + 8.0²) = 4.80"));
    }

    // Walks along both sides of each limit. The minimum leg depends on the thickness in steps: 3
    // at t 6, 5 at t 12, 6 at t 12.5 and t 20, 8 at t 21. The maximum is t itself for the thin
    // plate of 5, and t - 2 for 6, 10 and 12, giving 4, 8 and 10.
    void fillet_size_limits_by_plate_thickness_data()
    {
        QTest::addColumn<QString>("t");
        QTest::addColumn<QString>("a1");
        // Complete list of warnings in the order of the table; an empty list means that the size
        // passes.
        QTest::addColumn<QStringList>("expected");
        // L 100 keeps every leg here clear of the length rules (4 a1 <= 44 < 100 <= 100 a1).
        const QString small = "Weld size a1 too small. Minimum required: %1 mm";
        // Leg larger than the plate is thick. The number in the message is the thickness itself,
        // not the maximum from the next rule, so both messages can appear for one leg with
        // different figures.
        const QString thick = "Weld size a1 exceeds plate thickness: %1 mm";
        const QString large = "Weld size a1 too large. Maximum allowed: %1 mm";
        QTest::newRow("t 6: minimum 3") << "6" << "2" << QStringList{small.arg("3.0")};
        QTest::newRow("t 6: 3 passes") << "6" << "3" << QStringList{};
        // The two upper rules are separate: 5 is below the thickness 6 and yet above the maximum 6
        // - 2 = 4, so just one of them speaks.
        QTest::newRow("t 6: maximum 4, a 5 too large only") << "6" << "5" << QStringList{large.arg("4.0")};
        QTest::newRow("t 5: maximum 5 passes") << "5" << "5" << QStringList{};
        // At t 5 the maximum equals the thickness, so a leg of 5.5 breaks both rules at once and
        // both messages name 5.0.
        QTest::newRow("t 5: 5.5 exceeds t and the maximum") << "5" << "5.5"
                                                          << QStringList{thick.arg("5.0"), large.arg("5.0")};
        // 4.9 sits just under the step value. Together with the t 12.5 case it shows that t 12
        // itself still belongs to the lower step with minimum 5.
        QTest::newRow("t 12: minimum 5") << "12" << "4.9" << QStringList{small.arg("5.0")};
        QTest::newRow("t 12: maximum 10 passes") << "12" << "10" << QStringList{};
        QTest::newRow("t 12: 10.5 too large") << "12" << "10.5" << QStringList{large.arg("10.0")};
        QTest::newRow("t 12.5: minimum 6") << "12.5" << "5" << QStringList{small.arg("6.0")};
        QTest::newRow("t 20: minimum 6") << "20" << "5" << QStringList{small.arg("6.0")};
        QTest::newRow("t 20: 6 passes") << "20" << "6" << QStringList{};
        // Just past 20 the minimum jumps from 6 to 8. The two cases at t 20 pin the other side: 5
        // is refused and 6 passes there.
        QTest::newRow("t 21: minimum 8") << "21" << "7" << QStringList{small.arg("8.0")};
        QTest::newRow("t 10: a 12 exceeds t before too large")
            << "10" << "12" << QStringList{thick.arg("10.0"), large.arg("8.0")};
    }
    void fillet_size_limits_by_plate_thickness()
    {
        QFETCH(QString, t);
        QFETCH(QString, a1);
        QFETCH(QStringList, expected);
        DialogRecorder dialogs;
        auto w = fillet();
        // The length has to be shortened from the default 300. With a leg of 2 mm the limit of 100
        // a is 200 mm, and the default would add a reduction warning to the expected list.
        type_into(w.get(), "weld_length_edit", "100");
        type_into(w.get(), "thickness_edit", t);
        type_into(w.get(), "weld_size_a1_edit", a1);
        click(w.get(), "calculate_button");
        QCOMPARE(warnings(w->results_table), expected);
        // Row 0 is the a1 row. In these cases each possible warning is about that leg, so its
        // status is "Warning" exactly when the list is not empty.
        QCOMPARE(table_rows(w->results_table).at(0).value(2), QString(expected.isEmpty() ? "OK" : "Warning"));
    }

    // Two switches that change the size limits, tried one after the other in a single window. Each
    // calculation replaces the warnings of the one before.
    void fillet_ignored_thickness_and_dynamic_loading()
    {
        DialogRecorder dialogs;
        auto w = fillet();
        // The default plate of 10 mm stays in the field. With it a leg of 12 would give two
        // warnings, above t and above the maximum of 8, so the empty list after this calculation
        // proves that both bounds were dropped.
        set_check(w.get(), "ignore_thickness", true);
        QVERIFY(!enabled(w.get(), "thickness_edit"));
        type_into(w.get(), "weld_size_a1_edit", "12");
        click(w.get(), "calculate_button");
        // No bound from t; the thickness still shows as typed.
        QCOMPARE(warnings(w->results_table), QStringList{});
        QCOMPARE(row_named(w->results_table, "Plate Thickness (t)"),
                 (QStringList{"Plate Thickness (t)", "10.0 mm", "Ignored", "Input", "t = 10.0"}));
        // a 2: 3 mm minimum, 5 mm under dynamic loading (L 100 < 100 a = 200).
        type_into(w.get(), "weld_size_a1_edit", "2");
        type_into(w.get(), "weld_length_edit", "100");
        click(w.get(), "calculate_button");
        // A floor of 3 mm remains although the thickness is ignored, so switching the plate off
        // removes the upper bounds but not the lower one.
        QCOMPARE(warnings(w->results_table), QStringList{"Weld size a1 too small. Minimum required: 3.0 mm"});
        // Nothing else is changed between the two calculations, so the rise from 3.0 to 5.0 comes
        // from this box alone.
        set_check(w.get(), "dynamic", true);
        click(w.get(), "calculate_button");
        QCOMPARE(warnings(w->results_table), QStringList{"Weld size a1 too small. Minimum required: 5.0 mm"});
    }

    // Lengths that the window accepts while they are typed and refuses at Calculate. The negative
    // cases keep the other length positive on purpose: with L 300 on two lines and L_trans -50 the
    // sum is 600 - 50 = 550, so a check on the total would let it through.
    void fillet_refuses_negative_and_missing_lengths_data()
    {
        QTest::addColumn<QString>("L");
        QTest::addColumn<QString>("L_trans");
        QTest::addColumn<bool>("transverse");
        QTest::newRow("L -100 with L_trans 200") << "-100" << "200" << true;
        QTest::newRow("L_trans -50 with L 300") << "300" << "-50" << true;
        // The transverse field still holds 200 here, but with its box off that length does not
        // count, and nothing is left to carry the load.
        QTest::newRow("L 0 without a transverse line") << "0" << "200" << false;
        QTest::newRow("L 0 and L_trans 0") << "0" << "0" << true;
    }
    // Proves that a refused calculation also takes back the good result from before it.
    void fillet_refuses_negative_and_missing_lengths()
    {
        QFETCH(QString, L);
        QFETCH(QString, L_trans);
        QFETCH(bool, transverse);
        DialogRecorder dialogs;
        auto w = fillet();
        // A first run with the defaults gives the window a held result and an enabled export.
        // Without it the last two checks would pass trivially, since a new window has neither.
        click(w.get(), "calculate_button");
        QVERIFY(enabled(w.get(), "save_excel_button"));
        type_into(w.get(), "weld_length_edit", L);
        type_into(w.get(), "trans_weld_length_edit", L_trans);
        set_check(w.get(), "transverse_weld", transverse);
        // Negative and zero lengths are numbers, and validation lets them through; the refusal
        // belongs to Calculate. Were the button disabled here, the click below would do nothing
        // and no message would be recorded.
        QVERIFY(enabled(w.get(), "calculate_button"));
        // Empties the recorder so that the count of one message below covers this click alone.
        dialogs.clear();
        click(w.get(), "calculate_button");
        const QString message = "Input values must be positive and number of weld lines must be at least 1.";
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("Error"));
        QCOMPARE(dialogs.last().text, message);
        // The full table is compared: a single error row with the same text as the box, and none
        // of the rows from the first calculation left behind.
        QCOMPARE(table_rows(w->results_table), (std::vector<QStringList>{{"Error", message, "", "", ""}}));
        // The held result is what the export writes. Dropping it together with the button keeps
        // old figures from being saved next to an error.
        QVERIFY(!w->results_table_data.held);
        QVERIFY(!enabled(w.get(), "save_excel_button"));
    }

    // Follows one window through the states of the line count and of the two lengths, separating
    // what validation rejects by disabling Calculate from what is found out at Calculate. The
    // steps build on each other, so their order matters.
    void fillet_weld_line_count_rules()
    {
        DialogRecorder dialogs;
        auto w = fillet();
        // A number below 1 disables the button at once; 1 is the smallest count accepted.
        type_into(w.get(), "weld_lines_edit", "0.5");
        QVERIFY(!enabled(w.get(), "calculate_button"));
        type_into(w.get(), "weld_lines_edit", "1");
        QVERIFY(enabled(w.get(), "calculate_button"));
        // Off: n = 1 whatever the field holds.
        type_into(w.get(), "weld_lines_edit", "0.5");
        // The field now holds 0.5, which had disabled the button a moment ago. With the box off
        // the field is out of use, validation passes again and the table shows 1.
        set_check(w.get(), "multiple_weld_lines", false);
        QVERIFY(!enabled(w.get(), "weld_lines_edit"));
        QVERIFY(enabled(w.get(), "calculate_button"));
        click(w.get(), "calculate_button");
        QCOMPARE(row_named(w->results_table, "Number of Weld Lines (n)").value(1), QString("1"));
        // On and empty: validation takes 1, the calculation cannot read it.
        set_check(w.get(), "multiple_weld_lines", true);
        // Empty and unreadable differ here: an empty field passes validation, while the number
        // reader used at Calculate refuses it and names the field in its message.
        type_into(w.get(), "weld_lines_edit", "");
        QVERIFY(enabled(w.get(), "calculate_button"));
        // Clears the recorder so that last() cannot return a message from an earlier step.
        dialogs.clear();
        click(w.get(), "calculate_button");
        QCOMPARE(dialogs.last().text, QString::fromUtf8("Calculation Error: “Number of Weld Lines (n)” is empty: type a number."));
        // One row, holding the error: the nine rows of the calculation just before have been
        // replaced.
        QCOMPARE(table_rows(w->results_table).size(), std::size_t(1));
        QCOMPARE(table_rows(w->results_table).at(0).value(0), QString("Error"));
        QVERIFY(!enabled(w.get(), "save_excel_button"));
        // An empty L with a transverse length passes validation and fails to read.
        type_into(w.get(), "weld_lines_edit", "2");
        // The count is back at 2, so the empty length is now the single obstacle. L_trans still
        // has its default and is enough for validation.
        type_into(w.get(), "weld_length_edit", "");
        QVERIFY(enabled(w.get(), "calculate_button"));
        click(w.get(), "calculate_button");
        QCOMPARE(dialogs.last().text, QString::fromUtf8("Calculation Error: “Longitudinal Weld Length (L, mm)” is empty: type a number."));
        // With both lengths empty there is no length at all, and the button goes off. Text that is
        // no number, as in the next step, disables it too.
        type_into(w.get(), "trans_weld_length_edit", "");
        QVERIFY(!enabled(w.get(), "calculate_button"));
        type_into(w.get(), "trans_weld_length_edit", "x");
        QVERIFY(!enabled(w.get(), "calculate_button"));
    }

    // Follows the export through its refusal, a name with an upper-case suffix, a plain name and a
    // cancelled dialog. Each answer queued in save_answers serves one request; a request that
    // finds the queue empty counts as cancelled.
    void fillet_export_appends_xlsx_case_sensitively()
    {
        DialogRecorder dialogs;
        auto w = fillet();
        QVERIFY(!enabled(w.get(), "save_excel_button"));
        // Called directly, because the button is disabled without a result and a click would not
        // reach the function. The function has to guard itself, and does so with a warning box.
        w->save_to_excel();
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().title, QString("Warning"));
        QCOMPARE(dialogs.last().text, QString("No results to export. Please calculate first."));
        // 700 mm is chosen because it exceeds 100 a = 600 and produces a warning, so the saved
        // sheet can be checked for a warning row as well.
        type_into(w.get(), "weld_length_edit", "700");
        click(w.get(), "calculate_button");
        // The suffix test is case-sensitive: ".XLSX" does not count as ".xlsx", and the file
        // becomes R.XLSX.xlsx. The two existence checks below tell the names apart.
        const QString upper = QDir(out_.path()).filePath("R.XLSX");
        dialogs.clear();
        dialogs.save_answers << upper;
        click(w.get(), "save_excel_button");
        QCOMPARE(dialogs.save_requests.at(0).title, QString("Save Excel File"));
        QCOMPARE(dialogs.save_requests.at(0).proposed_path, QString());
        QCOMPARE(dialogs.save_requests.at(0).filter, QString("Excel Files (*.xlsx)"));
        QVERIFY(!QFileInfo::exists(upper));
        QVERIFY(QFileInfo::exists(upper + ".xlsx"));
        QCOMPARE(dialogs.last().title, QString("Success"));
        // The message shows the path with the separators of the platform, so the expected text is
        // converted as well; the plain Qt path has forward slashes and would not match on Windows.
        QCOMPARE(dialogs.last().text, "Table exported successfully to " + QDir::toNativeSeparators(upper) + ".xlsx");
        const auto sheets = kelvaron::test::read_workbook(upper + ".xlsx");
        QCOMPARE(sheets.size(), std::size_t(1));
        QCOMPARE(sheets[0].name, QString("Sheet1"));
        const auto rows = sheets[0].rows();
        QCOMPARE(rows.at(0), (QStringList{"Parameter", "Value", "Status", "Formula", "Formula Values"}));
        QCOMPARE(rows.size(), std::size_t(11));  // header, nine rows, one warning
        // Sheet rows are one further down than table rows because of the header: row 10 here is
        // the tenth table row, directly after the nine fixed ones.
        QCOMPARE(rows.at(10).value(0), QString("Warning 1"));
        QCOMPARE(rows.at(10).value(2), QString("Warning"));
        // A plain name gets the suffix; a cancelled dialog says nothing.
        const QString plain = QDir(out_.path()).filePath("result");
        dialogs.save_answers << plain;
        click(w.get(), "save_excel_button");
        QVERIFY(QFileInfo::exists(plain + ".xlsx"));
        // Removes the success message of the save before, so that an empty list really means that
        // the cancelled dialog stayed silent.
        dialogs.clear();
        click(w.get(), "save_excel_button");
        QVERIFY(dialogs.messages.empty());
    }

    // ------------------------------------------------ parallel weld lines

    void parallel_opens_persian_with_calculate_disabled()
    {
        // This window opens in Persian and with a weld size of 0, which is not enough to
        // calculate. The tests of its calculations therefore start by typing a size.
        DialogRecorder dialogs;
        std::unique_ptr<QMainWindow> m(kelvaron::create_window(
            {"Connection/Welded", "WeldParallelShearTorsionCalculator", "WeldParallelShearTorsionCalculator"}));
        auto* w = qobject_cast<WeldParallelShearTorsionCalculator*>(m.get());
        QVERIFY(w);
        QCOMPARE(w->language, QString("fa"));
        // The zero-width non-joiner inside the Persian word is written as an escape because it
        // cannot be seen in an editor. It is part of the text, and the comparison fails without
        // it.
        QCOMPARE(w->windowTitle(), QString("محاسبه تنش برشی و پیچشی جوش\u200cهای موازی"));
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(w->results_table->rowCount(), 19);
        // A size of 0 keeps both buttons off. It is also the value that the window puts back after
        // a negative size and after Reset.
        QCOMPARE(w->entries["weld_size"]->text(), QString("0"));
        QVERIFY(!enabled(w, "calculate_button"));
        QVERIFY(!enabled(w, "save_excel_button"));
        QVERIFY(!enabled(w, "custom_fue_edit"));
    }

    // Loads of both signs on the same pair of lines. The two vertical stresses add at one end and
    // oppose each other at another, so the sign of the shear or of the torsion decides which end
    // is reported, while the largest stress stays at 226.54 in three of the four cases.
    void parallel_worked_cases_data()
    {
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("sigma");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("where");
        // a 6: te 4.242, J = 4.242 (100³ + 3 100 300²)/6 = 19796000, Aw = 2 4.242 100 = 848.4;
        // Fuvy = 100000/848.4 = 117.87, Futx = 2e7 150/J = 151.55, Futy = 2e7 50/J = 50.52.
        // Tu counter-clockwise stresses the end (x, y) by Tu·1000·(-y, x)/J.
        // At (50, -150): (151.55, 50.52 + 117.87), sqrt(151.55² + 168.39²) = 226.54;
        // at (50, 150) the same magnitude, (-151.55, 168.39); the first end is named.
        // The lower end at the right is the one that carries it (not (50, 150) of the arms).
        QTest::newRow("defaults, a 6") << Typed{{"weld_size", "6"}} << "226.54 MPa"
                                       << "ناایمن" << "line end x = 50.0, y = -150.0";
        // Puy -100: at (50, -150) sqrt(151.55² + (50.52 - 117.87)²) = 165.84; at (-50, -150)
        // (151.55, -50.52 - 117.87): 226.54, that end is reported.
        QTest::newRow("Puy -100: the other line end")
            << Typed{{"weld_size", "6"}, {"shear_force", "-100"}} << "226.54 MPa"
            << "ناایمن" << "line end x = -50.0, y = -150.0";
        // a 8: te 5.656, J 26394666.67, Aw 1131.2; Fuvy 88.40, Futx 113.66, Futy 37.89;
        // sqrt(113.66² + 126.29²) = 169.90 <= 193.5
        QTest::newRow("a 8") << Typed{{"weld_size", "8"}} << "169.90 MPa" << "ایمن"
                             << "line end x = 50.0, y = -150.0";
        // Tu -20000 with Puy 100: at (-50, -150) -2e7·(150, -50)/J = (-151.55, 50.52),
        // with 117.87: 226.54 again.
        QTest::newRow("Tu -20000")
            << Typed{{"weld_size", "6"}, {"torsion_moment", "-20000"}} << "226.54 MPa"
            << "ناایمن" << "line end x = -50.0, y = -150.0";
    }
    // Rows are taken by position, since the labels are in Persian here: 17 is the total stress and
    // 18 the allowable one. The label of row 17 is checked first, so a shifted table fails with a
    // clear message.
    void parallel_worked_cases()
    {
        QFETCH(Typed, typed);
        QFETCH(QString, sigma);
        QFETCH(QString, status);
        QFETCH(QString, where);
        DialogRecorder dialogs;
        WeldParallelShearTorsionCalculator w;
        for (const auto& [name, text] : typed) type_into(&w, name + "_edit", text);
        click(&w, "calculate_button");
        QVERIFY(dialogs.messages.empty());
        const auto rows = table_rows(w.results_table);
        // Exactly the fixed rows, so none of these cases may add a warning: on the default 10 mm
        // plate both 6 and 8 lie within the limits, 8 being the largest leg allowed.
        QCOMPARE(rows.size(), std::size_t(19));
        QCOMPARE(rows.at(17).value(0), QString("تنش کل (σ_total)"));
        QCOMPARE(rows.at(17).value(1), sigma);
        QCOMPARE(rows.at(17).value(2), status);
        // Just the beginning of the cell is compared, up to the colon after the point. The numbers
        // behind it change from case to case and are checked in full in parallel_default_rows.
        QVERIFY2(rows.at(17).value(4).startsWith(where + ":"), qPrintable(rows.at(17).value(4)));
        // The allowable stress does not depend on the loads or on the leg, so it is the same for
        // all cases: the electrode stays on E60.
        QCOMPARE(rows.at(18).value(1), QString("193.50 MPa"));
        QCOMPARE(rows.at(18).value(4), QString("0.75·0.6·430 = 193.50"));
        QVERIFY(enabled(&w, "save_excel_button"));
    }

    // Whole rows of the default case with a leg of 6, in English.
    void parallel_default_rows()
    {
        DialogRecorder dialogs;
        WeldParallelShearTorsionCalculator w;
        // The language is switched before Calculate so that the verdict is written in English too.
        // Changed afterwards, it would relabel the names and leave the verdict in Persian.
        choose(&w, "language_combo", 1);
        type_into(&w, "weld_size_edit", "6");
        click(&w, "calculate_button");
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows.at(0), (QStringList{"Weld Size (a)", "6.0 mm", "OK", "Input", "a = 6.0"}));
        QCOMPARE(rows.at(4), (QStringList{"Weld Length (L)", "100.0 mm", "OK", "b", "L = b = 100.0"}));
        QCOMPARE(rows.at(5), (QStringList{"Effective Length (Le)", "100.0 mm", "OK",
                                          "L, or β·L if L > 100a (at most 180a)", "L = 100.0 = 100.0"}));
        QCOMPARE(rows.at(8), (QStringList{"Number of Weld Lines (n)", "2", "OK", "Constant (2)", "n = 2"}));
        // The shown factors are rounded, the product is not made from them: 2 * 4.24 * 100 would
        // be 848.00, while the full throat of 4.242 gives 848.40.
        QCOMPARE(rows.at(10), (QStringList{"Weld Area (Aw)", "848.40 mm²", "OK", "n·te·Le", "2·4.24·100.0 = 848.40"}));
        QCOMPARE(rows.at(11).value(1), QString("19796000.00 mm⁴"));
        // The end at (50, -150): Futx = -Tu·1000·y/J, Futy = Tu·1000·x/J, one rotation.
        QCOMPARE(rows.at(13), (QStringList{"Torsional Stress X (Futx)", "151.55 MPa", "OK", "-Tu·1000·y/J",
                                           "-(20000.0)·1000·(-150.0)/19796000.00 = 151.55"}));
        QCOMPARE(rows.at(14), (QStringList{"Torsional Stress Y (Futy)", "50.52 MPa", "OK", "Tu·1000·x/J",
                                           "20000.0·1000·(50.0)/19796000.00 = 50.52"}));
        QCOMPARE(rows.at(17).value(3), QString("√((Futx + Fuvx)² + (Futy + Fuvy)²), largest at the line ends "
                                               "x = ±b/2, y = ±d/2"));
        // Both bracketed sums are written out, including the horizontal shear of 0.00: 151.55 and
        // 50.52 + 117.87 = 168.39, whose root of squares is 226.54.
        QCOMPARE(rows.at(17).value(4), QString("line end x = 50.0, y = -150.0: √((151.55 + 0.00)² + (50.52 + "
                                               "117.87)²) = 226.54"));
        QCOMPARE(rows.at(15), (QStringList{"Shear Stress X (Fuvx)", "0.00 MPa", "OK", "0 (No horizontal shear)",
                                           "Fuvx = 0"}));
        QCOMPARE(rows.at(16).value(1), QString("117.87 MPa"));
        QCOMPARE(rows.at(17).value(2), QString("Unsafe"));
    }

    // The length of a line is b in this window, so b is what crosses the limits of 100 a and 300
    // a. The cases stand on both sides of them: 600 and 1800 are still on the lower side, 1801 is
    // already past the cap.
    void parallel_long_lines_and_size_warnings_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("t");
        QTest::addColumn<QString>("Le");
        // The Formula Values cell tells which of the three rules gave the length: L unchanged,
        // beta times L, or 180 times a. At b 1800 and b 2400 the length is 1080.0 both times, and
        // this text is what tells the two apart.
        QTest::addColumn<QString>("Le_values");
        QTest::addColumn<QStringList>("expected");
        // a 6 on t 10: no size warning; b against 100 a = 600.
        QTest::newRow("b 600: not reduced") << "6" << "600" << "10" << "600.0 mm" << "L = 600.0 = 600.0"
                                            << QStringList{};
        // beta = 1.2 - 0.002 150 = 0.90; Le 810
        QTest::newRow("b 900: beta 0.90") << "6" << "900" << "10" << "810.0 mm" << "β·L = 0.90·900.0 = 810.0"
                                          << QStringList{"Weld length reduced by beta=0.90 due to L > 100a"};
        // beta = 1.2 - 0.002 300 = 0.60; Le 1080 = 180 a
        QTest::newRow("b 1800: beta 0.60") << "6" << "1800" << "10" << "1080.0 mm" << "β·L = 0.60·1800.0 = 1080.0"
                                           << QStringList{"Weld length reduced by beta=0.60 due to L > 100a"};
        // beyond 300 a the effective length stays 180 a = 1080 (not 0.6 2400 = 1440); 1080/2400 = 0.45
        // The warning names the cap, not a beta of the rule.
        QTest::newRow("b 2400: capped at 180 a")
            << "6" << "2400" << "10" << "1080.0 mm" << "180·a = 180·6.0 = 1080.0"
            << QStringList{"Weld length reduced to the effective length 180a (Le/L = 180a/L = 0.45) due to L > 300a"};
        // b 1801 just past 300 a: 0.6·1801 = 1080.6 > 1080, held at 180 a; 1080/1801 = 0.5997.
        QTest::newRow("b 1801: just past 300 a")
            << "6" << "1801" << "10" << "1080.0 mm" << "180·a = 180·6.0 = 1080.0"
            << QStringList{"Weld length reduced to the effective length 180a (Le/L = 180a/L = 0.60) due to L > 300a"};
        // a 12 on t 10: above t, then above t - 2 = 8
        QTest::newRow("a 12 on t 10") << "12" << "100" << "10" << "100.0 mm" << "L = 100.0 = 100.0"
                                      << QStringList{"Weld size exceeds plate thickness: 10.0 mm",
                                                     "Weld size too large. Maximum allowed: 8.0 mm"};
        // a 2.5 on t 2, b 300: minimum 3, above t, above the maximum t = 2, then
        // beta = 1.2 - 0.002 120 = 0.96 — four warnings in the rule order.
        QTest::newRow("a 2.5 on t 2, b 300: four warnings")
            << "2.5" << "300" << "2" << "288.0 mm" << "β·L = 0.96·300.0 = 288.0"
            << QStringList{"Weld size too small. Minimum required: 3.0 mm",
                           "Weld size exceeds plate thickness: 2.0 mm", "Weld size too large. Maximum allowed: 2.0 mm",
                           "Weld length reduced by beta=0.96 due to L > 100a"};
    }
    void parallel_long_lines_and_size_warnings()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, t);
        QFETCH(QString, Le);
        QFETCH(QString, Le_values);
        QFETCH(QStringList, expected);
        DialogRecorder dialogs;
        WeldParallelShearTorsionCalculator w;
        // Warnings keep the language of the calculation, so English has to be chosen before the
        // click for the expected texts to match.
        choose(&w, "language_combo", 1);
        type_into(&w, "weld_size_edit", a);
        type_into(&w, "dim_b_edit", b);
        type_into(&w, "thickness_edit", t);
        click(&w, "calculate_button");
        QCOMPARE(row_named(w.results_table, "Effective Length (Le)").value(1), Le);
        QCOMPARE(row_named(w.results_table, "Effective Length (Le)").value(4), Le_values);
        QCOMPARE(warnings(w.results_table), expected);
        // The word "reduced" occurs in the beta warning and in the cap warning, so one filter
        // covers both. The expected status of the length row is derived from the warnings of the
        // case and needs no column of its own.
        const bool reduced = !expected.filter("reduced").isEmpty();
        QCOMPARE(row_named(w.results_table, "Weld Length (L)").value(2), QString(reduced ? "Warning" : "OK"));
        // The filter is case-sensitive and takes the size warnings, not those that begin with
        // "Weld length". In the case of a 12 on t 10 the size row is "Warning" and the length row
        // stays "OK".
        QCOMPARE(row_named(w.results_table, "Weld Size (a)").value(2),
                 QString(expected.filter("Weld size").isEmpty() ? "OK" : "Warning"));
    }

    void parallel_small_weld_on_a_long_line_in_persian()
    {
        // a 3, b 400, d 300, Puy 50, Tu 0: minimum 5 (t 10); beta = 1.2 - 0.002 133.33 = 0.93;
        // Le = 373.33, Aw = 2 2.121 373.33 = 1583.68, sigma = 50000/1583.68 = 31.57.
        DialogRecorder dialogs;
        // The window is left in Persian for the calculation and is switched to English at the end,
        // to see which cells follow.
        WeldParallelShearTorsionCalculator w;
        type_into(&w, "weld_size_edit", "3");
        type_into(&w, "dim_b_edit", "400");
        type_into(&w, "shear_force_edit", "50");
        // Without torsion the two torsional stresses are zero and the total is the vertical shear
        // alone, which is why the hand calculation above needs neither J nor the distance d.
        type_into(&w, "torsion_moment_edit", "0");
        click(&w, "calculate_button");
        const auto rows = table_rows(w.results_table);
        // 19 fixed rows and two warnings, one for the size and one for the length. The statuses of
        // row 0 and row 4 below belong to these two.
        QCOMPARE(rows.size(), std::size_t(21));
        QCOMPARE(rows.at(0).value(2), QString("Warning"));
        QCOMPARE(rows.at(4).value(2), QString("Warning"));
        QCOMPARE(rows.at(5).value(1), QString("373.3 mm"));
        QCOMPARE(rows.at(17).value(1), QString("31.57 MPa"));
        QCOMPARE(rows.at(17).value(2), QString("ایمن"));
        QCOMPARE(rows.at(19), (QStringList{"Warning 1", "اندازه جوش خیلی کوچک است. حداقل مورد نیاز: 5.0 میلی\u200cمتر",
                                           "Warning", "", ""}));
        QCOMPARE(rows.at(20).value(1), QString("طول جوش با ضریب بتا=0.93 کاهش یافت زیرا L > 100a"));
        // English relabels the 19 names; verdict and warnings keep their language.
        choose(&w, "language_combo", 1);
        // Read again without a new calculation: the change of language works on the table that is
        // already there.
        const auto english = table_rows(w.results_table);
        QCOMPARE(english.at(17).value(0), QString("Total Stress (σ_total)"));
        QCOMPARE(english.at(17).value(2), QString("ایمن"));
        QCOMPARE(english.at(19).value(0), QString("Warning 1"));
        // Compared with the text from before the switch, so the check holds whatever the Persian
        // wording is.
        QCOMPARE(english.at(19).value(1), rows.at(19).value(1));
        QCOMPARE(table_headers(w.results_table).at(4), QString("Formula Values"));
    }

    // A negative size is corrected while it is being typed, before Calculate is reached.
    void parallel_negative_size_is_replaced_by_zero()
    {
        DialogRecorder dialogs;
        WeldParallelShearTorsionCalculator w;
        // A valid size first, to have the button enabled. Its being disabled at the end is then
        // the effect of the replaced value and not the opening state.
        type_into(&w, "weld_size_edit", "6");
        QVERIFY(enabled(&w, "calculate_button"));
        type_into(&w, "weld_size_edit", "-2");
        QCOMPARE(w.entries["weld_size"]->text(), QString("0"));
        // Exactly one box: putting "0" into the field changes the text once more, and that change
        // must not raise a second message.
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("خطا"));
        QCOMPARE(dialogs.last().text, QString("اندازه جوش نمی\u200cتواند منفی باشد."));
        QVERIFY(!enabled(&w, "calculate_button"));
        // A text that is no number is left alone.
        type_into(&w, "weld_size_edit", "x");
        QCOMPARE(w.entries["weld_size"]->text(), QString("x"));
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
    }

    // A chain of states in one window. Each step leaves the fields for the next, so a step cannot
    // be moved without checking what the later ones rely on.
    void parallel_validation_rules()
    {
        DialogRecorder dialogs;
        WeldParallelShearTorsionCalculator w;
        type_into(&w, "weld_size_edit", "6");
        type_into(&w, "shear_force_edit", "0");
        type_into(&w, "torsion_moment_edit", "0");
        // One of the two loads has to differ from zero. The weld size is valid at this point, so
        // the loads alone keep the button off.
        QVERIFY(!enabled(&w, "calculate_button"));
        type_into(&w, "torsion_moment_edit", "");
        QVERIFY(!enabled(&w, "calculate_button"));  // empty counts 0
        type_into(&w, "shear_force_edit", "10");
        QVERIFY(enabled(&w, "calculate_button"));
        // The empty torsion passes validation and fails to read at Calculate.
        click(&w, "calculate_button");
        QCOMPARE(dialogs.last().text, QString("خطا در محاسبات: «گشتاور پیچشی (Tu, kN-mm)» خالی است: عددی وارد کنید."));
        QCOMPARE(table_rows(w.results_table).size(), std::size_t(1));
        QCOMPARE(table_rows(w.results_table).at(0).value(0), QString("خطا"));
        // Puts the torsion back, since the empty field would make the next calculation fail again.
        type_into(&w, "torsion_moment_edit", "20000");
        // The thickness is not read while ignored.
        type_into(&w, "thickness_edit", "x");
        // An unreadable thickness disables Calculate until the box below takes the field out of
        // use.
        QVERIFY(!enabled(&w, "calculate_button"));
        set_check(&w, "ignore_thickness", true);
        QVERIFY(!enabled(&w, "thickness_edit"));
        QVERIFY(enabled(&w, "calculate_button"));
        // Far above the default plate of 10 mm. With the thickness ignored it must draw no size
        // warning, which the empty list after the calculation confirms.
        type_into(&w, "weld_size_edit", "50");
        click(&w, "calculate_button");
        QCOMPARE(warnings(w.results_table), QStringList{});
        // The thickness row says "Ignored" in place of the value, whereas the fillet window goes
        // on showing the typed number and puts the word in the status. These cells stay in English
        // while the label is Persian.
        QCOMPARE(table_rows(w.results_table).at(3),
                 (QStringList{"ضخامت ورق (t)", "Ignored", "OK", "Input", "Ignored"}));
        // The custom Fue needs a positive number while its box is on.
        set_check(&w, "use_custom_fue", true);
        // The custom strength replaces the one from the list, so the list is switched off. The two
        // must not both be open as sources of Fue.
        QVERIFY(!enabled(&w, "electrode_combo"));
        type_into(&w, "custom_fue_edit", "0");
        QVERIFY(!enabled(&w, "calculate_button"));
        type_into(&w, "custom_fue_edit", "490");
        click(&w, "calculate_button");
        // 0.75 * 0.6 * 490 = 220.5
        QCOMPARE(table_rows(w.results_table).at(18).value(1), QString("220.50 MPa"));
    }

    void parallel_language_switch_reset_and_export()
    {
        DialogRecorder dialogs;
        WeldParallelShearTorsionCalculator w;
        // Called directly because the export button is disabled until there is a result. The
        // refusal comes in the language of the window.
        w.export_table();
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().title, QString("هشدار"));
        QCOMPARE(dialogs.last().text, QString("هیچ نتیجه\u200cای برای خروجی وجود ندارد. لطفاً ابتدا محاسبه کنید."));
        // 12 on the default plate of 10 mm breaks both upper size rules, which gives two warnings
        // whose language can be followed from the screen into the file.
        type_into(&w, "weld_size_edit", "12");
        choose(&w, "electrode_combo", 2);
        click(&w, "calculate_button");
        // E80: 0.75 * 0.6 * 550 = 247.5; Persian warnings.
        QCOMPARE(table_rows(w.results_table).at(18).value(1), QString("247.50 MPa"));
        QCOMPARE(warnings(w.results_table),
                 (QStringList{"اندازه جوش از ضخامت ورق بیشتر است: 10.0 میلی\u200cمتر",
                              "اندازه جوش خیلی بزرگ است. حداکثر مجاز: 8.0 میلی\u200cمتر"}));
        choose(&w, "language_combo", 1);
        // Filling the list again in the new language puts the selection back on its first entry.
        // The table still shows the result for E80, and a new calculation would use E60.
        QCOMPARE(w.combos["electrode"]->currentIndex(), 0);  // refilled: E60
        QCOMPARE(w.calculate_button->text(), QString("Calculate"));
        // The export writes the headers and names of the save's language.
        const QString path = QDir(out_.path()).filePath("parallel");
        dialogs.clear();
        dialogs.save_answers << path;
        click(&w, "save_excel_button");
        // The texts of the dialog follow the language chosen now, not the one of the calculation.
        QCOMPARE(dialogs.save_requests.at(0).title, QString("Save Excel File"));
        QCOMPARE(dialogs.last().title, QString("Success"));
        QCOMPARE(dialogs.last().text, "Table exported successfully to " + QDir::toNativeSeparators(path) + ".xlsx");
        const auto rows = kelvaron::test::read_workbook(path + ".xlsx").at(0).rows();
        QCOMPARE(rows.at(0), (QStringList{"Parameter", "Value", "Status", "Formula", "Formula Values"}));
        QCOMPARE(rows.at(1).value(0), QString("Weld Size (a)"));
        QCOMPARE(rows.at(1).value(2), QString("Warning"));
        // Position 18 in the file is position 17 in the table, since the header takes the first
        // line. The warnings likewise move from 19 and 20 to 20 and 21.
        QCOMPARE(rows.at(18).value(0), QString("Total Stress (σ_total)"));
        // te 8.484, J 39592000, Aw 1696.8: sqrt(75.77² + (25.26 + 58.93)²) = 113.43 <= 247.5
        // The verdict and the warnings, Persian on the screen, are saved in
        // English like every other cell.
        QCOMPARE(rows.at(18).value(2), QString("Safe"));
        // The save translates a copy: on the screen the verdict and the warnings are still the
        // Persian ones.
        QCOMPARE(table_rows(w.results_table).at(17).value(2), QString("ایمن"));
        QCOMPARE(rows.at(20).value(0), QString("Warning 1"));
        QCOMPARE(rows.at(20).value(1), QString("Weld size exceeds plate thickness: 10.0 mm"));
        QCOMPARE(warnings(w.results_table).value(0), QString("اندازه جوش از ضخامت ورق بیشتر است: 10.0 میلی\u200cمتر"));
        // Reset: the defaults, no rows, no held result, no export.
        click(&w, "clear_button");
        QCOMPARE(w.clear_button->text(), QString("Reset"));
        QCOMPARE(w.entries["weld_size"]->text(), QString("0"));
        // Reset leaves the table without rows, unlike the opening state with its 19 rows.
        QCOMPARE(w.results_table->rowCount(), 0);
        QVERIFY(!w.results_table_data.held);
        QVERIFY(!enabled(&w, "save_excel_button"));
        QVERIFY(!enabled(&w, "calculate_button"));
        // The language is not among the things that are reset.
        QCOMPARE(w.language, QString("en"));
    }

    // ------------------------------------------------ weld stress windows

    void stress_windows_open_from_the_catalogue()
    {
        // One line per window: the name used for both the unit and the class, the rows before a
        // calculation, whether Calculate is enabled on opening, and the title. The torsion window
        // is the one that cannot calculate yet, because its weld size starts at 0.
        const struct {
            const char* unit;
            int rows;
            bool calculates;
            const char* title;
        } windows[] = {
            {"WeldShearBendingStressCalculator", 13, true, "محاسبه تنش برشی و خمشی جوش"},
            {"WeldShearTorsionStressCalculator", 21, false, "محاسبه تنش برشی و پیچشی جوش"},
            {"WeldTensionBendingStressCalculator", 13, true, "محاسبه تنش کششی و خمشی جوش"},
        };
        for (const auto& c : windows) {
            // Lets pending events run before the next window is built, so that nothing left over
            // from the one before is handled in the middle of its checks.
            QTest::qWait(0);
            DialogRecorder dialogs;
            std::unique_ptr<QMainWindow> w(kelvaron::create_window({"Connection/Welded", c.unit, c.unit}));
            QVERIFY2(w, c.unit);
            QCOMPARE(w->windowTitle(), QString(c.title));
            QVERIFY2(dialogs.messages.empty(), c.unit);  // the pictures are there
            // The windows are of three classes and are held as plain QMainWindow here, so their
            // widgets are found by object name and not through members.
            QCOMPARE(w->findChild<QTableWidget*>("results_table")->rowCount(), c.rows);
            QCOMPARE(enabled(w.get(), "calculate_button"), c.calculates);
            QVERIFY(enabled(w.get(), "save_excel_button"));  // always: it answers for itself
            QCOMPARE(w->findChild<QPushButton*>("save_excel_button")->text(), QString("خروجی جدول"));
            QCOMPARE(table_headers(w->findChild<QTableWidget*>("results_table")),
                     (QStringList{"پارامتر", "مقدار", "وضعیت", "فرمول", "مقدار عددی"}));
        }
        DialogRecorder dialogs;
        WeldTensionBendingStressCalculator tension;
        QCOMPARE(tension.findChild<QLabel*>("description_label")->text(),
                 QString("محاسبه تنش\u200cهای ناشی از نیروی کششی و ممان خمشی"));
        // This window has no guide picture: the pointer is null, so code common to the three
        // windows has to test it before use.
        QVERIFY(!tension.guide_image);
        choose(&tension, "language_combo", 1);
        QCOMPARE(tension.findChild<QLabel*>("description_label")->text(),
                 QString("Calculates stresses due to tension force and bending moment"));
        WeldShearTorsionStressCalculator torsion;
        QCOMPARE(torsion.clear_button->text(), QString("ریست"));
    }

    // Hand calculations for a single vertical weld. The shear stress uses the effective length,
    // while the bending stress uses the full length; the L 800 case makes the difference visible,
    // 31.57 from 746.67 mm against 44.20 from 800 mm.
    void shear_bending_cases_data()
    {
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QStringList>("on");
        // Four cells in this order. The first two are the parts, the third is the root of the sum
        // of their squares, and the last is the verdict against 193.50.
        QTest::addColumn<QStringList>("expected");  // sigma_v, sigma_m, total, verdict
        // Warnings in the order of the table. The statuses and the formula text of the length rows
        // are worked out from this list in the test function.
        QTest::addColumn<QStringList>("warned");
        // te 4.242; Aw = n te Le; I = n te L³/12; sigma_m = M 1000 (L/2) / I.
        // Defaults: Aw 1272.6, sigma_v 78.58; I 9544500, sigma_m 2e7 150 / I = 314.32; sqrt: 323.99
        QTest::newRow("defaults") << Typed{} << QStringList{}
                                  << QStringList{"78.58 MPa", "314.32 MPa", "323.99 MPa", "Unsafe"} << QStringList{};
        // M 5000: sigma_m = 5e6 150 / 9544500 = 78.58; sqrt(2) 78.58 = 111.13
        QTest::newRow("manual M 5000") << Typed{{"moment", "5000"}} << QStringList{"manual_moment"}
                                       << QStringList{"78.58 MPa", "78.58 MPa", "111.13 MPa", "Safe"} << QStringList{};
        // n 2 halves both: 39.29, 157.16, 162.00
        QTest::newRow("n 2") << Typed{{"weld_lines", "2"}} << QStringList{"multiple_weld_lines"}
                             << QStringList{"39.29 MPa", "157.16 MPa", "162.00 MPa", "Safe"} << QStringList{};
        // n 1.5 is used as typed: 78.58 / 1.5 = 52.39, 314.32 / 1.5 = 209.54, 215.99
        QTest::newRow("n 1.5") << Typed{{"weld_lines", "1.5"}} << QStringList{"multiple_weld_lines"}
                               << QStringList{"52.39 MPa", "209.54 MPa", "215.99 MPa", "Unsafe"} << QStringList{};
        // L 800: beta = 1.2 - 0.002 133.33 = 0.9333, Le 746.67; sigma_v = 100000 / (4.242 746.67) = 31.57;
        // sigma_m from the full L: 2e7 400 / (4.242 800³/12) = 44.20; sqrt: 54.32
        QTest::newRow("L 800: beta") << Typed{{"weld_length", "800"}} << QStringList{}
                                     << QStringList{"31.57 MPa", "44.20 MPa", "54.32 MPa", "Safe"}
                                     << QStringList{"Weld length reduced by beta=0.93 due to L > 100a"};
        // L 1800 = 300 a: beta = 1.2 - 0.002 300 = 0.60, Le 1080 = 180 a, reduced by the rule;
        // sigma_v = 100000 / (4.242 1080) = 21.83; sigma_m = 2e7 900 / (4.242 1800³/12) = 8.73; 23.51
        QTest::newRow("L 1800: beta 0.60") << Typed{{"weld_length", "1800"}} << QStringList{}
                                           << QStringList{"21.83 MPa", "8.73 MPa", "23.51 MPa", "Safe"}
                                           << QStringList{"Weld length reduced by beta=0.60 due to L > 100a"};
        // L 1801 past 300 a: 0.6 1801 = 1080.6 held at 180 a = 1080 (Le/L = 1080/1801 = 0.5997);
        // sigma_m = 2e7 900.5 / (4.242 1801³/12) = 8.72; 23.51. The length is warned, not "OK".
        QTest::newRow("L 1801: capped at 180 a")
            << Typed{{"weld_length", "1801"}} << QStringList{}
            << QStringList{"21.83 MPa", "8.72 MPa", "23.51 MPa", "Safe"}
            << QStringList{"Weld length reduced to the effective length 180a (Le/L = 180a/L = 0.60) due to L > 300a"};
        // With a 8 the cap is 300 a = 2400 and Le 180 a = 1440: L 3000 gives
        // Le/L = 0.48; te 5.656, sigma_v = 1e5 / (5.656 1440) = 12.28;
        // sigma_m = 2e7 1500 / (5.656 3000³/12) = 2.36; 12.50
        QTest::newRow("a 8, L 3000: capped at 180 a")
            << Typed{{"weld_size", "8"}, {"weld_length", "3000"}} << QStringList{}
            << QStringList{"12.28 MPa", "2.36 MPa", "12.50 MPa", "Safe"}
            << QStringList{"Weld length reduced to the effective length 180a (Le/L = 180a/L = 0.48) due to L > 300a"};
        // d 0: no moment
        QTest::newRow("d 0") << Typed{{"distance", "0"}} << QStringList{}
                             << QStringList{"78.58 MPa", "0.00 MPa", "78.58 MPa", "Safe"} << QStringList{};
        // a 2.5 on t 2, L 300: minimum 3, above t, above the maximum 2, beta = 1.2 - 0.002 120 = 0.96;
        // te 1.7675, Le 288: sigma_v 196.45; sigma_m = 2e7 150 / (1.7675 300³/12) = 754.36; sqrt: 779.52
        QTest::newRow("four warnings") << Typed{{"weld_size", "2.5"}, {"thickness", "2"}} << QStringList{}
                                       << QStringList{"196.45 MPa", "754.36 MPa", "779.52 MPa", "Unsafe"}
                                       << QStringList{"Weld size too small. Minimum required: 3.0 mm",
                                                      "Weld size exceeds plate thickness: 2.0 mm",
                                                      "Weld size too large. Maximum allowed: 2.0 mm",
                                                      "Weld length reduced by beta=0.96 due to L > 100a"};
        // L 23 < 4 a = 24: too short. Aw = 4.242 23 = 97.566: sigma_v 1024.95; I = 4.242 23³/12 = 4301.03:
        // sigma_m = 2e7 11.5 / I = 53475.51; sqrt: 53485.33
        QTest::newRow("L 23: too short") << Typed{{"weld_length", "23"}} << QStringList{}
                                         << QStringList{"1024.95 MPa", "53475.51 MPa", "53485.33 MPa", "Unsafe"}
                                         << QStringList{"Weld length too short. Minimum required: 24.0 mm"};
        // L 24 = 4 a passes: sigma_v = 1e5 / (4.242 24) = 982.24; sigma_m = 2e7 12 / (4.242 24³/12) = 49112.05
        QTest::newRow("L 24: long enough") << Typed{{"weld_length", "24"}} << QStringList{}
                                           << QStringList{"982.24 MPa", "49112.05 MPa", "49121.88 MPa", "Unsafe"}
                                           << QStringList{};
        // L 600 = 100 a is not reduced: sigma_v = 1e5 / (4.242 600) = 39.29; sigma_m = 2e7 300 / (4.242 600³/12) = 78.58; sqrt: 87.85
        QTest::newRow("L 600: not reduced") << Typed{{"weld_length", "600"}} << QStringList{}
                                            << QStringList{"39.29 MPa", "78.58 MPa", "87.85 MPa", "Safe"}
                                            << QStringList{};
    }
    // Besides the stresses this derives the statuses of the size and length rows from the expected
    // warnings, so a case cannot state a warning without its row being marked.
    void shear_bending_cases()
    {
        QFETCH(Typed, typed);
        QFETCH(QStringList, on);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, warned);
        DialogRecorder dialogs;
        // The language is left as the window opens. The expected verdicts and warnings are
        // nevertheless English: here they do not follow the language of the labels.
        WeldShearBendingStressCalculator w;
        for (const QString& box : on) set_check(&w, box, true);
        for (const auto& [name, text] : typed) type_into(&w, name + "_edit", text);
        click(&w, "calculate_button");
        QVERIFY(dialogs.messages.empty());
        const auto rows = table_rows(w.results_table);
        // 13 fixed rows plus the warnings. The sizes are cast to int because size() of the vector
        // is unsigned and QCOMPARE wants both sides of one type.
        QCOMPARE(int(rows.size()), 13 + int(warned.size()));
        QCOMPARE((QStringList{rows[9][1], rows[10][1], rows[11][1], rows[11][2]}), expected);
        QCOMPARE(warnings(w.results_table), warned);
        QCOMPARE(rows[0][2], QString(warned.filter("Weld size").isEmpty() ? "OK" : "Warning"));
        // The length as typed is marked for a line that is too short as well as for one that was
        // reduced, since both texts begin with "Weld length".
        QCOMPARE(rows[1][2], QString(warned.filter("Weld length").isEmpty() ? "OK" : "Warning"));
        // The effective length is marked for a reduction alone. At L 23 the typed length has a
        // warning, but all of it is effective and this row stays "OK".
        QCOMPARE(rows[2][2], QString(warned.filter("reduced").isEmpty() ? "OK" : "Warning"));
        // The cap has to be tested first, because its warning contains "reduced" too and would
        // otherwise be taken for the beta rule. What is left is beta when something was reduced,
        // and plain L when nothing was.
        QCOMPARE(rows[2][3], QString(!warned.filter("180a").isEmpty()      ? "180·a (L > 300a)"
                                     : warned.filter("reduced").isEmpty() ? "L"
                                                                          : "β·L"));
        // A fractional count is used as typed and shown rounded.
        if (typed.contains({"weld_lines", "1.5"})) {
            // The cell shows 2, but the stress of 52.39 comes from 1.5 lines; two lines would give
            // 39.29, as in the "n 2" case. The shown formula therefore does not reproduce the
            // shown value for a fractional count.
            QCOMPARE(rows[6][1], QString("2"));
            QCOMPARE(rows[9][4], QString("100.0·1000/(2·4.24·300.0)"));
        }
    }

    // Row texts of the defaults, then the switches and the validation, all in one window. The
    // later steps depend on what the earlier ones left in the fields.
    void shear_bending_rows_and_fields()
    {
        DialogRecorder dialogs;
        WeldShearBendingStressCalculator w;
        choose(&w, "language_combo", 1);
        click(&w, "calculate_button");
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows[0], (QStringList{"Weld Size (a)", "6.0 mm", "OK", "Input", "6.0"}));
        // The moment is the force times its distance, 100 * 200 = 20000, as long as the manual box
        // is off. Further down the same row reads "Input" with the typed moment.
        QCOMPARE(rows[4], (QStringList{"Moment (M)", "20000.0 kN-mm", "OK", "P·d", "100.0·200.0"}));
        QCOMPARE(rows[5], (QStringList{"Plate Thickness (t)", "10.0 mm", "OK", "Input", "10.0"}));
        QCOMPARE(rows[6], (QStringList{"Number of Weld Lines (n)", "1", "OK", "Input", "1"}));
        QCOMPARE(rows[7], (QStringList{"Effective Throat (te)", "4.24 mm", "OK", "0.707·a", "0.707·6.0"}));
        QCOMPARE(rows[8], (QStringList{"Electrode Strength (Fue)", "430 MPa", "OK", "Input or E60/E70/E80", "430"}));
        QCOMPARE(rows[9], (QStringList{"Shear Stress (σ_v)", "78.58 MPa", "OK", "P·1000/(n·te·Le)",
                                       "100.0·1000/(1·4.24·300.0)"}));
        // 150.0 is half the weld length, the distance from its middle to the end. The length under
        // the cube is the full one, not the effective one.
        QCOMPARE(rows[10], (QStringList{"Bending Stress (σ_m)", "314.32 MPa", "OK", "M·1000·c/(n·te·L³/12)",
                                        "20000.0·1000·150.0/(1·4.24·300.0³/12)"}));
        QCOMPARE(rows[11], (QStringList{"Total Stress (σ_total)", "323.99 MPa", "Unsafe", "√(σ_m² + σ_v²)",
                                        "√(314.32² + 78.58²)"}));
        // The status column of this row holds a note on where the value comes from, not a verdict;
        // the verdict stands in the total stress row.
        QCOMPARE(rows[12], (QStringList{"Allowable Stress", "193.50 MPa", "From φ·0.6·Fue", "φ·0.6·Fue", "0.75·0.6·430"}));
        // The moment field is switched on with its box, the distance off.
        QVERIFY(!enabled(&w, "moment_edit"));
        set_check(&w, "manual_moment", true);
        QVERIFY(enabled(&w, "moment_edit"));
        QVERIFY(!enabled(&w, "distance_edit"));
        // A negative distance would be refused if it were read. The button stays enabled, so
        // validation skips a field that is switched off.
        type_into(&w, "distance_edit", "-5");  // not read while switched off
        QVERIFY(enabled(&w, "calculate_button"));
        type_into(&w, "moment_edit", "5000");
        click(&w, "calculate_button");
        QCOMPARE(table_rows(w.results_table)[4], (QStringList{"Moment (M)", "5000.0 kN-mm", "OK", "Input", "5000.0"}));
        // E70 and the thickness ignored: 0.75 0.6 490 = 220.50.
        choose(&w, "electrode_combo", 1);
        set_check(&w, "ignore_thickness", true);
        // Chosen to break each upper size limit if the plate still counted. The length of 300 is
        // above 4 * 50 = 200 and far below 100 * 50, so no length rule interferes with the empty
        // list expected below.
        type_into(&w, "weld_size_edit", "50");
        click(&w, "calculate_button");
        QCOMPARE(table_rows(w.results_table)[5], (QStringList{"Plate Thickness (t)", "Ignored", "OK", "Ignored", "Ignored"}));
        QCOMPARE(table_rows(w.results_table)[12][4], QString("0.75·0.6·490"));
        QCOMPARE(warnings(w.results_table), QStringList{});
        // Validation: a negative force or a weld-line count below 1 disables Calculate.
        type_into(&w, "shear_force_edit", "-1");
        QVERIFY(!enabled(&w, "calculate_button"));
        // Zero is an accepted force in this window. The limit lies below it, not at it.
        type_into(&w, "shear_force_edit", "0");
        QVERIFY(enabled(&w, "calculate_button"));
        set_check(&w, "multiple_weld_lines", true);
        // Just under the smallest count of 1. The field is read because its box was switched on in
        // the step before.
        type_into(&w, "weld_lines_edit", "0.9");
        QVERIFY(!enabled(&w, "calculate_button"));
        // An empty count is 1 for validation and no number for the calculation.
        type_into(&w, "weld_lines_edit", "");
        QVERIFY(enabled(&w, "calculate_button"));
        dialogs.clear();
        click(&w, "calculate_button");
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text, QString::fromUtf8("Calculation Error: “Number of Weld Lines (n)” is empty: type a number."));
        // The table row carries the bare reason, while the message box puts "Calculation Error: "
        // in front of it. The two texts must not be compared with each other.
        QCOMPARE(table_rows(w.results_table),
                 (std::vector<QStringList>{{"Error", QString::fromUtf8("“Number of Weld Lines (n)” is empty: type a number."), "", "", ""}}));
        QVERIFY(!w.results_table_data.held);
    }

    // Three calculations in one window followed by a long weld. Where the shear window takes a
    // root of squares, this one adds the two stresses, since both act in the same direction.
    void tension_bending_cases()
    {
        DialogRecorder dialogs;
        WeldTensionBendingStressCalculator w;
        choose(&w, "language_combo", 1);
        click(&w, "calculate_button");
        // sigma_t 78.58 + sigma_m 314.32 = 392.90 (a plain sum)
        auto rows = table_rows(w.results_table);
        QCOMPARE(rows[9], (QStringList{"Tensile Stress (σ_t)", "78.58 MPa", "OK", "P·1000/(n·te·Le)",
                                       "100.0·1000/(1·4.24·300.0)"}));
        // With the same parts of 314.32 and 78.58 the shear window reports 323.99. The plain sum
        // of 392.90 is what sets this window apart.
        QCOMPARE(rows[11], (QStringList{"Total Stress (σ_total)", "392.90 MPa", "Unsafe", "σ_m + σ_t",
                                        "314.32 + 78.58"}));
        QCOMPARE(rows[4], (QStringList{"Moment (M)", "20000.0 kN-mm", "OK", "P·e", "100.0·200.0"}));
        // With the box for several lines off, the formula cell reads "1"; with the box on it reads
        // "Input", even if the count is still 1. The last row check of this kind below shows the
        // second form.
        QCOMPARE(rows[6], (QStringList{"Number of Weld Lines (n)", "1", "OK", "1", "1"}));
        // P 20, e 50: M 1000; sigma_t = 20000 / 1272.6 = 15.72, sigma_m = 1e6 150 / 9544500 = 15.72; 31.43
        type_into(&w, "tension_force_edit", "20");
        type_into(&w, "eccentricity_edit", "50");
        click(&w, "calculate_button");
        rows = table_rows(w.results_table);
        QCOMPARE(rows[4][1], QString("1000.0 kN-mm"));
        // The total is made from the full values: 15.7159 + 15.7159 = 31.43. Adding the rounded
        // 15.72 twice would give 31.44.
        QCOMPARE(rows[11][1], QString("31.43 MPa"));
        QCOMPARE(rows[11][2], QString("Safe"));
        // The manual moment 20000 with P 100 gives the defaults' stresses, c still L/2.
        type_into(&w, "tension_force_edit", "100");
        // The eccentricity field still holds 50, which with a force of 100 would make a moment of
        // 5000. The stresses of the defaults come back because the typed 20000 takes its place.
        set_check(&w, "manual_moment", true);
        type_into(&w, "moment_edit", "20000");
        set_check(&w, "multiple_weld_lines", true);
        click(&w, "calculate_button");
        rows = table_rows(w.results_table);
        QCOMPARE(rows[10][4], QString("20000.0·1000·150.0/(1·4.24·300.0³/12)"));
        QCOMPARE(rows[11][1], QString("392.90 MPa"));
        QCOMPARE(rows[6], (QStringList{"Number of Weld Lines (n)", "1", "OK", "Input", "1"}));
        // L 1801 past 300 a: Le held at 180 a = 1080, and the length is warned.
        // sigma_t = 1e5 / (4.242 1080) = 21.83, sigma_m = 2e7 900.5 / (4.242 1801³/12)
        // = 8.72; 8.72 + 21.83 = 30.55.
        type_into(&w, "weld_length_edit", "1801");
        click(&w, "calculate_button");
        rows = table_rows(w.results_table);
        // The typed length keeps its value and formula and gets the warning in its status; the
        // shortened value appears in the next row.
        QCOMPARE(rows[1], (QStringList{"Weld Length (L)", "1801.0 mm", "Warning", "Input", "1801.0"}));
        QCOMPARE(rows[2], (QStringList{"Effective Length (Le)", "1080.0 mm", "Warning", "180·a (L > 300a)",
                                       "1080.0"}));
        QCOMPARE(rows[11][1], QString("30.55 MPa"));
        QCOMPARE(warnings(w.results_table),
                 QStringList{"Weld length reduced to the effective length 180a (Le/L = 180a/L = 0.60) due to L > 300a"});
    }

    // A group of three welds forming a C: two flanges and a web, treated as one line of 500 mm.
    // Distances are measured from the centroid, so the flange tip lies at 100 - 20 = 80, and the
    // eccentricity moves that point and with it the vertical torsional stress.
    void c_group_cases_data()
    {
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QStringList>("on");
        // The order is that of the test function and not of the table, where the torsional stress
        // stands before the two shear stresses.
        QTest::addColumn<QStringList>("expected");  // Aw, Fuvx, Fuvy, Futy, total, verdict
        // The tip that is reported as the most stressed one. Its x is 80 with the calculated
        // eccentricity and 100 - 40 = 60 with the typed one.
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("warned");
        // a 6: te 4.242, L = 2 100 + 300 = 500 (100 a = 600: not reduced), e = 100²/500 = 20;
        // J = 4.242 (500³/12 - 100² 400²/500) = 30613100; one group: Aw = te Le = 2121.00 (not 2 te Le);
        // Fuvx = 100000/2121 = 47.15; Tu counter-clockwise stresses (x, y) by Tu·1000·(-y, x)/J:
        // at the lower flange tip (80, -150) Futx 98.00, Futy 52.27, sqrt(145.15² + 52.27²) =
        // 154.27 (a doubled area would give 132.33); the upper tip (80, 150) carries only
        // sqrt((47.15 - 98.00)² + 52.27²) = 72.92, so the lower one is named.
        QTest::newRow("defaults") << Typed{{"weld_size", "6"}} << QStringList{}
                                  << QStringList{"2121.00 mm²", "47.15 MPa", "0.00 MPa", "52.27 MPa", "154.27 MPa", "Safe"}
                                  << "flange tip x = 80.0, y = -150.0" << QStringList{};
        // Puy 50: Fuvy 23.57; sqrt(145.15² + (23.57 + 52.27)²) = 163.76
        QTest::newRow("Puy 50") << Typed{{"weld_size", "6"}, {"shear_force_y", "50"}} << QStringList{"shear_force_y_use"}
                                << QStringList{"2121.00 mm²", "47.15 MPa", "23.57 MPa", "52.27 MPa", "163.76 MPa", "Safe"}
                                << "flange tip x = 80.0, y = -150.0" << QStringList{};
        // Pux -100: the lower tip (80, -150) gives sqrt((98 - 47.15)² + 52.27²) = 72.92, the upper
        // tip (80, 150) sqrt((-98 - 47.15)² + 52.27²) = 154.27: the upper one is named.
        QTest::newRow("Pux -100: the other tip")
            << Typed{{"weld_size", "6"}, {"shear_force_x", "-100"}} << QStringList{}
            << QStringList{"2121.00 mm²", "-47.15 MPa", "0.00 MPa", "52.27 MPa", "154.27 MPa", "Safe"}
            << "flange tip x = 80.0, y = 150.0" << QStringList{};
        // a 4: te 2.828; 500 > 400: beta = 1.2 - 0.002 125 = 0.95, Le 475, Aw 1343.30, Fuvx 74.44;
        // J 20408733.33: Futx 147.00, Futy 78.40; sqrt(221.44² + 78.40²) = 234.91
        QTest::newRow("a 4") << Typed{{"weld_size", "4"}} << QStringList{}
                             << QStringList{"1343.30 mm²", "74.44 MPa", "0.00 MPa", "78.40 MPa", "234.91 MPa", "Unsafe"}
                             << "flange tip x = 80.0, y = -150.0"
                             << QStringList{"Weld size too small. Minimum required: 5.0 mm",
                                            "Weld length reduced by beta=0.95 due to L > 100a"};
        // e typed 40: xA 60, Futy 2e7 60 / J = 39.20; J unchanged; sqrt(145.15² + 39.20²) = 150.34
        QTest::newRow("e 40") << Typed{{"weld_size", "6"}, {"eccentricity", "40"}} << QStringList{"manual_eccentricity"}
                              << QStringList{"2121.00 mm²", "47.15 MPa", "0.00 MPa", "39.20 MPa", "150.34 MPa", "Safe"}
                              << "flange tip x = 60.0, y = -150.0" << QStringList{};
    }
    // The labels are in Persian and rows are taken by position, while the verdicts and warnings of
    // this window are English.
    void c_group_cases()
    {
        QFETCH(Typed, typed);
        QFETCH(QStringList, on);
        QFETCH(QStringList, expected);
        QFETCH(QString, where);
        QFETCH(QStringList, warned);
        DialogRecorder dialogs;
        WeldShearTorsionStressCalculator w;
        // Boxes before text, the reverse of fillet_worked_cases. The fields for the Y shear and
        // the eccentricity are thus already switched on when they are filled.
        for (const QString& box : on) set_check(&w, box, true);
        for (const auto& [name, text] : typed) type_into(&w, name + "_edit", text);
        click(&w, "calculate_button");
        QVERIFY(dialogs.messages.empty());
        const auto rows = table_rows(w.results_table);
        QCOMPARE(int(rows.size()), 21 + int(warned.size()));
        // Area, the two shear stresses, the vertical torsional stress, then the total and its
        // verdict, gathered in the order of the expected list.
        QCOMPARE((QStringList{rows[12][1], rows[17][1], rows[18][1], rows[16][1], rows[19][1], rows[19][2]}), expected);
        QVERIFY2(rows[19][4].startsWith(where + ":"), qPrintable(rows[19][4]));
        // J depends on the leg alone among the values varied here. The test looks at the first
        // typed pair, so the weld size must stay first in each case, and a case with a third size
        // would need its own figure.
        QCOMPARE(rows[13][1], QString(typed.value(0).second == "4" ? "20408733.33 mm⁴" : "30613100.00 mm⁴"));
        // The whole C counts as one group, so the area is taken once: 4.242 * 500 = 2121.00.
        QCOMPARE(rows[10], (QStringList{"تعداد خطوط جوش (n)", "1", "OK", "Fixed (1 group)", "1"}));
        QCOMPARE(warnings(w.results_table), warned);
        const bool reduced = !warned.filter("reduced").isEmpty();
        QCOMPARE(rows[0][2], QString(warned.filter("Weld size").isEmpty() ? "OK" : "Warning"));
        QCOMPARE(rows[4][2], QString(reduced ? "Warning" : "OK"));
        QCOMPARE(rows[5][2], QString(reduced ? "Warning" : "OK"));
        // Without its box the vertical shear is not part of the calculation, and its row says so
        // instead of "OK".
        QCOMPARE(rows[7][2], QString(on.contains("shear_force_y_use") ? "OK" : "N/A"));
        QCOMPARE(rows[9][2], QString(on.contains("manual_eccentricity") ? "Manual" : "Calculated"));
    }

    // The rules of the fields for the C group. The refusal of a negative size matches the window
    // for parallel lines, except for the kind of box, a warning here and a critical one there.
    void c_group_validation()
    {
        DialogRecorder dialogs;
        WeldShearTorsionStressCalculator w;
        QVERIFY(!enabled(&w, "calculate_button"));
        type_into(&w, "weld_size_edit", "-1");
        QCOMPARE(w.entries["weld_size"]->text(), QString("0"));
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().title, QString("خطا"));
        QCOMPARE(dialogs.last().text, QString("اندازه جوش نمی\u200cتواند منفی باشد."));
        type_into(&w, "weld_size_edit", "6");
        type_into(&w, "shear_force_x_edit", "0");
        type_into(&w, "torsion_edit", "0");
        // The size is valid and both loads in use are zero. The Y shear is still switched off and
        // does not count.
        QVERIFY(!enabled(&w, "calculate_button"));
        set_check(&w, "shear_force_y_use", true);
        // A negative force is a load like any other, since its sign gives the direction. It
        // enables the button by itself, with X shear and torsion at zero.
        type_into(&w, "shear_force_y_edit", "-20");
        QVERIFY(enabled(&w, "calculate_button"));
        // An empty Y shear counts 0 for validation and fails to read at Calculate.
        type_into(&w, "shear_force_y_edit", "");
        QVERIFY(!enabled(&w, "calculate_button"));
        // A torsion different from zero satisfies validation, so Calculate can be reached with the
        // Y field still empty.
        type_into(&w, "torsion_edit", "100");
        QVERIFY(enabled(&w, "calculate_button"));
        click(&w, "calculate_button");
        QCOMPARE(dialogs.last().text, QString("خطا در محاسبات: «نیروی برشی Y (Puy, kN)» خالی است: عددی وارد کنید."));
        set_check(&w, "manual_eccentricity", true);
        // The button was enabled just before, so it is the negative eccentricity that switches it
        // off. The field counts because its box is now on.
        type_into(&w, "eccentricity_edit", "-1");
        QVERIFY(!enabled(&w, "calculate_button"));
        // Reset: back to a = 0, no rows.
        click(&w, "clear_button");
        QCOMPARE(w.entries["weld_size"]->text(), QString("0"));
        QCOMPARE(w.results_table->rowCount(), 0);
        // Follows from the size of 0 that Reset puts back.
        QVERIFY(!enabled(&w, "calculate_button"));
    }

    // This window saves CSV and not a workbook. The file is read back as bytes first, because the
    // byte order mark and the line ends are part of what is checked.
    void stress_window_csv_export()
    {
        DialogRecorder dialogs;
        WeldShearTorsionStressCalculator w;
        // The export answers for itself here: it finds no held result and says so in the language
        // of the window.
        w.export_table();
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().title, QString("هشدار"));
        QCOMPARE(dialogs.last().text, QString("هیچ نتیجه\u200cای برای خروجی وجود ندارد. لطفاً ابتدا محاسبه کنید."));
        // The leg of 4 gives two warnings, one for the size and one for the length, so that the
        // file also has rows with empty cells.
        type_into(&w, "weld_size_edit", "4");
        click(&w, "calculate_button");
        // Changed after Calculate, to show that the selection falls back to the first entry when
        // the language changes and that the saved result is the calculated one: the verdict in the
        // file is still for 193.5.
        choose(&w, "electrode_combo", 2);
        choose(&w, "language_combo", 1);  // after the calculation: the held table keeps its language
        QCOMPARE(w.combos["electrode"]->currentIndex(), 0);
        QCOMPARE(table_headers(w.results_table).at(4), QString("Numerical Value"));
        QCOMPARE(table_rows(w.results_table)[19][0], QString("Total Stress (σ_total)"));
        const QString path = QDir(out_.path()).filePath("c-group");  // no suffix is added
        dialogs.clear();
        dialogs.save_answers << path;
        click(&w, "save_excel_button");
        QCOMPARE(dialogs.save_requests.at(0).title, QString("Save Results"));
        QCOMPARE(dialogs.save_requests.at(0).filter, QString("CSV Files (*.csv)"));
        QCOMPARE(dialogs.save_requests.at(0).proposed_path, QString());
        QCOMPARE(dialogs.last().title, QString("Success"));
        QCOMPARE(dialogs.last().text, QString("Table exported successfully."));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The three bytes of the UTF-8 byte order mark. Spreadsheet programs use it to recognise
        // the encoding, which matters for the Greek letters and root signs in the cells.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
#ifdef Q_OS_WIN
        // Works on a copy, since replace() changes the array it is called on. Elsewhere the bytes
        // need no conversion and a reference is enough.
        const QByteArray text = QByteArray(bytes).replace("\r\n", "\n");  // Windows's line end, CR LF
#else
        const QByteArray& text = bytes;
#endif
        // After the pairs are converted no carriage return may be left. One that is left would
        // mean a doubled or lone line end in the file.
        QVERIFY(!text.contains('\r'));
        // Skips the three bytes of the mark before decoding, otherwise the first header would
        // begin with an invisible character and fail the comparison.
        QStringList lines = QString::fromUtf8(text.mid(3)).split('\n');
        QCOMPARE(lines.takeLast(), QString());  // the last line ends too
        // Header, 21 fixed rows and two warnings, after the empty piece behind the last line end
        // has been taken off.
        QCOMPARE(lines.size(), 1 + 21 + 2);
        QCOMPARE(lines[0], QString("Parameter,Value,Status,Formula,Numerical Value"));
        QCOMPARE(lines[1], QString("Weld Size (a),4.0 mm,Warning,Input,4.0"));
        QCOMPARE(lines[11], QString("Number of Weld Lines (n),1,OK,Fixed (1 group),1"));
        // Fields with commas are quoted.
        QVERIFY2(lines[20].startsWith("Total Stress (σ_total),234.91 MPa,Unsafe,\"√((Futx + Fuvx)² + (Fuvy + Futy)²), "
                                      "largest at"),
                 qPrintable(lines[20]));
        // The cell contains a comma between x and y, so it is enclosed in quotes; the closing
        // quote is part of the expected end of the line.
        QVERIFY2(lines[20].endsWith(",\"flange tip x = 80.0, y = -150.0: √((147.00 + 74.44)² + (0.00 + 78.40)²)\""),
                 qPrintable(lines[20]));
        // The two trailing commas are the empty formula cells. Each line keeps its five fields
        // even when the last ones hold nothing.
        QCOMPARE(lines[22], QString("Warning 1,Weld size too small. Minimum required: 5.0 mm,Warning,,"));
        QCOMPARE(lines[23], QString("Warning 2,Weld length reduced by beta=0.95 due to L > 100a,Warning,,"));
        // Reset drops the held result.
        click(&w, "clear_button");
        dialogs.clear();
        // The click gets through although there is no result, as this window leaves its export
        // button enabled.
        click(&w, "save_excel_button");
        QCOMPARE(dialogs.last().text, QString("No results to export. Please calculate first."));
        // The refusal comes before the file dialog, so the user is not asked for a name that would
        // not be used.
        QVERIFY(dialogs.save_requests.empty());
    }

    // ------------------------------------------------ base plate

    void base_plate_opens_on_the_attached_plate()
    {
        // The base plate opens on its first type, the plate attached to the edge, in which the
        // distances to the edge play no part.
        DialogRecorder dialogs;
        std::unique_ptr<QMainWindow> m(kelvaron::create_window({"BasePlate", "BasePlateDesign", "BasePlateDesign"}));
        auto* w = qobject_cast<BasePlateDesign*>(m.get());
        QVERIFY(w);
        QVERIFY(dialogs.messages.empty());  // BasePlate01.png is there
        QCOMPARE(w->windowTitle(), QString("طراحی صفحه پایه طبق MBH10-1401"));
        QCOMPARE(w->tab_widget->count(), 2);
        QCOMPARE(w->tab_widget->tabText(1), QString("نتایج"));
        QCOMPARE(w->combos["plate_type"]->currentText(), QString("متصل به لبه"));
        // Asked with isHidden() because the window is not shown. The field exists for both types
        // and is merely hidden for the attached plate, its text being "0" all the while.
        QVERIFY(w->entries["x"]->isHidden());
        QCOMPARE(w->entries["x"]->text(), QString("0"));
        QCOMPARE(w->entries["B"]->text(), QString());
        QCOMPARE(w->results_table->rowCount(), 5);
        // The plate dimensions start empty, so there is nothing to calculate from yet.
        QVERIFY(!enabled(w, "calculate_button"));
        QVERIFY(!enabled(w, "save_excel_button"));
        // The second type shows the distances (still "0") and its picture.
        choose(w, "plate_type_combo", 1);
        QVERIFY(!w->entries["x"]->isHidden());
        QCOMPARE(w->entries["L"]->text(), QString("0"));
        QVERIFY(dialogs.messages.empty());
    }

    // Bearing on concrete with plates of 300 and 600 mm. The detached cases vary the distances
    // around 2 h, because the supporting area grows by the smallest of x, L and 2 h on each side;
    // the cases at 199 and 200 show that it does so without a jump.
    void base_plate_cases_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Typed>("typed");
        // An empty string in the fourth place leaves that cell unchecked. It is used for L 199,
        // where 0.65 * 12724.5 = 8270.925 lies exactly between two displayed values.
        QTest::addColumn<QStringList>("expected");  // A1, A2, Pp, Phi*Pp, status
        // A1 = 300 300 = 90000; attached: A2 = A1; Pp = 0.85 25 90000 = 1912500 N;
        // Phi Pp = 0.65 1912500 = 1243125 N = 1243.125 kN: an exact tie, shown to even "1243.12"
        QTest::newRow("attached 300 x 300")
            << 0 << Typed{{"B", "300"}, {"H", "300"}, {"fc", "25"}, {"h", "300"}, {"Pu", "1000"}}
            << QStringList{"90000.00", "90000.00", "1912.50", "1243.12", "ایمن"};
        // x = L = 600 = 2 h: m = 600, A2 = 1500² = 2250000 = 25 A1; Pp capped at 1.7 25 90000 = 3825000;
        // Phi Pp = 2486250 N
        QTest::newRow("detached x = L = 2h: the cap")
            << 1 << Typed{{"B", "300"}, {"H", "300"}, {"fc", "25"}, {"h", "300"}, {"Pu", "1000"}, {"x", "600"}, {"L", "600"}}
            << QStringList{"90000.00", "2250000.00", "3825.00", "2486.25", "ایمن"};
        // B = H = 600, h 100, x = L = 200 = 2h: A2 = 1000² = 1e6, sqrt(1e6/360000) = 5/3;
        // Pp = 0.85 25 360000 5/3 = 12750000; Phi Pp 8287.50
        QTest::newRow("detached 600, x = L = 200")
            << 1 << Typed{{"B", "600"}, {"H", "600"}, {"fc", "25"}, {"h", "100"}, {"Pu", "0"}, {"x", "200"}, {"L", "200"}}
            << QStringList{"360000.00", "1000000.00", "12750.00", "8287.50", "ایمن"};
        // x = L = 150 < 2h: the plate grows by m = 150 on every side, A2 = 900² = 810000, sqrt = 1.5;
        // Pp = 11475000, Phi Pp 7458.75 (growing by 2 c = 300 gave 9945.00, more than at 200)
        QTest::newRow("detached 600, x = L = 150")
            << 1 << Typed{{"B", "600"}, {"H", "600"}, {"fc", "25"}, {"h", "100"}, {"Pu", "0"}, {"x", "150"}, {"L", "150"}}
            << QStringList{"360000.00", "810000.00", "11475.00", "7458.75", "ایمن"};
        // x = 200, L = 199: m = 199, A2 = 998² = 996004; Pp = 7650000 998/600 = 12724500
        QTest::newRow("detached, L just below 2h")
            << 1 << Typed{{"B", "600"}, {"H", "600"}, {"fc", "25"}, {"h", "100"}, {"Pu", "0"}, {"x", "200"}, {"L", "199"}}
            << QStringList{"360000.00", "996004.00", "12724.50", "", "ایمن"};
        // x = 0: no concrete beyond the plate on that side: A2 = A1, Pp = 7650000, Phi Pp 4972.50
        QTest::newRow("detached, x = 0")
            << 1 << Typed{{"B", "600"}, {"H", "600"}, {"fc", "25"}, {"h", "100"}, {"Pu", "0"}, {"x", "0"}, {"L", "500"}}
            << QStringList{"360000.00", "360000.00", "7650.00", "4972.50", "ایمن"};
        // Pu 1243.125 kN equals Phi Pp: safe, no warning; 1243.2 exceeds it
        QTest::newRow("Pu equal to Phi Pp")
            << 0 << Typed{{"B", "300"}, {"H", "300"}, {"fc", "25"}, {"h", "300"}, {"Pu", "1243.125"}}
            << QStringList{"90000.00", "90000.00", "1912.50", "1243.12", "ایمن"};
        // Just above the strength of 1243.125. Together with the case before, it shows that
        // equality still passes and that the comparison uses the full values, not the rounded
        // 1243.12.
        QTest::newRow("Pu above Phi Pp")
            << 0 << Typed{{"B", "300"}, {"H", "300"}, {"fc", "25"}, {"h", "300"}, {"Pu", "1243.2"}}
            << QStringList{"90000.00", "90000.00", "1912.50", "1243.12", "غیر ایمن"};
    }
    void base_plate_cases()
    {
        QFETCH(int, type);
        QFETCH(Typed, typed);
        QFETCH(QStringList, expected);
        DialogRecorder dialogs;
        BasePlateDesign w;
        // The type is chosen before anything is typed, because the distances x and L belong to the
        // second type and their fields are hidden in the first.
        choose(&w, "plate_type_combo", type);
        for (const auto& [name, text] : typed) type_into(&w, name + "_edit", text);
        QVERIFY(enabled(&w, "calculate_button"));
        click(&w, "calculate_button");
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows.size(), std::size_t(5));
        QCOMPARE(rows[0][1], expected[0]);
        QCOMPARE(rows[1][1], expected[1]);
        QCOMPARE(rows[2][1], expected[2]);
        if (!expected[3].isEmpty()) QCOMPARE(rows[3][1], expected[3]);
        QCOMPARE(rows[4][4], expected[4]);
        // Of the rows looked at here, the status is written in the last one, for the load; the
        // first row leaves the cell empty.
        QCOMPARE(rows[0][4], QString());
        // A successful calculation brings the results tab to the front, the second of the two.
        QCOMPARE(w.tab_widget->currentIndex(), 1);
        if (expected[4] == "ایمن") {
            QVERIFY(dialogs.messages.empty());
        } else {
            // An overloaded plate is still a finished calculation: the table is filled as usual
            // and one warning box is added.
            QCOMPARE(dialogs.messages.size(), std::size_t(1));
            QCOMPARE(dialogs.last().kind, BoxKind::Warning);
            QCOMPARE(dialogs.last().title, QString("هشدارهای طراحی"));
            // The text holds the figures of the single unsafe case in the data. Another unsafe
            // case would need its message as a column of its own.
            QCOMPARE(dialogs.last().text, QString("هشدار: بار Pu (1243.20 kN) از Phi*Pp (1243.12 kN) بیشتر است."));
        }
    }

    void base_plate_rows_language_and_export()
    {
        DialogRecorder dialogs;
        BasePlateDesign w;
        // A detached plate with unequal distances, so that the minimum has three different
        // candidates: 150, 300 and 2 * 100 = 200.
        choose(&w, "plate_type_combo", 1);
        for (const auto& [name, text] : Typed{{"B", "600"}, {"H", "600"}, {"fc", "25"}, {"h", "100"}, {"Pu", "9000"},
                                               {"x", "150"}, {"L", "300"}})
            type_into(&w, name + "_edit", text);
        // The load of 9000 is above the strength of 7458.75, so this click produces an unsafe
        // verdict. Its wording is followed through the change of language and into the file.
        click(&w, "calculate_button");
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows[0], (QStringList{"سطح تماس A1", "360000.00", "mm²", "600.00 * 600.00", ""}));
        QCOMPARE(rows[1], (QStringList{"سطح تحمل بار A2", "810000.00", "mm²",
                                       "(600.00 + 2 * 150.00) * (600.00 + 2 * 150.00) (m = min(150.00, 300.00, 2 * 100.00))", ""}));
        // Both limits are written out: 7650000 * 1.5 = 11475000 against 15300000 for the cap. The
        // first is smaller and goes on into the next row.
        QCOMPARE(rows[2][3], QString("min(0.85 * 25.00 * 360000.00 * sqrt(810000.00 / 360000.00), 1.7 * 25.00 * 360000.00)"));
        QCOMPARE(rows[3], (QStringList{"مقاومت تحمل بار ضریب\u200cدار Phi*Pp", "7458.75", "kN", "0.65 * 11475000.00", ""}));
        QCOMPARE(rows[4], (QStringList{"بار اعمالی Pu", "9000.00", "kN", "Pu = 9000.00 kN", "غیر ایمن"}));
        // English: the names follow, the status keeps the calculation's language; the selector is
        // refilled on its first type, so the distances are hidden and "0" again.
        choose(&w, "language_combo", 1);
        QCOMPARE(table_rows(w.results_table)[4][0], QString("Applied Load Pu"));
        QCOMPARE(table_rows(w.results_table)[4][4], QString("غیر ایمن"));
        // The table still describes the detached plate that was calculated, while the form is back
        // on the attached one.
        QCOMPARE(w.combos["plate_type"]->currentIndex(), 0);
        QCOMPARE(w.combos["plate_type"]->currentText(), QString("Attached to Edge"));
        QVERIFY(w.entries["x"]->isHidden());
        QCOMPARE(w.entries["x"]->text(), QString("0"));
        QCOMPARE(w.tab_widget->tabText(1), QString("Results"));
        // The export: the proposed name, the sheet, the headers of the calculation.
        dialogs.clear();
        QVERIFY(enabled(&w, "save_excel_button"));
        // No answer is queued, so the dialog counts as cancelled. This window reports that,
        // whereas the fillet window stays silent.
        click(&w, "save_excel_button");  // cancelled
        QCOMPARE(dialogs.save_requests.at(0).proposed_path, QString("BasePlateDesignResults.xlsx"));
        QCOMPARE(dialogs.save_requests.at(0).title, QString("Save Results"));
        QCOMPARE(dialogs.last().title, QString("Information"));
        QCOMPARE(dialogs.last().text, QString("Save operation cancelled."));
        // Given with its suffix already, and the file is then read under exactly this name.
        const QString path = QDir(out_.path()).filePath("BasePlateDesignResults.xlsx");
        dialogs.save_answers << path;
        click(&w, "save_excel_button");
        QCOMPARE(dialogs.last().text, "Results saved to file " + QDir::toNativeSeparators(path) + ".");
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.at(0).name, QString("BasePlateResults"));
        const auto saved = sheets.at(0).rows();
        QCOMPARE(saved.at(0), (QStringList{"Parameter", "Value", "Unit", "Calculation Description", "Status"}));
        // The status in the language of the save, as every other cell.
        QCOMPARE(saved.at(5).value(4), QString("Unsafe"));
    }

    // Calls the calculation directly while its button is disabled. The function must check the
    // fields again by itself and must not rely on the button having been off.
    void base_plate_refusals()
    {
        DialogRecorder dialogs;
        BasePlateDesign w;
        choose(&w, "language_combo", 1);
        for (const auto& [name, text] : Typed{{"B", "300"}, {"H", "300"}, {"fc", "25"}, {"h", "300"}, {"Pu", "-1"}})
            type_into(&w, name + "_edit", text);
        // The load of -1 is the one invalid entry; zero is allowed, as the next step and the cases
        // with Pu 0 show.
        QVERIFY(!enabled(&w, "calculate_button"));
        w.calculate_button_pushed();
        const QString invalid = "Please enter valid positive values for B, H, fc, h, and non-negative for Pu.";
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text, invalid);
        QCOMPARE(table_rows(w.results_table), (std::vector<QStringList>{{"Error", invalid, "", "", ""}}));
        // The load is made valid before B is emptied, so the second refusal has a single cause
        // again.
        type_into(&w, "Pu_edit", "0");
        type_into(&w, "B_edit", "");
        QVERIFY(!enabled(&w, "calculate_button"));
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().text, invalid);
        type_into(&w, "B_edit", "300");
        // Moves on to the detached type with the general fields all valid, so that the empty
        // distance is what gets refused, with a message of its own.
        choose(&w, "plate_type_combo", 1);
        type_into(&w, "L_edit", "");
        QVERIFY(!enabled(&w, "calculate_button"));
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().text, QString("Please enter valid non-negative values for x and L for Detached Base Plate."));
        // None of the refused attempts has left a result behind, and the export called next
        // therefore has nothing to save.
        QVERIFY(!w.results_table_data.held);
        w.save_to_excel_button_pushed();
        // A critical box here, whereas the weld windows answer the same situation with a warning.
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text, QString("Please perform calculations first."));
    }
};

// Supplies main() with an application object, which widgets need, and runs the slots of the class.
// The generated file included after it is necessary because the class with Q_OBJECT is defined in
// a source file and not in a header.
QTEST_MAIN(WeldedWindowsTest)
#include "welded_windows_test.moc"

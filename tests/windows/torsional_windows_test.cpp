// The torsional-buckling window (clause 10-2-4-4) and the single-angle window
// (clause 10-2-4-5): worked examples typed in, the table read, workbooks
// read back, language switches and refusals. The expected numbers are the
// hand calculations of the core tests (compression_torsional_test.cpp,
// compression_single_angle_test.cpp).
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <qcustomplot.h>

#include "calculators/compression/SingleAngleCompressiveStrengthCalc.h"
#include "calculators/compression/TorsionalBucklingCalc.h"
#include "core/common/numbers.h"
#include "framework/chart/chart_view.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using kelvaron::calc::compression::single_angle_compressive_strength_calc::SingleAngleCompressiveStrengthCalc;
using kelvaron::calc::compression::torsional_buckling_calc::TorsionalBucklingCalc;
using kelvaron::test::DialogRecorder;
using kelvaron::test::type_all;
using kelvaron::ui::BoxKind;

namespace {

using Fields = std::map<QString, QString>;

// Gives all three unbraced lengths the same text, so a test row needs a single number, and the
// differences between Fex, Fey and Fez come from the section and the K factors alone.
Fields lengths(const QString& L) { return {{"Lx", L}, {"Ly", L}, {"Lz", L}}; }

// Merges two sets of typed inputs. Where both hold a key, b wins; a is taken by value, so the
// shared constants below stay unchanged. For example, with(kTee, lengths("3000")) yields the four
// tee dimensions plus Lx, Ly and Lz.
Fields with(Fields a, const Fields& b)
{
    for (const auto& kv : b) a[kv.first] = kv.second;
    return a;
}

// Ag = 2·150·10 + (300 - 20)·7 = 4960 mm², the area the tests expect in row 0. The keys are the
// names of the window's entries, so they must match those names exactly.
const Fields kSymmetricI{{"d", "300"}, {"bf", "150"}, {"tf", "10"}, {"tw", "7"}};
const Fields kAsymmetricI{{"tw", "8"},     {"bf_top", "200"}, {"bf_bot", "120"},
                          {"tf_top", "12"}, {"tf_bot", "10"},  {"hw", "300"}};
const Fields kDoubleAngle{{"d", "100"}, {"bf", "75"}, {"tf", "10"}};
// Ag = 150·10 + (150 - 10)·8 = 2620 mm². It shares the entry d with the symmetric I, so a test
// that changes between these shapes must type d again.
const Fields kTee{{"d", "150"}, {"bf", "150"}, {"tf", "10"}, {"tw", "8"}};
const Fields kChannel{{"bf", "80"}, {"tf", "10"}, {"tw", "8"}, {"hw", "180"}};

QStringList column(const QTableWidget* t, int c) { return kelvaron::test::table_column(t, c); }

}  // namespace

// Lets QtTest carry Fields as a data column. The macro must stand at global scope, outside the
// unnamed namespace, and it needs the alias: the comma in std::map<QString, QString> would split
// the macro's argument in two.
Q_DECLARE_METATYPE(Fields)

class TorsionalWindowsTest : public QObject {
    Q_OBJECT
    QTemporaryDir out_;

private Q_SLOTS:
    // QtTest runs this once, before the first test. The program folder must be set here because
    // the torsional window looks for its guide picture below it while it is being constructed.
    void initTestCase()
    {
        QVERIFY(out_.isValid());
        set_program_folder(KELVARON_TEST_PROGRAM_DIR);
        // Relative paths resolve into the temporary folder from here on. The file names proposed
        // by the save dialogs are relative, so nothing lands in the folder the test was started
        // from.
        QDir::setCurrent(out_.path());
    }

    // ------------------------------------------------- torsional buckling

    void torsional_opens_from_the_registry_with_the_symmetric_I()
    {
        // The recorder has to exist before the window: a missing picture is reported from the
        // constructor, and that box would otherwise not be captured.
        DialogRecorder dialogs;
        // m owns the window; w is a borrowed pointer to the same object, and the cast also proves
        // that the registry key leads to the expected class.
        std::unique_ptr<QMainWindow> m(create_window({"Compression", "TorsionalBucklingCalc", "TorsionalBucklingCalc"}));
        auto* w = qobject_cast<TorsionalBucklingCalc*>(m.get());
        QVERIFY(w);
        QVERIFY(dialogs.messages.empty());  // the picture was found
        QCOMPARE(w->windowTitle(), QString("محاسبه مقاومت فشاری (کمانش پیچشی و خمشی-پیچشی) - بند 10-2-4-4"));
        // The K factors and E are already filled in, but the dimensions and lengths are still
        // empty, which is enough to keep both buttons disabled.
        QVERIFY(!w->calculate_button->isEnabled());
        QVERIFY(!w->save_button->isEnabled());
        QCOMPARE(w->results_table->rowCount(), 18);
        QCOMPARE(kelvaron::test::table_headers(w->results_table), (QStringList{"پارامتر", "مقدار", "واحد"}));
        QCOMPARE(w->entries["Kx"]->text(), QString("1.0"));
        QCOMPARE(w->entries["E"]->text(), QString("200000"));
        // isVisibleTo asks whether the entry would show if the window did. The window is not shown
        // here, so isVisible would be false for every entry and tell the shapes apart in no way.
        QVERIFY(w->entries["d"]->isVisibleTo(w));
        QVERIFY(!w->entries["hw"]->isVisibleTo(w));
        QVERIFY(!w->entries["bf_top"]->isVisibleTo(w));
        QVERIFY(!w->guide_image->pixmap(Qt::ReturnByValue).isNull());
        // Calculate and Save stand above the picture.
        QCOMPARE(w->calculate_button->parentWidget(), w->guide_image->parentWidget());
    }

    // QtTest pairs this with torsional_examples by the _data suffix and runs that test once for
    // each row. shape is the index in the section type list; values holds the texts of selected
    // result rows, rounded to two decimals.
    void torsional_examples_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QStringList>("values");  // Ag, x0, y0, Fe, Fcr, Pn, state
        // Fy/Fe = 240/443.11 = 0.5416, so Fcr = 0.658^0.5416 · 240 = 191.32 MPa and Pn = 191.32 ·
        // 4960 / 1000 = 948.94 kN. Pn carries no resistance factor.
        QTest::newRow("symmetric I, L 3000")
            << 0 << with(kSymmetricI, lengths("3000"))
            << QStringList{"4960.00", "0.00", "0.00", "443.11", "191.32", "948.94", "Torsional Buckling - Inelastic"};
        // Slenderness 148.37 beyond 4.71·√(E/Fy) = 135.97, but Fy/Fe = 1.0032.
        QTest::newRow("symmetric I, L 5000")
            << 0 << with(kSymmetricI, lengths("5000"))
            << QStringList{"4960.00", "0.00", "0.00", "239.23", "157.71", "782.22", "Torsional Buckling - Inelastic"};
        // Ag = 200·12 + 120·10 + 300·8 = 6000 mm². The unequal flanges move the shear center off
        // the centroid (y0 = 77.16), so the state becomes flexural-torsional instead of purely
        // torsional.
        QTest::newRow("unequal-flange I")
            << 1 << with(kAsymmetricI, lengths("3000"))
            << QStringList{"6000.00", "0.00", "77.16", "209.38", "148.54", "891.26",
                           "Flexural-Torsional Buckling - Inelastic"};
        QTest::newRow("double angle")
            << 2 << with(kDoubleAngle, lengths("3000"))
            << QStringList{"3500.00", "0.00", "31.43", "167.03", "131.53", "460.35",
                           "Flexural-Torsional Buckling - Inelastic"};
        QTest::newRow("tee")
            << 3 << with(kTee, lengths("3000"))
            << QStringList{"2620.00", "0.00", "32.06", "203.60", "146.54", "383.92",
                           "Flexural-Torsional Buckling - Inelastic"};
        // Covers the elastic branch: Fy/Fe = 240/57.24 = 4.19 is above 2.25, so Fcr = 0.877 ·
        // 57.24 = 50.20 MPa and Pn = 50.20 · 2620 / 1000 = 131.52 kN.
        QTest::newRow("tee, L 6000 (Fy/Fe above 2.25)")
            << 3 << with(kTee, lengths("6000"))
            << QStringList{"2620.00", "0.00", "32.06", "57.24", "50.20", "131.52",
                           "Flexural-Torsional Buckling - Elastic"};
        // Here the offset lies along x (x0 = 54.27, y0 = 0), the reverse of the tee. Torsion
        // therefore couples with buckling about x, which decides which K factor may not be zero
        // for this shape.
        QTest::newRow("channel")
            << 4 << with(kChannel, lengths("3000"))
            << QStringList{"3200.00", "54.27", "0.00", "292.40", "170.22", "544.70",
                           "Flexural-Torsional Buckling - Inelastic"};
    }
    // Runs one worked example through the real widgets: shape, typed inputs, button, table. The
    // click works only if the input check has enabled the button, so a wrong check fails before
    // any number is compared.
    void torsional_examples()
    {
        QFETCH(int, shape);
        QFETCH(Fields, fields);
        QFETCH(QStringList, values);
        DialogRecorder dialogs;
        TorsionalBucklingCalc w;
        w.language_combo->setCurrentIndex(1);  // English
        kelvaron::test::choose(&w, "section_type_combo", shape);
        type_all(&w, fields);
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        // Column 1 holds the values. Rows 0 to 10 describe the section, rows 11 to 13 are followed
        // by Fe (14), Fcr (15), Pn (16) and the buckling state (17); the next comparison picks the
        // seven that the data rows list.
        const QStringList v = column(w.results_table, 1);
        QCOMPARE(v.size(), 18);
        QCOMPARE((QStringList{v[0], v[1], v[2], v[14], v[15], v[16], v[17]}), values);
        QCOMPARE(column(w.results_table, 0)[14], QString("Combined Elastic Buckling Stress (Fe)"));
        QCOMPARE(column(w.results_table, 2)[10], QString("mm⁶"));
        QVERIFY(w.save_button->isEnabled());
    }

    // Beyond a slenderness of 200 the torsional window still delivers a result: the section
    // properties stay, and the stresses, strength and state read as invalid. The single-angle
    // window treats the same limit as an error with a box and no held result.
    void torsional_above_200_shows_invalid_rows_without_a_box()
    {
        DialogRecorder dialogs;
        TorsionalBucklingCalc w;
        type_all(&w, with(kSymmetricI, lengths("7000")));  // 7000/33.70 = 207.72
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        const QStringList v = column(w.results_table, 1);
        QCOMPARE(v.size(), 18);
        QCOMPARE(v[0], QString("4960.00"));
        // Cw = Iy·(d - tf)²/4 = 5633003.33 · 290² / 4 = 118433895083.33 mm⁶. It depends on the
        // section alone, so the slenderness limit does not blank it.
        QCOMPARE(v[10], QString("118433895083.33"));
        for (int r = 11; r < 18; ++r) QCOMPARE(v[r], QString("نامعتبر"));
        QVERIFY(w.results_table_data.held);
        QVERIFY(w.save_button->isEnabled());
        const QString path = out_.filePath("invalid.xlsx");
        // The answer must be queued before the click, because the save dialog is asked for its
        // path during the click. With an empty queue the save counts as cancelled.
        dialogs.save_answers << path;
        w.save_button->click();
        const auto rows = kelvaron::test::read_workbook(path).at(0).rows();
        // 19 rows are the header and the 18 results, so table row 17 stands in workbook row 18.
        QCOMPARE(rows.size(), std::size_t(19));
        QCOMPARE(rows[18], (QStringList{"حالت کمانش", "نامعتبر", ""}));
    }

    // Walks one window through the geometric limits and the zero K factors of three shapes. The
    // steps build on each other: inputs that a step does not type keep their earlier text, so
    // moving or removing a step changes what the later ones calculate.
    void torsional_relations_and_zero_factors()
    {
        DialogRecorder dialogs;
        TorsionalBucklingCalc w;
        w.language_combo->setCurrentIndex(1);
        // Symmetric I: d must exceed 2·tf.
        type_all(&w, with(kSymmetricI, lengths("3000")));
        // Exactly 2·tf = 20, the edge of the rule: the web would have zero height, so equality is
        // refused as well.
        kelvaron::test::type_into(&w, "d_edit", "20");
        QVERIFY(!w.calculate_button->isEnabled());
        // Calls the slot directly because a disabled button ignores click(). This reaches the
        // refusal inside the calculation, which checks the inputs again instead of relying on the
        // button state.
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().text,
                 QString("Calculation Error: Please enter positive values for all inputs (Kx, Ky, Kz can be zero). (d > 2tf)"));
        QCOMPARE(w.results_table->rowCount(), 1);
        // 20.5 leaves a web of 0.5 mm, just enough to satisfy d > 2tf, so the pair 20 and 20.5
        // pins the comparison from both sides.
        kelvaron::test::type_into(&w, "d_edit", "20.5");
        QVERIFY(w.calculate_button->isEnabled());

        // Symmetric I with Kz = 0: Fez and Fe are unbounded, Fcr = Fy.
        kelvaron::test::type_into(&w, "d_edit", "300");
        kelvaron::test::type_into(&w, "Kz_edit", "0");
        // With Fe unbounded, Fy/Fe goes to 0 and 0.658^0 = 1, so Fcr = 240 MPa and Pn = 240 · 4960
        // / 1000 = 1190.40 kN. The unbounded stresses are shown as invalid, while the strength
        // derived from them remains finite.
        w.calculate_button->click();
        QStringList v = column(w.results_table, 1);
        QCOMPARE(v.size(), 18);
        QCOMPARE(v[13], QString("Invalid"));
        QCOMPARE(v[14], QString("Invalid"));
        QCOMPARE(v[15], QString("240.00"));
        QCOMPARE(v[16], QString("1190.40"));
        QCOMPARE(v[17], QString("Torsional Buckling - Inelastic"));

        // Tee: d must exceed tf, with the Tee's own message.
        kelvaron::test::choose(&w, "section_type_combo", 3);
        type_all(&w, with(kTee, lengths("3000")));
        kelvaron::test::type_into(&w, "Kz_edit", "0");  // outside the interaction: accepted
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        // 203.60 is the same Fe as in the tee example with Kz = 1, which shows that Kz has no
        // influence on this shape.
        QCOMPARE(column(w.results_table, 1)[14], QString("203.60"));
        kelvaron::test::type_into(&w, "d_edit", "10");
        QVERIFY(!w.calculate_button->isEnabled());
        // Empties the record so that last() can only be the box raised by the next call.
        dialogs.clear();
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().text,
                 QString("Calculation Error: Please enter positive values for all inputs (Kx, Ky, Kz can be zero, d > tf)."));
        kelvaron::test::type_into(&w, "d_edit", "10.01");
        QVERIFY(w.calculate_button->isEnabled());

        // Ky = 0 would carry an unbounded Fey into the flexural-torsional formula.
        type_all(&w, kTee);
        kelvaron::test::type_into(&w, "Ky_edit", "0");
        // The input check accepts Ky = 0, as its message says. The refusal comes later, from the
        // calculation, once the shape is known to need a finite Fey.
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text,
                 QString("Calculation Error: Please enter positive values for all inputs (Kx, Ky, Kz can be zero, d > tf). "
                         "(Ky must be greater than 0 for the flexural-torsional buckling of this section)"));
        // A failed calculation replaces all rows by a single error row and drops the held result,
        // so Save cannot write the values of an earlier calculation.
        QCOMPARE(w.results_table->rowCount(), 1);
        QCOMPARE(w.results_table->item(0, 0)->text(), QString("Error"));
        QVERIFY(!w.results_table_data.held);
        QVERIFY(!w.save_button->isEnabled());

        // The channel warps: with Kz = 0 (still typed from the tee) its
        // unbounded Fez would enter the flexural-torsional formula.
        kelvaron::test::choose(&w, "section_type_combo", 4);
        type_all(&w, with(kChannel, {{"Ky", "1"}}));
        w.calculate_button->click();
        QVERIFY(dialogs.last().text.contains("(Kz must be greater than 0"));
        // The channel couples Kx; its Ky = 0 only leaves Fey unbounded.
        type_all(&w, with(kChannel, {{"Kx", "0"}, {"Ky", "1"}, {"Kz", "1"}}));
        w.calculate_button->click();
        QVERIFY(dialogs.last().text.contains("(Kx must be greater than 0"));
        // Fe stays at 292.40, the value of the channel example with all factors at 1: only the Fey
        // row turns invalid, because Fey is not part of this shape's coupled formula and an
        // unbounded value cannot govern.
        type_all(&w, {{"Kx", "1"}, {"Ky", "0"}});
        w.calculate_button->click();
        v = column(w.results_table, 1);
        QCOMPARE(v[12], QString("Invalid"));
        QCOMPARE(v[14], QString("292.40"));
    }

    // Changing the shape swaps the visible entries but clears neither the typed texts nor the last
    // result. The table may therefore show a calculation of another shape than the one selected,
    // and Save stays tied to that held result.
    void torsional_shape_change_keeps_inputs_and_result()
    {
        DialogRecorder dialogs;
        TorsionalBucklingCalc w;
        type_all(&w, with(kSymmetricI, lengths("3000")));
        w.calculate_button->click();
        // A copy of the table's texts, not a view of them, so the comparison after the shape
        // change can detect any altered cell.
        const auto shown = kelvaron::test::table_rows(w.results_table);
        kelvaron::test::choose(&w, "section_type_combo", 1);  // the unequal-flange I
        QVERIFY(!w.entries["d"]->isVisibleTo(&w));
        QVERIFY(w.entries["hw"]->isVisibleTo(&w));
        QVERIFY(!w.calculate_button->isEnabled());  // its own inputs are empty
        QCOMPARE(kelvaron::test::table_rows(w.results_table), shown);
        QVERIFY(w.results_table_data.held);
        // Going back brings the hidden entries into view with their old texts, and the input check
        // runs again: the button is enabled without anything being retyped.
        kelvaron::test::choose(&w, "section_type_combo", 0);
        QCOMPARE(w.entries["d"]->text(), QString("300"));
        QVERIFY(w.calculate_button->isEnabled());
        QVERIFY(w.save_button->isEnabled());
    }

    // A language switch renames labels, headers and lists at once, but the result rows keep the
    // words of the language they were calculated in. The export differs: it renders the held
    // result in the language current at the time of saving.
    void torsional_language_switch_keeps_the_shown_result()
    {
        DialogRecorder dialogs;
        TorsionalBucklingCalc w;
        kelvaron::test::choose(&w, "section_type_combo", 3);
        type_all(&w, with(kTee, lengths("3000")));
        w.calculate_button->click();
        QCOMPARE(column(w.results_table, 1)[17], QString("کمانش خمشی-پیچشی - غیرالاستیک"));

        // This window puts the current language first in its list after each switch, so index 1
        // means the other language. The single-angle window keeps its list fixed, and there index
        // 1 means English throughout.
        w.language_combo->setCurrentIndex(1);  // "English"
        QCOMPARE(w.language, QString("en"));
        QCOMPARE(w.language_combo->itemText(0), QString("English"));
        QCOMPARE(w.language_combo->currentIndex(), 0);
        QCOMPARE(w.combos["section_type"]->currentText(), QString("Tee"));
        QVERIFY(!w.entries["hw"]->isVisibleTo(&w));
        QCOMPARE(w.labels["Kx"]->text(), QString("Effective Length Factor (Kx):"));
        QCOMPARE(kelvaron::test::table_headers(w.results_table), (QStringList{"Parameter", "Value", "Unit"}));
        // The rows keep the names of their calculation.
        QCOMPARE(column(w.results_table, 0)[0], QString("مساحت مقطع (Ag)"));
        QCOMPARE(w.entries["d"]->text(), QString("150"));

        // The export writes the current language beside the held values.
        const QString path = out_.filePath("torsional.xlsx");
        dialogs.save_answers << path;
        w.save_button->click();
        QCOMPARE(dialogs.save_requests.back().title, QString("Save Excel File"));
        QCOMPARE(dialogs.save_requests.back().proposed_path, QString("TorsionalBucklingResults.xlsx"));
        QCOMPARE(dialogs.last().text, QString("Results saved to file %1.").arg(QDir::toNativeSeparators(path)));
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(1));
        QCOMPARE(sheets[0].name, QString("Sheet1"));
        const auto rows = sheets[0].rows();
        QCOMPARE(rows[0], (QStringList{"Parameter", "Value", "Unit"}));
        // Workbook row 3 is table row 2, shifted by the header. The name is now English although
        // the table on screen still shows the Persian one.
        QCOMPARE(rows[3], (QStringList{"Shear Center (y0)", "32.06", "mm"}));
        QCOMPARE(rows[18], (QStringList{"Buckling State", "Flexural-Torsional Buckling - Inelastic", ""}));
        QVERIFY(sheets[0].cells.at({0, 0}).bold);

        // Persian again, and English can be chosen once more.
        w.language_combo->setCurrentIndex(1);  // "فارسی"
        QCOMPARE(w.language, QString("fa"));
        QCOMPARE(w.language_combo->itemText(0), QString("فارسی"));
        QCOMPARE(w.combos["section_type"]->currentText(), QString("مقطع T"));
        w.language_combo->setCurrentIndex(1);
        QCOMPARE(w.language, QString("en"));
        // A new calculation takes the current language.
        w.calculate_button->click();
        QCOMPARE(column(w.results_table, 0)[0], QString("Section Area (Ag)"));
    }

    // Drives both windows with magnitudes at the ends of the double range. Squaring 1e200
    // overflows to infinity, and squaring 1e-200 underflows to 0, which a later division can turn
    // into infinity or NaN; none of this may reach a table cell.
    void extreme_inputs_never_show_non_finite_numbers()
    {
        DialogRecorder dialogs;
        const QStringList extremes{"1e-300", "1e-200", "1e200", "1e300", "1.7e308"};
        // Reports whether no cell contains "inf" or "nan" in any letter case. It searches inside
        // the cell, since the single-angle table also embeds numbers in formula texts.
        auto clean = [](const QTableWidget* t) {
            for (const QStringList& row : kelvaron::test::table_rows(t))
                for (const QString& cell : row) {
                    const QString c = cell.toLower();
                    if (c.contains("inf") || c.contains("nan")) return false;
                }
            return true;
        };
        TorsionalBucklingCalc w;
        const Fields shapes[] = {kSymmetricI, kAsymmetricI, kDoubleAngle, kTee, kChannel};
        for (int shape = 0; shape < 5; ++shape) {
            kelvaron::test::choose(&w, "section_type_combo", shape);
            // Takes each input of the shape in turn. with returns a new map, which the range-based
            // for keeps alive through the loop even though the body builds further maps.
            for (const auto& [name, text] : with(shapes[shape], lengths("3000"))) {
                for (const QString& x : extremes) {
                    // Restores ordinary inputs before each extreme, so that one entry at a time is
                    // out of range and the failure text names the entry responsible.
                    type_all(&w, with(shapes[shape], lengths("3000")));
                    // The factor loop further down leaves 1e-200 in the K entries, and the next
                    // shape would inherit it without this reset.
                    type_all(&w, {{"Kx", "1"}, {"Ky", "1"}, {"Kz", "1"}});
                    kelvaron::test::type_into(&w, name + "_edit", x);
                    // Some extremes are refused by the input check, for example d = 1e-300 against
                    // d > 2tf. The button is then disabled and the table keeps its previous
                    // content.
                    if (w.calculate_button->isEnabled()) w.calculate_button->click();
                    QVERIFY2(clean(w.results_table), qPrintable(name + " = " + x));
                }
            }
            for (const QString& factor : QStringList{"Kx", "Ky", "Kz"}) {
                type_all(&w, with(shapes[shape], lengths("3000")));
                // The K factors are not reset within this loop, so the tiny values pile up: first
                // Kx, then Kx and Ky, finally all three.
                kelvaron::test::type_into(&w, factor + "_edit", "1e-200");
                w.calculate_button->click();
                QVERIFY2(clean(w.results_table), qPrintable(factor));
            }
        }
        SingleAngleCompressiveStrengthCalc a;
        const Fields angle{{"bl", "100"}, {"bs", "75"}, {"t", "10"}, {"L", "2000"}};
        for (const auto& [name, text] : with(angle, {{"E", "200000"}, {"Fy", "240"}})) {
            for (const QString& x : extremes) {
                type_all(&a, with(angle, {{"E", "200000"}, {"Fy", "240"}}));
                kelvaron::test::type_into(&a, name + "_edit", x);
                // Called directly, so refused inputs are exercised too: they must produce an error
                // row that is equally free of non-finite numbers.
                a.calculate_button_pushed();
                QVERIFY2(clean(a.results_table), qPrintable(name + " = " + x));
            }
        }
        QVERIFY(a.findChildren<ui::ChartWindow*>().isEmpty());
    }

    // Without its picture the torsional window reports the full path, leaves the frame visible but
    // empty, and goes on calculating. The folder is empty, so each reload of the picture raises
    // the box again.
    void torsional_missing_picture_empties_the_frame()
    {
        QTemporaryDir empty;
        // Must come before the window is built, because the constructor loads the first picture.
        set_program_folder(empty.path());
        {
            // The inner scope destroys the window and the recorder before the program folder is
            // restored, so the window does not outlive the setting it was tested with.
            DialogRecorder dialogs;
            TorsionalBucklingCalc w;
            const QString path = QDir(empty.path()).absoluteFilePath("Compression/Guide-Pic/ISection.png");
            // U+2066 and U+2069 isolate the path inside the Persian sentence; without them the
            // right-to-left context could reorder its separators and parts on screen.
            QCOMPARE(dialogs.last().text, QString("تصویر در مسیر \u2066%1\u2069 یافت نشد.").arg(QDir::toNativeSeparators(path)));
            QVERIFY(!w.guide_image->isHidden());
            QVERIFY(w.guide_image->pixmap(Qt::ReturnByValue).isNull());
            dialogs.clear();
            kelvaron::test::choose(&w, "section_type_combo", 2);
            QVERIFY(dialogs.last().text.contains("DubleAngle.jpg"));
            dialogs.clear();
            w.language_combo->setCurrentIndex(1);  // reloaded at a language change too
            QCOMPARE(dialogs.last().title, QString("Error"));
            QVERIFY(dialogs.last().text.startsWith("Image not found at path "));
            // The window stays usable.
            type_all(&w, with(kDoubleAngle, lengths("3000")));
            w.calculate_button->click();
            QCOMPARE(column(w.results_table, 1)[14], QString("167.03"));
        }
        // The program folder is shared by the whole process, so it has to be put back, or the
        // tests that follow would look for their pictures in a folder that is deleted here.
        set_program_folder(KELVARON_TEST_PROGRAM_DIR);
    }

    // ------------------------------------------------------- single angle

    void angle_starts_with_disabled_buttons()
    {
        DialogRecorder dialogs;
        std::unique_ptr<QMainWindow> m(create_window(
            {"Compression", "SingleAngleCompressiveStrengthCalc", "SingleAngleCompressiveStrengthCalc"}));
        auto* w = qobject_cast<SingleAngleCompressiveStrengthCalc*>(m.get());
        QVERIFY(w);
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(w->windowTitle(), QString("محاسبه مقاومت فشاری نبشی تک (بند 10-2-2-5)"));
        QCOMPARE(w->results_table->rowCount(), 14);
        QCOMPARE(w->results_table->columnCount(), 5);
        QVERIFY(!w->calculate_button->isEnabled());
        QVERIFY(!kelvaron::test::enabled(w, "plot_button"));
        QVERIFY(!w->save_button->isEnabled());
        QCOMPARE(w->entries["K"]->text(), QString("1.0"));
        QCOMPARE(w->language_combo->itemText(0), QString("فارسی"));
        // 1280 x 720, held to what a 1366 x 768 screen leaves under the bar.
        QVERIFY(w->minimumSize() == QSize(1280, 640));

        // On a 1600 x 900 window the table fills its panel and shows its five
        // columns (150 + 200 + 300 + 100 + 50) without scrolling sideways.
        w->setWindowState(Qt::WindowNoState);
        w->resize(1600, 900);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Repeats the size once the window is exposed, since the window system may have changed it
        // while showing the window. The events processed next let the layout settle before the
        // width of the viewport is measured.
        w->resize(1600, 900);
        QCoreApplication::processEvents();
        QVERIFY2(w->results_table->viewport()->width() >= 800,
                 qPrintable(QString::number(w->results_table->viewport()->width())));
    }

    // Rows for angle_examples, for an angle 100 x 75 x 10. connection is the index in the
    // connection type list. The cases cover both connected legs, both buckling states, and a row
    // in which the lower bound from rz governs.
    void angle_examples_data()
    {
        QTest::addColumn<int>("connection");
        QTest::addColumn<QString>("L");
        QTest::addColumn<QStringList>("values");  // ra, KL/r, Fe, Fcr, Pn, state
        // The longer leg is connected, so ra = r_y = 21.90 and L/ra = 91.34. The planar relation
        // gives KL/r = 32 + 1.25 · 91.34 = 146.17, which is above 135.97 and therefore elastic.
        QTest::newRow("planar L 2000") << 0 << "2000"
                                       << QStringList{"21.90", "146.17", "92.39", "81.02", "133.69", "Elastic Buckling"};
        // The same angle in a space truss: KL/r = 45 + 91.34 = 136.34, barely beyond the limit of
        // 135.97, so this row guards the change from inelastic to elastic.
        QTest::newRow("space L 2000") << 1 << "2000"
                                      << QStringList{"21.90", "136.34", "106.20", "93.13", "153.67", "Elastic Buckling"};
        // With the shorter leg connected, ra = r_x = 31.49 and L/ra = 63.51. KL/r = 60 + 0.8 ·
        // 63.51 + 6 · ((100/75)² - 1) = 115.47, which exceeds the lower bound 0.82 · 2000/16.07 =
        // 102.05.
        QTest::newRow("shorter leg L 2000")
            << 2 << "2000" << QStringList{"31.49", "115.47", "148.04", "121.76", "200.91", "Inelastic Buckling"};
        // Here L/ra = 88.92 gives 45 + 88.92 + 6 · ((100/75)² - 1) = 138.59, but the lower bound
        // 0.82 · 2800/16.07 = 142.88 is larger and governs.
        QTest::newRow("shorter leg L 2800, 0.82·L/rz")
            << 2 << "2800" << QStringList{"31.49", "142.88", "96.69", "84.80", "139.91", "Elastic Buckling"};
        QTest::newRow("space L 3000") << 1 << "3000"
                                      << QStringList{"21.90", "182.00", "59.59", "52.26", "86.23", "Elastic Buckling"};
    }
    void angle_examples()
    {
        QFETCH(int, connection);
        QFETCH(QString, L);
        QFETCH(QStringList, values);
        DialogRecorder dialogs;
        SingleAngleCompressiveStrengthCalc w;
        // The language has to be set before the connection type, because switching it in this
        // window returns the connection type to the first entry.
        w.language_combo->setCurrentIndex(1);
        kelvaron::test::choose(&w, "connection_type_combo", connection);
        type_all(&w, {{"bl", "100"}, {"bs", "75"}, {"t", "10"}, {"L", L}});
        QVERIFY(w.calculate_button->isEnabled());
        QVERIFY(kelvaron::test::enabled(&w, "plot_button"));
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        // Column 3 holds the values; columns 1 and 2 hold the formula in symbols and with numbers
        // filled in. The rows picked next are ra (7), KL/r (9), Fe (10), Fcr (11), Pn (12) and the
        // state (13).
        const QStringList v = column(w.results_table, 3);
        QCOMPARE(v.size(), 14);
        QCOMPARE((QStringList{v[7], v[9], v[10], v[11], v[12], v[13]}), values);
        // These section properties follow from the legs and the thickness alone, so one list
        // serves all data rows whatever the connection or length. The area is 100·10 + (75 -
        // 10)·10 = 1650 mm².
        QCOMPARE((QStringList{v[0], v[1], v[2], v[3], v[4], v[8]}),
                 (QStringList{"1650.00", "19.77", "32.27", "1636477.27", "791164.77", "16.07"}));
        const QStringList numeric = column(w.results_table, 2);
        QCOMPARE(numeric[0], QString("100.00 × 10.00 + (75.00 - 10.00) × 10.00"));
        // The numeric formula shows KL/r with two decimals, exactly as the value column does, so
        // the expected text can be built from the data row.
        QCOMPARE(numeric[10], QString("π² × 200000.00 / (%1)²").arg(values[1]));
        QCOMPARE(numeric[13], values[5]);
        QVERIFY(numeric[11].startsWith("if " + values[1] + " ≤ 4.71 × sqrt(200000.00/240.00): 0.658^(240.00/"));
        QCOMPARE(column(w.results_table, 1)[0], QString("b_l × t + (b_s - t) × t"));
        QCOMPARE(column(w.results_table, 4)[12], QString("kN"));
        // K takes no part.
        kelvaron::test::type_into(&w, "K_edit", "0");
        w.calculate_button->click();
        QCOMPARE(column(w.results_table, 3), v);
    }

    // Starts from a valid result, so that the later checks prove a refusal removes it. Excess
    // slenderness is found during the calculation, with the button enabled; wrong leg sizes are
    // caught by the input check and disable the buttons.
    void angle_refusals()
    {
        DialogRecorder dialogs;
        SingleAngleCompressiveStrengthCalc w;
        w.language_combo->setCurrentIndex(1);
        type_all(&w, {{"bl", "100"}, {"bs", "75"}, {"t", "10"}, {"L", "2000"}});
        w.calculate_button->click();
        QVERIFY(w.save_button->isEnabled());

        // Too slender: planar truss at L 3000 gives KL/r 203.25.
        kelvaron::test::type_into(&w, "L_edit", "3000");
        w.calculate_button->click();
        const QString message = "Slenderness ratio (KL/r = 203.25) exceeds 200. Calculation not allowed.";
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("Error"));
        QCOMPARE(dialogs.last().text, message);
        QCOMPARE(kelvaron::test::table_rows(w.results_table),
                 (std::vector<QStringList>{{"Error", "-", "-", message, ""}}));
        QVERIFY(!w.results_table_data.held);
        QVERIFY(!w.save_button->isEnabled());

        // The longer leg smaller than the shorter one is refused.
        type_all(&w, {{"bl", "75"}, {"bs", "100"}, {"L", "2000"}});
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(!kelvaron::test::enabled(&w, "plot_button"));
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().text,
                 QString("Please enter positive values for all inputs (K can be zero) and ensure bl > t and bs > t. "
                         "The longer leg bl must not be smaller than the shorter leg bs (bl ≥ bs)."));
        // Equal legs are accepted.
        type_all(&w, {{"bl", "100"}, {"bs", "100"}});
        QVERIFY(w.calculate_button->isEnabled());
        // A leg not wider than t.
        type_all(&w, {{"bs", "10"}});
        QVERIFY(!w.calculate_button->isEnabled());
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().text,
                 QString("Please enter positive values for all inputs (K can be zero) and ensure bl > t and bs > t."));
        // An empty input is a failure of its own.
        type_all(&w, {{"bs", ""}});
        dialogs.clear();
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QVERIFY(!dialogs.last().text.startsWith("Calculation Error"));
        QCOMPARE(w.results_table->rowCount(), 1);
    }

    // Unlike the torsional window, this one does not preserve the selected connection type across
    // a language switch. The shown rows still belong to the old selection, and only the next
    // calculation uses the new one.
    void angle_language_switch_returns_to_the_first_connection()
    {
        DialogRecorder dialogs;
        SingleAngleCompressiveStrengthCalc w;
        kelvaron::test::choose(&w, "connection_type_combo", 2);
        type_all(&w, {{"bl", "100"}, {"bs", "75"}, {"t", "10"}, {"L", "2000"}});
        w.calculate_button->click();
        const auto persian_rows = kelvaron::test::table_rows(w.results_table);
        QCOMPARE(persian_rows[13][3], QString("کمانش غیرالاستیک"));
        // A Persian calculation writes the words of its formulas in Persian.
        QVERIFY(persian_rows[11][2].startsWith("اگر " + persian_rows[9][3] + " ≤ 4.71 × sqrt(200000.00/240.00)"));
        QVERIFY(persian_rows[11][2].contains(" وگرنه: 0.877 × "));
        QCOMPARE(persian_rows[7][1], QString("اگر ساق بلندتر: r_y وگرنه: r_x"));
        w.language_combo->setCurrentIndex(1);
        QCOMPARE(w.combos["connection_type"]->currentIndex(), 0);
        QCOMPARE(w.combos["connection_type"]->currentText(), QString("Longer Leg - Planar Truss"));
        QCOMPARE(w.language_combo->itemText(0), QString("فارسی"));  // never refilled
        QCOMPARE(kelvaron::test::table_rows(w.results_table), persian_rows);
        QCOMPARE(kelvaron::test::table_headers(w.results_table).at(2), QString("Numeric Formula"));
        QVERIFY(w.save_button->isEnabled());

        // Saved: the held rows in the language of the moment, English, with
        // the numbers shown.
        const QString path = out_.filePath("angle.xlsx");
        dialogs.save_answers << path;
        w.save_button->click();
        QCOMPARE(dialogs.save_requests.back().title, QString("Save Results"));
        QCOMPARE(dialogs.save_requests.back().proposed_path, QString("SingleAngleResults.xlsx"));
        QCOMPARE(dialogs.last().title, QString("Success"));
        QCOMPARE(dialogs.last().text, QString("Results saved to file %1.").arg(QDir::toNativeSeparators(path)));
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(1));
        QCOMPARE(sheets[0].name, QString("Sheet1"));
        const auto rows = sheets[0].rows();
        QCOMPARE(rows[0], (QStringList{"Parameter", "Formula", "Numeric Formula", "Value", "Unit"}));
        QCOMPARE(rows.size(), std::size_t(15));
        // Stops before the last row, whose value is the buckling state in words and therefore
        // changes with the language. The 13 values above it are numbers and must match the Persian
        // table exactly.
        for (int r = 0; r < 13; ++r) QCOMPARE(rows[r + 1][3], persian_rows[r][3]);
        QCOMPARE(rows[1], (QStringList{"Section Area (Ag)", "b_l × t + (b_s - t) × t",
                                       "100.00 × 10.00 + (75.00 - 10.00) × 10.00", "1650.00", "mm²"}));
        QCOMPARE(rows[8][1], QString("If longer leg: r_y else: r_x"));
        // Even the numbers inside the formula texts come from the held result: ra is that of the
        // shorter leg, although the list now stands on a longer-leg connection.
        QCOMPARE(rows[10][2], QString("Based on connection type and 2000.00/") + persian_rows[7][3]);
        QVERIFY(rows[12][2].startsWith("if " + persian_rows[9][3] + " ≤ 4.71 × sqrt(200000.00/240.00)"));
        QVERIFY(rows[12][2].contains(" else: 0.877 × "));
        QCOMPARE(rows[14], (QStringList{"Buckling State", "Elastic or Inelastic Buckling", "Inelastic Buckling",
                                        "Inelastic Buckling", ""}));

        // The next calculation takes the first connection type, in English.
        w.calculate_button->click();
        QCOMPARE(column(w.results_table, 3)[9], QString("146.17"));
        QCOMPARE(column(w.results_table, 0)[0], QString("Section Area (Ag)"));
    }

    // Covers the three ways a save ends without a file: no result, no path chosen, and a path that
    // cannot be written. The first is reported before the save dialog is even opened.
    void angle_export_without_result_and_cancelled()
    {
        DialogRecorder dialogs;
        SingleAngleCompressiveStrengthCalc w;
        // Called directly because Save is disabled without a result, so a click would not reach
        // this check.
        w.save_to_excel();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("خطا"));
        QCOMPARE(dialogs.last().text, QString("ابتدا محاسبات را انجام دهید."));
        QVERIFY(dialogs.save_requests.empty());
        type_all(&w, {{"bl", "100"}, {"bs", "75"}, {"t", "10"}, {"L", "2000"}});
        w.calculate_button->click();
        w.save_button->click();  // no answer queued: cancelled
        QCOMPARE(dialogs.last().kind, BoxKind::Information);
        QCOMPARE(dialogs.last().title, QString("اطلاعات"));
        QCOMPARE(dialogs.last().text, QString("ذخیره\u200cسازی لغو شد."));
        // A failed write keeps the result.
        dialogs.save_answers << out_.filePath("no-such-folder/angle.xlsx");
        w.save_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QVERIFY(dialogs.last().text.startsWith("خطا در ذخیره فایل: "));
        QVERIFY(w.results_table_data.held);
    }

    // The chart computes its own point from the inputs. It needs no earlier calculation and leaves
    // the table alone, except when the slenderness is refused.
    void angle_chart()
    {
        DialogRecorder dialogs;
        SingleAngleCompressiveStrengthCalc w;
        w.language_combo->setCurrentIndex(1);
        kelvaron::test::choose(&w, "connection_type_combo", 1);
        type_all(&w, {{"bl", "100"}, {"bs", "75"}, {"t", "10"}, {"L", "2000"}});
        kelvaron::test::click(&w, "plot_button");
        QVERIFY(dialogs.messages.empty());
        const auto charts = w.findChildren<ui::ChartWindow*>();
        QCOMPARE(charts.size(), 1);
        QCustomPlot* plot = charts[0]->view->plot;
        QCOMPARE(plot->graphCount(), 3);
        const auto curve = plot->graph(0)->data();
        // The curve runs from KL/r = 0 to 200 in steps of 0.4: 200/0.4 = 500 intervals, hence 501
        // points.
        QCOMPARE(curve->size(), 501);
        QCOMPARE(curve->at(0)->key, 0.0);
        QCOMPARE(curve->at(0)->value, 240.0);  // Fcr = Fy at KL/r = 0
        QCOMPARE(curve->at(1)->key, 0.4);
        QCOMPARE(curve->at(500)->key, 200.0);
        // The limit is 4.71 · √(200000/240) = 135.97, where the strength formula changes from
        // inelastic to elastic. Its two points share one key, which makes the line vertical.
        QCOMPARE(plot->graph(1)->name(), QString("Limit (KL/r = 135.97)"));
        QCOMPARE(plot->graph(1)->pen().style(), Qt::DashLine);
        QCOMPARE(plot->graph(1)->data()->at(0)->key, plot->graph(1)->data()->at(1)->key);
        QCOMPARE(plot->graph(2)->name(), QString("Current Point"));
        QCOMPARE(QString::fromStdString(format_fixed(plot->graph(2)->data()->at(0)->key)), QString("136.34"));
        QCOMPARE(QString::fromStdString(format_fixed(plot->graph(2)->data()->at(0)->value)), QString("93.13"));
        // The axis ends 10 percent above Fy, at 264 MPa, which leaves room above the highest point
        // of the curve, 240 MPa at KL/r = 0.
        QCOMPARE(plot->yAxis->range().upper, 1.1 * 240);
        QCOMPARE(plot->yAxis->range().lower, 0.0);
        QCOMPARE(plot->xAxis->label(), QString("KL/r"));
        QCOMPARE(plot->yAxis->label(), QString("Fcr (MPa)"));
        QStringList notes;
        // Plot items may be of other kinds than text, so the cast filters them and collects the
        // annotations in the order they were added.
        for (int i = 0; i < plot->itemCount(); ++i)
            if (auto* text = qobject_cast<QCPItemText*>(plot->item(i))) notes << text->text();
        // The U+200E marks around the coordinates keep brackets, comma and numbers in
        // left-to-right order when the text stands in a right-to-left context.
        QCOMPARE(notes, (QStringList{"Limit\nKL/r = 135.97", "Current\n\u200E(136.34, 93.13)\u200E"}));
        // The table is not touched by the chart.
        QCOMPARE(column(w.results_table, 3)[0], QString());

        // Too slender: the same box and error row as Calculate, no chart.
        kelvaron::test::choose(&w, "connection_type_combo", 0);
        kelvaron::test::type_into(&w, "L_edit", "3000");
        kelvaron::test::click(&w, "plot_button");
        QCOMPARE(dialogs.last().text,
                 QString("Slenderness ratio (KL/r = 203.25) exceeds 200. Calculation not allowed."));
        // The count is still one: the window from the first click remains a child of w, and the
        // refused click has added none.
        QCOMPARE(w.findChildren<ui::ChartWindow*>().size(), 1);
        QCOMPARE(w.results_table->rowCount(), 1);
    }
};

// Creates the application object that widgets require before any test runs, then runs the test
// slots of the class.
QTEST_MAIN(TorsionalWindowsTest)
#include "torsional_windows_test.moc"

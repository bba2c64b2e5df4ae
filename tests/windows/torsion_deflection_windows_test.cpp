// The two torsion windows of the folder "Torsion" (clause 10-2-7-4) and the
// two beam deflection and frequency windows ("Limited State" and
// "Mp-Moment/10-2-5"), driven as a user drives them.
//
// Torsion, E = 200000 and Fy = 235 MPa: √(E/Fy) = 29.173, λp = 2.45·29.173 =
// 71.47, λr = 3.07·29.173 = 89.56; C = 2·(B − t)·(H − t)·t − 4.5·(4 − π)·t³.
// Beams, the defaults E 200000, I 1e8, L 5000, P 10000, D 5000: E·I = 2e13,
// L³ = 1.25e11; simply supported δmax = 10000·L³/(48·E·I) = 1.302,
// δis = 7500·L³/(48·E·I) = 0.977, f = 0.18·√(9810/0.977) = 18.04; cantilever
// δmax = 10000·L³/(3·E·I) = 20.83, δis = 15.625 (shown "15.62"),
// f = 0.18·√(9810/15.625) = 4.51.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "framework/program_folder.h"
#include "framework/registry.h"
#include "framework/window/calculator_window.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using kelvaron::test::choose;
using kelvaron::test::DialogRecorder;
using kelvaron::test::table_column;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;
using kelvaron::test::type_all;
using kelvaron::ui::BoxKind;
using kelvaron::ui::CalculatorWindow;

namespace {

// The first two constants are unit names inside the "Torsion" folder, while the last two are
// folder names. That is why torsion() takes a unit and beam() takes a folder.
const QString kRound = "TorsionCalc_10_2_7_4_CircularHollow";
const QString kSections = "TorsionCalc_Sections";
const QString kLimited = "Limited State";
const QString kMoment = "Mp-Moment/10-2-5";

// Opens a window through the registry and hands ownership to the caller. If the created window is
// not a CalculatorWindow, the cast gives null, the window is deleted here so that it does not
// leak, and the caller receives an empty pointer.
std::unique_ptr<CalculatorWindow> open(const QString& folder, const QString& unit, const QString& cls)
{
    QMainWindow* w = create_window({folder, unit, cls});
    auto* calc = dynamic_cast<CalculatorWindow*>(w);
    if (!calc) delete w;
    return std::unique_ptr<CalculatorWindow>(calc);
}
// Both torsion windows share the folder and the class name, so the unit alone selects the window.
// For the beams, unit and class are the same and the folder makes the difference.
std::unique_ptr<CalculatorWindow> torsion(const QString& unit) { return open("Torsion", unit, "TorsionCalcGUI"); }
std::unique_ptr<CalculatorWindow> beam(const QString& folder) { return open(folder, "BeamAnalysisGUI", "BeamAnalysisGUI"); }

// "D=100 t=5": types each value into its field ("%20" types a blank, "-" empties).
QStringList row(const CalculatorWindow& w, int r)
{
    // A row index past the end yields an empty list, so a table that is too short fails its
    // comparison instead of being read out of range. The index must not be negative.
    const auto rows = table_rows(w.results_table);
    return r < int(rows.size()) ? rows[std::size_t(r)] : QStringList{};
}
// Column 1 holds the values, between the row names in column 0 and the units in column 2.
QStringList values(const CalculatorWindow& w) { return table_column(w.results_table, 1); }
// Fields are found by object name, the field name plus "_edit". The name must match exactly,
// capitals included, because the result is dereferenced without a check.
QString edit_text(QWidget* w, const QString& name) { return w->findChild<QLineEdit*>(name + "_edit")->text(); }
// isHidden() reports whether the field itself was hidden. isVisible() would also depend on the
// parent window being on screen, which these tests do not ask for.
bool shown(QWidget* w, const QString& name) { return !w->findChild<QLineEdit*>(name + "_edit")->isHidden(); }

// A program folder holding only the named torsion pictures.
void copy_pictures(const QTemporaryDir& dir, const QStringList& names)
{
    // QFile::copy does not create directories, so the whole path must exist before the first
    // picture is copied.
    QDir().mkpath(dir.path() + "/Torsion/Guide-Pic");
    // A failed copy marks the running test as failed, but QVERIFY returns only from this helper,
    // not from the test that called it.
    for (const QString& n : names)
        QVERIFY(QFile::copy(QString(KELVARON_TEST_PROGRAM_DIR) + "/Torsion/Guide-Pic/" + n,
                            dir.path() + "/Torsion/Guide-Pic/" + n));
}

// Status words shared by the expected beam rows: within the limit, frequency below its minimum,
// and deflection above its allowance. Both beam windows use the same Persian wording, though their
// English wordings differ.
const QString kOkFa = "مطلوب";
const QString kLowFa = "هشدار: کمتر از حداقل";
const QString kOverFa = "هشدار: بیشتر از حد مجاز";

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in "_data" fills a table, and
// the slot of the same name without that ending then runs once per row of it.
class TorsionDeflectionWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { set_program_folder(KELVARON_TEST_PROGRAM_DIR); }
    // Runs before each test and each data row. Two tests point the program folder at a temporary
    // directory that is gone when they return, so the real folder has to be set again for the next
    // one.
    void init() { set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    // ------------------------------------------------------ round torsion

    void round_window_starts_with_its_defaults()
    {
        // The recorder is created before the window so that boxes raised while the window is being
        // opened are recorded too.
        DialogRecorder dialogs;
        auto w = torsion(kRound);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("محاسبه پیچش اسمی (بخش 10-2-7-4 - مقطع دایره\u200cای توخالی)"));
        QCOMPARE(edit_text(w.get(), "E"), QString("200000"));
        QCOMPARE(edit_text(w.get(), "Fy"), QString("235"));
        // Only the material values have defaults. With the three dimensions empty there is nothing
        // to calculate, hence the disabled button below.
        for (const char* f : {"D", "t", "L"}) QVERIFY(edit_text(w.get(), f).isEmpty());
        QVERIFY(!w->calculate_button->isEnabled());
        // Before a calculation the table already shows its row names and units, with "0" as a
        // placeholder value.
        QCOMPARE(row(*w, 0), (QStringList{"ثابت پیچش (C)", "0", "mm³"}));
        QCOMPARE(row(*w, 1), (QStringList{"تنش بحرانی (Fcr)", "0", "MPa"}));
        QCOMPARE(w->guide_images.size(), 2);
        for (QLabel* frame : w->guide_images) {
            QVERIFY(!frame->isHidden());
            // A frame can be visible and still have no picture, so the pixmap is checked as well
            // to prove that the file was loaded.
            QVERIFY(!frame->pixmap(Qt::ReturnByValue).isNull());
        }
        QVERIFY(dialogs.messages.empty());
    }

    void round_window_validates_the_wall_and_computes()
    {
        DialogRecorder dialogs;
        auto w = torsion(kRound);
        // The wall limit is strict: t = 50 equals D/2 = 50 and is refused, while 49.99 is
        // accepted. The later calls name only t or Fy, so D and L keep the values typed here.
        type_all(w.get(), "D=100 t=50 L=1000");  // t = D/2
        QVERIFY(!w->calculate_button->isEnabled());
        type_all(w.get(), "t=49.99");  // a hair less
        QVERIFY(w->calculate_button->isEnabled());
        // The stocky tube: both buckling terms above 0.6·Fy, Fcr = 141.00;
        // C = π/2·95²·5 = 70882.18.
        type_all(w.get(), "t=5");
        w->calculate_button->click();
        QCOMPARE(row(*w, 0), (QStringList{"ثابت پیچش (C)", "70882.18", "mm³"}));
        QCOMPARE(row(*w, 1), (QStringList{"تنش بحرانی (Fcr)", "141.00", "MPa"}));
        // Fy 345 moves the cap: 0.6·345 = 207.00.
        type_all(w.get(), "Fy=345");
        // Only Fy has changed, so C, which comes from D and t alone, must stay at 70882.18 while
        // Fcr moves from 141.00 to 207.00.
        w->calculate_button->click();
        QCOMPARE(values(*w), (QStringList{"70882.18", "207.00"}));
        QVERIFY(dialogs.messages.empty());
    }

    void round_window_refusals_show_a_box_and_the_error_row_data()
    {
        // The rows cover the three messages of the field check. An empty field and a text that is
        // not a number share one message; "-" in the typed text empties the field.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("t = D/2") << "D=100 t=50 L=1000" << "ضخامت دیواره باید کمتر از D/2 باشد!";
        QTest::newRow("zero L") << "D=100 t=5 L=0" << "ورودی\u200cها باید اعداد مثبت باشند!";
        QTest::newRow("not a number") << "D=100 t=abc L=1000" << "لطفاً مقادیر عددی معتبر وارد کنید!";
        QTest::newRow("empty D") << "D=- t=5 L=1000" << "لطفاً مقادیر عددی معتبر وارد کنید!";
    }
    void round_window_refusals_show_a_box_and_the_error_row()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        DialogRecorder dialogs;
        auto w = torsion(kRound);
        type_all(w.get(), typed);
        QVERIFY(!w->calculate_button->isEnabled());
        // click() does nothing on a disabled button, so the slot is called directly to reach the
        // refusal.
        w->calculate_button_pushed();  // as a re-check at Calculate does
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("خطا"));
        QCOMPARE(dialogs.last().text, message);
        // The error row replaces both result rows, so no earlier number or placeholder stays
        // visible beside the message.
        QCOMPARE(table_rows(w->results_table).size(), std::size_t(1));
        // The message stands in the value column, and the unit cell is left empty.
        QCOMPARE(row(*w, 0), (QStringList{"خطا", message, ""}));
    }

    void round_window_switches_language_and_shows_placeholders_again()
    {
        DialogRecorder dialogs;
        auto w = torsion(kRound);
        type_all(w.get(), "D=100 t=5 L=1000");
        w->calculate_button->click();
        // The held flag tells that the table shows a calculated result rather than placeholders.
        // It is checked here so that its reset after the switch means something.
        QVERIFY(w->results_table_data.held);
        choose(w.get(), "language_combo", 1);
        QCOMPARE(w->language, QString("en"));
        QCOMPARE(w->language_combo->currentText(), QString("English"));
        // This window lists the current language first. After the switch English is item 0 and
        // Persian item 1, so choosing index 1 once more leads back to Persian.
        QCOMPARE(w->language_combo->itemText(1), QString("فارسی"));
        QCOMPARE(w->windowTitle(), QString("Torsion Calculator (Section 10-2-7-4 - Circular Hollow)"));
        QCOMPARE(w->labels["D"]->text(), QString("Outer Diameter D (mm):"));
        // The switch discards the calculated 70882.18 and 141.00 and shows the placeholders in the
        // new language. The sections window behaves differently and keeps its held values.
        QCOMPARE(row(*w, 0), (QStringList{"Torsion Constant (C)", "0", "mm³"}));
        QCOMPARE(row(*w, 1), (QStringList{"Critical Stress (Fcr)", "0", "MPa"}));
        QVERIFY(!w->results_table_data.held);
        choose(w.get(), "language_combo", 1);  // "فارسی"
        QCOMPARE(w->language, QString("fa"));
        QCOMPARE(w->language_combo->currentText(), QString("فارسی"));
        QCOMPARE(row(*w, 0), (QStringList{"ثابت پیچش (C)", "0", "mm³"}));
        QVERIFY(dialogs.messages.empty());
    }

    void round_window_without_one_picture_reports_it_at_every_switch()
    {
        // Declared before the window, so it is destroyed after it and the folder exists for as
        // long as the window does.
        QTemporaryDir dir;
        copy_pictures(dir, {"Circular.png"});
        // The folder must be set before the window opens, because the missing picture is already
        // reported by the time torsion() returns.
        set_program_folder(dir.path());
        DialogRecorder dialogs;
        auto w = torsion(kRound);
        const QString path = QDir(dir.path()).absoluteFilePath("Torsion/Guide-Pic/HSS.png");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text, "تصویر در مسیر \u2066" + QDir::toNativeSeparators(path) + "\u2069 یافت نشد.");
        QVERIFY(!w->guide_images[0]->isHidden());
        // Only the frame whose picture is missing is hidden; the first one, with Circular.png,
        // stays.
        QVERIFY(w->guide_images[1]->isHidden());
        choose(w.get(), "language_combo", 1);
        // The count rises from one to two: a language switch looks for the pictures again and
        // repeats the report, now in English.
        QCOMPARE(dialogs.messages.size(), std::size_t(2));
        QCOMPARE(dialogs.last().text, "Image not found at path " + QDir::toNativeSeparators(path) + ".");
        QCOMPARE(dialogs.last().title, QString("Error"));
        // The window still calculates.
        type_all(w.get(), "D=100 t=5 L=1000");
        w->calculate_button->click();
        QCOMPARE(values(*w), (QStringList{"70882.18", "141.00"}));
    }

    // --------------------------------------------------- all sections

    void sections_window_starts_with_its_defaults()
    {
        DialogRecorder dialogs;
        auto w = torsion(kSections);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("محاسبه پیچش اسمی (بخش 10-2-7-4 - مقاطع)"));
        QCOMPARE(w->combos["section_type"]->currentText(), QString("دایره\u200cای توخالی"));
        // The round section needs the length L and has no side B. The two fields change places
        // when a box section is chosen.
        QVERIFY(shown(w.get(), "L"));
        QVERIFY(!shown(w.get(), "B"));
        QVERIFY(!w->calculate_button->isEnabled());
        // Unlike the round window, this one has a third row, the nominal strength Tn.
        QCOMPARE(table_rows(w->results_table).size(), std::size_t(3));
        QCOMPARE(row(*w, 2), (QStringList{"مقاومت پیچشی اسمی (Tn)", "0", "kN.m"}));
        QVERIFY(dialogs.messages.empty());
    }

    void sections_window_computes_each_range_data()
    {
        // The section is the index in the section combo: 0 round, 1 HSS, 2 box. Expected values
        // are C in mm³, Fcr in MPa and Tn in kN.m, with Tn = Fcr·C/10⁶: 141·56417.10/10⁶ = 7.95.
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        // t 2, B 100: C = 392·(H − 2) − 30.90.
        // Box λ = (146 − 4)/2 = 71 ≤ λp: Fcr = 141.00, C = 56417.10, Tn = 7.95.
        QTest::newRow("box below λp") << 2 << "D_or_H=146 B=100 t=2" << QStringList{"56417.10", "141.00", "7.95"};
        // λ 72 above λp: Fcr = 141·71.474/72 = 139.97, C = 57201.10, Tn = 8.01.
        QTest::newRow("box above λp") << 2 << "D_or_H=148 B=100 t=2" << QStringList{"57201.10", "139.97", "8.01"};
        // Sides typed the other way round: the longer wall still governs.
        QTest::newRow("box sides swapped") << 2 << "D_or_H=100 B=148 t=2" << QStringList{"57201.10", "139.97", "8.01"};
        // Same sides as HSS: same C, λ = (148 − 6)/2 = 71: Fcr = 141.00, Tn = 8.07.
        QTest::newRow("HSS same sides") << 1 << "D_or_H=148 B=100 t=2" << QStringList{"57201.10", "141.00", "8.07"};
        // λ 89.5 below λr: 141·71.474/89.5 = 112.60; λ 90 above: 0.458·π²·E/8100 = 111.61.
        QTest::newRow("box below λr") << 2 << "D_or_H=183 B=100 t=2" << QStringList{"70921.10", "112.60", "7.99"};
        // One millimetre more height than in the row before raises C by 392, yet Fcr falls from
        // 112.60 to 111.61, so Tn drops from 7.99 to 7.96.
        QTest::newRow("box above λr") << 2 << "D_or_H=184 B=100 t=2" << QStringList{"71313.10", "111.61", "7.96"};
        // λ exactly 200: 0.458·π²·200000/40000 = 22.60, C = 157553.10, Tn = 3.56.
        QTest::newRow("box λ 200") << 2 << "D_or_H=404 B=100 t=2" << QStringList{"157553.10", "22.60", "3.56"};
        // Fy 345: λp = 58.99; box λ 73: 207·58.99/73 = 167.27, C = 57985.10.
        QTest::newRow("box Fy 345") << 2 << "D_or_H=150 B=100 t=2 Fy=345" << QStringList{"57985.10", "167.27", "9.70"};
        // Round: C = 70882.18, Fcr = 141.00, Tn = 141·0.070882 = 9.99.
        QTest::newRow("round") << 0 << "D_or_H=100 t=5 L=1000" << QStringList{"70882.18", "141.00", "9.99"};
    }
    void sections_window_computes_each_range()
    {
        QFETCH(int, section);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        DialogRecorder dialogs;
        auto w = torsion(kSections);
        // The section is chosen before typing so that the values go into the fields shown for it;
        // B, for instance, is hidden while the round section is selected.
        choose(w.get(), "section_type_combo", section);
        type_all(w.get(), typed);
        QVERIFY(w->calculate_button->isEnabled());
        w->calculate_button->click();
        QCOMPARE(values(*w), expected);
        QVERIFY(w->results_table_data.held);
        QVERIFY(dialogs.messages.empty());
    }

    void sections_window_refusals_data()
    {
        // Both rows pass the field check and are refused only by the calculation. In the second, t
        // = 10 is below B/2 = 11, so the wall limit holds although C = 2·12·12·10 − 3862.83 is
        // negative.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Box λ = (405 − 4)/2 = 200.5.
        QTest::newRow("h/t above 200") << "D_or_H=405 B=100 t=2" << "نسبت h/t نباید از 200 بیشتر باشد!";
        // B = H = 22, t = 10: C = 2880 − 3862.83 < 0.
        QTest::newRow("C not positive") << "D_or_H=22 B=22 t=10"
                                        << "ثابت پیچش C باید مثبت باشد: ضخامت دیواره برای ابعاد مقطع زیاد است!";
    }
    void sections_window_refusals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        DialogRecorder dialogs;
        auto w = torsion(kSections);
        // A valid round result is calculated first so that there is a held result for the refusal
        // to drop, as the last check of this test requires.
        type_all(w.get(), "D_or_H=100 t=5 L=1000");
        w->calculate_button->click();
        QVERIFY(w->results_table_data.held);
        choose(w.get(), "section_type_combo", 2);
        type_all(w.get(), typed);
        // The enabled button shows that these refusals come from the calculation and not from the
        // check of the fields.
        QVERIFY(w->calculate_button->isEnabled());
        w->calculate_button->click();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().title, QString("خطا"));
        QCOMPARE(dialogs.last().text, message);
        QCOMPARE(table_rows(w->results_table).size(), std::size_t(1));
        QCOMPARE(row(*w, 0), (QStringList{"خطا", message, ""}));
        QVERIFY(!w->results_table_data.held);
    }

    void sections_window_wall_limits_and_numbers()
    {
        DialogRecorder dialogs;
        auto w = torsion(kSections);
        choose(w.get(), "section_type_combo", 1);
        type_all(w.get(), "D_or_H=100 B=20 t=10");  // t = B/2
        QVERIFY(!w->calculate_button->isEnabled());
        // Half of 20.01 is 10.005, just above t = 10, so the strict limit now lets the wall
        // through.
        type_all(w.get(), "B=20.01");
        QVERIFY(w->calculate_button->isEnabled());
        type_all(w.get(), "B=100 t=abc");
        QVERIFY(!w->calculate_button->isEnabled());
        w->calculate_button_pushed();
        // The box puts a Persian prefix before the message, while the table row below carries the
        // bare message. The message itself is English even in the Persian window.
        QCOMPARE(dialogs.last().text, QString("خطا در محاسبات: Please enter valid numeric values!"));
        QCOMPARE(row(*w, 0), (QStringList{"خطا", "Please enter valid numeric values!", ""}));
    }

    void sections_window_clears_the_field_it_hides()
    {
        DialogRecorder dialogs;
        auto w = torsion(kSections);
        type_all(w.get(), "D_or_H=100 t=5 L=1000");
        choose(w.get(), "section_type_combo", 2);  // "Box Section"
        QVERIFY(!shown(w.get(), "L"));
        QVERIFY(shown(w.get(), "B"));
        // Hiding a field also empties it, so the length typed for the round section cannot come
        // back unnoticed later.
        QVERIFY(edit_text(w.get(), "L").isEmpty());
        type_all(w.get(), "B=100");
        choose(w.get(), "language_combo", 1);
        // A language switch sets the section back to the first item. B is therefore hidden and
        // emptied, and L is shown again but stays empty.
        QCOMPARE(w->combos["section_type"]->currentIndex(), 0);
        QCOMPARE(w->combos["section_type"]->currentText(), QString("Circular Hollow"));
        QVERIFY(shown(w.get(), "L"));
        QVERIFY(!shown(w.get(), "B"));
        QVERIFY(edit_text(w.get(), "L").isEmpty());
        QVERIFY(edit_text(w.get(), "B").isEmpty());
        // Here the language list keeps a fixed order with Persian at index 0, unlike the round
        // window, which moves the current language to the front.
        QCOMPARE(w->language_combo->itemText(0), QString("فارسی"));
        QVERIFY(dialogs.messages.empty());
    }

    void sections_window_renames_a_held_result_and_keeps_its_values()
    {
        DialogRecorder dialogs;
        auto w = torsion(kSections);
        type_all(w.get(), "D_or_H=100 t=5 L=1000");
        w->calculate_button->click();
        choose(w.get(), "language_combo", 1);
        // The held 9.99 survives the switch; only the row name is translated.
        QCOMPARE(row(*w, 2), (QStringList{"Nominal Torsion Strength (Tn)", "9.99", "kN.m"}));
        QCOMPARE(w->labels["B"]->text(), QString("Smaller Side B (mm):"));
    }

    void sections_window_without_pictures_shows_the_frame_text()
    {
        QTemporaryDir dir;
        set_program_folder(dir.path());
        DialogRecorder dialogs;
        auto w = torsion(kSections);
        // With no pictures at all the frames stay visible and carry a text instead. No box
        // appears, whereas the round window hides the frame and reports the missing file.
        for (QLabel* frame : w->guide_images) {
            QVERIFY(!frame->isHidden());
            QCOMPARE(frame->text(), QString("تصویر یافت نشد یا خطا در بارگذاری تصویر."));
        }
        choose(w.get(), "language_combo", 1);
        for (QLabel* frame : w->guide_images) QCOMPARE(frame->text(), QString("Image not found or error loading image."));
        type_all(w.get(), "D_or_H=100 t=5 L=1000");
        w->calculate_button->click();
        // The missing pictures do not stop the calculation.
        QVERIFY(w->results_table_data.held);
        QVERIFY(dialogs.messages.empty());
    }

    // ------------------------------------------------------------ beams

    void beam_windows_check_the_examples_data()
    {
        QTest::addColumn<QString>("folder");
        // Support indexes are 0 simply supported, 1 fixed ends and 2 cantilever; load indexes are
        // 0 concentrated and 1 distributed.
        QTest::addColumn<int>("support");
        QTest::addColumn<int>("load");
        QTest::addColumn<QString>("typed");
        // Nine values in table order: δmax, its allowance and status, δis, its allowance and
        // status, then frequency, minimum and status. Under a concentrated load δis uses D +
        // 0.25·P, which is 5000 + 2500 = 7500 for the defaults.
        QTest::addColumn<QStringList>("expected");
        for (const QString& folder : {kLimited, kMoment}) {
            // Both windows must give the same numbers; only the decimals of the minimum frequency
            // differ.
            const QString fmin = folder == kLimited ? "5.0" : "5.00";
            // The tag keeps the row names apart, since the same cases are added once for each
            // folder.
            const QString tag = folder == kLimited ? "limited " : "10-2-5 ";
            // The allowances are L/360 = 5000/360 = 13.89 and L/240 = 5000/240 = 20.83.
            QTest::newRow(qPrintable(tag + "defaults"))
                << folder << 0 << 0 << ""
                << QStringList{"1.30", "13.89", kOkFa, "0.98", "20.83", kOkFa, "18.04", fmin, kOkFa};
            // A cantilever gets twice the allowance, L/180 = 27.78 and L/120 = 41.67. Both
            // deflections pass, but 4.51 Hz is below the minimum of 5.
            QTest::newRow(qPrintable(tag + "cantilever"))
                << folder << 2 << 0 << ""
                << QStringList{"20.83", "27.78", kOkFa, "15.62", "41.67", kOkFa, "4.51", fmin, kLowFa};
            // The dead-load text 5000 is read as N/mm: 5·1·L⁴/(384·E·I) = 0.41,
            // 5000.25·0.4069 = 2034.61 > 20.83, f = 0.18·√(9810/2034.61) = 0.40.
            QTest::newRow(qPrintable(tag + "distributed"))
                << folder << 0 << 1 << ""
                << QStringList{"0.41", "13.89", kOkFa, "2034.61", "20.83", kOverFa, "0.40", fmin, kLowFa};
            // Exactly at L/360 and L/240: L 360, I 486, P 100, D 125 give
            // 1.00 and 1.50; f = 0.18·√(9810/1.5) = 14.56.
            QTest::newRow(qPrintable(tag + "at the allowances"))
                << folder << 0 << 0 << "l=360 i=486 p=100 d=125"
                << QStringList{"1.00", "1.00", kOkFa, "1.50", "1.50", kOkFa, "14.56", fmin, kOkFa};
            // A hair above: P 101 gives 1.01, D 126 gives 1.5125.
            QTest::newRow(qPrintable(tag + "above the allowances"))
                << folder << 0 << 0 << "l=360 i=486 p=101 d=126"
                << QStringList{"1.01", "1.00", kOverFa, "1.51", "1.50", kOverFa, "14.50", fmin, kOkFa};
            // A dead load of 0 is accepted: fixed ends δis = 2500·L³/(192·E·I) = 0.0814,
            // f = 0.18·√(9810/0.0814) = 62.50.
            QTest::newRow(qPrintable(tag + "no dead load"))
                << folder << 1 << 0 << "d=0"
                << QStringList{"0.33", "13.89", kOkFa, "0.08", "20.83", kOkFa, "62.50", fmin, kOkFa};
        }
    }
    void beam_windows_check_the_examples()
    {
        QFETCH(QString, folder);
        QFETCH(int, support);
        QFETCH(int, load);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        DialogRecorder dialogs;
        auto w = beam(folder);
        QVERIFY(w);
        // The beam windows open with a full set of usable defaults, so a row with an empty typed
        // text can be calculated at once.
        QVERIFY(w->calculate_button->isEnabled());
        choose(w.get(), "support_type_combo", support);
        choose(w.get(), "load_type_combo", load);
        // The 10-2-5 window names its fields in capitals (but q).
        QString keyed = typed;
        // The rows are written once in lower case and adapted here, so "l=360 i=486" becomes
        // "L=360 I=486". The q field has the same name in both windows and is left alone.
        if (folder == kMoment)
            for (const char* k : {"l=", "i=", "p=", "d="}) keyed.replace(k, QString(k).toUpper());
        type_all(w.get(), keyed);
        QVERIFY(w->calculate_button->isEnabled());
        w->calculate_button->click();
        QCOMPARE(values(*w), expected);
        // The status rows, third in each group of three, have no unit.
        QCOMPARE(table_column(w->results_table, 2), (QStringList{"mm", "mm", "", "mm", "mm", "", "Hz", "Hz", ""}));
        QVERIFY(dialogs.messages.empty());
    }

    void beam_windows_keep_the_dead_load_text_across_load_types_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("d");
        QTest::newRow("limited") << kLimited << "d";
        QTest::newRow("10-2-5") << kMoment << "D";
    }
    void beam_windows_keep_the_dead_load_text_across_load_types()
    {
        QFETCH(QString, folder);
        QFETCH(QString, d);
        DialogRecorder dialogs;
        auto w = beam(folder);
        QCOMPARE(w->labels[d]->text(), QString("بار مرده (N):"));
        choose(w.get(), "load_type_combo", 1);
        // Changing the load type keeps the typed number and changes only the unit in the label:
        // 5000 N is then read as 5000 N/mm, without conversion.
        QCOMPARE(edit_text(w.get(), d), QString("5000"));
        QCOMPARE(w->labels[d]->text(), QString("بار مرده (N/mm):"));
        QVERIFY(shown(w.get(), "q"));
        QVERIFY(!shown(w.get(), folder == kLimited ? "p" : "P"));
        choose(w.get(), "language_combo", 1);
        // The label keeps N/mm in English, so the switch has not set the load type back to the
        // concentrated load.
        QCOMPARE(w->labels[d]->text(), QString("Dead Load (N/mm):"));
        choose(w.get(), "load_type_combo", 0);
        QCOMPARE(w->labels[d]->text(), QString("Dead Load (N):"));
        QCOMPARE(edit_text(w.get(), d), QString("5000"));
    }

    void beam_windows_validate_their_fields_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("typed");
        // One field is changed per row while the others keep their valid defaults, so the button
        // state depends on that field alone.
        QTest::addColumn<bool>("enabled");
        for (const QString& folder : {kLimited, kMoment}) {
            const bool limited = folder == kLimited;
            const QString tag = limited ? "limited " : "10-2-5 ";
            const QString d = limited ? "d" : "D";
            QTest::newRow(qPrintable(tag + "negative dead load")) << folder << d + "=-1" << false;
            // An empty dead load counts as 0 in the Limited State window only.
            QTest::newRow(qPrintable(tag + "empty dead load")) << folder << d + "=-" << limited;
            // The hidden live load: a text that is no number disables, an empty one not.
            QTest::newRow(qPrintable(tag + "hidden q not a number")) << folder << "q=abc" << false;
            QTest::newRow(qPrintable(tag + "hidden q empty")) << folder << "q=-" << true;
            // A live load of zero is refused, although a dead load of zero is accepted by the
            // calculation.
            QTest::newRow(qPrintable(tag + "zero live load")) << folder << (limited ? "p=0" : "P=0") << false;
        }
    }
    void beam_windows_validate_their_fields()
    {
        QFETCH(QString, folder);
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        DialogRecorder dialogs;
        auto w = beam(folder);
        type_all(w.get(), typed);
        QCOMPARE(w->calculate_button->isEnabled(), enabled);
    }

    void limited_state_failures_show_in_the_table_without_a_box_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty dead load") << "d=-" << "ورودی\u200cها باید اعداد مثبت باشند!";
        QTest::newRow("zero P") << "p=0" << "بار متمرکز باید عدد مثبت باشد!";
        // D = −0.25·P: δis = 0.
        QTest::newRow("no relative deflection") << "d=-2500" << "خیز نسبی نامعتبر است!";
    }
    void limited_state_failures_show_in_the_table_without_a_box()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        DialogRecorder dialogs;
        auto w = beam(kLimited);
        // This window opens with an empty table, whereas the 10-2-5 window starts with nine rows.
        QCOMPARE(w->results_table->rowCount(), 0);
        // The defaults are calculated first, so that a held result exists when the failing input
        // follows.
        w->calculate_button->click();
        type_all(w.get(), typed);
        // Called directly because a click would be ignored where the typed value has disabled the
        // button, as p=0 does.
        w->calculate_button_pushed();
        QCOMPARE(table_rows(w->results_table).size(), std::size_t(1));
        // The failure row begins with the word for "parameter", not with the word for "error" that
        // the other windows use.
        QCOMPARE(row(*w, 0), (QStringList{"پارامتر", message, ""}));
        QVERIFY(dialogs.messages.empty());
        // The held result stays: a switch calculates again, now failing in English.
        QVERIFY(w->results_table_data.held);
    }

    void limited_state_clear_fields_restores_the_defaults()
    {
        DialogRecorder dialogs;
        auto w = beam(kLimited);
        // Load type, stiffness and loads are all moved away from their defaults, so that clearing
        // has something to restore in each of them.
        choose(w.get(), "load_type_combo", 1);
        type_all(w.get(), "e=1 d=7 q=3");
        w->calculate_button->click();
        QVERIFY(w->results_table_data.held);
        w->clear_fields();
        QCOMPARE(w->combos["load_type"]->currentIndex(), 0);
        QCOMPARE(edit_text(w.get(), "e"), QString("200000"));
        QCOMPARE(edit_text(w.get(), "d"), QString("5000"));
        QCOMPARE(edit_text(w.get(), "q"), QString("1"));
        QVERIFY(shown(w.get(), "p"));
        QCOMPARE(w->labels["d"]->text(), QString("بار مرده (N):"));
        // Clearing also drops the result, so the table is empty again as when the window opened.
        QCOMPARE(w->results_table->rowCount(), 0);
        QVERIFY(!w->results_table_data.held);
        QVERIFY(w->calculate_button->isEnabled());
    }

    void moment_window_refusals_and_failures_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Only a text that cannot be read as a number raises a box. Values that can be read but
        // are refused show in the table alone.
        QTest::addColumn<bool>("box");
        QTest::newRow("zero P") << "P=0" << "بار متمرکز باید عدد مثبت باشد!" << false;
        QTest::newRow("zero E") << "E=0" << "ورودی\u200cها باید اعداد مثبت باشند!" << false;
        QTest::newRow("no relative deflection") << "D=-2500" << "خیز نسبی نامعتبر است (صفر یا منفی)!" << false;
        // The message quotes the label of the field and the text that was typed, so both must
        // match what the window shows.
        QTest::newRow("not a number") << "L=abc" << QString("«طول تیر (mm)» عدد نیست (نوشته شده: «abc»).") << true;
    }
    void moment_window_refusals_and_failures()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, box);
        DialogRecorder dialogs;
        auto w = beam(kMoment);
        QCOMPARE(w->results_table->rowCount(), 9);
        // A valid result is calculated first to prove that a failure drops it. The Limited State
        // window keeps its held result in the same situation.
        w->calculate_button->click();
        type_all(w.get(), typed);
        w->calculate_button_pushed();
        QCOMPARE(table_rows(w->results_table).size(), std::size_t(1));
        // Only the first two cells are compared, so the unit cell is left open here.
        QCOMPARE(row(*w, 0).mid(0, 2), (QStringList{"خطا", message}));
        QCOMPARE(dialogs.messages.size(), std::size_t(box ? 1 : 0));
        // The box shows the same message as the table with a general prefix in front.
        if (box) QCOMPARE(dialogs.last().text, "خطا در محاسبات: " + message);
        QVERIFY(!w->results_table_data.held);
    }

    void a_language_switch_keeps_the_options_data()
    {
        QTest::addColumn<QString>("folder");
        // placeholder
        QTest::addColumn<QStringList>("expected");
        // Limited State: calculated again, wholly in English.
        QTest::newRow("limited") << kLimited
                                 << QStringList{"Maximum Deflection Status", "Satisfactory", "Frequency Status",
                                                "Warning: Below Minimum", "Cantilever"};
        // 10-2-5: not calculated again; the declared status words follow the
        // language with the row names.
        QTest::newRow("10-2-5") << kMoment
                                << QStringList{"Maximum Deflection Status", "Acceptable", "Frequency Status",
                                               "Warning: Below minimum", "Cantilever"};
    }
    void a_language_switch_keeps_the_options()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, expected);
        DialogRecorder dialogs;
        auto w = beam(folder);
        choose(w.get(), "support_type_combo", 2);
        // The minimum of 8.5 Hz lies above the cantilever's 4.51 Hz, so the frequency status is a
        // warning, while δmax = 20.83 stays within 27.78.
        choose(w.get(), "usage_combo", 3);  // 8.5 Hz
        w->calculate_button->click();
        choose(w.get(), "language_combo", 1);
        // Row 2 is the status of the maximum deflection and row 8 that of the frequency. The
        // expected list holds a name and a status for each, then the support text.
        QCOMPARE(row(*w, 2).mid(0, 2), expected.mid(0, 2));
        QCOMPARE(row(*w, 8).mid(0, 2), expected.mid(2, 2));
        QCOMPARE(row(*w, 7).value(1), QString(folder == kLimited ? "8.5" : "8.50"));
        QCOMPARE(w->combos["support_type"]->currentText(), expected[4]);
        // The chosen options survive the switch, unlike the section type in the sections window,
        // which returns to its first item.
        QCOMPARE(w->combos["usage"]->currentIndex(), 3);
        QCOMPARE(w->combos["load_type"]->currentIndex(), 0);
        QCOMPARE(w->windowTitle(), QString("Beam Deflection and Frequency Analysis"));
        QVERIFY(dialogs.messages.empty());
    }
};

// Provides main() with the application object that widgets need. The .moc include below is
// required because a class with Q_OBJECT is defined in this source file itself.
QTEST_MAIN(TorsionDeflectionWindowsTest)
#include "torsion_deflection_windows_test.moc"

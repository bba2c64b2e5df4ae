// The five section windows of "Cal-Section Properties": the examples typed in,
// Calculate pressed, the table read, the result saved and read back, the
// rules' refusals, overflow and the language switch.
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

#include "framework/program_folder.h"
#include "framework/registry.h"
#include "framework/window/calculator_window.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using kelvaron::test::DialogRecorder;
using kelvaron::test::table_column;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;
using kelvaron::ui::BoxKind;
using kelvaron::ui::CalculatorWindow;

namespace {

// Drives real calculator windows through their widgets and checks what they show and what they
// write to a workbook. One table, keyed by window name, gives the inputs, result units, file name
// and titles; the data-driven tests look their expectations up there, so a wrong entry shows up in
// several of them. A test creates its dialog recorder first, opens a window, types into the inputs
// and presses the buttons. Messages and save questions end up in the recorder, so a save needs its
// path queued before the button is pressed. The temporary folder is shared by the whole run and
// receives the saved workbooks.
struct Unit {
    QStringList edits;   // objectNames of the inputs, in the order of the left panel
    QStringList units;   // unit of each result row
    QString results;     // default file and worksheet name
    QString title_en;
    QString title_fa;
};

// Compared character for character with the unit column, so the superscripts must be the Unicode
// characters and not plain digits.
const QString mm2 = "mm²", mm3 = "mm³", mm4 = "mm⁴", mm = "mm";

// The key serves as both file name and class name when the window is created, so it must match the
// registered spelling. An unknown key makes at() throw instead of returning an empty entry.
const std::map<QString, Unit>& units()
{
    // Built on the first call, when the unit strings above already exist. The map is ordered by
    // key, and fresh_windows_data() adds its rows in that order, not in the order written here.
    static const std::map<QString, Unit> u = {
        {"BoxSectionCalculator",
         {{"b_edit", "t_edit"},
          {mm2, mm4, mm3, mm3, mm, mm, mm, mm, mm},
          "BoxSectionResults",
          "Square Box Section Calculator",
          "محاسبه مقطع قوطی مربع"}},
        {"PipeSectionCalculator",
         {{"D_edit", "t_edit"},
          {mm2, mm4, mm3, mm3, mm, mm, mm, mm, mm},
          "PipeSectionResults",
          "Pipe Section Properties Calculator",
          "محاسبه مقطع لوله"}},
        {"ISectionCalculator",
         {{"bf_edit", "tf_edit", "hw_edit", "tw_edit"},
          {mm2, mm4, mm4, mm3, mm3, mm3, mm3, mm, mm, mm, mm, mm, mm},
          "ISectionResults",
          "I-Section Properties Calculator",
          "محاسبه مقطع I شکل"}},
        {"ISectionCalculatorAsymmetric",
         {{"bf_top_edit", "bf_bot_edit", "tf_top_edit", "tf_bot_edit", "hw_edit", "tw_edit"},
          {mm2, mm4, mm4, mm3, mm3, mm3, mm3, mm3, mm, mm, mm, mm, mm, mm},
          "ISectionAsymmetricResults",
          "Asymmetric I-Section Properties Calculator",
          "محاسبه مقطع I شکل نامتقارن"}},
        {"ChannelSectionPropertiesCalc_UAP80",
         {{"bf_edit", "tf_edit", "hw_edit", "tw_edit"},
          {mm2, mm, mm, mm4, mm4, mm, mm, mm3, mm3, mm3, mm3},
          "ChannelSectionResults",
          "Channel Section (UAP) Properties Calculator",
          "محاسبه مشخصات مقطع ناودانی (UAP)"}},
    };
    return u;
}

// Creates the window through the registry, as a QMainWindow, and hands ownership to the caller. A
// window of another type is deleted here and the result is null, which callers test with QVERIFY.
std::unique_ptr<CalculatorWindow> open(const QString& unit)
{
    QMainWindow* w = create_window({"Cal-Section Properties", unit, unit});
    auto* calc = dynamic_cast<CalculatorWindow*>(w);
    if (!calc) delete w;
    return std::unique_ptr<CalculatorWindow>(calc);
}

void type_all(CalculatorWindow* w, const QString& unit, const QStringList& values)
{
    const QStringList& edits = units().at(unit).edits;
    // A wrong number of values is recorded as a failure and returns from this helper before
    // anything is typed.
    QCOMPARE(values.size(), edits.size());
    for (int i = 0; i < edits.size(); ++i) type_into(w, edits[i], values[i]);
}

// Expected both in the table on screen and in the first row of a workbook saved in Persian.
const QStringList persian_headers{"پارامتر", "مقدار", "واحد", "توضیحات محاسبات", "وضعیت"};

}  // namespace

// Qt Test runs initTestCase() first, then each slot once for every row of the slot with the same
// name and the suffix _data. Each test opens a window of its own; only the temporary folder is
// shared.
class SectionsWindowsTest : public QObject {
    Q_OBJECT
    QTemporaryDir out_;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(out_.isValid());
        // Must come before the first window is opened: the guide pictures are read from below this
        // folder.
        set_program_folder(KELVARON_TEST_PROGRAM_DIR);
        // A file written under a relative name lands in the temporary folder and not in the folder
        // the test was started from.
        QDir::setCurrent(out_.path());
    }

    // Takes its rows from units(), so a window added to that table is covered here without another
    // edit.
    void fresh_windows_data()
    {
        QTest::addColumn<QString>("unit");
        for (const auto& [unit, u] : units()) QTest::newRow(qPrintable(unit)) << unit;
    }
    // Checks the state before any input: empty fields, both buttons disabled and the table already
    // laid out with one row per result. The titles are read in Persian first and then after the
    // switch to English.
    void fresh_windows()
    {
        QFETCH(QString, unit);
        const Unit& u = units().at(unit);
        // Stands before the window so that messages raised while it is being built are recorded.
        // Locals go in reverse order, so the recorder also outlives the window.
        DialogRecorder dialogs;
        auto w = open(unit);
        QVERIFY(w);
        QVERIFY2(dialogs.messages.empty(), qPrintable(dialogs.last().text));  // the picture loads
        // isHidden() reads the label's own flag. isVisible() would also require every parent to be
        // on screen, which this test does not arrange.
        QVERIFY(!w->guide_image->isHidden());
        QVERIFY(!w->guide_image->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(w->windowTitle(), u.title_fa);
        for (const QString& e : u.edits) {
            auto* edit = w->findChild<QLineEdit*>(e);
            QVERIFY2(edit, qPrintable(e));
            QCOMPARE(edit->text(), QString());
        }
        QVERIFY(!w->calculate_button->isEnabled());
        QVERIFY(!w->save_button->isEnabled());
        // The rows are there before the first calculation; a failed one reduces the table to a
        // single row, as refusals() and overflow() check.
        QCOMPARE(w->results_table->rowCount(), u.units.size());
        QCOMPARE(w->results_table->columnCount(), 5);
        QCOMPARE(w->results_table->maximumWidth(), 650);  // the widest it takes; it shares a narrower panel
        QCOMPARE(kelvaron::test::table_headers(w->results_table), persian_headers);
        QCOMPARE(w->language_combo->itemText(0), QString("فارسی"));
        QCOMPARE(w->language_combo->itemText(1), QString("English"));
        w->language_combo->setCurrentIndex(1);
        QCOMPARE(w->windowTitle(), u.title_en);
    }

    // The symmetric I window shows its own picture (one bf, one tf); the
    // asymmetric one the picture of unequal flanges (bf_top, tf_top, bf_bot, tf_bot).
    void each_i_window_shows_its_own_picture()
    {
        // Reads the file straight from disk. It and `shown` below convert to the same pixel
        // format, because images of different formats do not compare equal even when they look
        // alike.
        const auto picture = [](const QString& name) {
            return QImage(QDir(KELVARON_TEST_PROGRAM_DIR).filePath("Cal-Section Properties/Guide-Pic/" + name))
                .convertToFormat(QImage::Format_RGB32);
        };
        DialogRecorder dialogs;
        auto symmetric = open("ISectionCalculator");
        auto asymmetric = open("ISectionCalculatorAsymmetric");
        QVERIFY(symmetric && asymmetric);
        QVERIFY(dialogs.messages.empty());
        const QImage own = picture("ISectionSymmetric.png");
        const QImage unequal = picture("ISection.png");
        // Two identical files would let a mix-up of the windows pass, so the pictures must differ
        // before the comparison means anything.
        QVERIFY(!own.isNull() && !unequal.isNull() && own != unequal);
        const auto shown = [](CalculatorWindow* w) {
            return w->guide_image->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32);
        };
        // Image equality includes the size, so this also requires the label to hold the picture
        // unscaled.
        QCOMPARE(shown(symmetric.get()), own);
        QCOMPARE(shown(asymmetric.get()), unequal);
    }

    // Each example: the inputs in the order of the left panel, and the value
    // column as shown ("" where the example gives no value).
    void examples_data()
    {
        // Names and types here must agree with the QFETCH lines of examples().
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("values");
        const QString box = "BoxSectionCalculator", pipe = "PipeSectionCalculator",
                      isec = "ISectionCalculator", asym = "ISectionCalculatorAsymmetric",
                      chan = "ChannelSectionPropertiesCalc_UAP80";
        // The hollow is 100 - 2·10 = 80 wide: area 100² - 80² = 3600, I = (100⁴ - 80⁴)/12 =
        // 4920000, elastic modulus I/50 = 98400, plastic modulus (100³ - 80³)/4 = 122000.
        QTest::newRow("box 100 10") << box << QStringList{"100", "10"}
            << QStringList{"3600.00", "4920000.00", "98400.00", "122000.00", "50.00", "50.00",
                           "50.00", "50.00", "36.97"};
        QTest::newRow("box 200 8") << box << QStringList{"200", "8"}
            << QStringList{"6144.00", "37814272.00", "378142.72", "442624.00", "", "", "", "",
                           "78.45"};
        // Just inside the limit t < B/2 = 5: the hollow is 0.002 wide, so the results round to
        // those of a solid 10 x 10 square, 10⁴/12 = 833.33. The limit itself is refused, see
        // refusals_data().
        QTest::newRow("box nearly solid") << box << QStringList{"10", "4.999"}
            << QStringList{"100.00", "833.33", "166.67", "250.00", "", "", "", "", "2.89"};
        // Inner diameter 80: area π(100² - 80²)/4 = 2827.43 and plastic modulus (100³ - 80³)/6 =
        // 81333.33.
        QTest::newRow("pipe 100 10") << pipe << QStringList{"100", "10"}
            << QStringList{"2827.43", "2898119.22", "57962.38", "81333.33", "50.00", "50.00",
                           "50.00", "50.00", "32.02"};
        QTest::newRow("pipe 168.3 7.1") << pipe << QStringList{"168.3", "7.1"}
            << QStringList{"3595.62", "11701863.63", "139059.58", "184615.93", "84.15", "84.15",
                           "84.15", "84.15", "57.05"};
        // Flanges 2·200·10 and web 300·6 give 5800. The depth is 300 + 2·10 = 320, hence 160 to
        // either edge: hw is the web between the flanges, not the full height.
        QTest::newRow("I 200 10 300 6") << isec << QStringList{"200", "10", "300", "6"}
            << QStringList{"5800.00", "109633333.33", "13338733.33", "685208.33", "133387.33",
                           "755000.00", "202700.00", "160.00", "160.00", "160.00", "160.00",
                           "137.49", "47.96"};
        // Web wider than the flanges: Sy over the web face at tw/2 = 60.
        QTest::newRow("I wide web") << isec << QStringList{"100", "10", "100", "120"}
            << QStringList{"14000.00", "16066666.67", "16066666.67", "267777.78", "267777.78",
                           "410000.00", "410000.00", "60.00", "60.00", "60.00", "60.00", "33.88",
                           "33.88"};
        // bf_top, bf_bot, tf_top, tf_bot, hw, tw
        QTest::newRow("unequal: equal flanges") << asym
            << QStringList{"200", "200", "10", "10", "300", "6"}
            << QStringList{"5800.00", "109633333.33", "13338733.33", "685208.33", "685208.33",
                           "133387.33", "755000.00", "202700.00", "160.00", "160.00", "160.00",
                           "160.00", "137.49", "47.96"};
        // The area is 1500 + 3750 + 3200 = 8450, so half is 4225. The bottom flange supplies 3750;
        // the other 475 takes 59.375 mm of the 8 mm web, which puts the plastic axis 15 + 59.375 =
        // 74.38 above the bottom. The elastic axis lies at 159.30, and 425 - 159.30 = 265.70
        // remains above it.
        QTest::newRow("unequal: axis in the web") << asym
            << QStringList{"150", "250", "10", "15", "400", "8"}
            << QStringList{"", "", "", "907190.92", "1513051.91", "", "1247421.88", "", "159.30",
                           "74.38", "265.70", "159.30", "", ""};
        // Half of 18800 is 9400, less than the top flange's 16000. The plastic axis is 9400/400 =
        // 23.5 below the top, that is 350 - 23.5 = 326.50 from the bottom.
        QTest::newRow("unequal: axis in the top flange") << asym
            << QStringList{"400", "100", "40", "10", "300", "6"}
            << QStringList{"", "", "", "", "", "", "786100.00", "", "", "326.50", "", "", "", ""};
        // Half of 8000 is 4000, less than the bottom flange's 6000, so the axis is 4000/300 =
        // 13.33 above the bottom.
        QTest::newRow("unequal: axis in the bottom flange") << asym
            << QStringList{"100", "300", "10", "20", "200", "5"}
            << QStringList{"", "", "", "", "", "", "351666.67", "", "", "13.33", "", "", "", ""};
        // The top flange has 6000 of 12000, so the axis falls exactly on the joint of flange and
        // web, 440 - 20 = 420. The next two rows step 1 mm to either side of this boundary between
        // the cases.
        QTest::newRow("unequal: top flange exactly half") << asym
            << QStringList{"300", "100", "20", "20", "400", "10"}
            << QStringList{"", "", "", "", "", "", "1680000.00", "", "", "420.00", "", "", "", ""};
        // Half of 11980 is 5990. The top flange gives 5980, and the missing 10 takes 1 mm of the
        // 10 mm web: 420 - 1 = 419.
        QTest::newRow("unequal: top flange 299") << asym
            << QStringList{"299", "100", "20", "20", "400", "10"}
            << QStringList{"", "", "", "", "", "", "1679790.00", "", "", "419.00", "", "", "", ""};
        // Half of 12020 is 6010, reached inside the flange 6010/301 = 19.97 below the top: 440 -
        // 19.97 = 420.03.
        QTest::newRow("unequal: top flange 301") << asym
            << QStringList{"301", "100", "20", "20", "400", "10"}
            << QStringList{"", "", "", "", "", "", "1680199.67", "", "", "420.03", "", "", "", ""};
        // The boundary case mirrored: the plastic modulus must stay 1680000 while the axis moves
        // from 420 to 20 above the bottom.
        QTest::newRow("unequal: turned upside down") << asym
            << QStringList{"100", "300", "20", "20", "400", "10"}
            << QStringList{"", "", "", "", "", "", "1680000.00", "", "", "20.00", "", "", "", ""};
        // Web over the full depth in its own second moments; Z_x and Z_y with
        // the plastic axes (hand calculations in tests/core/sections_test.cpp).
        QTest::newRow("channel 39 8 64 6") << chan << QStringList{"39", "8", "64", "6"}
            << QStringList{"1104.00", "15.72", "0.00", "1068032.00", "217879.83", "31.10",
                           "14.05", "26700.80", "7440.59", "32064.00", "13284.00"};
        // The web runs over the full depth 60 + 2·20 = 100 and the flanges stand out 100 beyond
        // it: area 100·10 + 2·100·20 = 5000. The centroid is (1000·5 + 4000·60)/5000 = 49 from the
        // back of the web, leaving 61 to the flange tips: 5761666.67/61 = 94453.55.
        QTest::newRow("channel 100 20 60 10") << chan << QStringList{"100", "20", "60", "10"}
            << QStringList{"5000.00", "49.00", "0.00", "7366666.67", "5761666.67", "38.38",
                           "33.95", "147333.33", "94453.55", "185000.00", "148750.00"};
    }
    // Runs one example from typing to the saved file. The table read from the screen after
    // Calculate then serves as the expectation for the workbook, so the two cannot drift apart.
    void examples()
    {
        QFETCH(QString, unit);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, values);
        const Unit& u = units().at(unit);
        DialogRecorder dialogs;
        auto w = open(unit);
        QVERIFY(w);
        type_all(w.get(), unit, inputs);
        QVERIFY(w->calculate_button->isEnabled());
        // Valid input alone enables Calculate; Save has to wait for a result.
        QVERIFY(!w->save_button->isEnabled());
        w->calculate_button->click();
        QVERIFY2(dialogs.messages.empty(), qPrintable(dialogs.last().text));
        QVERIFY(w->save_button->isEnabled());

        const auto shown = table_rows(w->results_table);
        QCOMPARE(int(shown.size()), values.size());
        for (int r = 0; r < values.size(); ++r) {
            // A blank skips only the number. The row must still exist, and its unit and its two
            // empty columns are checked all the same.
            if (!values[r].isEmpty()) QCOMPARE(shown[r][1], values[r]);
            QCOMPARE(shown[r][2], u.units[r]);
            QCOMPARE(shown[r][3], QString());
            QCOMPARE(shown[r][4], QString());
        }

        const QString path = out_.filePath(unit + "-" + QTest::currentDataTag() + ".xlsx");
        // Queued before the click, because the save asks for its path while the click is being
        // handled.
        dialogs.save_answers << path;
        w->save_button->click();
        // The proposal is the bare default name, whatever path the answer then gives.
        QCOMPARE(dialogs.save_requests.back().proposed_path,
                 QString(u.results + ".xlsx"));
        QCOMPARE(dialogs.last().title, QString("موفقیت"));
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(1));
        QCOMPARE(sheets[0].name, u.results);
        const auto saved = sheets[0].rows();
        // One more than the table has, for the header row; the data therefore starts at saved[1].
        QCOMPARE(saved.size(), shown.size() + 1);
        QCOMPARE(saved[0], persian_headers);
        for (std::size_t r = 0; r < shown.size(); ++r) QCOMPARE(saved[r + 1], shown[r]);
    }

    // Inputs outside the rule keep Calculate disabled without a message; the
    // re-check of the calculation answers with the window's own message.
    void refusals_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        const QString box_msg = "لطفاً مقادیر مثبت وارد کنید و اطمینان حاصل کنید که ضخامت کمتر از نصف عرض خارجی باشد.";
        const QString pipe_msg = "لطفاً مقادیر مثبت وارد کنید و اطمینان حاصل کنید که ضخامت کمتر از نصف قطر خارجی باشد.";
        // The escape is a zero-width non-joiner. It is part of the text, and the comparison fails
        // without it.
        const QString all_msg = "لطفاً مقادیر مثبت برای تمام ورودی\u200cها وارد کنید.";
        // 50 is exactly half of 100: the limit itself is refused, since no hollow would be left.
        QTest::newRow("box t = B/2") << "BoxSectionCalculator" << QStringList{"100", "50"} << box_msg;
        QTest::newRow("box t = 0") << "BoxSectionCalculator" << QStringList{"100", "0"} << box_msg;
        QTest::newRow("box B < 0") << "BoxSectionCalculator" << QStringList{"-100", "10"} << box_msg;
        QTest::newRow("pipe t = D/2") << "PipeSectionCalculator" << QStringList{"100", "50"} << pipe_msg;
        QTest::newRow("pipe t < 0") << "PipeSectionCalculator" << QStringList{"100", "-1"} << pipe_msg;
        QTest::newRow("I tw = 0") << "ISectionCalculator" << QStringList{"200", "10", "300", "0"} << all_msg;
        QTest::newRow("unequal tf_bot = 0") << "ISectionCalculatorAsymmetric"
            << QStringList{"200", "200", "10", "0", "300", "6"} << all_msg;
        QTest::newRow("unequal bf_top < 0") << "ISectionCalculatorAsymmetric"
            << QStringList{"-200", "200", "10", "10", "300", "6"} << all_msg;
        QTest::newRow("channel hw = 0") << "ChannelSectionPropertiesCalc_UAP80"
            << QStringList{"39", "8", "0", "6"} << all_msg;
    }
    // Covers both guards: the one that disables the button while typing and the one inside the
    // calculation.
    void refusals()
    {
        QFETCH(QString, unit);
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        DialogRecorder dialogs;
        auto w = open(unit);
        type_all(w.get(), unit, inputs);
        QVERIFY(!w->calculate_button->isEnabled());
        QVERIFY(dialogs.messages.empty());
        // Called directly, because click() does nothing on a disabled button and the second guard
        // would never be reached.
        w->calculate_button_pushed();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("خطا"));
        QCOMPARE(dialogs.last().text, message);
        // The error takes the place of the result rows: one row, with the word for error in the
        // first cell and the message in the second.
        QCOMPARE(w->results_table->rowCount(), 1);
        QCOMPARE(w->results_table->item(0, 0)->text(), QString("خطا"));
        QCOMPARE(w->results_table->item(0, 1)->text(), message);
        QVERIFY(!w->results_table_data.held);
    }

    // Inputs whose powers overflow double precision fail the calculation:
    // never an "inf" or "nan" in the table, nothing held.
    void overflow_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("inputs");
        // A wall of B/4: I = 2t(B + h)(B² + h²)/12 holds 0.9375·B⁴.
        QTest::newRow("box") << "BoxSectionCalculator" << QStringList{"1e78", "2.5e77"};
        // The diameter meets the rule, as 2.5e77 is under half of 1e78, but its fourth power is
        // 1e312 and the largest double is about 1.8e308.
        QTest::newRow("pipe") << "PipeSectionCalculator" << QStringList{"1e78", "2.5e77"};
        // Here a cube is enough: 1e103³ = 1e309. The two rows below do the same with a flange
        // thickness and a web thickness.
        QTest::newRow("I") << "ISectionCalculator" << QStringList{"200", "10", "1e103", "6"};
        QTest::newRow("unequal") << "ISectionCalculatorAsymmetric"
                                 << QStringList{"200", "200", "1e103", "10", "300", "6"};
        QTest::newRow("channel") << "ChannelSectionPropertiesCalc_UAP80"
                                 << QStringList{"39", "8", "64", "1e103"};
    }
    // Calculates an ordinary result, then one that overflows, and follows the failure through the
    // message, the table, the held result and Save.
    void overflow()
    {
        QFETCH(QString, unit);
        QFETCH(QStringList, inputs);
        DialogRecorder dialogs;
        auto w = open(unit);
        const Unit& u = units().at(unit);
        // A result first, so the failure visibly replaces it.
        QStringList ordinary;
        // 100 for the first input and 5 for the others is valid in all five windows; for the box
        // and the pipe 5 is well under half of 100.
        for (int i = 0; i < u.edits.size(); ++i) ordinary << (i == 0 ? "100" : "5");
        type_all(w.get(), unit, ordinary);
        w->calculate_button->click();
        QVERIFY(w->results_table_data.held);
        type_all(w.get(), unit, inputs);
        // The input rule accepts these numbers, so the failure has to come from the calculation
        // itself.
        QVERIFY(w->calculate_button->isEnabled());
        w->calculate_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QVERIFY2(dialogs.last().text.startsWith("خطا در محاسبات: "), qPrintable(dialogs.last().text));
        // The quantity named in Persian, no English word.
        QVERIFY2(dialogs.last().text.contains("برای این ورودی\u200cها قابل محاسبه نیست"), qPrintable(dialogs.last().text));
        // A Latin "inf" or "nan" in the message would be caught here too.
        QVERIFY2(!dialogs.last().text.contains(QRegularExpression("[A-Za-z]")), qPrintable(dialogs.last().text));
        QCOMPARE(w->results_table->rowCount(), 1);
        QCOMPARE(w->results_table->item(0, 0)->text(), QString("خطا"));
        for (int c = 0; c < w->results_table->columnCount(); ++c) {
            const QString cell = w->results_table->item(0, c)->text().toLower();
            QVERIFY2(!cell.contains("inf") && !cell.contains("nan"), qPrintable(cell));
        }
        QVERIFY(!w->results_table_data.held);
        // Emptied so that the message read below can only come from Save.
        dialogs.clear();
        // The button still reacts after a failed calculation; what stops the save is that no
        // result is held, and no path is asked for.
        w->save_button->click();
        QCOMPARE(dialogs.last().text, QString("ابتدا محاسبات را انجام دهید."));
        QVERIFY(dialogs.save_requests.empty());
    }

    // Calculates once in Persian and switches twice without calculating again, so the changed
    // texts come from the result already held.
    void switching_to_english_relabels_and_saves_the_result_in_english()
    {
        DialogRecorder dialogs;
        auto w = open("BoxSectionCalculator");
        type_all(w.get(), "BoxSectionCalculator", {"100", "10"});
        w->calculate_button->click();
        const auto persian = table_rows(w->results_table);
        w->language_combo->setCurrentIndex(1);
        QCOMPARE(w->labels["b"]->text(), QString("Outer Width (B) (mm):"));
        QCOMPARE(w->labels["t"]->text(), QString("Thickness (t) (mm):"));
        QCOMPARE(kelvaron::test::table_headers(w->results_table),
                 (QStringList{"Parameter", "Value", "Unit", "Calculation Details", "Status"}));
        QCOMPARE(table_column(w->results_table, 0),
                 (QStringList{"Section Area", "Moment of Inertia (Ix = Iy)",
                              "Elastic Section Modulus (Sx = Sy)", "Plastic Section Modulus (Zx = Zy)",
                              "Distance from Neutral Axis to Outer Edge (Elastic)",
                              "Distance from Neutral Axis to Outer Edge (Plastic)",
                              "Distance from Neutral Axis to Furthest Tensile Fiber",
                              "Distance from Neutral Axis to Furthest Compressive Fiber",
                              "Radius of Gyration (rx = ry)"}));
        const auto english = table_rows(w->results_table);
        // mid(1) leaves out the row name, the one column that depends on the language; numbers and
        // units must stay as they were.
        for (std::size_t r = 0; r < english.size(); ++r)
            QCOMPARE(english[r].mid(1), persian[r].mid(1));
        QCOMPARE(w->entries["b"]->text(), QString("100"));

        const QString path = out_.filePath("box-after-switch.xlsx");
        dialogs.save_answers << path;
        w->save_button->click();
        // The message is built from the path with the system's separators, although the path was
        // queued with forward slashes.
        QCOMPARE(dialogs.last().text, QString("Results saved to file %1.").arg(QDir::toNativeSeparators(path)));
        const auto saved = kelvaron::test::read_workbook(path).at(0).rows();
        // The held result in the language of the save.
        QCOMPARE(saved[0], (QStringList{"Parameter", "Value", "Unit", "Calculation Details", "Status"}));
        QCOMPARE(saved[1][0], QString("Section Area"));
        // Row 0 is the header, so index 9 is the last of the nine results.
        QCOMPARE(saved[9][0], QString("Radius of Gyration (rx = ry)"));

        w->language_combo->setCurrentIndex(0);
        // Compares whole rows, names included: going to English and back must lose nothing.
        QCOMPARE(table_rows(w->results_table), persian);
        QCOMPARE(w->language_combo->itemText(0), QString("فارسی"));
    }

    // The row names of every window follow the language of a held result.
    void row_names_follow_the_language_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("first_en");
        QTest::addColumn<QString>("last_en");
        QTest::newRow("pipe") << "PipeSectionCalculator" << "Gross Area" << "Radius of Gyration (rx = ry)";
        QTest::newRow("I") << "ISectionCalculator" << "Gross Area" << "Radius of Gyration (ry)";
        QTest::newRow("unequal") << "ISectionCalculatorAsymmetric" << "Gross Area" << "Radius of Gyration (ry)";
        QTest::newRow("channel") << "ChannelSectionPropertiesCalc_UAP80" << "Gross Area (A_g)"
                                 << "Plastic Section Modulus (Z_y)";
    }
    // Compares the first and last names only, enough to notice a list that is shifted or too
    // short. The box is left to the test above, which reads all its names.
    void row_names_follow_the_language()
    {
        QFETCH(QString, unit);
        QFETCH(QString, first_en);
        QFETCH(QString, last_en);
        DialogRecorder dialogs;
        auto w = open(unit);
        QStringList inputs;
        for (int i = 0; i < units().at(unit).edits.size(); ++i) inputs << (i == 0 ? "100" : "5");
        type_all(w.get(), unit, inputs);
        w->calculate_button->click();
        // Taken from the window itself, so the way back is checked against what it showed and not
        // against a text written here.
        const QString persian_first = w->results_table->item(0, 0)->text();
        w->language_combo->setCurrentIndex(1);
        const QStringList names = table_column(w->results_table, 0);
        QCOMPARE(names.first(), first_en);
        QCOMPARE(names.last(), last_en);
        w->language_combo->setCurrentIndex(0);
        QCOMPARE(w->results_table->item(0, 0)->text(), persian_first);
    }
};

// Supplies main() with the QApplication that widgets need. The generated file included after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SectionsWindowsTest)
#include "sections_windows_test.moc"

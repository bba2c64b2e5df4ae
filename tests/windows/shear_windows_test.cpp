// The six nominal shear windows of the folder "Shear" (clause 10-2-6),
// driven as a user drives them: defaults, live validation, the worked cases
// on both sides of every limit, the formula texts, the refusals in the error
// row, the failures in a box, the language switch, the pictures and the
// guarded building of the input rows.
//
// E = 200000 MPa and Fy = 240 MPa unless a case says otherwise:
//   √(E/Fy) = 28.868, rolled-I limit 2.24·√(E/Fy) = 64.66
//   kv = 5.34: √(kv·E/Fy) = 66.708, λp = 73.38, λr = 91.39
//   kv = 6.25: √ = 72.169, λp = 79.39, λr = 98.87
//   kv = 5:    √ = 64.550, λp = 71.00, λr = 88.43
//   kv = 1.2:  √ = 31.623, λp = 34.79, λr = 43.32
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "framework/catalogue.h"
#include "framework/launcher/main_menu.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "framework/window/calculator_window.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using kelvaron::test::choose;
using kelvaron::test::DialogRecorder;
using kelvaron::test::table_column;
using kelvaron::test::table_headers;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;
using kelvaron::test::type_all;
using kelvaron::ui::BoxKind;
using kelvaron::ui::CalculatorWindow;

namespace {

// The unit names serve as the middle part of the path given to create_window and as the file_name
// looked up in the launcher's catalogue, so they must match both registrations to the letter.
const QString kWeb = "NominalShearCalc_10_2_6_2_1_IandChannel";
const QString kTensionField = "NominalShearCalc_10_2_6_2_2_IandChannel";
const QString kTee = "NominalShearCalc_10_2_6_3_TeeAndAngle";
const QString kHollow = "NominalShearCalc_10_2_6_4_HSSandOthers";
const QString kRound = "NominalShearCalc_10_2_6_5_HollowCircular";
const QString kWeak = "NominalShearCalc_10_2_6_6_WeakAxis";
// The missing-picture test and the launcher test loop over this list. A unit left out here would
// drop out of both without any failure.
const QStringList kUnits{kWeb, kTensionField, kTee, kHollow, kRound, kWeak};

const QString kInvalidFa = "ورودی\u200cها باید اعداد مثبت باشند!";
const QString kInvalidEn = "Inputs must be positive numbers!";

// Builds a window through the registry as the launcher would and hands its ownership to the
// caller. A window of another type is deleted here and the result is null;
// a_fresh_window_shows_its_defaults checks for that before it uses the pointer.
std::unique_ptr<CalculatorWindow> open(const QString& unit)
{
    // The three parts of the path are folder, unit and window class. The six units share the same
    // folder and class name, so the unit alone tells them apart.
    QMainWindow* w = create_window({"Shear", unit, "NominalShearCalcGUI"});
    auto* calc = dynamic_cast<CalculatorWindow*>(w);
    // A failed dynamic_cast gives null while w still points to the window, so it has to be freed
    // through w. If w is null too, the delete does nothing.
    if (!calc) delete w;
    return std::unique_ptr<CalculatorWindow>(calc);
}

// "d=400 tw=5": types each value into its field ("%20" types a blank).
void english(QWidget* w) { choose(w, "language_combo", 1); }

// Tables of five columns hold Formula and Calculation between the name and the value, which puts
// Value at index 3. In the three-column tables it is at index 1. The width is read from the table,
// so the callers need not know the unit's layout.
int value_column(const CalculatorWindow& w) { return w.results_table->columnCount() == 5 ? 3 : 1; }
// Gives the Value column from top to bottom. In a calculated table the last entry is the state
// text, which is why several tests read values(*w).last().
QStringList values(const CalculatorWindow& w) { return table_column(w.results_table, value_column(w)); }

// The order counts: name i is compared with guide_images[i]. A unit not named in the conditions
// falls through to the pair of the weak-axis window, so a new unit needs a line of its own.
QStringList picture_names(const QString& unit)
{
    if (unit == kWeb) return {"ISection.png"};
    if (unit == kTensionField) return {"ISection.png", "Channel.png"};
    if (unit == kTee) return {"Tee.png", "Angle.png"};
    if (unit == kHollow) return {"BoxGuide.png", "OtherSections.png"};
    if (unit == kRound) return {"Circular.png", "CircularAlternate.png"};
    return {"ISection.png", "SectionAlternate.png"};
}

// QImage compares images of different formats as unequal even when their pixels match. Both this
// function and fitted() therefore convert to RGB32 before a comparison.
QImage shown(const QLabel* frame) { return frame->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32); }

// The program's picture as a frame shows it: fitted into 350 x 250.
QImage fitted(const QString& name)
{
    // Reads the file straight from the program folder of the test build and not through the
    // window, so the expected picture does not depend on the code under test.
    const QImage image(QString(KELVARON_TEST_PROGRAM_DIR) + "/Shear/Guide-Pic/" + name);
    // The comparison is pixel by pixel, so size, aspect mode and smoothing must be those the
    // window uses. Keeping the aspect ratio, a picture of 700 x 400 becomes 350 x 200 and does not
    // fill the frame's height.
    return image.scaled(350, 250, Qt::KeepAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

// A window whose building fails: a field declared twice.
class BrokenFieldsWindow : public CalculatorWindow {
public:
    // config() runs while the argument of the base constructor is evaluated, when no part of the
    // object exists yet. That is why it is static and touches no member.
    BrokenFieldsWindow() : CalculatorWindow(config())
    {
        texts.add("window_title", "Broken", "Broken");
        // The guard is what a_failed_building_reports_and_passes_the_failure_on examines: it shows
        // a box for the exception and lets it travel on, so this constructor does not complete.
        build_guarded([this] {
            number("d");
            // The second declaration of the same name throws "field declared twice: d". The first
            // one is valid, so the failure comes in the middle of the building, with one field
            // already made.
            number("d");
        });
    }

protected:
    static ui::WindowConfig config()
    {
        ui::WindowConfig c;
        // The same folder name stands in the registration below and in the paths the test uses to
        // reach this window.
        c.folder_path = "kelvaron-test-shear";
        c.ending = ui::WindowEnding::NotShown;
        return c;
    }
    // Completes the class so that it can be instantiated. Construction ends in an exception, so no
    // calculation gets as far as this.
    std::vector<ui::ResultRow> compute(const ui::Inputs&) override { return {}; }
};

}  // namespace

// The first three strings form the path under which create_window finds the class. The launcher
// test builds its program entry from the same three, so a change here must be made there too.
KELVARON_REGISTER_WINDOW("kelvaron-test-shear", "BrokenFieldsWindow", "BrokenFieldsWindow", BrokenFieldsWindow)

class ShearWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test. init() then repeats the setting for the tests themselves.
    void initTestCase() { set_program_folder(KELVARON_TEST_PROGRAM_DIR); }
    // Qt Test calls init() before each test function and, in a test with data, before each row.
    // missing_pictures_show_the_frame_text points the program folder at a temporary directory that
    // is gone afterwards; without this reset the tests after it would look for their pictures
    // there.
    void init() { set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    // ------------------------------------------------------------ the family

    void a_fresh_window_shows_its_defaults_data()
    {
        // Column names and types must agree with the QFETCH lines of the test function. Qt Test
        // looks the columns up by name at run time, so a mismatch shows when the test runs and not
        // when it is compiled.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("empty_fields");
        // The header texts also tell which layout a unit has: three columns without formulas, or
        // five with Formula and Calculation. value_column() relies on the same distinction.
        const QStringList three{"پارامتر", "مقدار", "واحد"};
        const QStringList five{"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد"};
        // After the title come the number of result rows, the headers and the fields that must
        // start empty. E and Fy are absent from the last list because they start with values,
        // which the test checks separately.
        QTest::newRow("10-2-6-2-1") << kWeb << "محاسبه برش اسمی (بخش 10-2-6-2-1 - مقاطع I و کانال)" << 8 << five
                                    << QStringList{"d", "tw", "tf", "a"};
        QTest::newRow("10-2-6-2-2") << kTensionField
                                    << "محاسبه برش اسمی (بخش 10-2-6-2-2 - مقاطع I و کانال با میدان کششی)" << 11
                                    << three << QStringList{"d", "tw", "tf", "bfc", "bft", "a"};
        QTest::newRow("10-2-6-3") << kTee << "محاسبه برش اسمی (بخش 10-2-6-3 - مقاطع تی و زاویه تک)" << 8 << three
                                  << QStringList{"b", "t"};
        // tf is left out of the empty fields because this window starts it on "0"; the test checks
        // that in a line of its own.
        QTest::newRow("10-2-6-4") << kHollow << "محاسبه برش اسمی (بخش 10-2-6-4 - مقاطع HSS، جعبه و سایر)" << 8
                                  << three << QStringList{"h", "t"};
        QTest::newRow("10-2-6-5") << kRound << "محاسبه برش اسمی (بخش 10-2-6-5 - مقاطع دایره\u200cای توخالی)" << 5
                                  << three << QStringList{"D", "tNominal", "Lv"};
        QTest::newRow("10-2-6-6") << kWeak << "محاسبه برش اسمی (بخش 10-2-6-6 - محور ضعیف)" << 8 << five
                                  << QStringList{"bf", "tf"};
    }
    void a_fresh_window_shows_its_defaults()
    {
        QFETCH(QString, unit);
        QFETCH(QString, title);
        QFETCH(int, rows);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, empty_fields);
        // Declared before the window, so that it is already listening while the window is built
        // and is destroyed after it. Boxes raised during the building count as well.
        DialogRecorder dialogs;
        auto w = open(unit);
        // Stops the test here if the unit is not registered or is of another type; the lines below
        // dereference w.
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title);
        // QCOMPARE wants the same type on both sides, which is why the literals here and below are
        // wrapped in QString.
        QCOMPARE(w->language, QString("fa"));
        QCOMPARE(w->entries["E"]->text(), QString("200000"));
        QCOMPARE(w->entries["Fy"]->text(), QString("240"));
        QCOMPARE(w->labels["E"]->text(), QString("مدول الاستیسیته (E) (MPa):"));
        QCOMPARE(w->labels["Fy"]->text(), QString("تنش تسلیم (Fy) (MPa):"));
        // QVERIFY2 prints the field's name on a failure; the bare condition would not tell which
        // of the fields was filled.
        for (const QString& f : empty_fields) QVERIFY2(w->entries[f]->text().isEmpty(), qPrintable(f));
        if (unit == kHollow) QCOMPARE(w->entries["tf"]->text(), QString("0"));
        // In each of the six windows at least two fields are still empty, so there is nothing to
        // calculate yet.
        QVERIFY(!w->calculate_button->isEnabled());
        QCOMPARE(w->calculate_button->text(), QString("محاسبه"));
        // These windows have no save button: the pointer is null, so code that handles calculator
        // windows in general has to test it before use.
        QVERIFY(!w->save_button);
        // The rows exist before the first calculation, but blank. The check below joins the cells
        // of a row, names included, and expects an empty string.
        QCOMPARE(w->results_table->rowCount(), rows);
        QCOMPARE(table_headers(w->results_table), headers);
        for (const QStringList& r : table_rows(w->results_table)) QCOMPARE(r.join(""), QString());
        QCOMPARE(w->language_combo->count(), 2);
        QCOMPARE(w->language_combo->itemText(0), QString("فارسی"));
        QCOMPARE(w->language_combo->itemText(1), QString("English"));
        QCOMPARE(w->tab_widget->tabText(0), QString("ورودی\u200cها"));
        // Every frame shows its picture, fitted into 350 x 250.
        const QStringList names = picture_names(unit);
        // The counts are compared first because the loop indexes guide_images by the positions of
        // names.
        QCOMPARE(w->guide_images.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            // The label keeps its full size even where the fitted picture is smaller, so the
            // layout does not move with the shape of a picture.
            QCOMPARE(w->guide_images[i]->size(), QSize(350, 250));
            QCOMPARE(shown(w->guide_images[i]), fitted(names[i]));
        }
        // Opening a window must raise no box; a picture that failed to load would show up in the
        // comparison above, not here.
        QVERIFY(dialogs.messages.empty());
    }

    void validation_needs_numbers_above_zero_data()
    {
        QTest::addColumn<QString>("unit");
        // The text is a list of field=value pairs separated by blanks. Fields not named keep what
        // they have, so E and Fy stay at 200000 and 240 unless a row sets them.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("tee, all given") << kTee << "b=150 t=10" << true;
        // 1.5e2 is 150 and 1E1 is 10: the exponent form counts as a number with either letter.
        QTest::newRow("tee, exponent form") << kTee << "b=1.5e2 t=1E1" << true;
        // A blank separates the pairs, so blanks inside a value are written as %20. Here t
        // receives two blanks, which must count as empty.
        QTest::newRow("tee, blanks only") << kTee << "b=150 t=%20%20" << false;
        // The whole text must be a number. Reading only the leading 150 of "150a" would wrongly
        // enable the button.
        QTest::newRow("tee, number and letter") << kTee << "b=150a t=10" << false;
        QTest::newRow("tee, zero") << kTee << "b=0 t=10" << false;
        // The prefilled fields are validated like the others: a bad E blocks the calculation
        // although b and t are good.
        QTest::newRow("tee, negative E") << kTee << "b=150 t=10 E=-1" << false;
        QTest::newRow("round, all given") << kRound << "D=200 tNominal=10 Lv=1000" << true;
        QTest::newRow("round, Lv empty") << kRound << "D=200 tNominal=10" << false;
        QTest::newRow("tension field, bft missing") << kTensionField << "d=800 tw=6 tf=15 bfc=250 a=1540" << false;
        QTest::newRow("weak axis, Fy zero") << kWeak << "bf=200 tf=10 Fy=0" << false;
        // With the stiffener box unticked, a takes no part in the validation, so even a text that
        // is no number leaves the button enabled.
        QTest::newRow("web, unticked: a ignored") << kWeb << "d=400 tw=5 tf=10 a=xyz" << true;
    }
    void validation_needs_numbers_above_zero()
    {
        QFETCH(QString, unit);
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        DialogRecorder dialogs;
        auto w = open(unit);
        type_all(w.get(), typed);
        // Nothing is clicked before this line: the state of the button follows the typing alone.
        QCOMPARE(w->calculate_button->isEnabled(), enabled);
        QVERIFY(dialogs.messages.empty());
    }

    // With the picture folder missing every frame says so, in the language
    // of the window, and the window still calculates.
    void missing_pictures_show_the_frame_text_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("typed");
        for (const QString& u : kUnits) {
            // One valid input for each unit. The web needs no a because its stiffener box starts
            // unticked, the hollow section needs tf because it starts on "HSS or Box", and the
            // last branch serves the weak axis.
            const QString typed = u == kWeb            ? "d=400 tw=5 tf=10"
                                  : u == kTensionField ? "d=800 tw=6 tf=15 bfc=250 bft=250 a=1540"
                                  : u == kTee          ? "b=150 t=10"
                                  : u == kHollow       ? "h=200 t=5 tf=10"
                                  : u == kRound        ? "D=200 tNominal=10 Lv=1000"
                                                       : "bf=200 tf=10";
            // qPrintable points into a temporary that lives until the end of the statement. That
            // is enough, since newRow copies the tag.
            QTest::newRow(qPrintable(u)) << u << typed;
        }
    }
    void missing_pictures_show_the_frame_text()
    {
        QFETCH(QString, unit);
        QFETCH(QString, typed);
        // The directory is removed when this object is destroyed. It is declared before the
        // window, so it outlives it.
        QTemporaryDir empty;
        // Must come before open(), because the pictures are looked for in the folder that is set
        // when the window is built.
        set_program_folder(empty.path());
        DialogRecorder dialogs;
        auto w = open(unit);
        for (QLabel* frame : w->guide_images) {
            // isHidden() tells whether the frame itself was hidden. isVisible() would not do, as
            // it is also false for a child of a window that is not on screen.
            QVERIFY(!frame->isHidden());
            QVERIFY(frame->pixmap(Qt::ReturnByValue).isNull());
            QCOMPARE(frame->text(), QString("تصویر یافت نشد یا خطا در بارگذاری تصویر."));
        }
        // Comes before the typing on purpose: in the hollow-section window a language switch puts
        // tf back on "0", which would undo a value typed earlier and leave the button disabled.
        english(w.get());
        for (QLabel* frame : w->guide_images) QCOMPARE(frame->text(), QString("Image not found or error loading image."));
        type_all(w.get(), typed);
        w->calculate_button->click();
        // held says that the window keeps a calculated result. It is the sign used in this test
        // that the click led to a calculation.
        QVERIFY(w->results_table_data.held);
        QVERIFY(dialogs.messages.empty());
    }

    // A state computed in Persian stays Persian after a switch to English;
    // the row names follow the language.
    void a_switch_renames_the_rows_and_keeps_the_state()
    {
        DialogRecorder dialogs;
        auto w = open(kTee);
        // b/t = 400/10 = 40 lies between λp 34.79 and λr 43.32, hence the non-compact state below.
        type_all(w.get(), "b=400 t=10");
        w->calculate_button->click();
        QCOMPARE(values(*w).last(), QString("کمانش (غیرفشرده)"));
        english(w.get());
        // The first column is rebuilt from the texts of the new language, while the Value column
        // checked next is carried over as text.
        QCOMPARE(table_column(w->results_table, 0),
                 (QStringList{"Shear Area (Aw)", "Slenderness (b/t)", "Shear Buckling Coefficient (kv)",
                              "Compact Limit (λ_p)", "Non-Compact Limit (λ_r)", "Shear Strength Coefficient (Cv2)",
                              "Nominal Shear Strength (Vn)", "State"}));
        // The state is stored as finished text, not as a key to look up, so a switch cannot
        // translate it. A new calculation would write it in English.
        QCOMPARE(values(*w).last(), QString("کمانش (غیرفشرده)"));
        QCOMPARE(table_headers(w->results_table), (QStringList{"Parameter", "Value", "Unit"}));
        QCOMPARE(w->labels["b"]->text(), QString("Depth/Width (b) (mm):"));
        QCOMPARE(w->language_label->text(), QString("Language:"));
        QCOMPARE(w->windowTitle(), QString("Nominal Shear Calculation (Section 10-2-6-3 - Tee and Single Angle)"));
        // After an error row a switch leaves the row as it is.
        type_into(w.get(), "b_edit", "-5");
        // The handler is called directly because -5 disables the button, and click() on a disabled
        // button does nothing.
        w->calculate_button_pushed();
        const auto error = table_rows(w->results_table);
        // A refusal replaces the eight rows with one: the word for error, the message in the Value
        // column and an empty unit.
        QCOMPARE(error, (std::vector<QStringList>{{"Error", kInvalidEn, ""}}));
        choose(w.get(), "language_combo", 0);
        // The window is back in Persian but the error row is still the English one; it too is
        // finished text.
        QCOMPARE(table_rows(w->results_table), error);
        QVERIFY(dialogs.messages.empty());
    }

    // A text that is no number fails in a box and the error row.
    void an_unreadable_number_fails_in_a_box()
    {
        DialogRecorder dialogs;
        auto w = open(kRound);
        type_all(w.get(), "D=200 tNominal=10 Lv=1000x");
        // "1000x" disables the button as well, so the handler is called directly to reach the
        // reading of the numbers.
        w->calculate_button_pushed();
        // size() is unsigned and QCOMPARE wants equal types, hence the conversion to int here and
        // in the other counts.
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("خطا"));
        // The box names the field by its label without the colon and quotes what was typed, so the
        // user can find the field. The same message stands in the error row, there without the
        // opening words about calculations.
        QCOMPARE(dialogs.last().text, QString("خطا در محاسبات: «دهانه برشی (Lv) (mm)» عدد نیست (نوشته شده: «1000x»)."));
        const auto rows = table_rows(w->results_table);
        QCOMPARE(int(rows.size()), 1);
        QCOMPARE(rows[0][0], QString("خطا"));
        QVERIFY(rows[0][1].startsWith(QString("«دهانه برشی (Lv) (mm)»")));
        // A failed calculation leaves no held result behind, so a later language switch has no old
        // rows to bring back.
        QVERIFY(!w->results_table_data.held);
    }

    // ------------------------------------------------------ 10-2-6-2-1

    // Values of rows 1 to 8 (Value column) and the texts of the kv, λp, λr
    // and Cv rows.
    void web_without_tension_field_data()
    {
        // The number is the index in the section_type combo box, so the order of the box's entries
        // is part of what the rows rely on.
        QTest::addColumn<int>("kind");  // 0 rolled I, 1 other I or channel
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("stiffeners");
        // The cells in table order: Aw, h/tw, kv, λp, λr, Cv, Vn and the state. They are compared
        // as text with two decimals, so a Cv of 0.9655 is expected as "0.97".
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("kv_calc");
        QTest::addColumn<QString>("lr_calc");
        QTest::addColumn<QString>("cv_formula");
        const QString general = "Cv = 1.0 (per general criteria)";
        const QString buckling = "Cv = (1.1 / (h/tw)) * √(kv*E/Fy)";
        const QString rolled_compact = "Cv = 1.0 (for compact rolled I-shape)";
        // Holds for kv = 5.34 and the default E and Fy. Rows with another kv or another steel
        // write their own text.
        const QString other_lr = "λ_r = 1.37 * √(5.34*200000.00/240.00)";
        // h = 380, Aw = 2000, h/tw = 76 > λp 73.38: Cv = 73.379/76 = 0.9655,
        // Vn = 0.6·240·2000·0.9655/1000 = 278.07.
        QTest::newRow("other, slender") << 1 << "d=400 tw=5 tf=10" << false
                                        << QStringList{"2000.00", "76.00", "5.34", "73.38", "91.39", "0.97",
                                                       "278.07", "لاغر"}
                                        << "kv = 5.34" << other_lr << buckling;
        // A rolled I past 2.24·√(E/Fy) = 64.66 is judged by 73.38 and shows
        // that line's limits, 73.38 and 91.39.
        QTest::newRow("rolled, slender") << 0 << "d=400 tw=5 tf=10" << false
                                         << QStringList{"2000.00", "76.00", "5.34", "73.38", "91.39", "0.97",
                                                        "278.07", "لاغر (مقطع I نوردشده)"}
                                         << "kv = 5.34" << other_lr << buckling;
        // a = 760, a/h = 2: kv = 5 + 5/4 = 6.25, λp = 79.39 >= 76: Cv = 1, Vn = 288.
        QTest::newRow("other, stiffened") << 1 << "d=400 tw=5 tf=10 a=760" << true
                                          << QStringList{"2000.00", "76.00", "6.25", "79.39", "98.87", "1.00",
                                                         "288.00", "فشرده"}
                                          << "kv = 5 + 5/(2.00)^2" << "λ_r = 1.37 * √(6.25*200000.00/240.00)"
                                          << general;
        // a/h = 1140/380 = 3 exactly: kv = 5 + 5/9 = 5.556, λp = 74.85: Cv = 0.9848, Vn = 283.63.
        QTest::newRow("a/h at 3") << 1 << "d=400 tw=5 tf=10 a=1140" << true
                                  << QStringList{"2000.00", "76.00", "5.56", "74.85", "93.22", "0.98", "283.63", "لاغر"}
                                  << "kv = 5 + 5/(3.00)^2" << "λ_r = 1.37 * √(5.56*200000.00/240.00)" << buckling;
        // a/h = 3.01: the stiffeners no longer count, kv = 5.34.
        QTest::newRow("a/h just above 3") << 1 << "d=400 tw=5 tf=10 a=1143.8" << true
                                          << QStringList{"2000.00", "76.00", "5.34", "73.38", "91.39", "0.97",
                                                         "278.07", "لاغر"}
                                          << "kv = 5.34" << other_lr << buckling;
        // h/tw = 365/5 = 73.0 <= λp 73.38: Cv = 1, Vn = 0.6·240·1925/1000 = 277.20.
        QTest::newRow("just below λp") << 1 << "d=385 tw=5 tf=10" << false
                                       << QStringList{"1925.00", "73.00", "5.34", "73.38", "91.39", "1.00", "277.20",
                                                      "فشرده"}
                                       << "kv = 5.34" << other_lr << general;
        // h/tw = 74 > 73.38: Cv = 0.9916, Vn = 0.6·240·1950·0.9916/1000 = 278.44.
        QTest::newRow("just above λp") << 1 << "d=390 tw=5 tf=10" << false
                                       << QStringList{"1950.00", "74.00", "5.34", "73.38", "91.39", "0.99", "278.44",
                                                      "لاغر"}
                                       << "kv = 5.34" << other_lr << buckling;
        // Rolled, h/tw = 64 <= 64.66: compact rolled I, Vn = 0.6·240·1700/1000 = 244.80.
        QTest::newRow("rolled, just below 2.24√(E/Fy)")
            << 0 << "d=340 tw=5 tf=10" << false
            << QStringList{"1700.00", "64.00", "5.34", "64.66", "64.66", "1.00", "244.80", "فشرده (مقطع I نوردشده)"}
            << "kv = 5.34" << "λ_r = λ_p" << rolled_compact;
        // Rolled, h/tw = 65 above 64.66 but within λp 73.38: Cv = 1, which is
        // compact by the general criteria; the rows show that line's limits.
        const QString by_web_limit = "فشرده (مقطع I نوردشده، ضوابط عمومی)";
        // h = 345 − 2·10 = 325 and h/tw = 325/5 = 65. The general line still gives Cv = 1, so Vn =
        // 0.6·240·1725/1000 = 248.40; compared with the row before, the limits, the texts and the
        // state change but Cv does not.
        QTest::newRow("rolled, just above 2.24√(E/Fy)")
            << 0 << "d=345 tw=5 tf=10" << false
            << QStringList{"1725.00", "65.00", "5.34", "73.38", "91.39", "1.00", "248.40", by_web_limit}
            << "kv = 5.34" << other_lr << general;
        // Rolled, h/tw = 350/5 = 70 between 64.66 and 73.38: Cv = 1, Vn = 266.40.
        QTest::newRow("rolled, h/tw 70") << 0 << "d=370 tw=5 tf=10" << false
                                         << QStringList{"1850.00", "70.00", "5.34", "73.38", "91.39", "1.00",
                                                        "266.40", by_web_limit}
                                         << "kv = 5.34" << other_lr << general;
        // Rolled, h/tw = 365/5 = 73 just below 73.38: still Cv = 1, Vn = 0.6·240·1925/1000.
        QTest::newRow("rolled, just below 1.10√(kv·E/Fy)")
            << 0 << "d=385 tw=5 tf=10" << false
            << QStringList{"1925.00", "73.00", "5.34", "73.38", "91.39", "1.00", "277.20", by_web_limit}
            << "kv = 5.34" << other_lr << general;
        // Rolled, h/tw = 74 just above 73.38: Cv = 73.379/74 = 0.9916, Vn = 278.44.
        QTest::newRow("rolled, just above 1.10√(kv·E/Fy)")
            << 0 << "d=390 tw=5 tf=10" << false
            << QStringList{"1950.00", "74.00", "5.34", "73.38", "91.39", "0.99", "278.44", "لاغر (مقطع I نوردشده)"}
            << "kv = 5.34" << other_lr << buckling;
        // Compact rolled I with stiffeners: a/h = 500/280 = 1.79, kv = 6.57; still compact rolled.
        QTest::newRow("rolled, compact, stiffened")
            << 0 << "d=300 tw=10 tf=10 a=500" << true
            << QStringList{"3000.00", "28.00", "6.57", "64.66", "64.66", "1.00", "432.00", "فشرده (مقطع I نوردشده)"}
            << "kv = 5 + 5/(1.79)^2" << "λ_r = λ_p" << rolled_compact;
        // E = 210000, Fy = 355, d = 500, tw = 6, tf = 12, a = 1000: h = 476,
        // h/tw = 79.33, a/h = 2.10, kv = 5 + 5/4.413 = 6.133, λp = 1.1·√(6.133·591.55) = 66.26,
        // Cv = 66.26/79.33 = 0.8352, Vn = 0.6·355·3000·0.8352/1000 = 533.66.
        QTest::newRow("other, E 210000, Fy 355") << 1 << "d=500 tw=6 tf=12 a=1000 E=210000 Fy=355" << true
                                                 << QStringList{"3000.00", "79.33", "6.13", "66.26", "82.52", "0.84",
                                                                "533.66", "لاغر"}
                                                 << "kv = 5 + 5/(2.10)^2"
                                                 << "λ_r = 1.37 * √(6.13*210000.00/355.00)" << buckling;
    }
    void web_without_tension_field()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(bool, stiffeners);
        QFETCH(QStringList, shown);
        QFETCH(QString, kv_calc);
        QFETCH(QString, lr_calc);
        QFETCH(QString, cv_formula);
        DialogRecorder dialogs;
        auto w = open(kWeb);
        choose(w.get(), "section_type_combo", kind);
        // Ticked before the typing, since the field a is enabled only while the box is ticked.
        w->checks["stiffener"]->setChecked(stiffeners);
        type_all(w.get(), typed);
        // Checked on its own because click() on a disabled button is silently ignored; the failure
        // would then appear as blank cells in the next comparison and hide its cause.
        QVERIFY(w->calculate_button->isEnabled());
        w->calculate_button->click();
        QCOMPARE(values(*w), shown);
        const auto rows = table_rows(w->results_table);
        // Rows and columns count from 0: row 2 is kv, row 4 λr and row 5 Cv; column 1 is the
        // formula and column 2 the calculation.
        QCOMPARE(rows[2][2], kv_calc);
        QCOMPARE(rows[4][2], lr_calc);
        QCOMPARE(rows[5][1], cv_formula);
        QVERIFY(dialogs.messages.empty());
    }

    // The whole table of a slender built-up web: five columns, the formula
    // texts, Cv shown rounded in the Vn text.
    void web_rows_hold_formula_and_calculation()
    {
        DialogRecorder dialogs;
        auto w = open(kWeb);
        // Switched before the calculation so that the state, too, is written in English.
        english(w.get());
        choose(w.get(), "section_type_combo", 1);
        type_all(w.get(), "d=400 tw=5 tf=10");
        w->calculate_button->click();
        // In the Vn row the text shows Cv as 0.97, which would give 0.6·240·2000·0.97/1000 =
        // 279.36. The value 278.07 comes from the unrounded 0.9655, so the texts are for reading
        // and are not recalculated.
        const std::vector<QStringList> expected{
            {"Shear Area (Aw)", "Aw = d * tw", "Aw = 400.00 * 5.00", "2000.00", "mm²"},
            {"Web Slenderness (h/tw)", "h/tw = (d - 2*tf) / tw", "h/tw = (400.00 - 2*10.00) / 5.00", "76.00", ""},
            {"Shear Buckling Coefficient (kv)", "kv = 5.34 (no stiffener) or 5 + 5/(a/h)^2 if a/h ≤ 3 else 5.34",
             "kv = 5.34", "5.34", ""},
            {"Compact Limit (λ_p)", "λ_p = 2.24 * √(E/Fy) for Rolled I, else 1.1 * √(kv*E/Fy)",
             "λ_p = 1.1 * √(5.34*200000.00/240.00)", "73.38", ""},
            {"Non-Compact Limit (λ_r)", "λ_r = λ_p for Rolled I, else 1.37 * √(kv*E/Fy)",
             "λ_r = 1.37 * √(5.34*200000.00/240.00)", "91.39", ""},
            {"Shear Strength Coefficient (Cv)", "Cv = (1.1 / (h/tw)) * √(kv*E/Fy)",
             "Cv = (1.1 / 76.00) * √(5.34*200000.00/240.00)", "0.97", ""},
            {"Nominal Shear Strength (Vn)", "Vn = 0.6 * Fy * Aw * Cv / 1000", "Vn = 0.6 * 240.00 * 2000.00 * 0.97 / 1000",
             "278.07", "kN"},
            {"State", "N/A", "N/A", "Slender", ""},
        };
        QCOMPARE(table_rows(w->results_table), expected);
        // A slender rolled I is judged by 1.10·√(kv·E/Fy): its rows name that line.
        choose(w.get(), "section_type_combo", 0);
        // The dimensions are unchanged, so h/tw is still 76. What differs from the table above is
        // only what the rolled section brings with it: the naming of the line and the state.
        w->calculate_button->click();
        const QString beyond = " (Rolled I, h/tw > 2.24 * √(E/Fy))";
        auto rows = table_rows(w->results_table);
        QCOMPARE(rows[3], (QStringList{"Compact Limit (λ_p)", "λ_p = 1.1 * √(kv*E/Fy)" + beyond,
                                       "λ_p = 1.1 * √(5.34*200000.00/240.00)", "73.38", ""}));
        QCOMPARE(rows[4], (QStringList{"Non-Compact Limit (λ_r)", "λ_r = 1.37 * √(kv*E/Fy)" + beyond,
                                       "λ_r = 1.37 * √(5.34*200000.00/240.00)", "91.39", ""}));
        QCOMPARE(rows[7][3], QString("Slender (Rolled I-Shape)"));
        // h/tw = 350/5 = 70, between 64.66 and 73.38: the limits of the line
        // that gives Cv = 1, and a state that names it.
        type_into(w.get(), "d_edit", "370");
        // rows is read again after each click; it is a copy of the cells and does not follow the
        // table.
        w->calculate_button->click();
        rows = table_rows(w->results_table);
        QCOMPARE(rows[1][3], QString("70.00"));
        // mid(1) leaves out the name cell and compares formula, calculation, value and unit.
        QCOMPARE(rows[3].mid(1), (QStringList{"λ_p = 1.1 * √(kv*E/Fy)" + beyond,
                                              "λ_p = 1.1 * √(5.34*200000.00/240.00)", "73.38", ""}));
        QCOMPARE(rows[4][3], QString("91.39"));
        // mid(1, 3) takes formula, calculation and value. Cv is exactly 1 here, so its calculation
        // text holds no fraction.
        QCOMPARE(rows[5].mid(1, 3), (QStringList{"Cv = 1.0 (per general criteria)", "Cv = 1.0", "1.00"}));
        QCOMPARE(rows[7][3], QString("Compact (Rolled I-Shape, general criteria)"));
        // h/tw = 320/5 = 64 within 64.66: the rolled line and its limit.
        type_into(w.get(), "d_edit", "340");
        // Going from d = 370 to 340 takes h/tw from 70 to 64, below 64.66. The formula text
        // returns to the general wording and λr falls back to λp.
        w->calculate_button->click();
        rows = table_rows(w->results_table);
        QCOMPARE(rows[3].mid(1), (QStringList{"λ_p = 2.24 * √(E/Fy) for Rolled I, else 1.1 * √(kv*E/Fy)",
                                              "λ_p = 2.24 * √(200000.00/240.00)", "64.66", ""}));
        QCOMPARE(rows[4].mid(2), (QStringList{"λ_r = λ_p", "64.66", ""}));
        QCOMPARE(rows[7][3], QString("Compact (Rolled I-Shape)"));
        // A switch renames the rows; the state keeps the language it was computed in.
        choose(w.get(), "language_combo", 0);
        const auto switched = table_rows(w->results_table);
        QCOMPARE(switched[7], (QStringList{"وضعیت", "N/A", "N/A", "Compact (Rolled I-Shape)", ""}));
        // Apart from the first column not a cell may change in a switch, the formula texts and
        // units included.
        for (std::size_t i = 0; i < rows.size(); ++i) QCOMPARE(switched[i].mid(1), rows[i].mid(1));
        QVERIFY(dialogs.messages.empty());
    }

    // Walks through the states of the box in the order a user might, since enabling the field and
    // enabling the button are two effects that must stay in step.
    void web_stiffener_box_decides_whether_a_is_needed()
    {
        DialogRecorder dialogs;
        auto w = open(kWeb);
        type_all(w.get(), "d=400 tw=5 tf=10");
        // The spacing starts disabled and empty, and the button is enabled all the same, because a
        // is not asked for.
        QVERIFY(!w->entries["a"]->isEnabled());
        QVERIFY(w->calculate_button->isEnabled());
        w->checks["stiffener"]->setChecked(true);
        QVERIFY(w->entries["a"]->isEnabled());
        // Ticking the box makes a required at once, without any typing, and the empty field blocks
        // the button.
        QVERIFY(!w->calculate_button->isEnabled());
        type_into(w.get(), "a_edit", "760");
        QVERIFY(w->calculate_button->isEnabled());
        // Unticked: the spacing keeps its text and is ignored.
        w->checks["stiffener"]->setChecked(false);
        // Keeping the text lets the user tick the box again without retyping the spacing.
        QCOMPARE(w->entries["a"]->text(), QString("760"));
        QVERIFY(!w->entries["a"]->isEnabled());
        w->calculate_button->click();
        // With a = 760 and h = 380 the stiffened web would have kv = 5 + 5/2² = 6.25. A kv of 5.34
        // proves that the leftover text was not used.
        QCOMPARE(values(*w)[2], QString("5.34"));
        // A language switch keeps the section kind.
        choose(w.get(), "section_type_combo", 1);
        english(w.get());
        // This window keeps the chosen kind through a switch. The hollow-section and round windows
        // go back to their first option instead, so the rule belongs to the single window.
        QCOMPARE(w->combos["section_type"]->currentIndex(), 1);
        QCOMPARE(w->combos["section_type"]->currentText(), QString("Other I-Shape/Channel"));
        QCOMPARE(w->labels["stiffener"]->text(), QString("Has Transverse Stiffeners"));
        QVERIFY(dialogs.messages.empty());
    }

    // Refusals: the error row, the message in the Value column, no box.
    void web_refusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("stiffeners");
        QTest::addColumn<QString>("message");
        // The spacing has a message of its own, separate from the one for the other inputs.
        const QString invalid_a = "فاصله سخت\u200cکننده باید عدد مثبت باشد!";
        QTest::newRow("d zero") << "d=0 tw=5 tf=10" << false << kInvalidFa;
        QTest::newRow("Fy negative") << "d=400 tw=5 tf=10 Fy=-240" << false << kInvalidFa;
        QTest::newRow("a zero") << "d=400 tw=5 tf=10 a=0" << true << invalid_a;
        // An empty spacing counts as a refusal like a zero one. It is not treated as an unreadable
        // number, which would raise a box.
        QTest::newRow("a empty") << "d=400 tw=5 tf=10" << true << invalid_a;
        // Two inputs are wrong at once, and the message shows the order: the dimensions are
        // checked before the spacing.
        QTest::newRow("tw zero before a zero") << "d=400 tw=0 tf=10 a=0" << true << kInvalidFa;
        // No web: h = d − 2·tf of zero or less.
        QTest::newRow("d = 2 tf") << "d=20 tw=5 tf=10" << false << kInvalidFa;
        // The spacing is valid here, but a/h would divide by h = 20 − 2·10 = 0. The web height
        // must therefore be refused before a/h is formed.
        QTest::newRow("d = 2 tf, stiffened") << "d=20 tw=5 tf=10 a=100" << true << kInvalidFa;
        // h = 15 − 20 = −5. Without a check of its own such a height would give a negative h/tw,
        // which lies below any limit and would pass as compact.
        QTest::newRow("d < 2 tf") << "d=15 tw=5 tf=10" << false << kInvalidFa;
    }
    void web_refusals()
    {
        QFETCH(QString, typed);
        QFETCH(bool, stiffeners);
        QFETCH(QString, message);
        DialogRecorder dialogs;
        auto w = open(kWeb);
        // A good calculation comes first so that there is a result to lose. Only then does the
        // check of held further down show that a refusal clears it.
        type_all(w.get(), "d=400 tw=5 tf=10");
        w->calculate_button->click();
        QVERIFY(w->results_table_data.held);
        w->checks["stiffener"]->setChecked(stiffeners);
        type_all(w.get(), typed);
        // Most of these inputs disable the button, so the handler is called directly; this tests
        // the checks inside the calculation apart from the live validation.
        w->calculate_button_pushed();
        // In a five-column table the message goes to index 3, under Value, and Formula and
        // Calculation stay empty.
        QCOMPARE(table_rows(w->results_table), (std::vector<QStringList>{{"خطا", "", "", message, ""}}));
        QVERIFY(!w->results_table_data.held);
        QVERIFY(dialogs.messages.empty());
    }

    // ------------------------------------------------------ 10-2-6-2-2

    void tension_field_data()
    {
        QTest::addColumn<QString>("typed");
        // The cells in table order: Aw, h/tw, kv, λp, λr, h/bfc, h/bft, 2Aw/(Afc+Aft), Cv2, Vn and
        // the state. Past λp the post-buckling part (1 − Cv2) is divided by 1.15·√(1 + (a/h)²) in
        // case b-1 and by 1.15·(a/h + √(1 + (a/h)²)) in case b-2. For a/h = 2 these are 2.5715 and
        // 4.8714, which is why wide flanges give the larger Vn.
        QTest::addColumn<QStringList>("shown");
        // h = 770, a/h = 2, kv = 6.25, h/tw = 128.33 > λr 98.87:
        // Cv2 = 1.51·6.25·200000/(240·128.33²) = 0.4775; ratios 770/250 = 3.08,
        // 2·4800/(3750 + 3750) = 1.28: case b-1,
        // Vn = 0.6·240·4800·[0.4775 + 0.5225/(1.15·√5)]/1000 = 470.50.
        QTest::newRow("slender, b-1") << "d=800 tw=6 tf=15 bfc=250 bft=250 a=1540"
                                      << QStringList{"4800.00", "128.33", "6.25", "79.39", "98.87", "3.08", "3.08",
                                                     "1.28", "0.48", "470.50",
                                                     "کمانش (لاغر)، میدان کششی (حالت b-1)"};
        // Narrow flanges: 7.70, 7.70, 3.20: case b-2,
        // Vn = 691.2·[0.4775 + 0.5225/(1.15·(2 + √5))] = 404.20.
        QTest::newRow("slender, b-2") << "d=800 tw=6 tf=15 bfc=100 bft=100 a=1540"
                                      << QStringList{"4800.00", "128.33", "6.25", "79.39", "98.87", "7.70", "7.70",
                                                     "3.20", "0.48", "404.20",
                                                     "کمانش (لاغر)، میدان کششی (حالت b-2)"};
        // h = 600, h/tw = 120; h/bfc = 600/100 = 6 exactly (b-1), 2·3100/(1000 + 1500) = 2.48:
        // Cv2 = 1.51·6.25·200000/(240·14400) = 0.5462, Vn = 0.6·240·3100·[0.5462 + 0.4538/2.5715] = 322.59.
        QTest::newRow("h/bfc at 6") << "d=620 tw=5 tf=10 bfc=100 bft=150 a=1200"
                                    << QStringList{"3100.00", "120.00", "6.25", "79.39", "98.87", "6.00", "4.00",
                                                   "2.48", "0.55", "322.59", "کمانش (لاغر)، میدان کششی (حالت b-1)"};
        // h/bfc = 6.006: case b-2, Vn = 446.4·[0.5462 + 0.4538/4.8714] = 285.39.
        QTest::newRow("h/bfc just above 6") << "d=620 tw=5 tf=10 bfc=99.9 bft=150 a=1200"
                                            << QStringList{"3100.00", "120.00", "6.25", "79.39", "98.87", "6.01",
                                                           "4.00", "2.48", "0.55", "285.39",
                                                           "کمانش (لاغر)، میدان کششی (حالت b-2)"};
        // 2·3100/(1240 + 1240) = 2.5 exactly: case b-1.
        QTest::newRow("2Aw/(Afc+Aft) at 2.5") << "d=620 tw=5 tf=10 bfc=124 bft=124 a=1200"
                                              << QStringList{"3100.00", "120.00", "6.25", "79.39", "98.87", "4.84",
                                                             "4.84", "2.50", "0.55", "322.59",
                                                             "کمانش (لاغر)، میدان کششی (حالت b-1)"};
        // 6200/2478 = 2.502: case b-2.
        QTest::newRow("2Aw/(Afc+Aft) just above 2.5") << "d=620 tw=5 tf=10 bfc=123.9 bft=123.9 a=1200"
                                                      << QStringList{"3100.00", "120.00", "6.25", "79.39", "98.87",
                                                                     "4.84", "4.84", "2.50", "0.55", "285.39",
                                                                     "کمانش (لاغر)، میدان کششی (حالت b-2)"};
        // h/tw = 76 <= λp 79.39: no tension field, Vn = 0.6·240·2000/1000 = 288; ratios still shown.
        QTest::newRow("compact") << "d=400 tw=5 tf=10 bfc=200 bft=200 a=760"
                                 << QStringList{"2000.00", "76.00", "6.25", "79.39", "98.87", "1.90", "1.90", "1.00",
                                                "1.00", "288.00", "تسلیم (فشرده)"};
        // a = 3·h = 2310: kv = 5.556, λp = 74.85, λr = 93.22, Cv2 = 1.51·5.556·200000/(240·16469) = 0.4245,
        // Vn = 691.2·[0.4245 + 0.5755/(1.15·√10)] = 402.78.
        QTest::newRow("a/h at 3") << "d=800 tw=6 tf=15 bfc=250 bft=250 a=2310"
                                  << QStringList{"4800.00", "128.33", "5.56", "74.85", "93.22", "3.08", "3.08", "1.28",
                                                 "0.42", "402.78", "کمانش (لاغر)، میدان کششی (حالت b-1)"};
        // tw = 6.5: h/tw = 118.46 > λr: Cv2 = 0.5608, ratio 2·5200/7500 = 1.39,
        // Vn = 0.6·240·5200·[0.5608 + 0.4392/2.5715]/1000 = 547.65.
        QTest::newRow("tw 6.5") << "d=800 tw=6.5 tf=15 bfc=250 bft=250 a=1540"
                                << QStringList{"5200.00", "118.46", "6.25", "79.39", "98.87", "3.08", "3.08", "1.39",
                                               "0.56", "547.65", "کمانش (لاغر)، میدان کششی (حالت b-1)"};
        // E = 210000, Fy = 355, tw = 8: h/tw = 96.25 above λr 83.30 (λp 66.88):
        // Cv2 = 1.51·6.25·210000/(355·96.25²) = 0.6026, ratio 2·6400/7500 = 1.71,
        // Vn = 0.6·355·6400·[0.6026 + 0.3974/2.5715]/1000 = 1032.16.
        QTest::newRow("E 210000, Fy 355") << "d=800 tw=8 tf=15 bfc=250 bft=250 a=1540 E=210000 Fy=355"
                                          << QStringList{"6400.00", "96.25", "6.25", "66.88", "83.30", "3.08", "3.08",
                                                         "1.71", "0.60", "1032.16",
                                                         "کمانش (لاغر)، میدان کششی (حالت b-1)"};
    }
    void tension_field()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        DialogRecorder dialogs;
        auto w = open(kTensionField);
        type_all(w.get(), typed);
        // The button is enabled for the rows above, since live validation asks for positive
        // numbers; the limits on a/h and on the web height are judged in the calculation.
        w->calculate_button->click();
        QCOMPARE(values(*w), shown);
        // Eleven units, of which nine are empty: only the area and the strength have a dimension.
        QCOMPARE(table_column(w->results_table, 2),
                 (QStringList{"mm²", "", "", "", "", "", "", "", "", "kN", ""}));
        QVERIFY(dialogs.messages.empty());
    }

    void tension_field_state_in_english()
    {
        DialogRecorder dialogs;
        auto w = open(kTensionField);
        // The state is composed of two parts, the buckling class and the tension-field case.
        // Switching first makes both appear in English.
        english(w.get());
        type_all(w.get(), "d=800 tw=6 tf=15 bfc=250 bft=250 a=1540");
        w->calculate_button->click();
        QCOMPARE(values(*w).last(), QString("Buckling (Slender), Tension Field (Case b-1)"));
        // Index 7 is the row of the flange ratio, right after h/bfc and h/bft.
        QCOMPARE(table_column(w->results_table, 0)[7], QString("2Aw/(Afc+Aft) Ratio"));
    }

    void tension_field_refusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // The text of the expected box. An empty string means that no box may appear, and the test
        // branches on that.
        QTest::addColumn<QString>("box");
        const QString ah = "نسبت فاصله سخت\u200cکننده به ارتفاع (a/h) باید کمتر یا برابر 3 باشد!";
        // h = 800 − 2·15 = 770 and 2311/770 = 3.001. The web window falls back to kv = 5.34 in
        // such a case; here the section cannot be calculated and is refused. a = 2310, exactly 3,
        // is accepted in tension_field_data.
        QTest::newRow("a/h just above 3") << "d=800 tw=6 tf=15 bfc=250 bft=250 a=2311" << ah << "";
        QTest::newRow("bfc zero") << "d=800 tw=6 tf=15 bfc=0 bft=250 a=1540" << kInvalidFa << "";
        // d < 2·tf leaves no web.
        QTest::newRow("d < 2 tf") << "d=20 tw=6 tf=15 bfc=250 bft=250 a=1540" << kInvalidFa << "";
        // d = 2·tf: a/h divides by a web height of zero, a failure in a box.
        const QString zero = "تقسیم بر صفر: ارتفاع جان h = d - 2*tf برابر صفر است (d = 30.00، tf = 15.00).";
        // The same message appears twice: bare in the error row, and in the box behind the opening
        // words for a failed calculation. It prints d and tf with two decimals, so 30 reads 30.00.
        QTest::newRow("d = 2 tf") << "d=30 tw=6 tf=15 bfc=250 bft=250 a=1540" << zero << "خطا در محاسبات: " + zero;
    }
    void tension_field_refusals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, box);
        DialogRecorder dialogs;
        auto w = open(kTensionField);
        type_all(w.get(), typed);
        // Called directly because bfc = 0 disables the button; the other rows would also pass
        // through a click.
        w->calculate_button_pushed();
        QCOMPARE(table_rows(w->results_table), (std::vector<QStringList>{{"خطا", message, ""}}));
        // Refusal and failure differ in the box alone. Both replace the rows and drop the result,
        // so this is checked before the branch.
        QVERIFY(!w->results_table_data.held);
        if (box.isEmpty()) {
            QVERIFY(dialogs.messages.empty());
        } else {
            QCOMPARE(int(dialogs.messages.size()), 1);
            QCOMPARE(dialogs.last().kind, BoxKind::Critical);
            QCOMPARE(dialogs.last().title, QString("خطا"));
            QCOMPARE(dialogs.last().text, box);
        }
    }

    // ------------------------------------------------------ 10-2-6-3

    void tee_and_angle_data()
    {
        QTest::addColumn<QString>("typed");
        // Between λp and λr the strength does not depend on b: Cv2 = λp/(b/t), so Vn =
        // 0.6·Fy·λp·t². With t = 10 that is 0.6·240·34.785·100/1000 = 500.90, the value shared by
        // b = 349, 400 and 432.
        QTest::addColumn<QStringList>("shown");
        // Aw = b·t, λ = b/t, kv = 1.2.
        QTest::newRow("b/t 15") << "b=150 t=10"
                                << QStringList{"1500.00", "15.00", "1.20", "34.79", "43.32", "1.00", "216.00",
                                               "تسلیم (فشرده)"};
        // b/t = 34.7 <= λp 34.79: Vn = 0.6·240·3470/1000 = 499.68.
        QTest::newRow("just below λp") << "b=347 t=10"
                                       << QStringList{"3470.00", "34.70", "1.20", "34.79", "43.32", "1.00", "499.68",
                                                      "تسلیم (فشرده)"};
        // b/t = 34.9: Cv2 = 34.785/34.9 = 0.9967, Vn = 0.6·240·3490·0.9967/1000 = 500.90.
        QTest::newRow("just above λp") << "b=349 t=10"
                                       << QStringList{"3490.00", "34.90", "1.20", "34.79", "43.32", "1.00", "500.90",
                                                      "کمانش (غیرفشرده)"};
        // b/t = 40: Cv2 = 34.785/40 = 0.8696, Vn = 576·0.8696 = 500.90.
        QTest::newRow("b/t 40") << "b=400 t=10"
                                << QStringList{"4000.00", "40.00", "1.20", "34.79", "43.32", "0.87", "500.90",
                                               "کمانش (غیرفشرده)"};
        // b/t = 43.2 <= λr 43.32: Cv2 = 0.8052.
        QTest::newRow("just below λr") << "b=432 t=10"
                                       << QStringList{"4320.00", "43.20", "1.20", "34.79", "43.32", "0.81", "500.90",
                                                      "کمانش (غیرفشرده)"};
        // b/t = 43.4 > λr: Cv2 = 1.51·1.2·200000/(240·43.4²) = 0.8017, Vn = 0.6·240·4340·0.8017/1000 = 501.01.
        QTest::newRow("just above λr") << "b=434 t=10"
                                       << QStringList{"4340.00", "43.40", "1.20", "34.79", "43.32", "0.80", "501.01",
                                                      "کمانش (لاغر)"};
        // b/t = 50: Cv2 = 362400/600000 = 0.604, Vn = 0.6·240·5000·0.604/1000 = 434.88.
        QTest::newRow("b/t 50") << "b=500 t=10"
                                << QStringList{"5000.00", "50.00", "1.20", "34.79", "43.32", "0.60", "434.88",
                                               "کمانش (لاغر)"};
        // E = 210000, Fy = 355: λp = 1.1·√(1.2·591.55) = 29.31, λr = 36.50; b/t = 37.5 > λr:
        // Cv2 = 1.51·1.2·210000/(355·1406.25) = 0.7622, Vn = 0.6·355·2400·0.7622/1000 = 389.65.
        QTest::newRow("E 210000, Fy 355") << "b=300 t=8 E=210000 Fy=355"
                                          << QStringList{"2400.00", "37.50", "1.20", "29.31", "36.50", "0.76",
                                                         "389.65", "کمانش (لاغر)"};
    }
    void tee_and_angle()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        DialogRecorder dialogs;
        auto w = open(kTee);
        type_all(w.get(), typed);
        w->calculate_button->click();
        QCOMPARE(values(*w), shown);
        // Units are checked apart from the values because values() reads a single column.
        QCOMPARE(table_column(w->results_table, 2), (QStringList{"mm²", "", "", "", "", "", "kN", ""}));
        QVERIFY(dialogs.messages.empty());
    }

    // ------------------------------------------------------ 10-2-6-4

    void hollow_and_other_sections_data()
    {
        // Index in the section_type combo box. The HSS or box has two webs, the other sections
        // one, so the same h and t give twice the area for 0.
        QTest::addColumn<int>("kind");  // 0 HSS or box, 1 other sections
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        // kv = 5, λ = h/t; HSS Aw = 2·h·t, other h·t.
        QTest::newRow("HSS, h/t 40") << 0 << "h=200 t=5 tf=10"
                                     << QStringList{"2000.00", "40.00", "5.00", "71.00", "88.43", "1.00", "288.00",
                                                    "تسلیم (فشرده)"};
        // tf is not typed since it is not asked for with this option. Aw = 200·5 = 1000 and Vn =
        // 0.6·240·1000/1000 = 144, half of the HSS case above.
        QTest::newRow("other, h/t 40") << 1 << "h=200 t=5"
                                       << QStringList{"1000.00", "40.00", "5.00", "71.00", "88.43", "1.00", "144.00",
                                                      "تسلیم (فشرده)"};
        // h/t = 80: Cv2 = 71.005/80 = 0.8876, Vn = 0.6·240·4000·0.8876/1000 = 511.23.
        QTest::newRow("HSS, h/t 80") << 0 << "h=400 t=5 tf=10"
                                     << QStringList{"4000.00", "80.00", "5.00", "71.00", "88.43", "0.89", "511.23",
                                                    "کمانش (غیرفشرده)"};
        // h/t = 100: Cv2 = 1.51·5·200000/(240·10000) = 0.6292, Vn = 0.6·240·5000·0.6292/1000 = 453.00.
        QTest::newRow("HSS, h/t 100") << 0 << "h=500 t=5 tf=10"
                                      << QStringList{"5000.00", "100.00", "5.00", "71.00", "88.43", "0.63", "453.00",
                                                     "کمانش (لاغر)"};
        // h/t = 71.0 <= λp 71.005; 71.2 above it.
        QTest::newRow("just below λp") << 1 << "h=355 t=5"
                                       << QStringList{"1775.00", "71.00", "5.00", "71.00", "88.43", "1.00", "255.60",
                                                      "تسلیم (فشرده)"};
        // Cv2 = 71.005/71.2 = 0.9973 is shown as 1.00, so the state and Vn tell the two sides of
        // the limit apart: 0.6·240·1780·0.9973/1000 = 255.62. The case h = 442 gives the same Vn
        // because b-independent cancelling applies here too, with λp·t² fixed.
        QTest::newRow("just above λp") << 1 << "h=356 t=5"
                                       << QStringList{"1780.00", "71.20", "5.00", "71.00", "88.43", "1.00", "255.62",
                                                      "کمانش (غیرفشرده)"};
        // h/t = 88.4 <= λr 88.434; 88.6 above it.
        QTest::newRow("just below λr") << 1 << "h=442 t=5"
                                       << QStringList{"2210.00", "88.40", "5.00", "71.00", "88.43", "0.80", "255.62",
                                                      "کمانش (غیرفشرده)"};
        // 443/5 = 88.6 is past λr 88.434, so Cv2 = 1.51·5·200000/(240·88.6²) = 0.8015 and Vn =
        // 0.6·240·2215·0.8015/1000 = 255.64. Cv2 reads 0.80 on both sides of this limit; the state
        // shows which formula was taken.
        QTest::newRow("just above λr") << 1 << "h=443 t=5"
                                       << QStringList{"2215.00", "88.60", "5.00", "71.00", "88.43", "0.80", "255.64",
                                                      "کمانش (لاغر)"};
        // E = 210000, Fy = 355: λp = 59.82, λr = 74.51, h/t = 80:
        // Cv2 = 1.51·5·210000/(355·6400) = 0.6978, Vn = 0.6·355·2000·0.6978/1000 = 297.28.
        QTest::newRow("E 210000, Fy 355") << 1 << "h=400 t=5 E=210000 Fy=355"
                                          << QStringList{"2000.00", "80.00", "5.00", "59.82", "74.51", "0.70",
                                                         "297.28", "کمانش (لاغر)"};
    }
    void hollow_and_other_sections()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        DialogRecorder dialogs;
        auto w = open(kHollow);
        // The option comes before the typing, because choosing "other sections" puts tf back on
        // "0" and would overwrite a typed value.
        choose(w.get(), "section_type_combo", kind);
        type_all(w.get(), typed);
        // With the second option tf still reads "0" and must not block the button; with the first
        // one the typed tf is what enables it.
        QVERIFY(w->calculate_button->isEnabled());
        w->calculate_button->click();
        QCOMPARE(values(*w), shown);
        QVERIFY(dialogs.messages.empty());
    }

    // tf is asked for only for an HSS or box, enters no formula, and reads
    // "0" whenever it is not asked for and after every language switch.
    void hollow_flange_thickness_follows_the_option()
    {
        DialogRecorder dialogs;
        auto w = open(kHollow);
        // The pointer is used through several option changes and language switches, so it also
        // relies on the field being reused and not rebuilt.
        QLineEdit* tf = w->entries["tf"];
        type_all(w.get(), "h=400 t=5");
        QVERIFY(tf->isEnabled());
        QVERIFY(w->labels["tf"]->isEnabled());
        // h and t are given, but tf still has its initial "0", which is not above zero and so
        // blocks the HSS option.
        QVERIFY(!w->calculate_button->isEnabled());
        type_into(w.get(), "tf_edit", "3");
        QVERIFY(w->calculate_button->isEnabled());
        w->calculate_button->click();
        const QStringList with_3 = values(*w);
        type_into(w.get(), "tf_edit", "25");
        w->calculate_button->click();
        // tf = 3 and tf = 25 give the same eight values: the field is required but takes no part
        // in the result.
        QCOMPARE(values(*w), with_3);

        choose(w.get(), "section_type_combo", 1);
        QCOMPARE(tf->text(), QString("0"));
        QVERIFY(!tf->isEnabled());
        QVERIFY(!w->labels["tf"]->isEnabled());
        // The same "0" that blocked the button before is now accepted, since the disabled field is
        // left out of the validation.
        QVERIFY(w->calculate_button->isEnabled());
        choose(w.get(), "section_type_combo", 0);
        // The "25" typed earlier does not come back. The user has to enter tf again, and until
        // then the button is disabled.
        QCOMPARE(tf->text(), QString("0"));
        QVERIFY(tf->isEnabled());
        QVERIFY(w->labels["tf"]->isEnabled());
        QVERIFY(!w->calculate_button->isEnabled());

        // A switch puts the option back on "HSS or Box" and tf on "0"; the
        // shown result stays, re-labelled, its state in Persian.
        choose(w.get(), "section_type_combo", 1);
        w->calculate_button->click();
        // One web: Aw = 400·5 = 2000. An HSS would show 4000, so this value marks the result as
        // one of "other sections" although the combo box goes back to "HSS or Box" in the switch
        // below.
        QCOMPARE(values(*w)[0], QString("2000.00"));
        english(w.get());
        QCOMPARE(w->combos["section_type"]->currentIndex(), 0);
        QCOMPARE(w->combos["section_type"]->currentText(), QString("HSS or Box"));
        QCOMPARE(tf->text(), QString("0"));
        QVERIFY(tf->isEnabled());
        // Follows from the reset: with the HSS option chosen again, tf on "0" is asked for and
        // invalid.
        QVERIFY(!w->calculate_button->isEnabled());
        QCOMPARE(table_column(w->results_table, 0)[1], QString("Slenderness (h/t)"));
        // h/t = 400/5 = 80 lies between 71.00 and 88.43, and the text is still the one written in
        // Persian.
        QCOMPARE(values(*w)[7], QString("کمانش (غیرفشرده)"));
        // Typed tf again, then switched back: "0" again.
        type_into(w.get(), "tf_edit", "8");
        QVERIFY(w->calculate_button->isEnabled());
        // Switching back resets tf as well, so the reset does not depend on the direction of the
        // switch.
        choose(w.get(), "language_combo", 0);
        QCOMPARE(tf->text(), QString("0"));
        QVERIFY(!w->calculate_button->isEnabled());
        QVERIFY(dialogs.messages.empty());
    }

    // ------------------------------------------------------ 10-2-6-5

    void round_hollow_data()
    {
        // The weld type decides the design thickness: 0.93 times the nominal one for index 0, the
        // nominal one itself for index 1.
        QTest::addColumn<int>("weld");  // 0 electric arc, 1 submerged arc
        QTest::addColumn<QString>("typed");
        // The cells in table order: Ag, t, D/t, Fcr and Vn. Fcr is the larger of Fcr1 and Fcr2,
        // cut off at 0.6·Fy. With Lv = 20000 that is max(44.39, 30.02) = 44.39, below 144; with Lv
        // = 200 it is 443.9, cut to 144. There is no state row here.
        QTest::addColumn<QStringList>("shown");
        // t = 0.93·10 = 9.3, Ag = π·9.3·190.7 = 5571.65, D/t = 21.51, Fcr1 = 3090 and
        // Fcr2 = 1564 above the cap 0.6·240 = 144: Vn = 0.5·144·5571.65/1000 = 401.16.
        QTest::newRow("electric arc, cap") << 0 << "D=200 tNominal=10 Lv=1000"
                                           << QStringList{"5571.65", "9.30", "21.51", "144.00", "401.16"};
        // t = 10, Ag = π·10·190 = 5969.03: Vn = 429.77.
        QTest::newRow("submerged arc, cap") << 1 << "D=200 tNominal=10 Lv=1000"
                                            << QStringList{"5969.03", "10.00", "20.00", "144.00", "429.77"};
        // D/t = 300, Ag = π·2·598 = 3757.34; Lv = 20 m: Fcr1 = 1.6·200000/(√33.33·300^1.25) = 44.39
        // above Fcr2 = 156000/5196.15 = 30.02: Vn = 0.5·44.39·3757.34/1000 = 83.40.
        QTest::newRow("short-span buckling") << 1 << "D=600 tNominal=2 Lv=20000"
                                             << QStringList{"3757.34", "2.00", "300.00", "44.39", "83.40"};
        // Lv = 60 m: Fcr1 = 25.63 below Fcr2 = 30.02: Vn = 56.40.
        QTest::newRow("long-span buckling") << 1 << "D=600 tNominal=2 Lv=60000"
                                            << QStringList{"3757.34", "2.00", "300.00", "30.02", "56.40"};
        // Lv = 200 mm: Fcr1 = 443.9, the cap governs: Vn = 0.5·144·3757.34/1000 = 270.53.
        QTest::newRow("short span, cap") << 1 << "D=600 tNominal=2 Lv=200"
                                         << QStringList{"3757.34", "2.00", "300.00", "144.00", "270.53"};
        // E = 210000, Fy = 355, electric arc: t = 1.86, D/t = 322.58, Ag = π·1.86·598.14 = 3495.15,
        // Fcr1 = 1.6·210000/(√33.33·322.58^1.25) = 42.57: Vn = 74.39.
        QTest::newRow("E 210000, Fy 355") << 0 << "D=600 tNominal=2 Lv=20000 E=210000 Fy=355"
                                          << QStringList{"3495.15", "1.86", "322.58", "42.57", "74.39"};
    }
    void round_hollow()
    {
        QFETCH(int, weld);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        DialogRecorder dialogs;
        auto w = open(kRound);
        choose(w.get(), "weld_type_combo", weld);
        type_all(w.get(), typed);
        w->calculate_button->click();
        QCOMPARE(values(*w), shown);
        // Five rows, with the stress in MPa and D/t without a unit.
        QCOMPARE(table_column(w->results_table, 2), (QStringList{"mm²", "mm", "", "MPa", "kN"}));
        QVERIFY(dialogs.messages.empty());
    }

    // A wall of half the diameter or more has no bore: refused, never a
    // strength of zero or less.
    void round_hollow_refuses_a_wall_without_bore_data()
    {
        QTest::addColumn<QString>("typed");
        // The area π·t·(D − t) would not reveal this case: with t = 10 it is π·10·10 = 314.16,
        // well above zero. The comparison has to be between 2·t and D.
        QTest::newRow("2 t = D") << "D=20 tNominal=10 Lv=1000";
        QTest::newRow("2 t > D") << "D=20 tNominal=12 Lv=1000";
        // Here the area itself becomes zero, π·20·0, and the strength with it.
        QTest::newRow("t = D") << "D=20 tNominal=20 Lv=1000";
    }
    void round_hollow_refuses_a_wall_without_bore()
    {
        QFETCH(QString, typed);
        DialogRecorder dialogs;
        auto w = open(kRound);
        // With submerged arc the design thickness equals the typed one, so 2·10 = 20 meets the
        // diameter exactly. Electric arc would reduce it to 9.3 and leave a bore of 1.4 mm.
        choose(w.get(), "weld_type_combo", 1);
        type_all(w.get(), typed);
        // An ordinary click reaches the handler: the numbers are positive, so live validation lets
        // them pass and the refusal comes from the calculation.
        w->calculate_button->click();
        QCOMPARE(table_rows(w->results_table), (std::vector<QStringList>{{"خطا", kInvalidFa, ""}}));
        QVERIFY(!w->results_table_data.held);
        QVERIFY(dialogs.messages.empty());
    }

    void round_hollow_switch_resets_the_weld()
    {
        DialogRecorder dialogs;
        auto w = open(kRound);
        choose(w.get(), "weld_type_combo", 1);
        type_all(w.get(), "D=200 tNominal=10 Lv=1000");
        w->calculate_button->click();
        english(w.get());
        // The weld goes back to the first entry in a switch, while the result on show keeps the
        // numbers it was calculated with.
        QCOMPARE(w->combos["weld_type"]->currentIndex(), 0);
        QCOMPARE(w->combos["weld_type"]->currentText(), QString("Electric Arc"));
        QCOMPARE(table_column(w->results_table, 0)[1], QString("Design Thickness (t)"));
        // 10.00 is the thickness for submerged arc. A recalculation with the reset weld type would
        // have shown 9.30.
        QCOMPARE(values(*w)[1], QString("10.00"));
        // Choosing the weld type only re-validates; the result stays.
        choose(w.get(), "weld_type_combo", 1);
        choose(w.get(), "weld_type_combo", 0);
        // The choice went to submerged arc and back to electric arc, and the thickness is still
        // 10.00, so neither step calculated anew.
        QCOMPARE(values(*w)[1], QString("10.00"));
        QVERIFY(w->calculate_button->isEnabled());
        QVERIFY(dialogs.messages.empty());
    }

    // ------------------------------------------------------ 10-2-6-6

    void weak_axis_data()
    {
        // Index in the section_type combo box. It sets the area, 2·bf·tf for 0 and 2 but bf·tf for
        // 1, and the slenderness, bf/(2·tf) for 0 and 1 but bf/tf for 2.
        QTest::addColumn<int>("kind");  // 0 I-shape, 1 tee, 2 channel
        QTest::addColumn<QString>("typed");
        // The name column is left out of these lists; the test puts the names in front.
        QTest::addColumn<std::vector<QStringList>>("rows");  // formula, calculation, value, unit
        using Rows = std::vector<QStringList>;
        // kv, λp and λr do not depend on the section kind, so the cases share these rows. lp and
        // lr contain the default E and Fy: 1.1·√(1.2·200000/240) = 34.79. The case with another
        // steel writes its own.
        const QStringList kv{"10-2-6-6", "1.2", "1.20", ""};
        const QStringList lp{"1.1 * √(kv * E / Fy)", "1.1 * √(1.2 * 200000.0 / 240.0)", "34.79", ""};
        const QStringList lr{"1.37 * √(kv * E / Fy)", "1.37 * √(1.2 * 200000.0 / 240.0)", "43.32", ""};
        // English texts, because the test switches the language before it calculates. In this
        // window the state appears in both the Calculation and the Value column.
        const QString compact = "Yielding (Compact)", non_compact = "Buckling (Non-Compact)", slender = "Buckling (Slender)";
        // I: b/t = 200/(2·10) = 10, Aw = 2·200·10 = 4000, Vn = 0.6·240·4000/1000 = 576.
        QTest::newRow("I, compact")
            << 0 << "bf=200 tf=10"
            << Rows{{"2 * b_f * t_f", "2 * 200.0 * 10.0", "4000.00", "mm²"},
                    {"b_f / (2 * t_f)", "200.0 / (2 * 10.0)", "10.00", ""}, kv, lp, lr,
                    {"1.0", "b/t ≤ λp → 1.0", "1.00", ""},
                    {"0.6 * Fy * Aw * Cv2 / 1000", "0.6 * 240.0 * 4000.00 * 1.00 / 1000", "576.00", "kN"},
                    {"-", compact, compact, ""}};
        // Tee: Aw = bf·tf = 2000, Vn = 288.
        QTest::newRow("tee, compact")
            << 1 << "bf=200 tf=10"
            << Rows{{"b_f * t_f", "200.0 * 10.0", "2000.00", "mm²"},
                    {"b_f / (2 * t_f)", "200.0 / (2 * 10.0)", "10.00", ""}, kv, lp, lr,
                    {"1.0", "b/t ≤ λp → 1.0", "1.00", ""},
                    {"0.6 * Fy * Aw * Cv2 / 1000", "0.6 * 240.0 * 2000.00 * 1.00 / 1000", "288.00", "kN"},
                    {"-", compact, compact, ""}};
        // Channel: b/t = 100/8 = 12.5, Aw = 2·100·8 = 1600, Vn = 230.40.
        QTest::newRow("channel, compact")
            << 2 << "bf=100 tf=8"
            << Rows{{"2 * b_f * t_f", "2 * 100.0 * 8.0", "1600.00", "mm²"}, {"b_f / t_f", "100.0 / 8.0", "12.50", ""},
                    kv, lp, lr, {"1.0", "b/t ≤ λp → 1.0", "1.00", ""},
                    {"0.6 * Fy * Aw * Cv2 / 1000", "0.6 * 240.0 * 1600.00 * 1.00 / 1000", "230.40", "kN"},
                    {"-", compact, compact, ""}};
        // I: b/t = 38: Cv2 = 34.785/38 = 0.9154, Vn = 0.6·240·15200·0.9154/1000 = 2003.62.
        QTest::newRow("I, non-compact")
            << 0 << "bf=760 tf=10"
            << Rows{{"2 * b_f * t_f", "2 * 760.0 * 10.0", "15200.00", "mm²"},
                    {"b_f / (2 * t_f)", "760.0 / (2 * 10.0)", "38.00", ""}, kv, lp, lr,
                    {"λp / (b/t)", "λp < b/t ≤ λr → 34.79 / 38.00", "0.92", ""},
                    {"0.6 * Fy * Aw * Cv2 / 1000", "0.6 * 240.0 * 15200.00 * 0.92 / 1000", "2003.62", "kN"},
                    {"-", non_compact, non_compact, ""}};
        // I: b/t = 50 > λr: Cv2 = 1.51·1.2·200000/(240·2500) = 0.604, Vn = 0.6·240·20000·0.604/1000 = 1739.52;
        // the Vn text shows Cv2 rounded (0.60), Vn takes 0.604.
        QTest::newRow("I, slender")
            << 0 << "bf=1000 tf=10"
            << Rows{{"2 * b_f * t_f", "2 * 1000.0 * 10.0", "20000.00", "mm²"},
                    {"b_f / (2 * t_f)", "1000.0 / (2 * 10.0)", "50.00", ""}, kv, lp, lr,
                    {"(1.51 * kv * E) / (Fy * (b/t)²)", "b/t > λr → (1.51*1.2*200000.0) / (240.0*50.00²)", "0.60", ""},
                    {"0.6 * Fy * Aw * Cv2 / 1000", "0.6 * 240.0 * 20000.00 * 0.60 / 1000", "1739.52", "kN"},
                    {"-", slender, slender, ""}};
        // Channel: b/t = 500/10 = 50, Aw = 10000: Vn = 0.6·240·10000·0.604/1000 = 869.76.
        QTest::newRow("channel, slender")
            << 2 << "bf=500 tf=10"
            << Rows{{"2 * b_f * t_f", "2 * 500.0 * 10.0", "10000.00", "mm²"}, {"b_f / t_f", "500.0 / 10.0", "50.00", ""},
                    kv, lp, lr,
                    {"(1.51 * kv * E) / (Fy * (b/t)²)", "b/t > λr → (1.51*1.2*200000.0) / (240.0*50.00²)", "0.60", ""},
                    {"0.6 * Fy * Aw * Cv2 / 1000", "0.6 * 240.0 * 10000.00 * 0.60 / 1000", "869.76", "kN"},
                    {"-", slender, slender, ""}};
        // Shortest forms of typed numbers: 2.1e5 -> 210000.0, 12.5; E 210000, Fy 355:
        // λp = 1.1·√(1.2·591.55) = 29.31, λr = 36.50; tee b/t = 300/25 = 12, Aw = 3750,
        // Vn = 0.6·355·3750/1000 = 798.75.
        QTest::newRow("tee, E 2.1e5, Fy 355")
            << 1 << "bf=300 tf=12.5 E=2.1e5 Fy=355"
            << Rows{{"b_f * t_f", "300.0 * 12.5", "3750.00", "mm²"},
                    {"b_f / (2 * t_f)", "300.0 / (2 * 12.5)", "12.00", ""}, kv,
                    {"1.1 * √(kv * E / Fy)", "1.1 * √(1.2 * 210000.0 / 355.0)", "29.31", ""},
                    {"1.37 * √(kv * E / Fy)", "1.37 * √(1.2 * 210000.0 / 355.0)", "36.50", ""},
                    {"1.0", "b/t ≤ λp → 1.0", "1.00", ""},
                    {"0.6 * Fy * Aw * Cv2 / 1000", "0.6 * 355.0 * 3750.00 * 1.00 / 1000", "798.75", "kN"},
                    {"-", compact, compact, ""}};
    }
    void weak_axis()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(std::vector<QStringList>, rows);
        DialogRecorder dialogs;
        auto w = open(kWeak);
        // The language is switched before the calculation, as the state texts in the data are
        // English.
        english(w.get());
        choose(w.get(), "section_type_combo", kind);
        type_all(w.get(), typed);
        w->calculate_button->click();
        const QStringList names{"Shear Area (Aw)", "Slenderness (b/t)", "Shear Buckling Coefficient (kv)",
                                "Compact Limit (λp)", "Non-Compact Limit (λr)", "Shear Strength Coefficient (Cv2)",
                                "Nominal Shear Strength (Vn)", "State"};
        std::vector<QStringList> expected;
        // Joins name and cells into full rows of five. The index is signed for QStringList and
        // converted for std::vector.
        for (int i = 0; i < 8; ++i) expected.push_back(QStringList{names[i]} + rows[static_cast<std::size_t>(i)]);
        QCOMPARE(table_rows(w->results_table), expected);
        QVERIFY(dialogs.messages.empty());
    }

    // b/t on each side of λp 34.79 and λr 43.32 (channel: b/t = bf/tf).
    void weak_axis_limits_data()
    {
        QTest::addColumn<QString>("bf");
        QTest::addColumn<QString>("state");
        QTest::newRow("34.7") << "347" << "تسلیم (فشرده)";
        // 34.8 is just above the unrounded λp of 34.785, though the table shows that limit as
        // 34.79.
        QTest::newRow("34.8") << "348" << "کمانش (غیرفشرده)";
        QTest::newRow("43.3") << "433" << "کمانش (غیرفشرده)";
        QTest::newRow("43.4") << "434" << "کمانش (لاغر)";
    }
    void weak_axis_limits()
    {
        QFETCH(QString, bf);
        QFETCH(QString, state);
        DialogRecorder dialogs;
        auto w = open(kWeak);
        choose(w.get(), "section_type_combo", 2);
        type_all(w.get(), "bf=" + bf + " tf=10");
        w->calculate_button->click();
        QCOMPARE(values(*w)[7], state);
        // The calculation cell repeats the state, so both have to change at the same limit.
        QCOMPARE(table_rows(w->results_table)[7][2], state);
    }

    // Every failure shows its box and leaves the table without rows.
    void weak_axis_failures_empty_the_table_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box");
        // In this window a refused input also goes through the box, behind the opening words for a
        // failed calculation. The other windows put the same message into an error row without a
        // box.
        QTest::newRow("bf zero") << "bf=0 tf=10" << "خطا در محاسبات: " + kInvalidFa;
        QTest::newRow("Fy negative") << "bf=200 tf=10 Fy=-1" << "خطا در محاسبات: " + kInvalidFa;
        QTest::newRow("no number") << "bf=2x tf=10" << "خطا در محاسبات: «عرض بال (bf) (mm)» عدد نیست (نوشته شده: «2x»).";
    }
    void weak_axis_failures_empty_the_table()
    {
        QFETCH(QString, typed);
        QFETCH(QString, box);
        DialogRecorder dialogs;
        auto w = open(kWeak);
        type_all(w.get(), "bf=200 tf=10");
        w->calculate_button->click();
        // Makes sure there is a result before the failure, so that the empty table at the end is
        // an effect of the failure.
        QVERIFY(w->results_table_data.held);
        type_all(w.get(), typed);
        // Calculate is disabled; the handler runs as a stale click would run it.
        QVERIFY(!w->calculate_button->isEnabled());
        // Typing a bad value does not touch the old result; the rows go only when the handler
        // runs.
        QCOMPARE(w->results_table->rowCount(), 8);
        w->calculate_button_pushed();
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("خطا"));
        QCOMPARE(dialogs.last().text, box);
        // No error row either: in this window the box is the sole place where the message appears.
        QCOMPARE(w->results_table->rowCount(), 0);
        // Only the rows are removed. The five headers stay, so the empty table keeps its shape.
        QCOMPARE(table_headers(w->results_table), (QStringList{"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد"}));
        QVERIFY(!w->results_table_data.held);
    }

    void weak_axis_switch_keeps_the_section_and_its_picture()
    {
        DialogRecorder dialogs;
        auto w = open(kWeak);
        choose(w.get(), "section_type_combo", 2);
        // The first frame follows the chosen section. The default picture checked in the fresh
        // window is the one for the I-shape.
        QCOMPARE(shown(w->guide_images[0]), fitted("Channel-10-2-6-6.png"));
        choose(w.get(), "section_type_combo", 1);
        QCOMPARE(shown(w->guide_images[0]), fitted("Tee10-2-6-6.png"));
        // The second frame does not depend on the section and keeps its picture.
        QCOMPARE(shown(w->guide_images[1]), fitted("SectionAlternate.png"));
        type_all(w.get(), "bf=200 tf=10");
        w->calculate_button->click();
        english(w.get());
        QCOMPARE(w->combos["section_type"]->currentIndex(), 1);
        QCOMPARE(w->combos["section_type"]->currentText(), QString("Tee"));
        // A switch refills the combo box, and the picture must still fit the section that stays
        // selected, not the first entry.
        QCOMPARE(shown(w->guide_images[0]), fitted("Tee10-2-6-6.png"));
        QCOMPARE(w->language_label->text(), QString("Language:"));
        QCOMPARE(w->language_combo->itemText(0), QString("فارسی"));
        const auto rows = table_rows(w->results_table);
        QCOMPARE(rows[0][0], QString("Shear Area (Aw)"));
        // The state and its calculation text keep the language of the calculation.
        QCOMPARE(rows[7], (QStringList{"State", "-", "تسلیم (فشرده)", "تسلیم (فشرده)", ""}));
        // A value of zero or less disables Calculate; the result stays.
        type_into(w.get(), "tf_edit", "0");
        QVERIFY(!w->calculate_button->isEnabled());
        // The rows are compared as a whole with the copy taken before the typing, so disabling the
        // button may not change a single cell.
        QCOMPARE(table_rows(w->results_table), rows);
        QVERIFY(dialogs.messages.empty());
    }

    // ---------------------------------------------- building the input rows

    // A failure while the input rows are built shows its box and passes on,
    // so the launcher reports that the window cannot be built.
    void a_failed_building_reports_and_passes_the_failure_on()
    {
        DialogRecorder dialogs;
        // A flag is needed because the checks in the catch block are skipped when nothing is
        // thrown; without it a building that succeeds would pass the test.
        bool thrown = false;
        try {
            // The call is expected to throw before there is anything to delete. Should it return a
            // window after all, the window is freed and the flag stays false.
            delete create_window({"kelvaron-test-shear", "BrokenFieldsWindow", "BrokenFieldsWindow"});
        } catch (const std::exception& e) {
            thrown = true;
            QCOMPARE(QString(e.what()), QString("field declared twice: d"));
        }
        QVERIFY(thrown);
        // The guard reported once before the exception got here; the text of the box is its
        // opening words followed by the exception's own text.
        QCOMPARE(int(dialogs.messages.size()), 1);
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("خطا"));
        QCOMPARE(dialogs.last().text, QString("Error initializing input fields: field declared twice: d"));

        // Clears the box of the first part, so the count below covers the launcher's run alone.
        dialogs.clear();
        MainMenu menu;
        menu.run_program(program_entry("Broken", "kelvaron-test-shear", "BrokenFieldsWindow", "BrokenFieldsWindow"));
        // The same failure is reported twice when it comes through the launcher: first by the
        // guard during the building, then by run_program, which catches the exception and does not
        // let it leave the menu.
        QCOMPARE(int(dialogs.messages.size()), 2);
        QCOMPARE(dialogs.messages[0].text, QString("Error initializing input fields: field declared twice: d"));
        QCOMPARE(dialogs.messages[1].title, QString("Error"));
        QCOMPARE(dialogs.messages[1].text, QString("Error running program Broken: field declared twice: d"));
        // A window that could not be built must not be left in the launcher's list of open ones.
        QVERIFY(menu.active_windows().isEmpty());
        menu.close();
    }

    // The six windows open from the launcher's catalogue and close back to it.
    void the_launcher_opens_the_six_windows()
    {
        DialogRecorder dialogs;
        MainMenu menu;
        for (const QString& unit : kUnits) {
            // Points into the tree held by menu, so it is valid as long as the menu exists. It
            // starts as null to tell a unit that is absent from the catalogue from one that was
            // found.
            const ProgramEntry* entry = nullptr;
            for (const auto& [key, node] : menu.root().folders)
                if (key == "Shear")
                    for (const ProgramEntry& p : node->programs)
                        if (p.file_name == unit) entry = &p;
            // A missing entry stops the test with the unit's name, before the pointer is
            // dereferenced.
            QVERIFY2(entry, qPrintable(unit));
            menu.run_program(*entry);
            // Exactly one: the window of the round before must be gone from the list, not just
            // closed.
            QCOMPARE(menu.active_windows().size(), 1);
            QVERIFY(dynamic_cast<CalculatorWindow*>(menu.active_windows().first()));
            menu.active_windows().first()->close();
            // Deletion through deleteLater waits for an event loop, and none is running inside a
            // test function. Delivering the DeferredDelete events by hand completes it, so the
            // next round starts without the old window.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(menu.active_windows().isEmpty());
        }
        QVERIFY(dialogs.messages.empty());
        menu.close();
    }
};

// Supplies main() with a QApplication, which widgets need, and runs the private slots as tests.
// The class with Q_OBJECT is defined in a source file, so its moc output has to be included here
// after it.
QTEST_MAIN(ShearWindowsTest)
#include "shear_windows_test.moc"

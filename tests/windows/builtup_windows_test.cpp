// The built-up two-I windows: two I profiles acting together with its chart,
// the built-up column slenderness, lacing and batten plates. The examples are
// typed into the windows, calculated, read back from the table and saved.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>
#include <qcustomplot.h>

#include "calculators/compression/bast_page80/CompositeDoubleIBracedCompression.h"
#include "calculators/compression/bast_page80/DiagonalBraceDesign.h"
#include "calculators/compression/bast_page80/ParallelBraceDesign.h"
#include "calculators/compression/composite_section_i/CompositeDoubleICompression.h"
#include "core/common/numbers.h"
#include "core/compression/built_up.h"
#include "framework/chart/chart_view.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using kelvaron::test::DialogRecorder;
using kelvaron::test::type_all;
using kelvaron::test::table_column;
using kelvaron::test::table_rows;
using ui::BoxKind;
using ui::CalculatorWindow;
using TwoI = calc::compression::composite_section_i::composite_double_i_compression::CompositeDoubleICompression;
using Braced = calc::compression::bast_page80::composite_double_i_braced_compression::CompositeDoubleIBracedCompression;
using Lacing = calc::compression::bast_page80::diagonal_brace_design::DiagonalBraceDesign;
using Batten = calc::compression::bast_page80::parallel_brace_design::ParallelBraceDesign;

namespace {

using Fields = QList<QPair<QString, QString>>;

// Takes the base list by value, so the shared example constants stay as they are for the next
// test. A change only replaces the text of a name already in the list. A name that is not there
// adds nothing, so a misspelt one leaves the base example running unchanged.
Fields with(Fields fields, const Fields& changes)
{
    // The order of the fields is kept, and if a name comes twice in the changes the later text
    // wins.
    for (const auto& [name, text] : changes)
        for (auto& f : fields)
            if (f.first == name) f.second = text;
    return fields;
}

// One profile has A0 = 2 * 100 * 8.5 + (200 - 17) * 5.6 = 2724.80, two have 5449.60. The expected
// Iy of 16462689.62 is 2 * 1419344.81 + 5449.60 * 50^2, so the two axes lie 100 mm apart, one
// flange width. The window has no field for a spacing.
const Fields kTwoI{{"d", "200"}, {"tw", "5.6"}, {"bf", "100"}, {"tf", "8.5"}, {"Kx", "1"},
                   {"Ky", "1"},  {"Lx", "3000"}, {"Ly", "3000"}, {"E", "200000"}, {"Fy", "240"}};
// The same profile with the axes e = 150 apart, which gives Iy = 2 * 1419344.81 + 5449.60 * 75^2 =
// 33492689.62 and a radius of 78.40. With Ly = 3000 the basic slenderness is 3000 / 78.40 = 38.27,
// the number found throughout the braced tests.
const Fields kBraced{{"d", "200"}, {"tw", "5.6"}, {"bf", "100"}, {"tf", "8.5"}, {"e", "150"},
                     {"a", "600"}, {"Kx", "1"},   {"Ky", "1"},   {"Lx", "3000"}, {"Ly", "3000"}};
// With these loads the design shear is 10 + 0.02 * 1000 + (2000 + 5000) / 4000 = 31.75, the
// numerator in the expected brace force descriptions. The 4000 is Ly, since changing Lx leaves the
// results alone.
const Fields kLacing{{"d", "200"},    {"tw", "5.6"},  {"bf", "100"},   {"tf", "8.5"},  {"e", "250"},
                     {"b", "200"},    {"h", "40"},    {"t", "8"},      {"alpha", "60"}, {"Pcol", "1000"},
                     {"VcolX", "10"}, {"Muy1", "2000"}, {"Muy2", "5000"}, {"Kx", "1"},  {"Ky", "1"},
                     {"Lx", "4000"},  {"Ly", "4000"}, {"Fcr", "150"},  {"n", "2"}};
// The radius is 127.07 as in the lacing example because e is 250 again, but Ly = 8000 makes the
// basic slenderness 62.96 and the shear 10 + 20 + 7000 / 8000 = 30.875. A spacing of 600 already
// brings the spacing warning, so this base example gives 22 rows and not 21.
const Fields kBatten{{"d", "200"},      {"tw", "5.6"},    {"bf", "100"},  {"tf", "8.5"},
                     {"e", "250"},      {"a", "600"},     {"bBrace", "200"}, {"hBrace", "150"},
                     {"tBrace", "8"},   {"Pcol", "1000"}, {"VcolX", "10"}, {"Muy1", "2000"},
                     {"Muy2", "5000"},  {"Kx", "1"},      {"Ky", "1"},    {"Lx", "8000"},
                     {"Ly", "8000"},    {"Cv", "1"},      {"Fy", "240"}};

const QString kSpacingWarningFa =
    "فاصله بین مرکز هندسی اتصالات دو انتهای بست بیش از 400 میلی\u200cمتر است. "
    "بهتر است بست\u200cها به\u200cصورت ضربدری یا از نیمرخ مناسب (مانند نبشی) طراحی شوند.";
const QString kSpacingWarning =
    "The distance between the geometric centers of the brace end connections exceeds 400 mm. It "
    "is better to design the braces as cross braces or use a suitable section (e.g., angle).";

// Entry 0 of the language box is the current language and entry 1 the other one, so this is a
// toggle. It gives English only from a Persian window. On an English window the same choice goes
// back to Persian, which the export tests use on purpose.
void to_english(CalculatorWindow& w) { kelvaron::test::choose(&w, "language_combo", 1); }

// Column 1 holds the value in every window here, and the cells are compared as shown text, so
// rounding to two decimals is part of what is tested.
QStringList values(const CalculatorWindow& w) { return table_column(w.results_table, 1); }
// Only for the windows with four columns. The two-profile window has three and ends with the unit.
QStringList descriptions(const CalculatorWindow& w) { return table_column(w.results_table, 3); }

// An a with a / ri exactly 40 for the braced example, as typed text.
QString spacing_for_ratio_40()
{
    // The properties are computed with the same profile and e = 150 as kBraced. If either changes
    // there, the ratio is no longer 40 in the window and the boundary row tests nothing.
    const double ri = compression::two_i_properties({200, 5.6, 100, 8.5}, 150).ri;
    double a = 40 * ri;
    // 40 * ri is rounded, so dividing it by ri again can land just beside 40. Each step moves a to
    // the neighbouring double, upwards when the ratio is below 40 and downwards otherwise, and
    // eight steps bound the search.
    for (int i = 0; i < 8 && a / ri != 40.0; ++i) a = std::nextafter(a, a / ri < 40 ? 1e9 : 0.0);
    // The text must read back as exactly the same double. Two decimals would move the ratio off 40
    // and select a branch by accident.
    return QString::fromStdString(format_shortest(a));
}

// Looks through all top-level widgets of the application, not those of one calculator. A chart
// left alive by an earlier test would be counted too, so a test that opens one has to delete it.
QList<ui::ChartWindow*> chart_windows()
{
    QList<ui::ChartWindow*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<ui::ChartWindow*>(w)) out << c;
    return out;
}

}  // namespace

// Qt Test runs each private slot as a test and calls a slot ending in _data first to supply the
// rows of its namesake. The tests share only the output folder and the program folder setting.
// Each builds its own window and its own dialog recorder, the recorder first, so that messages
// shown while the window is being constructed are caught and the recorder outlives the window.
class BuiltUpWindowsTest : public QObject {
    Q_OBJECT
    QTemporaryDir out_;

    // Declared outside the slots section, otherwise Qt Test would take it for a test. It returns
    // the path without checking that a file was written; the caller finds out when it reads the
    // workbook.
    QString saved(CalculatorWindow& w, DialogRecorder& dialogs, const QString& name)
    {
        const QString path = out_.filePath(name);
        // The answer has to be queued before the click, because the save dialog is asked for, and
        // answered, during the click itself.
        dialogs.save_answers << path;
        w.save_button->click();
        return path;
    }

private Q_SLOTS:
    // Runs once before all tests. A failed check here stops the whole run, which is wanted, since
    // without a valid temporary folder no export could be read back.
    void initTestCase()
    {
        QVERIFY(out_.isValid());
        set_program_folder(KELVARON_TEST_PROGRAM_DIR);
        // Moves the working directory into the temporary folder, so a file written under a
        // relative name, such as the bare names the windows propose, ends up there and is removed
        // with it.
        QDir::setCurrent(out_.path());
    }

    // Opens each window the way the program does, by folder and class name, and checks its state
    // before any input: Persian texts, the result rows already laid out, and both Calculate and
    // Save disabled.
    void every_window_opens_from_its_catalogue_key()
    {
        // The row counts are those of the empty table. Warning rows come on top of them after a
        // calculation, as in the lacing and batten tests.
        struct Entry {
            const char* folder;
            const char* cls;
            int rows;
            int columns;
            const char* title;
        };
        const Entry entries[] = {
            {"Compression/CompositeSectionICompression", "CompositeDoubleICompression", 15, 3,
             "محاسبه مقاومت فشاری مقطع مرکب دوبل I شکل"},
            {"Compression/Bast-page80", "CompositeDoubleIBracedCompression", 13, 4,
             "محاسبه مشخصات مقطع مرکب دوبل I شکل بست\u200cدار"},
            {"Compression/Bast-page80", "DiagonalBraceDesign", 15, 4,
             "محاسبه مشخصات و طراحی بست مورب مقطع مرکب دوبل I شکل"},
            {"Compression/Bast-page80", "ParallelBraceDesign", 21, 4,
             "محاسبه مشخصات و طراحی بست موازی مقطع مرکب دوبل I شکل"},
        };
        // One loop instead of data rows, so the class name is passed to the checks that take a
        // message. It tells which window failed.
        for (const auto& e : entries) {
            DialogRecorder dialogs;
            std::unique_ptr<QMainWindow> window(create_window({e.folder, e.cls, e.cls}));
            auto* w = qobject_cast<CalculatorWindow*>(window.get());
            QVERIFY2(w, e.cls);
            QVERIFY2(dialogs.messages.empty(), e.cls);  // the guide picture was found
            QCOMPARE(w->windowTitle(), QString(e.title));
#ifdef Q_OS_WIN
            // Wine's wider texts may take a pixel of a page that is just full.
            QVERIFY2(w->guide_image->width() >= 298 && w->guide_image->width() <= 300, e.cls);
#else
            QCOMPARE(w->guide_image->size(), QSize(300, 300));
#endif
            QVERIFY(!w->guide_image->pixmap(Qt::ReturnByValue).isNull());
            QCOMPARE(w->results_table->rowCount(), e.rows);
            QCOMPARE(w->results_table->columnCount(), e.columns);
            QVERIFY(!w->calculate_button->isEnabled());
            QVERIFY(!w->save_button->isEnabled());
            QCOMPARE(w->language_combo->itemText(0), QString("فارسی"));
            // The effective length factors start at 1.0, but Calculate is still disabled above
            // because other fields have no value yet.
            QCOMPARE(w->entries["Ky"]->text(), QString("1.0"));
        }
    }

    // The picture is looked up while the window is being constructed, so the program folder only
    // has to point at the empty directory for that moment.
    void missing_picture_leaves_an_empty_frame()
    {
        QTemporaryDir empty;
        set_program_folder(empty.path());
        DialogRecorder dialogs;
        Batten w;
        // Put back before the first check. A failing QCOMPARE leaves the function at once, and the
        // later tests would otherwise look for their pictures in a deleted directory.
        set_program_folder(KELVARON_TEST_PROGRAM_DIR);
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        // The path stands between a left-to-right isolate and its closing mark, so that it reads
        // correctly inside the right-to-left sentence. Both characters are part of the expected
        // text.
        QCOMPARE(dialogs.last().text,
                 QString("تصویر در مسیر \u2066%1\u2069 یافت نشد.")
                     .arg(QDir::toNativeSeparators(QDir(empty.path()).absoluteFilePath("Compression/Bast-page80/Guide-Pic/DoubleISection.png"))));
        QVERIFY(!w.guide_image->isHidden());
        QVERIFY(w.guide_image->pixmap(Qt::ReturnByValue).isNull());
        // The window works without its picture.
        type_all(&w, kBatten);
        w.calculate_button->click();
        // 21 result rows and one warning, because a = 600 is above the 400 mm limit.
        QCOMPARE(w.results_table->rowCount(), 22);
    }

    // ------------------------------------------------ two I profiles together

    void two_profiles_acting_together_data()
    {
        QTest::addColumn<Fields>("changes");
        QTest::addColumn<QStringList>("expected");  // all fifteen values
        // Ky * Ly / ry = 3000 / 54.96 = 54.58 governs over 3000 / 82.30 = 36.45. With Fe = 662.56
        // the stress is 240 * 0.658^(240 / 662.56) = 206.24, so Pn = 206.24 * 5449.60 / 1000 =
        // 1123.91 kN and 0.9 of that is 1011.52.
        QTest::newRow("inelastic") << Fields{}
                                   << QStringList{"5449.60", "50.00", "100.00", "36911804.53",
                                                  "16462689.62", "82.30", "54.96", "36.45", "54.58",
                                                  "54.58", "662.56", "206.24", "1123.91", "1011.52",
                                                  "کمانش غیرالاستیک"};
        // 12000 / 82.30 = 145.81 passes both the y axis value and the branch limit of 135.97, so
        // the elastic formula applies: 0.877 * 92.85 = 81.43.
        QTest::newRow("x axis governs, elastic")
            << Fields{{"Lx", "12000"}}
            << QStringList{"5449.60", "50.00", "100.00", "36911804.53", "16462689.62", "82.30",
                           "54.96", "145.81", "54.58", "145.81", "92.85", "81.43", "443.74",
                           "399.37", "کمانش الاستیک"};
        // A zero factor is valid input. It sets the x slenderness to 0, the y axis governs as
        // before, and everything after it equals the first row.
        QTest::newRow("Kx zero") << Fields{{"Kx", "0"}}
                                 << QStringList{"5449.60", "50.00", "100.00", "36911804.53",
                                                "16462689.62", "82.30", "54.96", "0.00", "54.58",
                                                "54.58", "662.56", "206.24", "1123.91", "1011.52",
                                                "کمانش غیرالاستیک"};
        // No finite Fe with both factors zero: the curve's Fcr = Fy.
        QTest::newRow("both K zero") << Fields{{"Kx", "0"}, {"Ky", "0"}}
                                     << QStringList{"5449.60", "50.00", "100.00", "36911804.53",
                                                    "16462689.62", "82.30", "54.96", "0.00", "0.00",
                                                    "0.00", "نامعتبر", "240.00", "1307.90", "1177.11",
                                                    "کمانش غیرالاستیک"};
    }
    void two_profiles_acting_together()
    {
        QFETCH(Fields, changes);
        QFETCH(QStringList, expected);
        DialogRecorder dialogs;
        TwoI w;
        QVERIFY(!w.plot_button->isEnabled());
        // The chart needs the same inputs as the calculation, so its button goes from disabled to
        // enabled by typing alone, before Calculate is pressed.
        type_all(&w, with(kTwoI, changes));
        QVERIFY(w.plot_button->isEnabled());
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(values(w), expected);
        // The held data, which the export depends on, must agree with what the table shows,
        // including the buckling state in the last row.
        QCOMPARE(w.results_table_data.values(), expected);
        QCOMPARE(w.results_table->item(14, 0)->text(), QString("حالت کمانش"));
        QCOMPARE(w.results_table->item(10, 2)->text(), QString("MPa"));
    }

    // Follows one window through three kinds of rejection that differ in the box text, the table
    // row and the Save button. The steps build on each other: the first good calculation is needed
    // so that Save is enabled and there is a held result to drop.
    void two_profiles_refusals_and_failures()
    {
        DialogRecorder dialogs;
        TwoI w;
        type_all(&w, kTwoI);
        w.calculate_button->click();
        QVERIFY(w.save_button->isEnabled());
        to_english(w);

        // λmax above 200: the box carries the message alone; nothing is held.
        kelvaron::test::type_into(&w, "Lx_edit", "16500");
        w.calculate_button->click();
        const QString slender = "Slenderness ratio (λ_max = 200.49) exceeds 200.";
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("Error"));
        QCOMPARE(dialogs.last().text, slender);
        // The fifteen rows are replaced by a single one, padded with an empty unit to the three
        // columns of this window.
        QCOMPARE(table_rows(w.results_table), (std::vector<QStringList>{{"Error", slender, ""}}));
        QVERIFY(!w.results_table_data.held);
        QVERIFY(w.save_button->isEnabled());  // a refusal does not re-validate
        dialogs.clear();
        // The button can be pressed although the result is gone. The missing held data is what
        // stops the save, and it does so before a file name is asked for.
        w.save_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().text, QString("Please perform calculations first."));
        QVERIFY(dialogs.save_requests.empty());

        // The chart refuses alike.
        dialogs.clear();
        // Called directly to see its result: a refusal gives back nothing that tests as true and
        // opens no chart window.
        QVERIFY(!w.plot_fcr_vs_lambda());
        QCOMPARE(dialogs.last().text, slender);
        QVERIFY(chart_windows().isEmpty());

        // Web height not positive: the prefix once, the row the bare reason.
        type_all(&w, with(kTwoI, {{"d", "17"}}));
        w.calculate_button->click();
        QCOMPARE(dialogs.last().text, QString("Calculation Error: Web height (h_web) must be positive."));
        QCOMPARE(w.results_table->item(0, 1)->text(), QString("Web height (h_web) must be positive."));
        // Unlike the slenderness refusal, a failed calculation disables Save.
        QVERIFY(!w.save_button->isEnabled());

        // The re-check (live validation bypassed): the message alone.
        kelvaron::test::type_into(&w, "d_edit", "");
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(!w.plot_button->isEnabled());
        // A click on a disabled button does nothing, so the handler is called directly to reach
        // its own check of the inputs.
        w.calculate_button_pushed();
        const QString invalid = "Please enter positive values for all inputs (Kx and Ky can be zero).";
        QCOMPARE(dialogs.last().text, invalid);
        QCOMPARE(w.results_table->item(0, 1)->text(), invalid);
    }

    // No calculation follows the switch, so the names and the state in both the table and the
    // workbook must come from translating the result already held.
    void two_profiles_language_switch_and_export()
    {
        DialogRecorder dialogs;
        TwoI w;
        type_all(&w, kTwoI);
        w.calculate_button->click();
        to_english(w);
        QCOMPARE(w.language_combo->itemText(0), QString("English"));
        QCOMPARE(w.labels["E"]->text(), QString("Modulus of Elasticity (E) (MPa):"));
        QCOMPARE(w.plot_button->text(), QString("Plot Fcr vs λ_max"));
        QCOMPARE(w.results_table->item(0, 0)->text(), QString("Equivalent Section Area (Ag)"));
        // The declared state follows the language like the row names.
        QCOMPARE(w.results_table->item(14, 1)->text(), QString("Inelastic Buckling"));
        const QString path = saved(w, dialogs, "two-i.xlsx");
        QCOMPARE(dialogs.save_requests.back().proposed_path,
                 QString("CompositeDoubleIResults.xlsx"));
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(1));
        const auto rows = sheets[0].rows();
        // The heading and fifteen results. Sheet row n + 1 therefore holds table row n.
        QCOMPARE(rows.size(), std::size_t(16));
        QCOMPARE(rows[0], (QStringList{"Parameter", "Value", "Unit"}));
        QCOMPARE(rows[14], (QStringList{"Design Compressive Strength (ΦPn)", "1011.52", "kN"}));
        QCOMPARE(rows[15], (QStringList{"Buckling State", "Inelastic Buckling", ""}));
    }

    // Checks the chart against the base example by number: the curve, the vertical limit, the
    // current point, the axis ranges and the labels.
    void two_profiles_chart()
    {
        DialogRecorder dialogs;
        TwoI w;
        type_all(&w, kTwoI);
        w.calculate_button->click();
        const auto before = table_rows(w.results_table);
        kelvaron::test::click(&w, "plot_button");
        const auto charts = chart_windows();
        QCOMPARE(charts.size(), 1);
        // The chart is a window of its own and is not deleted with the calculator. Taking
        // ownership here removes it at the end of the test, even when a check fails, so
        // chart_windows() is empty for the others.
        std::unique_ptr<ui::ChartWindow> chart(charts.front());
        QCustomPlot* plot = chart->view->plot;
        QCOMPARE(plot->graphCount(), 3);
        // A plain pointer into the container that the graph shares. It stays valid only as long as
        // the chart does.
        const auto* curve = plot->graph(0)->data().data();
        QCOMPARE(curve->size(), 500);
        QCOMPARE(curve->constBegin()->key, 0.0);
        // At zero slenderness the curve starts at Fy = 240, the same value the table gives when
        // both K are zero.
        QCOMPARE(curve->constBegin()->value, 240.0);
        QCOMPARE((curve->constEnd() - 1)->key, 200.0);
        QCOMPARE(plot->graph(0)->name(), QString("Fcr vs λ_max"));
        QCOMPARE(plot->graph(1)->name(), QString("Limit (λ = 135.97)"));
        // The label is rounded to 135.97, the plotted position is not, so it is compared with the
        // function itself. It marks the change from the inelastic to the elastic formula.
        QCOMPARE(plot->graph(1)->data()->constBegin()->key, compression::slenderness_branch_limit(200000, 240));
        QCOMPARE(plot->graph(2)->name(), QString("Current Point"));
        // Ky * Ly / ry = 3000 / 54.96 = 54.58, the governing slenderness of the table, taken here
        // without rounding.
        QCOMPARE(plot->graph(2)->data()->constBegin()->key, 3000 / compression::double_i_section({200, 5.6, 100, 8.5}).ry_total);
        QCOMPARE(plot->yAxis->range().lower, 0.0);
        // 264 is 1.1 * 240, which leaves a tenth of Fy free above the start of the curve.
        QCOMPARE(plot->yAxis->range().upper, 264.0);
        QCOMPARE(plot->xAxis->label(), QString("λ_max"));
        QCOMPARE(plot->yAxis->label(), QString("Fcr (MPa)"));
        QStringList texts;
        // Items of other kinds are passed over. The texts come in the order of the plot's items,
        // so the expected list also fixes that the limit label is added before the current point.
        for (int i = 0; i < plot->itemCount(); ++i)
            if (auto* t = qobject_cast<QCPItemText*>(plot->item(i))) texts << t->text();
        QCOMPARE(texts, (QStringList{"Limit\nλ = 135.97", "Current\n(54.58, 206.24)"}));
        auto* limit_text = qobject_cast<QCPItemText*>(plot->item(0));
        // The limit label sits at 0.9 * 240 = 216, so it moves with Fy and not with the curve.
        QCOMPARE(limit_text->position->value(), 216.0);
        auto* title = plot->findChild<QCPTextElement*>("chart_title");
        QVERIFY(title);
        QCOMPARE(title->text(), QString("تنش بحرانی (Fcr) در مقابل نسبت لاغری (λ_max)"));
        // The chart leaves the table and the held result as they were.
        QCOMPARE(table_rows(w.results_table), before);
        QVERIFY(w.results_table_data.held);
    }

    // ------------------------------------------------ built-up slenderness

    void built_up_slenderness_data()
    {
        QTest::addColumn<int>("connector");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QStringList>("tail");  // a/ri, (KL/r)_0, (KL/r)_m, max
        QTest::addColumn<QString>("description");
        // Bearing bolts take the full ratio: 600 / 22.82 = 26.29 and sqrt(38.27^2 + 26.29^2) =
        // 46.43.
        QTest::newRow("bearing") << 0 << "600" << QStringList{"26.29", "38.27", "46.43", "46.43"}
                                 << "sqrt((38.27)^2 + (26.29)^2)";
        // With welded or pretensioned connectors a ratio below 40 adds nothing, so the modified
        // value equals the basic 38.27 and the description is the bare number.
        QTest::newRow("welded below 40") << 1 << "600"
                                         << QStringList{"26.29", "38.27", "38.27", "38.27"} << "38.27";
        // 1000 / 22.82 = 43.82 is above 40, so 0.86 * 43.82 = 37.69 is added in quadrature:
        // sqrt(38.27^2 + 37.69^2) = 53.71.
        QTest::newRow("welded above 40") << 1 << "1000"
                                         << QStringList{"43.82", "38.27", "53.71", "53.71"}
                                         << "sqrt((38.27)^2 + (0.86 * 43.82)^2)";
        // Exactly 40 already belongs to the formula with 0.86, which gives 51.46. Were the limit
        // on the other side, the result would fall back to 38.27.
        QTest::newRow("welded at 40") << 1 << spacing_for_ratio_40()
                                      << QStringList{"40.00", "38.27", "51.46", "51.46"}
                                      << "sqrt((38.27)^2 + (0.86 * 40.00)^2)";
    }
    void built_up_slenderness()
    {
        QFETCH(int, connector);
        QFETCH(QString, a);
        QFETCH(QStringList, tail);
        QFETCH(QString, description);
        DialogRecorder dialogs;
        Braced w;
        kelvaron::test::choose(&w, "connection_type_combo", connector);
        type_all(&w, with(kBraced, {{"a", a}}));
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        const QStringList v = values(w);
        QCOMPARE(v.size(), 13);
        // The first nine values depend on the profile and e alone, so one list serves all the
        // rows, whatever the connector and a.
        QCOMPARE(v.mid(0, 9), (QStringList{"2724.80", "5449.60", "18455902.27", "1419344.81",
                                           "36911804.53", "33492689.62", "82.30", "78.40", "22.82"}));
        QCOMPARE(v.mid(9), tail);
        const QStringList d = descriptions(w);
        QCOMPARE(d[0], QString("2 * (100.00 * 8.50) + (200.00 - 2 * 8.50) * 5.60"));
        QCOMPARE(d[11], description);
        // The larger of the basic and the modified value governs, 38.27 against the third entry of
        // the tail.
        QCOMPARE(d[12], QString("max(38.27, %1)").arg(tail[2]));
        QCOMPARE(w.results_table->item(6, 0)->text(), QString("شعاع ژیراسیون معادل (rx_total, rox)"));
        // Held: the values, then the descriptions.
        QCOMPARE(w.results_table_data.values(), v);
    }

    // The welded connector with a = 1000 is used because its 53.71 would become a different number
    // if a language switch reset the option to the first entry.
    void built_up_switch_keeps_the_connector_and_export()
    {
        DialogRecorder dialogs;
        Braced w;
        kelvaron::test::choose(&w, "connection_type_combo", 1);
        type_all(&w, with(kBraced, {{"a", "1000"}}));
        w.calculate_button->click();
        const auto before = values(w);
        to_english(w);
        QCOMPARE(w.combos["connection_type"]->currentText(), QString("Welded or Pretensioned Bolt"));
        QCOMPARE(w.results_table->item(12, 0)->text(), QString("Minimum Slenderness Ratio (max(KL/r))"));
        // Kx and Lx change nothing; changing the option keeps the shown rows.
        kelvaron::test::type_into(&w, "Kx_edit", "2.5");
        kelvaron::test::type_into(&w, "Lx_edit", "9000");
        // Choosing an option does not calculate. The rows remain those of the last Calculate until
        // it is pressed again.
        kelvaron::test::choose(&w, "connection_type_combo", 0);
        QCOMPARE(values(w), before);
        kelvaron::test::choose(&w, "connection_type_combo", 1);
        // Kx = 2.5 and Lx = 9000 are now part of the calculation and still give the same rows,
        // because only the y axis enters the slenderness here.
        w.calculate_button->click();
        QCOMPARE(values(w), before);
        QCOMPARE(descriptions(w)[11], QString("sqrt((38.27)^2 + (0.86 * 43.82)^2)"));
        // Lx has no influence on the result but is still required, so an empty field disables both
        // buttons.
        kelvaron::test::type_into(&w, "Lx_edit", "");
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(!w.save_button->isEnabled());
        // Filling the field is enough to allow the save. Nothing is calculated again, so the
        // workbook below holds the result of the last Calculate.
        kelvaron::test::type_into(&w, "Lx_edit", "3000");

        const QString path = saved(w, dialogs, "braced.xlsx");
        QCOMPARE(dialogs.save_requests.back().title, QString("Save Excel File"));
        QCOMPARE(dialogs.save_requests.back().proposed_path,
                 QString("CompositeDoubleIBracedResults.xlsx"));
        const auto rows = kelvaron::test::read_workbook(path).at(0).rows();
        QCOMPARE(rows.size(), std::size_t(14));
        QCOMPARE(rows[0], (QStringList{"Parameter", "Value", "Unit", "Calculation Description"}));
        // Sheet row 12 is table row 11, one further because of the heading. The description is
        // exported as a fourth column.
        QCOMPARE(rows[12], (QStringList{"Modified Slenderness Ratio (K*L/r)_m", "53.71", "",
                                        "sqrt((38.27)^2 + (0.86 * 43.82)^2)"}));
        QCOMPARE(dialogs.last().title, QString("Success"));
    }

    // The box shows the reason with the error prefix and the table row shows it without. A reason
    // that already carried the prefix would show it twice.
    void built_up_failures_carry_the_prefix_once()
    {
        DialogRecorder dialogs;
        Braced w;
        type_all(&w, with(kBraced, {{"d", "17"}}));
        w.calculate_button->click();
        QCOMPARE(dialogs.last().text, QString("خطا در محاسبات: ارتفاع جان (h_web) باید مثبت باشد."));
        QCOMPARE(table_rows(w.results_table),
                 (std::vector<QStringList>{{"خطا", "ارتفاع جان (h_web) باید مثبت باشد.", "", ""}}));
        to_english(w);
        // d is still 17 here. The input check comes before the geometry, so the message is the one
        // about the inputs and not the web height.
        kelvaron::test::type_into(&w, "a_edit", "0");
        QVERIFY(!w.calculate_button->isEnabled());
        w.calculate_button_pushed();
        const QString invalid =
            "Please enter valid and positive values for all inputs (Kx and Ky can be zero).";
        // In this window the failed input check also gets the prefix, whereas the two-profile
        // window shows that message alone.
        QCOMPARE(dialogs.last().text, "Calculation Error: " + invalid);
        QCOMPARE(w.results_table->item(0, 1)->text(), invalid);
    }

    // ------------------------------------------------------------- lacing

    void lacing_examples()
    {
        DialogRecorder dialogs;
        Lacing w;
        type_all(&w, kLacing);
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(values(w), (QStringList{"2724.80", "5449.60", "18455902.27", "1419344.81",
                                         "36911804.53", "87988689.62", "82.30", "127.07", "22.82",
                                         "31.75", "18.33", "230.94", "96.23", "43.20", "True"}));
        QCOMPARE(descriptions(w)[10], QString("31.75 / (1 * 2.0 * sin(60.00°))"));
        QCOMPARE(descriptions(w)[12], QString("(10 * 200.00) / (3 * 8.00 * sin(60.00°))"));
        QCOMPARE(descriptions(w)[14], QString("18.33 ≤ 43.20"));
        QCOMPARE(w.results_table->item(6, 0)->text(), QString("شعاع ژیراسیون معادل (rx_total)"));

        // Cross braces share the shear between two diagonals, 18.33 / 2 = 9.17, and their
        // slenderness is 0.7 of the single one, 0.7 * 96.23 = 67.36.
        kelvaron::test::choose(&w, "brace_type_combo", 1);
        w.calculate_button->click();
        QCOMPARE(values(w)[10], QString("9.17"));
        QCOMPARE(values(w)[12], QString("67.36"));
        QCOMPARE(descriptions(w)[10], QString("31.75 / (2 * 2.0 * sin(60.00°))"));

        // The connection type, Kx, Ky and Lx enter no result.
        const auto cross = values(w);
        kelvaron::test::choose(&w, "connection_type_combo", 1);
        type_all(&w, {{"Kx", "3"}, {"Ky", "0"}, {"Lx", "100"}});
        w.calculate_button->click();
        QCOMPARE(values(w), cross);

        // No load: no force, and the check passes.
        type_all(&w, {{"Pcol", "0"}, {"VcolX", "0"}, {"Muy1", "0"}, {"Muy2", "0"}});
        // All four loads may be zero. The shear is then 0, and 0 is not above 43.20.
        w.calculate_button->click();
        QCOMPARE(values(w)[9], QString("0.00"));
        QCOMPARE(values(w)[10], QString("0.00"));
        QCOMPARE(values(w)[14], QString("True"));
    }

    // One side and b = 400 give a force of 31.75 / sin 60° = 36.66, still under 43.20, but a
    // slenderness of 461.88 / 2.4 = 192.45, above 140. The warning is a row of its own after the
    // fifteen results and opens no box.
    void lacing_warning_row_survives_recalculation_and_export()
    {
        DialogRecorder dialogs;
        Lacing w;
        type_all(&w, with(kLacing, {{"b", "400"}, {"n", "1"}}));
        w.calculate_button->click();
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows.size(), std::size_t(16));
        QCOMPARE(rows[10][1], QString("36.66"));
        QCOMPARE(rows[11][1], QString("461.88"));
        QCOMPARE(rows[12][1], QString("192.45"));
        QCOMPARE(rows[15], (QStringList{"هشدار 1", "نسبت لاغری بست تکی (λ_max = 192.45) از 140 بیشتر است.", "", ""}));
        // The second calculation has to replace the warning row. If it were only appended, the
        // table would grow to 17 rows.
        w.calculate_button->click();
        QCOMPARE(table_rows(w.results_table), rows);

        // Switched to English: rows 1 to 15 renamed, the warning row as it was.
        to_english(w);
        QCOMPARE(w.results_table->item(0, 0)->text(), QString("Area of Single Section (A0)"));
        QCOMPARE(w.results_table->item(15, 0)->text(), QString("هشدار 1"));
        // The screen still shows the Persian warning, but the workbook is written in the current
        // language, so its row 16 is the English text.
        const auto sheet = kelvaron::test::read_workbook(saved(w, dialogs, "lacing.xlsx")).at(0).rows();
        QCOMPARE(sheet.size(), std::size_t(17));
        QCOMPARE(sheet[0], (QStringList{"Parameter", "Value", "Unit", "Calculation Description"}));
        QCOMPARE(sheet[15][0], QString("Compression Check"));
        QCOMPARE(sheet[16],
                 (QStringList{"Warning 1", "Slenderness ratio of single brace (λ_max = 192.45) exceeds 140.", "", ""}));
        QCOMPARE(dialogs.save_requests.back().proposed_path,
                 QString("DiagonalBraceResults.xlsx"));
    }

    // The check reads "True" on the screen in both languages; a workbook
    // holds it in the language of the save and the quantities as numbers.
    void lacing_check_follows_the_language_of_the_workbook()
    {
        DialogRecorder dialogs;
        Lacing w;
        type_all(&w, kLacing);
        w.calculate_button->click();
        QCOMPARE(values(w)[14], QString("True"));
        const auto fa = kelvaron::test::read_workbook(saved(w, dialogs, "lacing-fa.xlsx")).at(0);
        // Sheet row 15 is the check in table row 14. Only this cell is translated for the
        // workbook; the table keeps "True".
        QCOMPARE(fa.rows()[15][1], QString("درست"));
        QVERIFY(fa.cells.at({1, 1}).number);  // A0 = 2724.80
        // The two decimals are a cell format, so the quantity stays a number that a spreadsheet
        // can calculate with.
        QCOMPARE(fa.cells.at({1, 1}).number_format, QString("0.00"));
        QVERIFY(fa.cells.at({14, 1}).number);  // ΦPn = 43.20
        to_english(w);
        QCOMPARE(values(w)[14], QString("True"));
        const auto en = kelvaron::test::read_workbook(saved(w, dialogs, "lacing-en.xlsx")).at(0).rows();
        QCOMPARE(en[15][1], QString("True"));
        // Pu 18.33 above ΦPn = 0.9 * 150 * 8 * 5 / 1000 = 5.40: the check fails.
        type_all(&w, {{"h", "5"}});
        w.calculate_button->click();
        QCOMPARE(values(w)[14], QString("False"));
        // The window is English at this point, so entry 1 is Persian.
        kelvaron::test::choose(&w, "language_combo", 1);  // "فارسی"
        QCOMPARE(values(w)[14], QString("False"));
        const auto failed = kelvaron::test::read_workbook(saved(w, dialogs, "lacing-false.xlsx")).at(0).rows();
        QCOMPARE(failed[15][1], QString("نادرست"));
    }

    // Both ends of the allowed range are tested from either side: 60° to 120° for a single brace,
    // 45° to 135° for a cross brace. The refusal text is the field label followed by the limit for
    // the chosen type.
    void lacing_angle_limits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<QString>("refusal");  // empty: calculated
        const QString single = "زاویه بست (α) (درجه): (باید ≥ 60° برای بست تکی)";
        const QString cross = "زاویه بست (α) (درجه): (باید ≥ 45° برای بست ضربدری)";
        QTest::newRow("single 59.99") << 0 << "59.99" << single;
        QTest::newRow("single 60") << 0 << "60" << QString();
        QTest::newRow("single 120") << 0 << "120" << QString();
        QTest::newRow("single 120.01") << 0 << "120.01" << single;
        // 180° has a sine of zero, which would leave the brace length without a finite value. 300°
        // has the size of the sine of 60° but a negative sign, so it must be refused as well.
        QTest::newRow("single 180") << 0 << "180" << single;
        QTest::newRow("single 300") << 0 << "300" << single;
        QTest::newRow("cross 44.99") << 1 << "44.99" << cross;
        // 45° and 50° are accepted for a cross brace although both would be refused for a single
        // one, so these rows also show that the type selects the limit.
        QTest::newRow("cross 45") << 1 << "45" << QString();
        QTest::newRow("cross 50") << 1 << "50" << QString();
        QTest::newRow("cross 135") << 1 << "135" << QString();
        QTest::newRow("cross 135.01") << 1 << "135.01" << cross;
    }
    void lacing_angle_limits()
    {
        QFETCH(int, type);
        QFETCH(QString, alpha);
        QFETCH(QString, refusal);
        DialogRecorder dialogs;
        Lacing w;
        kelvaron::test::choose(&w, "brace_type_combo", type);
        type_all(&w, with(kLacing, {{"alpha", alpha}}));
        QVERIFY(w.calculate_button->isEnabled());  // the angle limit is checked at Calculate
        w.calculate_button->click();
        // An empty refusal marks an angle that must be calculated. The rest of the function covers
        // the refused rows only.
        if (refusal.isEmpty()) {
            QVERIFY(dialogs.messages.empty());
            QCOMPARE(w.results_table->rowCount(), 15);
            QVERIFY(w.save_button->isEnabled());
            return;
        }
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("خطا"));
        QCOMPARE(dialogs.last().text,
                 "فیلدهای نامعتبر: " + refusal +
                     "\nلطفاً مقادیر معتبر وارد کنید (Pcol، VcolX، Muy1، Muy2، Kx و Ky "
                     "می\u200cتوانند صفر باشند).");
        // The box names the field, the table row has only the general sentence.
        QCOMPARE(table_rows(w.results_table),
                 (std::vector<QStringList>{{"خطا", "لطفاً مقادیر معتبر وارد کنید.", "", ""}}));
        QVERIFY(!w.results_table_data.held);
    }

    void lacing_supplementary_angle_and_english_refusal()
    {
        DialogRecorder dialogs;
        Lacing w;
        type_all(&w, kLacing);
        w.calculate_button->click();
        const auto at60 = values(w);
        kelvaron::test::type_into(&w, "alpha_edit", "120");
        w.calculate_button->click();
        // sin 120° equals sin 60°, so every value from the shear onwards is the same. Only the
        // description shows the angle as typed.
        QCOMPARE(values(w).mid(9), at60.mid(9));
        QCOMPARE(descriptions(w)[10], QString("31.75 / (1 * 2.0 * sin(120.00°))"));

        // After a refusal the save button keeps its state and finds nothing held.
        to_english(w);
        // 121° is just past the upper limit of 120° for a single brace.
        kelvaron::test::type_into(&w, "alpha_edit", "121");
        w.calculate_button->click();
        QCOMPARE(dialogs.last().text,
                 QString("Invalid fields: Brace Angle (α) (degrees): (must be ≥ 60° for single brace)\n"
                         "Please enter valid values (Pcol, VcolX, Muy1, Muy2, Kx, and Ky can be zero)."));
        QCOMPARE(w.results_table->item(0, 1)->text(), QString("Please enter valid values."));
        QVERIFY(w.save_button->isEnabled());
        dialogs.clear();
        w.save_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QVERIFY(dialogs.save_requests.empty());

        // The re-check names every failing field, in screen order.
        type_all(&w, {{"alpha", "60"}, {"tw", "0"}, {"Muy1", "-1"}, {"n", "3"}});
        // The angle is valid again and must not be listed. tw must be above zero, Muy1 may be zero
        // but not negative, and n may only be 1 or 2.
        QVERIFY(!w.calculate_button->isEnabled());
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().text,
                 QString("Invalid fields: Web Thickness (tw) (mm):, Smaller Moment (Muy1) (kN-mm):, "
                         "Number of Brace Sides (n):\nPlease enter valid values (Pcol, VcolX, Muy1, "
                         "Muy2, Kx, and Ky can be zero)."));
    }

    // n is judged by its value and not by its spelling, so "2.0" is accepted as 2, while fractions
    // and numbers outside 1 and 2 disable Calculate.
    void lacing_number_of_sides_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<bool>("valid");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("2.0") << "2.0" << true;
        QTest::newRow("3") << "3" << false;
        QTest::newRow("1.5") << "1.5" << false;
        QTest::newRow("0") << "0" << false;
    }
    void lacing_number_of_sides()
    {
        QFETCH(QString, n);
        QFETCH(bool, valid);
        DialogRecorder dialogs;
        Lacing w;
        type_all(&w, with(kLacing, {{"n", n}}));
        QCOMPARE(w.calculate_button->isEnabled(), valid);
        if (valid) {
            w.calculate_button->click();
            // The description prints n with one decimal, so "1" and "2.0" are looked for as 1.0
            // and 2.0. The leading space separates it from the factor for the brace type in front
            // of it.
            QVERIFY(descriptions(w)[10].contains(QString(" %1.0 * sin").arg(n.left(1))));
        }
    }

    void lacing_web_height_failure()
    {
        DialogRecorder dialogs;
        Lacing w;
        // Switched before any input, so this also shows that the failure text and the brace
        // options follow the language without an earlier result.
        to_english(w);
        type_all(&w, with(kLacing, {{"d", "17"}}));
        w.calculate_button->click();
        QCOMPARE(dialogs.last().text, QString("Calculation Error: Web height (h_web) must be positive."));
        QCOMPARE(w.results_table->item(0, 1)->text(), QString("Web height (h_web) must be positive."));
        QCOMPARE(w.combos["brace_type"]->currentText(), QString("Single"));
    }

    // ------------------------------------------------------- batten plates

    void batten_examples_data()
    {
        QTest::addColumn<int>("connector");
        QTest::addColumn<Fields>("changes");
        QTest::addColumn<QStringList>("expected");  // a_ri, KLr_0, KLr_m, min, Vu, Mu, Mn, check, Vn, check
        QTest::addColumn<QStringList>("warnings");
        // The shear in the plate is 30.875 * 600 / (2 * 200) = 46.31 kN and its moment 46.3125 *
        // 200 / 2 = 4631.25 kN-mm. The strengths are 0.9 * 240 * 8 * 150^2 / 4 = 9720 kN-mm and
        // 0.9 * 0.6 * 240 * 8 * 150 = 155.52 kN.
        QTest::newRow("bearing") << 0 << Fields{}
                                 << QStringList{"26.29", "62.96", "68.23", "62.96", "46.31", "4631.25",
                                                "9720.00", "True", "155.52", "True"}
                                 << QStringList{kSpacingWarning};
        QTest::newRow("welded") << 1 << Fields{}
                                << QStringList{"26.29", "62.96", "62.96", "62.96", "46.31", "4631.25",
                                               "9720.00", "True", "155.52", "True"}
                                << QStringList{kSpacingWarning};
        // The ratio 43.82 is now above 40, so the modified value is 73.37. It is still below 3/4
        // of 62.96 = 47.22, so only the spacing warning appears.
        QTest::newRow("welded a 1000") << 1 << Fields{{"a", "1000"}}
                                       << QStringList{"43.82", "62.96", "73.37", "62.96", "77.19",
                                                      "7718.75", "9720.00", "True", "155.52", "True"}
                                       << QStringList{kSpacingWarning};
        // The spacing warning needs more than 400 mm, so exactly 400 gives none.
        QTest::newRow("welded a 400") << 1 << Fields{{"a", "400"}}
                                      << QStringList{"17.53", "62.96", "62.96", "62.96", "30.88",
                                                     "3087.50", "9720.00", "True", "155.52", "True"}
                                      << QStringList{};
        // The bending strength falls with the square of the plate height, 9720 * 0.4^2 = 1555.20,
        // and the shear strength in proportion, 155.52 * 0.4 = 62.21. So 4631.25 fails in bending
        // while 46.31 still passes in shear.
        QTest::newRow("low plate") << 0 << Fields{{"hBrace", "60"}}
                                   << QStringList{"26.29", "62.96", "68.23", "62.96", "46.31",
                                                  "4631.25", "1555.20", "False", "62.21", "True"}
                                   << QStringList{kSpacingWarning};
        // 131.45 is above 3/4 of 157.40 = 118.05, which brings the first warning. The shear is 10
        // + 20 + 7000 / 20000 = 30.35, and both strength checks fail as well, yet no message box
        // is shown.
        QTest::newRow("three warnings") << 1 << Fields{{"a", "3000"}, {"Ly", "20000"}}
                                        << QStringList{"131.45", "157.40", "193.79", "157.40",
                                                       "227.62", "22762.50", "9720.00", "False",
                                                       "155.52", "False"}
                                        << QStringList{"Brace slenderness ratio (a/ri = 131.45) exceeds 3/4 of "
                                                       "the total member slenderness ratio (157.40).",
                                                       "Slenderness ratio of single diagonal braces should not exceed 140.",
                                                       kSpacingWarning};
    }
    void batten_examples()
    {
        QFETCH(int, connector);
        QFETCH(Fields, changes);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, warnings);
        DialogRecorder dialogs;
        Batten w;
        to_english(w);
        kelvaron::test::choose(&w, "connection_type_combo", connector);
        type_all(&w, with(kBatten, changes));
        w.calculate_button->click();
        // Warnings and failed checks are results, not errors. They appear in the table only.
        QVERIFY(dialogs.messages.empty());
        const QStringList v = values(w);
        QCOMPARE(v.size(), 21 + warnings.size());
        QCOMPARE(v.mid(0, 9), (QStringList{"2724.80", "5449.60", "18455902.27", "1419344.81",
                                           "36911804.53", "87988689.62", "82.30", "127.07", "22.82"}));
        // Values 13 and 14 are not in the expected lists, which is why the second slice starts at
        // 15.
        QCOMPARE(v.mid(9, 4), expected.mid(0, 4));
        QCOMPARE(v.mid(15, 6), expected.mid(4));
        QCOMPARE(v.mid(21), warnings);
        for (int k = 0; k < warnings.size(); ++k) {
            QCOMPARE(w.results_table->item(21 + k, 0)->text(), QString("Warning %1").arg(k + 1));
            QCOMPARE(w.results_table->item(21 + k, 2)->text(), QString());
            QCOMPARE(w.results_table->item(21 + k, 3)->text(), QString());
        }
        // Calculate again: the same rows.
        const auto rows = table_rows(w.results_table);
        w.calculate_button->click();
        // Equal rows also mean an equal count, so old warnings are replaced and not added to.
        QCOMPARE(table_rows(w.results_table), rows);
    }

    // Calculated in English and saved in Persian, with three warnings, to show which texts change
    // on the screen and which only in the workbook.
    void batten_descriptions_and_export_in_the_other_language()
    {
        DialogRecorder dialogs;
        Batten w;
        to_english(w);
        kelvaron::test::choose(&w, "connection_type_combo", 1);
        type_all(&w, with(kBatten, {{"a", "3000"}, {"Ly", "20000"}}));
        w.calculate_button->click();
        QCOMPARE(w.results_table->rowCount(), 24);
        QCOMPARE(descriptions(w)[11], QString("sqrt((157.40)^2 + (0.86 * 131.45)^2)"));
        // The batten window takes the smaller of the two slenderness values here, while the braced
        // window takes the larger.
        QCOMPARE(descriptions(w)[12], QString("min(157.40, 193.79)"));
        QCOMPARE(descriptions(w)[15], QString("30.35 * 3000.00 / (2 * 200.00)"));
        kelvaron::test::choose(&w, "language_combo", 1);  // "فارسی"
        QCOMPARE(w.language, QString("fa"));
        QCOMPARE(w.results_table->item(0, 0)->text(), QString("مساحت یک نیمرخ (A0)"));
        // The warning rows on the screen are left as calculated. Only the 21 fixed rows are
        // renamed.
        QCOMPARE(w.results_table->item(21, 0)->text(), QString("Warning 1"));
        QCOMPARE(w.combos["connection_type"]->currentIndex(), 1);
        const auto sheet = kelvaron::test::read_workbook(saved(w, dialogs, "batten.xlsx")).at(0).rows();
        // The heading, 21 results and three warnings, so the warnings start at sheet row 22.
        QCOMPARE(sheet.size(), std::size_t(25));
        QCOMPARE(sheet[0], (QStringList{"پارامتر", "مقدار", "واحد", "توضیحات محاسبه"}));
        QCOMPARE(sheet[19][0], QString("کنترل خمش"));
        QCOMPARE(sheet[19][1], QString("نادرست"));  // "False" on the screen
        // The warnings calculated again in the language of the save.
        QCOMPARE(sheet[22], (QStringList{"هشدار 1",
                                         "نسبت لاغری بست (a/ri = 131.45) از 3/4 نسبت لاغری کل عضو (157.40) بیشتر است.",
                                         "", ""}));
        QCOMPARE(sheet[23][0], QString("هشدار 2"));
        QCOMPARE(sheet[24], (QStringList{"هشدار 3", kSpacingWarningFa, "", ""}));
        QCOMPARE(dialogs.last().title, QString("موفقیت"));
        QCOMPARE(dialogs.save_requests.back().proposed_path,
                 QString("ParallelBraceResults.xlsx"));
    }

    void batten_refusals_and_failures()
    {
        DialogRecorder dialogs;
        Batten w;
        type_all(&w, with(kBatten, {{"d", "17"}}));
        w.calculate_button->click();
        QCOMPARE(dialogs.last().text, QString("خطا در محاسبات: ارتفاع جان (h_web) باید مثبت باشد."));
        // Ky 0: (KL/r)_0 is 0, so any spacing warns.
        type_all(&w, {{"d", "200"}, {"Ky", "0"}, {"a", "100"}});
        w.calculate_button->click();
        QCOMPARE(values(w)[12], QString("0.00"));
        // One warning: 100 / 22.82 = 4.38 is above 3/4 of zero. The spacing itself is well under
        // 400 mm and adds none.
        QCOMPARE(w.results_table->rowCount(), 22);
        // Clearing Kx disables Calculate; the bypassed re-check lists the field.
        kelvaron::test::type_into(&w, "Kx_edit", "");
        QVERIFY(!w.calculate_button->isEnabled());
        // Cv has to be above zero, and it is the field named in the message below.
        kelvaron::test::type_into(&w, "Cv_edit", "0");
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().text,
                 QString("فیلدهای نامعتبر: ضریب برش (Cv):\nلطفاً مقادیر معتبر وارد کنید (Pcol، VcolX، "
                         "Muy1، Muy2، Kx و Ky می\u200cتوانند صفر باشند)."));
        QCOMPARE(w.results_table->item(0, 1)->text(), QString("لطفاً مقادیر معتبر وارد کنید."));
        // An overflow is a failure, never an infinite value.
        type_all(&w, {{"Kx", "1"}, {"Cv", "1"}, {"hBrace", "1e200"}});
        w.calculate_button->click();
        QVERIFY(dialogs.last().text.startsWith("خطا در محاسبات: "));
        QCOMPARE(w.results_table->rowCount(), 1);
        QVERIFY(!w.results_table_data.held);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file has to be included
// after the class because the class is defined in a source file and not in a header.
QTEST_MAIN(BuiltUpWindowsTest)
#include "builtup_windows_test.moc"

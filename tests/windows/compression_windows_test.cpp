// The compressive strength calculator (clause 10-2-4-3) and the
// width-to-thickness classification window, driven as a user drives them.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <qcustomplot.h>

#include "calculators/compression/CompressiveStrengthCalc_10_2_4_3.h"
#include "calculators/compression/SectionSlendernessApp.h"
#include "core/common/numbers.h"
#include "framework/chart/chart_view.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using kelvaron::calc::compression::compressive_strength_calc_10_2_4_3::CompressiveStrengthCalc;
using kelvaron::calc::compression::section_slenderness_app::SectionSlendernessApp;
using kelvaron::test::choose;
using kelvaron::test::DialogRecorder;
using kelvaron::test::table_column;
using kelvaron::test::table_headers;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;
using kelvaron::test::type_all;
using kelvaron::ui::BoxKind;
using kelvaron::ui::ChartWindow;

namespace {

// Section-type positions of the compressive strength calculator.
enum Shape { IShape, IShapeDifferent, HollowCircular, Hss, SolidRect, SolidCircular, Tee, DoubleAngle, Channel };

// Fills in the I-shape most tests start from and leaves K, E and Fy at their defaults of 1.0,
// 200000 and 240. The area is 2·150·12 + 276·8 = 5808.
void type_i_shape(QWidget* w, const QString& L)
{
    type_all(w, {{"d", "300"}, {"tw", "8"}, {"bf", "150"}, {"tf", "12"}, {"L", L}});
}

// The value column, in row order; the tests index into it or cut it with mid().
QStringList values(const QTableWidget* t) { return table_column(t, 1); }

QImage shown_picture(const QLabel* frame)
{
    // Both pictures are brought to the same pixel format before they are compared, so that a
    // difference in how they are stored does not count as a different picture.
    return frame->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage program_picture(const QString& name)
{
    // Reads the guide picture from the same program folder the windows are given in initTestCase,
    // and converts it as shown_picture does.
    return QImage(QDir(KELVARON_TEST_PROGRAM_DIR).filePath("Compression/Guide-Pic/" + name))
        .convertToFormat(QImage::Format_RGB32);
}

// Chart windows are found as children of the window that opened them, so the count covers that
// owner's charts and not those of another test.
QList<ChartWindow*> chart_windows(QWidget* owner) { return owner->findChildren<ChartWindow*>(); }

// With KELVARON_SHOTS set to a folder, saves a picture of the window there to look at.
void save_shot(QWidget* w, const QString& name, const QSize& size = QSize(1900, 1000))
{
    // Without the variable this returns at once, so an ordinary run neither resizes the window nor
    // writes a picture.
    if (!qEnvironmentVariableIsSet("KELVARON_SHOTS")) return;
    w->showNormal();
    // A default-built QSize() is invalid, and passing it keeps the window at its own size; the
    // chart test uses this.
    if (size.isValid()) w->resize(size);
    // Lets the event loop lay out and paint the window before it is grabbed.
    QTest::qWait(300);
    w->grab().save(QString::fromLocal8Bit(qgetenv("KELVARON_SHOTS")) + "/" + name);
}

}  // namespace

// Drives the compressive strength and section classification windows through their fields and
// checks numbers, messages, saved workbooks and charts. Tests build their own window and recorder;
// they share the program folder and one temporary folder, which is also the current directory.
// Many cases come from data tables whose inputs are written as "name=value" texts and typed into
// the matching "name_edit" fields. Two rules recur: a refused calculation drops the held result,
// while a change of inputs alone leaves the shown one in place. Limits are tested on both sides or
// at equality.
class CompressionWindowsTest : public QObject {
    Q_OBJECT
    QTemporaryDir out_;

private Q_SLOTS:
    void initTestCase()
    {
        // A failed check here stops the run before the tests, which write their workbooks into
        // this folder.
        QVERIFY(out_.isValid());
        kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR);
        // Relative paths now lead into the temporary folder. The name this window proposes for
        // saving has no folder in front of it.
        QDir::setCurrent(out_.path());
    }

    // ------------------------------------------------ compressive strength

    void opens_from_the_registry_with_its_defaults()
    {
        DialogRecorder dialogs;
        // Goes through the registry with the three names of the window instead of its constructor,
        // so the registration is tested too. The unique_ptr owns the window and deletes it when
        // the test ends.
        std::unique_ptr<QMainWindow> opened(kelvaron::create_window(
            {"Compression", "CompressiveStrengthCalc_10_2_4_3", "CompressiveStrengthCalc"}));
        // The cast gives null if the registry built a different type, and the check after it ends
        // the test before the pointer is used.
        auto* w = dynamic_cast<CompressiveStrengthCalc*>(opened.get());
        QVERIFY(w);
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(w->windowTitle(), QString("محاسبه مقاومت فشاری مقاطع - بند ۱۰-۲-۴-۳"));
        QCOMPARE(w->entries["K"]->text(), QString("1.0"));
        QCOMPARE(w->entries["E"]->text(), QString("200000"));
        QCOMPARE(w->entries["Fy"]->text(), QString("240"));
        // K, E and Fy have defaults but the length and the plate sizes are still empty, so the
        // three buttons start disabled.
        QVERIFY(!w->calculate_button->isEnabled());
        QVERIFY(!w->plot_button->isEnabled());
        QVERIFY(!w->save_button->isEnabled());
        QCOMPARE(w->results_table->rowCount(), 12);
        QCOMPARE(w->results_table->columnCount(), 3);
        QCOMPARE(w->results_table->width(), 450);
        QVERIFY(!w->guide_image->isHidden());
        QCOMPARE(shown_picture(w->guide_image), program_picture("ISection.png"));
        // isHidden tells whether a field was itself hidden, whether or not the window is on show.
        // The two loops together fix which fields the I-shape uses.
        for (const char* shown : {"d", "tw", "bf", "tf", "K", "L", "E", "Fy"})
            QVERIFY2(!w->entries[shown]->isHidden(), shown);
        for (const char* hidden : {"bf_top", "hw", "D", "t_circular", "B", "H", "t_hss"})
            QVERIFY2(w->entries[hidden]->isHidden(), hidden);
    }

    void i_shape_about_both_axes()
    {
        DialogRecorder dialogs;
        CompressiveStrengthCalc w;
        type_i_shape(&w, "3000");
        QVERIFY(w.calculate_button->isEnabled());
        QVERIFY(w.plot_button->isEnabled());
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        // The first seven rows are section properties and do not depend on the length. Then come
        // KL/r = 3000/123.59 = 24.27, Fe, Fcr, Pn = 232.91·5808/1000 = 1352.74 kN and the buckling
        // state.
        QCOMPARE(values(w.results_table),
                 (QStringList{"5808.00", "75.00", "150.00", "88709184.00", "6761776.00", "123.59",
                              "34.12", "24.27", "3349.88", "232.91", "1352.74", "کمانش غیرالاستیک"}));
        QCOMPARE(table_column(w.results_table, 0).first(), QString("مساحت مقطع (Ag)"));
        QCOMPARE(table_column(w.results_table, 2),
                 (QStringList{"mm²", "mm", "mm", "mm⁴", "mm⁴", "mm", "mm", "", "MPa", "MPa", "kN", ""}));
        QVERIFY(w.save_button->isEnabled());

        // A new axis changes nothing shown until Calculate is pressed again.
        choose(&w, "axis_combo", 1);
        QCOMPARE(values(w.results_table)[7], QString("24.27"));
        w.calculate_button->click();
        // The weaker axis has r = 34.12, so KL/r rises to 3000/34.12 = 87.92 and the strength
        // falls from 1352.74 to 940.56.
        QCOMPARE(values(w.results_table).mid(7),
                 (QStringList{"87.92", "255.34", "161.94", "940.56", "کمانش غیرالاستیک"}));

        // Longer: past the branch limit on the elastic branch, in English.
        w.language_combo->setCurrentIndex(1);
        type_into(&w, "L_edit", "5000");
        w.calculate_button->click();
        // 5000/34.12 = 146.54 lies beyond the limit of 135.97 that the chart test reads off the
        // curve, hence the elastic state.
        QCOMPARE(values(w.results_table).mid(7),
                 (QStringList{"146.54", "91.92", "80.62", "468.22", "Elastic Buckling"}));
        save_shot(&w, "compressive.png");
    }

    void slenderness_limit_of_200_data()
    {
        QTest::addColumn<QString>("L");
        QTest::addColumn<QString>("language");
        // The refusal text without its prefix. An empty text marks the row that must be accepted.
        QTest::addColumn<QString>("shown");
        // 6824 / 34.12 = 199.996 holds; 6824.26 gives 200.004 and 7000 205.15.
        QTest::newRow("199.996") << "6824" << "fa" << "";
        QTest::newRow("200.004") << "6824.26" << "fa" << "نسبت لاغری (KL/r) بیش از 200 است.";
        QTest::newRow("205.15") << "7000" << "en" << "Slenderness ratio (KL/r) exceeds 200.";
    }
    void slenderness_limit_of_200()
    {
        QFETCH(QString, L);
        QFETCH(QString, language);
        QFETCH(QString, shown);
        DialogRecorder dialogs;
        CompressiveStrengthCalc w;
        // The language is set before anything is calculated, so the refusal appears in the
        // language of the row.
        if (language == "en") w.language_combo->setCurrentIndex(1);
        type_i_shape(&w, "3000");
        choose(&w, "axis_combo", 1);
        w.calculate_button->click();  // a result held before
        type_into(&w, "L_edit", L);
        // Forgets whatever was recorded so far, so the count of one message further down concerns
        // the refused calculation alone.
        dialogs.clear();
        w.calculate_button->click();
        if (shown.isEmpty()) {
            QVERIFY(dialogs.messages.empty());
            // The accepted case is displayed as "200.00" because 199.996 is rounded for the table.
            // The limit is thus checked on the unrounded value.
            QCOMPARE(values(w.results_table).mid(7),
                     (QStringList{"200.00", "49.35", "43.28", "251.37", "کمانش الاستیک"}));
            return;
        }
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        const QString prefix = language == "en" ? "Calculation Error: " : "خطا در محاسبات: ";
        QCOMPARE(dialogs.last().text, prefix + shown);
        // The refusal replaces the twelve rows with a single one holding the word for error and
        // the reason. The prefix appears in the message box but not in the table.
        QCOMPARE(table_rows(w.results_table),
                 (std::vector<QStringList>{{language == "en" ? "Error" : "خطا", shown, ""}}));
        QVERIFY(!w.results_table_data.held);
        // The earlier result is no longer held, so Save is disabled too. Calculate stays enabled,
        // because each input is valid on its own and only the ratio is too large.
        QVERIFY(!w.save_button->isEnabled());
        QVERIFY(w.calculate_button->isEnabled());

        // The chart refuses it the same way and opens no window.
        dialogs.clear();
        w.plot_fcr_vs_klr();
        QCOMPARE(dialogs.last().text, prefix + shown);
        QVERIFY(chart_windows(&w).isEmpty());
    }

    void hollow_circular_has_one_radius_and_ten_rows()
    {
        DialogRecorder dialogs;
        CompressiveStrengthCalc w;
        choose(&w, "section_type_combo", HollowCircular);
        QVERIFY(w.combos["axis"]->isHidden());
        QVERIFY(w.labels["axis"]->isHidden());
        QVERIFY(w.entries["d"]->isHidden());
        QCOMPARE(shown_picture(w.guide_image), program_picture("Circular.png"));
        type_all(&w, {{"D", "200"}, {"t_circular", "10"}, {"L", "3000"}});
        w.calculate_button->click();
        // The area is π/4·(200² - 180²) = 5969.03, and KL/r = 3000/67.27 = 44.60.
        QCOMPARE(values(w.results_table),
                 (QStringList{"5969.03", "100.00", "100.00", "27009842.84", "67.27", "44.60",
                              "992.44", "216.90", "1294.66", "کمانش غیرالاستیک"}));
        type_into(&w, "L_edit", "10000");
        w.calculate_button->click();
        // KL/r is at index 5 here, not 7 as for the other shapes, because of the two missing rows.
        // 10000/67.27 = 148.66 is past the limit, so the state is elastic.
        QCOMPARE(values(w.results_table).mid(5),
                 (QStringList{"148.66", "89.32", "78.33", "467.58", "کمانش الاستیک"}));

        // Renamed with the circular names of the new language; selectors keep their place.
        w.language_combo->setCurrentIndex(1);
        QCOMPARE(table_column(w.results_table, 0),
                 (QStringList{"Section Area (Ag)", "Centroid (x_c)", "Centroid (y_c)",
                              "Moment of Inertia (I)", "Radius of Gyration (r)",
                              "Slenderness Ratio (KL/r)", "Elastic Buckling Stress (Fe)",
                              "Critical Stress (Fcr)", "Nominal Compressive Strength (Pn)",
                              "Buckling State"}));
        QCOMPARE(w.combos["section_type"]->currentText(), QString("Hollow Circular"));
        QCOMPARE(w.combos["axis"]->currentText(), QString("X-Axis"));

        const QString path = out_.filePath("tube.xlsx");
        // Queues one answer for the save dialog. Without it the recorder would act as if the user
        // had cancelled.
        dialogs.save_answers << path;
        w.save_button->click();
        QCOMPARE(dialogs.save_requests.back().title, QString("Save Excel File"));
        QCOMPARE(dialogs.save_requests.back().proposed_path,
                 QString("CompressiveStrengthResults.xlsx"));
        QCOMPARE(dialogs.last().text, QString("Results saved to file %1.").arg(QDir::toNativeSeparators(path)));
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(1));
        QCOMPARE(sheets[0].name, QString("Sheet1"));
        const auto rows = sheets[0].rows();
        // A header row and the ten rows of the circle.
        QCOMPARE(rows.size(), std::size_t(11));
        QCOMPARE(rows[0], (QStringList{"Parameter", "Value", "Unit"}));
        QStringList units;
        // Starts at 1 to pass over the header. value(2) gives an empty text when a row has no
        // third cell, which is the case to expect for rows without a unit.
        for (std::size_t r = 1; r < rows.size(); ++r) units << rows[r].value(2);
        QCOMPARE(units, (QStringList{"mm²", "mm", "mm", "mm⁴", "mm", "", "MPa", "MPa", "kN", ""}));
        QCOMPARE(rows[10], (QStringList{"Buckling State", "Elastic Buckling", ""}));
        QVERIFY(sheets[0].cells.at({0, 0}).bold);
    }

    void section_properties_of_the_other_shapes_data()
    {
        QTest::addColumn<int>("shape");
        // Field names are the keys of the window's entries, separated by "=" from the text to type
        // and by spaces from each other.
        QTest::addColumn<QString>("inputs");  // name=value pairs
        QTest::addColumn<QStringList>("properties");
        // The area is 200·12 + 300·8 + 120·10 = 6000, with hw as the clear web height. The
        // centroid is measured from the bottom face: (1200·5 + 2400·160 + 2400·316)/6000 = 191.40.
        QTest::newRow("different flanges")
            << int(IShapeDifferent) << "tw=8 bf_top=200 tf_top=12 bf_bot=120 tf_bot=10 hw=300"
            << QStringList{"6000.00", "100.00", "191.40", "99359440.00", "9452800.00", "128.69", "39.69"};
        // The outer rectangle less the hollow: 200·300 - 180·280 = 9600.
        QTest::newRow("hss") << int(Hss) << "B=200 H=300 t_hss=10"
            << QStringList{"9600.00", "100.00", "150.00", "120720000.00", "63920000.00", "112.14", "81.60"};
        QTest::newRow("solid rectangular") << int(SolidRect) << "B=100 H=200"
            << QStringList{"20000.00", "50.00", "100.00", "66666666.67", "16666666.67", "57.74", "28.87"};
        // The centroid is measured from the flange face: flange 1800 at 6 and stem 1880 at 106
        // give 210080/3680 = 57.09.
        QTest::newRow("tee") << int(Tee) << "d=200 tw=10 bf=150 tf=12"
            << QStringList{"3680.00", "75.00", "57.09", "14754478.84", "3390666.67", "63.32", "30.35"};
        QTest::newRow("double angle") << int(DoubleAngle) << "d=100 bf=80 tf=10"
            << QStringList{"3600.00", "80.00", "74.44", "4368888.89", "3480000.00", "34.84", "31.09"};
        QTest::newRow("channel") << int(Channel) << "bf=80 tf=10 hw=180 tw=8"
            << QStringList{"3200.00", "26.00", "100.00", "19786666.67", "2410666.67", "78.63", "27.45"};
    }
    void section_properties_of_the_other_shapes()
    {
        QFETCH(int, shape);
        QFETCH(QString, inputs);
        QFETCH(QStringList, properties);
        DialogRecorder dialogs;
        CompressiveStrengthCalc w;
        choose(&w, "section_type_combo", shape);
        for (const QString& pair : inputs.split(' ')) {
            const QStringList nv = pair.split('=');
            // A field that the shape uses must be on show before it is typed into. Typing into a
            // hidden one could succeed and conceal a wrong layout.
            QVERIFY2(!w.entries[nv[0]]->isHidden(), qPrintable(nv[0]));
            type_into(&w, nv[0] + "_edit", nv[1]);
        }
        type_into(&w, "L_edit", "3000");
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(w.results_table->rowCount(), 12);
        // The length of 3000 only makes the inputs complete; the seven rows compared here do not
        // depend on it.
        QCOMPARE(values(w.results_table).mid(0, 7), properties);
    }

    // One rectangular tube, two radii: 6000/112.14 = 53.51 about the x-axis and 6000/81.60 = 73.53
    // about the y-axis.
    void hss_axis_takes_its_own_radius()
    {
        DialogRecorder dialogs;
        CompressiveStrengthCalc w;
        choose(&w, "section_type_combo", Hss);
        type_all(&w, {{"B", "200"}, {"H", "300"}, {"t_hss", "10"}, {"L", "6000"}});
        w.calculate_button->click();
        QCOMPARE(values(w.results_table)[7], QString("53.51"));
        choose(&w, "axis_combo", 1);
        w.calculate_button->click();
        QCOMPARE(values(w.results_table)[7], QString("73.53"));
    }

    // Sections whose web or hollow would have no size left. The suffix is the relation the message
    // has to name, and it stays empty when a plain positive-value check is what fails.
    void degenerate_sections_are_refused_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("suffix");
        // 24 equals 2·12, so the flanges leave no web between them. Equality is refused as well,
        // not only the d < 2tf of the next row.
        QTest::newRow("I-Shape d = 2tf") << int(IShape) << "d=24 tw=8 bf=150 tf=12" << " (d > 2tf)";
        QTest::newRow("I-Shape d < 2tf") << int(IShape) << "d=20 tw=8 bf=150 tf=12" << " (d > 2tf)";
        QTest::newRow("tube D = 2t") << int(HollowCircular) << "D=20 t_circular=10" << " (D > 2t)";
        QTest::newRow("HSS B = 2t") << int(Hss) << "B=20 H=300 t_hss=10" << " (B > 2t, H > 2t)";
        QTest::newRow("Tee d = tf") << int(Tee) << "d=12 tw=10 bf=150 tf=12" << " (d > tf)";
        // The width itself is not positive, so the general rule is shown with no relation after
        // it.
        QTest::newRow("zero width") << int(SolidRect) << "B=0 H=200" << "";
    }
    void degenerate_sections_are_refused()
    {
        QFETCH(int, shape);
        QFETCH(QString, inputs);
        QFETCH(QString, suffix);
        DialogRecorder dialogs;
        CompressiveStrengthCalc w;
        choose(&w, "section_type_combo", shape);
        for (const QString& pair : inputs.split(' ')) {
            const QStringList nv = pair.split('=');
            type_into(&w, nv[0] + "_edit", nv[1]);
        }
        type_into(&w, "L_edit", "3000");
        // Each typed number may be positive and the buttons still stay off, so the relations
        // between sizes are checked while typing and not just at Calculate.
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(!w.plot_button->isEnabled());
        // The re-check of the calculation names the broken relation.
        w.calculate_button_pushed();
        const QString rule = "لطفاً مقادیر مثبت برای همه ورودی\u200cها وارد کنید (K می\u200cتواند صفر باشد).";
        QCOMPARE(dialogs.last().text, "خطا در محاسبات: " + rule + suffix);
        // The same reason goes into the table as a single error row, without the prefix of the
        // message box.
        QCOMPARE(table_rows(w.results_table), (std::vector<QStringList>{{"خطا", rule + suffix, ""}}));
    }

    // K is the one input that may be zero. A negative K still disables Calculate.
    void zero_effective_length_reaches_the_yield_stress()
    {
        DialogRecorder dialogs;
        CompressiveStrengthCalc w;
        type_i_shape(&w, "3000");
        type_into(&w, "K_edit", "0");
        QVERIFY(w.calculate_button->isEnabled());
        type_into(&w, "K_edit", "-0.5");
        QVERIFY(!w.calculate_button->isEnabled());
        type_into(&w, "K_edit", "0");
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        // KL/r = 0 would put a zero in the divisor of Fe, so the table shows N/A there. Fcr is
        // then Fy itself and Pn = 240·5808/1000 = 1393.92.
        QCOMPARE(values(w.results_table).mid(7),
                 (QStringList{"0.00", "N/A", "240.00", "1393.92", "کمانش غیرالاستیک"}));
        w.plot_fcr_vs_klr();
        QCOMPARE(chart_windows(&w).size(), 1);
        // Graph 2 is the current point; graphs 0 and 1 are the curve and the limit line.
        const QCPGraph* point = chart_windows(&w).first()->view->plot->graph(2);
        QCOMPARE(point->data()->begin()->key, 0.0);
        QCOMPARE(point->data()->begin()->value, 240.0);
    }

    // The shown result belongs to the inputs it was calculated from. Choosing another shape
    // changes the fields but neither the table nor what is saved.
    void a_new_shape_keeps_the_shown_result_and_saves_it()
    {
        DialogRecorder dialogs;
        CompressiveStrengthCalc w;
        type_i_shape(&w, "3000");
        w.calculate_button->click();
        const auto shown = table_rows(w.results_table);
        choose(&w, "section_type_combo", HollowCircular);
        for (const char* hidden : {"d", "tw", "bf", "tf"}) QVERIFY(w.entries[hidden]->isHidden());
        QVERIFY(!w.entries["D"]->isHidden());
        QVERIFY(!w.entries["t_circular"]->isHidden());
        QCOMPARE(table_rows(w.results_table), shown);
        QVERIFY(!w.save_button->isEnabled());  // the circle's inputs are still empty
        // The length is common to both shapes and still holds 3000, so these two fields complete
        // the circle's inputs.
        type_all(&w, {{"D", "200"}, {"t_circular", "10"}});
        // Save needs a held result and valid inputs at the same time. It comes back without a new
        // calculation, and what it offers is still the I-shape.
        QVERIFY(w.save_button->isEnabled());
        // Hidden inputs keep their texts.
        QCOMPARE(w.entries["d"]->text(), QString("300"));

        // Saved in English after a calculation in Persian: the twelve I-Shape rows.
        w.language_combo->setCurrentIndex(1);
        const QString path = out_.filePath("kept.xlsx");
        dialogs.save_answers << path;
        w.save_to_excel();
        const auto rows = kelvaron::test::read_workbook(path).at(0).rows();
        // A header and twelve rows: the saved result is the I-shape, although a circle, which has
        // ten rows, is selected.
        QCOMPARE(rows.size(), std::size_t(13));
        QCOMPARE(rows[4], (QStringList{"Moment of Inertia (I_x)", "88709184.00", "mm⁴"}));
        // The state in the language of the save, though the shape changed since.
        QCOMPARE(rows[12], (QStringList{"Buckling State", "Inelastic Buckling", ""}));

        // Cancelled, then nothing held.
        w.save_to_excel();
        // The one queued answer was used up by the first save, so this dialog counts as cancelled.
        // The window says so in a box, whereas the channel window of the composite tests stays
        // silent.
        QCOMPARE(dialogs.last().title, QString("Info"));
        QCOMPARE(dialogs.last().text, QString("Save operation cancelled."));
    }

    void save_without_a_result_warns()
    {
        DialogRecorder dialogs;
        CompressiveStrengthCalc w;
        w.save_to_excel();
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().title, QString("هشدار"));
        QCOMPARE(dialogs.last().text, QString("ابتدا محاسبات را انجام دهید."));
        // The warning comes before a file name is asked for.
        QVERIFY(dialogs.save_requests.empty());
    }

    void language_switch_relabels_the_window()
    {
        DialogRecorder dialogs;
        CompressiveStrengthCalc w;
        // Both choices are moved off their first entry, so the checks below would notice a switch
        // that resets them. The classification window does reset its own.
        choose(&w, "section_type_combo", Tee);
        choose(&w, "axis_combo", 1);
        w.language_combo->setCurrentIndex(1);
        QCOMPARE(w.windowTitle(), QString("Compressive Strength Calculation - Clause 10-2-4-3"));
        QCOMPARE(w.labels["d"]->text(), QString("Depth (d) (mm):"));
        QCOMPARE(w.labels["section_type"]->text(), QString("Section Type:"));
        QCOMPARE(w.combos["section_type"]->currentText(), QString("Tee"));
        QCOMPARE(w.combos["axis"]->currentText(), QString("Y-Axis"));
        QCOMPARE(w.plot_button->text(), QString("Plot Fcr vs KL/r"));
        QCOMPARE(w.save_button->text(), QString("Save to Excel"));
        QCOMPARE(table_headers(w.results_table), (QStringList{"Parameter", "Value", "Unit"}));
        QCOMPARE(shown_picture(w.guide_image), program_picture("Tee.png"));
        // The language names are not translated, so a user can find Persian in the list from
        // either language.
        QCOMPARE(w.language_combo->itemText(0), QString("فارسی"));
        w.language_combo->setCurrentIndex(0);
        QCOMPARE(w.labels["d"]->text(), QString("طول ساق (d) (mm):"));
        QCOMPARE(w.combos["section_type"]->itemText(IShapeDifferent),
                 QString("مقطع I (بال\u200cهای متفاوت)"));
    }

    // Checks the chart by its graphs in drawing order: the curve, the vertical limit line, the
    // current point. Then come axes, labels and title, and last that the results table is left
    // alone.
    void chart_of_the_column_curve()
    {
        DialogRecorder dialogs;
        CompressiveStrengthCalc w;
        type_i_shape(&w, "3000");
        choose(&w, "axis_combo", 1);
        w.plot_button->click();
        QVERIFY(dialogs.messages.empty());
        const auto charts = chart_windows(&w);
        QCOMPARE(charts.size(), 1);
        QCustomPlot* plot = charts.first()->view->plot;
        QCOMPARE(plot->graphCount(), 3);

        const QCPGraph* curve = plot->graph(0);
        QCOMPARE(curve->name(), QString("Fcr vs KL/r"));
        // 500 samples run from KL/r = 0, where the stress is Fy = 240, up to the largest permitted
        // ratio of 200.
        QCOMPARE(curve->data()->size(), 500);
        QCOMPARE(curve->data()->begin()->key, 0.0);
        QCOMPARE(curve->data()->begin()->value, 240.0);
        QCOMPARE((curve->data()->end() - 1)->key, 200.0);
        QCOMPARE(curve->pen().color(), QColor(Qt::blue));
        QCOMPARE(curve->pen().widthF(), 2.0);

        const QCPGraph* limit = plot->graph(1);
        QCOMPARE(limit->name(), QString("Limit (KL/r = 135.97)"));
        QCOMPARE(limit->pen().style(), Qt::DashLine);
        QCOMPARE(limit->pen().color(), QColor(Qt::red));
        QCOMPARE(limit->pen().widthF(), 1.5);
        // The points of the limit line share one KL/r, which makes it vertical. They are compared
        // as two-decimal texts to avoid exact floating-point equality.
        for (auto it = limit->data()->begin(); it != limit->data()->end(); ++it)
            QCOMPARE(QString::fromStdString(kelvaron::format_fixed(it->key)), QString("135.97"));

        const QCPGraph* point = plot->graph(2);
        QCOMPARE(point->name(), QString("Current Point"));
        // The point matches the row of the y-axis in the calculation test above: 87.92 and 161.94.
        QCOMPARE(QString::fromStdString(kelvaron::format_fixed(point->data()->begin()->key)),
                 QString("87.92"));
        QCOMPARE(QString::fromStdString(kelvaron::format_fixed(point->data()->begin()->value)),
                 QString("161.94"));
        QCOMPARE(point->scatterStyle().shape(), QCPScatterStyle::ssDisc);
        QCOMPARE(point->scatterStyle().size(), 8.0);

        QCOMPARE(plot->yAxis->range().lower, 0.0);
        // The axis ends at 1.1·240 = 264, which leaves room above the start of the curve.
        QCOMPARE(QString::fromStdString(kelvaron::format_fixed(plot->yAxis->range().upper)),
                 QString("264.00"));
        QCOMPARE(plot->xAxis->label(), QString("KL/r"));
        QCOMPARE(plot->yAxis->label(), QString("Fcr (MPa)"));
        QVERIFY(plot->xAxis->grid()->visible());
        QVERIFY(plot->legend->visible());
        QStringList texts;
        // The plot may hold items of other kinds as well; the cast gives null for those and they
        // are passed over.
        for (int i = 0; i < plot->itemCount(); ++i)
            if (auto* t = qobject_cast<QCPItemText*>(plot->item(i))) texts << t->text();
        QCOMPARE(texts, (QStringList{"Limit\nKL/r = 135.97", "Current\n(87.92, 161.94)"}));
        // The title is looked up by its object name, so renaming that object in the chart code
        // breaks this check.
        auto* title = plot->findChild<QCPTextElement*>("chart_title");
        QVERIFY(title);
        QCOMPARE(title->text(), QString("تنش بحرانی (Fcr) در مقابل نسبت لاغری (KL/r)"));

        // The chart leaves the results alone; every press opens one more window.
        QCOMPARE(table_column(w.results_table, 1).join(""), QString());
        QVERIFY(!w.results_table_data.held);
        w.plot_button->click();
        QCOMPARE(chart_windows(&w).size(), 2);

        save_shot(charts.first(), "chart.png", QSize());
    }

    // ------------------------------------------------ element slenderness

    void slenderness_window_opens_with_its_defaults()
    {
        // Opens the classification window through the registry and checks its first state: State 1
        // with its subsection choice, one blank row of four columns, and no save button.
        DialogRecorder dialogs;
        std::unique_ptr<QMainWindow> opened(kelvaron::create_window(
            {"Compression", "SectionSlendernessApp", "SectionSlendernessApp"}));
        auto* w = dynamic_cast<SectionSlendernessApp*>(opened.get());
        QVERIFY(w);
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(w->windowTitle(), QString("بررسی لاغری مقاطع فشاری"));
        QVERIFY(!w->calculate_button->isEnabled());
        QVERIFY(!w->save_button);
        // 1280 x 720, held to what a 1366 x 768 screen leaves under the bar.
        QCOMPARE(w->minimumSize(), QSize(1280, 640));
        QCOMPARE(table_headers(w->results_table), (QStringList{"نوع مقطع", "λ", "λr", "وضعیت"}));
        QCOMPARE(w->results_table->rowCount(), 1);
        QCOMPARE(w->results_table->columnWidth(0), 200);
        QCOMPARE(w->results_table->columnWidth(3), 100);
        QVERIFY(!w->guide_image->isHidden());
        QCOMPARE(shown_picture(w->guide_image), program_picture("GideLine - 2.jpeg"));
        QVERIFY(!w->combos["subsection"]->isHidden());
        QVERIFY(w->entries["tw"]->isHidden());
        QCOMPARE(w->language_combo->itemText(0), QString("فارسی"));

        // The table fills its panel, so a row of seven columns shows whole.
        QTest::qWait(0);  // the zero-delay maximise has run
        w->showNormal();
        w->resize(1900, 1000);
        // Gives the event loop time to apply the new size, since the widths read next come from
        // the finished layout.
        QTest::qWait(50);
        const QWidget* panel = w->findChild<QWidget*>("rightPanel");
        QVERIFY(panel && panel->layout());
        QCOMPARE(w->results_table->width(), panel->layout()->contentsRect().width());
        QVERIFY(w->results_table->width() >= 800);
    }

    void classification_of_the_nine_states_data()
    {
        // The number in the state's name, counted from 1. The combo position is one less, and the
        // test body subtracts it.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("subsection");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QStringList>("row");
        // Half the flange width over its thickness, 200/(2·10) = 10, against a limit of 16.17.
        QTest::newRow("1 I-Shape") << 1 << 0 << "bf=200 tf=10"
            << QStringList{"State 1", "10.00", "16.17", "Non-Slender"};
        QTest::newRow("1 Channel") << 1 << 2 << "bf=80 tf=10 tw=8"
            << QStringList{"State 1", "8.80", "16.17", "Non-Slender"};
        // λ is (300 - 8)/(2·10) = 14.60. The limit of this state moves with H/tw, from 13.90 here
        // to 16.11 and 10.93 in the next two rows, whose names put kc at 0.76 and 0.35.
        QTest::newRow("2 slender") << 2 << 0 << "bf=300 tw=8 tf=10 H=400"
            << QStringList{"State 2", "14.60", "13.90", "Slender"};
        QTest::newRow("2 kc at 0.76") << 2 << 0 << "bf=300 tw=10 tf=10 H=100"
            << QStringList{"State 2", "14.50", "16.11", "Non-Slender"};
        QTest::newRow("2 kc at 0.35") << 2 << 0 << "bf=300 tw=5 tf=10 H=3000"
            << QStringList{"State 2", "14.75", "10.93", "Slender"};
        QTest::newRow("3") << 3 << 0 << "bf=120 tf=10" << QStringList{"State 3", "12.00", "12.99", "Non-Slender"};
        QTest::newRow("4") << 4 << 0 << "H=190 tf=10 tw=8" << QStringList{"State 4", "25.00", "21.65", "Slender"};
        QTest::newRow("5") << 5 << 0 << "H=340 tw=8" << QStringList{"State 5", "42.50", "43.01", "Non-Slender"};
        // Both walls are reduced by three thicknesses: (200 - 15)/5 = 37 and (100 - 15)/5 = 17.
        // One limit serves both, and the last cell is the overall status.
        QTest::newRow("6") << 6 << 0 << "H=200 B=100 tf=5"
            << QStringList{"State 6", "37.00", "17.00", "40.41", "Non-Slender", "Non-Slender", "Non-Slender"};
        // Only the taller wall passes the limit, (250 - 15)/5 = 47 over 40.41. One slender wall is
        // enough to make the overall status slender.
        QTest::newRow("6 H slender") << 6 << 0 << "H=250 B=100 tf=5"
            << QStringList{"State 6", "47.00", "17.00", "40.41", "Slender", "Non-Slender", "Slender"};
        QTest::newRow("7") << 7 << 0 << "bf=400 tf=10" << QStringList{"State 7", "40.00", "40.41", "Non-Slender"};
        // Here two thicknesses are taken off instead of three: (200 - 10)/5 = 38 and (100 - 10)/5
        // = 18.
        QTest::newRow("8") << 8 << 0 << "H=200 B=100 tf=5"
            << QStringList{"State 8", "38.00", "18.00", "43.01", "Non-Slender", "Non-Slender", "Non-Slender"};
        QTest::newRow("9") << 9 << 0 << "D=300 tf=3" << QStringList{"State 9", "100.00", "91.67", "Slender"};
        // Ties with the limit are non-slender.
        QTest::newRow("3 tie") << 3 << 0 << "Fy=500 bf=90 tf=10" << QStringList{"State 3", "9.00", "9.00", "Non-Slender"};
        // The limit is inversely proportional to Fy in this state: 91.67·240/220 = 100, exactly
        // the 300/3 of the tube.
        QTest::newRow("9 tie") << 9 << 0 << "Fy=220 D=300 tf=3" << QStringList{"State 9", "100.00", "100.00", "Non-Slender"};
    }
    void classification_of_the_nine_states()
    {
        QFETCH(int, state);
        QFETCH(int, subsection);
        QFETCH(QString, inputs);
        QFETCH(QStringList, row);
        DialogRecorder dialogs;
        SectionSlendernessApp w;
        // On a screen with room for its columns' widths (on a laptop's they share it).
        QApplication::processEvents();
        // The events processed just above let the delayed maximise run first; otherwise it could
        // undo this size later.
        w.showNormal();
        w.resize(1920, 1000);
        // The language has to come before the section type, because switching it puts the section
        // type back to State 1.
        w.language_combo->setCurrentIndex(1);
        choose(&w, "section_type_combo", state - 1);
        // The subsection choice is on show in State 1 only.
        if (state == 1) choose(&w, "subsection_combo", subsection);
        for (const QString& pair : inputs.split(' ')) {
            const QStringList nv = pair.split('=');
            QVERIFY2(!w.entries[nv[0]]->isHidden(), qPrintable(nv[0]));
            type_into(&w, nv[0] + "_edit", nv[1]);
        }
        QVERIFY(w.calculate_button->isEnabled());
        w.calculate_button->click();
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(table_rows(w.results_table), (std::vector<QStringList>{row}));
        // The two box states give seven cells, with separate results for H and B. The other states
        // give four.
        const bool special = row.size() == 7;
        QCOMPARE(table_headers(w.results_table).size(), special ? 7 : 4);
        if (special) QCOMPARE(table_headers(w.results_table)[6], QString("Overall Status"));
        // Four columns take the window's widths; seven share the panel down
        // to what their texts need (none cut, no sideways scrolling).
        if (!special) {
            QCOMPARE(w.results_table->columnWidth(0), 200);
            QCOMPARE(w.results_table->columnWidth(1), 100);
        } else {
            int sum = 0;
            for (int c = 0; c < 7; ++c) sum += w.results_table->columnWidth(c);
            // Staying strictly below the viewport width means that the seven columns fit without a
            // sideways scroll bar.
            QVERIFY(sum < w.results_table->viewport()->width());
        }
    }

    void inputs_follow_the_state_and_subsection()
    {
        DialogRecorder dialogs;
        SectionSlendernessApp w;
        // Lists the visible input names in one fixed order, so each layout can be compared as a
        // single text.
        const auto shown = [&w] {
            QStringList names;
            for (const char* n : {"E", "Fy", "bf", "tw", "tf", "H", "B", "D"})
                if (!w.entries[n]->isHidden()) names << n;
            return names.join(' ');
        };
        QCOMPARE(shown(), QString("E Fy bf tf"));
        choose(&w, "subsection_combo", 3);  // Double Angle
        QCOMPARE(shown(), QString("E Fy bf tw tf"));
        // Going back from the double angle must hide tw again, not merely show what the tee needs.
        choose(&w, "subsection_combo", 1);  // Tee
        QCOMPARE(shown(), QString("E Fy bf tf"));
        // One text per state from 2 to 9, so the index in the loop is state - 2.
        const char* expected[] = {"E Fy bf tw tf H", "E Fy bf tf", "E Fy tw tf H", "E Fy tw H",
                                  "E Fy tf H B", "E Fy bf tf", "E Fy tf H B", "E Fy tf D"};
        for (int state = 2; state <= 9; ++state) {
            choose(&w, "section_type_combo", state - 1);
            QCOMPARE(shown(), QString(expected[state - 2]));
            QVERIFY(w.combos["subsection"]->isHidden());
        }
    }

    void zero_empty_or_letters_disable_calculate()
    {
        DialogRecorder dialogs;
        SectionSlendernessApp w;
        type_all(&w, {{"bf", "200"}, {"tf", "10"}});
        QVERIFY(w.calculate_button->isEnabled());
        // "1o" ends in the letter o. The entry must be a number as a whole, and a leading digit is
        // not enough.
        for (const char* bad : {"0", "", "1o", "-3"}) {
            type_into(&w, "tf_edit", bad);
            QVERIFY2(!w.calculate_button->isEnabled(), bad);
        }
        // The thickness is made valid again so that the zero modulus is the only thing left to
        // disable the button.
        type_into(&w, "tf_edit", "10");
        type_into(&w, "E_edit", "0");
        QVERIFY(!w.calculate_button->isEnabled());
    }

    void width_of_zero_or_less_is_refused_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("inputs");
        // (8 - 8)/2 leaves no projecting flange, although the four sizes are positive.
        QTest::newRow("state 2 bf = tw") << 2 << "bf=8 tw=8 tf=10 H=400";
        // 12 - 3·5 = -3: the wall would have a negative flat width. In the row after it, 10 - 2·5
        // = 0 gives no width at all.
        QTest::newRow("state 6 H < 3t") << 6 << "H=12 B=100 tf=5";
        QTest::newRow("state 8 B = 2t") << 8 << "H=200 B=10 tf=5";
    }
    void width_of_zero_or_less_is_refused()
    {
        QFETCH(int, state);
        QFETCH(QString, inputs);
        DialogRecorder dialogs;
        SectionSlendernessApp w;
        // A result held before.
        choose(&w, "section_type_combo", 5);
        type_all(&w, {{"H", "200"}, {"B", "100"}, {"tf", "5"}});
        w.calculate_button->click();
        // The earlier result sets up seven columns, so the return to four further down is a real
        // change.
        QCOMPARE(w.results_table->columnCount(), 7);

        choose(&w, "section_type_combo", state - 1);
        for (const QString& pair : inputs.split(' ')) {
            const QStringList nv = pair.split('=');
            type_into(&w, nv[0] + "_edit", nv[1]);
        }
        QVERIFY(!w.calculate_button->isEnabled());
        // Typing has already disabled the button, so the slot is called directly to see its own
        // refusal.
        w.calculate_button_pushed();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("خطا"));
        QCOMPARE(dialogs.last().text, QString("لطفاً مقادیر معتبر و مثبت برای ورودی\u200cها وارد کنید."));
        QCOMPARE(table_headers(w.results_table), (QStringList{"نوع مقطع", "λ", "λr", "وضعیت"}));
        // This window answers a refusal with one blank four-column row, where the compressive
        // strength window writes the reason into the table. The result of the earlier calculation
        // is dropped as well.
        QCOMPARE(table_rows(w.results_table), (std::vector<QStringList>{{"", "", "", ""}}));
        QVERIFY(!w.results_table_data.held);
    }

    void overflowing_limit_is_a_calculation_error()
    {
        DialogRecorder dialogs;
        SectionSlendernessApp w;
        // Each input is a valid positive number, so Calculate is enabled, but E/Fy = 1e308/1e-300
        // is beyond the range of a double.
        type_all(&w, {{"E", "1e308"}, {"Fy", "1e-300"}, {"bf", "200"}, {"tf", "10"}});
        w.calculate_button->click();
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        // Only the start of the text is compared: it marks a failure during the calculation, as
        // opposed to the message for invalid inputs.
        QVERIFY2(dialogs.last().text.startsWith("خطا در محاسبات: "), qPrintable(dialogs.last().text));
        QCOMPARE(table_rows(w.results_table), (std::vector<QStringList>{{"", "", "", ""}}));
        QVERIFY(!w.results_table_data.held);
    }

    // Headers follow the language, but the words inside a result row stay in the language of the
    // calculation that wrote them. The switch also returns the section type to State 1.
    void language_switch_keeps_the_row_of_the_calculation()
    {
        DialogRecorder dialogs;
        SectionSlendernessApp w;
        choose(&w, "section_type_combo", 5);  // State 6
        type_all(&w, {{"H", "250"}, {"B", "100"}, {"tf", "5"}});
        w.calculate_button->click();
        const std::vector<QStringList> persian{
            {"حالت 6", "47.00", "17.00", "40.41", "لاغر", "غیرلاغر", "لاغر"}};
        QCOMPARE(table_rows(w.results_table), persian);
        save_shot(&w, "slenderness.png");

        w.language_combo->setCurrentIndex(1);
        QCOMPARE(w.windowTitle(), QString("Section Slenderness Check"));
        QCOMPARE(w.combos["section_type"]->currentIndex(), 0);
        QCOMPARE(w.combos["section_type"]->currentText(), QString("State 1"));
        QCOMPARE(w.combos["subsection"]->currentText(), QString("I-Shape"));
        QVERIFY(!w.entries["bf"]->isHidden());
        QVERIFY(w.entries["H"]->isHidden());
        // The seven headers stay although State 1 is now selected, because the table still shows
        // the State 6 result.
        QCOMPARE(table_headers(w.results_table),
                 (QStringList{"Section Type", "λ (H)", "λ (B)", "λr", "Status (H)", "Status (B)",
                              "Overall Status"}));
        QCOMPARE(table_rows(w.results_table), persian);
        // H is hidden in State 1 but keeps its text for when a state that uses it is chosen again.
        QCOMPARE(w.entries["H"]->text(), QString("250"));
        QCOMPARE(w.labels["tf"]->text(), QString("Flange/Wall Thickness (t, mm):"));
        QCOMPARE(w.calculate_button->text(), QString("Calculate"));
        QCOMPARE(w.language_combo->itemText(0), QString("فارسی"));

        // A four-column result in English: English words throughout.
        type_all(&w, {{"bf", "200"}, {"tf", "10"}});
        w.calculate_button->click();
        QCOMPARE(table_rows(w.results_table),
                 (std::vector<QStringList>{{"State 1", "10.00", "16.17", "Non-Slender"}}));
        w.language_combo->setCurrentIndex(0);
        QCOMPARE(table_headers(w.results_table), (QStringList{"نوع مقطع", "λ", "λr", "وضعیت"}));
        // The same rule in the other direction: Persian headers over a row calculated in English.
        QCOMPARE(table_rows(w.results_table),
                 (std::vector<QStringList>{{"State 1", "10.00", "16.17", "Non-Slender"}}));
    }
};

// Supplies main() with the application object the widgets need. The .moc include follows because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(CompressionWindowsTest)
#include "compression_windows_test.moc"

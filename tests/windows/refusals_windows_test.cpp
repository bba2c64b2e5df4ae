// A value too large for the arithmetic, typed into the real field of the real
// window, in a Persian and in an English window: Calculate refuses it in the
// window's own language, naming the quantity that could not be computed, and
// no rule's own name for it (torsion_constant, Iy_total, V_design, A0, Aw,
// Afc, Aft) nor an English word reaches a Persian box. A result whose number
// would be too long to read is refused like one that is not finite.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "core/common/numbers.h"
#include "framework/launcher/theme.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "framework/window/calculator_window.h"
#include "framework/window/non_finite_text.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"
#include "support/window_walk.h"

using namespace kelvaron;
using kelvaron::test::DialogRecorder;

Q_DECLARE_METATYPE(kelvaron::Quantity)
Q_DECLARE_METATYPE(kelvaron::NonFiniteCause)

namespace {

UnitKey key_of(const QString& unit)
{
    const QStringList p = unit.split('|');
    return {p.value(0), p.value(1), p.value(2)};
}

// Opens the window as the launcher does and puts it in `language`.
std::unique_ptr<ui::CalculatorWindow> open_in(const QString& unit, const QString& language)
{
    QMainWindow* w = create_window(key_of(unit));
    auto* calc = qobject_cast<ui::CalculatorWindow*>(w);
    if (!calc) {
        delete w;
        return nullptr;
    }
    std::unique_ptr<ui::CalculatorWindow> window(calc);
    window->show();
    if (window->language != language) {
        QComboBox* c = window->language_combo;
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i) == (language == "fa" ? QString("فارسی") : QString("English"))) {
                c->setCurrentIndex(i);
                emit c->activated(i);
            }
    }
    return window;
}

// The rules' own names of their quantities, which no box may hold.
const QStringList& internal_names()
{
    static const QStringList names{"torsion_constant", "Iy_total", "V_design", "A0", "Aw", "Afc", "Aft",
                                   "Section area", "not a finite number", "_not_finite"};
    return names;
}

}  // namespace

class RefusalsWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        register_application_fonts();
        apply_theme(*qApp, Theme::Dark);
        set_program_folder(KELVARON_TEST_PROGRAM_DIR);
    }

    // unit: folder|file|class; typed: the fields as "name=text name=text".
    void a_value_too_large_is_refused_in_the_windows_language_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<kelvaron::Quantity>("quantity");
        QTest::addColumn<kelvaron::NonFiniteCause>("cause");
        struct Case {
            const char* name;
            const char* unit;
            const char* typed;
            Quantity quantity;
            NonFiniteCause cause;
        };
        const Case cases[] = {
            {"box section, B 1e308", "Cal-Section Properties|BoxSectionCalculator|BoxSectionCalculator",
             "b=1e308 t=10", Quantity::SectionArea, NonFiniteCause::TooLarge},
            {"weak-axis shear, E 1e308: a 154-digit λp",
             "Shear|NominalShearCalc_10_2_6_6_WeakAxis|NominalShearCalcGUI", "bf=200 tf=10 E=1e308 Fy=240",
             Quantity::Result, NonFiniteCause::TooLongToShow},
            {"tension-field shear, d 1e308: Aw",
             "Shear|NominalShearCalc_10_2_6_2_2_IandChannel|NominalShearCalcGUI",
             "d=1e308 tw=8 tf=12 bfc=200 bft=200 a=1000 E=200000 Fy=240", Quantity::SectionArea,
             NonFiniteCause::TooLarge},
            {"torsion of sections, D 1e308", "Torsion|TorsionCalc_Sections|TorsionCalcGUI",
             "D_or_H=1e308 t=10 L=3000 E=200000 Fy=240", Quantity::TorsionConstant, NonFiniteCause::TooLarge},
            {"parallel weld lines, b 1e308",
             "Connection/Welded|WeldParallelShearTorsionCalculator|WeldParallelShearTorsionCalculator",
             "weld_size=6 dim_b=1e308 dim_d=200 shear_force=100 torsion_moment=1000", Quantity::SecondMoment,
             NonFiniteCause::TooLarge},
            {"base plate, B 1e308", "BasePlate|BasePlateDesign|BasePlateDesign",
             "B=1e308 H=400 fc=25 h=300 Pu=500", Quantity::SectionArea, NonFiniteCause::TooLarge},
            {"box flexure, B 1e308", "Mp-Moment/10-2-5|NominalMomentCalc_10_2_5_7_BoxHSS|NominalMomentCalcBoxHSS",
             "B=1e308 H=300 t=10 E=200000 Fy=240", Quantity::SectionModulus, NonFiniteCause::Undefined},
            {"compressive strength, E 1e308",
             "Compression|CompressiveStrengthCalc_10_2_4_3|CompressiveStrengthCalc", "d=300 tw=8 bf=200 tf=12 K=1 L=3000 E=1e308 Fy=240",
             Quantity::Stress, NonFiniteCause::TooLarge},
        };
        for (const Case& c : cases)
            for (const char* language : {"fa", "en"})
                QTest::newRow(qPrintable(QString("%1, %2").arg(c.name, language)))
                    << c.unit << c.typed << c.quantity << c.cause;
    }

    void a_value_too_large_is_refused_in_the_windows_language()
    {
        QFETCH(QString, unit);
        QFETCH(QString, typed);
        QFETCH(kelvaron::Quantity, quantity);
        QFETCH(kelvaron::NonFiniteCause, cause);
        const QString language = QString(QTest::currentDataTag()).endsWith(", fa") ? "fa" : "en";
        DialogRecorder dialogs;
        auto w = open_in(unit, language);
        QVERIFY(w);
        QCOMPARE(w->language, language);
        test::type_all(w.get(), typed);
        QVERIFY2(w->calculate_button->isEnabled(), qPrintable(typed));
        // Twice: the second press meets the first one's refusal.
        for (int press = 0; press < 2; ++press) {
            dialogs.clear();
            w->calculate_button->click();
            QVERIFY2(!dialogs.messages.empty(), "no box");
            const QString box = dialogs.last().text;
            QCOMPARE(dialogs.last().kind, ui::BoxKind::Critical);
            QVERIFY2(box.contains(ui::non_finite_sentence(quantity, cause, language)), qPrintable(box));
            QVERIFY2(box.startsWith(language == "fa" ? QString("خطا در محاسبات: ") : QString("Calculation Error: ")),
                     qPrintable(box));
            for (const QString& name : internal_names()) QVERIFY2(!box.contains(name), qPrintable(box));
            if (language == "fa") {
                const QStringList foreign = test::foreign_latin_words(box, test::allowed_latin_words(w.get()));
                QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(' ') + ": " + box));
            }
            // Nothing is held, and no cell shows the number.
            QVERIFY(!w->results_table_data.held);
            static const QRegularExpression long_number("[0-9]{19,}");
            for (const QStringList& row : test::table_rows(w->results_table))
                for (const QString& cell : row) QVERIFY2(!cell.contains(long_number), qPrintable(cell));
        }
    }

    // The row check of every results table, on each side of its bound: 18
    // digits before the point show, 19 are refused as too long to read.
    void a_number_too_long_to_read_is_refused_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("refused");
        QTest::newRow("18 digits") << QString::fromStdString(format_fixed(999999999999999872.0)) << false;
        QTest::newRow("19 digits") << QString::fromStdString(format_fixed(1e18)) << true;
        QTest::newRow("19 digits, negative") << QString::fromStdString(format_fixed(-1e18)) << true;
        QTest::newRow("with its unit") << QString::fromStdString(format_fixed(1e154) + " mm") << true;
        QTest::newRow("a warping constant") << QString("2700000000000000.00 mm⁶") << false;
        QTest::newRow("inf") << QString("inf") << true;
        QTest::newRow("a clause") << QString("10-2-6-6") << false;
    }

    void a_number_too_long_to_read_is_refused()
    {
        QFETCH(QString, cell);
        QFETCH(bool, refused);
        bool threw = false;
        try {
            ui::require_showable(cell);
        } catch (const NonFiniteValue&) {
            threw = true;
        }
        QCOMPARE(threw, refused);
        QCOMPARE(too_long_to_show(999999999999999872.0), false);
        QCOMPARE(too_long_to_show(1e18), true);
    }

    // The simple bolt analyzer: one hole, a plate 1e308 thick.
    void the_bolt_analyzer_refuses_in_its_language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("fa") << "fa";
        QTest::newRow("en") << "en";
    }

    void the_bolt_analyzer_refuses_in_its_language()
    {
        QFETCH(QString, language);
        DialogRecorder dialogs;
        auto w = open_in("Connection/Bolt/SpaceChecker/BoltConnectionAnalyzer|ui|BoltConnectionAnalyzer", language);
        QVERIFY(w);
        test::type_all(w.get(), "x_coord=50 y_coord=25");
        test::click(w.get(), "add_hole_button");
        dialogs.clear();
        test::type_all(w.get(), "thickness=1e308");
        w->calculate_button->click();
        QVERIFY2(!dialogs.messages.empty(), "no box");
        const QString box = dialogs.last().text;
        if (language == "fa") {
            const QStringList foreign = test::foreign_latin_words(box, test::allowed_latin_words(w.get()));
            QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(' ') + ": " + box));
        }
        QVERIFY2(box.contains(ui::non_finite_sentence(Quantity::Strength, NonFiniteCause::TooLarge, language)),
                 qPrintable(box));
    }
};

QTEST_MAIN(RefusalsWindowsTest)
#include "refusals_windows_test.moc"

// The worked examples of each calculator, sampled through its window: the
// first and the last example of each table are typed as a user would type
// them, and the window shows the table's figures. The core tests read every
// row of the same tables; here only the wiring of fields, selectors and rows
// is in question.
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <memory>

#include "core/common/numbers.h"
#include "examples/box_section.h"
#include "examples/channel_section.h"
#include "examples/composite_double_i.h"
#include "examples/composite_double_i_braced.h"
#include "examples/compressive_strength.h"
#include "examples/diagonal_brace.h"
#include "examples/i_section.h"
#include "examples/i_section_asymmetric.h"
#include "examples/parallel_brace.h"
#include "examples/pipe_section.h"
#include "examples/section_slenderness.h"
#include "examples/single_angle.h"
#include "examples/torsional_buckling.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using kelvaron::examples::WorkedExample;

namespace {

using Table = const std::vector<WorkedExample>& (*)();

// Ties one registered window to the table of examples typed into it. The last two members cover
// windows whose field names or selector positions differ from the table's; most rows leave both at
// their defaults.
struct Calculator {
    // Handed to create_window to build the window; its class_name also begins the label of each
    // test row.
    UnitKey key;
    // A function rather than the vector itself, so listing the calculators does not fetch any
    // examples; they are read when a test calls it.
    Table examples;
    // The window's field of an example's input where the names differ.
    std::vector<std::pair<std::string, QString>> renamed = {};
    // The window's selector positions are its element states counted from 1.
    bool states_from_one = false;
};

const std::vector<Calculator>& calculators()
{
    // Built once, on the first call, and kept until the program ends. The data rows store
    // positions in this list, so both test functions must see the same order.
    static const std::vector<Calculator> all = {
        {{"Cal-Section Properties", "BoxSectionCalculator", "BoxSectionCalculator"}, examples::box_section_examples,
         {{"B", "b"}}},
        {{"Cal-Section Properties", "PipeSectionCalculator", "PipeSectionCalculator"}, examples::pipe_section_examples},
        {{"Cal-Section Properties", "ISectionCalculator", "ISectionCalculator"}, examples::i_section_examples},
        {{"Cal-Section Properties", "ISectionCalculatorAsymmetric", "ISectionCalculatorAsymmetric"},
         examples::i_section_asymmetric_examples},
        {{"Cal-Section Properties", "ChannelSectionPropertiesCalc_UAP80", "ChannelSectionPropertiesCalc_UAP80"},
         examples::channel_section_examples},
        {{"Compression", "CompressiveStrengthCalc_10_2_4_3", "CompressiveStrengthCalc"},
         examples::compressive_strength_examples},
        {{"Compression", "SectionSlendernessApp", "SectionSlendernessApp"}, examples::section_slenderness_examples, {},
         true},
        {{"Compression", "SingleAngleCompressiveStrengthCalc", "SingleAngleCompressiveStrengthCalc"},
         examples::single_angle_examples},
        {{"Compression", "TorsionalBucklingCalc", "TorsionalBucklingCalc"}, examples::torsional_buckling_examples},
        {{"Compression/Bast-page80", "DiagonalBraceDesign", "DiagonalBraceDesign"}, examples::diagonal_brace_examples},
        {{"Compression/Bast-page80", "ParallelBraceDesign", "ParallelBraceDesign"}, examples::parallel_brace_examples},
        {{"Compression/Bast-page80", "CompositeDoubleIBracedCompression", "CompositeDoubleIBracedCompression"},
         examples::composite_double_i_braced_examples},
        {{"Compression/CompositeSectionICompression", "CompositeDoubleICompression", "CompositeDoubleICompression"},
         examples::composite_double_i_examples},
    };
    return all;
}

// The option selectors of a window in screen order.
QList<QComboBox*> selectors(QMainWindow* w)
{
    QList<QComboBox*> out;
    // The language selector is left out because it is no option of an example; counted in, it
    // would shift the options after it by one.
    for (QComboBox* c : w->findChildren<QComboBox*>())
        if (c->objectName() != "language_combo") out << c;
    // findChildren follows the object tree, not the screen. Heights are mapped to the window
    // because selectors may sit in different parents, whose own coordinates don't compare;
    // selectors at equal height keep their tree order.
    std::stable_sort(out.begin(), out.end(), [w](QComboBox* a, QComboBox* b) {
        return a->mapTo(w, QPoint(0, 0)).y() < b->mapTo(w, QPoint(0, 0)).y();
    });
    return out;
}

// The figures the window shows: the value column of each row, or the cells
// after the first of a window that shows one row of figures.
QStringList shown_figures(const QTableWidget* t)
{
    const QStringList headers = kelvaron::test::table_headers(t);
    // indexOf gives -1 for a missing header, so the larger result is the column of whichever
    // language is showing, or -1 when neither is there.
    const int value = std::max<int>(headers.indexOf("Value"), headers.indexOf("مقدار"));
    // Reads the first row without checking that there is one, so the table must be filled before
    // this is called.
    if (value < 0) return kelvaron::test::table_rows(t).front().mid(1);
    return kelvaron::test::table_column(t, value);
}

}  // namespace

class WorkedExamplesWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    // Qt Test calls this before the test of the same name, then runs that test once for each row
    // added here.
    void windows_show_the_worked_figures_data()
    {
        QTest::addColumn<int>("calculator");
        QTest::addColumn<int>("example");
        for (int c = 0; c < static_cast<int>(calculators().size()); ++c) {
            const auto& table = calculators()[c].examples();
            // A table of 5 examples gives positions 0 and 4. Position 0 is read whatever the size,
            // so a table needs at least one example.
            for (int e : {0, static_cast<int>(table.size()) - 1}) {
                QTest::newRow(qPrintable(calculators()[c].key.class_name + " " + table[e].name)) << c << e;
                // With a single example both positions are 0; stopping here keeps it from being
                // added twice.
                if (table.size() == 1) break;
            }
        }
    }
    void windows_show_the_worked_figures()
    {
        QFETCH(int, calculator);
        QFETCH(int, example);
        const Calculator& calc = calculators()[calculator];
        const WorkedExample& ex = calc.examples()[example];
        test::DialogRecorder dialogs;
        // The pointer owns the window, so it is also destroyed when a failed check returns early.
        std::unique_ptr<QMainWindow> w(create_window(calc.key));
        QVERIFY(w);
        kelvaron::test::choose(w.get(), "language_combo", w->findChild<QComboBox*>("language_combo")->findText("English"));
        const QList<QComboBox*> options = selectors(w.get());
        // Selectors are set before the fields because a choice may decide which fields show.
        // Options beyond the window's selectors are ignored. Where states count from 1, state 1
        // becomes position 0, but for the first selector only.
        for (int i = 0; i < static_cast<int>(ex.options.size()) && i < options.size(); ++i)
            options[i]->setCurrentIndex(calc.states_from_one && i == 0 ? ex.options[i] - 1 : ex.options[i]);
        for (const auto& [name, value] : ex.inputs) {
            QString field = QString::fromStdString(name);
            // For the box section, input B is looked up as b_edit; a name with no entry is used as
            // it stands.
            for (const auto& [from, to] : calc.renamed)
                if (from == name) field = to;
            QLineEdit* edit = w->findChild<QLineEdit*>(field + "_edit");
            QVERIFY2(edit, qPrintable("no field " + field));
            // A field hidden under the chosen options is skipped, though it must exist.
            // isVisibleTo asks whether it would show along with the window, so the window itself
            // need not be on screen.
            if (edit->isVisibleTo(w.get())) kelvaron::test::type_into(w.get(), field + "_edit", QString::fromStdString(format_shortest(value)));
        }
        QPushButton* calculate = w->findChild<QPushButton*>("calculate_button");
        // Clicking a disabled button does nothing, so this check reports that cause rather than
        // leaving a puzzling mismatch in the figures.
        QVERIFY(calculate->isEnabled());
        calculate->click();
        const QStringList shown = shown_figures(w->findChild<QTableWidget*>("results_table"));
        // Guards the indexing below. The window may show more figures than the example lists; the
        // extra ones are not compared.
        QVERIFY2(static_cast<int>(ex.shown.size()) <= shown.size(), qPrintable(shown.join(" | ")));
        for (int i = 0; i < static_cast<int>(ex.shown.size()); ++i) {
            // An empty entry means the figure is not compared, but it still holds its place: with
            // "1", "", "3" the first and third figures are checked.
            if (ex.shown[i].empty()) continue;
            QCOMPARE(shown[i], QString::fromStdString(ex.shown[i]));
        }
    }
};

// Supplies main with the QApplication that widgets need.
QTEST_MAIN(WorkedExamplesWindowsTest)
#include "worked_examples_windows_test.moc"

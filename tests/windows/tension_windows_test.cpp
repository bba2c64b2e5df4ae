// The tension path window (clause 10-2-2-5): holes added, edited and deleted
// as a user does, "Calculate An" with the worked examples, the refusals, the
// drawing and the critical path dialog, and the language switch. The numbers
// are the hand calculations of tests/core/tension_net_area_test.cpp.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <qcustomplot.h>

#include "calculators/tension/SteelTensionPathAnalysis_GA.h"
#include "framework/chart/chart_view.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using kelvaron::calc::tension::steel_tension_path_analysis_ga::CriticalPathDialog;
using kelvaron::calc::tension::steel_tension_path_analysis_ga::SteelTensionPathAnalysis_GA;
using kelvaron::test::DialogRecorder;
using kelvaron::ui::BoxKind;

namespace {

// With KELVARON_SHOTS set to a folder, saves a picture of the window there to look at.
void save_shot(QWidget* w, const QString& name)
{
    // Without the variable the helper returns before showing or waiting, so an ordinary run writes
    // no picture and loses no time.
    if (!qEnvironmentVariableIsSet("KELVARON_SHOTS")) return;
    w->showNormal();
    w->resize(1366, 740);
    // The wait runs the event loop, so that the resize and the repaint are processed before grab()
    // takes the picture.
    QTest::qWait(300);
    w->grab().save(QString::fromLocal8Bit(qgetenv("KELVARON_SHOTS")) + "/" + name);
}

using Rows = std::vector<QStringList>;

// One hole as the text to type, not as numbers, so a test decides exactly what the input fields
// receive, such as "100.01" just past the edge.
struct Hole {
    QString x, y, d;
};

// Goes through the same fields and button as a user, so the window's own checks decide whether the
// hole is kept. The plate fields are left as they stand, and a refusal shows only in the recorded
// dialogs; a test that expects success has to check those or the list.
void add_hole(SteelTensionPathAnalysis_GA& w, const Hole& h)
{
    test::type_into(&w, "x_coord_edit", h.x);
    test::type_into(&w, "y_coord_edit", h.y);
    test::type_into(&w, "hole_diameter_edit", h.d);
    test::click(&w, "add_hole_button");
}

// The order matters: a hole's place in the vector gives its number in the list ("Hole 1" is the
// first) and the index by which a path refers to it.
void add_holes(SteelTensionPathAnalysis_GA& w, const std::vector<Hole>& holes)
{
    for (const Hole& h : holes) add_hole(w, h);
}

// Reads the displayed text, so comparisons cover the numbering and the two decimals as well as the
// values.
QStringList items(const QListWidget* list)
{
    QStringList s;
    for (int i = 0; i < list->count(); ++i) s << list->item(i)->text();
    return s;
}

// Both helpers return the cells as shown, so the expected rows must match the formatting too: a
// net area of 500 is "500.00", while a column with nothing left is "0".
Rows path_rows(const SteelTensionPathAnalysis_GA& w) { return test::table_rows(w.results_table); }
Rows pn_rows(const SteelTensionPathAnalysis_GA& w) { return test::table_rows(w.pn_table); }

// What a canvas shows: its curves by colour, circles, rectangles, legend.
struct Drawn {
    // After a calculation yellow counts the critical path and magenta the direct paths, one for
    // each column of holes; rectangles is the plate and circles the holes.
    int yellow = 0, magenta = 0, circles = 0, rectangles = 0;
    bool legend = false;
    QStringList names;
};
// Takes a snapshot by value. It does not follow later changes, so call it again after each click,
// and it may outlive the dialog whose canvas it was read from.
Drawn drawn(const ui::ChartView* view)
{
    Drawn d;
    for (int i = 0; i < view->plot->plottableCount(); ++i) {
        auto* p = view->plot->plottable(i);
        // QColor compares exactly, alpha included, so a curve drawn in a slightly different or
        // translucent yellow would not be counted.
        if (p->pen().color() == QColor(Qt::yellow)) ++d.yellow;
        if (p->pen().color() == QColor(Qt::magenta)) ++d.magenta;
        d.names << p->name();
    }
    // QCustomPlot keeps curves as plottables and shapes as items in two separate lists, hence the
    // second loop. The casts pick out ellipses and rectangles and pass over other kinds of item.
    for (int i = 0; i < view->plot->itemCount(); ++i) {
        if (qobject_cast<QCPItemEllipse*>(view->plot->item(i))) ++d.circles;
        if (qobject_cast<QCPItemRect*>(view->plot->item(i))) ++d.rectangles;
    }
    d.legend = view->legend_shown();
    return d;
}

// The worked example: h 80, t 10, holes 20 at (20, 60) and (60, 20).
const std::vector<Hole> kWorked{{"20", "60", "20"}, {"60", "20", "20"}};

}  // namespace

// Lets these two types travel as test data through addColumn and QFETCH. The macro specialises a
// Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<Hole>)
Q_DECLARE_METATYPE(Rows)

class TensionWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot once before the other tests, so the program folder is set before the
    // first window is built.
    void initTestCase() { set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    void at_start_english_placeholders_and_the_empty_plate()
    {
        // Declared ahead of the window here and in the tests below: locals are destroyed in
        // reverse order, so the recorder is in place while the window is built and still there
        // while it is torn down.
        DialogRecorder dialogs;
        // This test opens the window by its registry key, where the others construct the class
        // directly. The cast below therefore also proves that the key leads to this class, and it
        // must succeed before w is used.
        std::unique_ptr<QMainWindow> m(
            create_window({"Tension", "SteelTensionPathAnalysis_GA", "SteelTensionPathAnalysis_GA"}));
        auto* w = qobject_cast<SteelTensionPathAnalysis_GA*>(m.get());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Steel Tension Path Analysis (GA)"));
        QCOMPARE(w->language_combo->currentText(), QString("English"));
        QCOMPARE(w->labels["plate_width"]->text(), QString("Plate Width (mm):"));
        QCOMPARE(w->findChild<QLineEdit*>("plate_height_edit")->text(), QString("80"));
        QCOMPARE(w->findChild<QLineEdit*>("hole_diameter_edit")->text(), QString("16"));
        // The typed width is the one deducted: the nominal hole plus 2 mm,
        // as the label and the guide picture above the drawing say.
        QCOMPARE(w->labels["hole_diameter"]->text(), QString("Width Deducted = Nominal Hole + 2 (mm):"));
        // isHidden() asks about the label's own state. isVisible() would also be false merely
        // because the window itself is not on screen.
        QVERIFY(w->guide_image && !w->guide_image->isHidden());
        QVERIFY(!w->guide_image->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(w->findChild<QLineEdit*>("num_holes_edit")->isReadOnly());
        QCOMPARE(w->calculate_button->text(), QString("Calculate An"));
        for (const char* b : {"calculate_button", "add_hole_button", "edit_hole_button", "delete_hole_button",
                              "show_critical_path_button"})
            QVERIFY2(test::enabled(w, b), b);
        QCOMPARE(test::table_headers(w->results_table),
                 (QStringList{"Path Type", "Net Area (mm²)", "Gross Area (mm²)", "Correction Term (mm)"}));
        // The placeholder row. Tests of a refused first calculation compare against the same row
        // to show that the table was not touched.
        QCOMPARE(path_rows(*w), (Rows{{"Critical Path", "0", "0", "0"}}));
        QCOMPARE(test::table_headers(w->pn_table), (QStringList{"Parameter", "Value (kN)", "Governing Path"}));
        QCOMPARE(pn_rows(*w), (Rows{{"Pn1 = Fy * Ag", "", ""}, {"Pn2 = Fu * min(An)", "", ""},
                                    {"Pn = min(Pn1, Pn2)", "", ""}}));
        QCOMPARE(w->result_label->text(), QString("Min Net Area (An):"));
        // Before any hole is typed the canvas holds the plate outline alone.
        const Drawn d = drawn(w->canvas);
        QCOMPARE(d.rectangles, 1);
        QCOMPARE(d.circles, 0);
        QVERIFY(!d.legend);
        QVERIFY(dialogs.messages.empty());
    }

    void calculate_without_holes_is_refused()
    {
        DialogRecorder dialogs;
        SteelTensionPathAnalysis_GA w;
        test::click(&w, "calculate_button");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("Error"));
        QCOMPARE(dialogs.last().text, QString("At least one hole is required for calculation!"));
        QCOMPARE(path_rows(w), (Rows{{"Critical Path", "0", "0", "0"}}));
        // No evaluation is stored after the refusal, so nothing is left that could be taken for a
        // result.
        QVERIFY(!w.evaluation);
    }

    void holes_on_the_edges_are_added_and_one_beyond_is_refused()
    {
        DialogRecorder dialogs;
        SteelTensionPathAnalysis_GA w;
        // The limits are inclusive and apply to the centre only. With the default 100 by 80 plate,
        // a hole at (100, 80) is accepted although its radius of 9 reaches past both edges.
        add_hole(w, {"100", "80", "18"});
        add_hole(w, {"0", "0", "20"});
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(items(w.hole_list), (QStringList{"Hole 1: x=100.00, y=80.00, d=18.00 mm",
                                                  "Hole 2: x=0.00, y=0.00, d=20.00 mm"}));
        QCOMPARE(w.findChild<QLineEdit*>("num_holes_edit")->text(), QString("2"));
        // X and Y go back to 0, the diameter keeps its text.
        QCOMPARE(w.findChild<QLineEdit*>("x_coord_edit")->text(), QString("0"));
        QCOMPARE(w.findChild<QLineEdit*>("y_coord_edit")->text(), QString("0"));
        QCOMPARE(w.findChild<QLineEdit*>("hole_diameter_edit")->text(), QString("20"));
        QCOMPARE(drawn(w.canvas).circles, 2);

        // One hundredth of a millimetre past the width of 100 is enough to be refused; the y of 40
        // is valid, so x alone is the cause.
        add_hole(w, {"100.01", "40", "18"});
        QCOMPARE(dialogs.last().text, QString("Coordinates must be within plate boundaries!"));
        // The list on screen and the stored holes are counted separately, since a refusal that
        // changed just one of them would leave them out of step.
        QCOMPARE(w.hole_list->count(), 2);
        QCOMPARE(w.holes.size(), std::size_t(2));
    }

    // Each row spoils one field and names it without the "_edit" ending, which the test appends.
    // The values -0.01 and 80.01 sit just outside the range 0 to 80 that is allowed for y.
    void refused_inputs_change_nothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << "plate_thickness" << "abc" << "Please enter valid numeric values!";
        QTest::newRow("empty") << "fu" << "" << "Please enter valid numeric values!";
        QTest::newRow("zero height") << "plate_height" << "0" << "Plate dimensions and thickness must be positive!";
        QTest::newRow("negative thickness") << "plate_thickness" << "-1"
                                            << "Plate dimensions and thickness must be positive!";
        QTest::newRow("zero Fy") << "fy" << "0" << "Fy and Fu must be positive!";
        QTest::newRow("zero diameter") << "hole_diameter" << "0" << "Hole diameter must be positive!";
        QTest::newRow("negative y") << "y_coord" << "-0.01" << "Coordinates must be within plate boundaries!";
        QTest::newRow("y above h") << "y_coord" << "80.01" << "Coordinates must be within plate boundaries!";
    }
    void refused_inputs_change_nothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        DialogRecorder dialogs;
        SteelTensionPathAnalysis_GA w;
        add_hole(w, {"20", "40", "16"});
        // A valid new width typed before the refused field is not kept either.
        test::type_into(&w, "plate_width_edit", "50");
        // Both 10 and 30 lie inside the plate at the old width of 100 and at the typed 50, so the
        // field under test is the only possible reason for the refusal.
        test::type_into(&w, "x_coord_edit", "10");
        test::type_into(&w, "y_coord_edit", "30");
        // Typed last so that it wins: in the y_coord rows it replaces the 30 entered above.
        test::type_into(&w, field + "_edit", text);
        dialogs.clear();
        test::click(&w, "add_hole_button");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().title, QString("Error"));
        QCOMPARE(dialogs.last().text, message);
        QCOMPARE(w.holes.size(), std::size_t(1));
        // The typed 50 must not reach the stored width: the inputs are accepted together or not at
        // all.
        QCOMPARE(w.plate_width, 100.0);
        // A successful add sets X back to 0, so a remaining 10 shows that the refused click left
        // the user's typing alone for correction.
        QCOMPARE(w.findChild<QLineEdit*>("x_coord_edit")->text(), QString("10"));
    }

    void edit_and_delete_need_a_selected_hole()
    {
        DialogRecorder dialogs;
        SteelTensionPathAnalysis_GA w;
        // An empty list has its own message, different from the one for holes without a selection,
        // so both cases are tried for the refusal.
        test::click(&w, "edit_hole_button");
        QCOMPARE(dialogs.last().text, QString("No holes available to edit or delete!"));
        test::click(&w, "delete_hole_button");
        QCOMPARE(dialogs.last().text, QString("No holes available to edit or delete!"));
        add_holes(w, {{"10", "10", "16"}, {"20", "20", "18"}, {"30", "30", "20"}});
        // Qt keeps the selection apart from the current row. Clearing it makes sure that nothing
        // is selected, whatever adding the holes left behind.
        w.hole_list->clearSelection();
        dialogs.clear();
        test::click(&w, "edit_hole_button");
        QCOMPARE(dialogs.last().text, QString("Please select a hole to edit or delete!"));

        // Edit the second hole: replaced under its number, X and Y back to 0.
        w.hole_list->setCurrentRow(1);
        // Rows count from 0 and hole numbers from 1, so the row 1 chosen above is "Hole 2".
        test::type_into(&w, "x_coord_edit", "50");
        test::type_into(&w, "y_coord_edit", "60");
        test::type_into(&w, "hole_diameter_edit", "22");
        test::click(&w, "edit_hole_button");
        QCOMPARE(w.hole_list->item(1)->text(), QString("Hole 2: x=50.00, y=60.00, d=22.00 mm"));
        QCOMPARE(w.findChild<QLineEdit*>("x_coord_edit")->text(), QString("0"));

        // Delete the first of three: the others are numbered 1 and 2.
        w.hole_list->setCurrentRow(0);
        test::click(&w, "delete_hole_button");
        QCOMPARE(items(w.hole_list), (QStringList{"Hole 1: x=50.00, y=60.00, d=22.00 mm",
                                                  "Hole 2: x=30.00, y=30.00, d=20.00 mm"}));
        QCOMPARE(w.findChild<QLineEdit*>("num_holes_edit")->text(), QString("2"));
        // Three holes less one: the drawing follows the list at once, without a calculation.
        QCOMPARE(drawn(w.canvas).circles, 2);
    }

    // Each row gives the holes in typing order, then the exact text of both tables and of the
    // result label. The correction term is s²/(4g) for each slanted leg: the staggered pair has s
    // = 40 and g = 40, so 1600 / 160 = 10, and the zig-zag has two legs of 20 by 20, so 5 + 5 =
    // 10. Direct columns show "N/A" because they have no slanted leg, while a chain of a single
    // hole shows "0".
    void worked_examples_data()
    {
        QTest::addColumn<std::vector<Hole>>("holes");
        QTest::addColumn<Rows>("paths");
        QTest::addColumn<Rows>("pn");
        QTest::addColumn<QString>("label");
        // 10 (80 - 40 + 10) = 500; columns 10 (80 - 20) = 600;
        // Pn1 = 240 * 800 / 1000 = 192, Pn2 = 370 * 500 / 1000 = 185.
        QTest::newRow("staggered pair")
            << kWorked
            << Rows{{"Critical Path (GA)", "500.00", "800.00", "10.00"},
                    {"Direct Column 1", "600.00", "800.00", "N/A"},
                    {"Direct Column 2", "600.00", "800.00", "N/A"}}
            << Rows{{"Pn1 = Fy * Ag", "192.00 kN", ""},
                    {"Pn2 = Fu * min(An)", "185.00 kN", "Critical Path (GA)"},
                    {"Pn = min(Pn1, Pn2)", "185.00 kN", ""}}
            << "Min Net Area (An): 500.00 mm² (Critical Path (GA)), Pn: 185.00 kN";
        // The zig-zag (0,60) (20,40) (0,20): 10 (80 - 66 + 10) = 240; column 1
        // 10 (80 - 44) = 360, column 2 580; Pn2 = 370 * 240 / 1000 = 88.8.
        QTest::newRow("zig-zag back to column 1")
            << std::vector<Hole>{{"0", "20", "22"}, {"0", "60", "22"}, {"20", "40", "22"}}
            << Rows{{"Critical Path (GA)", "240.00", "800.00", "10.00"},
                    {"Direct Column 1", "360.00", "800.00", "N/A"},
                    {"Direct Column 2", "580.00", "800.00", "N/A"}}
            << Rows{{"Pn1 = Fy * Ag", "192.00 kN", ""},
                    {"Pn2 = Fu * min(An)", "88.80 kN", "Critical Path (GA)"},
                    {"Pn = min(Pn1, Pn2)", "88.80 kN", ""}}
            << "Min Net Area (An): 240.00 mm² (Critical Path (GA)), Pn: 88.80 kN";
        // Columns entered out of order: x 60 (d 20) is column 2 and governs
        // with 600 against column 1's 10 (80 - 16) = 640; one hole each, the
        // search's best single hole ties with column 2, which keeps governing.
        QTest::newRow("columns out of order")
            << std::vector<Hole>{{"60", "40", "20"}, {"20", "40", "16"}}
            << Rows{{"Critical Path (GA)", "600.00", "800.00", "0"},
                    {"Direct Column 1", "640.00", "800.00", "N/A"},
                    {"Direct Column 2", "600.00", "800.00", "N/A"}}
            << Rows{{"Pn1 = Fy * Ag", "192.00 kN", ""},
                    {"Pn2 = Fu * min(An)", "222.00 kN", "Direct Column 2"},
                    {"Pn = min(Pn1, Pn2)", "192.00 kN", ""}}
            << "Min Net Area (An): 600.00 mm² (Direct Column 2), Pn: 192.00 kN";
        // One column whose holes exceed the height: 10 (80 - 90) -> "0", Pn 0.
        QTest::newRow("holes filling a column")
            << std::vector<Hole>{{"30", "20", "50"}, {"30", "60", "40"}}
            << Rows{{"Direct Column 1", "0", "800.00", "N/A"}}
            << Rows{{"Pn1 = Fy * Ag", "192.00 kN", ""},
                    {"Pn2 = Fu * min(An)", "0.00 kN", "Direct Column 1"},
                    {"Pn = min(Pn1, Pn2)", "0.00 kN", ""}}
            << "Min Net Area (An): 0.00 mm² (Direct Column 1), Pn: 0.00 kN";
    }
    void worked_examples()
    {
        QFETCH(std::vector<Hole>, holes);
        QFETCH(Rows, paths);
        QFETCH(Rows, pn);
        QFETCH(QString, label);
        // A new window for each row, so the plate starts from its defaults and no hole or result
        // carries over from the row before.
        DialogRecorder dialogs;
        SteelTensionPathAnalysis_GA w;
        add_holes(w, holes);
        test::click(&w, "calculate_button");
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(path_rows(w), paths);
        QCOMPARE(pn_rows(w), pn);
        QCOMPARE(w.result_label->text(), label);
    }

    void the_least_chain_governs_below_a_poor_search()
    {
        // A search that returns one hole only (600): the exact chain of 500
        // shows under it and governs; the drawing and the dialog show it.
        DialogRecorder dialogs;
        SteelTensionPathAnalysis_GA w;
        // path_search is the hook through which a test replaces the search; it has to be set
        // before the click on calculate. The index list {0} keeps just the first hole, (20, 60),
        // so the net area is 10 (80 - 20) = 600 without a correction. Building the path with
        // staggered_path keeps its figures consistent with the holes.
        w.path_search = [](const std::vector<tension::PlateHole>& holes, double t, double h) {
            tension::PathSearch s;
            s.outcome = tension::SearchOutcome::Found;
            s.path = tension::staggered_path(holes, {0}, t, h);
            return s;
        };
        add_holes(w, kWorked);
        test::click(&w, "calculate_button");
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(path_rows(w), (Rows{{"Critical Path (GA)", "600.00", "800.00", "0"},
                                     {"Critical Path (Exact Search)", "500.00", "800.00", "10.00"},
                                     {"Direct Column 1", "600.00", "800.00", "N/A"},
                                     {"Direct Column 2", "600.00", "800.00", "N/A"}}));
        // Row 1 is the Pn2 row. The value follows the exact chain, 370 * 500 / 1000 = 185, and not
        // the 600 that the search returned.
        QCOMPARE(pn_rows(w)[1], (QStringList{"Pn2 = Fu * min(An)", "185.00 kN", "Critical Path (Exact Search)"}));
        QVERIFY(drawn(w.canvas).names.contains("Critical Path (Exact Search)"));
        Drawn seen;
        // The canvas is read while the dialog is being handled, and the result is copied into
        // seen, so the checks below do not touch the dialog afterwards.
        dialogs.on_dialog = [&](QDialog* d) { seen = drawn(qobject_cast<CriticalPathDialog*>(d)->canvas); };
        test::click(&w, "show_critical_path_button");
        // Two chains are in the table, but the dialog draws a single yellow path, and the next
        // check shows that it is the governing one.
        QCOMPARE(seen.yellow, 1);
        QVERIFY(seen.names.contains("Critical Path (Exact Search)"));
    }

    void a_failing_search_reports_and_the_columns_go_on()
    {
        DialogRecorder dialogs;
        SteelTensionPathAnalysis_GA w;
        w.path_search = [](const std::vector<tension::PlateHole>&, double, double) -> tension::PathSearch {
            // The exception must not escape from the click. Its what() text is expected after
            // "Error in GA: " in the box, and the calculation then carries on with the direct
            // columns.
            throw std::runtime_error("out of memory");
        };
        // Two holes at one height: no chain lies below the columns.
        add_holes(w, {{"20", "40", "20"}, {"60", "40", "20"}});
        test::click(&w, "calculate_button");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("Error"));
        QCOMPARE(dialogs.last().text, QString("Error in GA: out of memory"));
        // The GA row falls back to the gross area, 10 * 80 = 800, with no hole deducted. The
        // columns give 10 (80 - 20) = 600, so Pn2 = 370 * 600 / 1000 = 222, and the governing name
        // records that the search failed.
        QCOMPARE(path_rows(w).front(), (QStringList{"Critical Path (GA)", "800.00", "800.00", "0"}));
        QCOMPARE(pn_rows(w)[1], (QStringList{"Pn2 = Fu * min(An)", "222.00 kN", "Direct (GA Failed)"}));
    }

    void the_drawing_shows_the_paths_after_calculate()
    {
        DialogRecorder dialogs;
        SteelTensionPathAnalysis_GA w;
        add_holes(w, kWorked);
        Drawn d = drawn(w.canvas);
        // Adding holes draws circles but no paths; those appear with a calculation.
        QCOMPARE(d.yellow + d.magenta, 0);
        test::click(&w, "calculate_button");
        d = drawn(w.canvas);
        QCOMPARE(d.rectangles, 1);
        QCOMPARE(d.circles, 2);
        QCOMPARE(d.yellow, 1);
        // One direct path for each distinct x, here 20 and 60.
        QCOMPARE(d.magenta, 2);
        QVERIFY(d.legend);
        QVERIFY(d.names.contains("Critical Path (GA)"));
        QVERIFY(d.names.contains("Direct Path Column 2"));
        // Equal scaling: one millimetre as long on both axes.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Lets pending layout events settle; the replot after it then brings the axis rectangle
        // and the ranges up to date with the final size before they are measured.
        QTest::qWait(20);
        w.canvas->plot->replot();
        const QRect area = w.canvas->plot->axisRect()->rect();
        // Millimetres per pixel along each axis. Their ratio must be 1, or round holes would look
        // oval and the slant of a path would mislead.
        const double x_scale = w.canvas->plot->xAxis->range().size() / area.width();
        const double y_scale = w.canvas->plot->yAxis->range().size() / area.height();
        QVERIFY2(std::abs(x_scale / y_scale - 1.0) < 1e-6, qPrintable(QString::number(x_scale / y_scale)));
        // At least 10 mm must stay free around the 100 by 80 plate. The checks are one-sided
        // because equal scaling widens one axis further, depending on the shape of the canvas.
        QVERIFY(w.canvas->plot->xAxis->range().lower <= -10.0 && w.canvas->plot->xAxis->range().upper >= 110.0);
        QVERIFY(w.canvas->plot->yAxis->range().lower <= -10.0 && w.canvas->plot->yAxis->range().upper >= 90.0);
    }

    void the_critical_path_dialog()
    {
        DialogRecorder dialogs;
        SteelTensionPathAnalysis_GA w;
        // Nothing has been calculated yet, so a message appears and the dialog itself does not
        // open.
        test::click(&w, "show_critical_path_button");
        QCOMPARE(dialogs.last().text, QString("Please calculate paths first!"));
        QVERIFY(dialogs.dialogs_shown.isEmpty());

        // Overwritten whenever the dialog opens. If it did not open, seen would still hold the
        // values of the time before.
        Drawn seen;
        // A failed check inside the handler returns from the lambda alone; Qt Test records the
        // failure, but the test function goes on.
        dialogs.on_dialog = [&](QDialog* d) {
            auto* dialog = qobject_cast<CriticalPathDialog*>(d);
            QVERIFY(dialog);
            QCOMPARE(dialog->size(), QSize(600, 400));
            // isVisibleTo() tells whether the toolbar would show if the dialog did, so the answer
            // does not depend on the dialog being on screen.
            QVERIFY(!dialog->canvas->toolbar->isVisibleTo(dialog));
            seen = drawn(dialog->canvas);
        };
        // One column: plate and holes only, no legend, no warning.
        add_hole(w, {"30", "40", "16"});
        test::click(&w, "calculate_button");
        dialogs.clear();
        test::click(&w, "show_critical_path_button");
        QCOMPARE(dialogs.dialogs_shown, QStringList{"Critical Path"});
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(seen.circles, 1);
        QCOMPARE(seen.yellow + seen.magenta, 0);
        QVERIFY(!seen.legend);

        // The worked example: the path with its legend, no direct paths.
        w.hole_list->setCurrentRow(0);
        // Removes the hole at (30, 40), the only one, so that the worked pair becomes holes 1 and
        // 2 and no third column joins in.
        test::click(&w, "delete_hole_button");
        add_holes(w, kWorked);
        test::click(&w, "calculate_button");
        dialogs.clear();
        test::click(&w, "show_critical_path_button");
        QCOMPARE(seen.yellow, 1);
        QCOMPARE(seen.magenta, 0);
        QVERIFY(seen.legend);
        QVERIFY(dialogs.messages.empty());

        // A hole added on the bottom edge under the path's end: the stored
        // path cuts it uncounted, so it is no longer drawn, the dialog shows
        // no path and the warning follows; the tables stay.
        const Rows before = path_rows(w);
        // The new hole shares x = 60 with the second hole of the pair, so it starts no new column
        // and the count of direct paths stays at 2.
        add_hole(w, {"60", "0", "20"});
        QCOMPARE(drawn(w.canvas).yellow, 0);
        QCOMPARE(drawn(w.canvas).magenta, 2);
        dialogs.clear();
        test::click(&w, "show_critical_path_button");
        // The dialog still opens, with the path left out, and exactly one warning box comes with
        // it.
        QCOMPARE(seen.yellow, 0);
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().kind, BoxKind::Warning);
        QCOMPARE(dialogs.last().title, QString("Warning"));
        QCOMPARE(dialogs.last().text,
                 QString("Critical Path contains invalid connections (same column or horizontal line)!"));
        // The tables keep the figures of the last calculation: adding a hole does not recalculate,
        // so they describe the plate without it.
        QCOMPARE(path_rows(w), before);
    }

    void calculate_checks_every_hole_against_the_plate()
    {
        DialogRecorder dialogs;
        SteelTensionPathAnalysis_GA w;
        add_holes(w, kWorked);
        test::click(&w, "calculate_button");
        const Rows before = path_rows(w);
        // A narrower plate leaves the hole at x 60 outside: refused, nothing kept.
        test::type_into(&w, "plate_width_edit", "50");
        // Cleared so that the next message read is certain to come from the coming click.
        dialogs.clear();
        test::click(&w, "calculate_button");
        QCOMPARE(dialogs.last().text, QString("Coordinates must be within plate boundaries!"));
        // The holes are checked against the typed 50 before it is stored, so the refusal leaves
        // the old width and the earlier results in agreement.
        QCOMPARE(w.plate_width, 100.0);
        QCOMPARE(path_rows(w), before);
        // A thicker plate: 20 (80 - 40 + 10) = 1000.
        test::type_into(&w, "plate_width_edit", "100");
        test::type_into(&w, "plate_thickness_edit", "20");
        test::click(&w, "calculate_button");
        // The gross area doubles as well, 20 * 80 = 1600. The holes were not typed again: they are
        // taken over with the new thickness.
        QCOMPARE(path_rows(w).front(), (QStringList{"Critical Path (GA)", "1000.00", "1600.00", "10.00"}));
        QCOMPARE(w.plate_thickness, 20.0);
    }

    void huge_values_are_refused_with_a_box()
    {
        DialogRecorder dialogs;
        SteelTensionPathAnalysis_GA w;
        add_holes(w, kWorked);
        // Each value alone is a valid positive double and passes the input checks, but 1e300 *
        // 1e300 exceeds the largest double of about 1.8e308 and becomes infinite. The holes are
        // added first, while the plate still has its normal size.
        test::type_into(&w, "plate_height_edit", "1e300");
        test::type_into(&w, "plate_thickness_edit", "1e300");
        dialogs.clear();
        test::click(&w, "calculate_button");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text, QString("The result is not a finite number; please check the plate values!"));
        QCOMPARE(path_rows(w), (Rows{{"Critical Path", "0", "0", "0"}}));
    }

    void switching_to_persian_after_an_evaluation()
    {
        DialogRecorder dialogs;
        SteelTensionPathAnalysis_GA w;
        add_holes(w, kWorked);
        test::click(&w, "calculate_button");
        // Kept to show that a language switch leaves the result rows alone: the names in them
        // belong to the evaluation that made them.
        const Rows english = path_rows(w);
        // Item 0 is English and item 1 Persian.
        test::choose(&w, "language_combo", 1);
        QCOMPARE(w.language, QString("fa"));
        QCOMPARE(w.windowTitle(), QString("تحلیل مسیر کشش فولاد (GA)"));
        // The zero-width non-joiner is written as an escape because it is invisible in an editor;
        // without it the comparison with the label would fail.
        QCOMPARE(w.labels["num_holes"]->text(), QString("تعداد سوراخ\u200cها:"));
        QCOMPARE(w.labels["hole_diameter"]->text(), QString("عرض کسرشده = سوراخ اسمی + 2 (mm):"));
        QCOMPARE(w.hole_list_label->text(), QString("لیست سوراخ\u200cها:"));
        QCOMPARE(w.calculate_button->text(), QString("محاسبه An"));
        QCOMPARE(test::table_headers(w.results_table).front(), QString("نوع مسیر"));
        QCOMPARE(test::table_headers(w.pn_table).back(), QString("مسیر حاکم"));
        // The hole lines are built again in the new language, with the number, the coordinates and
        // the diameter unchanged.
        QCOMPARE(w.hole_list->item(0)->text(), QString("سوراخ 1: x=20.00, y=60.00, d=20.00 mm"));
        // The frame turns Persian, the governing name keeps its language.
        QCOMPARE(w.result_label->text(),
                 QString("حداقل مساحت خالص (An): 500.00 mm² (Critical Path (GA)), Pn: 185.00 kN"));
        QCOMPARE(path_rows(w), english);
        // The next evaluation names its rows in Persian.
        test::click(&w, "calculate_button");
        QCOMPARE(path_rows(w).front().front(), QString("مسیر بحرانی (GA)"));
        QCOMPARE(pn_rows(w)[1][2], QString("مسیر بحرانی (GA)"));
        test::choose(&w, "language_combo", 0);
        QCOMPARE(w.language, QString("en"));
        // The same rule in the other direction: an English frame around the Persian name from the
        // last evaluation, until the next one is run.
        QCOMPARE(w.result_label->text(), QString("Min Net Area (An): 500.00 mm² (مسیر بحرانی (GA)), Pn: 185.00 kN"));
        QVERIFY(dialogs.messages.empty());
    }

    void the_window_fits_a_small_screen_in_both_languages()
    {
        DialogRecorder dialogs;
        SteelTensionPathAnalysis_GA w;
        add_holes(w, kWorked);
        test::click(&w, "calculate_button");
        for (int item : {0, 1}) {
            test::choose(&w, "language_combo", item);
            // Switching the language changes the lengths of the texts. Activating the layout
            // recomputes it at once, so the minimum size read next belongs to the new language and
            // not to the one before.
            w.centralWidget()->layout()->activate();
            QVERIFY2(w.minimumSizeHint().width() <= 1366, qPrintable(QString::number(w.minimumSizeHint().width())));
        }
        // The loop ends on item 1, so the saved picture shows the Persian window.
        save_shot(&w, "tension_path_worked.png");
    }
};

// Supplies main() with the application object that widgets need and runs the private slots as
// tests. The .moc include after it is required because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TensionWindowsTest)
#include "tension_windows_test.moc"

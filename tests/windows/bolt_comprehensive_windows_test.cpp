// The comprehensive bolt-connection calculator and its plate-strength window,
// driven as a user drives them: the fresh window, the hole editor's edges,
// the worked layout with its summary and two-sheet workbook, choices kept
// across a language switch, the plate button, and the plate window's
// sample plate, zig-zag, consumed section and failed search.
#include <QDir>
#include <QComboBox>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>
#include <tuple>
#include <QTest>
#include <memory>

#include "calculators/bolted/multy_code_simple/BoltConnectionAnalyzer.h"
#include "calculators/bolted/multy_code_simple/PlateStrengthChecker.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using kelvaron::calc::bolted::multy_code_simple::bolt_connection_analyzer::BoltConnectionAnalyzer;
using kelvaron::calc::bolted::multy_code_simple::plate_strength_checker::PlateStrengthChecker;
using kelvaron::calc::bolted::multy_code_simple::plate_strength_checker::PlateValues;
using kelvaron::test::choose;
using kelvaron::test::click;
using kelvaron::test::DialogRecorder;
using kelvaron::test::read_workbook;
using kelvaron::test::table_headers;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;
using kelvaron::test::save_shot;
using kelvaron::ui::BoxKind;
namespace core = kelvaron::bolted;

namespace {

// Whether the registry makes the window `name` of this folder.
bool registered(const char* name)
{
    const std::unique_ptr<QMainWindow> made(kelvaron::create_window({"Connection/Bolt/MultyCode-simple", name, name}));
    return made != nullptr;
}

bool shown(QWidget* w, const char* name)
{
    QWidget* child = w->findChild<QWidget*>(name);
    return child && !child->isHidden();
}

void add_hole(QWidget* w, const QString& x, const QString& y)
{
    type_into(w, "x_coord_edit", x);
    type_into(w, "y_coord_edit", y);
    click(w, "add_hole_button");
}

// The worked layout: plate 200 x 100 x 10, Fu 400, Fub 1000, two M20
// standard holes at (40, 50) and (120, 50), bearing, high-strength, threads
// excluded, F 100 kN along X.
void type_worked_layout(BoltConnectionAnalyzer& w)
{
    type_into(&w, "width_edit", "200");
    type_into(&w, "height_edit", "100");
    choose(&w, "bolt_type_combo", 1);
    choose(&w, "thread_status_combo", 1);
    choose(&w, "hole_diameter_combo", 1);  // 20
    add_hole(&w, "40", "50");
    add_hole(&w, "120", "50");
}

QString summary_of(const BoltConnectionAnalyzer& w) { return w.result_label->text(); }

// The plate rectangle and the hole circles of the drawing, in scene units.
QRectF plate_rect(const BoltConnectionAnalyzer& w)
{
    for (QGraphicsItem* item : w.scene->items())
        if (auto* r = qgraphicsitem_cast<QGraphicsRectItem*>(item)) return r->rect();
    return {};
}

std::vector<QRectF> hole_rects(const BoltConnectionAnalyzer& w)
{
    std::vector<QRectF> out;
    for (QGraphicsItem* item : w.scene->items(Qt::AscendingOrder))
        if (auto* e = qgraphicsitem_cast<QGraphicsEllipseItem*>(item)) out.push_back(e->rect());
    return out;
}

// A search that always fails.
kelvaron::bolted::GeneticPath failing_search(const std::vector<core::PlateHole>&, double, double)
{
    throw std::runtime_error("boom");
}

}  // namespace

class BoltComprehensiveWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    void the_fresh_window()
    {
        DialogRecorder dialogs;
        QVERIFY(registered("BoltConnectionAnalyzer"));

        BoltConnectionAnalyzer w;
        QCOMPARE(w.windowTitle(), QString("تحلیل اتصال پیچی"));
        QCOMPARE(w.labels["tb"]->text(), QString("T_b (kN): 91.00 kN"));
        QCOMPARE(plate_rect(w), QRectF(0, 0, 400, 200));  // 100 x 50 at 4 units per mm
        QCOMPARE(w.export_excel_button->property("colour").toString(), QString("#DC2626"));
        for (const char* hidden : {"bolt_standard_combo", "tb_label", "surface_class_combo",
                                   "filler_plate_status_combo", "slip_plane_count_edit", "hole_orientation_combo",
                                   "custom_diameter_edit"})
            QVERIFY2(!shown(&w, hidden), hidden);
        QCOMPARE(w.result_table->rowCount(), 1);
        QCOMPARE(w.calc_table->rowCount(), 1);
        // Two tables and no more: the spacing rows and the strength rows.
        QCOMPARE(w.findChildren<QTableWidget*>().size(), 2);
        QCOMPARE(w.result_label->text(), QString("سوراخ\u200cها و نیرو را وارد کرده و روی Calculate کلیک کنید."));
        QVERIFY(dialogs.messages.empty());
        choose(&w, "connection_type_combo", 2);
        QVERIFY(shown(&w, "tb_label"));
        QVERIFY(shown(&w, "slip_plane_count_edit"));
        // A490 at 16 mm: 114 kN from the table.
        choose(&w, "bolt_standard_combo", 1);
        QCOMPARE(w.labels["tb"]->text(), QString("T_b (kN): 114.00 kN"));
        // A custom 18 mm has no table row: 0.55 x 1000 x pi x 81 / 1000 = 139.96.
        choose(&w, "hole_diameter_combo", 5);
        type_into(&w, "custom_diameter_edit", "18");
        QCOMPARE(w.labels["tb"]->text(), QString("T_b (kN): 139.96 kN"));
        // Fub alone does not update it; the next change of standard does:
        // 0.55 x 800 x pi x 81 / 1000 = 111.97.
        type_into(&w, "bolt_fu_edit", "800");
        QCOMPARE(w.labels["tb"]->text(), QString("T_b (kN): 139.96 kN"));
        choose(&w, "bolt_standard_combo", 0);
        QCOMPARE(w.labels["tb"]->text(), QString("T_b (kN): 111.97 kN"));
        save_shot(&w, "bolt_comprehensive_fresh.png");
    }

    void the_hole_editor_edges_data()
    {
        QTest::addColumn<QString>("diameter");  // "" : the list's 16
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("refusal");   // "" : accepted
        QTest::addColumn<QString>("listed");
        const QString outside = "Hole coordinates must be inside the plate.";
        const QString invalid = "Please enter valid positive values.";
        QTest::newRow("x at the width") << "" << "100" << "25" << "" << "Hole 1: x=100.00, y=25.00, db=16.00 mm, Standard, N/A";
        QTest::newRow("x 0.01 past the width") << "" << "100.01" << "25" << outside << "";
        QTest::newRow("x 0.01 below 0") << "" << "-0.01" << "25" << outside << "";
        QTest::newRow("y at the height") << "" << "0" << "50" << "" << "Hole 1: x=0.00, y=50.00, db=16.00 mm, Standard, N/A";
        QTest::newRow("y 0.01 past the height") << "" << "0" << "50.01" << outside << "";
        QTest::newRow("outside is tested before db") << "0" << "120" << "25" << outside << "";
        QTest::newRow("db 0 inside") << "0" << "50" << "25" << invalid << "";
        QTest::newRow("custom 18.5") << "18.5" << "50" << "25" << "" << "Hole 1: x=50.00, y=25.00, db=18.50 mm, Standard, N/A";
        QTest::newRow("custom empty") << "empty" << "50" << "25" << invalid << "";
        QTest::newRow("x no number") << "" << "a" << "25" << invalid << "";
    }

    void the_hole_editor_edges()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, refusal);
        QFETCH(QString, listed);
        DialogRecorder dialogs;
        BoltConnectionAnalyzer w;
        choose(&w, "language_combo", 1);
        if (!diameter.isEmpty()) {
            choose(&w, "hole_diameter_combo", 5);
            QVERIFY(shown(&w, "custom_diameter_edit"));
            type_into(&w, "custom_diameter_edit", diameter == "empty" ? QString() : diameter);
            // An empty custom diameter reads 0: Tb 0.
            if (diameter == "empty") QCOMPARE(w.labels["tb"]->text(), QString("T_b (kN): 0.00 kN"));
        }
        add_hole(&w, x, y);
        if (refusal.isEmpty()) {
            QVERIFY(dialogs.messages.empty());
            QCOMPARE(w.holes.size(), std::size_t(1));
            QCOMPARE(w.hole_list->itemText(0), listed);
        } else {
            QCOMPARE(dialogs.messages.size(), std::size_t(1));
            QCOMPARE(dialogs.last().kind, BoxKind::Critical);
            QCOMPARE(dialogs.last().text, refusal);
            QVERIFY(w.holes.empty());
        }
    }

    void slot_orientation_follows_the_hole_type()
    {
        DialogRecorder dialogs;
        BoltConnectionAnalyzer w;
        choose(&w, "hole_type_combo", 2);  // short slotted
        QVERIFY(shown(&w, "hole_orientation_combo"));
        QCOMPARE(w.combo(w.hole_orientation)->currentIndex(), 2);  // vertical
        choose(&w, "hole_orientation_combo", 1);
        choose(&w, "hole_type_combo", 3);  // long slotted: vertical again
        QCOMPARE(w.combo(w.hole_orientation)->currentIndex(), 2);
        choose(&w, "hole_type_combo", 0);
        QVERIFY(!shown(&w, "hole_orientation_combo"));
        add_hole(&w, "50", "25");
        QCOMPARE(w.holes[0].orientation, core::SlotOrientation::NotApplicable);
        // Editing replaces the selected hole in place.
        type_into(&w, "x_coord_edit", "40");
        click(&w, "edit_hole_button");
        QCOMPARE(w.holes.size(), std::size_t(1));
        QVERIFY(w.hole_list->itemText(0).startsWith(QString("سوراخ 1: x=40.00")));
        // Deleting the second of three renumbers the third, in the list and the drawing.
        add_hole(&w, "60", "25");
        add_hole(&w, "70", "25");
        w.hole_list->setCurrentIndex(1);
        click(&w, "delete_hole_button");
        QCOMPARE(w.holes.size(), std::size_t(2));
        QVERIFY(w.hole_list->itemText(1).startsWith(QString("سوراخ 2: x=70.00")));
        QCOMPARE(hole_rects(w).size(), std::size_t(2));
        // Hole 2 at x 70: its circle's corner (70 - 8) x 4 = 248, (50 - 25 - 8) x 4 = 68.
        QCOMPARE(hole_rects(w)[1], QRectF(248, 68, 64, 64));
    }

    void the_worked_layout_and_its_workbook()
    {
        DialogRecorder dialogs;
        BoltConnectionAnalyzer w;
        choose(&w, "language_combo", 1);
        type_worked_layout(w);
        click(&w, "calculate_button");
        QVERIFY(dialogs.messages.empty());
        // Hole 1 tears out to the edge: lc = 40 - 22/2 = 29, 1.2 x 29 x 10 x 400
        // / 1000 = 139.2, x 0.75 = 104.40, below bearing 0.75 x 2.4 x 20 x 10 x
        // 400 / 1000 = 144. Every spacing and strength check passes.
        QCOMPARE(summary_of(w), QString("Status: Pass\nMin Strength: 104.40 kN (Hole 1, Block Shear - Edge)"));
        QCOMPARE(w.export_excel_button->property("colour").toString(), QString("#047857"));
        const auto spacing = table_rows(w.result_table);
        const auto strength = table_rows(w.calc_table);
        QVERIFY(spacing.size() >= 4);
        QCOMPARE(spacing[0][0], QString("Center-to-Center Distance (Hole 1 to 2)"));
        QCOMPARE(spacing[0][2], QString("80.00"));

        // A hole added after Calculate does not reach the workbook.
        add_hole(&w, "160", "50");
        QTemporaryDir dir;
        const QString en_path = dir.filePath("en.xlsx");
        dialogs.save_answers << en_path;
        click(&w, "export_excel_button");
        QCOMPARE(dialogs.save_requests.size(), std::size_t(1));
        QVERIFY(dialogs.save_requests[0].proposed_path.endsWith("BoltConnectionResults.xlsx"));
        QCOMPARE(dialogs.save_requests[0].filter, QString("Excel Files (*.xlsx)"));
        QCOMPARE(dialogs.last().text, "Data exported to " + QDir::toNativeSeparators(en_path) + ".");
        auto book = read_workbook(en_path);
        QCOMPARE(book.size(), std::size_t(2));
        QCOMPARE(book[0].name, QString("Spacing Checks"));
        QCOMPARE(book[1].name, QString("Strength Calculations"));
        QCOMPARE(book[0].rows()[0], (QStringList{"Check Type", "Status", "Value (mm)", "Requirement", "Condition/Rule"}));
        QCOMPARE(book[0].rows().size(), spacing.size() + 1);
        QCOMPARE(book[1].rows().size(), strength.size() + 1);

        // Back to Persian: the summary returns to the prompt, the rows and the
        // button's colour stay; the export takes Persian names and headers.
        choose(&w, "language_combo", 0);
        QCOMPARE(summary_of(w), QString("سوراخ\u200cها و نیرو را وارد کرده و روی Calculate کلیک کنید."));
        QCOMPARE(table_rows(w.result_table), spacing);
        QCOMPARE(table_headers(w.calc_table)[0], QString("نوع محاسبه"));
        QCOMPARE(w.export_excel_button->property("colour").toString(), QString("#047857"));
        const QString fa_path = dir.filePath("fa.xlsx");
        dialogs.save_answers << fa_path;
        click(&w, "export_excel_button");
        QCOMPARE(dialogs.last().title, QString("موفقیت"));
        book = read_workbook(fa_path);
        QCOMPARE(book.size(), std::size_t(2));
        QCOMPARE(book[0].name, QString("بررسی فاصله\u200cها"));
        QCOMPARE(book[1].name, QString("محاسبات مقاومت"));
        QCOMPARE(book[1].rows()[0][0], QString("نوع محاسبه"));
        // The rows in their Persian wording, with the numbers of the screen's.
        QCOMPARE(book[1].rows().size(), strength.size() + 1);
        QVERIFY(book[1].rows()[1][0] != strength[0][0]);
        QCOMPARE(book[1].rows()[1].mid(2, 2), strength[0].mid(2, 2));
        for (const QStringList& row : book[0].rows())
            for (const QString& cell : row)
                QVERIFY2(!cell.contains(QRegularExpression("\\b[A-Za-z][a-z]{3,}\\b(?!\\s*[(=])")), qPrintable(cell));

        // In Persian the status word follows the language, the rest stays
        // English; the hole added at (160, 50) stands 40 from hole 2, below
        // 3 x 20 = 60, so the layout now fails.
        click(&w, "calculate_button");
        QVERIFY(summary_of(w).startsWith(QString("Status: ناموفق\nMin Strength: ")));
        // A cancelled dialog writes nothing.
        click(&w, "export_excel_button");
        QCOMPARE(dialogs.last().text, QString("صادرات لغو شد."));
        save_shot(&w, "bolt_comprehensive_worked.png");
    }

    void refusals_of_calculate_and_export()
    {
        DialogRecorder dialogs;
        BoltConnectionAnalyzer w;
        choose(&w, "language_combo", 1);
        type_into(&w, "width_edit", "");
        click(&w, "calculate_button");  // no holes comes first
        QCOMPARE(dialogs.last().text, QString("Please add at least one hole."));
        click(&w, "export_excel_button");  // nothing held
        QCOMPARE(dialogs.last().text, QString("Please add at least one hole."));
        click(&w, "check_plate_strength_button");  // numbers come first here
        QCOMPARE(dialogs.last().text, QString("Please enter valid positive values."));
        type_into(&w, "width_edit", "100");
        add_hole(&w, "50", "25");
        type_into(&w, "thickness_edit", "0");
        click(&w, "calculate_button");
        QCOMPARE(dialogs.last().text, QString("Please enter valid positive values."));
        type_into(&w, "thickness_edit", "10");
        // A second hole at (10, 25): 40 from the first, below 3 x 16 = 48, and
        // 10 from the edge, below 1.5 x 16 = 24: the spacing fails.
        add_hole(&w, "10", "25");
        click(&w, "calculate_button");
        QVERIFY(summary_of(w).startsWith("Status: Fail"));
        QCOMPARE(w.export_excel_button->property("colour").toString(), QString("#DC2626"));
    }

    // Calculate reads the plate, the bolts and the force, never the fields
    // of the next hole; a field that is no number is named; the summary
    // stays until a switch, which puts the prompt back for good.
    void calculate_reads_only_its_own_fields()
    {
        DialogRecorder dialogs;
        BoltConnectionAnalyzer w;
        choose(&w, "language_combo", 1);
        type_worked_layout(w);
        type_into(&w, "x_coord_edit", "a");
        choose(&w, "hole_diameter_combo", 5);
        type_into(&w, "custom_diameter_edit", "");
        QVERIFY(w.calculate_button->isEnabled());
        click(&w, "calculate_button");
        QVERIFY(dialogs.messages.empty());
        const QString summary = summary_of(w);
        QVERIFY(summary.startsWith("Status: Pass"));
        // A no-number is named by its label; the tables and the summary stay.
        const auto strength = table_rows(w.calc_table);
        type_into(&w, "bolt_fu_edit", "x");
        click(&w, "calculate_button");
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text, QString("\"Bolt Ultimate Strength (MPa)\" must be a number."));
        QCOMPARE(summary_of(w), summary);
        QCOMPARE(table_rows(w.calc_table), strength);
        // Fub 0 reads as a number but is not above 0.
        type_into(&w, "bolt_fu_edit", "0");
        click(&w, "calculate_button");
        QCOMPARE(dialogs.last().text, QString("Please enter valid positive values."));
        // Two switches: the prompt, not the summary of the other language.
        choose(&w, "language_combo", 0);
        choose(&w, "language_combo", 1);
        QCOMPARE(summary_of(w), QString("Enter holes and force, then click Calculate."));
        QCOMPARE(table_rows(w.calc_table), strength);
    }

    void bolt_shear_by_threads_and_long_slots_with_their_formulas()
    {
        DialogRecorder dialogs;
        BoltConnectionAnalyzer w;
        choose(&w, "language_combo", 1);
        type_worked_layout(w);
        // Fnv of the one table: 0.55 Fub with threads excluded (0.55 x 1000 x
        // 314.16 / 1000 = 172.79, x 0.75 = 129.59), 0.45 Fub with threads in
        // the shear plane (141.37, 106.03).
        click(&w, "calculate_button");
        auto rows = table_rows(w.calc_table);
        QCOMPARE(rows[0].mid(2, 3), (QStringList{"172.79", "129.59", "Rn = 0.55 * 1000 * 314.16"}));
        choose(&w, "thread_status_combo", 0);
        click(&w, "calculate_button");
        rows = table_rows(w.calc_table);
        QCOMPARE(rows[0].mid(2, 3), (QStringList{"141.37", "106.03", "Rn = 0.45 * 1000 * 314.16"}));

        // One M20 long slot at (40, 50) under 100 kN along X (F/n = 100).
        // Across the force (vertical, the default of a slot): 2.0 x 20 x 10 x
        // 400 / 1000 = 160 -> 120.00; lc = 40 - 22/2 = 29: 1.0 x 29 x 4 = 116
        // -> 87.00. Along it (horizontal): 2.4 -> 144.00; lc from the slot's
        // end, 40 - 50/2 = 15: 1.2 x 15 x 4 = 72 -> 54.00.
        w.hole_list->setCurrentIndex(1);
        click(&w, "delete_hole_button");
        w.hole_list->setCurrentIndex(0);
        choose(&w, "hole_type_combo", 3);
        type_into(&w, "x_coord_edit", "40");
        type_into(&w, "y_coord_edit", "50");
        click(&w, "edit_hole_button");
        QCOMPARE(w.holes.at(0).orientation, core::SlotOrientation::Vertical);
        click(&w, "calculate_button");
        rows = table_rows(w.calc_table);
        QCOMPARE(rows[2].mid(2, 3), (QStringList{"160.00", "120.00", "Rn = 2.0 * 20.00 * 10.00 * 400"}));
        QVERIFY(rows[2][5].contains("Long Slotted hole (slot perpendicular to force)"));
        QCOMPARE(rows[3].mid(2, 3), (QStringList{"116.00", "87.00", "Rn = 1.0 * 29.00 * 10.00 * 400"}));
        choose(&w, "hole_orientation_combo", 1);
        click(&w, "edit_hole_button");
        click(&w, "calculate_button");
        rows = table_rows(w.calc_table);
        QCOMPARE(rows[2].mid(2, 3), (QStringList{"192.00", "144.00", "Rn = 2.4 * 20.00 * 10.00 * 400"}));
        QCOMPARE(rows[3].mid(2, 3), (QStringList{"72.00", "54.00", "Rn = 1.2 * 15.00 * 10.00 * 400"}));
        QVERIFY(rows[3][5].contains("slot length = 50.00 mm, lc_edge = 15.00 mm"));
        QVERIFY(dialogs.messages.empty());
    }

    // The drawing names its holes in the language of each Calculate: Persian,
    // then English after a switch, then Persian again.
    void the_drawing_names_its_holes_in_the_language_of_each_calculate()
    {
        DialogRecorder dialogs;
        BoltConnectionAnalyzer w;
        type_worked_layout(w);
        auto hole_names = [&w] {
            QStringList out;
            for (QGraphicsItem* item : w.scene->items(Qt::AscendingOrder))
                if (auto* t = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item)) out << t->text();
            return out;
        };
        click(&w, "calculate_button");
        QCOMPARE(hole_names(), (QStringList{"سوراخ 1", "سوراخ 2"}));
        choose(&w, "language_combo", 1);
        click(&w, "calculate_button");
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(hole_names(), (QStringList{"Hole 1", "Hole 2"}));
        choose(&w, "language_combo", 0);
        click(&w, "calculate_button");
        QCOMPARE(hole_names(), (QStringList{"سوراخ 1", "سوراخ 2"}));
    }

    // A Persian line of the hole list reads, right to left, each name before
    // its value and the value before its unit: «قطر=16.00 mm».
    void the_persian_hole_list_reads_name_value_unit_right_to_left()
    {
        DialogRecorder dialogs;
        BoltConnectionAnalyzer w;
        QCOMPARE(w.language, QString("fa"));
        add_hole(&w, "40", "30");
        kelvaron::test::show_on_small_screen(&w);
        const QString line = w.hole_list->currentText();
        QVERIFY2(line.contains("قطر=16.00 mm"), qPrintable(line));
        QCOMPARE(w.hole_list->layoutDirection(), Qt::RightToLeft);
        // Where each part stands when the selector lays the line out.
        QTextLayout layout(line, w.hole_list->font());
        QTextOption option;
        option.setTextDirection(w.hole_list->layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine text_line = layout.createLine();
        layout.endLayout();
        auto middle = [&](const QString& part) {
            const int at = line.indexOf(part);
            return (text_line.cursorToX(at) + text_line.cursorToX(at + part.size())) / 2;
        };
        for (const auto& [name, value, unit] : {std::tuple<QString, QString, QString>{"قطر", "16.00", "mm"},
                                               {"سوراخ", "1", ":"}}) {
            QVERIFY2(middle(name) > middle(value), qPrintable(name + " stands left of " + value));
            QVERIFY2(middle(value) > middle(unit), qPrintable(value + " stands left of " + unit));
        }
        QVERIFY(kelvaron::test::unreadable_texts(w.hole_list).isEmpty());
    }

    void choices_stay_across_a_language_switch()
    {
        DialogRecorder dialogs;
        BoltConnectionAnalyzer w;
        type_worked_layout(w);
        choose(&w, "connection_type_combo", 2);
        type_into(&w, "slip_plane_count_edit", "2");
        choose(&w, "language_combo", 1);
        QCOMPARE(w.combo(w.connection_type)->currentIndex(), 2);
        QCOMPARE(w.combo(w.hole_diameter)->currentIndex(), 1);
        QVERIFY(shown(&w, "slip_plane_count_edit"));
        QCOMPARE(w.labels["tb"]->text(), QString("T_b (kN): 142.00 kN"));
        click(&w, "calculate_button");
        QVERIFY(dialogs.messages.empty());
        // Rnv = 0.3 x 1.13 x 1 x 142 x 2 = 96.28 kN per bolt, phi 1.0.
        const auto strength = table_rows(w.calc_table);
        QCOMPARE(strength[0][4], QString("Rnv = 0.30 * 1.13 * 1.00 * 142.00 * 2"));
        QCOMPARE(strength[0][3], QString("96.28"));
    }

    void the_plate_button_opens_a_new_window_each_press()
    {
        DialogRecorder dialogs;
        BoltConnectionAnalyzer w;
        choose(&w, "language_combo", 1);
        choose(&w, "hole_diameter_combo", 1);  // M20: standard hole 22
        add_hole(&w, "20", "25");
        click(&w, "check_plate_strength_button");
        QVERIFY(dialogs.messages.empty());
        QPointer<PlateStrengthChecker> first = w.plate_strength_window;
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->plate.holes.size(), std::size_t(1));
        // The hole, not the bolt, 2 mm wider: 22 + 2.
        QCOMPARE(first->plate.holes[0].d, 24.0);
        QCOMPARE(first->plate.hole_allowance, 2.0);
        QCOMPARE(first->hole_list->item(0)->text(), QString("سوراخ 1: x=20.00, y=25.00, d = 22.00 + 2.00 = 24.00 mm"));
        QCOMPARE(first->windowTitle(), QString("بررسی مقاومت صفحه"));  // starts in Persian
        type_into(&w, "width_edit", "120");
        click(&w, "check_plate_strength_button");
        QVERIFY(w.plate_strength_window != first);
        QVERIFY(first);  // the earlier one stays open
        QCOMPARE(w.plate_strength_window->plate.width, 120.0);
        QCOMPARE(first->plate.width, 100.0);
        // Along Y the sections run across the width; along Z there is none.
        choose(&w, "force_direction_combo", 1);
        click(&w, "check_plate_strength_button");
        QCOMPARE(w.plate_strength_window->plate.force, core::ForceDirection::Y);
        choose(&w, "force_direction_combo", 2);
        auto* before = w.plate_strength_window.data();
        click(&w, "check_plate_strength_button");
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QVERIFY(dialogs.last().text.startsWith("A force along Z"));
        QCOMPARE(w.plate_strength_window.data(), before);
    }

    // ------------------------------------------------------ plate window

    void the_sample_plate()
    {
        DialogRecorder dialogs;
        QVERIFY(registered("PlateStrengthChecker"));

        PlateStrengthChecker p;
        // One result text, one hole list, one table.
        QCOMPARE(p.findChildren<QListWidget*>().size(), 1);
        QCOMPARE(p.findChildren<QTableWidget*>().size(), 1);
        QCOMPARE(p.hole_list->count(), 2);
        QCOMPARE(p.hole_list->item(0)->text(), QString("سوراخ 1: x=20.00, y=25.00, قطر=20.00 mm"));
        click(&p, "calculate_button");
        QVERIFY(dialogs.messages.empty());
        // Ag = 500; each column 10 (50 - 20) = 300; the search finds no lower
        // path (a path holds one of two holes at one level).
        const auto rows = table_rows(p.results_table);
        QCOMPARE(rows.size(), std::size_t(3));
        QCOMPARE(rows[0], (QStringList{"Direct Column 1", "300.00", "500.00", "0"}));
        QCOMPARE(rows[1], (QStringList{"Direct Column 2", "300.00", "500.00", "0"}));
        QCOMPARE(rows[2], (QStringList{"Critical Path (GA)", "300.00", "500.00", "0.00"}));
        const QStringList lines = p.result_text->text().split('\n');
        QCOMPARE(lines.size(), 8);
        // Started by itself the plate's d are the widths deducted as they stand.
        QCOMPARE(lines[7], QString("An = t * (L - Σd + Σs²/(4g))"));
        QCOMPARE(lines[0], QString("مساحت ناخالص (Ag): 500.00 mm²"));
        QCOMPARE(lines[1], QString("حداقل مساحت خالص (An): 300.00 mm² (Direct Column 1)"));
        QCOMPARE(lines[2], QString("ΦPn1 = 0.9 * Fy * Ag: 108.00 kN"));
        QCOMPARE(lines[3], QString("ΦPn2 = 0.75 * Fu * An: 90.00 kN"));
        QCOMPARE(lines[4], QString("ΦPn = min(ΦPn1, ΦPn2): 90.00 kN"));
        QCOMPARE(lines[6], QString("وضعیت: ناکافی"));
        QCOMPARE(p.drawn_sections.size(), std::size_t(2));
        QVERIFY(p.drawn_governing.empty());  // a straight column governs

        // A switch: the prompt comes back, the rows stay.
        click(&p, "lang_button");
        QCOMPARE(p.result_text->text(), QString("Click Calculate to compute plate strength."));
        QCOMPARE(table_rows(p.results_table), rows);
        QCOMPARE(p.lang_button->text(), QString("تغییر به فارسی"));
        click(&p, "calculate_button");
        QCOMPARE(p.result_text->text().split('\n')[6], QString("Status: Insufficient"));
        save_shot(&p, "plate_strength_sample.png");
    }

    void a_zero_thickness_is_named()
    {
        DialogRecorder dialogs;
        PlateStrengthChecker p;
        type_into(&p, "thickness_edit", "0");
        click(&p, "calculate_button");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().text, QString("لطفاً مقدار معتبر و مثبت برای \"ضخامت صفحه (mm)\" وارد کنید."));
        QCOMPARE(p.result_text->text(), QString("برای محاسبه ظرفیت ورق، روی محاسبه کلیک کنید."));
    }

    void the_four_hole_zig_zag_is_found()
    {
        DialogRecorder dialogs;
        // Four M20 standard holes staggered on a 150 x 300 x 10 plate, opened
        // from the comprehensive window: each deducts 22 + 2 = 24 mm.
        BoltConnectionAnalyzer w;
        choose(&w, "language_combo", 1);
        type_into(&w, "width_edit", "150");
        type_into(&w, "height_edit", "300");
        choose(&w, "hole_diameter_combo", 1);
        add_hole(&w, "50", "240");
        add_hole(&w, "80", "180");
        add_hole(&w, "50", "120");
        add_hole(&w, "80", "60");
        click(&w, "check_plate_strength_button");
        QVERIFY(dialogs.messages.empty());
        PlateStrengthChecker& p = *w.plate_strength_window;
        click(&p, "lang_button");
        click(&p, "calculate_button");
        QVERIFY(dialogs.messages.empty());
        // 10 (300 - 4 x (22 + 2) + 3 x 30^2 / (4 x 60)) = 10 (300 - 96 +
        // 11.25) = 2152.5 (2232.5 with the nominal 22), below the columns'
        // 10 (300 - 48) = 2520 and the search's reach.
        const auto rows = table_rows(p.results_table);
        QCOMPARE(rows.front(), (QStringList{"Direct Column 1", "2520.00", "3000.00", "0"}));
        QCOMPARE(rows.back(), (QStringList{"Critical Path (Exact Search)", "2152.50", "3000.00", "11.25"}));
        const QStringList lines = p.result_text->text().split('\n');
        QCOMPARE(lines[1], QString("Min Net Area (An): 2152.50 mm² (Critical Path (Exact Search))"));
        QCOMPARE(lines[3], QString("ΦPn2 = 0.75 * Fu * An: 645.75 kN"));  // 0.75 x 400 x 2152.5 / 1000
        QCOMPARE(lines.back(), QString("An = t * (L - Σ(dh + 2) + Σs²/(4g)), dh: nominal hole"));
        QCOMPARE(p.hole_list->item(0)->text(), QString("Hole 1: x=50.00, y=240.00, d = 22.00 + 2.00 = 24.00 mm"));
        QCOMPARE(p.drawn_governing.size(), std::size_t(6));
        QCOMPARE(p.drawn_governing[1].x, 50.0);
        QCOMPARE(p.drawn_governing[4].y, 60.0);
        save_shot(&p, "plate_strength_zigzag.png");
    }

    void holes_that_take_the_section()
    {
        DialogRecorder dialogs;
        PlateValues v;
        v.holes = {{20, 15, 30}, {20, 35, 30}};  // 60 of a height of 50
        PlateStrengthChecker p(v);
        click(&p, "lang_button");
        click(&p, "calculate_button");
        QCOMPARE(table_rows(p.results_table), (std::vector<QStringList>{{"Direct Column 1", "0.00", "500.00", "0"}}));
        const QStringList lines = p.result_text->text().split('\n');
        QCOMPARE(lines[1], QString("Min Net Area (An): 0.00 mm² (Direct Column 1)"));
        QCOMPARE(lines[3], QString("ΦPn2 = 0.75 * Fu * An: 0.00 kN"));
        QCOMPARE(lines[6], QString("Status: Insufficient"));
    }

    // A comma is no number here as in every window: neither a decimal point
    // ("12,5") nor a thousands separator that would shrink 1500 to 1.5
    // ("1,500"). Typed key by key (through the field's validator), it is
    // refused at Calculate with the field's message, as every text that is
    // no number; the plate keeps its values.
    void a_comma_is_no_number_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("label");
        QTest::newRow("thousands in the height") << "height_edit" << "1,500" << "ارتفاع صفحه (mm)";
        QTest::newRow("decimal comma in the thickness") << "thickness_edit" << "12,5" << "ضخامت صفحه (mm)";
    }
    void a_comma_is_no_number()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, label);
        DialogRecorder dialogs;
        PlateStrengthChecker p;
        p.show();
        auto* edit = p.findChild<QLineEdit*>(field);
        QVERIFY(edit);
        edit->clear();
        const auto rows_before = table_rows(p.results_table);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);  // the validator lets it stand
        click(&p, "calculate_button");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().text, QString("لطفاً مقدار معتبر و مثبت برای \"%1\" وارد کنید.").arg(label));
        QCOMPARE(p.plate.width, 100.0);
        QCOMPARE(p.plate.height, 50.0);
        QCOMPARE(p.plate.thickness, 10.0);
        QCOMPARE(p.result_text->text(), QString("برای محاسبه ظرفیت ورق، روی محاسبه کلیک کنید."));
        QCOMPARE(table_rows(p.results_table), rows_before);
        // Mended, it reads and calculates.
        edit->clear();
        QTest::keyClicks(edit, "60");
        click(&p, "calculate_button");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QVERIFY(table_rows(p.results_table) != rows_before);
        QCOMPARE(p.result_text->text().split('\n').size(), 8);
    }

    // The summary goes at a switch and stays gone after the switch back.
    void the_summary_goes_at_a_switch()
    {
        DialogRecorder dialogs;
        PlateStrengthChecker p;
        p.edit(p.thickness_field)->setText("12.5");
        click(&p, "calculate_button");
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(p.plate.thickness, 12.5);
        // Ag = 12.5 x 50 = 625.
        QCOMPARE(p.result_text->text().split('\n')[0], QString("مساحت ناخالص (Ag): 625.00 mm²"));
        click(&p, "lang_button");
        click(&p, "lang_button");
        QCOMPARE(p.result_text->text(), QString("برای محاسبه ظرفیت ورق، روی محاسبه کلیک کنید."));
        QCOMPARE(table_rows(p.results_table)[0], (QStringList{"Direct Column 1", "375.00", "625.00", "0"}));
    }

    void a_failed_search_leaves_the_columns()
    {
        DialogRecorder dialogs;
        PlateStrengthChecker p;
        p.path_search = failing_search;
        click(&p, "lang_button");
        click(&p, "calculate_button");
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.last().text, QString("Error in Genetic Algorithm: boom"));
        QCOMPARE(table_rows(p.results_table).size(), std::size_t(2));  // no search row
        QCOMPARE(p.result_text->text().split('\n')[1], QString("Min Net Area (An): 300.00 mm² (Direct (GA Failed))"));
    }

    void along_y_the_sections_cross_the_width()
    {
        DialogRecorder dialogs;
        PlateValues v;
        v.holes = {{30, 25, 20}, {70, 25, 20}};
        v.force = core::ForceDirection::Y;
        PlateStrengthChecker p(v);
        click(&p, "lang_button");
        click(&p, "calculate_button");
        // Ag = 10 x 100 = 1000; the row y = 25 holds both: 10 (100 - 40) = 600.
        QCOMPARE(table_rows(p.results_table), (std::vector<QStringList>{{"Direct Row 1", "600.00", "1000.00", "0"}}));
        QCOMPARE(p.drawn_sections.size(), std::size_t(1));
        QCOMPARE(p.drawn_sections[0].front().x, 100.0);
        QCOMPARE(p.drawn_sections[0].front().y, 25.0);
    }
};

QTEST_MAIN(BoltComprehensiveWindowsTest)
#include "bolt_comprehensive_windows_test.moc"

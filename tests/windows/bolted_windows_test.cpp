// The bolt-group windows: the shared editor and plate drawing, the spacing
// table, the two-sheet export, and the bearing-bolt window under tension and
// shear, driven as a user drives them. The editor's other variants run in
// small test windows of their own.
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>

#include <cmath>
#include <limits>
#include <cmath>
#include <qcustomplot.h>

#include "calculators/bolted/bolt_group/bolt_group_window.h"
#include "calculators/bolted/shear_tension_etekaei/ShearTensionCalculator.h"
#include "framework/chart/chart_view.h"
#include "framework/chart/plate_canvas.h"
#include "framework/program_folder.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"
#include "support/window_walk.h"
#include "bolted_group_helpers.h"

using kelvaron::calc::bolted::bolt_group::BoltGroupWindow;
using kelvaron::calc::bolted::bolt_group::ExportVariant;
using kelvaron::calc::bolted::bolt_group::GroupVariant;
using kelvaron::calc::bolted::shear_tension_etekaei::shear_tension_calculator::ShearTensionCalculator;
using kelvaron::test::choose;
using kelvaron::test::bolted::add_bolt;
using kelvaron::test::bolted::save_shot;
using kelvaron::test::bolted::to_english;
using kelvaron::test::click;
using kelvaron::test::DialogRecorder;
using kelvaron::test::run_out;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;
using kelvaron::ui::BoxKind;
using kelvaron::ui::CanvasShape;
using kelvaron::ui::ChartWindow;

namespace {

// Gives the bolt list's texts in row order, so index i here is list row i. Tests compare the whole
// QStringList when the number of bolts matters, and use at(i) when one line is enough.
QStringList lines(const BoltGroupWindow& w)
{
    QStringList out;
    for (int i = 0; i < w.bolt_list->count(); ++i) out << w.bolt_list->item(i)->text();
    return out;
}

// Copies the canvas shapes of one kind, in the order the canvas holds them. An index into the
// result counts within that kind: at(1) on Text is the second bolt label, however many circles or
// rectangles lie between. The copies stay usable after a redraw has replaced the canvas's own
// list.
std::vector<CanvasShape> shapes_of(const BoltGroupWindow& w, CanvasShape::Kind kind)
{
    std::vector<CanvasShape> out;
    for (const auto& s : w.plate_canvas->shapes())
        if (s.kind == kind) out.push_back(s);
    return out;
}

// Moves the current row as a user's click on the list would, which loads that bolt into the fields
// and enables Edit and Delete. Rows count from 0, so row 1 is "Bolt 2".
void select_line(BoltGroupWindow& w, int row) { w.bolt_list->setCurrentRow(row); }

// The contrast ratio of two colours (WCAG 2: (L1 + 0.05) / (L2 + 0.05) of
// their relative luminances).
double contrast(const QColor& a, const QColor& b)
{
    // Relative luminance needs linear light, so each sRGB channel is linearised before the three
    // are weighted. The weights add up to 1, which gives white 1 and black 0.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top whichever argument it came in, so the result is at least 1
    // and the order of arguments does not matter. Black on white gives (1 + 0.05) / (0 + 0.05) =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `fill` drawn at `opacity` over white.
QColor over_white(const QColor& fill, double opacity)
{
    // White is 1 in each channel, so its share is simply 1 - opacity. At the plate's opacity of
    // 0.3 a channel of 0 becomes 0.7 and a channel of 1 stays 1. The contrast check needs this
    // mixed colour, because the fill alone is darker than what is seen.
    const auto mix = [&](double v) { return opacity * v + (1 - opacity); };
    return QColor::fromRgbF(mix(fill.redF()), mix(fill.greenF()), mix(fill.blueF()));
}

// One row of the bolt resistance table as texts: name, ΦRnt, ΦRnv, tension, shear, status,
// details. at() throws when the row is missing, so a table left empty fails the test instead of
// reading past its end.
QStringList pn_row(const ShearTensionCalculator& w, int row) { return table_rows(w.pn_table).at(static_cast<std::size_t>(row)); }

// --- Test windows of the other editor variants ------------------------------

kelvaron::ui::WindowConfig test_config()
{
    // The smallest setup the editor variants need: no picture loader, no ending shown and no
    // result rows before the first calculation.
    kelvaron::ui::WindowConfig c;
    c.folder_path = "TestFolder";
    c.ending = kelvaron::ui::WindowEnding::NotShown;
    c.loader = kelvaron::ui::PictureLoader::None;
    c.option_refresh = kelvaron::ui::OptionRefresh::ValidationOnly;
    c.layout.frame = kelvaron::ui::Frame::ThreePanelsOwnMiddle;
    c.layout.initial_rows = 0;
    return c;
}

// Pairs an editor variant with its export style. Slip-critical takes B; the torsion and
// torsion-shear editors both fall to C, as would a variant added later without a case here.
ExportVariant export_of(GroupVariant v)
{
    return v == GroupVariant::SlipCritical ? ExportVariant::B : ExportVariant::C;
}

// A bare window around the shared bolt editor, for the variants that ShearTensionCalculator does
// not use. The constructor registers the texts, declares the fields and then builds; compute()
// returns fixed rows, so a test of editing or export does not depend on any bolt formula.
class GroupTestWindow : public BoltGroupWindow {
public:
    explicit GroupTestWindow(GroupVariant v) : BoltGroupWindow(test_config(), v, export_of(v))
    {
        // Each text is given in English and then Persian. A test that switches with to_english()
        // expects the first of the two, and one that does not switch expects the second.
        texts.add("window_title", "Bolt group", "گروه پیچ");
        texts.add("table_headers", QStringList{"Check Type", "Status"}, QStringList{"نوع بررسی", "وضعیت"});
        texts.add("table_headers_pn", QStringList{"Bolt", "Status"}, QStringList{"پیچ", "وضعیت"});
        texts.add("error_no_data", "Perform calculations first using the Calculate button!",
                  "ابتدا محاسبات را با دکمه محاسبه انجام دهید!");
        texts.add("tu_label", "Tensile Force (kN):", "نیروی کششی (kN):");
        texts.add("vx_label", "Shear Force X (kN):", "نیروی برشی X (kN):");
        texts.add("vy_label", "Shear Force Y (kN):", "نیروی برشی Y (kN):");
        // The declarations stand before build() and finish_editor() comes after it. Keep this
        // order when adding a field: what is declared here is what the built window contains.
        declare_plate();
        // The force fields are declared for the slip-critical variant alone, so a test on the
        // other two variants must not type into tu, vx or vy.
        if (v == GroupVariant::SlipCritical) {
            number("tu").starts("50");
            number("vx").starts("20");
            number("vy").starts("20");
        }
        declare_coordinates();
        declare_diameter();
        declare_hole_type();
        declare_strength();
        declare_surface_and_fillers();
        declare_slip_planes();
        declare_bolt_fu();
        declare_thread();
        declare_orientation();
        declare_editor_buttons();
        build();
        finish_editor();
    }

protected:
    // Fills both tables from one call: the returned row goes to the spacing table and
    // group_result.shown to the resistance table, which become the first and second sheet of an
    // export. The texts follow the language at the moment of the call, and the export test uses
    // that to tell whether rows were calculated again after a switch.
    std::vector<kelvaron::ui::ResultRow> compute(const kelvaron::ui::Inputs&) override
    {
        group_result.shown = {kelvaron::ui::plain_row({"Bolt 1", language == "en" ? "Pass" : "موفق"})};
        return {kelvaron::ui::plain_row({language == "en" ? "No Bolts" : "بدون پیچ", "-"})};
    }
};

}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without the ending. The temporary folder is shared by the tests
// that write workbooks, so their file names must differ; it is removed with the object.
class BoltedWindowsTest : public QObject {
    Q_OBJECT
    QTemporaryDir out_;

private Q_SLOTS:
    // Runs once before the first test, so the program folder is set before any window is
    // constructed.
    void initTestCase() { kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    // ------------------------------------------------------------------ editor

    void the_default_bolt_is_listed_and_drawn_at_the_lower_left_corner()
    {
        // Stands before the window here and in the other tests, so it is destroyed after it: a box
        // opened while the window is torn down still meets the recorder.
        DialogRecorder dialogs;
        ShearTensionCalculator w;
        // With no bolt in the list there is nothing to calculate, so Calculate starts disabled
        // although the fields hold valid defaults. It comes on below once a bolt is added.
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(!w.combos["orientation"]->isEnabled());
        QCOMPARE(shapes_of(w, CanvasShape::Circle).size(), std::size_t(0));
        // Without bolts the margin around the 100 x 80 plate is a plain 10 on each side: -10 to
        // 110 across and -10 to 90 up.
        QCOMPARE(w.plate_canvas->view_region(), QRectF(QPointF(-10, -10), QPointF(110, 90)));
        click(&w, "add_bolt_button");
        // The window starts in Persian, yet the "Bolt 1" prefix, the coordinates and the unit stay
        // in Latin script; only the descriptive words are translated. After to_english() the same
        // bolt is written again in English, so the line is made from the stored bolt and not kept
        // as text.
        QCOMPARE(lines(w), QStringList{"Bolt 1: x=0.00, y=0.00, db=16.00 mm, استاندارد, معمولی, رزوه در صفحه برش, افقی"});
        to_english(&w);
        QCOMPARE(lines(w),
                 QStringList{"Bolt 1: x=0.00, y=0.00, db=16.00 mm, Standard, Normal, Thread in Shear Plane, Horizontal"});
        const auto circles = shapes_of(w, CanvasShape::Circle);
        QCOMPARE(circles.size(), std::size_t(1));
        QCOMPARE(circles[0].rect, QRectF(-8, -8, 16, 16));  // centred on (0, 0), d = 16
        QCOMPARE(circles[0].color, QColor(Qt::red));
        const auto plate = shapes_of(w, CanvasShape::Rectangle);
        // The plate's rectangle starts at the origin in plate coordinates, so a bolt's x and y are
        // distances from its lower left corner.
        QCOMPARE(plate.at(0).rect, QRectF(0, 0, 100, 80));
        QCOMPARE(plate.at(0).opacity, 0.3);
        QCOMPARE(shapes_of(w, CanvasShape::Text).at(0).text, QString("Bolt 1"));
        // The label reads on the plate and on the white canvas beside it (at
        // least 4.5 : 1; white letters gave 1.9 : 1 on the plate, 1 : 1 beside it).
        const QColor label = shapes_of(w, CanvasShape::Text).at(0).color;
        // The label of a bolt in the corner lies partly on the plate and partly beside it, so one
        // colour has to pass against both grounds.
        QVERIFY2(contrast(label, over_white(plate.at(0).fill, plate.at(0).opacity)) >= 4.5, qPrintable(label.name()));
        QVERIFY2(contrast(label, Qt::white) >= 4.5, qPrintable(label.name()));
        // Margin the largest d (16): -16 .. 110 and -16 .. 90.
        QCOMPARE(w.plate_canvas->view_region(), QRectF(QPointF(-16, -16), QPointF(110, 90)));
        QCOMPARE(w.plate_canvas->title(), QString("Plate with Bolts"));
        QVERIFY(w.calculate_button->isEnabled());
        QVERIFY(dialogs.messages.empty());
        save_shot(&w, "stc_one_bolt.png");
    }

    void slots_are_drawn_as_ellipses_along_their_orientation()
    {
        DialogRecorder dialogs;
        ShearTensionCalculator w;
        // The hole types are picked by index: 0 standard, 1 oversized, 2 short slot, 3 long slot.
        // A reordered list would make these tests draw other shapes.
        choose(&w, "bolt_type_combo", 2);  // short slot: 1.5 d along it
        QVERIFY(w.combos["orientation"]->isEnabled());
        choose(&w, "orientation_combo", 1);
        add_bolt(&w, "30", "40");
        choose(&w, "bolt_type_combo", 3);  // long slot: 2 d
        choose(&w, "orientation_combo", 0);
        type_into(&w, "bolt_diameter_edit", "20");
        add_bolt(&w, "70", "40");
        // An oversized hole is round and has no direction, so the orientation list goes off again,
        // as it does for a standard hole.
        choose(&w, "bolt_type_combo", 1);
        QVERIFY(!w.combos["orientation"]->isEnabled());
        QCOMPARE(w.combos["orientation"]->currentIndex(), 0);  // kept while disabled
        // Both rectangles follow from centre and length. The first slot is 1.5 x 16 = 24 long
        // about (30, 40), so it starts at (30 - 8, 40 - 12) = (22, 28). The second is 2 x 20 = 40
        // long about (70, 40) and starts at (70 - 20, 40 - 10) = (50, 30).
        const auto ellipses = shapes_of(w, CanvasShape::Ellipse);
        QCOMPARE(ellipses.size(), std::size_t(2));
        QCOMPARE(ellipses[0].rect, QRectF(22, 28, 16, 24));  // vertical: 16 across, 24 along Y
        QCOMPARE(ellipses[1].rect, QRectF(50, 30, 40, 20));  // horizontal: 40 along X
        // Shown in English after being entered in Persian: still an ellipse,
        // and selecting it enables the orientation list again.
        to_english(&w);
        QCOMPARE(shapes_of(w, CanvasShape::Ellipse).size(), std::size_t(2));
        QVERIFY(lines(w).at(0).contains("Short Slotted, Normal, Thread in Shear Plane, Vertical"));
        // The fields held the second bolt's values, 20 mm and horizontal, so reading 30.0, 16.0
        // and index 1 afterwards proves that they were loaded from the first bolt. The fields show
        // one decimal where the list shows two.
        select_line(w, 0);
        QVERIFY(w.combos["orientation"]->isEnabled());
        QCOMPARE(w.combos["orientation"]->currentIndex(), 1);
        QCOMPARE(w.entries["x_coord"]->text(), QString("30.0"));
        QCOMPARE(w.entries["bolt_diameter"]->text(), QString("16.0"));
    }

    void edit_and_delete_work_on_the_current_line_only()
    {
        DialogRecorder dialogs;
        ShearTensionCalculator w;
        to_english(&w);
        add_bolt(&w, "20", "20");
        add_bolt(&w, "50", "20");
        add_bolt(&w, "80", "20");
        QVERIFY(!w.edit_bolt_button->isEnabled());
        // The handler is called directly because the button is disabled and a click on it would do
        // nothing. The handler has to make its own check for a current line.
        w.edit_bolt_button_pushed();  // no line current
        QCOMPARE(dialogs.last().text, QString("Please select a bolt!"));
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        select_line(w, 1);
        QVERIFY(w.edit_bolt_button->isEnabled() && w.delete_bolt_button->isEnabled());
        QCOMPARE(w.entries["x_coord"]->text(), QString("50.0"));
        // Only y is typed; x and the rest come from the selection. Edit writes all the fields back
        // to the bolt, so x=50.00 in the new line shows that the loaded values survived.
        type_into(&w, "y_coord_edit", "12.5");
        click(&w, "edit_bolt_button");
        QVERIFY(lines(w).at(1).startsWith("Bolt 2: x=50.00, y=12.50"));
        QCOMPARE(w.bolt_list->currentRow(), -1);  // rebuilt: no line current
        QVERIFY(!w.edit_bolt_button->isEnabled());
        // The edit left no current line, so the row has to be selected again before Delete can be
        // clicked.
        select_line(w, 1);
        click(&w, "delete_bolt_button");
        // Names follow the position in the list. With the middle bolt gone, the one at x = 80
        // moves from Bolt 3 to Bolt 2, and the label on the drawing is renumbered with it.
        QCOMPARE(lines(w), (QStringList{"Bolt 1: x=20.00, y=20.00, db=16.00 mm, Standard, Normal, Thread in Shear Plane, Horizontal",
                                        "Bolt 2: x=80.00, y=20.00, db=16.00 mm, Standard, Normal, Thread in Shear Plane, Horizontal"}));
        QCOMPARE(shapes_of(w, CanvasShape::Text).at(1).text, QString("Bolt 2"));
        // A refused addition leaves the list as it was.
        type_into(&w, "bolt_diameter_edit", "0");
        QVERIFY(!w.add_bolt_button->isEnabled());
        // A zero diameter already disables the button, so the handler is called directly to show
        // that it refuses the value by itself.
        w.add_bolt_button_pushed();
        QCOMPARE(dialogs.last().text, QString("Please enter positive values."));
        QCOMPARE(w.bolts.size(), std::size_t(2));
        // A bolt off the plate is refused as in the other bolt windows.
        type_into(&w, "bolt_diameter_edit", "16");
        add_bolt(&w, "-5", "-5");
        QCOMPARE(dialogs.last().text, QString("Coordinates must be within plate boundaries!"));
        QCOMPARE(w.bolts.size(), std::size_t(2));
    }

    // Add and Edit take a bolt on the plate whose hole fits across it: a row
    // on each side of every edge (the default plate 100 x 80), and the
    // hostile values that once hung the window in its drawing (a diameter of
    // 9e307, bolts at x = ±1.7e308). A refusal is the window's box; the list,
    // the bolts and the drawing stay as they were, and the window paints.
    void a_bolt_stands_on_the_plate_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("refusal");  // empty: taken
        const QString outside = "Coordinates must be within plate boundaries!";
        const QString wider = "The bolt diameter must not exceed the plate width or height!";
        // The limits are inclusive: a bolt centred exactly on a corner is taken although half of
        // its hole lies off the plate. The rows with 0.01 beyond an edge mark the other side of
        // each limit.
        QTest::newRow("corner 0, 0") << "0" << "0" << "16" << "";
        QTest::newRow("corner 100, 80") << "100" << "80" << "16" << "";
        QTest::newRow("x -0.01") << "-0.01" << "40" << "16" << outside;
        QTest::newRow("x 100.01") << "100.01" << "40" << "16" << outside;
        QTest::newRow("y -0.01") << "50" << "-0.01" << "16" << outside;
        QTest::newRow("y 80.01") << "50" << "80.01" << "16" << outside;
        QTest::newRow("x 1.7e308") << "1.7e308" << "40" << "16" << outside;
        QTest::newRow("x -1.7e308") << "-1.7e308" << "40" << "16" << outside;
        QTest::newRow("y 1.7e308") << "50" << "1.7e308" << "16" << outside;
        // The smaller side decides. On the 100 x 80 plate a diameter of 80 equals the height and
        // is taken; 80.01 is refused although it is still less than the width.
        QTest::newRow("d 80, the height") << "50" << "40" << "80" << "";
        QTest::newRow("d 80.01") << "50" << "40" << "80.01" << wider;
        QTest::newRow("d 9e307") << "50" << "40" << "9e307" << wider;
        // Both the position and the diameter are wrong here. One box is expected, with the text
        // about the boundaries, so this row fixes the order of the checks: position first, then
        // diameter.
        QTest::newRow("d 1.7e308 off the plate") << "1.7e308" << "40" << "1.7e308" << outside;
    }
    void a_bolt_stands_on_the_plate()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, d);
        QFETCH(QString, refusal);
        DialogRecorder dialogs;
        ShearTensionCalculator w;
        to_english(&w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        add_bolt(&w, "30", "40");
        // Kept as the reference for a refused bolt. A huge diameter or coordinate that reached the
        // drawing would widen this region even if the bolt list looked unchanged.
        const QRectF region = w.plate_canvas->view_region();
        // The first pass goes through Add and the second through Edit, with the same values and
        // the same expected refusal. Edit must leave bolt 1 at x = 30 and d = 16.
        for (const bool editing : {false, true}) {
            // Clearing per pass makes a count of 1 mean one box for this click, not one left over
            // from the pass before.
            dialogs.clear();
            // The selection has to come before the typing, since it overwrites the fields with
            // bolt 1's values.
            if (editing) select_line(w, 0);  // loads bolt 1 into the fields
            type_into(&w, "bolt_diameter_edit", d);
            type_into(&w, "x_coord_edit", x);
            type_into(&w, "y_coord_edit", y);
            click(&w, editing ? "edit_bolt_button" : "add_bolt_button");
            // grab() renders at once instead of waiting for the event loop, so a drawing loop that
            // does not end would hold the test at this line.
            w.plate_canvas->view()->viewport()->grab();  // paints, and returns
            if (refusal.isEmpty()) {
                QCOMPARE(dialogs.messages.size(), std::size_t(0));
                QCOMPARE(w.bolts.size(), std::size_t(2));
                QCOMPARE(w.bolts[1].db, d.toDouble());
            } else {
                QCOMPARE(dialogs.messages.size(), std::size_t(1));
                QCOMPARE(dialogs.last().kind, BoxKind::Critical);
                QCOMPARE(dialogs.last().text, refusal);
                QCOMPARE(w.bolts.size(), std::size_t(1));
                QCOMPARE(w.bolts[0].x, 30.0);
                QCOMPARE(w.bolts[0].db, 16.0);
                QCOMPARE(w.plate_canvas->view_region(), region);
            }
            // A taken row stops after Add. A second pass would replace bolt 1 instead of adding
            // one, and the checks above on a new bolts[1] say nothing about that.
            if (refusal.isEmpty()) break;  // Edit reads as Add does: its refusals suffice
        }
    }

    void the_buttons_follow_the_fields()
    {
        DialogRecorder dialogs;
        ShearTensionCalculator w;
        add_bolt(&w, "24", "40");
        select_line(w, 0);
        // Delete needs no number from the fields, so an empty one leaves it enabled. Add, Edit and
        // Calculate do read the fields and go off.
        type_into(&w, "tu_edit", "");  // empty: not a number, but no bad text
        QVERIFY(!w.add_bolt_button->isEnabled());
        QVERIFY(!w.edit_bolt_button->isEnabled());
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(w.delete_bolt_button->isEnabled());
        type_into(&w, "tu_edit", "abc");  // letters: every button of the panel
        QVERIFY(!w.delete_bolt_button->isEnabled());
        // A minus sign passes the live check, and the sign is tested only when Calculate is
        // clicked. Hence the button comes back on here and the box appears after the click.
        type_into(&w, "tu_edit", "-3");  // forces may be negative live
        QVERIFY(w.calculate_button->isEnabled());
        click(&w, "calculate_button");
        QCOMPARE(dialogs.last().text, QString("نیروهای کششی و برشی نمی\u200cتوانند منفی باشند!"));
        // The refused calculation leaves no partial result: the table stays empty, and Save and
        // the diagram remain disabled because they need a finished one.
        QVERIFY(table_rows(w.results_table).empty());  // no error row
        QVERIFY(!w.save_button->isEnabled());
        QVERIFY(!w.plot_interaction_button->isEnabled());
        // Fu is stricter than the forces: zero is turned down live and Calculate goes off without
        // a box. The count of one message below belongs to the earlier click on Calculate.
        type_into(&w, "fu_edit", "0");
        QVERIFY(!w.calculate_button->isEnabled());
        QVERIFY(dialogs.messages.size() == 1);
    }

    void the_drawing_follows_the_plate_only_at_its_next_redraw()
    {
        DialogRecorder dialogs;
        ShearTensionCalculator w;
        // Typing a size does not touch the drawing. Adding a bolt or switching the language
        // redraws it, and the new width of 250 appears then.
        type_into(&w, "width_edit", "250");
        QCOMPARE(shapes_of(w, CanvasShape::Rectangle).at(0).rect.width(), 100.0);  // not yet
        add_bolt(&w, "30", "30");
        QCOMPARE(shapes_of(w, CanvasShape::Rectangle).at(0).rect.width(), 250.0);
        // Bolt at (30, 30), margin 16: 30 - 16 = 14 stays inside -10; W + 10 = 260.
        QCOMPARE(w.plate_canvas->view_region(), QRectF(QPointF(-10, -10), QPointF(260, 90)));
        type_into(&w, "width_edit", "");  // empty: 100; letters: 100 by 80
        type_into(&w, "height_edit", "x");
        // The drawing has to cope with fields that hold no number, because the language switch
        // redraws without asking whether they are valid. It falls back to the default plate of 100
        // x 80.
        to_english(&w);  // the language handler redraws
        QCOMPARE(shapes_of(w, CanvasShape::Rectangle).at(0).rect, QRectF(0, 0, 100, 80));
    }

    void the_plate_drawing_numbers_its_axes_upwards()
    {
        // The default 100 x 80 plate with a bolt at (0, 0): the region -16 ..
        // 110 by -16 .. 90, ticks every 20 mm. Upwards y reads 80 ... 20, 0
        // from the top, x 0 ... 100 from the left: no minus sign on the plate.
        DialogRecorder dialogs;
        ShearTensionCalculator w;
        click(&w, "add_bolt_button");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A paint is forced before the labels are read, since they are the numbers drawn along the
        // axes and depend on the shown size.
        w.plate_canvas->view()->viewport()->grab();
        const QStringList y = w.plate_canvas->tick_labels(Qt::Vertical);
        const QStringList x = w.plate_canvas->tick_labels(Qt::Horizontal);
        // Labels may also stand in the margin outside the plate, so the run is looked up from its
        // first member. mid(top, 5) then checks both order and completeness: an axis drawn
        // downwards would give 80 followed by something other than 60.
        const int top = y.indexOf("80");
        QVERIFY2(top >= 0, qPrintable(y.join(' ')));
        QCOMPARE(y.mid(top, 5), (QStringList{"80", "60", "40", "20", "0"}));
        const int left = x.indexOf("0");
        QVERIFY2(left >= 0, qPrintable(x.join(' ')));
        QCOMPARE(x.mid(left, 6), (QStringList{"0", "20", "40", "60", "80", "100"}));
        // A tick at zero that was reached by adding steps to a negative start can come out as a
        // tiny negative number and print as "-0".
        for (const QString& t : y + x) QVERIFY2(!t.startsWith("-0"), qPrintable(t));
    }

    // A plate at the edge of a double takes a bolt as large on it: its
    // drawing spans more than a double and shows its ground only, the
    // window paints, and Calculate answers in a box or in rows with no
    // "inf" or "nan" in any cell.
    void a_plate_at_the_edge_of_a_double()
    {
        DialogRecorder dialogs;
        ShearTensionCalculator w;
        to_english(&w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        type_into(&w, "width_edit", "1.7e308");
        type_into(&w, "height_edit", "1.7e308");
        type_into(&w, "bolt_diameter_edit", "1.7e308");
        // The bolt sits on the far corner with a diameter equal to both sides, so the inclusive
        // limits take it. Its drawn extent needs 1.7e308 + 1.7e308, which overflows to infinity.
        add_bolt(&w, "1.7e308", "1.7e308");
        QCOMPARE(dialogs.messages.size(), std::size_t(0));
        QCOMPARE(w.bolts.size(), std::size_t(1));
        w.plate_canvas->view()->viewport()->grab();
        // No tick numbers means that no grid was drawn, since no step can be worked out from an
        // infinite span.
        QVERIFY(w.plate_canvas->tick_labels(Qt::Horizontal).isEmpty());
        click(&w, "calculate_button");
        w.grab();
        QCOMPARE(kelvaron::test::shown_text_faults(&w), QStringList{});
        // The calculation may end in a box or in rows, and both are searched: the window's texts
        // above and the messages here. With no message this loop checks nothing.
        for (const auto& m : dialogs.messages) QVERIFY2(!m.text.contains(kelvaron::test::non_finite_text()), qPrintable(m.text));
    }

    // The canvas guards its own grid whatever a window hands it: extents
    // that overflow a double, are not numbers, or lie so far out that a grid
    // step no longer moves along them draw no grid (and nothing at all when
    // the region itself is no number); a region of ordinary size far out
    // draws at most a bounded number of lines (where the view's scrolling can
    // reach it at all). Each painting returns.
    void the_plate_canvas_draws_hostile_extents_data()
    {
        QTest::addColumn<double>("x0");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("circle");  // a circle's diameter at the origin
        QTest::addColumn<int>("ticks");      // tick numbers drawn: 0 none, 1 some, -1 either (far out)
        const double inf = std::numeric_limits<double>::infinity();
        // Each bound is finite, but their difference of 1.8e308 is just above the largest double,
        // about 1.797e308. A check on the bounds alone would let this row through.
        QTest::newRow("-9e307 .. 9e307: a span beyond a double") << -9e307 << 9e307 << 9e307 << 0;
        QTest::newRow("-1.7e308 .. 1.7e308") << -1.7e308 << 1.7e308 << 16.0 << 0;
        QTest::newRow("-inf .. 110") << -inf << 110.0 << 16.0 << 0;
        QTest::newRow("NaN .. 110") << std::nan("") << 110.0 << 16.0 << 0;
        // The counterpart of the row above it: 1.7e308 + 10 is still finite, so a grid is expected
        // even though one end is enormous.
        QTest::newRow("-10 .. 1.7e308") << -10.0 << 1.7e308 << 16.0 << 1;
        // Doubles near 1e20 are 16384 apart, so a span of 1e6 holds only about 61 distinct values.
        // A grid step smaller than that spacing would not move a loop variable at all.
        QTest::newRow("1e20 .. 1e20 + 1e6") << 1e20 << 1e20 + 1e6 << 16.0 << -1;
        QTest::newRow("1e300 .. 1e300 + 1e290") << 1e300 << 1e300 + 1e290 << 1e290 << -1;
    }
    void the_plate_canvas_draws_hostile_extents()
    {
        QFETCH(double, x0);
        QFETCH(double, x1);
        QFETCH(double, circle);
        QFETCH(int, ticks);
        // The canvas is driven on its own, without a calculator, so values that a window's fields
        // would refuse can still reach it.
        kelvaron::ui::PlateCanvas canvas;
        canvas.resize(500, 400);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        canvas.add_rectangle(QRectF(0, 0, 100, 80), Qt::blue, Qt::black, 0.3);
        canvas.add_circle(QPointF(0, 0), circle, Qt::red, 2);
        canvas.set_view(x0, x1, -10, 90);
        canvas.set_grid(true);
        canvas.view()->viewport()->grab();
        const QStringList x = canvas.tick_labels(Qt::Horizontal);
        // A bound rather than an exact number: it catches a grid that runs away while leaving the
        // choice of step to the canvas.
        QVERIFY2(x.size() <= 400, qPrintable(QString::number(x.size())));
        // A row with -1 says nothing about whether numbers appear, so only the bound above and the
        // return from painting count for it.
        if (ticks >= 0) QCOMPARE(!x.isEmpty(), ticks == 1);
        // An ordinary region afterwards draws as ever.
        canvas.set_view(-10, 110, -10, 90);
        canvas.view()->viewport()->grab();
        QVERIFY(canvas.tick_labels(Qt::Horizontal).contains("100"));
    }

    void the_plate_canvas_keeps_one_scale_on_both_axes()
    {
        kelvaron::ui::PlateCanvas canvas;
        canvas.resize(500, 300);
        // The region is 220 x 100 and the widget 500 x 300. Filling each direction separately
        // would give scales of about 500 / 220 = 2.3 and 300 / 100 = 3; a single scale has to take
        // the smaller one and leave spare height.
        canvas.set_view(-10, 210, -10, 90);
        canvas.add_slot(QPointF(50, 40), 30, 18, Qt::red, 2);
        canvas.add_arrow(QPointF(0, 0), QPointF(40, 0), Qt::black, 1);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        // The transform is read after the window is exposed, because the fit depends on the size
        // that the viewport really has.
        const QTransform m = canvas.view()->transform();
        QVERIFY(m.m11() > 0);
        QCOMPARE(m.m11(), m.m22());  // a millimetre as long across as up
        // The whole region is in sight.
        const QRectF seen = canvas.view()->mapToScene(canvas.view()->viewport()->rect()).boundingRect();
        // The scene's y axis points down while the plate's points up, so the plate's range -10 to
        // 90 is -90 to 10 in the scene. That is why top is compared with -90 and bottom with 10.
        QVERIFY(seen.left() <= -10 && seen.right() >= 210 && seen.top() <= -90 && seen.bottom() >= 10);
        QCOMPARE(canvas.shapes().size(), std::size_t(2));
        // The recorded shapes stay in plate coordinates with y upwards: a slot of 30 x 18 about
        // (50, 40) starts at (50 - 15, 40 - 9) = (35, 31).
        QCOMPARE(canvas.shapes()[0].rect, QRectF(35, 31, 30, 18));
        QCOMPARE(canvas.shapes()[1].to, QPointF(40, 0));
        // clear() has to empty both the list of shapes and the scene's items. Were only the list
        // emptied, old graphics would stay under the next drawing.
        canvas.clear();
        QVERIFY(canvas.shapes().empty());
        QVERIFY(canvas.scene()->items().isEmpty());
    }

    // ----------------------------------------------------------- calculation

    void one_m16_bolt_with_the_defaults()
    {
        DialogRecorder dialogs;
        ShearTensionCalculator w;
        to_english(&w);
        // At x = 24 the bolt stands exactly 1.5 x 16 from the nearest edge, so the minimum edge
        // distance is tested at its limit.
        add_bolt(&w, "24", "40");
        click(&w, "calculate_button");
        // Hand calculation: core test (Ab 201.06, ratio 2.15, phi Rnt 11.67, phi Rnv 5.29).
        QCOMPARE(pn_row(w, 0), (QStringList{"Bolt 1", "11.67", "5.29", "50.00", "28.28", "Failed",
                                            "Fnv = 0.45 × 400 = 180.00 MPa"}));
        const QString summary = w.result_label->text();
        QVERIFY2(summary.contains("Critical Bolt: Bolt 1\nRequired Tensile Stress (fut): 248.68 MPa\n"
                                  "Required Shear Stress (fuv): 140.67 MPa\nΦRnt: 11.67 kN\nΦRnv: 5.29 kN\n"
                                  "Ratio fut/(ΦFnt): 1.11\nRatio fuv/(ΦFnv): 1.04\nTotal Ratio: 2.15\n"
                                  "Resistance Status: Failed\nSpacing Status: Adequate"),
                 qPrintable(summary));
        // The index counts from 1, matching the bolt's displayed name, while w.bolts counts from
        // 0. Here 1 is bolts[0].
        QCOMPARE(*w.critical_bolt_idx, 1);
        // Both nominal stresses come from the default Fu of 400: 0.75 x 400 = 300 in tension and
        // 0.45 x 400 = 180 in shear.
        QCOMPARE(w.fnt, 300.0);
        QCOMPARE(w.fnv, 180.0);
        // One bolt at (24, 40): edge 24.00 >= 24.00 passes; 24 t = 240, 12 t = 120.
        const auto rows = table_rows(w.results_table);
        // A single bolt has no neighbour, so the table holds just its minimum and maximum edge
        // rows and no spacing between pairs.
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0], (QStringList{"Minimum Edge Distance (Bolt 1)", "Passed", "24.00", "≥ 24.00",
                                        "Minimum edge distance: 1.5db + C=0 mm (Table 10-2-9-7, 10-2-9-8)"}));
        // The limit is the lower of 12 t = 120 and 150 mm for a plate 10 mm thick, so the
        // thickness decides. The fifth column, the rule's text, is left out of this comparison.
        QCOMPARE(rows[1].mid(0, 4), (QStringList{"Maximum Edge Distance (Bolt 1)", "Passed", "24.00", "≤ 120.00"}));
        QVERIFY(w.save_button->isEnabled() && w.plot_interaction_button->isEnabled());
        QVERIFY(dialogs.messages.empty());
        save_shot(&w, "stc_calculated.png");
    }

    void interaction_cases_data()
    {
        QTest::addColumn<QString>("tu");
        QTest::addColumn<QString>("vx");
        QTest::addColumn<QString>("vy");
        QTest::addColumn<QStringList>("row");
        // Tu = 0: F'nv = Fnv, phi Rnv = 0.75 x 180 x 201.06 / 1000 = 27.14; ratio 1.04 fails.
        QTest::newRow("Tu 0") << "0" << "20" << "20" << QStringList{"Bolt 1", "11.67", "27.14", "0.00", "28.28", "Failed", "Fnv = 0.45 × 400 = 180.00 MPa"};
        // No shear: F'nt = Fnt, phi Rnt = 45.24.
        QTest::newRow("no shear") << "50" << "0" << "0" << QStringList{"Bolt 1", "45.24", "5.29", "50.00", "0.00", "Failed", "Fnv = 0.45 × 400 = 180.00 MPa"};
        // Shear 40 alone: shear ratio 1.47 > 1.3, F'nt below zero: no tensile resistance shown.
        QTest::newRow("past 1.3") << "0" << "40" << "0"
                                  << QStringList{"Bolt 1", "-", "27.14", "0.00", "40.00", "Failed",
                                                 "Fnv = 0.45 × 400 = 180.00 MPa; No tensile resistance left: fuv/(ΦFnv) = "
                                                 "1.47 ≥ 1.3, the bolt fails by its ratio"};
        // Shear 20 alone: ratio 0.74 passes; phi Rnt = 0.75 x 300 (1.3 - 0.737) x 201.06 / 1000 = 25.48.
        QTest::newRow("passes") << "0" << "20" << "0" << QStringList{"Bolt 1", "25.48", "27.14", "0.00", "20.00", "Passed", "Fnv = 0.45 × 400 = 180.00 MPa"};
    }

    void interaction_cases()
    {
        QFETCH(QString, tu);
        QFETCH(QString, vx);
        QFETCH(QString, vy);
        QFETCH(QStringList, row);
        DialogRecorder dialogs;
        ShearTensionCalculator w;
        to_english(&w);
        add_bolt(&w, "24", "40");
        type_into(&w, "tu_edit", tu);
        type_into(&w, "vx_edit", vx);
        type_into(&w, "vy_edit", vy);
        click(&w, "calculate_button");
        QCOMPARE(pn_row(w, 0), row);
        // The dash is the table's form; the summary puts the word "none" in its place, so both
        // outputs are checked for the same bolt.
        if (row[1] == "-") QVERIFY(w.result_label->text().contains("ΦRnt: none"));
    }

    void nominal_shear_stress_by_bolt_and_threads_data()
    {
        QTest::addColumn<int>("strength");
        QTest::addColumn<int>("thread");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("rnt");
        QTest::addColumn<QString>("rnv");
        QTest::addColumn<double>("fnv");
        // One M16 at the defaults (Tu 50, Vx = Vy = 20, Fu 400): fut 248.68,
        // fuv 140.67, phi Fnt 225. Fnv = 0.45 x 400 = 180: ratios 1.11 +
        // 1.04, phi Rnt 11.67, phi Rnv 5.29. Fnv = 0.55 x 400 = 220: fuv/(0.75
        // x 220) = 0.853, F'nt = 300 (1.3 - 0.853) = 134.2, phi Rnt = 0.75 x
        // 134.2 x 201.06 / 1000 = 20.24; F'nv = 220 (1.3 - 1.105) = 42.85,
        // phi Rnv = 6.46.
        QTest::newRow("normal, threads in the plane") << 0 << 0 << "Fnv = 0.45 × 400 = 180.00 MPa" << "11.67"
                                                      << "5.29" << 180.0;
        QTest::newRow("normal, threads excluded") << 0 << 1 << "Fnv = 0.45 × 400 = 180.00 MPa" << "11.67" << "5.29"
                                                  << 180.0;
        QTest::newRow("high strength, threads in the plane") << 1 << 0 << "Fnv = 0.45 × 400 = 180.00 MPa" << "11.67"
                                                             << "5.29" << 180.0;
        QTest::newRow("high strength, threads excluded") << 1 << 1 << "Fnv = 0.55 × 400 = 220.00 MPa" << "20.24"
                                                         << "6.46" << 220.0;
    }

    void nominal_shear_stress_by_bolt_and_threads()
    {
        QFETCH(int, strength);
        QFETCH(int, thread);
        QFETCH(QString, details);
        QFETCH(QString, rnt);
        QFETCH(QString, rnv);
        QFETCH(double, fnv);
        DialogRecorder dialogs;
        ShearTensionCalculator w;
        to_english(&w);
        // Strength and threads are stored with the bolt when it is added, so both lists must be
        // set before add_bolt(). Setting them afterwards would leave the bolt with the defaults.
        choose(&w, "bolt_strength_combo", strength);
        choose(&w, "thread_condition_combo", thread);
        add_bolt(&w, "24", "40");
        click(&w, "calculate_button");
        // The status is "Failed" in all four rows: even with Fnv = 220 the ratios add up to 1.105
        // + 0.853 = 1.96, well above 1.
        QCOMPARE(pn_row(w, 0), (QStringList{"Bolt 1", rnt, rnv, "50.00", "28.28", "Failed", details}));
        QCOMPARE(w.fnv, fnv);
    }

    void the_critical_bolt_is_the_first_of_the_largest_ratio()
    {
        DialogRecorder dialogs;
        ShearTensionCalculator w;
        type_into(&w, "width_edit", "200");  // the bolts stand on the plate
        // Bolt 1 is the thicker one: about 314 mm² of shank against 201 mm² for 16 mm, so the same
        // force gives it lower stresses. Bolts 2 and 3 differ only in position and tie for the
        // largest ratio.
        type_into(&w, "bolt_diameter_edit", "20");
        add_bolt(&w, "30", "40");
        type_into(&w, "bolt_diameter_edit", "16");
        add_bolt(&w, "90", "40");
        add_bolt(&w, "150", "40");
        click(&w, "calculate_button");
        QCOMPARE(*w.critical_bolt_idx, 2);  // the smaller bolts; of the two equal, the first
        QVERIFY(w.result_label->text().startsWith("پیچ بحرانی: Bolt 2"));
        QCOMPARE(table_rows(w.pn_table).size(), std::size_t(3));
        QCOMPARE(pn_row(w, 0).at(0), QString("Bolt 1"));
        save_shot(&w, "stc_three_bolts_fa.png");
    }

    void spacing_rows_through_the_window_data()
    {
        QTest::addColumn<QString>("x2");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("spacing");
        // The second bolt is given by its x, and the first stands at 30: 78 - 30 = 48 equals 3 x
        // 16 and passes, while 77.5 leaves 47.5 and fails. The limit itself is allowed.
        QTest::newRow("48 passes") << "78" << "Passed" << "Spacing Status: Adequate";
        QTest::newRow("47.5 fails") << "77.5" << "Failed" << "Spacing Status: Inadequate";
    }

    void spacing_rows_through_the_window()
    {
        QFETCH(QString, x2);
        QFETCH(QString, status);
        QFETCH(QString, spacing);
        DialogRecorder dialogs;
        ShearTensionCalculator w;
        to_english(&w);
        // On the default width of 100 a bolt at 78 would be 22 from the right edge, under the
        // required 24, and the overall status would be inadequate in both cases. The wider plate
        // leaves the pair's spacing as the deciding check.
        type_into(&w, "width_edit", "200");
        add_bolt(&w, "30", "40");
        add_bolt(&w, x2, "40");
        click(&w, "calculate_button");
        const auto rows = table_rows(w.results_table);
        // Two bolts give three rows for the pair (minimum, net and maximum distance) and two edge
        // rows for each bolt: 3 + 2 x 2 = 7. The minimum checks come first, so the pair's maximum
        // is at index 4.
        QCOMPARE(rows.size(), std::size_t(7));
        QCOMPARE(rows[0].mid(0, 4), (QStringList{"Center-to-Center Distance (Bolt 1 to 2)", status,
                                                  x2 == "78" ? "48.00" : "47.50", "≥ 48.00 (3db)"}));
        QCOMPARE(rows[0][4], QString("Minimum center-to-center distance: 3 times smaller bolt diameter (Clause 10-2-9-3)"));
        // The net distance takes one hole of 18 mm off the centre distance: 48 - 18 = 30 and 47.5
        // - 18 = 29.5. Both are well above 16, so this row passes even where the centre distance
        // fails.
        QCOMPARE(rows[1].mid(0, 4), (QStringList{"Net Distance (Bolt 1 to 2)", "Passed",
                                                  x2 == "78" ? "30.00" : "29.50", "≥ 16.00 (db)"}));
        QCOMPARE(rows[4][0], QString("Maximum Center-to-Center Distance (Bolt 1 to 2)"));
        QCOMPARE(rows[4][4], QString("Maximum center-to-center distance (Clause 10-2-9-3): Non-corrosive environment: "
                                     "max 12t or 150 mm (edge), 24t or 300 mm (center-to-center)"));
        QVERIFY(w.result_label->text().endsWith(spacing));
        // The flag has to agree with the summary text, since both report the outcome of the same
        // spacing rows.
        QCOMPARE(w.spacing_failed, status == "Failed");
    }

    void an_oversized_hole_in_a_pretensioned_connection_gets_the_hole_type_row()
    {
        DialogRecorder dialogs;
        ShearTensionCalculator w;
        type_into(&w, "bolt_diameter_edit", "20");
        // The hole type belongs to the bolt and must be chosen before adding it. Connection type
        // and environment describe the whole joint and are read at Calculate, so they can follow
        // later.
        choose(&w, "bolt_type_combo", 1);
        add_bolt(&w, "40", "40");
        choose(&w, "connection_type_combo", 1);
        choose(&w, "environment_combo", 1);
        click(&w, "calculate_button");
        // Persian rows: the hole-type row instead of the minimum edge, then the
        // maximum edge with the corrosive limit 8 t = 80.
        const auto rows = table_rows(w.results_table);
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0], (QStringList{"نوع سوراخ (پیچ 1)", "ناموفق", "سوراخ بزرگ\u200cشده",
                                        "سوراخ بزرگ\u200cشده در اتصالات پیش\u200cتنیده مجاز نیست", "بند J3.2 AISC"}));
        // The bolt at (40, 40) is 40 from the left, the lower and the upper edge of the 100 x 80
        // plate, which is under the limit of 80.
        QCOMPARE(rows[1].mid(0, 4), (QStringList{"حداکثر فاصله تا لبه (پیچ 1)", "موفق", "40.00", "≤ 80.00"}));
        QVERIFY(rows[1][4].endsWith("محیط خورنده: حداکثر 8t یا 125 mm (لبه)، 14t یا 180 mm (مرکز تا مرکز)"));
        // The failed hole-type row counts towards the spacing status, so the summary ends in
        // "inadequate" although the edge distance itself passes.
        QVERIFY(w.result_label->text().endsWith("وضعیت فاصله\u200cها: ناکافی"));
    }

    void a_switch_keeps_the_rows_and_returns_the_prompt()
    {
        DialogRecorder dialogs;
        ShearTensionCalculator w;
        // A choice other than the default, so the check after the switch can tell a kept selection
        // from a list that was refilled and fell back to index 0.
        choose(&w, "thread_condition_combo", 1);
        add_bolt(&w, "24", "40");
        click(&w, "calculate_button");
        const auto persian_rows = table_rows(w.results_table);
        const auto persian_pn = table_rows(w.pn_table);
        to_english(&w);
        QCOMPARE(w.combos["thread_condition"]->currentIndex(), 1);
        QCOMPARE(w.result_label->text(), QString("Click Calculate to compute bolt resistances and check spacings."));
        // Calculated rows keep the language they were calculated in, while the headers and the
        // prompt change at once. The two differ until the next click on Calculate.
        QCOMPARE(table_rows(w.results_table), persian_rows);
        QCOMPARE(table_rows(w.pn_table), persian_pn);
        QCOMPARE(w.pn_table->horizontalHeaderItem(6)->text(), QString("Calculation Details"));
        click(&w, "calculate_button");
        // Columns 1 to 4 hold the numbers and must not change with the language. The name, status
        // and details columns are left out because their words may.
        QCOMPARE(table_rows(w.pn_table).at(0).mid(1, 4), persian_pn.at(0).mid(1, 4));  // the same numbers
        QCOMPARE(table_rows(w.pn_table).at(0).at(5), QString("Failed"));
    }

    // ------------------------------------------------------------ chart, export

    void the_interaction_diagram_shows_two_curves_and_the_critical_bolt()
    {
        DialogRecorder dialogs;
        ShearTensionCalculator w;
        // The diagram's button is disabled before a calculation, so the handler is called directly
        // to reach its own check for results.
        w.plot_interaction_button_pushed();  // nothing calculated yet
        QCOMPARE(dialogs.last().text, QString("ابتدا محاسبات را با دکمه محاسبه انجام دهید!"));
        add_bolt(&w, "24", "40");
        click(&w, "calculate_button");
        click(&w, "plot_interaction_button");
        const auto charts = w.findChildren<ChartWindow*>();
        QCOMPARE(charts.size(), 2 - 1);
        QCustomPlot* plot = charts[0]->view->plot;
        QCOMPARE(plot->graphCount(), 3);  // curve, mirror, dot
        QCOMPARE(plot->graph(0)->name(), QString("منحنی تعامل"));
        QCOMPARE(plot->graph(2)->name(), QString("Bolt 1"));
        // The dot at (fut/225, fuv/135) = (1.105, 1.042).
        QCOMPARE(QString::number(plot->graph(2)->data()->at(0)->key, 'f', 3), QString("1.105"));
        QCOMPARE(QString::number(plot->graph(2)->data()->at(0)->value, 'f', 3), QString("1.042"));
        QCOMPARE(plot->xAxis->range().lower, 0.0);
        QCOMPARE(plot->xAxis->range().upper, 1.5);
        QCOMPARE(plot->yAxis->range().upper, 1.5);
        QCOMPARE(plot->xAxis->label(), QString("f_ut / (Φ F_nt)"));
        QCOMPARE(charts[0]->windowTitle(), QString("دیاگرام تعامل (کشش در مقابل برش) برای پیچ بحرانی"));
        // The mirror runs (1, 0) - (1, 0.3) - (0.3, 1).
        QCOMPARE(plot->graph(1)->data()->size(), 3);
        // A graph keeps its points by rising key, so (0.3, 1) is first and the two points at key 1
        // follow. The last one is expected to be the foot on the axis at (1, 0).
        QCOMPARE(plot->graph(1)->data()->at(2)->value, 0.0);
        charts[0]->close();
    }

    void two_sheets_in_the_language_of_the_save_and_the_tick()
    {
        DialogRecorder dialogs;
        // Held by pointer because the test destroys the window itself at the end, while a timer is
        // still running.
        auto* w = new ShearTensionCalculator;
        add_bolt(w, "24", "40");
        click(w, "calculate_button");
        // The switch comes after the calculation and before the save. The workbook has to hold
        // English rows such as "Failed" although the window's table was filled in Persian.
        to_english(w);
        const QString path = out_.filePath("stc.xlsx");
        // The answer is queued before the click, since the save request is answered during it.
        // With no answer queued the request counts as cancelled, as used further down.
        dialogs.save_answers << path;
        click(w, "export_excel_button");
        // Only the last part of the proposed path is compared; the folder before it depends on the
        // machine.
        QCOMPARE(dialogs.save_requests.back().proposed_path.section('/', -1), QString("ShearTension_Results.xlsx"));
        QCOMPARE(dialogs.save_requests.back().title, QString("Save Results"));
        QCOMPARE(dialogs.last().title, QString("Success"));
        QCOMPARE(dialogs.last().text, QString("Results saved to file %1.").arg(QDir::toNativeSeparators(path)));
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(2));
        QCOMPARE(sheets[0].name, QString("Spacing Checks"));
        QCOMPARE(sheets[1].name, QString("Bolt Resistances"));
        // Variant A: each sheet under its headers, in the language of the save.
        QCOMPARE(sheets[0].rows().at(0), (QStringList{"Check Type", "Status", "Value (mm)", "Requirement", "Condition/Rule"}));
        QCOMPARE(sheets[1].rows().at(0).at(0), QString("Bolt"));
        QCOMPARE(sheets[1].rows().at(1), (QStringList{"Bolt 1", "11.67", "5.29", "50.00", "28.28", "Failed",
                                                                  "Fnv = 0.45 × 400 = 180.00 MPa"}));
        // The header row and the two edge rows of a single bolt.
        QCOMPARE(sheets[0].rows().size(), std::size_t(3));
        QCOMPARE(w->save_button->text(), QString("✓ Save to Excel"));
        // The tick stands for three seconds: the window's single-shot timer
        // runs, and the caption comes back when it runs out.
        QTimer* tick = w->save_tick_timer();
        QVERIFY(tick && tick->isActive() && tick->isSingleShot());
        QCOMPARE(tick->interval(), 3000);
        run_out(tick);
        QCOMPARE(w->save_button->text(), QString("Save to Excel"));
        // A cancelled save writes nothing, keeps the caption and starts no tick.
        click(w, "export_excel_button");
        QCOMPARE(dialogs.last().text, QString("Save operation cancelled."));
        QCOMPARE(w->save_button->text(), QString("Save to Excel"));
        QVERIFY(!tick->isActive());
        // Closing the window during a tick is safe: the timer goes with it.
        dialogs.save_answers << path;
        click(w, "export_excel_button");
        QCOMPARE(w->save_button->text(), QString("✓ Save to Excel"));
        // A QPointer turns null when its object is destroyed. Seeing it null after the delete
        // proves that the timer went with the window and cannot fire on a destroyed button.
        QPointer<QTimer> pending(w->save_tick_timer());
        QVERIFY(pending && pending->isActive());
        delete w;
        QVERIFY(!pending);
    }

    // ------------------------------------------------------ the other variants

    void slip_critical_editor_reads_defaults_names_fields_and_keeps_custom_sizes()
    {
        DialogRecorder dialogs;
        GroupTestWindow w(GroupVariant::SlipCritical);
        to_english(&w);
        // The custom diameter field is live only while "Custom" is chosen in the diameter list, so
        // it starts disabled.
        QVERIFY(!w.entries["custom_diameter"]->isEnabled());
        click(&w, "add_bolt_button");
        QCOMPARE(lines(w).at(0), QString("Bolt 1: x=0.00, y=0.00, db=16.00 mm, Standard, A325/8.8, Class A (μ=0.3), "
                                         "Slip Planes=1, Filler Plates=0, Orientation=Horizontal"));
        choose(&w, "bolt_diameter_combo", 7);  // Custom
        QVERIFY(w.entries["custom_diameter"]->isEnabled());
        type_into(&w, "custom_diameter_edit", "18.5");
        type_into(&w, "x_coord_edit", "40");
        click(&w, "add_bolt_button");
        // A size from the list is written with two decimals, as 16.00; a custom one appears as
        // 18.5. The stored diameter and the drawn circle use the same number.
        QVERIFY(lines(w).at(1).startsWith("Bolt 2: x=40.00, y=0.00, db=18.5 mm"));
        QCOMPARE(w.bolts[1].db, 18.5);
        QCOMPARE(shapes_of(w, CanvasShape::Circle).at(1).rect.width(), 18.5);
        // The list is moved back to a standard size first. Otherwise "Custom" would still be
        // showing, and the selection below would prove nothing.
        choose(&w, "bolt_diameter_combo", 0);
        select_line(w, 1);
        QCOMPARE(w.combos["bolt_diameter"]->currentText(), QString("Custom"));
        QCOMPARE(w.entries["custom_diameter"]->text(), QString("18.5"));
        // Live check: slip planes 1.5 fail and are named, at every keystroke.
        dialogs.clear();
        // The number of slip planes must be whole, so 1.5 is refused although it is positive.
        type_into(&w, "slip_planes_edit", "1.5");
        QCOMPARE(dialogs.last().text, QString("Please enter valid, non-negative values for: Number of Slip Planes:"));
        QVERIFY(!w.add_bolt_button->isEnabled());
        // Fields that fail are collected into one message, so the earlier fault is still named
        // together with the new one.
        type_into(&w, "custom_diameter_edit", "-1");
        QCOMPARE(dialogs.last().text, QString("Please enter valid, non-negative values for: Number of Slip Planes:, "
                                              "Custom Diameter (mm):"));
        type_into(&w, "slip_planes_edit", "2");
        type_into(&w, "custom_diameter_edit", "0");  // passes live, refused by Add
        // Cleared after the last keystroke, so the message that follows can only come from the
        // click on Add.
        dialogs.clear();
        click(&w, "add_bolt_button");
        QCOMPARE(dialogs.last().text, QString("Please enter valid, non-negative values for: Custom Diameter (mm):"));
        // The diameter is valid again, so the zero width is the one field left for the message to
        // name.
        type_into(&w, "custom_diameter_edit", "18");
        type_into(&w, "width_edit", "0");
        click(&w, "add_bolt_button");
        QCOMPARE(dialogs.last().text, QString("Please enter valid, non-negative values for: Plate Width (mm):"));
        // Empty fields take their defaults: x 0, width 100.
        type_into(&w, "width_edit", "");
        QVERIFY(!w.add_bolt_button->isEnabled());  // the live check wants a number
        QCOMPARE(w.bolts.size(), std::size_t(2));
        QCOMPARE(w.plate_canvas->title(), QString("Bolt List"));
        QCOMPARE(shapes_of(w, CanvasShape::Text).at(0).text, QString("Bolt 1"));
    }

    void torsion_shear_editor_writes_the_grade_fu_and_checks_the_plate()
    {
        DialogRecorder dialogs;
        GroupTestWindow w(GroupVariant::TorsionShear);
        // Fu belongs to the strength grade here: it is locked for a listed grade and opens for the
        // custom one. The thread position is locked at the start as well.
        QVERIFY(!w.entries["fu"]->isEnabled());
        QVERIFY(!w.combos["thread_position"]->isEnabled());
        choose(&w, "bolt_strength_combo", 1);
        QCOMPARE(w.entries["fu"]->text(), QString("1040.0"));
        QVERIFY(!w.entries["fu"]->isEnabled());
        choose(&w, "bolt_strength_combo", 2);
        QVERIFY(w.entries["fu"]->isEnabled());
        // Zero is a number, so the button stays usable and Add does the refusing. The message is
        // in Persian because the window has not been switched yet.
        type_into(&w, "fu_edit", "0");
        click(&w, "add_bolt_button");
        QCOMPARE(dialogs.last().text, QString("لطفاً مقادیر معتبر وارد کنید: Fu دلخواه (MPa):"));
        type_into(&w, "fu_edit", "900");
        choose(&w, "bolt_diameter_combo", 1);
        add_bolt(&w, "30", "40");
        // This editor translates the bolt's name as well, unlike the bearing-bolt window, which
        // keeps "Bolt 1" in Persian. The diameter is shown by its size name, M20.
        QCOMPARE(lines(w).at(0), QString("پیچ 1: x=30.00, y=40.00, db=M20, استاندارد, Custom, جهت\u200cگیری=افقی, "
                                         "Fu=900.00 MPa, موقعیت دندانه\u200cها=داخل سطح برش"));
        to_english(&w);
        QCOMPARE(lines(w).at(0), QString("Bolt 1: x=30.00, y=40.00, db=M20, Standard, Custom, Orientation=Horizontal, "
                                         "Fu=900.00 MPa, Thread Position=Threads Included"));
        // 120 lies beyond the default width of 100. The refusal names the field instead of
        // speaking of plate boundaries, and the bolt list keeps its one bolt.
        type_into(&w, "x_coord_edit", "120");
        click(&w, "add_bolt_button");
        QCOMPARE(dialogs.last().text, QString("Please enter valid values: X Coordinate (mm):"));
        QCOMPARE(w.bolts.size(), std::size_t(1));
        // Selecting a bolt of a listed grade writes that grade's Fu.
        choose(&w, "bolt_strength_combo", 0);
        // The field still holds the refused 120, so a valid x is needed before the next bolt can
        // be added.
        type_into(&w, "x_coord_edit", "60");
        click(&w, "add_bolt_button");
        select_line(w, 1);
        // Before this the field could still hold the custom 900 of the first bolt's grade; 830.0
        // is the value for the grade of the selected one.
        QCOMPARE(w.entries["fu"]->text(), QString("830.0"));
        QVERIFY(w.add_bolt_button->isEnabled());
        QCOMPARE(shapes_of(w, CanvasShape::Text).at(0).text, QString("Bolt 1"));
    }

    void torsion_editor_lists_the_grade_as_its_fu()
    {
        DialogRecorder dialogs;
        GroupTestWindow w(GroupVariant::Torsion);
        to_english(&w);
        click(&w, "add_bolt_button");
        // In this variant the Fu entry of a listed grade repeats the grade's name, where the
        // torsion-shear editor would write a number.
        QCOMPARE(lines(w).at(0),
                 QString("Bolt 1: x=0.00, y=0.00, db=M16, Standard, A325, Orientation=Horizontal, Fu=A325"));
        choose(&w, "bolt_strength_combo", 2);
        // Choosing the custom grade unlocks the field and keeps what it held, so the user starts
        // from 830 and not from an empty field.
        QCOMPARE(w.entries["fu"]->text(), QString("830"));  // unchanged
        QVERIFY(w.entries["fu"]->isEnabled());
        type_into(&w, "fu_edit", "abc");
        click(&w, "add_bolt_button");
        // Text that is no number gets a longer message, which names the field and quotes what was
        // typed. fromUtf8 keeps the curly quotes intact.
        QCOMPARE(dialogs.last().text, QString::fromUtf8("Please enter valid values: “Custom Fu (MPa)” holds no number (it reads “abc”)."));
        QCOMPARE(w.plate_canvas->title(), QString("Plate with Bolts"));
    }

    void variants_b_and_c_write_the_current_headers_and_tick_in_green_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("success");
        // The variant travels as an int, a type that a test data column can hold without
        // registering the enum, and is cast back when the window is built.
        QTest::newRow("B, Persian messages") << int(GroupVariant::SlipCritical) << "داده\u200cها با موفقیت به \u2066%1\u2069 ذخیره شدند!";  // the path kept left to right
        QTest::newRow("C, the window's language") << int(GroupVariant::Torsion) << "Data successfully saved to %1!";
    }

    void variants_b_and_c_write_the_current_headers_and_tick_in_green()
    {
        QFETCH(int, variant);
        QFETCH(QString, success);
        DialogRecorder dialogs;
        GroupTestWindow w(static_cast<GroupVariant>(variant));
        // Calculated in Persian and switched afterwards, so Persian rows are in the table when the
        // export starts. English rows in the workbook show that the export does not simply copy
        // the table.
        click(&w, "add_bolt_button");
        click(&w, "calculate_button");
        to_english(&w);
        click(&w, "export_excel_button");  // cancelled
        // Style B keeps its messages in Persian even after the switch to English, while C follows
        // the window. The expected text therefore depends on the variant and not on the language.
        QCOMPARE(dialogs.last().text, QString(variant == int(GroupVariant::SlipCritical) ? "ذخیره فایل لغو شد!"
                                                                                          : "File save canceled!"));
        // The variant's number in the name keeps the two data rows from writing to the same file
        // in the shared folder.
        const QString path = out_.filePath(QString("variant%1.xlsx").arg(variant));
        dialogs.save_answers << path;
        click(&w, "export_excel_button");
        // These two styles propose no file name, unlike the bearing-bolt window, which offers
        // ShearTension_Results.xlsx.
        QCOMPARE(dialogs.save_requests.back().proposed_path, QString());
        QCOMPARE(dialogs.last().text, success.arg(QDir::toNativeSeparators(path)));
        const auto sheets = kelvaron::test::read_workbook(path);
        QCOMPARE(sheets.size(), std::size_t(2));
        // The current language's headers over the rows, calculated again in it.
        QCOMPARE(sheets[0].rows().at(0), (QStringList{"Check Type", "Status"}));
        QCOMPARE(sheets[0].rows().at(1), (QStringList{"No Bolts", "-"}));
        QCOMPARE(sheets[1].rows().at(0), (QStringList{"Bolt", "Status"}));
        // During the tick the caption says "Export to Excel", but afterwards it returns to "Save
        // to Excel". The two texts differ on purpose of the check: neither can be derived from the
        // other by adding the tick mark.
        QCOMPARE(w.save_button->text(), QString("✓ Export to Excel"));
        QVERIFY(w.save_button->styleSheet().contains("#00FF00"));
        // Three seconds of the tick, then the caption in its normal look.
        QTimer* tick = w.save_tick_timer();
        QVERIFY(tick && tick->isActive() && tick->isSingleShot());
        QCOMPARE(tick->interval(), 3000);
        run_out(tick);
        QCOMPARE(w.save_button->text(), QString("Save to Excel"));
        QVERIFY(w.save_button->styleSheet().isEmpty());
        // A write failure: the window's box.
        dialogs.save_answers << out_.filePath("missing/folder/x.xlsx");
        click(&w, "export_excel_button");
        // Only the fixed start is compared, because the reason after it comes from the failed
        // write.
        QVERIFY(dialogs.last().text.startsWith("Error saving to Excel: "));
        QCOMPARE(dialogs.last().title, QString("Error"));
    }
};

// Supplies main() with a QApplication, which widgets need, and runs the slots of the class. The
// moc file is included after it because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(BoltedWindowsTest)
#include "bolted_windows_test.moc"

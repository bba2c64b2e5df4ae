// The chevron braced-frame designers driven as a user would: the free
// designer (run by itself), the two catalogue designers with one brace
// arrangement, their floors tab, copy window, brace, beam and load tabs,
// results table, filter and export, the frame drawing, and the
// load-combination window. Expected figures are worked by hand in the
// comments.
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <qcustomplot.h>

#include "calculators/braced/chevron/chevron_texts.h"
#include "calculators/braced/chevron/designer_window.h"
#include "calculators/braced/chevron/frame_drawing.h"
#include "calculators/braced/chevron/input_pane.h"
#include "calculators/braced/chevron/load_combination_window.h"
#include "calculators/braced/chevron/results_pane.h"
#include "framework/chart/chart_drawing.h"
#include "framework/chart/chart_view.h"
#include "framework/launcher/theme.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "framework/window/table_fit.h"
#include "framework/window/workbook.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using kelvaron::calc::braced::chevron::DesignerWindow;
using kelvaron::calc::braced::chevron::load_combination_module::LoadCombinationModule;
using kelvaron::test::DialogRecorder;
using kelvaron::test::table_column;
using kelvaron::test::table_rows;
using kelvaron::test::type_into;
namespace fd = kelvaron::calc::braced::chevron::frame_drawing;
namespace braced = kelvaron::braced;

Q_DECLARE_METATYPE(std::vector<kelvaron::braced::FloorRecord>)

namespace {

const UnitKey kFree{"SeismicChapter/Brace/CBF", "main", "ChevronBraceApp"};
const UnitKey kInvertV{"Braces/03-CBF-Invert-V-Brace", "Inverted_V_CBF_Application20251226", "CBFCalcGUI"};
const UnitKey kV{"Braces/04-CBF-V-Brace", "V_CBF_Application20251226", "CBFCalcGUI"};

std::unique_ptr<DesignerWindow> open(const UnitKey& key)
{
    return std::unique_ptr<DesignerWindow>(dynamic_cast<DesignerWindow*>(create_window(key)));
}

// Picks an item as the user does (the selection handlers run).
void pick(QWidget* w, const QString& combo_name, const QString& text)
{
    auto* combo = w->findChild<QComboBox*>(combo_name);
    QVERIFY2(combo, qPrintable("no combo " + combo_name));
    const int i = combo->findText(text);
    QVERIFY2(i >= 0, qPrintable("no item " + text));
    combo->setCurrentIndex(i);
    Q_EMIT combo->activated(i);
}

QStringList texts_of(const DialogRecorder& d)
{
    QStringList out;
    for (const auto& m : d.messages) out << m.text;
    return out;
}

QTableWidget* floors_table(QWidget* w) { return w->findChild<QTableWidget*>("floors_table"); }

// A storey record of the default section (h 4200, L_beam 7500, Fy 360,
// Ag 8375, ry 68.57, Pu_tension 1000).
braced::FloorRecord storey(braced::BraceType type, braced::SystemType system,
                           braced::ModifyRole role = braced::ModifyRole::None, double h = 4200)
{
    braced::FloorRecord r = braced::default_floor(type);
    r.brace.system = system;
    r.brace.modify_role = role;
    r.beam.h = h;
    return r;
}

QWidget* top_level(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// Puts the storeys into the designer in place of its own, lowest first.
void set_storeys(DesignerWindow& w, const std::vector<braced::FloorRecord>& storeys)
{
    w.data_manager.update_floor(0, storeys.front());
    for (std::size_t i = 1; i < storeys.size(); ++i) w.data_manager.add_floor(storeys[i]);
    w.visualization_module->cache_floor_dimensions();
}

// The results row of `parameter` on `floor` (from 1), after Calculate and
// Apply with the default selection.
QStringList result_row(DesignerWindow& w, int floor, const QString& parameter)
{
    test::click(&w, "calculate_button");
    if (QWidget* filter = top_level("filter_window")) test::click(filter, "apply_button");
    for (const QStringList& row : table_rows(w.findChild<QTableWidget*>("results_table")))
        if (row[0] == QString::number(floor) && row[1] == parameter) return row;
    return {};
}

// The boxes of the texts drawn on a plot that stand at least partly in view, in pixels.
std::vector<std::pair<QString, QRectF>> text_boxes(QCustomPlot* plot)
{
    std::vector<std::pair<QString, QRectF>> boxes;
    const QRectF area = plot->axisRect()->rect();
    for (int i = 0; i < plot->itemCount(); ++i) {
        auto* t = qobject_cast<QCPItemText*>(plot->item(i));
        if (!t) continue;
        const QRectF box = QRectF(t->topLeft->pixelPosition(), t->bottomRight->pixelPosition()).normalized();
        if (box.intersects(area)) boxes.emplace_back(t->text(), box);
    }
    return boxes;
}


}  // namespace

class ChevronWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { kelvaron::set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    // Opening and closing a designer leaves nothing behind: no widget and no
    // other object outlives the window (counted as the application's widgets
    // and the objects parented to the application), the windows it opened
    // (the drawing of all floors, the two guides) included.
    void a_closed_designer_leaves_nothing_behind()
    {
        constexpr int cycles = 3;
        for (const UnitKey& key : {kV, kInvertV, kFree}) {
            DialogRecorder dialogs;
            const auto once = [&] {
                QPointer<QMainWindow> w(create_window(key));
                QVERIFY(w);
                w->setAttribute(Qt::WA_DeleteOnClose);
                w->show();
                QCoreApplication::processEvents();
                for (const char* button : {"show_all_floors_button", "show_section_guide_button",
                                           "load_combination_guide_button"})
                    test::click(w.data(), button);
                QCoreApplication::processEvents();
                QVERIFY(w->findChild<QWidget*>("frame_window"));
                QVERIFY(w->findChild<QWidget*>("section_guide_window"));
                QVERIFY(w->findChild<QWidget*>("load_combination_guide_window"));
                w->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QCoreApplication::processEvents();
                QVERIFY(!w);
            };
            once();  // the first opening builds what the process keeps (fonts, styles)
            const int widgets = QApplication::allWidgets().size();
            const int children = qApp->children().size();
            for (int i = 0; i < cycles; ++i) once();
            QCOMPARE(QApplication::allWidgets().size(), widgets);
            QCOMPARE(qApp->children().size(), children);
        }
    }

    void the_three_designers_open_with_their_panes()
    {
        DialogRecorder dialogs;
        struct Case {
            UnitKey key;
            QStringList brace_types;  // the Brace Type items
            QString brace_label;
        };
        const Case cases[] = {
            {kFree, {"V", "Invert V", "Modify Brace"}, "Brace Type:"},
            {kV, {"V"}, "Brace Type:"},
            // The default storey's input type is none of the four: the label
            // is the English-only window's own from the start.
            {kInvertV, {"Invert V"}, "Brace Type:"},
        };
        for (const Case& c : cases) {
            auto w = open(c.key);
            QVERIFY(w);
            QVERIFY(dialogs.messages.empty());
            // One storey: floor 1 with the designer's arrangement, SCBF.
            const auto rows = table_rows(floors_table(w.get()));
            QCOMPARE(int(rows.size()), 1);
            QCOMPARE(rows[0].mid(0, 3), (QStringList{"1", c.brace_types.front(), "SCBF"}));
            auto* type = w->findChild<QComboBox*>("BraceType_combo");
            QStringList items;
            for (int i = 0; i < type->count(); ++i) items << type->itemText(i);
            QCOMPARE(items, c.brace_types);
            QCOMPARE(type->currentText(), c.brace_types.front());
            QCOMPARE(w->findChild<QLabel*>("BraceType_label")->text(), c.brace_label);
            QVERIFY(w->input_module->minimumWidth() >= 300);
        }
    }

    void the_panes_share_extra_width_one_to_three()
    {
#ifdef Q_OS_WIN
        // Pixel widths as Linux's font engine measures them: under Wine's
        // the texts come out wider; the fit is held by the Linux suite.
        QSKIP("widths are measured with the Linux font engine");
#endif
        DialogRecorder dialogs;
        auto w = open(kFree);
        QCOMPARE(w->windowState() & Qt::WindowMaximized, Qt::WindowMaximized);
        w->setWindowState(Qt::WindowNoState);
        // Room for both shares: extra width 1 : 3.
        w->resize(2560, 1080);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::qWait(20);
        int a = w->input_module->width(), b = w->visualization_module->width();
        QVERIFY2(std::abs(b - 3 * a) <= 4, qPrintable(QString("%1 %2").arg(a).arg(b)));
        // A laptop screen has no room for a quarter that holds the floors
        // table's eight columns: the input pane keeps what they need and the
        // results pane takes the rest; neither table scrolls sideways.
        w->resize(1366, 749);
        QTest::qWait(20);
        a = w->input_module->width(), b = w->visualization_module->width();
        QVERIFY2(a >= 300 && a > (1366 - 40) / 4, qPrintable(QString::number(a)));
        QVERIFY2(b > a, qPrintable(QString("%1 %2").arg(a).arg(b)));
        QVERIFY(w->minimumSizeHint().width() <= 1366);
        QCOMPARE(floors_table(w.get())->horizontalScrollBar()->maximum(), 0);
        QVERIFY(!w->findChild<QScrollArea*>()->horizontalScrollBar()->isVisible());
        w->resize(1920, 1080);
        QTest::qWait(20);
        QVERIFY(w->visualization_module->width() > b);
    }

    // Every cell of both tables can be read in its column on a 1366 x 768
    // screen after Calculate and Apply with every parameter of two storeys
    // (the upper storey's brace terms are the longest names): nothing scrolls
    // sideways and no line of a cell is wider than its column or lower than
    // its row.
    void every_cell_reads_in_its_column_on_a_laptop_screen()
    {
#ifdef Q_OS_WIN
        // Pixel widths as Linux's font engine measures them: under Wine's
        // the texts come out wider; the fit is held by the Linux suite.
        QSKIP("widths are measured with the Linux font engine");
#endif
        DialogRecorder dialogs;
        auto w = open(kFree);
        dialogs.integer_answers = {1};
        test::click(w.get(), "add_floor_button");
        w->setWindowState(Qt::WindowNoState);
        w->resize(1366, 749);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        test::click(w.get(), "calculate_button");
        QWidget* filter = top_level("filter_window");
        QVERIFY(filter);
        test::click(filter, "select_all_button");
        test::click(filter, "apply_button");
        QTest::qWait(20);
        QVERIFY2(w->minimumSizeHint().width() <= 1366, qPrintable(QString::number(w->minimumSizeHint().width())));
        for (const char* name : {"floors_table", "results_table"}) {
            auto* table = w->findChild<QTableWidget*>(name);
            QVERIFY(table->rowCount() > 0);
            QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
            int sum = 0;
            for (int c = 0; c < table->columnCount(); ++c) sum += table->columnWidth(c);
            QVERIFY2(sum <= table->viewport()->width(), name);
            const QFontMetrics metrics(table->font());
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QString text = table->item(r, c)->text();
                    // The style's text margins: 3 px on each side.
                    const int room = table->columnWidth(c) - 6;
                    const QRect used = metrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap,
                                                            ui::with_name_breaks(text));
                    QVERIFY2(used.width() <= room && used.height() <= table->rowHeight(r),
                             qPrintable(QString("%1 (%2, %3) '%4': %5 x %6 in %7 x %8")
                                            .arg(name).arg(r).arg(c).arg(text).arg(used.width()).arg(used.height())
                                            .arg(room).arg(table->rowHeight(r))));
                }
        }
    }

    // Every Calculate lays the results table out alike. In each of the three
    // designers, with two storeys (the upper storey's brace terms are the
    // longest texts), under both launcher themes, on a laptop screen and a
    // wide one: Calculate, Select All and Apply three times over. After each
    // round no cell's text is cut (every line within its column, all lines
    // within its row, measured with the cell's font as the table draws it),
    // and every round has the first one's widths and heights. Arial is the
    // shipped Arimo; the same holds with the table in another face.
    void every_calculate_lays_the_results_out_alike()
    {
        DialogRecorder dialogs;
        const QString before = qApp->styleSheet();
        struct Case {
            UnitKey key;
            Theme theme;
            QSize size;
            QString table_face;  // empty: the designer's own (Arial)
        };
        const Case cases[] = {
            {kFree, Theme::Dark, {1366, 749}, {}},     {kInvertV, Theme::Dark, {1366, 749}, {}},
            {kV, Theme::Dark, {1366, 749}, {}},        {kV, Theme::Light, {1366, 749}, {}},
            {kInvertV, Theme::Light, {1920, 1061}, {}}, {kFree, Theme::Light, {1920, 1061}, {}},
            {kFree, Theme::Dark, {1366, 749}, "Vazirmatn"}, {kV, Theme::Light, {1920, 1061}, "Vazirmatn"},
        };
        for (const Case& c : cases) {
            const QString where = QString("%1 %2 %3x%4 %5")
                                      .arg(c.key.class_name + "/" + c.key.file_name, theme_name(c.theme))
                                      .arg(c.size.width()).arg(c.size.height()).arg(c.table_face);
            apply_theme(*qApp, c.theme);
            auto w = open(c.key);
            dialogs.integer_answers = {1};
            test::click(w.get(), "add_floor_button");
            auto* table = w->findChild<QTableWidget*>("results_table");
            if (!c.table_face.isEmpty())
                table->setStyleSheet(QString("QTableWidget, QHeaderView::section { font-family: \"%1\"; }").arg(c.table_face));
            w->setWindowState(Qt::WindowNoState);
            w->resize(c.size);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            QTRY_COMPARE(w->size(), c.size);
            // Settled: the input pane as wide as its pages need.
            QTRY_VERIFY(w->input_module->width() >= std::max(300, w->input_module->minimumSizeHint().width()));
            // The face the table's cells are drawn in: Arial is the shipped
            // Arimo wherever the system has no Arial of its own.
            const QString arial =
                QFont::substitutes("Arial").contains(arial_metric_family(), Qt::CaseInsensitive) ? arial_metric_family() : QString("Arial");
            const QString face = c.table_face.isEmpty() ? arial : c.table_face;
            QVERIFY2(QFontInfo(table->font()).family() == face, qPrintable(where + ": " + QFontInfo(table->font()).family()));
            QVector<int> first_widths, first_heights;
            for (int round = 1; round <= 3; ++round) {
                const QString at = where + QString(", round %1").arg(round);
                test::click(w.get(), "calculate_button");
                QWidget* filter = top_level("filter_window");
                QVERIFY2(filter, qPrintable(at));
                test::click(filter, "select_all_button");
                test::click(filter, "apply_button");
                QTest::qWait(20);
                QVERIFY2(table->rowCount() > 20, qPrintable(at));
                QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
                QVector<int> widths, heights;
                for (int col = 0; col < table->columnCount(); ++col) widths << table->columnWidth(col);
                for (int r = 0; r < table->rowCount(); ++r) heights << table->rowHeight(r);
                int cut = 0;
                QString first_cut;
                for (int r = 0; r < table->rowCount(); ++r)
                    for (int col = 0; col < table->columnCount(); ++col) {
                        const QTableWidgetItem* item = table->item(r, col);
                        const QVariant own = item->data(Qt::FontRole);
                        const QFontMetrics metrics(own.isValid() ? own.value<QFont>() : table->font());
                        // The style's text margins: 3 px on each side.
                        const int room = table->columnWidth(col) - 6;
                        const QString drawn = ui::with_name_breaks(ui::with_operator_breaks(item->text()));
                        const QRect used = metrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, drawn);
                        if (used.width() <= room && used.height() <= table->rowHeight(r)) continue;
                        if (cut++ == 0)
                            first_cut = QString("(%1, %2) '%3': %4 x %5 in %6 x %7")
                                            .arg(r).arg(col).arg(item->text()).arg(used.width()).arg(used.height())
                                            .arg(room).arg(table->rowHeight(r));
                    }
                QVERIFY2(cut == 0, qPrintable(QString("%1: %2 cells cut, first %3").arg(at).arg(cut).arg(first_cut)));
                if (round == 1) {
                    first_widths = widths;
                    first_heights = heights;
                } else {
                    const auto list = [](const QVector<int>& v) {
                        QStringList out;
                        for (int x : v) out << QString::number(x);
                        return out.join(' ');
                    };
                    QVERIFY2(widths == first_widths, qPrintable(at + ": " + list(widths) + " against " + list(first_widths)));
                    QVERIFY2(heights == first_heights, qPrintable(at));
                }
            }
        }
        qApp->setStyleSheet(before);
    }

    // Under the launcher's dark theme the designer keeps its own light look:
    // its pages, labels and fields look as under the light theme.
    void the_designer_keeps_its_look_under_both_launcher_themes()
    {
        DialogRecorder dialogs;
        const QString before = qApp->styleSheet();
        // Per theme: the page's and the field's colour, the label's
        // background and the field's height.
        std::map<QString, std::vector<QRgb>> seen;
        std::map<QString, int> field_height;
        for (const Theme theme : {Theme::Light, Theme::Dark}) {
            apply_theme(*qApp, theme);
            auto w = open(kV);
            w->setWindowState(Qt::WindowNoState);
            w->resize(1366, 749);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            std::vector<QRgb> colours;
            for (const char* name : {"floors_page", "similar_floors_edit"}) {
                auto* part = w->findChild<QWidget*>(name);
                const QImage image = part->grab().toImage();
                colours.push_back(image.pixel(image.width() - 3, image.height() / 2));
            }
            auto* label = w->findChild<QLabel*>("brace_current_floor_label");
            colours.push_back(label->palette().color(label->backgroundRole()).rgb());
            field_height[theme_name(theme)] = w->findChild<QLineEdit*>("similar_floors_edit")->sizeHint().height();
            seen[theme_name(theme)] = colours;
            // The page is the designer's panel colour.
            QCOMPARE(QColor(colours[0]), QColor("#F8FAFC"));
        }
        qApp->setStyleSheet(before);
        QCOMPARE(seen["dark"], seen["light"]);
        QCOMPARE(field_height["dark"], field_height["light"]);
    }

    void add_floor_inserts_the_template_where_answered()
    {
        // The template's brace length: √(4200² + 3750²) = √(17640000 + 14062500)
        // = √31702500 = 5630.497... -> 5630.50.
        struct Case {
            int answer;
            QStringList floor1;  // Floor, Brace Type, ..., L_brace
            QString current;
        };
        const Case cases[] = {
            {0, {"1", "V", "SCBF", "-", "7500.0", "4200.0", "5630.50", "Manual Input"}, "1"},
            {1, {"1", "V", "SCBF", "-", "7500.0", "4200.0", "N/A", "Manual Input"}, "2"},
        };
        for (const Case& c : cases) {
            DialogRecorder dialogs;
            auto w = open(kFree);
            dialogs.integer_answers = {c.answer};
            test::click(w.get(), "add_floor_button");
            QCOMPARE(int(dialogs.integer_requests.size()), 1);
            QCOMPARE(dialogs.integer_requests[0].title, QString::fromUtf8("محل درج طبقه"));
            QCOMPARE(dialogs.integer_requests[0].max, 1);
            const auto rows = table_rows(floors_table(w.get()));
            QCOMPARE(int(rows.size()), 2);
            // The new storey gets its automatic length; the default storey's
            // own length (0.0) is refreshed when it is made current.
            if (c.answer == 0) QCOMPARE(rows[0], c.floor1);
            else QCOMPARE(rows[1][6], QString("5630.50"));
            QCOMPARE(w->input_module->current_floor, c.current);
            QCOMPARE(w->findChild<QLabel*>("beam_current_floor_label")->text(), "Current Floor: " + c.current);
        }
        // Cancelled: nothing changes.
        DialogRecorder dialogs;
        auto w = open(kFree);
        test::click(w.get(), "add_floor_button");
        QCOMPARE(int(table_rows(floors_table(w.get())).size()), 1);
    }

    void floors_pair_and_delete_as_the_floors_tab_says()
    {
        DialogRecorder dialogs;
        auto w = open(kFree);
        // Floor 1 "Invert V", then add a "V" storey above it: the pair forms.
        pick(w.get(), "InputType_combo", "Box-HSS");
        pick(w.get(), "BraceType_combo", "Invert V");
        pick(w.get(), "Axis_combo", "X-Axis");
        type_into(w.get(), "bl_edit", "200");
        type_into(w.get(), "t_box_edit", "10");
        test::click(w.get(), "save_brace_button");
        QCOMPARE(dialogs.last().text, QString("Brace data for Floor 1 saved successfully!"));
        dialogs.clear();
        dialogs.integer_answers = {1};
        test::click(w.get(), "add_floor_button");
        const auto rows = table_rows(floors_table(w.get()));
        QCOMPARE(table_column(floors_table(w.get()), 1), (QStringList{"Modify Brace", "Modify Brace"}));
        QCOMPARE(table_column(floors_table(w.get()), 3), (QStringList{"lower", "upper"}));
        QVERIFY(!dialogs.messages.empty());
        QCOMPARE(dialogs.messages.front().title, QString::fromUtf8("هشدار به\u200cروزرسانی"));
        QVERIFY(dialogs.messages.front().text.startsWith(QString::fromUtf8("طبقات 1 و 2")));
        // Deleting the top storey while it is current makes floor 1 current.
        dialogs.clear();
        test::click(w.get(), "delete_floor_button");
        QCOMPARE(int(table_rows(floors_table(w.get())).size()), 1);
        QCOMPARE(w->input_module->current_floor, QString("1"));
        // The last storey stays.
        dialogs.clear();
        test::click(w.get(), "delete_floor_button");
        QCOMPARE(dialogs.last().text, QString::fromUtf8("نمی\u200cتوان آخرین طبقه را حذف کرد"));
        QCOMPARE(int(table_rows(floors_table(w.get())).size()), 1);
    }

    void a_fixed_designer_never_pairs_and_saves_its_type()
    {
        DialogRecorder dialogs;
        auto w = open(kInvertV);
        dialogs.integer_answers = {1};
        test::click(w.get(), "add_floor_button");
        dialogs.clear();
        test::click(w.get(), "update_brace_types_button");
        QCOMPARE(dialogs.last().text, QString("Brace types updated successfully!\nModified floors: []"));
        QCOMPARE(table_column(floors_table(w.get()), 1), (QStringList{"Invert V", "Invert V"}));
        pick(w.get(), "InputType_combo", "Box-HSS");
        QCOMPARE(w->findChild<QLabel*>("BraceType_label")->text(), QString("Brace Type:"));
        pick(w.get(), "Axis_combo", "Y-Axis");
        type_into(w.get(), "bl_edit", "200");
        type_into(w.get(), "t_box_edit", "10");
        dialogs.clear();
        test::click(w.get(), "save_brace_button");
        QCOMPARE(dialogs.last().text, QString("Brace data for Floor 2 saved successfully!"));
        QCOMPARE(w->data_manager.floor(1).brace.brace_type, braced::BraceType::InvertV);
        QVERIFY(!w->findChild<QWidget*>("modify_brace_role_row")->isVisibleTo(w.get()));
    }

    void the_copy_window_inserts_all_copies_or_none()
    {
        DialogRecorder dialogs;
        auto w = open(kFree);
        test::click(w.get(), "create_floors_button");
        auto* copy = w->findChild<QWidget*>("copy_floor_window");
        QVERIFY(copy);
        QCOMPARE(copy->windowTitle(), QString("Copy Floor Properties"));
        // N = 0.
        type_into(copy, "copy_count_edit", "0");
        test::click(copy, "confirm_copy_button");
        QCOMPARE(dialogs.last().text, calc::braced::chevron::texts::copy_count_refusal(braced::kMaxFloors - 1));
        // The storey height left out: refused, nothing inserted.
        type_into(copy, "copy_count_edit", "3");
        copy->findChild<QCheckBox*>("beam/h")->setChecked(false);
        dialogs.clear();
        test::click(copy, "confirm_copy_button");
        QCOMPARE(dialogs.last().text, QString::fromUtf8("خطا در کپی کردن طبقات: مقادیر h و L_beam باید مثبت باشند"));
        QCOMPARE(int(w->data_manager.size()), 1);
        // Three copies of floor 1 before it: four storeys, floor 3 current.
        copy->findChild<QCheckBox*>("beam/h")->setChecked(true);
        dialogs.clear();
        test::click(copy, "confirm_copy_button");
        QCOMPARE(int(w->data_manager.size()), 4);
        QCOMPARE(w->input_module->current_floor, QString("3"));
        // The default storey got its automatic length when it was first loaded.
        QCOMPARE(table_column(floors_table(w.get()), 6), (QStringList{"5630.50", "5630.50", "5630.50", "5630.50"}));
    }

    // The count reads the digits of other scripts as every number field does:
    // ten in Persian digits in the Floors tab opens the copy window, which
    // takes it and inserts ten storeys; Arabic-Indic digits in the copy
    // window as well. A comma is still no number.
    void the_copy_count_reads_persian_digits()
    {
        for (const UnitKey& key : {kFree, kV, kInvertV}) {
            DialogRecorder dialogs;
            auto w = open(key);
            type_into(w.get(), "similar_floors_edit", QString::fromUtf8("۱۰"));
            test::click(w.get(), "create_floors_button");
            QCOMPARE(texts_of(dialogs), QStringList{});
            auto* copy = w->findChild<QWidget*>("copy_floor_window");
            QVERIFY(copy);
            test::click(copy, "confirm_copy_button");
            QCOMPARE(texts_of(dialogs), QStringList{});
            QCOMPARE(int(w->data_manager.size()), 11);
            QCOMPARE(floors_table(w.get())->rowCount(), 11);
            QTest::qWait(0);  // the copy window closed itself
            type_into(w.get(), "similar_floors_edit", "1");
            test::click(w.get(), "create_floors_button");
            copy = w->findChild<QWidget*>("copy_floor_window");
            QVERIFY(copy);
            type_into(copy, "copy_count_edit", "1,5");
            test::click(copy, "confirm_copy_button");
            QCOMPARE(texts_of(dialogs),
                     QStringList{calc::braced::chevron::texts::copy_count_refusal(braced::kMaxFloors - 11)});
            QCOMPARE(int(w->data_manager.size()), 11);
            dialogs.clear();
            type_into(copy, "copy_count_edit", QString::fromUtf8("\u0662"));
            test::click(copy, "confirm_copy_button");
            QCOMPARE(texts_of(dialogs), QStringList{});
            QCOMPARE(int(w->data_manager.size()), 13);
            QTest::qWait(0);
        }
    }

    void the_copy_count_is_bounded_and_a_refused_copy_changes_nothing()
    {
        // Each of the three designers: the count that once froze the window
        // and lost its storeys, a text, and the bound itself.
        for (const UnitKey& key : {kFree, kV, kInvertV}) {
            DialogRecorder dialogs;
            auto w = open(key);
            dialogs.integer_answers = {1};
            test::click(w.get(), "add_floor_button");  // two storeys
            const QString refusal = calc::braced::chevron::texts::copy_count_refusal(braced::kMaxFloors - 2);
            // Typed in the Floors tab: refused there, no copy window.
            type_into(w.get(), "similar_floors_edit", "2147483647");
            dialogs.clear();
            test::click(w.get(), "create_floors_button");
            QCOMPARE(texts_of(dialogs), QStringList{refusal});
            QVERIFY(!top_level("copy_floor_window"));
            type_into(w.get(), "similar_floors_edit", "1");
            test::click(w.get(), "create_floors_button");
            auto* copy = w->findChild<QWidget*>("copy_floor_window");
            QVERIFY(copy);
            QVERIFY(refusal.contains(QString::fromUtf8("«تعداد طبقات مشابه»")));
            for (const char* typed : {"2147483647", "abc", "", "-3", "199", "1.5"}) {
                dialogs.clear();
                type_into(copy, "copy_count_edit", typed);
                test::click(copy, "confirm_copy_button");
                QCOMPARE(texts_of(dialogs), QStringList{refusal});
                QCOMPARE(int(w->data_manager.size()), 2);
                QCOMPARE(floors_table(w.get())->rowCount(), 2);
            }
            // The list filled to the bound in one step.
            dialogs.clear();
            type_into(copy, "copy_count_edit", QString::number(braced::kMaxFloors - 2));
            test::click(copy, "confirm_copy_button");
            QCOMPARE(texts_of(dialogs), QStringList{});
            QCOMPARE(int(w->data_manager.size()), braced::kMaxFloors);
            QCOMPARE(floors_table(w.get())->rowCount(), braced::kMaxFloors);
            QTest::qWait(0);  // the copy window closed itself
            // A full list takes no more storeys, by any button.
            test::click(w.get(), "add_floor_button");
            QCOMPARE(dialogs.last().text, calc::braced::chevron::texts::floor_list_full_text());
            dialogs.clear();
            test::click(w.get(), "create_floors_button");
            QCOMPARE(texts_of(dialogs), QStringList{calc::braced::chevron::texts::floor_list_full_text()});
            QVERIFY(!top_level("copy_floor_window"));
            QCOMPARE(int(w->data_manager.size()), braced::kMaxFloors);
            // The storeys stay usable: pairing, calculation and the drawing of them all.
            dialogs.clear();
            test::click(w.get(), "update_brace_types_button");
            QCOMPARE(int(w->data_manager.size()), braced::kMaxFloors);
            test::click(w.get(), "calculate_button");
            QCOMPARE(int(w->visualization_module->calculation_results.size()), braced::kMaxFloors);
            test::click(w.get(), "show_all_floors_button");
            QVERIFY(w->visualization_module->last_drawing.error.isEmpty());
            QVERIFY(!w->visualization_module->last_drawing.lines.empty());
            w->visualization_module->close_canvas_window();
            for (const auto& m : dialogs.messages) QVERIFY2(m.kind != ui::BoxKind::Critical, qPrintable(m.text));
        }
        // A lack of memory is told in a sentence that says nothing changed,
        // never as the library's "std::bad_alloc".
        QCOMPARE(calc::braced::chevron::texts::failure_of(std::bad_alloc()),
                 QString::fromUtf8("حافظه کافی نبود؛ کار انجام نشد و طبقات بدون تغییر ماندند."));
    }

    void the_copy_window_refuses_a_place_beyond_the_storeys()
    {
        // Opened on two storeys, "Insert After Floor" 2; a storey deleted
        // meanwhile leaves one: the place is refused with the count 1.
        DialogRecorder dialogs;
        auto w = open(kFree);
        dialogs.integer_answers = {1};
        test::click(w.get(), "add_floor_button");
        test::click(w.get(), "create_floors_button");
        auto* copy = w->findChild<QWidget*>("copy_floor_window");
        copy->findChild<QComboBox*>("insert_after_combo")->setCurrentIndex(2);
        test::click(w.get(), "delete_floor_button");
        dialogs.clear();
        test::click(copy, "confirm_copy_button");
        QCOMPARE(dialogs.last().text, QString::fromUtf8("محل درج باید بین 0 و 1 باشد"));
        QCOMPARE(int(w->data_manager.size()), 1);
    }

    void the_section_guide_shows_the_picture_of_the_input_type()
    {
        DialogRecorder dialogs;
        auto w = open(kFree);
        w->setWindowState(Qt::WindowNoState);
        w->resize(1366, 749);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The default storey's section is given by its properties ("Manual"),
        // none of the four shapes: the selector picks no item and reads
        // "Manual", no section field is shown, and the guide is the general
        // one of the four shapes.
        auto* input_type = w->findChild<QComboBox*>("InputType_combo");
        QCOMPARE(input_type->currentIndex(), -1);
        QCOMPARE(input_type->placeholderText(), QString("Manual"));
        QVERIFY(!w->findChild<QWidget*>("brace_variable_area")->findChild<QLineEdit*>("Fy_edit")->isVisibleTo(w.get()));
        test::click(w.get(), "show_section_guide_button");
        QWidget* guide = top_level("section_guide_window");
        QVERIFY(guide);
        const QPixmap general = guide->findChild<QLabel*>("guide_picture")->pixmap(Qt::ReturnByValue);
        QVERIFY(!general.isNull());
        QCOMPARE(general.size(), QSize(500, 500));
        guide->close();
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        pick(w.get(), "InputType_combo", "Box-HSS");
        test::click(w.get(), "show_section_guide_button");
        guide = top_level("section_guide_window");
        const QPixmap picture = guide->findChild<QLabel*>("guide_picture")->pixmap(Qt::ReturnByValue);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(500, 500));
        QVERIFY(dialogs.messages.empty());
        guide->close();
    }

    void the_beam_save_checks_its_fields()
    {
        // Indirect: qu = 1.2·10 + 5 + 0.2·2 = 12 + 5 + 0.4 = 17.40.
        struct Case {
            const char* name;
            QString h, L_beam;
            QString message;  // the last box
        };
        const Case cases[] = {
            {"h at its limit", "10000", "7500", "Beam data for floor 1 saved successfully!"},
            {"h above", "10000.5", "7500", "h must be <= 10000 mm."},
            {"span at its limit", "4200", "15000", "Beam data for floor 1 saved successfully!"},
            {"span above", "4200", "15001", "L_beam must be <= 15000 mm."},
            {"h not a number", "1.2.3", "7500", "h must be a valid number."},
            {"h zero", "0", "7500", "h must be a positive number."},
        };
        for (const Case& c : cases) {
            QTest::qWait(0);
            DialogRecorder dialogs;
            auto w = open(kFree);
            type_into(w.get(), "h_edit", c.h);
            type_into(w.get(), "L_beam_edit", c.L_beam);
            pick(w.get(), "quType_combo", "Indirect");
            type_into(w.get(), "qD_edit", "10");
            type_into(w.get(), "qL_edit", "5");
            type_into(w.get(), "qS_edit", "2");
            test::click(w.get(), "save_beam_button");
            QVERIFY2(dialogs.last().text == c.message, c.name);
            if (c.message.startsWith("Beam data")) {
                QCOMPARE(w->findChild<QLabel*>("qu_display")->text(), QString("qu (Calculated): 17.40 kN/m"));
                QCOMPARE(texts_of(dialogs).size(), 1);
            }
        }
        DialogRecorder dialogs;
        auto w = open(kFree);
        QCOMPARE(w->findChild<QLabel*>("qu_display")->text(), QString("qu (Calculated): 24.7 kN/m"));
    }

    void the_brace_save_reads_every_field_before_it_stops()
    {
        DialogRecorder dialogs;
        auto w = open(kFree);
        // The default storey's input type is none of the four.
        test::click(w.get(), "save_brace_button");
        QCOMPARE(dialogs.last().text, QString("Unknown InputType: "));
        pick(w.get(), "InputType_combo", "Single Angle");
        QCOMPARE(w->findChild<QLineEdit*>("Fy_edit")->text(), QString("360.0"));
        QVERIFY(!w->findChild<QWidget*>("ConnectionType_row")->isHidden());
        QVERIFY(w->findChild<QWidget*>("Axis_row")->isHidden());
        type_into(w.get(), "Fy_edit", "");
        type_into(w.get(), "K_edit", "");
        dialogs.clear();
        test::click(w.get(), "save_brace_button");
        QCOMPARE(texts_of(dialogs), (QStringList{"Fy (MPa) cannot be empty for Single Angle input.",
                                                "K cannot be empty for Single Angle input."}));
        type_into(w.get(), "Fy_edit", "360");
        type_into(w.get(), "K_edit", "1");
        type_into(w.get(), "h_edit", "10000.5");
        dialogs.clear();
        test::click(w.get(), "save_brace_button");
        QCOMPARE(texts_of(dialogs).front(), QString("h (mm) must be <= 10000 mm."));
    }

    void the_load_save_refuses_what_is_not_a_number()
    {
        struct Case {
            const char* name;
            QString pu_c, pu_t;
            QString message;
            double stored_c, stored_t;
        };
        const Case cases[] = {
            {"negative and empty", "-1200.5", "", "Load data for floor 1 saved successfully!", -1200.5, 0},
            {"exponent", "1e3", "5", "Load data for floor 1 saved successfully!", 1000, 5},
            // Two points: refused, the stored forces stay.
            {"two points", "1.2.3", "5", "Invalid value for Pu_compression on floor 1", 1200, 1000},
        };
        for (const Case& c : cases) {
            DialogRecorder dialogs;
            auto w = open(kFree);
            type_into(w.get(), "Pu_compression_edit", c.pu_c);
            type_into(w.get(), "Pu_tension_edit", c.pu_t);
            test::click(w.get(), "save_loads_button");
            QVERIFY2(dialogs.last().text == c.message, c.name);
            QCOMPARE(*w->data_manager.floor(0).loads.Pu_compression, c.stored_c);
            QCOMPARE(*w->data_manager.floor(0).loads.Pu_tension, c.stored_t);
        }
    }

    void switching_floors_shows_each_storeys_forces()
    {
        DialogRecorder dialogs;
        auto w = open(kFree);
        dialogs.integer_answers = {1};
        test::click(w.get(), "add_floor_button");
        type_into(w.get(), "Pu_compression_edit", "750.25");
        test::click(w.get(), "save_loads_button");
        QCOMPARE(w->findChild<QLabel*>("pu_compression_display")->text(), QString("Pu Compression: 750.25 kN"));
        pick(w.get(), "floor_select_combo", "1");
        QCOMPARE(w->findChild<QLabel*>("pu_compression_display")->text(), QString("Pu Compression: 1200.0 kN"));
        QCOMPARE(w->findChild<QLabel*>("load_current_floor_label")->text(), QString("Current Floor: 1"));
        QCOMPARE(w->findChild<QLineEdit*>("Pu_compression_edit")->text(), QString("1200.0"));
        // A table row makes its storey current.
        floors_table(w.get())->selectRow(1);
        Q_EMIT floors_table(w.get())->cellClicked(1, 0);
        QCOMPARE(w->input_module->current_floor, QString("2"));
        QCOMPARE(w->findChild<QLabel*>("pu_compression_display")->text(), QString("Pu Compression: 750.25 kN"));
    }

    void calculate_apply_and_export_the_default_floor()
    {
        DialogRecorder dialogs;
        auto w = open(kFree);
        test::click(w.get(), "calculate_button");
        QCOMPARE(dialogs.last().text, QString("Results loaded successfully!"));
        QWidget* filter = top_level("filter_window");
        QVERIFY(filter);
        test::click(filter, "apply_button");
        auto* table = w->findChild<QTableWidget*>("results_table");
        // Floor 1, "V", no storey above: F = 0, so
        // Mb_req = qu·L²/8 = 24.7·7.5²/8 = 24.7·56.25/8 = 173.671875 -> 173.67 kN·m,
        // Vu = qu·L/2 = 24.7·7.5/2 = 92.625 (exact in binary, ties to even) -> 92.62 kN,
        // Nu = 0, Vcol = Vu of the top storey = 92.62 kN.
        QCOMPARE(table_column(table, 1), (QStringList{"qu", "Nu", "Vu", "Mb_req", "Vcol", "L_brace", "L_brace_mode"}));
        QCOMPARE(table_column(table, 2),
                 (QStringList{"24.70", "0.00", "92.62", "173.67", "92.62", "5630.50", "Automatic"}));
        QCOMPARE(table->horizontalHeaderItem(6)->text(), QString("Formula"));
        // The window is English only: qu's description too.
        QCOMPARE(table_rows(table)[0][8], QString("Distributed load on beam"));

        // Export: nine columns, Unit before Criteria.
        QTemporaryDir dir;
        const QString path = dir.filePath("chevron.xlsx");
        dialogs.save_answers << path;
        test::click(w.get(), "save_excel_button");
        QCOMPARE(dialogs.last().text, "Results saved to " + QDir::toNativeSeparators(path));
        const auto book = test::read_workbook(path);
        QCOMPARE(int(book.size()), 1);
        QCOMPARE(book[0].name, QString("Sheet1"));
        const auto rows = book[0].rows();
        QCOMPARE(rows[0], (QStringList{"Floor", "Parameter", "Value", "Unit", "Criteria", "Status", "Formula",
                                       "Formula Values", "Description"}));
        QCOMPARE(rows[4].mid(0, 5), (QStringList{"1", "Mb_req", "173.67", "kNm", "Check against phiMn"}));
        QCOMPARE(rows[1][1], QString("qu"));
        QCOMPARE(rows[1][8], QString("Distributed load on beam"));
        QCOMPARE(int(rows.size()), 8);

        // A file that cannot be written: a box says so.
        dialogs.save_answers << dir.filePath("missing/folder/out.xlsx");
        test::click(w.get(), "save_excel_button");
        QCOMPARE(dialogs.last().kind, ui::BoxKind::Critical);
        QVERIFY(dialogs.last().text.startsWith("Error saving to Excel: "));
        // Cancelled: no box.
        dialogs.clear();
        test::click(w.get(), "save_excel_button");
        QVERIFY(dialogs.messages.empty());
    }

    void the_filter_chooses_floors_and_parameters()
    {
        DialogRecorder dialogs;
        auto w = open(kFree);
        dialogs.integer_answers = {1};
        test::click(w.get(), "add_floor_button");
        test::click(w.get(), "show_output_table_button");
        QWidget* filter = top_level("filter_window");
        QVERIFY(filter);
        auto* floors = filter->findChild<QListWidget*>("floor_list");
        QCOMPARE(floors->count(), 2);
        floors->item(1)->setSelected(true);
        test::click(filter, "deselect_all_button");
        filter->findChild<QCheckBox*>("brace_KLr_check")->setChecked(true);
        filter->findChild<QCheckBox*>("beam_F_check");  // never offered
        QVERIFY(!filter->findChild<QCheckBox*>("beam_F_check"));
        test::click(filter, "apply_button");
        auto* table = w->findChild<QTableWidget*>("results_table");
        const auto rows = table_rows(table);
        QCOMPARE(int(rows.size()), 1);
        // Floor 2's KL/r from its record after the pass: K·L/ry = 5630.50/68.57 = 82.11.
        QCOMPARE(rows[0].mid(0, 6), (QStringList{"2", "KLr", "82.11", "< 200", "", "OK"}));
        QCOMPARE(rows[0][6], QString("KL/r"));
#ifndef Q_OS_WIN  // widths as Linux's font engine measures them (Wine's texts come out wider)
        // Where the pane has room each column is 10 px per character of its
        // longest cell, at least 100: "K=1.00, L=5630.50, r=68.57" (26
        // characters) 260 px, "Slenderness ratio" 170, the others 100.
        w->setWindowState(Qt::WindowNoState);
        w->resize(1920, 1080);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::qWait(20);
        QCOMPARE(rows[0][7].size(), 26);
        const QVector<int> widths{100, 100, 100, 100, 100, 100, 100, 260, 170};
        for (int c = 0; c < table->columnCount(); ++c) QCOMPARE(table->columnWidth(c), widths[c]);
        // Where it has not, the columns share it: no sideways scrolling, the
        // formula values wrap at their blanks and every number stays whole.
        w->resize(1366, 749);
        QTest::qWait(20);
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        const QFontMetrics metrics(table->font());
        QVERIFY(table->columnWidth(7) < 260);
        QVERIFY(table->columnWidth(7) >= metrics.horizontalAdvance("L=5630.50,"));
        QVERIFY(table->rowHeight(0) >= 2 * metrics.height());
#endif
    }

    void the_default_floor_is_drawn_to_scale()
    {
        DialogRecorder dialogs;
        auto w = open(kFree);
        w->show();
        test::click(w.get(), "show_frame_button");
        auto* frame = w->visualization_module->canvas_window.data();
        QVERIFY(frame);
        QCOMPARE(frame->windowTitle(), QString("Frame Visualization"));
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        const fd::Drawing& d = w->visualization_module->last_drawing;
        // One floor: x from −3750 − 0.15·7500 = −4875 to 4875, y from
        // −2100 − 0.15·4200 = −2730 to 2100 + 0.4·4200 = 3780 (room for the
        // labels over the load arrows, the highest over Vu's 0.3·h).
        QCOMPARE(d.x_from, -4875.0);
        QCOMPARE(d.x_to, 4875.0);
        QCOMPARE(d.y_from, -2730.0);
        QCOMPARE(d.y_to, 3780.0);
        QVERIFY(d.arrows.empty());
        QStringList shown;
        for (const fd::Text& t : d.texts) shown << t.text;
        QCOMPARE(shown, (QStringList{"Floor 1", "4200.0 mm"}));
        // Two columns, the beam and two red braces to the bottom centre.
        QCOMPARE(int(d.lines.size()), 5);
        QCOMPARE(d.lines[3].x, (QVector<double>{-3750, 0}));
        QCOMPARE(d.lines[3].y, (QVector<double>{2100, -2100}));
        QCOMPARE(d.lines[3].color, QColor(255, 0, 0));
        // The window stands inside the screen's free area (the test screen
        // is smaller than 1200 x 900); at its full size the drawing fills
        // the width.
        const QRect free = frame->screen()->availableGeometry();
        QVERIFY(frame->width() <= std::max(free.width(), frame->minimumSizeHint().width()));
        QVERIFY(frame->height() <= std::max(free.height(), frame->minimumSizeHint().height()));
        frame->resize(1200, 900);
        QApplication::processEvents();
        w->visualization_module->draw_frame();
        const ui::PlotRange shown_range = ui::plot_range(*frame->canvas);
        QCOMPARE(shown_range.x_from, -4875.0);
        QCOMPARE(shown_range.x_to, 4875.0);

        // A wheel step up over the centre widens the x range by 1.2: 9750 -> 11700.
        QWidget* plot = frame->canvas->findChild<QWidget*>("chart_plot");
        const QPointF centre(plot->width() / 2.0, plot->height() / 2.0);
        const ui::PlotRange before = ui::plot_range(*frame->canvas);
        QWheelEvent wheel(centre, plot->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(plot, &wheel);
        const ui::PlotRange after = ui::plot_range(*frame->canvas);
        QCOMPARE(QString::number(after.x_to - after.x_from, 'f', 3), QString("11700.000"));
        QCOMPARE(QString::number((after.y_to - after.y_from) / (before.y_to - before.y_from), 'f', 6),
                 QString("1.200000"));

        // With results and qu on: 11 purple arrows at −3750, −3000, …, 3750.
        test::click(w.get(), "calculate_button");
        w->visualization_module->draw_frame();
        QVector<double> purple;
        for (const fd::Arrow& a : w->visualization_module->last_drawing.arrows)
            if (a.color == QColor(128, 0, 128)) purple << a.x;
        QCOMPARE(purple, (QVector<double>{-3750, -3000, -2250, -1500, -750, 0, 750, 1500, 2250, 3000, 3750}));
        // Floor 1 "V" never shows F.
        for (const fd::Arrow& a : w->visualization_module->last_drawing.arrows) QVERIFY(a.x != 0 || a.color == QColor(128, 0, 128));

        // "Show All Floors" replaces the window.
        test::click(w.get(), "show_all_floors_button");
        QCOMPARE(w->visualization_module->canvas_window->windowTitle(), QString("All Floors Visualization"));
        test::click(w->visualization_module->canvas_window, "close_canvas_button");
        QVERIFY(!w->visualization_module->canvas_window);
    }

    void the_drawing_of_spans_pairs_and_forces()
    {
        fd::ForceSwitches on;
        // A 1000 mm beam: spacing max(150, 100) = 150; x = −500, −350, …, 400.
        {
            const std::vector<fd::CachedFloor> floors{{3000, 1000, "V", std::nullopt}};
            std::map<int, fd::FloorForces> r{{0, fd::FloorForces{5.0, 0.0, 0.0, 0.0}}};
            QVector<double> xs;
            for (const fd::Arrow& a : fd::draw_one_floor(floors, 1, r, on).arrows) xs << a.x;
            QCOMPARE(xs, (QVector<double>{-500, -350, -200, -50, 100, 250, 400}));
        }
        // Floor 2 "V" with F 12.5 shows a blue arrow at its bottom (y = 4200
        // in the stacked drawing; down: it starts 0.25·4200 = 1050 above).
        {
            const std::vector<fd::CachedFloor> floors{{4200, 7500, "V", std::nullopt}, {4200, 7500, "V", std::nullopt}};
            std::map<int, fd::FloorForces> r{{0, fd::FloorForces{0.0, 0.0, 0.0, 12.5}},
                                             {1, fd::FloorForces{0.0, 0.0, 0.0, 12.5}}};
            const fd::Drawing d = fd::draw_all_floors(floors, r, on);
            QCOMPARE(int(d.arrows.size()), 1);
            QCOMPARE(d.arrows[0].y, 4200.0 + 1050.0);
            QCOMPARE(d.arrows[0].color, QColor(0, 0, 255));
            // All floors: x ±(3750 + 1125), y from −0.1·8400 = −840 to
            // 8400 + max(840, 0.4·4200 = 1680) = 10080.
            QCOMPARE(d.x_from, -4875.0);
            QCOMPARE(d.y_from, -840.0);
            QCOMPARE(d.y_to, 10080.0);
            // The arrow carries its value, beside the middle of its shaft and
            // left of it (the braces meet at the storey's bottom).
            QCOMPARE(int(d.texts.size()), 5);  // two names, two heights, F
            QCOMPARE(d.texts.back().text, QString("F=12.50"));
            QCOMPARE(d.texts.back().at.y(), 4200.0 + 1050.0 / 2);
            QVERIFY(d.texts.back().at.x() < 0);
            QCOMPARE(d.texts.back().anchor, Qt::AlignRight | Qt::AlignVCenter);
            // F "0.00" draws nothing.
            r[1].f = 0.0;
            QVERIFY(fd::draw_all_floors(floors, r, on).arrows.empty());
        }
        // A pair: lower green dashed inverted V, upper green dashed V, with roles.
        {
            const std::vector<fd::CachedFloor> floors{{4200, 7500, "Modify Brace", QString("lower")},
                                                      {4200, 7500, "Modify Brace", QString("upper")}};
            const fd::Drawing d = fd::draw_all_floors(floors, {}, on);
            QCOMPARE(d.lines[3].y, (QVector<double>{0, 4200}));     // lower: from the bottom up
            QCOMPARE(d.lines[8].y, (QVector<double>{8400, 4200}));  // upper: from the top down
            QVERIFY(d.lines[3].dashed && d.lines[8].dashed);
            QCOMPARE(d.lines[3].color, QColor(0, 128, 0));
            QStringList roles;
            for (const fd::Text& t : d.texts)
                if (t.text.startsWith("Role")) roles << t.text;
            QCOMPARE(roles, (QStringList{"Role: lower", "Role: upper"}));
        }
        // Spans and heights far beyond any frame, up to the largest double:
        // each drawing is described with a bounded number of arrows, and
        // put on a view it paints and returns (the view keeps ranges it can
        // show).
        for (const double huge : {1.8e19, 1e300, 1.7e308}) {
            const std::vector<fd::CachedFloor> floors{{huge, huge, "V", std::nullopt},
                                                      {4200, huge, "Invert V", std::nullopt}};
            std::map<int, fd::FloorForces> r{{0, fd::FloorForces{5.0, 3.0, 2.0, 1.0}},
                                             {1, fd::FloorForces{5.0, 3.0, 2.0, 1.0}}};
            for (const fd::Drawing& d : {fd::draw_one_floor(floors, 1, r, on), fd::draw_all_floors(floors, r, on)}) {
                QVERIFY2(d.arrows.size() <= 40, qPrintable(QString::number(d.arrows.size())));
                ui::ChartView view;
                view.resize(600, 500);
                view.show();
                fd::render(d, view);
                view.grab();
                for (const double v : {view.plot->xAxis->range().lower, view.plot->xAxis->range().upper,
                                       view.plot->yAxis->range().lower, view.plot->yAxis->range().upper})
                    QVERIFY(std::isfinite(v));
            }
        }
        // No positive height: refused.
        QCOMPARE(fd::draw_all_floors({{0, 7500, "V", std::nullopt}}, {}, on).error,
                 QString("Invalid floor dimensions. Please check input data."));
        QCOMPARE(fd::draw_one_floor({{0, 7500, "V", std::nullopt}}, 1, {}, on).error,
                 QString("Invalid dimensions for Floor 1"));
        QCOMPARE(fd::draw_one_floor({{4200, 7500, "V", std::nullopt}}, 2, {}, on).error,
                 QString("Invalid floor index: 2"));
    }

    void the_axial_force_row_shows_the_case_that_governs_data()
    {
        using braced::BraceType;
        using braced::ModifyRole;
        using braced::SystemType;
        QTest::addColumn<std::vector<braced::FloorRecord>>("storeys");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("values");
        // SCBF "Invert V", one storey: T = 1.15·360·8.375 = 3467.25,
        // C = 1.14·229.06·8.375 = 2186.93 (expected compression governs:
        // 0.3·C gives the smaller Nu); Nu = 5654.18·3750/5630.50 = 3765.77.
        QTest::newRow("SCBF Invert V, expected compression")
            << std::vector<braced::FloorRecord>{storey(BraceType::InvertV, SystemType::SCBF)} << "3765.77"
            << "Nu = (T + C) * (L_beam/2) / L_brace_auto; T = Ry * Fy * Ag, C = 1.14 * Fcre * Ag (expected compression)"
            << "Ry=1.15, Fy=360.00, Ag=8375.00, Fcre=229.06, T=3467.25, C=2186.93, L_beam=7500.00, L_brace_auto=5630.50";
        // SCBF "Modify Brace" pair, the upper brace Ry 1.0 and ry 80 (Fcre 246.65):
        // A |5654.18 − 5369.91|·0.666016 = 189.32, B |4123.33 − 3721.47|·0.666016 = 267.64:
        // the post-buckling case governs, with 0.3·2186.93 = 656.08 and 0.3·2354.91 = 706.47.
        braced::FloorRecord upper = storey(BraceType::ModifyBrace, SystemType::SCBF, ModifyRole::Upper);
        upper.brace.Ry = 1.0;
        upper.brace.ry = 80.0;
        QTest::newRow("SCBF pair, post-buckling")
            << std::vector<braced::FloorRecord>{storey(BraceType::ModifyBrace, SystemType::SCBF, ModifyRole::Lower),
                                                upper}
            << "267.64"
            << "Nu = |(T + C) * (L_beam/2) / L_brace_auto - (T_upper + C_upper) * (L_beam_upper/2) / "
               "L_brace_auto_upper|; T = Ry * Fy * Ag, C = 0.3 * 1.14 * Fcre * Ag (post-buckling); "
               "T_upper = Ry_upper * Fy_upper * Ag_upper, C_upper = 0.3 * 1.14 * Fcre_upper * Ag_upper (post-buckling)"
            << "Ry=1.15, Fy=360.00, Ag=8375.00, Fcre=229.06, T=3467.25, C=656.08, L_beam=7500.00, "
               "L_brace_auto=5630.50, Ry_upper=1.00, Fy_upper=360.00, Ag_upper=8375.00, Fcre_upper=246.65, "
               "T_upper=3015.00, C_upper=706.47, L_beam_upper=7500.00, L_brace_auto_upper=5630.50";
        // OCBF "V" under a "V" storey 3000 high: the upper storey's braces,
        // T = min(3467.25, 1000) = 1000, C = 0.3·2073.38 = 622.01, on its own
        // L = 4802.34: Nu = 1622.01·3750/4802.34 = 1266.58.
        QTest::newRow("OCBF V, the braces above")
            << std::vector<braced::FloorRecord>{storey(BraceType::V, SystemType::OCBF),
                                                storey(BraceType::V, SystemType::OCBF, ModifyRole::None, 3000)}
            << "1266.58"
            << "Nu = (T_upper + C_upper) * (L_beam_upper/2) / L_brace_auto_upper; "
               "T_upper = min(Ry_upper * Fy_upper * Ag_upper, Pu_tension_upper), C_upper = 0.3 * Pn_upper"
            << "Ry_upper=1.15, Fy_upper=360.00, Ag_upper=8375.00, Pu_tension_upper=1000.00, Pn_upper=2073.38, "
               "T_upper=1000.00, C_upper=622.01, L_beam_upper=7500.00, L_brace_auto_upper=4802.34";
        // "V" on the top storey: no braces meet at its beam.
        QTest::newRow("V alone") << std::vector<braced::FloorRecord>{storey(BraceType::V, SystemType::SCBF)} << "0.00"
                                 << "Nu = 0 (no braces meet at this beam)" << "N/A";
    }

    void the_axial_force_row_shows_the_case_that_governs()
    {
        QFETCH(std::vector<braced::FloorRecord>, storeys);
        QFETCH(QString, value);
        QFETCH(QString, formula);
        QFETCH(QString, values);
        DialogRecorder dialogs;
        auto w = open(kFree);
        set_storeys(*w, storeys);
        const QStringList row = result_row(*w, 1, "Nu");
        QCOMPARE(row.size(), 9);
        QCOMPARE(row[2], value);
        QCOMPARE(row[6], formula);
        QCOMPARE(row[7], values);
    }

    void the_frame_drawing_keeps_its_texts_apart_data()
    {
        QTest::addColumn<double>("h");
        QTest::newRow("2500") << 2500.0;
        QTest::newRow("3200") << 3200.0;
        QTest::newRow("4200") << 4200.0;
        QTest::newRow("6000") << 6000.0;
    }

    // Three SCBF storeys of one height ("Invert V", then a "Modify Brace"
    // pair), every force on: in the stacked and in each one-storey drawing no
    // two texts meet, and every arrow's label carries its value.
    void the_frame_drawing_keeps_its_texts_apart()
    {
        QFETCH(double, h);
        using braced::BraceType;
        using braced::ModifyRole;
        using braced::SystemType;
        DialogRecorder dialogs;
        auto w = open(kFree);
        set_storeys(*w, {storey(BraceType::InvertV, SystemType::SCBF, ModifyRole::None, h),
                         storey(BraceType::ModifyBrace, SystemType::SCBF, ModifyRole::Lower, h),
                         storey(BraceType::ModifyBrace, SystemType::SCBF, ModifyRole::Upper, h)});
        w->show();
        test::click(w.get(), "calculate_button");
        if (QWidget* filter = top_level("filter_window")) filter->close();
        for (bool one_floor : {false, true}) {
            test::click(w.get(), one_floor ? "show_frame_button" : "show_all_floors_button");
            auto* frame = w->visualization_module->canvas_window.data();
            QVERIFY(frame);
            QVERIFY(QTest::qWaitForWindowExposed(frame));
            for (int floor = 1; floor <= (one_floor ? 3 : 1); ++floor) {
                w->visualization_module->drawing_floor = QString::number(floor);
                w->visualization_module->draw_frame();
                QCustomPlot* plot = frame->canvas->plot;
                plot->replot();
                const fd::Drawing& d = w->visualization_module->last_drawing;
                // Every force arrow has its labelled value.
                int f_arrows = 0, f_labels = 0, vcol_arrows = 0, vcol_labels = 0;
                for (const fd::Arrow& a : d.arrows) {
                    if (a.x == 0 && a.color != QColor(128, 0, 128)) ++f_arrows;
                    if (a.color == QColor(255, 165, 0)) ++vcol_arrows;
                }
                for (const fd::Text& t : d.texts) {
                    if (t.text.startsWith("F=")) ++f_labels;
                    if (t.text.startsWith("Vcol=")) ++vcol_labels;
                }
                QCOMPARE(f_labels, f_arrows);
                QCOMPARE(vcol_labels, vcol_arrows);
                QVERIFY(vcol_arrows > 0);
                const auto boxes = text_boxes(plot);
                for (std::size_t i = 0; i < boxes.size(); ++i)
                    for (std::size_t j = i + 1; j < boxes.size(); ++j)
                        QVERIFY2(!boxes[i].second.intersects(boxes[j].second),
                                 qPrintable(QString("h %1, floor %2: \"%3\" meets \"%4\"")
                                                .arg(h)
                                                .arg(one_floor ? floor : 0)
                                                .arg(boxes[i].first, boxes[j].first)));
            }
        }
        // Storey 1's own braces: F = (3467.25 − 2186.93)·4200/5630.50 = 955.04
        // at 4200 high.
        if (h == 4200) {
            w->visualization_module->drawing_floor = "1";
            w->visualization_module->draw_frame();
            QStringList shown;
            for (const fd::Text& t : w->visualization_module->last_drawing.texts) shown << t.text;
            QVERIFY2(shown.contains("F=955.04"), qPrintable(shown.join(" | ")));
        }
    }

    void the_load_combinations_with_and_without_the_vertical_component()
    {
        // D 100, L 50, S 10, Ex 40, Ey 20, Ev 5, Ω0 2 (braced frame, same system).
        // a1 = 120 + 50 + 80 + 12 + 5 + 2 = 269; b8 = 90 − 80 − 12 − 5 = −7;
        // Pu compression = 269, Pu tension = |−7| = 7 (the most tensile of all).
        // Without Ev: c1 = 141 + 25 + 80 + 12 + 2 = 260, d4 = 69 − 80 − 12 = −23,
        // Pu tension 23. Without Ω0: a1 = 120 + 50 + 40 + 6 + 5 + 2 = 223.
        // Each set is listed with X primary and then Y primary (a9..a16, c5..c8).
        struct Case {
            const char* name;
            QString type, earthquake;
            QStringList loads;  // D, L, S, Ex, Ey, Ev
            int rows;
            QStringList first;  // first row
            int y_index;        // the first Y-primary row of the first set
            QStringList y_row;
            QStringList compression, tension;
        };
        const QString with_omega = QString::fromUtf8("With \u03A90"), without_omega = QString::fromUtf8("Without \u03A90");
        const QStringList ex_larger{"100", "50", "10", "40", "20", "5"}, ey_larger{"100", "50", "10", "20", "40", "5"};
        const Case cases[] = {
            // X governs; a9 = 172 + 0.3·40·2 + 20·2 + 5 = 241.
            {"with Ev, X governs", "With Vertical Component", with_omega, ex_larger, 34,
             {"a1", "269.00", "kN", "1.2 * 100.00 + 50.00 + 1.0 * 40.00 * 2.0 + 0.3 * 20.00 * 2.0 + 5.00 + 0.2 * 10.00"},
             8, {"a9", "241.00", "kN", "1.2 * 100.00 + 50.00 + 0.3 * 40.00 * 2.0 + 1.0 * 20.00 * 2.0 + 5.00 + 0.2 * 10.00"},
             {"Pu Compression", "269.00", "kN", "Pu Compression: Max of a1 to a16 = 269.00"},
             {"Pu Tension", "7.00", "kN", "Pu Tension: Most tensile of a1 to b16 = 7.00"}},
            // Y governs: a9 = 172 + 12 + 80 + 5 = 269, b16 = 90 − 12 − 80 − 5 = −7;
            // X primary alone a1 = 172 + 40 + 24 + 5 = 241 and nothing tensile (b8 = 21).
            {"with Ev, Y governs", "With Vertical Component", with_omega, ey_larger, 34,
             {"a1", "241.00", "kN", "1.2 * 100.00 + 50.00 + 1.0 * 20.00 * 2.0 + 0.3 * 40.00 * 2.0 + 5.00 + 0.2 * 10.00"},
             8, {"a9", "269.00", "kN", "1.2 * 100.00 + 50.00 + 0.3 * 20.00 * 2.0 + 1.0 * 40.00 * 2.0 + 5.00 + 0.2 * 10.00"},
             {"Pu Compression", "269.00", "kN", "Pu Compression: Max of a1 to a16 = 269.00"},
             {"Pu Tension", "7.00", "kN", "Pu Tension: Most tensile of a1 to b16 = 7.00"}},
            // X governs; c5 = 168 + 24 + 40 = 232.
            {"without Ev, X governs", "Without Vertical Component", with_omega, ex_larger, 18,
             {"c1", "260.00", "kN", "1.41 * 100.00 + 0.5 * 50.00 + 1.0 * 40.00 * 2.0 + 0.3 * 20.00 * 2.0 + 0.2 * 10.00"},
             4, {"c5", "232.00", "kN", "1.41 * 100.00 + 0.5 * 50.00 + 0.3 * 40.00 * 2.0 + 1.0 * 20.00 * 2.0 + 0.2 * 10.00"},
             {"Pu Compression", "260.00", "kN", "Pu Compression: Max of c1 to c8 = 260.00"},
             {"Pu Tension", "23.00", "kN", "Pu Tension: Most tensile of c1 to d8 = 23.00"}},
            // Y governs: c5 = 168 + 12 + 80 = 260, d8 = 69 − 92 = −23; X primary alone c1 = 232
            // and nothing tensile (d4 = 5).
            {"without Ev, Y governs", "Without Vertical Component", with_omega, ey_larger, 18,
             {"c1", "232.00", "kN", "1.41 * 100.00 + 0.5 * 50.00 + 1.0 * 20.00 * 2.0 + 0.3 * 40.00 * 2.0 + 0.2 * 10.00"},
             4, {"c5", "260.00", "kN", "1.41 * 100.00 + 0.5 * 50.00 + 0.3 * 20.00 * 2.0 + 1.0 * 40.00 * 2.0 + 0.2 * 10.00"},
             {"Pu Compression", "260.00", "kN", "Pu Compression: Max of c1 to c8 = 260.00"},
             {"Pu Tension", "23.00", "kN", "Pu Tension: Most tensile of c1 to d8 = 23.00"}},
            // a9 = 120 + 50 + 12 + 20 + 5 + 2 = 209.
            {"without overstrength", "With Vertical Component", without_omega, ex_larger, 34,
             {"a1", "223.00", "kN", "1.2 * 100.00 + 50.00 + 1.0 * 40.00 * 1.0 + 0.3 * 20.00 * 1.0 + 5.00 + 0.2 * 10.00"},
             8, {"a9", "209.00", "kN", "1.2 * 100.00 + 50.00 + 0.3 * 40.00 * 1.0 + 1.0 * 20.00 * 1.0 + 5.00 + 0.2 * 10.00"},
             {"Pu Compression", "223.00", "kN", "Pu Compression: Max of a1 to a16 = 223.00"},
             // b8 = 90 − 40 − 6 − 5 = 39, b16 = 90 − 12 − 20 − 5 = 53: nothing tensile.
             {"Pu Tension", "0.00", "kN", "Pu Tension: Most tensile of a1 to b16 = 0.00"}},
        };
        for (const Case& c : cases) {
            DialogRecorder dialogs;
            LoadCombinationModule w;
            pick(&w, "load_type_combo", c.type);
            pick(&w, "earthquake_type_combo", c.earthquake);
            pick(&w, "system_x_combo", QString::fromUtf8("Steel Braced Frame (\u03A90=2)"));
            for (int i = 0; i < 6; ++i) type_into(&w, LoadCombinationModule::load_keys()[i] + "_edit", c.loads[i]);
            test::click(&w, "calculate_button");
            const auto rows = table_rows(w.results_table);
            QVERIFY2(int(rows.size()) == c.rows, c.name);
            QCOMPARE(rows.front(), c.first);
            QCOMPARE(rows[c.y_index], c.y_row);
            QCOMPARE(rows[rows.size() - 2], c.compression);
            QCOMPARE(rows.back(), c.tension);
            QVERIFY(w.inputs["Ev"]->isVisibleTo(&w) == (c.type == "With Vertical Component"));
        }
        {
            // b8 (X primary) is the 24th row, b16 (Y primary) the last before the forces.
            DialogRecorder dialogs;
            LoadCombinationModule w;
            pick(&w, "load_type_combo", "With Vertical Component");
            pick(&w, "system_x_combo", QString::fromUtf8("Steel Braced Frame (\u03A90=2)"));
            for (int i = 0; i < 6; ++i) type_into(&w, LoadCombinationModule::load_keys()[i] + "_edit", ey_larger[i]);
            test::click(&w, "calculate_button");
            const auto rows = table_rows(w.results_table);
            QCOMPARE(int(rows.size()), 34);
            QCOMPARE(rows[23][0], QString("b8"));
            QCOMPARE(rows[23][1], QString("21.00"));  // 90 − 40 − 24 − 5
            QCOMPARE(rows[31][0], QString("b16"));
            QCOMPARE(rows[31][1], QString("-7.00"));
        }
    }

    void the_load_combination_guide_lists_both_directions_primary()
    {
        DialogRecorder dialogs;
        auto w = open(kFree);
        test::click(w.get(), "load_combination_guide_button");
        QWidget* guide = top_level("load_combination_guide_window");
        QVERIFY(guide);
        QStringList lines;
        for (const QLabel* l : guide->findChildren<QLabel*>()) lines << l->text();
        const QString om = QString::fromUtf8("\u03A9\u2080\u00B7");
        for (const QString& line :
             {"a1: 1.2D + L + " + om + "1.0Ex + " + om + "0.3Ey + Ev + 0.2S",
              "a9: 1.2D + L + " + om + "0.3Ex + " + om + "1.0Ey + Ev + 0.2S",
              "b16: 0.9D - " + om + "0.3Ex - " + om + "1.0Ey - Ev", "c4: 1.41D + 0.5L - " + om + "1.0Ex - " + om + "0.3Ey + 0.2S",
              "c5: 1.41D + 0.5L + " + om + "0.3Ex + " + om + "1.0Ey + 0.2S", "d8: 0.69D - " + om + "0.3Ex - " + om + "1.0Ey"})
            QVERIFY2(lines.contains(line), qPrintable(line));
        QVERIFY(!lines.contains("b17: 0.9D"));
        guide->close();
    }

    void the_load_combination_window_refuses_and_saves()
    {
        braced::DataManager dm;
        DialogRecorder dialogs;
        int called = 0;
        auto* owner = new QWidget;
        auto* w = new LoadCombinationModule(owner, &dm, 0, [&called] { ++called; });
        // The storey's manual mode shows as "Manual": the two forces only.
        QCOMPARE(w->load_type->currentText(), QString("Manual"));
        QVERIFY(!w->inputs["D"]->isVisibleTo(w) && w->inputs["Pu_compression"]->isVisibleTo(w));
        QCOMPARE(w->inputs["Pu_compression"]->text(), QString("1200.0"));
        test::click(w, "calculate_button");
        QCOMPARE(table_rows(w->results_table),
                 (std::vector<QStringList>{{"Pu_compression", "1200.00", "kN", "Pu Compression = 1200.00"},
                                           {"Pu_tension", "1000.00", "kN", "Pu Tension = 1000.00"}}));
        // A negative dead load disables Calculate; a negative Ex does not.
        pick(w, "load_type_combo", "With Vertical Component");
        type_into(w, "D_edit", "-1");
        QVERIFY(!w->calculate_button->isEnabled());
        QVERIFY(!w->save_project_button->isEnabled());
        type_into(w, "D_edit", "100");
        type_into(w, "Ex_edit", "-40");
        QVERIFY(w->calculate_button->isEnabled());
        type_into(w, "Ex_edit", "40");
        type_into(w, "Ey_edit", "1.2.3");
        QVERIFY(!w->calculate_button->isEnabled());
        type_into(w, "Ey_edit", "20");
        for (const char* k : {"L_load", "S", "Ev"}) type_into(w, QString(k) + "_edit", "");
        // D 100, Ex 40, Ey 20, Ω0 2 (the storey's braced frame): b8 = 90 − 80 − 12 = −2.
        test::click(w, "calculate_button");
        QCOMPARE(table_rows(w->results_table).back()[1], QString("2.00"));
        // Save to Project stores the computed forces and closes the window.
        QPointer<LoadCombinationModule> alive(w);
        test::click(w, "save_project_button");
        QCOMPARE(dialogs.last().text, QString("Load combination data saved for floor 1."));
        QCOMPARE(called, 1);
        const braced::LoadsSection& l = dm.floor(0).loads;
        QCOMPARE(l.combination_mode, braced::LoadCombinationMode::WithVertical);
        // a1 = 120 + 80 + 12 = 212.
        QCOMPARE(*l.Pu_compression, 212.0);
        QCOMPARE(*l.Pu_tension, 2.0);
        QCOMPARE(*l.D, 100.0);
        QCOMPARE(*l.L_load, 0.0);
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
        delete owner;
    }

    void refusals_and_warnings_read_in_the_designers_words()
    {
        namespace texts = kelvaron::calc::braced::chevron::texts;
        struct Case {
            const char* code;
            std::vector<double> values;
            QString text;
        };
        const Case cases[] = {
            {"insert_index_invalid", {2}, QString::fromUtf8("اندیس نامعتبر 2 برای درج طبقه")},
            {"update_index_invalid", {3}, QString::fromUtf8("اندیس نامعتبر 3 برای به‌روزرسانی طبقه")},
            {"delete_index_invalid", {1}, QString::fromUtf8("اندیس نامعتبر 1 برای حذف طبقه")},
            {"height_or_span_not_positive", {0, 7500}, QString::fromUtf8("مقادیر h و L_beam باید مثبت باشند")},
            {"yield_or_area_not_positive", {360, 0}, QString::fromUtf8("مقادیر Fy و Ag باید مثبت باشند")},
            {"bl_not_positive", {0}, "bl must be a positive number (0.00)."},
        };
        for (const Case& c : cases) QCOMPARE(texts::failure_text(RuleError(c.code, c.values)), c.text);
        QCOMPARE(texts::warning_text({braced::WarningKind::modify_pair_formed, {1, 2}}),
                 QString::fromUtf8("طبقات 1 و 2 به دلیل الگوی Invert V و V به Modify Brace تغییر کردند. "
                                   "نقش‌ها: طبقه 1 = lower، طبقه 2 = upper"));
        QCOMPARE(texts::warning_text({braced::WarningKind::flange_slenderness, {7.009, 6.59}}),
                 QString::fromUtf8("نسبت لاغری موضعی بال (b/tf = 7.01) از حد مجاز (6.59) بیشتر است."));
    }

    void the_load_combination_export()
    {
        DialogRecorder dialogs;
        LoadCombinationModule w;
        pick(&w, "load_type_combo", "With Vertical Component");
        for (const QString& k : LoadCombinationModule::load_keys()) type_into(&w, k + "_edit", "");
        test::click(&w, "calculate_button");  // all empty: every combination 0.00
        QCOMPARE(table_rows(w.results_table)[0][1], QString("0.00"));
        QTemporaryDir dir;
        dialogs.save_answers << dir.filePath("lc");
        test::click(&w, "save_excel_button");
        QCOMPARE(dialogs.save_requests.back().proposed_path, QString("LoadCombinationResults_Floor1.xlsx"));
        const auto book = test::read_workbook(dir.filePath("lc.xlsx"));
        QCOMPARE(book[0].name, QString("LoadCombination_Floor1"));
        QCOMPARE(book[0].rows()[0], (QStringList{"Combination", "Value", "Unit", "Calculation"}));
        // The header, a1..a16, b1..b16 and the two forces.
        QCOMPARE(int(book[0].rows().size()), 35);
        dialogs.clear();
        test::click(&w, "save_excel_button");
        QCOMPARE(dialogs.last().text, QString("Save canceled."));
    }
};

QTEST_MAIN(ChevronWindowsTest)
#include "chevron_windows_test.moc"

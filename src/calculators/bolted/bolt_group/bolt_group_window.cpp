/*
 * Runs the common part of four bolt-group windows: input fields, bolt list, plate drawing, button
 * states and the hand-over of results to tables and save. The variant given to the constructor
 * picks fields, texts and checks. Add and Edit read the fields through read_bolt, the record list
 * keeps `bolts`, and each change redraws the plate and updates the buttons. A calculation starts
 * with begin_result, which resets group_result, and ends with calculated, which moves it into the
 * tables, the summary and the data of the save. The declare methods come before finish_editor,
 * which needs their widgets and opens the handlers.
 */
#include "calculators/bolted/bolt_group/bolt_group_window.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "core/common/count_bounds.h"
#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "framework/chart/plate_canvas.h"
#include "calculators/bolted/bolt_group/group_results.h"
#include "calculators/bolted/bolt_group/group_spacing_rows.h"
#include "framework/window/further_table.h"
#include "framework/window/record_list.h"

namespace kelvaron::calc::bolted::bolt_group {

namespace core = ::kelvaron::bolted;
using namespace kelvaron::ui;

namespace {

// The values an empty field stands for outside the shear-tension window's bolt reading. The plate
// sizes and the bolt Fu repeat the starting texts of declare_plate and declare_bolt_fu, so an
// emptied field means the same as an untouched one; change both places together.
constexpr double kDefaultWidth = 100.0, kDefaultHeight = 80.0, kDefaultThickness = 10.0;
constexpr double kDefaultTu = 50.0, kDefaultVx = 20.0, kDefaultVy = 20.0;
constexpr double kDefaultBoltFu = 830.0;
// Bolt strengths in MPa that grade_fu gives for the first and second grade of the list.
constexpr double kA325Fu = 830.0, kA490Fu = 1040.0;
constexpr int kCustomGrade = 2;  // torsion windows: "Custom" in bolt_strengths
constexpr double kShortSlotFactor = 1.5, kLongSlotFactor = 2.0;  // drawn slot length / d
constexpr double kLeastMargin = 10.0;  // mm around the drawing
constexpr int kLeastDrawingHeight = 260;  // pixels
constexpr int kLeastDrawingWidth = 150;   // pixels, the drawing area alone
// The bolt labels' colour: at least 4.5 : 1 against everything they stand on,
// the plate's blue at 30 % on white (9.0 : 1) and the white canvas (17.7 : 1),
// in both themes (the canvas is white in both).
const QColor kBoltLabelColour(0x11, 0x18, 0x27);

QString shortest(double v) { return QString::fromStdString(format_shortest(v)); }
QString f2(double v) { return QString::fromStdString(format_fixed(v)); }

// 2 and 3 are the positions of the short and long slot in the bolt_types list; reordering that
// list would break this test and the choice of slot length in plot_plate.
bool is_slotted(int hole_type) { return hole_type == 2 || hole_type == 3; }

// "M20" -> 20; anything else -> nothing.
std::optional<double> size_diameter(const QString& size)
{
    if (!size.startsWith('M')) return std::nullopt;
    return read_number(size.mid(1).toStdString());
}

// A BoltRecord stores the position of an item in these lists, not its text. Both languages must
// therefore hold the same items in the same order, and inserting an item before others changes the
// meaning of the indices compared elsewhere, such as kCustomGrade.
void add_editor_texts(TextTable& t, GroupVariant v)
{
    const bool stc = v == GroupVariant::ShearTension;
    t.add("bolt_types", QStringList{"Standard", "Oversized", "Short Slotted", "Long Slotted"},
          QStringList{"استاندارد", "سوراخ بزرگ\u200cشده", "سوراخ لوبیایی کوتاه", "سوراخ لوبیایی بلند"});
    t.add("orientations", QStringList{"Horizontal", "Vertical"}, QStringList{"افقی", "عمودی"});
    switch (v) {
    case GroupVariant::ShearTension:
        t.add("bolt_strengths", QStringList{"Normal", "High Strength"}, QStringList{"معمولی", "پرمقاومت"});
        t.add("thread_conditions", QStringList{"Thread in Shear Plane", "Thread Excluded from Shear Plane"},
              QStringList{"رزوه در صفحه برش", "رزوه خارج از صفحه برش"});
        break;
    case GroupVariant::SlipCritical:
        t.add("bolt_strengths", QStringList{"A325/8.8", "A490/10.9"}, QStringList{"A325/8.8", "A490/10.9"});
        t.add("surface_classes", QStringList{"Class A (μ=0.3)", "Class B (μ=0.5)"},
              QStringList{"کلاس A (μ=0.3)", "کلاس B (μ=0.5)"});
        t.add("filler_plates", QStringList{"0", "1", "≥2"}, QStringList{"0", "1", "≥2"});
        break;
    case GroupVariant::TorsionShear:
        t.add("bolt_strengths", QStringList{"A325/8.8", "A490/10.9", "Custom"},
              QStringList{"A325/8.8", "A490/10.9", "Custom"});
        t.add("thread_positions", QStringList{"Threads Included"}, QStringList{"داخل سطح برش"});
        break;
    case GroupVariant::Torsion:
        t.add("bolt_strengths", QStringList{"A325", "A490", "Custom"}, QStringList{"A325", "A490", "Custom"});
        break;
    }
    // Identical in both languages because read_bolt stores the shown text as the bolt's size and
    // load_bolt searches for it again. "Custom" has to stay last, since load_bolt falls back to
    // the last item for a size it does not find, and has to keep its spelling, which
    // update_custom_diameter compares.
    const QStringList sizes{"M16", "M20", "M22", "M24", "M27", "M30", "M36", "Custom"};
    t.add("bolt_diameters", sizes, sizes);
    t.add("bolt_list_label", "Bolt List", "لیست پیچ\u200cها");
    t.add("add_bolt_button", "Add", "اضافه کردن");
    t.add("edit_bolt_button", "Edit", "ویرایش");
    t.add("delete_bolt_button", "Delete", "حذف");
    t.add("error_no_bolt_selected", "Please select a bolt!", "لطفاً یک پیچ انتخاب کنید!");
    // The shear-tension text has no placeholder, as that window refuses with a general message. In
    // the other windows {} receives the labels of the failing fields or the message about an
    // unreadable one.
    switch (v) {
    case GroupVariant::ShearTension:
        t.add("error_invalid_input", "Please enter positive values.", "لطفاً مقادیر مثبت وارد کنید.");
        t.add("error_bolt_outside_plate", "Coordinates must be within plate boundaries!",
              "مختصات باید در محدوده صفحه باشند!");
        t.add("error_bolt_wider_than_plate", "The bolt diameter must not exceed the plate width or height!",
              "قطر پیچ نباید از عرض یا ارتفاع صفحه بیشتر باشد!");
        break;
    case GroupVariant::SlipCritical:
        t.add("error_invalid_input", "Please enter valid, non-negative values for: {}",
              "لطفاً مقادیر معتبر و غیرمنفی وارد کنید: {}");
        break;
    case GroupVariant::TorsionShear:
    case GroupVariant::Torsion:
        t.add("error_invalid_input", "Please enter valid values: {}", "لطفاً مقادیر معتبر وارد کنید: {}");
        break;
    }
    if (stc) {
        t.add("plot_title", "Plate with Bolts", "صفحه با پیچ\u200cها");
        t.add("plot_x_label", "X (mm)", "X (میلی\u200cمتر)");
        t.add("plot_y_label", "Y (mm)", "Y (میلی\u200cمتر)");
    } else {
        if (v == GroupVariant::SlipCritical) t.add("plot_title", "Bolt List", "لیست پیچ\u200cها");
        else t.add("plot_title", "Plate with Bolts", "صفحه با پیچ\u200cها");
        t.add("plot_x_label", "X (mm)", "X (mm)");
        t.add("plot_y_label", "Y (mm)", "Y (mm)");
    }
}

}  // namespace

// Translates a list record into the core's hole. The clamp keeps the index within the four hole
// types before the cast, so -1, which a combo box reports when nothing is chosen, becomes 0. An
// orientation other than 1 becomes Horizontal, also for round holes, where the record still
// carries one.
core::HoleRecord hole_of(const BoltRecord& b)
{
    core::HoleRecord h;
    h.x = b.x;
    h.y = b.y;
    h.db = b.db;
    h.type = static_cast<core::HoleType>(std::clamp(b.hole_type, 0, 3));
    h.orientation = b.orientation == 1 ? core::SlotOrientation::Vertical : core::SlotOrientation::Horizontal;
    return h;
}

// Settings common to the bolt-group windows. Nothing about the save is set here; the constructor
// adds that through with_export.
WindowConfig group_window_config(const QString& folder_path)
{
    WindowConfig c;
    c.folder_path = folder_path;
    c.language_items = LanguageItems::EnglishFarsi;
    c.ending = WindowEnding::ShowMaximized;
    c.loader = PictureLoader::None;
    c.option_refresh = OptionRefresh::ValidationOnly;
    c.layout.frame = Frame::ThreePanelsOwnMiddle;
    // Least widths 300, 400 and 650 would not fit a 1366-pixel screen: the
    // inputs scroll vertically and are as wide as their longest label, the
    // tables scroll sideways.
    c.layout.panel_widths = {0, 270, 500};
    c.layout.panel_stretch = {0, 1, 2};
    c.layout.scroll_left_panel = true;
    c.layout.fit_left_panel_width = true;
    c.layout.table_look_scroll_bars = true;
    c.layout.labels = LabelPlacement::Above;
    c.layout.label_column_width = 0;
    c.layout.field_column_width = 0;
    c.layout.row_height = 0;
    c.layout.vertical_spacing = 6;
    c.layout.stretch_below_fields = true;
    c.layout.further_buttons_above_calculate = 3;  // Add, Edit, Delete; then Calculate and the window's own
    // At least 120, 80, 80, 100 and 170, each as wide as its title.
    c.layout.column_widths = {150, 90, 130, 140, 180};
    c.layout.table_width = 0;
    c.layout.initial_rows = 0;
    c.layout.space_below_table = false;
    // The plate and load fields read empty as their defaults; the bolt's own
    // fields are read by Add and Edit only.
    c.fields_read_by_compute = true;
    return c;
}

// The constructor adds the editor and export texts itself but not these, so they need a call of
// their own. The same spacing headings are stored under two keys; change them together through the
// two lists.
void add_group_texts(TextTable& t)
{
    const QStringList spacing_en{"Check Type", "Status", "Value (mm)", "Requirement", "Condition/Rule"};
    const QStringList spacing_fa{"نوع بررسی", "وضعیت", "مقدار (mm)", "الزام", "شرط/قانون"};
    t.add("table_headers", spacing_en, spacing_fa);
    t.add("table_headers_result", spacing_en, spacing_fa);
    t.add("error_no_bolts", "At least one bolt must be defined!", "حداقل یک پیچ باید تعریف شود!");
    t.add("error_spacing_not_finite", "The bolt coordinates are too large to measure their distances.",
          "مختصات پیچ\u200cها برای اندازه\u200cگیری فاصله\u200cها بیش از حد بزرگ است.");
}

namespace {
// Completes the config before the base class is built from it. The base is constructed ahead of
// the constructor's body, so a change made there would come after the base has taken its config.
WindowConfig with_export(WindowConfig c, ExportVariant e)
{
    configure_export(c, e);
    return c;
}
}  // namespace

// The texts are in the table before a declare method can name their keys, because those methods
// run on an object whose construction has got past this point. `variant` is set after the base, so
// nothing in the base's construction can depend on it.
BoltGroupWindow::BoltGroupWindow(WindowConfig config, GroupVariant v, ExportVariant e)
    : CalculatorWindow(with_export(std::move(config), e)), variant(v), export_variant(e)
{
    add_editor_texts(texts, v);
    add_export_texts(texts, e);
    // A rule's refusal shows its box; the last result stays.
    refuse("", RefusalShows::BoxOnly);
}

// Builds both sheets from stored rows and not from the table widgets. The spacing rows come from
// the base's results_table_data, the resistances from pn_table_data, which calculated() fills with
// the rows meant for saving where there are any, so the second sheet can differ from the table on
// screen.
std::vector<Sheet> BoltGroupWindow::export_sheets() const
{
    Sheet spacing{"Spacing Checks", results_table_data.headers, {}, {}};
    for (const auto& r : results_table_data.rows) spacing.rows.push_back(r.cells);
    Sheet pn{"Bolt Resistances", tl("table_headers_pn"), row_texts(pn_table_data, language, false), pn_number_columns};
    return {spacing, pn};
}

// Has to be the first step of a calculation: it replaces group_result by an empty one, so no rows,
// summary or refusal of an earlier run remain, and parts filled in before this call would be lost.
// It keeps the spacing verdict and returns the spacing rows for the caller to pass on.
std::vector<ResultRow> BoltGroupWindow::begin_result(const core::GroupSpacingResult& spacing)
{
    group_result = GroupResult{};
    group_result.spacing_failed = spacing.failed;
    std::vector<ResultRow> rows;
    rows.reserve(spacing.checks.size());
    // The hole type names are fetched in both languages whatever the window shows, because each
    // row carries both wordings.
    for (const SpacingRowTexts& r :
         group_spacing_rows_in_both(spacing, variant, texts.list("en", "bolt_types"), texts.list("fa", "bolt_types")))
        rows.push_back(row_in_both(r.en, r.fa));
    return rows;
}

void BoltGroupWindow::fill_panel(PanelPart part, QVBoxLayout* layout)
{
    if (part != PanelPart::BelowResults) return;
    // 80 pixels for every column but the last (200), each at least as wide
    // as its title, sharing the panel's width where it has not room.
    const bool torsion = variant == GroupVariant::TorsionShear || variant == GroupVariant::Torsion;
    const auto w = add_group_results(layout, results_table, tl("table_headers_pn"),
                                     QFont(config.font_family, config.font_size, QFont::Bold), 80,
                                     t("result_label_text"), torsion);
    pn_table = w.pn_table;
    result_label = w.result_label;
    headers_by_key(pn_table, "table_headers_pn");
    // The summary stands in the language of its calculation; a switch puts
    // the prompt back.
    text_by_state(result_label, [this] {
        // The stored summary itself is cleared, not just its display. Once this has run in another
        // language, switching back shows the prompt and not the old summary, until the next
        // calculation fills it again.
        if (summary_language_ != language) summary_.clear();
        return summary_.isEmpty() ? t("result_label_text") : summary_;
    });
}

// Takes over the finished group_result: rows to the table, data for the save, verdict, critical
// bolt and summary. Everything is assigned before anything is announced, so the texts and the
// message box meet one consistent result.
void BoltGroupWindow::calculated()
{
    // The rows computed for this press, and nothing of a save's calculation.
    GroupResult r = std::move(group_result);
    show_further_rows(pn_table, row_texts(r.shown, language, true));
    // A calculation may supply separate rows for the save; if it gave none, the shown rows serve
    // for both.
    pn_table_data = r.saved.empty() ? r.shown : r.saved;
    spacing_failed = r.spacing_failed;
    critical_bolt_idx = r.critical;
    summary_ = r.summary;
    summary_language_ = language;
    // Both summary_ and summary_language_ must be set by now, as the text function installed in
    // fill_panel reads them and would discard a summary whose language differs from the window's.
    show_state_texts();
    // Comes last, so that the tables and the summary already show the new result when the box
    // opens.
    if (!r.refusal.isEmpty()) error_box(r.refusal);
}

// ------------------------------------------------------------ declarations

void BoltGroupWindow::declare_plate()
{
    number("width").label("Plate Width (mm):", "عرض صفحه (mm):").starts("100");
    number("height").label("Plate Height (mm):", "ارتفاع صفحه (mm):").starts("80");
    number("thickness").label("Plate Thickness (mm):", "ضخامت صفحه (mm):").starts("10");
}

void BoltGroupWindow::declare_coordinates()
{
    number("x_coord").label("X Coordinate (mm):", "مختصات X (mm):").starts("0");
    number("y_coord").label("Y Coordinate (mm):", "مختصات Y (mm):").starts("0");
}

void BoltGroupWindow::declare_diameter()
{
    // The key "bolt_diameter" names a number field in the shear-tension window and a list of sizes
    // in the others. It is therefore found in `entries` in the first case and in `combos` in the
    // second, and code using it has to ask for the variant or test which map holds it.
    if (variant == GroupVariant::ShearTension) {
        number("bolt_diameter").label("Bolt Diameter (mm):", "قطر پیچ (mm):").starts("16");
        return;
    }
    option("bolt_diameter").label("Bolt Diameter:", "قطر پیچ:").items_key("bolt_diameters");
    number("custom_diameter").label("Custom Diameter (mm):", "قطر دلخواه (mm):").starts("16");
}

void BoltGroupWindow::declare_hole_type()
{
    option("bolt_type")
        .label("Bolt Type:", variant == GroupVariant::ShearTension ? "نوع پیچ:" : "نوع سوراخ:")
        .items_key("bolt_types");
}

void BoltGroupWindow::declare_strength()
{
    option("bolt_strength")
        .label("Bolt Strength:", variant == GroupVariant::ShearTension ? "حالت پیچ:" : "نوع پیچ:")
        .items_key("bolt_strengths");
}

void BoltGroupWindow::declare_thread()
{
    if (variant == GroupVariant::ShearTension)
        option("thread_condition").label("Thread Condition:", "وضعیت رزوه:").items_key("thread_conditions");
    else if (variant == GroupVariant::TorsionShear)
        option("thread_position").label("Thread Position:", "موقعیت دندانه\u200cها:").items_key("thread_positions");
}

void BoltGroupWindow::declare_surface_and_fillers()
{
    if (variant != GroupVariant::SlipCritical) return;
    option("surface_class").label("Surface Class:", "وضعیت سطحی:").items_key("surface_classes");
    option("filler_plates").label("Number of Filler Plates:", "تعداد ورق\u200cهای پرکننده:").items_key("filler_plates");
}

void BoltGroupWindow::declare_slip_planes()
{
    if (variant != GroupVariant::SlipCritical) return;
    number("slip_planes").label("Number of Slip Planes:", "تعداد صفحات لغزش:").starts("1");
}

void BoltGroupWindow::declare_bolt_fu()
{
    // Gives the torsion windows their bolt strength field. read_bolt also demands a number under
    // "fu" in the shear-tension window, which therefore has to declare that field itself; without
    // it each Add there would be refused.
    if (variant != GroupVariant::TorsionShear && variant != GroupVariant::Torsion) return;
    number("fu").label("Custom Fu (MPa):", "Fu دلخواه (MPa):").starts("830");
}

void BoltGroupWindow::declare_orientation()
{
    option("orientation")
        .label(variant == GroupVariant::ShearTension ? "Orientation (for slots):" : "Orientation (for slotted):",
               "جهت\u200cگیری (برای لوبیایی):")
        .items_key("orientations");
}

void BoltGroupWindow::declare_editor_buttons()
{
    RecordListSpec list;
    list.item = "bolt";
    list.bound = kMaxBoltsInGroup;
    list.items_en = "bolts";
    list.items_fa = "پیچ";
    list.no_choice_key = "error_no_bolt_selected";
    // Its own text colour: the launcher's dark theme would otherwise write
    // light letters on the list's light ground.
    list.list_style =
        "QListWidget { background-color: #F8FAFC; color: #111827; border: 1px solid #D1D5DB; border-radius: 6px; "
        "padding: 10px; }\n"
        "QListWidget::item:selected { background-color: #10B981; color: #FFFFFF; }";
    list.list_stretch = 1;
    // The canvas gets the panel as its parent and belongs to the widget tree; plate_canvas merely
    // refers to it, and plot_plate returns at once while the pointer is null.
    list.drawing = [this](QWidget* panel) {
        plate_canvas = new PlateCanvas(panel);
        // 400 pixels high where the screen has them (the drawing takes twice
        // the list's share of the panel); less on a low screen, so that the
        // page does not scroll.
        plate_canvas->setMinimumHeight(kLeastDrawingHeight);
        // Narrower where the resistance table needs the room (ten columns in
        // the torsion-shear window); it widens with the panel wherever there is room.
        plate_canvas->view()->setMinimumWidth(kLeastDrawingWidth);
        plate_canvas->setStyleSheet("QWidget#plate_canvas { background-color: #FFFFFF; border: 1px solid #D1D5DB; "
                                    "border-radius: 6px; }");
        // A style sheet's background and border are not painted for a plain QWidget subclass by
        // default; this attribute asks Qt to draw them.
        plate_canvas->setAttribute(Qt::WA_StyledBackground);
        return plate_canvas;
    };
    list.drawing_stretch = 2;
    // After each change the list is rebuilt with no line current; the
    // drawing and the buttons follow.
    bolts_editor_ = &record_list(bolts, std::move(list))
                         .reads([this] { return read_bolt(); })
                         .lines([this](int i) { return list_line(i); })
                         .after([this](ListChange) {
                             plot_plate();
                             update_buttons();
                         });
    add_bolt_button = bolts_editor_->add_button;
    edit_bolt_button = bolts_editor_->edit_button;
    delete_bolt_button = bolts_editor_->delete_button;
}

// Last step of the setup, after the fields, the tables and declare_editor_buttons: it uses
// bolts_editor_ without a null check. It gives the widgets their final names, connects the list
// and brings the dependent fields, the drawing and the buttons into their starting state.
void BoltGroupWindow::finish_editor()
{
    // The names these windows give their save button and spacing table.
    if (save_button) save_button->setObjectName("export_excel_button");
    if (results_table) results_table->setObjectName("result_table");
    bolt_list = bolts_editor_->list;
    bolt_list_label = bolts_editor_->label;
    if (bolt_list)
        connect(bolt_list, &QListWidget::currentItemChanged, this, &BoltGroupWindow::bolt_list_value_changed);
    // The list holds a single item, so there is nothing to choose; its index 0 is still read and
    // stored with each bolt.
    if (combos.contains("thread_position")) combos["thread_position"]->setEnabled(false);
    // Until this is set, validation_changed and update_ui_texts leave the editor alone, because
    // its buttons and canvas may not exist yet. It is set before the closing calls so that they
    // already work on a ready editor.
    editor_ready_ = true;
    update_orientation_combo();
    update_custom_diameter();
    // The field opens for the custom grade alone, which update_fu sees to when the grade changes.
    // In the shear-tension window "fu" is an ordinary input and stays open.
    if (entries.contains("fu") && variant != GroupVariant::ShearTension) entries["fu"]->setEnabled(false);
    plot_plate();
    update_buttons();
}

// ------------------------------------------------------------------ reading

std::optional<double> BoltGroupWindow::number_in(const QString& field) const
{
    const QLineEdit* e = entries.value(field);
    if (!e) return std::nullopt;
    return read_number(e->text().toStdString());
}

// A field the window does not have counts as empty, as does one with nothing but blanks, so
// read_or gives the default for both.
bool BoltGroupWindow::field_empty(const QString& field) const
{
    const QLineEdit* e = entries.value(field);
    return !e || e->text().trimmed().isEmpty();
}

// An empty field gives the default, a number gives itself, and any other text gives 0 and a
// message in `unreadable`. With the width's default of 100, "" reads 100, "250" reads 250 and
// "abc" reads 0. The first message is kept and later ones are dropped. The caller must look at
// `unreadable` before judging the values, as that 0 is not an input.
double BoltGroupWindow::read_or(const QString& field, double empty, QString& unreadable) const
{
    if (field_empty(field)) return empty;
    const auto v = number_in(field);
    if (!v) {
        if (unreadable.isEmpty())
            unreadable = unreadable_text(field, entries[field]->text());
        return 0.0;
    }
    return *v;
}

// Relies on each field's label standing in the text table under the field's name with "_label"
// added; the error messages name fields this way in the window's language.
QString BoltGroupWindow::label_text(const QString& field) const { return t(field + "_label"); }

// Index 0 gives 830 and any other index 1040, including the custom one, so the caller has to rule
// out kCustomGrade first, as update_fu does.
double BoltGroupWindow::grade_fu(int strength) const { return strength == 0 ? kA325Fu : kA490Fu; }

// An empty field does not count as unreadable here, since it can stand for a default.
bool BoltGroupWindow::any_unreadable(const QStringList& fields) const
{
    for (const QString& f : fields)
        if (!field_empty(f) && !number_in(f)) return true;
    return false;
}

core::GroupSpacingInput BoltGroupWindow::spacing_input(double width, double height, double thickness) const
{
    core::GroupSpacingInput s;
    // The list order is kept, so index i in the core's input is bolt i + 1 in the list and in the
    // drawing.
    for (const auto& b : bolts) s.bolts.push_back(hole_of(b));
    s.width = width;
    s.height = height;
    s.thickness = thickness;
    return s;
}

// One unreadable size replaces both by the default 100 x 80, so the drawing does not mix a typed
// side with a guessed one. An empty side takes its own default alone: no width and a height of 200
// give 100 x 200. The dereferences rely on the first test, after which each field is either empty
// or a number.
QSizeF BoltGroupWindow::plate_for_drawing() const
{
    if (any_unreadable({"width", "height"})) return {kDefaultWidth, kDefaultHeight};
    return {field_empty("width") ? kDefaultWidth : *number_in("width"),
            field_empty("height") ? kDefaultHeight : *number_in("height")};
}

// Builds a bolt from the current fields, or shows one error box and returns nothing. Shear-tension
// demands a number in each field and stops at the first failure; the other variants fill empty
// fields with defaults and collect the labels of the failing ones. Plate and load fields are
// checked as well, although the record does not store them.
std::optional<BoltRecord> BoltGroupWindow::read_bolt()
{
    BoltRecord b;
    // A list this variant does not have reads as index 0, so the matching member of the record
    // stays at the first item.
    const auto option_at = [this](const QString& name) { return combos.contains(name) ? combos[name]->currentIndex() : 0; };
    b.hole_type = option_at("bolt_type");
    b.strength = option_at("bolt_strength");
    b.orientation = option_at("orientation");

    if (variant == GroupVariant::ShearTension) {
        // Every field must read; size, strength and diameter above zero.
        for (const char* f : {"x_coord", "y_coord", "bolt_diameter", "width", "height", "thickness", "fu"}) {
            if (!number_in(f)) {
                error_box(t("error_invalid_input"));
                return std::nullopt;
            }
        }
        for (const char* f : {"width", "height", "thickness", "fu", "bolt_diameter"}) {
            // Written as a negated comparison so that a NaN fails too; `<= 0.0` would let it
            // through.
            if (!(*number_in(f) > 0.0)) {
                error_box(t("error_invalid_input"));
                return std::nullopt;
            }
        }
        b.x = *number_in("x_coord");
        b.y = *number_in("y_coord");
        b.db = *number_in("bolt_diameter");
        // The bolt stands on the plate, as in the other bolt and hole
        // windows, and its hole fits across it: no drawing or spacing check
        // meets a bolt a light-year away or a 9e307 mm hole.
        const double W = *number_in("width"), H = *number_in("height");
        // The plate's edges count as inside: on a 100 mm wide plate x = 100 is accepted and x =
        // 100.5 refused. The centre is tested, not the rim of the hole.
        if (b.x < 0 || b.x > W || b.y < 0 || b.y > H) {
            error_box(t("error_bolt_outside_plate"));
            return std::nullopt;
        }
        // The smaller side decides: on a 100 x 80 plate a diameter of 80 passes and 81 is refused.
        if (b.db > std::min(W, H)) {
            error_box(t("error_bolt_wider_than_plate"));
            return std::nullopt;
        }
        b.thread = option_at("thread_condition");
        return b;
    }

    // The other windows read empty fields as their defaults and name every
    // failing field; a text that is no number is refused at once.
    QString unreadable;
    const auto read = [&](const QString& field, double empty) { return read_or(field, empty, unreadable); };
    b.x = read("x_coord", 0.0);
    b.y = read("y_coord", 0.0);
    b.size = combos["bolt_diameter"]->currentText();
    const bool custom = b.custom_size();
    const bool custom_empty = field_empty("custom_diameter");
    double custom_d = 0.0;
    if (custom) {
        // In the slip-critical window an empty custom diameter reads as 0 here and is refused
        // further down, by its label and together with the other failing fields.
        if (variant == GroupVariant::SlipCritical) {
            custom_d = read("custom_diameter", 0.0);
        } else {
            // The torsion windows need a number here.
            const auto v = number_in("custom_diameter");
            if (!v && unreadable.isEmpty())
                unreadable = unreadable_text("custom_diameter", entries["custom_diameter"]->text());
            custom_d = v.value_or(0.0);
        }
    }
    // A listed size supplies its own diameter, "M24" gives 24, and the custom field is then
    // ignored whatever it contains.
    b.db = custom ? custom_d : size_diameter(b.size).value_or(0.0);
    const double W = read("width", kDefaultWidth), H = read("height", kDefaultHeight);
    const double thickness = read("thickness", kDefaultThickness);
    QStringList failing;
    if (variant == GroupVariant::SlipCritical) {
        const double tu = read("tu", kDefaultTu), vx = read("vx", kDefaultVx), vy = read("vy", kDefaultVy);
        const double planes = read("slip_planes", 1.0);
        // An unreadable text is reported before the range checks because its value was replaced by
        // 0; otherwise a width of "abc" would be reported as a width that is not positive.
        if (!unreadable.isEmpty()) {
            error_box(fill(t("error_invalid_input"), unreadable));
            return std::nullopt;
        }
        if (!(W > 0)) failing << label_text("width");
        if (!(H > 0)) failing << label_text("height");
        if (!(thickness > 0)) failing << label_text("thickness");
        // The loads may be 0; a negative one is refused.
        if (tu < 0) failing << label_text("tu");
        if (vx < 0) failing << label_text("vx");
        if (vy < 0) failing << label_text("vy");
        if (b.x < 0) failing << label_text("x_coord");
        if (b.y < 0) failing << label_text("y_coord");
        // The number of planes must be whole and from 1 to 1e6: 2.5 fails because its floor is 2.
        // The upper limit keeps the conversion to int below within range, which for larger values
        // would be undefined behaviour.
        if (planes < 1 || planes != std::floor(planes) || planes > 1e6) failing << label_text("slip_planes");
        if (custom && (custom_empty || !(custom_d > 0))) failing << label_text("custom_diameter");
        b.surface = option_at("surface_class");
        b.fillers = option_at("filler_plates");
        // Converted only when no field failed; the 1 is a filler in a record that is about to be
        // refused.
        b.slip_planes = failing.isEmpty() ? static_cast<int>(planes) : 1;
    } else {
        // Read for each grade, so an unreadable text is refused even with a listed grade, while
        // the test for a positive value applies to the custom grade alone.
        const double fu = read("fu", kDefaultBoltFu);
        if (!unreadable.isEmpty()) {
            error_box(fill(t("error_invalid_input"), unreadable));
            return std::nullopt;
        }
        if (!(W > 0)) failing << label_text("width");
        if (!(H > 0)) failing << label_text("height");
        if (!(thickness > 0)) failing << label_text("thickness");
        if (b.x < 0 || b.x > W) failing << label_text("x_coord");
        if (b.y < 0 || b.y > H) failing << label_text("y_coord");
        if (!(b.db > 0)) failing << label_text("bolt_diameter");
        if (b.strength == kCustomGrade && !(fu > 0)) failing << label_text("fu");
        // This is what the field holds, not always the grade's strength: in the Torsion variant
        // update_fu leaves the text alone for a listed grade. Code that needs the strength has to
        // look at b.strength first.
        b.fu = fu;
        b.thread = option_at("thread_position");
    }
    if (!failing.isEmpty()) {
        error_box(fill(t("error_invalid_input"), failing.join(", ")));
        return std::nullopt;
    }
    return b;
}

// ------------------------------------------------------------------ handlers

void BoltGroupWindow::add_bolt_button_pushed() { bolts_editor_->add(); }
void BoltGroupWindow::edit_bolt_button_pushed() { bolts_editor_->edit(); }
void BoltGroupWindow::delete_bolt_button_pushed() { bolts_editor_->remove(); }

void BoltGroupWindow::bolt_list_value_changed(QListWidgetItem* current, QListWidgetItem*)
{
    if (!current || !bolt_list) {
        update_buttons();  // no line current: Edit and Delete refer to nothing
        return;
    }
    const int row = bolt_list->row(current);
    // The list widget and `bolts` are separate containers, so a row is used only if a bolt with
    // that index exists.
    if (row < 0 || row >= static_cast<int>(bolts.size())) return;
    load_bolt(bolts[static_cast<std::size_t>(row)]);
}

// Puts a stored bolt back into the fields so that Edit starts from it. The plate and load fields
// are left as they are, since they do not belong to the bolt; the exception by name is "fu", which
// is the bolt's own in the torsion windows.
void BoltGroupWindow::load_bolt(const BoltRecord& b)
{
    // Signals of all lists and fields are held back while the record is copied. Otherwise each
    // single change would start the handlers on a mixture of the old bolt and the new one.
    std::vector<std::unique_ptr<QSignalBlocker>> hold;
    for (auto* c : combos) hold.push_back(std::make_unique<QSignalBlocker>(c));
    for (auto* e : entries) hold.push_back(std::make_unique<QSignalBlocker>(e));
    entries["x_coord"]->setText(shortest(b.x));
    entries["y_coord"]->setText(shortest(b.y));
    const auto select = [this](const QString& name, int at) {
        // An index outside the list is moved to its nearest end, and a list this variant lacks is
        // skipped, which lets the calls below name the lists of all variants.
        if (combos.contains(name)) combos[name]->setCurrentIndex(std::clamp(at, 0, combos[name]->count() - 1));
    };
    if (variant == GroupVariant::ShearTension) {
        entries["bolt_diameter"]->setText(shortest(b.db));
        select("thread_condition", b.thread);
    } else {
        QComboBox* sizes = combos["bolt_diameter"];
        const int at = sizes->findText(b.size);
        sizes->setCurrentIndex(at >= 0 ? at : sizes->count() - 1);
        if (b.custom_size()) entries["custom_diameter"]->setText(shortest(b.db));
    }
    select("bolt_type", b.hole_type);
    select("bolt_strength", b.strength);
    select("orientation", b.orientation);
    select("surface_class", b.surface);
    select("filler_plates", b.fillers);
    select("thread_position", b.thread);
    if (entries.contains("slip_planes")) entries["slip_planes"]->setText(QString::number(b.slip_planes));
    if (entries.contains("fu") && variant != GroupVariant::ShearTension) entries["fu"]->setText(shortest(b.fu));
    // Signals come through again from here. Those blocked meanwhile are not sent later, so the
    // updates they would have caused are made by hand below.
    hold.clear();
    update_orientation_combo();
    if (variant != GroupVariant::ShearTension) update_custom_diameter();
    // For a listed grade in the torsion-shear window this overwrites the Fu text just loaded: a
    // bolt with strength 1 shows 1040 whatever its record held.
    if (variant == GroupVariant::TorsionShear || variant == GroupVariant::Torsion) update_fu();
    update_buttons();
}

// The dependent fields are brought up to date before the base handles the change, so that it
// already meets the new Fu text and the new enabled states.
void BoltGroupWindow::option_changed(const QString& name, int index)
{
    if (name == "bolt_type") update_orientation_combo();
    if (name == "bolt_diameter") update_custom_diameter();
    if (name == "bolt_strength") update_fu();
    CalculatorWindow::option_changed(name, index);
}

// A round hole locks the orientation but does not reset it, so the record of such a bolt still
// stores the last choice and its list line still shows it.
void BoltGroupWindow::update_orientation_combo()
{
    if (!combos.contains("orientation") || !combos.contains("bolt_type")) return;
    combos["orientation"]->setEnabled(is_slotted(combos["bolt_type"]->currentIndex()));
}

void BoltGroupWindow::update_custom_diameter()
{
    if (!entries.contains("custom_diameter") || !combos.contains("bolt_diameter")) return;
    entries["custom_diameter"]->setEnabled(combos["bolt_diameter"]->currentText() == "Custom");
}

// Opens the Fu field for the custom grade and locks it otherwise. In the torsion-shear window a
// listed grade also writes its strength into the field, 830 or 1040, and a change to Custom then
// starts from that number; the Torsion variant leaves the text untouched.
void BoltGroupWindow::update_fu()
{
    if (variant != GroupVariant::TorsionShear && variant != GroupVariant::Torsion) return;
    if (!entries.contains("fu") || !combos.contains("bolt_strength")) return;
    const int grade = combos["bolt_strength"]->currentIndex();
    QLineEdit* fu = entries["fu"];
    fu->setEnabled(grade == kCustomGrade);
    if (variant == GroupVariant::TorsionShear && grade != kCustomGrade)
        fu->setText(QString::fromStdString(format_shortest(grade_fu(grade))));
}

// ---------------------------------------------------------------- list, drawing

QString BoltGroupWindow::list_line(int i) const
{
    const BoltRecord& b = bolts[static_cast<std::size_t>(i)];
    const auto item = [this](const QString& key, int at) { return texts.item(language, key, at); };
    const QString head = QString("x=%1, y=%2").arg(f2(b.x), f2(b.y));
    const QString hole = item("bolt_types", b.hole_type), grade = item("bolt_strengths", b.strength);
    const QString orientation = item("orientations", b.orientation);
    const QString number = QString::number(i + 1);
    switch (variant) {
    case GroupVariant::ShearTension:
        return QString("Bolt %1: %2, db=%3 mm, %4, %5, %6, %7")
            .arg(number, head, f2(b.db), hole, grade, item("thread_conditions", b.thread), orientation);
    case GroupVariant::SlipCritical: {
        const QString db = b.custom_size() ? shortest(b.db) : f2(b.db);
        const QString surface = item("surface_classes", b.surface), fillers = item("filler_plates", b.fillers);
        const QString planes = QString::number(b.slip_planes);
        if (language == "en")
            return QString("Bolt %1: %2, db=%3 mm, %4, %5, %6, Slip Planes=%7, Filler Plates=%8, Orientation=%9")
                .arg(number, head, db, hole, grade, surface, planes, fillers, orientation);
        return QString("پیچ %1: %2, db=%3 mm, %4, %5, %6, صفحات لغزش=%7, ورق پرکننده=%8, جهت\u200cگیری=%9")
            .arg(number, head, db, hole, grade, surface, planes, fillers, orientation);
    }
    case GroupVariant::TorsionShear:
    case GroupVariant::Torsion: {
        // A custom bolt shows its own strength, the others the name of their grade, because b.fu
        // need not match a listed grade.
        const QString fu = b.strength == kCustomGrade ? f2(b.fu) + " MPa" : grade;
        QString line = language == "en"
                           ? QString("Bolt %1: %2, db=%3, %4, %5, Orientation=%6, Fu=%7")
                           : QString("پیچ %1: %2, db=%3, %4, %5, جهت\u200cگیری=%6, Fu=%7");
        // The texts go into a single arg() call, which replaces all the markers in one pass; a
        // percent sign with a digit inside one of them is then not taken for a marker.
        line = line.arg(number, head, b.size, hole, grade, orientation, fu);
        if (variant == GroupVariant::TorsionShear)
            line += pick(language, ", Thread Position=", ", موقعیت دندانه\u200cها=") + item("thread_positions", b.thread);
        return line;
    }
    }
    return {};
}

void BoltGroupWindow::update_bolt_list() { bolts_editor_->rebuild(); }

// Draws the whole picture anew from the fields and `bolts`: plate, holes with their numbers, then
// the visible range. Nothing is kept from the last drawing, so it can be called after any change.
void BoltGroupWindow::plot_plate()
{
    if (!plate_canvas) return;
    const QSizeF plate = plate_for_drawing();
    const double W = plate.width(), H = plate.height();
    PlateCanvas& c = *plate_canvas;
    c.clear();
    c.add_rectangle(QRectF(0, 0, W, H), QColor(0, 0, 255), Qt::black, 0.3);
    double margin = kLeastMargin;
    // The margin is the largest diameter, at least 10 mm. That also covers a long slot: for 20 mm
    // the slot is drawn 40 mm long and reaches 20 mm from its centre, just the margin.
    for (const BoltRecord& b : bolts) margin = std::max(margin, b.db);
    double x0 = -kLeastMargin, x1 = W + kLeastMargin, y0 = -kLeastMargin, y1 = H + kLeastMargin;
    for (int i = 0; i < static_cast<int>(bolts.size()); ++i) {
        const BoltRecord& b = bolts[static_cast<std::size_t>(i)];
        const QPointF at(b.x, b.y);
        if (is_slotted(b.hole_type)) {
            // A 20 mm bolt is drawn as a 30 mm short slot or a 40 mm long one. For a vertical slot
            // the two extents are swapped.
            const double along = (b.hole_type == 2 ? kShortSlotFactor : kLongSlotFactor) * b.db;
            if (b.orientation == 1) c.add_ellipse(at, b.db, along, Qt::red, 2);
            else c.add_ellipse(at, along, b.db, Qt::red, 2);
        } else {
            c.add_circle(at, b.db, Qt::red, 2);
        }
        const QString label = variant == GroupVariant::ShearTension
                                  ? QString("Bolt %1").arg(i + 1)
                                  : pick(language, QString("Bolt %1").arg(i + 1), QString("پیچ %1").arg(i + 1));
        // The label starts at the right rim of a round hole, half a diameter from the centre, and
        // is centred on its height.
        c.add_text(QPointF(b.x + b.db / 2, b.y), label, kBoltLabelColour, 10, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The view covers the plate with 10 mm around it and grows where bolts need more, since a bolt
    // can lie beyond the plate once the plate is made smaller. For a width of 100, bolts at x = 20
    // and 95 and a margin of 24, the range runs from -10 to 119.
    if (!bolts.empty()) {
        double min_x = bolts[0].x, max_x = bolts[0].x, min_y = bolts[0].y, max_y = bolts[0].y;
        for (const BoltRecord& b : bolts) {
            min_x = std::min(min_x, b.x);
            max_x = std::max(max_x, b.x);
            min_y = std::min(min_y, b.y);
            max_y = std::max(max_y, b.y);
        }
        x0 = std::min(min_x - margin, -kLeastMargin);
        x1 = std::max(max_x + margin, W + kLeastMargin);
        y0 = std::min(min_y - margin, -kLeastMargin);
        y1 = std::max(max_y + margin, H + kLeastMargin);
    }
    c.set_view(x0, x1, y0, y1);
    c.set_grid(true, 0.7);
    c.set_title(t("plot_title"));
    c.set_axis_labels(t("plot_x_label"), t("plot_y_label"));
}

// ---------------------------------------------------------------- enabling

bool BoltGroupWindow::fields_valid() const
{
    switch (variant) {
    case GroupVariant::ShearTension: {
        for (const char* f : {"width", "height", "thickness", "fu", "tu", "vx", "vy", "bolt_diameter", "x_coord",
                                 "y_coord"})
            if (entries.contains(f) && !number_in(f)) return false;
        // The dereference depends on the loop above, which has already returned for any of these
        // fields that holds no number.
        for (const char* f : {"width", "height", "thickness", "fu", "bolt_diameter"})
            if (entries.contains(f) && !(*number_in(f) > 0.0)) return false;
        return true;
    }
    case GroupVariant::SlipCritical: return failing_live_fields().isEmpty();
    case GroupVariant::TorsionShear:
    case GroupVariant::Torsion: return true;
    }
    return true;
}

// The check made while the user types in the slip-critical window, looser than read_bolt: a width
// or custom diameter of 0 passes here and is refused when Add or Edit reads the bolt. Keep the two
// in step when adding a field.
QStringList BoltGroupWindow::failing_live_fields() const
{
    QStringList failing;
    for (const char* f : {"width", "height", "thickness", "tu", "vx", "vy", "x_coord", "y_coord"}) {
        if (!entries.contains(f)) continue;
        const auto v = number_in(f);
        if (!v || *v < 0) failing << label_text(f);
    }
    if (entries.contains("slip_planes")) {
        const auto v = number_in("slip_planes");
        if (!v || *v < 1 || *v != std::floor(*v)) failing << label_text("slip_planes");
    }
    if (combos.contains("bolt_diameter") && combos["bolt_diameter"]->currentText() == "Custom") {
        const auto v = number_in("custom_diameter");
        if (!v || *v < 0) failing << label_text("custom_diameter");
    }
    return failing;
}

bool BoltGroupWindow::inputs_valid(const Inputs&) const { return fields_valid() && !bolts.empty(); }

// Sets each button from the present fields, list line and result; the flag passed in is not used.
// Edit and Delete need a current line, Calculate at least one bolt, Save a held result.
void BoltGroupWindow::validation_changed(bool)
{
    if (!editor_ready_) return;
    const bool current = bolt_list && bolt_list->currentItem() != nullptr;
    const bool fields = fields_valid();
    bool bad_text = false;
    // Separates a text that is no number from a value that is merely not allowed. In the
    // shear-tension window a width of 0 locks Add, Edit and Calculate but leaves Delete and Save
    // alone; a width of "abc" locks those two as well.
    if (variant == GroupVariant::ShearTension)
        bad_text = any_unreadable({"width", "height", "thickness", "fu", "tu", "vx", "vy", "bolt_diameter", "x_coord",
                                   "y_coord"});
    // In these windows Add and Calculate do not wait for valid fields, because a wrong input is
    // refused with a message on the press.
    const bool live = variant == GroupVariant::TorsionShear || variant == GroupVariant::Torsion;
    add_bolt_button->setEnabled(live || fields);
    edit_bolt_button->setEnabled((live || fields) && current);
    delete_bolt_button->setEnabled(current && !bad_text);
    calculate_button->setEnabled((live || fields) && !bolts.empty());
    if (save_button) save_button->setEnabled(result_held() && !bad_text);
    window_buttons_changed(fields && !bad_text);
    // `fields` is false here exactly when failing_live_fields has entries, so the message names at
    // least one field.
    if (variant == GroupVariant::SlipCritical && !fields)
        error_box(fill(t("error_invalid_input"), failing_live_fields().join(", ")));
}

void BoltGroupWindow::update_ui_texts()
{
    CalculatorWindow::update_ui_texts();  // the bolt list's texts and lines with it
    if (!editor_ready_) return;
    // The title, the axis labels and the bolt labels are drawn as fixed texts, so they change
    // language only through a new drawing.
    if (variant != GroupVariant::SlipCritical) plot_plate();
}

}  // namespace kelvaron::calc::bolted::bolt_group

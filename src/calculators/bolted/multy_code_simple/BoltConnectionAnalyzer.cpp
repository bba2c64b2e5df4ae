/*
 * Runs a window that checks a bolted plate: it gathers plate, bolt and force fields, keeps an
 * editable list of holes, draws the plate, and reports spacing and strength results. Calculating
 * goes through check_at_calculate, which refuses bad input, then compute, which feeds the same
 * holes to both core checks and parks the result in outcome_, then calculated, which publishes it
 * to the tables, the summary and the rows kept for export. The T_b text follows the chosen bolt
 * options and is recomputed apart from a calculation. Export works from the kept rows, while the
 * plate strength check reads the fields afresh and opens a window of its own.
 */
#include "calculators/bolted/multy_code_simple/BoltConnectionAnalyzer.h"

#include <QComboBox>
#include <QEvent>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "calculators/bolted/multy_code_simple/PlateStrengthChecker.h"
#include "core/tension/net_area.h"
#include "core/bolted/spacing.h"
#include "core/bolted/strength.h"
#include "framework/window/further_table.h"
#include "framework/window/record_list.h"
#include "core/common/count_bounds.h"
#include "core/common/numbers.h"
#include "framework/dialogs.h"
#include "framework/registry.h"
#include "framework/window/table_fit.h"
#include "framework/window/workbook.h"

namespace kelvaron::calc::bolted::multy_code_simple::bolt_connection_analyzer {

namespace core = ::kelvaron::bolted;
namespace rows = ::kelvaron::calc::bolted;
using namespace kelvaron::ui;

namespace {

constexpr double kDrawnSide = 400.0;   // scene units of the plate's longer side
constexpr double kSceneMargin = 10.0;  // scene units at the left and top
constexpr int kLabelSize = 10;
// Must equal the number of entries in kSizes: the sizes take indexes 0 to 4 and "Custom" is
// appended after them at 5. Adding a size without raising this would make custom_chosen() answer
// for the wrong item.
constexpr int kCustomDiameter = 5;     // the last item of the diameter list
constexpr double kDefaultBoltFu = 1000.0;  // the pretension shown while Fub is empty
// Green and red under white text, readable (at least 4.5 : 1): the house
// accent "#047857" and "#DC2626".
const char* const kGreen = "#047857";
const char* const kRed = "#DC2626";
// These texts are both the items on show and the data: the chosen index picks an entry here, which
// is then converted to a number. Index 1, for example, gives "20" and so a diameter of 20.0, so
// each entry must stay a plain number.
const QStringList kSizes{"16", "20", "22", "24", "27"};
// The strength table's column widths where the panel has room; where it has
// not, the columns share its width and their texts wrap.
const QVector<int> kCalcWidths{100, 70, 70, 70, 140, 140, 120};
// Its calculation names, formulas and requirements show whole where there is room.
const QVector<int> kCalcWholeColumns{0, 4, 5};

WindowConfig analyzer_config()
{
    WindowConfig c = folder_config(QRect(100, 100, 1500, 800));
    c.option_refresh = OptionRefresh::FieldsOnly;
    c.checks_at_press = true;
    c.fields_read_by_compute = true;
    // A failure that is no declared refusal shows its own description.
    c.failure_box_as_is = true;
    auto& l = c.layout;
    l.panel_widths = {330, 420, 520};
    l.panel_stretch = {1, 2, 3};
    l.scroll_left_panel = true;
    l.fit_left_panel_width = true;
    l.labels = LabelPlacement::Above;
    l.label_column_width = 140;
    l.field_column_width = 150;
    l.fields_fill_column = true;
    l.row_height = 0;
    l.sized_rows = 0;
    l.compact_row_height = 35;
    l.further_buttons_above_calculate = 3;  // Add, Edit, Delete; then Export, Plate
    // One width for each of the five "table_headers" columns, so a column added there needs a
    // width here and a value in the SpacingRow version of cells().
    l.column_widths = {120, 80, 80, 100, 170};
    l.space_below_table = false;
    l.fit_columns = {0, 3, 4};
    return c;
}

// Fills the table of texts by key, English first and Persian second. The choices of the drop-down
// lists are stored as lists whose positions carry meaning: the chosen index is cast straight to a
// core enumeration, so both languages must keep the same order and that order must match the
// enumerators. The {} marks are filled in when a message is shown.
void add_texts(TextTable& t)
{
    t.add("window_title", "Bolt Connection Analyzer", "تحلیل اتصال پیچی");
    t.add("tab_inputs", "Inputs", "ورودی\u200cها");
    t.add("calculate_button", "Calculate", "محاسبه");
    t.add("add_hole_button", "Add Hole", "اضافه کردن سوراخ");
    t.add("edit_hole_button", "Edit Hole", "ویرایش سوراخ");
    t.add("delete_hole_button", "Delete Hole", "حذف سوراخ");
    t.add("export_excel_button", "Export to Excel", "خروجی به اکسل");
    t.add("check_plate_strength_button", "Check Plate Strength", "بررسی مقاومت صفحه");
    t.add("result_label", "Enter holes and force, then click Calculate.",
          "سوراخ\u200cها و نیرو را وارد کرده و روی Calculate کلیک کنید.");
    t.add("results_label", "", "");
    t.add("hole_list_label", "Hole List:", "لیست سوراخ\u200cها:");
    t.add("table_headers", QStringList{"Check Type", "Status", "Value (mm)", "Requirement", "Condition/Rule"},
          QStringList{"نوع بررسی", "وضعیت", "مقدار (mm)", "الزام", "شرط/قانون"});
    t.add("calc_table_headers",
          QStringList{"Calculation Type", "Status", "Nominal (kN)", "Design (kN)", "Formula", "Requirement",
                      "Min Strength Type"},
          QStringList{"نوع محاسبه", "وضعیت", "نامی (kN)", "طراحی (kN)", "فرمول", "الزام", "نوع حداقل مقاومت"});
    t.add("error_invalid_input", "Please enter valid positive values.", "لطفاً مقادیر معتبر و مثبت وارد کنید.");
    t.add("error_no_holes", "Please add at least one hole.", "حداقل یک سوراخ اضافه کنید.");
    t.add("error_hole_outside", "Hole coordinates must be inside the plate.", "مختصات سوراخ باید داخل صفحه باشد.");
    t.add("error_not_a_number", "\"{}\" must be a number.", "مقدار «{}» باید عدد باشد.");
    t.add("error_force_along_z",
          "A force along Z puts the bolts in tension: the plate has no net section to check in its plane.",
          "نیروی محور Z پیچ\u200cها را در کشش قرار می\u200cدهد: صفحه مقطع خالصی در صفحه خود برای بررسی ندارد.");
    t.add("error_spacing_not_finite", "The hole coordinates are too large to measure their distances.",
          "مختصات سوراخ\u200cها برای اندازه\u200cگیری فاصله\u200cها بیش از حد بزرگ است.");
    t.add("error_strength_not_finite", "The values are too large to compute the strengths.",
          "مقادیر برای محاسبه مقاومت\u200cها بیش از حد بزرگ است.");
    t.add("save_success", "Data exported to {}.", "داده\u200cها در فایل {} ذخیره شدند.");
    t.add("save_cancelled", "Export cancelled.", "صادرات لغو شد.");
    t.add("save_error", "Error saving file: {}.", "خطا در ذخیره فایل: {}");
    t.add("save_dialog_title", "Save Excel File", "ذخیره فایل اکسل");
    t.add("sheet_spacing", "Spacing Checks", "بررسی فاصله\u200cها");
    t.add("sheet_strength", "Strength Calculations", "محاسبات مقاومت");
    t.add("status_pass", "Pass", "موفق");
    t.add("status_fail", "Fail", "ناموفق");
    t.add("hole_word", "Hole ", "سوراخ ");
    // chosen_force() turns the position in this list into a core::ForceDirection and clamps it to
    // 0 to 2, so a fourth direction would need that range widened as well.
    t.add("force_directions", QStringList{"X-axis", "Y-axis", "Z-axis"}, QStringList{"محور X", "محور Y", "محور Z"});
    t.add("connection_types", QStringList{"Bearing", "Pretensioned", "Slip-critical"},
          QStringList{"اتکایی", "پیش\u200cتنیده", "لغزش بحرانی"});
    t.add("environments", QStringList{"Non-corrosive", "Corrosive (unpainted, under corrosion)"},
          QStringList{"غیرخورنده", "خورنده (رنگ\u200cنشده، تحت خوردگی)"});
    t.add("edge_types", QStringList{"Rolled", "Sheared"}, QStringList{"نوردشده", "برش\u200cخورده"});
    t.add("bolt_types", QStringList{"Ordinary", "High-strength"}, QStringList{"معمولی", "پر مقاومت"});
    t.add("bolt_standards", QStringList{"A325/8.8", "A490/10.9"}, QStringList{"A325/8.8", "A490/10.9"});
    t.add("hole_types", QStringList{"Standard", "Oversized", "Short Slotted", "Long Slotted"},
          QStringList{"استاندارد", "بزرگ\u200cشده", "لوبیایی کوتاه", "لوبیایی بلند"});
    t.add("hole_orientations", QStringList{"N/A", "Horizontal (X-axis)", "Vertical (Y-axis)"},
          QStringList{"N/A", "افقی (محور X)", "عمودی (محور Y)"});
    t.add("thread_statuses", QStringList{"Threads in shear plane", "Threads excluded from shear plane"},
          QStringList{"رزوه\u200cها در صفحه برش", "رزوه\u200cها خارج از صفحه برش"});
    t.add("surface_classes", QStringList{"Class A (μ=0.3)", "Class B (μ=0.5)"},
          QStringList{"کلاس A (μ=0.3)", "کلاس B (μ=0.5)"});
    t.add("filler_plate_statuses",
          QStringList{"No filler plate (hf=1)", "One filler plate (hf=1)", "Two or more filler plates (hf=0.85)"},
          QStringList{"بدون ورق پرکننده (hf=1)", "یک ورق پرکننده (hf=1)", "دو یا بیشتر ورق پرکننده (hf=0.85)"});
}

QString text_of(const std::string& s) { return QString::fromStdString(s); }

// The values stand in the order of the "table_headers" columns, for the screen and the workbook
// alike; a change of order must be made in both places.
QStringList cells(const rows::SpacingRow& r)
{
    return {text_of(r.check), text_of(r.status), text_of(r.value), text_of(r.requirement), text_of(r.rule)};
}

// Seven values in the order of "calc_table_headers". The overload is chosen by row type, which
// lets all_cells() serve both tables.
QStringList cells(const rows::StrengthRow& r)
{
    return {text_of(r.calculation), text_of(r.status), text_of(r.nominal), text_of(r.design),
            text_of(r.formula),     text_of(r.requirement), text_of(r.governing)};
}

// Turns a whole set of result rows into text cells. Any row type works as long as a cells()
// overload exists for it above this template; empty input gives an empty vector.
template <typename Row>
std::vector<QStringList> all_cells(const std::vector<Row>& rows_in)
{
    std::vector<QStringList> out;
    out.reserve(rows_in.size());
    for (const Row& r : rows_in) out.push_back(cells(r));
    return out;
}

QString button_style(const char* colour)
{
    return QString("QPushButton { background-color: %1; color: white; border-radius: 5px; min-height: 40px; "
                   "padding: 0 10px; }")
        .arg(colour);
}

}  // namespace

// The order of the steps matters. Texts come first, then the fields, then the hole list, whose
// Add, Edit and Delete buttons must precede Export and Plate because the layout counts the first
// three further buttons as the ones above Calculate. Widgets are styled and connected after
// build(), and the T_b text and the drawing are brought up to date last, once the fields they read
// exist.
BoltConnectionAnalyzer::BoltConnectionAnalyzer() : CalculatorWindow(analyzer_config())
{
    add_texts(texts);
    declare();
    declare_hole_list();
    export_excel_button = add_button("export_excel_button");
    check_plate_strength_button = add_button("check_plate_strength_button");
    build();
    // From here to the label, these members are second names for widgets owned elsewhere, the base
    // window's table and the hole editor's list, not new widgets.
    result_table = results_table;
    hole_list = holes_editor_->selector;
    hole_list_label = holes_editor_->label;
    hole_list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    hole_list->setMinimumContentsLength(20);
    results_label->hide();
    for (QPushButton* b : {add_hole_button, edit_hole_button, calculate_button, check_plate_strength_button})
        b->setStyleSheet(button_style(kGreen));
    delete_hole_button->setStyleSheet(button_style(kRed));
    // Red until a calculation has passed; calculated() sets the colour again after each run.
    colour_export_button(false);
    connect(export_excel_button, &QPushButton::clicked, this, &BoltConnectionAnalyzer::export_to_excel_button_pushed);
    connect(check_plate_strength_button, &QPushButton::clicked, this,
            &BoltConnectionAnalyzer::check_plate_strength_button_pushed);
    // Typing a custom diameter is a text change and not an option change, so it does not pass
    // through option_changed() and needs its own connection to keep T_b current.
    connect(edit(custom_diameter), &QLineEdit::textChanged, this, &BoltConnectionAnalyzer::update_tb_label);
    // The label's text is given as a function and not a fixed string, so that it can be worked out
    // again with the current pretension whenever show_state_texts() is called on it.
    text_by_state(labels["tb"], [this] { return t("tb_label") + " " + pretension_text(); });
    refuse("", RefusalShows::BoxOnly);  // the rule's own text where it has one
    update_tb_label();
    plot_plate();
}

// Declares the input fields with their captions in both languages and their starting values, and
// keeps a handle to each. The handles are what the other methods use to read a field, so a field
// must be declared here before anything asks for its value or index.
void BoltConnectionAnalyzer::declare()
{
    width = number("width").label("Plate Width (mm):", "عرض صفحه (mm):").starts("100");
    height = number("height").label("Plate Height (mm):", "ارتفاع صفحه (mm):").starts("50");
    thickness = number("thickness").label("Plate Thickness (mm):", "ضخامت صفحه (mm):").starts("10");
    fy = number("fy").label("Yield Strength (MPa):", "مقاومت تسلیم (MPa):").starts("240");
    fu = number("fu").label("Ultimate Strength (MPa):", "مقاومت نهایی (MPa):").starts("400");
    bolt_fu = number("bolt_fu").label("Bolt Ultimate Strength (MPa):", "مقاومت نهایی پیچ (MPa):").starts("1000");
    horizontal_force = number("horizontal_force").label("Horizontal Force (kN):", "نیروی افقی (kN):").starts("100");
    force_direction = option("force_direction").label("Force Direction:", "جهت نیرو:").items_key("force_directions");
    connection_type = option("connection_type").label("Connection Type:", "نوع اتصال:").items_key("connection_types");
    environment = option("environment").label("Environment:", "محیط:").items_key("environments");
    edge_type = option("edge_type").label("Edge Type:", "نوع لبه:").items_key("edge_types");
    bolt_type = option("bolt_type").label("Bolt Type:", "نوع پیچ:").items_key("bolt_types");
    // One condition shared by the five fields that matter to a slip-critical connection alone:
    // bolt standard, T_b, surface class, filler plates and number of slip planes. It reads the
    // connection type at each call, so the visibility follows the current choice.
    const auto slip = [this] { return slip_critical(); };
    bolt_standard = option("bolt_standard")
                        .label("Bolt Standard:", "استاندارد پیچ:")
                        .items_key("bolt_standards")
                        .visible_when(slip);
    tb = text_field("tb").label("T_b (kN):", "T_b (kN):").visible_when(slip);
    hole_type = option("hole_type").label("Hole Type:", "نوع سوراخ:").items_key("hole_types");
    // The list is kSizes with one more item at the end, which is what ties the index of "Custom"
    // to kCustomDiameter.
    hole_diameter = option("hole_diameter")
                        .label("Bolt Diameter (mm):", "قطر پیچ (mm):")
                        .items(kSizes + QStringList{"Custom"}, kSizes + QStringList{"دلخواه"});
    custom_diameter = number("custom_diameter")
                          .label("Custom Diameter (mm):", "قطر دلخواه (mm):")
                          .starts("20")
                          .visible_when([this] { return custom_chosen(); });
    hole_orientation = option("hole_orientation")
                           .label("Slot Orientation:", "جهت سوراخ لوبیایی:")
                           .items_key("hole_orientations")
                           .visible_when([this] { return slotted(); });
    x_coord = number("x_coord").label("X Coordinate (mm):", "مختصات X (mm):").starts("0");
    y_coord = number("y_coord").label("Y Coordinate (mm):", "مختصات Y (mm):").starts("0");
    thread_status = option("thread_status").label("Thread Status:", "وضعیت رزوه\u200cها:").items_key("thread_statuses");
    surface_class = option("surface_class")
                        .label("Surface Class (μ):", "وضعیت سطحی (μ):")
                        .items_key("surface_classes")
                        .visible_when(slip);
    filler_plate_status = option("filler_plate_status")
                              .label("Filler Plate Status (hf):", "وضعیت ورق پرکننده (hf):")
                              .items_key("filler_plate_statuses")
                              .visible_when(slip);
    slip_plane_count = number("slip_plane_count")
                           .label("Number of Slip Planes (ns):", "تعداد صفحات لغزش (ns):")
                           .starts("1")
                           .visible_when(slip);
}

// Sets up the hole editor over the holes vector, with three callbacks: one reads a record from the
// fields, one gives the line shown for a record, and one redraws the plate after a change to the
// list. The number of holes is bounded by kMaxBoltsInGroup.
void BoltConnectionAnalyzer::declare_hole_list()
{
    RecordListSpec list = bounded_list("hole", kMaxBoltsInGroup, "holes", "سوراخ");
    // No refusal keys: Edit and Delete on an empty list do nothing.
    list.drop_down = true;
    list.below_own_widgets = true;  // under the summary
    list.label_style = "font-weight: bold; color: #111827;";
    list.list_min_height = 35;
    // The scene and view are made here, when the panel is at hand, and not in the constructor.
    // Until this has run there is no scene, which is why plot_plate() and eventFilter() test their
    // pointers first. Both objects belong to the panel as their Qt parent.
    list.drawing = [this](QWidget* panel) {
        scene = new QGraphicsScene(panel);
        view = new QGraphicsView(scene, panel);
        view->setObjectName("view");
        view->setStyleSheet("background-color: white; border: 1px solid #D1D5DB;");
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumSize(300, 260);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The drawing is fitted again whenever the view changes size (the
        // first fit comes before the window is laid out).
        view->viewport()->installEventFilter(this);
        return view;
    };
    list.drawing_stretch = 1;
    // list is moved into the editor and must not be used after this call. An empty optional from
    // read_hole() means no record was obtained; read_hole() has by then told the user why.
    holes_editor_ = &record_list(holes, std::move(list))
                         .reads([this] { return read_hole(); })
                         .lines([this](int i) { return hole_line(i); })
                         .after([this](ListChange) { plot_plate(); });
    // The editor creates these buttons; the members are kept so that the constructor can style
    // them.
    add_hole_button = holes_editor_->add_button;
    edit_hole_button = holes_editor_->edit_button;
    delete_hole_button = holes_editor_->delete_button;
}

// Adds this window's own widgets to two of the panel parts: the summary label in the middle and
// the strength table below the spacing results. Other parts are left without additions.
void BoltConnectionAnalyzer::fill_panel(PanelPart part, QVBoxLayout* layout)
{
    if (part == PanelPart::Middle) {
        result_label = new QLabel(middle_panel);
        result_label->setObjectName("result_label");
        result_label->setStyleSheet("font-weight: bold; color: #111827;");
        result_label->setWordWrap(true);
        result_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        text_by_key(result_label, "result_label");  // the summary of a calculation until the next switch
        layout->addWidget(result_label);
        return;
    }
    if (part != PanelPart::BelowResults) return;
    calc_table = further_table(right_panel, "calc_table", tl("calc_table_headers"), kCalcWidths, false);
    // One row is set at the start, before a calculation has supplied any; show_further_rows()
    // fills the table afterwards.
    calc_table->setRowCount(1);
    // Its columns share the panel's width as the spacing table's do.
    FittedTable::attach(calc_table, kCalcWidths, kCalcWholeColumns);
    headers_by_key(calc_table, "calc_table_headers");
    layout->addWidget(calc_table, 1);
}

// ------------------------------------------------------------ dependent fields

bool BoltConnectionAnalyzer::slip_critical() const
{
    return index(connection_type) == static_cast<int>(core::ConnectionType::SlipCritical);
}

bool BoltConnectionAnalyzer::slotted() const
{
    const auto type = static_cast<core::HoleType>(index(hole_type));
    return type == core::HoleType::ShortSlotted || type == core::HoleType::LongSlotted;
}

bool BoltConnectionAnalyzer::custom_chosen() const { return index(hole_diameter) == kCustomDiameter; }

// The clamp keeps the cast inside the three directions: an index of -1, which Qt gives when
// nothing is selected, becomes 0 and so the first direction.
core::ForceDirection BoltConnectionAnalyzer::chosen_force() const
{
    return static_cast<core::ForceDirection>(std::clamp(index(force_direction), 0, 2));
}

void BoltConnectionAnalyzer::option_changed(const QString& name, int at)
{
    // A slotted hole starts vertical, any other hole "N/A", at every change.
    if (name == "hole_type") {
        // Signals are blocked so that this programmed change of orientation does not arrive back
        // as if the user had made it. It is done before the base class handles the hole type, so
        // the base class finds the orientation already in step with it.
        const QSignalBlocker block(combo(hole_orientation));
        combo(hole_orientation)->setCurrentIndex(
            slotted() ? static_cast<int>(core::SlotOrientation::Vertical)
                      : static_cast<int>(core::SlotOrientation::NotApplicable));
    }
    CalculatorWindow::option_changed(name, at);
    if (name == "connection_type" || name == "force_direction" || name == "hole_diameter" || name == "bolt_standard")
        update_tb_label();
}

// Reads the text in the field at this moment, and gives an empty optional where it is not a
// readable number. It is used outside a calculation; compute() takes its numbers from the Inputs
// it is handed.
std::optional<double> BoltConnectionAnalyzer::number_in(NumberField field) const
{
    return read_number(edit(field)->text().toStdString());
}

// Works out the T_b text from the current bolt fields. It may run while a number is half typed, so
// it shows no message: an unreadable diameter or strength, or an exception from the core, gives "0
// kN". An empty strength field stands for kDefaultBoltFu and an empty custom diameter for 0.
QString BoltConnectionAnalyzer::pretension_text() const
{
    std::optional<double> db;
    if (custom_chosen()) {
        db = edit(custom_diameter)->text().trimmed().isEmpty() ? std::optional<double>(0.0) : number_in(custom_diameter);
    } else {
        // QStringList::value() returns an empty string for an index outside the list, and that
        // converts to 0.0, so having nothing selected does not read past the end.
        db = kSizes.value(index(hole_diameter)).toDouble();
    }
    const std::optional<double> fub =
        edit(bolt_fu)->text().trimmed().isEmpty() ? std::optional<double>(kDefaultBoltFu) : number_in(bolt_fu);
    if (!db || !fub) return "0 kN";
    try {
        core::PretensionInput in;
        in.db = *db;
        in.grade = static_cast<core::BoltGrade>(index(bolt_standard));
        in.bolt_fu = *fub;
        // The lookup mode is the one compute() sets for the slip strength, so the text and the
        // calculation look up the pretension in the same way.
        return num(core::minimum_pretension(in, core::PretensionLookup::ExactDiameter).tb) + " kN";
    } catch (const std::exception&) {
        return "0 kN";
    }
}

// Writes the same pretension into the T_b field and into its label. It does nothing while the
// label does not exist, which makes an early call harmless.
void BoltConnectionAnalyzer::update_tb_label()
{
    if (!labels.contains("tb")) return;
    set_text(tb, pretension_text());
    show_state_texts(labels["tb"]);
}

// ------------------------------------------------------------ hole editor

std::optional<core::HoleRecord> BoltConnectionAnalyzer::read_hole()
{
    // Builds a record from the fields, or shows one message and returns nothing. The plate's width
    // and height are read too, since without them the position cannot be tested; a hole therefore
    // cannot be read while either is unreadable, even if its own values are fine.
    const auto x = number_in(x_coord);
    const auto y = number_in(y_coord);
    const auto db = custom_chosen() ? number_in(custom_diameter)
                                    : std::optional<double>(kSizes.value(index(hole_diameter)).toDouble());
    const auto w = number_in(width);
    const auto h = number_in(height);
    if (!x || !y || !db || !w || !h) {
        error_box(t("error_invalid_input"));
        return std::nullopt;
    }
    // The centre is tested before the diameter.
    if (*x < 0 || *x > *w || *y < 0 || *y > *h) {
        error_box(t("error_hole_outside"));
        return std::nullopt;
    }
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // values.
    if (!(*db > 0)) {
        error_box(t("error_invalid_input"));
        return std::nullopt;
    }
    core::HoleRecord r;
    r.x = *x;
    r.y = *y;
    r.db = *db;
    r.type = static_cast<core::HoleType>(index(hole_type));
    // The orientation list is hidden for holes that are not slotted, so its index is ignored for
    // them and the record is given NotApplicable.
    r.orientation = slotted() ? static_cast<core::SlotOrientation>(index(hole_orientation))
                              : core::SlotOrientation::NotApplicable;
    return r;
}

// Holes are numbered from 1 for the user while i counts from 0, so i = 0 reads "Hole 1". The
// drawing numbers its circles in the same way, which lets a line be matched to its circle. The
// type and orientation are looked up by enumerator value in the translated lists.
QString BoltConnectionAnalyzer::hole_line(int i) const
{
    const core::HoleRecord& h = holes[static_cast<std::size_t>(i)];
    const bool fa = language == "fa";
    const QString sep = fa ? "، " : ", ";
    return t("hole_word") + QString::number(i + 1) + ": x=" + num(h.x) + sep + "y=" + num(h.y) + sep +
           (fa ? "قطر=" : "db=") + num(h.db) + " mm" + sep + tl("hole_types").value(static_cast<int>(h.type)) + sep +
           tl("hole_orientations").value(static_cast<int>(h.orientation));
}

// ------------------------------------------------------------ drawing

void BoltConnectionAnalyzer::plot_plate()
{
    // Redraws everything from the current width and height fields and the hole list. An unreadable
    // or non-positive size leaves the scene empty, which also avoids dividing by zero below.
    if (!scene) return;
    scene->clear();
    // Zero marks that there is no drawing; eventFilter() then leaves the view alone. It is set
    // before the early return so that a former scale does not outlive the plate it belonged to.
    drawing_scale = 0.0;
    const auto w = number_in(width);
    const auto h = number_in(height);
    if (!w || !h || !(*w > 0) || !(*h > 0)) return;
    // The longer side measures 400 units; y is measured up from the bottom edge.
    const double s = std::min(kDrawnSide / *w, kDrawnSide / *h);
    drawing_scale = s;
    scene->addRect(0, 0, *w * s, *h * s, QPen(QColor("black")), QBrush(QColor("blue")));
    const QFont font("Vazirmatn", kLabelSize);
    for (std::size_t i = 0; i < holes.size(); ++i) {
        const core::HoleRecord& hole = holes[i];
        // Top left corner of the circle's bounding square. Scene y grows downwards, so the hole's
        // y is subtracted from the plate height. With a height of 50, a scale of 4 and a 20 mm
        // hole at (25, 10), the corner is at (60, 120) and the circle is 80 across, with its
        // centre 40 units above the bottom edge.
        const QPointF corner((hole.x - hole.db / 2) * s, (*h - hole.y - hole.db / 2) * s);
        auto* circle = scene->addEllipse(corner.x(), corner.y(), hole.db * s, hole.db * s, QPen(QColor("black")),
                                         QBrush(QColor("red")));
        // Stores the hole's number, counted from 1, on the circle under key 0, so the item can be
        // told apart from the others in the scene.
        circle->setData(0, static_cast<int>(i) + 1);
        auto* label = scene->addSimpleText(t("hole_word") + QString::number(i + 1), font);
        label->setBrush(QColor("white"));
        label->setPos(corner);
    }
    const QRectF region(-kSceneMargin, -kSceneMargin, (*w + 20) * s, (*h + 20) * s);
    scene->setSceneRect(region);
    view->fitInView(region, Qt::KeepAspectRatio);
}

// Refits the existing scene when the view's viewport is resized, without rebuilding any items. The
// event is still passed on to the base class, so the view handles its own resize as usual.
bool BoltConnectionAnalyzer::eventFilter(QObject* watched, QEvent* event)
{
    if (view && watched == view->viewport() && event->type() == QEvent::Resize && drawing_scale > 0.0)
        view->fitInView(view->sceneRect(), Qt::KeepAspectRatio);
    return CalculatorWindow::eventFilter(watched, event);
}

// ------------------------------------------------------------ results

void BoltConnectionAnalyzer::colour_export_button(bool green)
{
    export_excel_button->setStyleSheet(button_style(green ? kGreen : kRed));
    // The colour is also kept as a property, so it can be read back without taking the style sheet
    // apart.
    export_excel_button->setProperty("colour", green ? kGreen : kRed);
}

// ------------------------------------------------------------ calculate

void BoltConnectionAnalyzer::check_at_calculate(const Inputs& in) const
{
    if (holes.empty()) throw Refusal::box_only(t("error_no_holes"));
    const std::pair<NumberField, const char*> order[] = {
        {width, "width"}, {height, "height"}, {thickness, "thickness"},
        {fy, "fy"},       {fu, "fu"},         {bolt_fu, "bolt_fu"},
        {horizontal_force, "horizontal_force"}};
    const bool slip = slip_critical();
    for (const auto& [field, name] : order)
        if (!in.readable(field)) throw Refusal::box_only(fill(t("error_not_a_number"), field_caption(name)));
    // The number of slip planes is tested for slip-critical connections alone. For the others its
    // field is hidden, and a bad text left in it must not stop the calculation with a message
    // about a field the user cannot see.
    if (slip && !in.readable(slip_plane_count))
        throw Refusal::box_only(fill(t("error_not_a_number"), field_caption("slip_plane_count")));
    const bool positive = std::all_of(std::begin(order), std::end(order), [&](const auto& f) { return in[f.first] > 0; });
    // All seven values must be above zero, and a slip-critical connection needs at least one slip
    // plane: 0.5 is refused and 1 is accepted.
    if (!positive || (slip && !(in[slip_plane_count] >= 1.0))) throw Refusal::box_only(t("error_invalid_input"));
}

// Runs the spacing and strength checks on one set of inputs and returns the spacing rows for the
// main table. Everything else goes into outcome_ for calculated() to show. It relies on
// check_at_calculate() having refused empty hole lists and unreadable or non-positive numbers.
std::vector<ResultRow> BoltConnectionAnalyzer::compute(const Inputs& in)
{
    const core::ForceDirection force = chosen_force();
    const auto connection = static_cast<core::ConnectionType>(index(connection_type));
    core::SpacingInput s;
    s.holes = holes;
    s.width = in[width];
    s.height = in[height];
    s.thickness = in[thickness];
    s.force = force;
    s.connection = connection;
    s.environment = static_cast<core::Environment>(index(environment));
    s.edge = static_cast<core::EdgeType>(index(edge_type));
    const core::SpacingResult spacing = core::check_spacing(s);

    core::StrengthInput st;
    st.holes = holes;
    st.width = in[width];
    st.height = in[height];
    st.thickness = in[thickness];
    st.fu = in[fu];
    st.bolt_fu = in[bolt_fu];
    st.threads = static_cast<core::ThreadStatus>(index(thread_status));
    st.bolt_type = static_cast<core::BoltType>(index(bolt_type));
    st.connection = connection;
    st.slip.grade = static_cast<core::BoltGrade>(index(bolt_standard));
    st.slip.surface = static_cast<core::SurfaceClass>(index(surface_class));
    st.slip.fillers = static_cast<core::FillerPlates>(index(filler_plate_status));
    // The slip plane field was not checked unless the connection is slip-critical, so it is not
    // read here otherwise and 1.0 takes its place.
    st.slip.slip_planes = slip_critical() ? in[slip_plane_count] : 1.0;
    st.slip.lookup = core::PretensionLookup::ExactDiameter;
    st.force = in[horizontal_force];
    st.force_dir = force;
    const core::StrengthResult strength = core::calculate_strength(st);

    // The row texts are English on the screen in both languages; a workbook
    // saved in Persian takes their Persian wording.
    Outcome o;
    o.spacing = rows::spacing_rows(spacing, rows::RowWording::Comprehensive);
    o.strength = rows::strength_rows(st, strength, rows::RowWording::Comprehensive);
    o.spacing_fa = rows::spacing_rows(spacing, rows::RowWording::Comprehensive, rows::RowLanguage::Persian);
    o.strength_fa = rows::strength_rows(st, strength, rows::RowWording::Comprehensive, rows::RowLanguage::Persian);
    // One failure in either check is enough to fail the whole result; this flag sets the summary's
    // status and the colour of the export button.
    o.failed = spacing.failed || strength.failed;
    o.summary = "Status: " + t(o.failed ? "status_fail" : "status_pass");
    // The minimum is optional, so the second line of the summary is added only where the strength
    // check has found a governing hole.
    if (strength.minimum) {
        o.summary += "\nMin Strength: " + num(strength.minimum->design) + " kN (Hole " +
                     QString::number(strength.minimum->hole) + ", " +
                     rows::governing_type_text(strength.minimum->part) + ")";
    }
    std::vector<ResultRow> shown;
    for (const auto& r : o.spacing) shown.push_back(plain_row(cells(r)));
    // Assigned last, after the steps that might throw, so a calculation that breaks off leaves the
    // former outcome whole. The local o is moved from and must not be read after this.
    outcome_ = std::move(o);
    return shown;
}

// Publishes what compute() left in outcome_. The rows are copied into the members the export
// reads, English and Persian together, so both languages describe the same calculation.
void BoltConnectionAnalyzer::calculated()
{
    show_further_rows(calc_table, all_cells(outcome_.strength));
    results_rows = outcome_.spacing;
    calc_rows = outcome_.strength;
    results_rows_fa = outcome_.spacing_fa;
    calc_rows_fa = outcome_.strength_fa;
    colour_export_button(!outcome_.failed);
    show_until_switch(result_label, outcome_.summary);
    // The drawing shows the plate calculated, its holes named in the language of the moment.
    plot_plate();
}

// ------------------------------------------------------------ export

void BoltConnectionAnalyzer::export_to_excel_button_pushed()
{
    if (!results_rows || !calc_rows) {
        error_box(t("error_no_holes"));
        return;
    }
    const QString path =
        get_save_file_name(this, t("save_dialog_title"), "BoltConnectionResults.xlsx", "Excel Files (*.xlsx)");
    // An empty path is how the file dialog reports that the user closed it without choosing;
    // nothing is written then.
    if (path.isEmpty()) {
        info_box(t("save_cancelled"));
        return;
    }
    // Every cell in the language of the save.
    const bool persian = language == "fa" && results_rows_fa && calc_rows_fa;
    const std::vector<Sheet> sheets{
        {t("sheet_spacing"), tl("table_headers"), all_cells(persian ? *results_rows_fa : *results_rows), {}},
        {t("sheet_strength"), tl("calc_table_headers"), all_cells(persian ? *calc_rows_fa : *calc_rows), {}}};
    // A returned value means failure, and it supplies its own reason in the current language; an
    // empty result means the file was written.
    if (const auto failure = write_workbook(path, sheets)) {
        error_box(fill(t("save_error"), failure->text(language)));
        return;
    }
    success_box(fill(t("save_success"), embedded(t("save_success"), shown_path(path))));
}

// ------------------------------------------------------------ plate strength

void BoltConnectionAnalyzer::check_plate_strength_button_pushed()
{
    // The position in this list is the position in v, so the assignments to values below depend on
    // the order: v[3] is the yield strength and v[5] the force. Bolt strength is absent because
    // this check concerns the plate.
    const NumberField order[] = {width, height, thickness, fy, fu, horizontal_force};
    double v[6];
    for (int i = 0; i < 6; ++i) {
        const auto r = number_in(order[i]);
        if (!r || !(*r > 0)) {
            error_box(t("error_invalid_input"));
            return;
        }
        v[i] = *r;
    }
    if (holes.empty()) {
        error_box(t("error_no_holes"));
        return;
    }
    const core::ForceDirection force = chosen_force();
    if (force == core::ForceDirection::Z) {
        error_box(t("error_force_along_z"));
        return;
    }
    // The hole widths and the new window are both made inside the try, so an exception from either
    // ends in a message box and does not escape from the button's slot.
    try {
        plate_strength_checker::PlateValues values;
        values.width = v[0];
        values.height = v[1];
        values.thickness = v[2];
        values.fy = v[3];
        values.fu = v[4];
        values.tu = v[5];
        values.force = force;
        // Each hole deducts its own width across the force plus 2 mm: its
        // standard or oversized size, or the width or length of its slot.
        for (const core::HoleRecord& h : holes) values.holes.push_back({h.x, h.y, ::kelvaron::tension::net_hole_width(h, force)});
        values.hole_allowance = ::kelvaron::tension::kNetHoleAllowance;
        auto* window = new plate_strength_checker::PlateStrengthChecker(std::move(values), this);
        // Closing a Qt widget merely hides it by default; with this attribute each checker window
        // is deleted when closed, so repeated presses do not pile up hidden windows.
        window->setAttribute(Qt::WA_DeleteOnClose);
        plate_strength_window = window;
        window->show();
    } catch (const std::exception& e) {
        error_box("Failed to open Plate Strength Checker: " + QString::fromStdString(e.what()));
    }
}

}  // namespace kelvaron::calc::bolted::multy_code_simple::bolt_connection_analyzer

// Stands outside the namespace, so the class is named by its full path.
KELVARON_REGISTER_WINDOW("Connection/Bolt/MultyCode-simple", "BoltConnectionAnalyzer", "BoltConnectionAnalyzer",
                         kelvaron::calc::bolted::multy_code_simple::bolt_connection_analyzer::BoltConnectionAnalyzer)

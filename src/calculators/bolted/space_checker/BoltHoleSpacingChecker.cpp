/*
 * Checks the distances between bolt holes and to the plate's edges, lists the results in a table
 * and supplies the drawing of the holes and the force arrow. compute() takes the stored plate and
 * holes, adds the chosen conditions and passes them to the core spacing check, whose result
 * becomes the table rows. The verdict is kept in failed_ because the rows do not carry it to
 * calculated(), which sets the result line and then plots the plate. The drawing methods use the
 * same stored plate size as the check, so picture and table describe one layout.
 */
#include "calculators/bolted/space_checker/BoltHoleSpacingChecker.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "calculators/bolted/bolt_check_rows.h"
#include "core/bolted/spacing.h"
#include "framework/chart/plate_canvas.h"
#include "framework/registry.h"

namespace kelvaron::calc::bolted::space_checker::bolt_hole_spacing_checker {

namespace core = ::kelvaron::bolted;
namespace rows = ::kelvaron::calc::bolted;
using namespace kelvaron::ui;

namespace {

constexpr double kShortSlotExtra = 4.0;     // drawn length d + 4 mm
constexpr double kLongSlotFactor = 2.5;     // drawn length 2.5 d
constexpr double kArrowShare = 0.2;         // arrow length: 0.2 min(W, H)

// Settings for the shared window code. The table lists have to fit the five headers set in
// add_texts().
WindowConfig checker_config()
{
    WindowConfig c;
    c.folder_path = "Connection/Bolt/SpaceChecker";
    c.language_items = LanguageItems::PersianEnglish;
    c.geometry = QRect(25, 50, 1500, 750);
    c.ending = WindowEnding::ShowMaximized;
    c.flow = Flow::NoExport;
    c.fields_read_by_compute = true;  // the plate's at Calculate, the hole's at Add
    c.loader = PictureLoader::None;
    c.option_refresh = OptionRefresh::ValidationOnly;
    c.options_reset_on_switch = true;
    c.layout.frame = Frame::ThreePanelsOwnMiddle;
    // Least widths 300, 450 and 450 beside each other would not fit a
    // 1366-pixel screen with their margins: the inputs scroll and are as wide
    // as their fields, the drawing and the results share the rest.
    c.layout.spacing = Spacing::Compact;
    c.layout.panel_stretch = {0, 1, 1};
    c.layout.scroll_left_panel = true;
    c.layout.fit_left_panel_width = true;
    c.layout.label_column_width = 150;
    c.layout.field_column_width = 120;
    c.layout.row_height = 36;
    c.layout.field_max_width = 160;
    c.layout.selector_max_width = 200;
    c.layout.further_buttons_above_calculate = 3;
    // One width for each of the five table columns.
    c.layout.column_widths = {150, 80, 80, 100, 200};
    c.layout.table_width = 0;
    c.layout.initial_rows = 0;
    // Counted from zero these are Check Type, Requirement and Condition/Rule, the columns that
    // hold text of varying length.
    c.layout.fit_columns = {0, 3, 4};
    return c;
}

void add_texts(TextTable& t)
{
    bolted::space_checker::add_hole_plate_texts(t);
    t.add("window_title", "Bolt Hole Spacing Checker", "بررسی فاصله\u200cگذاری سوراخ\u200cهای پیچ");
    t.add("calculate_button", "Check Spacing", "بررسی فاصله\u200cگذاری");
    t.add("rules_label", "Regulations (MB 10, 1401):", "ضوابط مبحث 10 (1401):");
    t.add("table_headers", QStringList{"Check Type", "Status", "Value (mm)", "Requirement", "Condition/Rule"},
          QStringList{"نوع بررسی", "وضعیت", "مقدار (mm)", "نیاز", "شرط/قانون"});
    t.add("error_invalid_plate", "Plate dimensions and thickness must be positive!",
          "ابعاد و ضخامت صفحه باید مثبت باشند!");
    t.add("error_invalid_diameter", "Hole diameter must be positive!", "قطر سوراخ باید مثبت باشد!");
    t.add("result_pass", "Spacing check: All distances are within acceptable limits.",
          "بررسی فاصله\u200cگذاری: تمام فاصله\u200cها در محدوده مجاز هستند.");
    t.add("result_fail", "Spacing check: Failed. Check table for details.",
          "بررسی فاصله\u200cگذاری: ناموفق. برای جزئیات به جدول مراجعه کنید.");
    // Shown to the user and nothing more: the limits that decide a result are applied by the core
    // check, so editing a line here does not change a verdict. Each item is one line of the label,
    // and both languages list the rules in the same order.
    t.add("rules_text",
          QStringList{"Regulations (MB 10, 1401):",
                      "- Minimum center-to-center distance: 3db (Clause 10-2-9-3)",
                      "- Minimum net distance: db (Clause 10-2-9-3)",
                      "- Minimum edge distance: 2db (sheared) or 1.5db (rolled) + additions (Table 10-2-9-7/8)",
                      "- Maximum edge distance: 12t or 150 mm (non-corrosive), 8t or 125 mm (corrosive)",
                      "- Maximum center-to-center distance: 24t or 300 mm (non-corrosive), 14t or 180 mm (corrosive)",
                      "- Oversized holes: Allowed only in slip-critical connections",
                      "- Slotted holes: Must be perpendicular to force direction in bearing/pretensioned (Clause "
                      "10-2-9-3-2)"},
          QStringList{"ضوابط مبحث 10 (1401):",
                      "- حداقل فاصله مرکز تا مرکز: 3db (بند 10-2-9-3)",
                      "- حداقل فاصله خالص: db (بند 10-2-9-3)",
                      "- حداقل فاصله تا لبه: 2db (برش\u200cخورده) یا 1.5db (نوردشده) + اضافات (جدول 10-2-9-7/8)",
                      "- حداکثر فاصله تا لبه: 12t یا 150 mm (غیرخورنده)، 8t یا 125 mm (خورنده)",
                      "- حداکثر فاصله مرکز تا مرکز: 24t یا 300 mm (غیرخورنده)، 14t یا 180 mm (خورنده)",
                      "- سوراخ بزرگ\u200cشده: فقط در اتصال لغزش بحرانی مجاز است",
                      "- سوراخ لوبیایی: در اتکایی/پیش\u200cتنیده باید عمود بر جهت نیرو باشد (بند 10-2-9-3-2)"});
}

}  // namespace

// The base gets "d=" along with the settings. The handles returned by option() are kept in members
// because compute() uses them to look up the chosen positions in its inputs.
BoltHoleSpacingChecker::BoltHoleSpacingChecker() : HolePlateWindow(checker_config(), "d=")
{
    add_texts(texts);
    declare_plate();
    connection_type = option("connection_type").label("Connection Type:", "نوع اتصال:").items_key("connection_types");
    environment_type =
        option("environment_type").label("Environment Type:", "نوع محیط:").items_key("environment_types");
    edge_type = option("edge_type").label("Edge Type:", "نوع لبه:").items_key("edge_types");
    hole_diameter = number("hole_diameter").label("Hole Diameter (mm):", "قطر سوراخ (mm):").starts("16");
    declare_hole_fields();
    declare_force_direction({"X-axis", "Y-axis"}, {"محور X", "محور Y"});
    declare_editor_buttons();
    // A layout whose distances overflow is refused in a box; the table stays.
    refuse("", RefusalShows::BoxOnly, "error_spacing_not_finite");
    // Follows the last declaration and the refusal rule; the editor is finished after the widgets
    // are built.
    build();
    finish_editor();
}

void BoltHoleSpacingChecker::fill_panel(PanelPart part, QVBoxLayout* layout)
{
    // The other panel parts are left as they are; this window adds its rules below the results
    // alone.
    if (part != PanelPart::BelowResults) return;
    // Both labels are children of right_panel, so Qt deletes them with it and the members must not
    // be deleted by hand.
    rules_label = new QLabel(right_panel);
    rules_label->setObjectName("rules_label");
    rules_label->setStyleSheet("font-weight: bold;");
    text_by_key(rules_label, "rules_label");
    layout->addWidget(rules_label);
    rules_text = new QLabel(right_panel);
    rules_text->setObjectName("rules_text");
    rules_text->setWordWrap(true);
    rules_text->setStyleSheet(
        "font-weight: normal; font-size: 11px; border: 1px solid #D1D5DB; border-radius: 6px; padding: 6px;");
    // The text is a list of lines, not a single string, so it is supplied by a function that joins
    // the list in the current language instead of being bound by its key. Capturing this is fine
    // as long as the label lives inside the window.
    text_by_state(rules_text, [this] { return tl("rules_text").join("\n"); });
    layout->addWidget(rules_text);
}

std::vector<ResultRow> BoltHoleSpacingChecker::compute(const Inputs& in)
{
    // Has to come first: the holes and the plate size used below are read from members, not from
    // the inputs directly.
    take_stored(in);
    core::SpacingInput spacing;
    spacing.holes = holes;
    spacing.width = plate_width;
    spacing.height = plate_height;
    spacing.thickness = plate_thickness;
    spacing.force = chosen_force();
    // The list position is cast straight to the enum, so the items of connection_types have to
    // stand in the order of the enum's values. The two options below are compared instead, with
    // position 0 meaning corrosive and sheared.
    spacing.connection = static_cast<core::ConnectionType>(in[connection_type]);
    spacing.environment = in[environment_type] == 0 ? core::Environment::Corrosive : core::Environment::NonCorrosive;
    spacing.edge = in[edge_type] == 0 ? core::EdgeType::Sheared : core::EdgeType::Rolled;
    spacing.clear_basis = core::ClearDistanceBasis::GivenDiameter;
    const core::SpacingResult result = core::check_spacing(spacing);
    // Kept for calculated(), which has no access to the result itself.
    failed_ = result.failed;
    return spacing_table_rows(rows::spacing_rows(result, rows::RowWording::HoleSpacing));
}

void BoltHoleSpacingChecker::calculated()
{
    // Sets the line according to the verdict just stored, so it relies on compute() having run for
    // the same layout.
    results_label->setText(t(failed_ ? "result_fail" : "result_pass"));
    plot_plate();
}

void BoltHoleSpacingChecker::draw_hole(const core::HoleRecord& h, int number)
{
    const QPointF at(h.x, h.y);
    // Round holes are drawn and finished inside the switch; the slotted ones leave it and share
    // the code below. A hole type added later without a case would also fall through to that code
    // and be drawn as a long slot.
    switch (h.type) {
    case core::HoleType::Standard: plate_canvas->add_circle(at, h.db, QColor("red"), 1.0); return;
    // Drawn with the same size value as a standard hole; the orange colour and the thicker line
    // are what tell it apart.
    case core::HoleType::Oversized: plate_canvas->add_circle(at, h.db, QColor("orange"), 2.0); return;
    case core::HoleType::ShortSlotted:
    case core::HoleType::LongSlotted: break;
    }
    // For d = 16 a short slot is 16 + 4 = 20 mm long and a long one 2.5 × 16 = 40 mm. These are
    // lengths for the picture and do not enter the spacing check.
    const double length = h.type == core::HoleType::ShortSlotted ? h.db + kShortSlotExtra : kLongSlotFactor * h.db;
    const bool along_x = h.orientation == core::SlotOrientation::Horizontal;
    // The length goes along the slot's own direction and the diameter across it: a long slot with
    // d = 16 is 40 wide and 16 high when horizontal, 16 wide and 40 high otherwise.
    const double across_x = along_x ? length : h.db, across_y = along_x ? h.db : length;
    // QRectF takes a corner, while the record holds the centre, so half of each side is taken off.
    // A 40 mm wide slot centred at x = 50 starts at x = 30.
    plate_canvas->add_rectangle(QRectF(h.x - across_x / 2, h.y - across_y / 2, across_x, across_y),
                                QColor(Qt::transparent), QColor("red"), 1.0);
    // The text starts half a diameter to the right of the centre, at x = 58 for a hole at 50 with
    // d = 16, and is centred on the hole's height.
    plate_canvas->add_text(QPointF(h.x + h.db / 2, h.y), QString("Hole %1").arg(number), QColor("white"), 10,
                           Qt::AlignLeft | Qt::AlignVCenter);
}

void BoltHoleSpacingChecker::draw_force()
{
    const double W = plate_width, H = plate_height;
    // Taken from the shorter side so that the arrow fits the plate in either direction. On a 100
    // by 80 plate it is 16 mm long and, for X, runs from x = 42 to 58 at y = 40. It shows the
    // direction, not the size of the force.
    const double A = kArrowShare * std::min(W, H);
    if (chosen_force() == core::ForceDirection::X)
        plate_canvas->add_arrow({W / 2 - A / 2, H / 2}, {W / 2 + A / 2, H / 2}, QColor("yellow"), 2.0);
    else
        plate_canvas->add_arrow({W / 2, H / 2 - A / 2}, {W / 2, H / 2 + A / 2}, QColor("yellow"), 2.0);
}

}  // namespace kelvaron::calc::bolted::space_checker::bolt_hole_spacing_checker

// The path repeats folder_path from checker_config(); keep the two equal.
KELVARON_REGISTER_WINDOW("Connection/Bolt/SpaceChecker", "BoltHoleSpacingChecker", "BoltHoleSpacingChecker",
                         kelvaron::calc::bolted::space_checker::bolt_hole_spacing_checker::BoltHoleSpacingChecker)

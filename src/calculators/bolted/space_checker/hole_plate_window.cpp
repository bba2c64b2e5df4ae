/*
 * Gives bolt hole windows their common part: the plate and hole fields, an editable list of holes,
 * the tests of the inputs and the drawing. Each group in stored ties fields to the members that
 * receive them and to one refusal text; reading a hole tests and takes the first group, a
 * calculation all of them. The drawing and the hole limits use the members, not the field texts. A
 * derived window declares its fields, builds itself and then calls finish_editor(), before which
 * option and language changes do not touch the editor. It supplies the drawing of a hole and of
 * the force.
 */
#include "calculators/bolted/space_checker/hole_plate_window.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>

#include "core/common/count_bounds.h"
#include "core/common/numbers.h"
#include "framework/chart/plate_canvas.h"
#include "framework/window/record_list.h"

namespace kelvaron::calc::bolted::space_checker {

namespace core = ::kelvaron::bolted;
using namespace kelvaron::ui;

namespace {

// The margin around the plate in the drawing, mm.
constexpr double kDrawingMargin = 10.0;

// Only these two types have an orientation; the combo box and read_hole() both decide by this
// test.
bool slotted(core::HoleType t) { return t == core::HoleType::ShortSlotted || t == core::HoleType::LongSlotted; }

}  // namespace

void add_hole_plate_texts(TextTable& t)
{
    // The position of an item is cast to core::HoleType and used again to look up the name in
    // hole_line(), so the order must follow the enumeration in both languages.
    t.add("hole_types", QStringList{"Standard", "Oversized", "Short Slotted", "Long Slotted"},
          QStringList{"استاندارد", "بزرگ\u200cشده", "لوبیایی کوتاه", "لوبیایی بلند"});
    // Bound to core::SlotOrientation by position in the same way; the first item must stay the one
    // for holes without a slot, as update_hole_orientation() selects index 0.
    t.add("hole_orientations", QStringList{"N/A", "Horizontal (X-axis)", "Vertical (Y-axis)"},
          QStringList{"نامربوط", "افقی (محور X)", "عمودی (محور Y)"});
    t.add("connection_types", QStringList{"Bearing", "Pretensioned", "Slip-critical"},
          QStringList{"اتکایی", "پیش\u200cتنیده", "لغزش بحرانی"});
    t.add("environment_types",
          QStringList{"Corrosive (unpainted, under corrosion)", "Non-corrosive (painted or no corrosion)"},
          QStringList{"خورنده (رنگ\u200cنشده، تحت خوردگی)", "غیرخورنده (رنگ\u200cشده یا بدون خوردگی)"});
    t.add("edge_types", QStringList{"Sheared", "Rolled"}, QStringList{"برش\u200cخورده", "نوردشده"});
    t.add("add_hole_button", "Add Hole", "افزودن سوراخ");
    t.add("edit_hole_button", "Edit Hole", "ویرایش سوراخ");
    t.add("delete_hole_button", "Delete Hole", "حذف سوراخ");
    t.add("holes_list_label", "Holes List:", "لیست سوراخ\u200cها:");
    t.add("results_label", "Results:", "نتایج:");
    t.add("error_no_holes", "No holes to check!", "هیچ سوراخی برای بررسی وجود ندارد!");
    t.add("error_invalid_coords", "Coordinates must be within plate boundaries!", "مختصات باید در محدوده صفحه باشند!");
    t.add("error_no_hole_selected", "Please select a hole to edit/delete!",
          "لطفاً یک سوراخ را برای ویرایش/حذف انتخاب کنید!");
    t.add("error_no_holes_to_edit", "No holes available to edit/delete!", "هیچ سوراخی برای ویرایش/حذف وجود ندارد!");
    // The braces take the caption of the field, filled in by not_a_number().
    t.add("error_not_a_number", "\"{}\" must be a number!", "مقدار «{}» باید عدد باشد!");
    t.add("error_spacing_not_finite", "The hole coordinates are too large to measure their distances.",
          "مختصات سوراخ\u200cها برای اندازه\u200cگیری فاصله\u200cها بیش از حد بزرگ است.");
}

HolePlateWindow::HolePlateWindow(WindowConfig config, QString diameter_tag)
    : CalculatorWindow(std::move(config)), diameter_tag_(std::move(diameter_tag))
{
}

// Must be called before another group is pushed to stored, because read_plate() takes the first
// group to be the plate's.
void HolePlateWindow::declare_plate()
{
    width = number("width").label("Plate Width (mm):", "عرض صفحه (mm):").starts("100");
    height = number("height").label("Plate Height (mm):", "ارتفاع صفحه (mm):").starts("50");
    thickness = number("thickness").label("Plate Thickness (mm):", "ضخامت صفحه (mm):").starts("10");
    stored.push_back({{{width, &plate_width}, {height, &plate_height}, {thickness, &plate_thickness}},
                      "error_invalid_plate"});
}

// Leaves out hole_diameter, which the derived window has to declare itself before read_hole() can
// use it.
void HolePlateWindow::declare_hole_fields()
{
    hole_type = option("hole_type").label("Hole Type:", "نوع سوراخ:").items_key("hole_types");
    hole_orientation = option("hole_orientation")
                           .label("Slot Orientation:", "جهت سوراخ لوبیایی:")
                           .items_key("hole_orientations");
    x_coord = number("x_coord").label("X Coordinate (mm):", "مختصات X (mm):").starts("0");
    y_coord = number("y_coord").label("Y Coordinate (mm):", "مختصات Y (mm):").starts("0");
}

// The caller words the items, but their order must be X, Y, Z for chosen_force().
void HolePlateWindow::declare_force_direction(const QStringList& en, const QStringList& fa)
{
    force_direction = option("force_direction").label("Force Direction:", "جهت نیرو:").items(en, fa);
}

// Sets up the list that edits the holes vector in place. The callbacks capture this window and run
// later, when the drawing is created or a button is pressed.
void HolePlateWindow::declare_editor_buttons()
{
    RecordListSpec list;
    list.item = "hole";
    list.label_key = "holes_list_label";
    // Caps the number of holes the list may hold.
    list.bound = kMaxBoltsInGroup;
    list.items_en = "holes";
    list.items_fa = "سوراخ";
    list.empty_key = "error_no_holes_to_edit";
    list.no_choice_key = "error_no_hole_selected";
    list.label_style = "font-weight: bold;";
    list.list_max_height = 130;
    list.drawing = [this](QWidget* panel) {
        // plate_canvas is null until this callback has run, which is why plot_plate() tests it.
        plate_canvas = new PlateCanvas(panel);
        plate_canvas->setMinimumSize(180, 260);
        // Narrower where the inputs and the tables need the room on a small
        // screen; it widens with the panel wherever there is room.
        plate_canvas->view()->setMinimumWidth(140);
        if (auto* title = plate_canvas->findChild<QLabel*>("plate_canvas_title")) title->setWordWrap(true);
        return plate_canvas;
    };
    list.drawing_stretch = 1;
    // read_hole() returns no record when an input is refused, having already shown the message
    // itself.
    holes_editor_ = &record_list(holes, std::move(list))
                         .reads([this] { return read_hole(); })
                         .lines([this](int i) { return hole_line(i); })
                         .after([this](ListChange change) {
                             // The next hole starts at the origin; its diameter, type and
                             // orientation stay.
                             if (change != ListChange::Deleted) {
                                 // After adding or editing, the coordinates go back to 0; a
                                 // deletion leaves them as typed.
                                 edit(x_coord)->setText("0");
                                 edit(y_coord)->setText("0");
                             }
                             plot_plate();
                         });
}

// To be called once the window is built, since it takes the list's widgets and uses the combo
// boxes and buttons.
void HolePlateWindow::finish_editor()
{
    hole_list = holes_editor_->list;
    hole_list_label = holes_editor_->label;
    // Set before the calls below; from here on, option and language changes also update the
    // orientation box and the drawing.
    editor_ready_ = true;
    update_hole_orientation();
    plot_plate();
    update_calculate_button();
}

// Replaces enabling by validity: wrong input is reported when a button is pressed. save_button is
// tested because a window may have none.
void HolePlateWindow::update_calculate_button()
{
    // No live validation: every button answers when pressed.
    calculate_button->setEnabled(true);
    if (save_button) save_button->setEnabled(true);
    for (QPushButton* b : buttons) b->setEnabled(true);
}

void HolePlateWindow::update_ui_texts()
{
    CalculatorWindow::update_ui_texts();  // the hole list's texts and lines with it
    // Texts can be set before the editor is complete; the base's part is then enough.
    if (!editor_ready_) return;
    update_hole_orientation();
    plot_plate();
}

// The base handles the change first. Of the options, only the hole type and the force direction
// have a further effect here; the others matter at the next calculation.
void HolePlateWindow::option_changed(const QString& name, int index)
{
    CalculatorWindow::option_changed(name, index);
    if (!editor_ready_) return;
    if (name == "hole_type") update_hole_orientation();
    if (name == "force_direction") plot_plate();
}

// A round hole puts the orientation back to the first item and locks the box. A slotted type only
// unlocks it and leaves the choice to the user.
void HolePlateWindow::update_hole_orientation()
{
    QComboBox* o = combo(hole_orientation);
    const bool is_slotted = slotted(static_cast<core::HoleType>(index(hole_type)));
    o->setEnabled(is_slotted);
    if (!is_slotted) o->setCurrentIndex(0);
}

// Index 0 is X and 1 is Y; whatever else the box returns, including -1 for no selection, counts as
// Z.
core::ForceDirection HolePlateWindow::chosen_force() const
{
    switch (index(force_direction)) {
    case 0: return core::ForceDirection::X;
    case 1: return core::ForceDirection::Y;
    default: break;
    }
    return core::ForceDirection::Z;
}

// ------------------------------------------------------------------ reading

QString HolePlateWindow::not_a_number(NumberField field) const
{
    // The widget's name is the field's name plus "_edit": "x_coord_edit" loses its last five
    // characters and gives "x_coord", by which the caption is found.
    QString name = edit(field)->objectName();
    name.chop(int(std::strlen("_edit")));
    return fill(t("error_not_a_number"), field_caption(name));
}

// Returns the message for the first fault, or nothing if the group can be stored. Readability is
// tested for the whole group before sign, so with width 0 and height "abc" the message names the
// height.
std::optional<QString> HolePlateWindow::refusal_of(const Inputs& in, const StoredValues& group) const
{
    for (const auto& [field, value] : group.fields)
        if (!in.readable(field)) return not_a_number(field);
    // Written as !(v > 0) so that a value that is not a number is refused along with zero and
    // negatives.
    for (const auto& [field, value] : group.fields)
        if (!(in[field] > 0)) return t(group.refusal_key);
    return std::nullopt;
}

// Goes through the groups in the order they were declared and stops at the first refusal, so the
// plate is reported before the later groups and an empty hole list last. Nothing is stored here.
void HolePlateWindow::check_at_calculate(const Inputs& in) const
{
    for (const StoredValues& group : stored)
        if (const auto refusal = refusal_of(in, group)) throw Refusal::box_only(*refusal);
    if (holes.empty()) throw Refusal::box_only(t("error_no_holes"));
}

void HolePlateWindow::take_stored(const Inputs& in)
{
    for (const StoredValues& group : stored) take(in, group);
}

// Writes through the pointers kept in the group, so the values must have passed refusal_of() and
// the members must live as long as the window.
void HolePlateWindow::take(const Inputs& in, const StoredValues& group)
{
    for (const auto& [field, value] : group.fields) *value = in[field];
}

// Shows the error box itself; callers just stop on an empty result and must not report again.
std::optional<double> HolePlateWindow::read_value(NumberField field)
{
    const auto v = read_number(edit(field)->text().toStdString());
    if (!v) error_box(not_a_number(field));
    return v;
}

// Brings the plate members up to date from the fields, without asking for the other groups, so
// holes can be added while, say, a bolt value is still wrong.
bool HolePlateWindow::read_plate()
{
    const Inputs in = calculation_inputs();
    const StoredValues& plate = stored.front();
    if (const auto refusal = refusal_of(in, plate)) {
        error_box(*refusal);
        return false;
    }
    take(in, plate);
    return true;
}

// Tests stop at the first fault, so the user sees one message at a time. The plate comes first
// because the limits below compare with its members; its new sizes stay stored even if the hole is
// then refused.
std::optional<core::HoleRecord> HolePlateWindow::read_hole()
{
    if (!read_plate()) return std::nullopt;
    const auto x = read_value(x_coord);
    if (!x) return std::nullopt;
    const auto y = read_value(y_coord);
    if (!y) return std::nullopt;
    const auto d = read_value(hole_diameter);
    if (!d) return std::nullopt;
    if (!(*d > 0)) {
        error_box(t("error_invalid_diameter"));
        return std::nullopt;
    }
    // The edges count as inside: on a 100 mm wide plate x = 0 and x = 100 pass, 100.1 does not.
    // Only the centre is tested, not the outline of the hole.
    if (*x < 0 || *x > plate_width || *y < 0 || *y > plate_height) {
        error_box(t("error_invalid_coords"));
        return std::nullopt;
    }
    core::HoleRecord h;
    h.x = *x;
    h.y = *y;
    h.db = *d;
    h.type = static_cast<core::HoleType>(index(hole_type));
    // For a round hole the box is not consulted, so its record carries no leftover slot direction.
    h.orientation = slotted(h.type) ? static_cast<core::SlotOrientation>(index(hole_orientation))
                                    : core::SlotOrientation::NotApplicable;
    return h;
}

// The order of the cells fixes the columns of the spacing table: check, status, value,
// requirement, rule.
std::vector<ResultRow> HolePlateWindow::spacing_table_rows(const std::vector<SpacingRow>& rows)
{
    // English in both languages, as the rules word them.
    std::vector<ResultRow> shown;
    for (const SpacingRow& r : rows)
        shown.push_back(plain_row({QString::fromStdString(r.check), QString::fromStdString(r.status),
                                   QString::fromStdString(r.value), QString::fromStdString(r.requirement),
                                   QString::fromStdString(r.rule)}));
    return shown;
}

// ------------------------------------------------------------------ editing

void HolePlateWindow::add_hole() { holes_editor_->add(); }
void HolePlateWindow::edit_hole() { holes_editor_->edit(); }
void HolePlateWindow::delete_hole() { holes_editor_->remove(); }
void HolePlateWindow::update_hole_list() { holes_editor_->rebuild(); }

// Numbers start at 1, as in the drawing. A standard hole at the origin with the tag "db=" and 16
// mm reads "Hole 1: x=0, y=0, db=16 mm, Type=Standard, Orient=N/A". An index outside a text list
// gives an empty string, not a crash.
QString HolePlateWindow::hole_line(int i) const
{
    const core::HoleRecord& h = holes[static_cast<std::size_t>(i)];
    return QString("Hole %1: x=%2, y=%3, %4%5 mm, Type=%6, Orient=%7")
        .arg(i + 1)
        .arg(num(h.x), num(h.y), diameter_tag_, num(h.db), tl("hole_types").value(static_cast<int>(h.type)),
             tl("hole_orientations").value(static_cast<int>(h.orientation)));
}

// Clears and redraws everything from the stored members, so it can be called after any change.
// Sizes typed but not yet taken by an Add or a calculation do not show.
void HolePlateWindow::plot_plate()
{
    if (!plate_canvas) return;
    plate_canvas->clear();
    plate_canvas->set_title("Plate with Bolt Holes and Force Direction");
    plate_canvas->add_rectangle(QRectF(0, 0, plate_width, plate_height), QColor("blue"), QColor("black"), 1.0);
    for (std::size_t i = 0; i < holes.size(); ++i) draw_hole(holes[i], static_cast<int>(i) + 1);
    draw_force();
    // The view is set from the plate alone: 100 by 50 mm shows x from -10 to 110 and y from -10 to
    // 60.
    plate_canvas->set_view(-kDrawingMargin, plate_width + kDrawingMargin, -kDrawingMargin,
                           plate_height + kDrawingMargin);
    plate_canvas->set_grid(true);
}

}  // namespace kelvaron::calc::bolted::space_checker

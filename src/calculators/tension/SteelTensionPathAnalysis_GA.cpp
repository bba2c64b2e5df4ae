/*
 * Takes a plate and a list of holes, has the core evaluate the possible failure paths, and shows
 * net areas, Pn values and a drawing. Input texts are checked as a whole before anything is
 * stored, and the stored plate, not the fields, is what gets drawn. A calculation checks the
 * holes, computes and stores the evaluation, then refreshes the Pn table, the result label and the
 * plot from it. Hole edits go through a record list that redraws the plate after each change. The
 * evaluation stays until the next successful calculation, so the drawing code tests the critical
 * path against the current holes before using it.
 */
#include "calculators/tension/SteelTensionPathAnalysis_GA.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

#include "calculators/tension/path_coordinates.h"
#include "core/common/count_bounds.h"
#include "core/common/numbers.h"
#include "framework/chart/chart_view.h"
#include "framework/dialogs.h"
#include "framework/registry.h"
#include "framework/window/further_table.h"
#include "framework/window/record_list.h"

namespace kelvaron::calc::tension::steel_tension_path_analysis_ga {

namespace core = ::kelvaron::tension;
using namespace kelvaron::ui;

namespace {

// The drawing's own margin around the plate, mm.
constexpr double kDrawingMargin = 10.0;
// Plates larger than this (mm) are not drawn: the plotting ranges cannot
// hold them.
constexpr double kLargestDrawnPlate = 1e12;
// Shared by the critical path and the dashed direct paths.
constexpr double kPathWidth = 1.5;
// The guide picture's frame, above the drawing.
const QSize kGuideFrame(300, 150);

WindowConfig tension_config()
{
    WindowConfig c;
    c.folder_path = "Tension";
    c.start_language = "en";
    c.language_items = LanguageItems::EnglishFarsi;
    c.geometry = QRect(100, 100, 1400, 700);
    c.font_size = 13;
    c.flow = Flow::NoExport;
    // The guide picture shows the width a hole deducts: nominal + 2 mm.
    c.loader = PictureLoader::FittedTextInFrame;
    c.loader_size = kGuideFrame;
    // Checking is left to the press of a button, so the field texts may be incomplete while the
    // user types.
    c.validate_at_construction = true;
    // No live validation: every button stays enabled and answers when pressed.
    c.checks_at_press = true;
    // The window reads and checks the plate fields itself (a text that is no
    // number in its own words); the hole fields are Add's, never Calculate's.
    c.fields_read_by_compute = true;
    Layout& l = c.layout;
    l.frame = Frame::ThreePanels;
    // Inputs, drawing and tables side by side in the compact spacing, so
    // that the three fit a screen 1366 pixels wide; the drawing takes the
    // width left.
    l.spacing = Spacing::Compact;
    l.panel_stretch = {0, 1, 0};
    l.scroll_left_panel = true;
    l.fit_left_panel_width = true;
    l.label_column_width = 0;
    l.field_column_width = 110;
    l.field_min_width = 110;
    l.fields_fill_column = true;
    l.vertical_spacing = 8;
    l.row_height = 0;
    l.sized_rows = 0;
    // Under the nine fields "Add Hole", "Edit Hole" / "Delete Hole", the hole
    // list and the result label; under them "Calculate An" and "Show
    // Critical Path" side by side.
    l.buttons = ButtonPlacement::GridRow;
    l.picture_frame = kGuideFrame;  // above the drawing
    // Four columns of about 150, 100, 100 and 100 pixels whose headers
    // wrap: the table is 475 wide so that no header or number is cut at
    // this font, a vertical scroll bar included.
    l.column_widths = {135, 95, 100, 130};
    // The four columns add up to 460, which leaves 15 pixels beside them.
    l.table_width = 475;
    l.initial_rows = 1;
    l.space_below_table = false;
    return c;
}

// Keys are looked up by name at run time, so a key changed here must also change where it is used.
// The headers are stored under two keys with the same content, and so is the caption of the
// calculate button.
void add_texts(TextTable& t)
{
    t.add("window_title", "Steel Tension Path Analysis (GA)", "تحلیل مسیر کشش فولاد (GA)");
    t.add("tab_inputs", "Inputs", "ورودی\u200cها");
    t.add("num_holes_label", "Number of Holes:", "تعداد سوراخ\u200cها:");
    t.add("add_hole_button", "Add Hole", "افزودن سوراخ");
    t.add("edit_hole_button", "Edit Hole", "ویرایش سوراخ");
    t.add("delete_hole_button", "Delete Hole", "حذف سوراخ");
    t.add("calculate_an_button", "Calculate An", "محاسبه An");
    t.add("calculate_button", "Calculate An", "محاسبه An");
    t.add("show_critical_path_button", "Show Critical Path", "نمایش مسیر بحرانی");
    t.add("result_label", "Min Net Area (An):", "مساحت خالص (An):");
    // Empty in both languages; the constructor also hides this label.
    t.add("results_label", "", "");
    t.add("hole_list_label", "Hole List:", "لیست سوراخ\u200cها:");
    const QStringList headers_en{"Path Type", "Net Area (mm²)", "Gross Area (mm²)", "Correction Term (mm)"};
    const QStringList headers_fa{"نوع مسیر", "مساحت خالص (mm²)", "مساحت کل (mm²)", "ترم تصحیح (mm)"};
    t.add("result_table_headers", headers_en, headers_fa);
    t.add("table_headers", headers_en, headers_fa);
    t.add("pn_table_headers", QStringList{"Parameter", "Value (kN)", "Governing Path"},
          QStringList{"پارامتر", "مقدار (kN)", "مسیر حاکم"});
    t.add("error_no_holes", "No holes available to edit or delete!", "هیچ سوراخی برای ویرایش یا حذف وجود ندارد!");
    t.add("error_select_hole", "Please select a hole to edit or delete!",
          "لطفاً یک سوراخ برای ویرایش یا حذف انتخاب کنید!");
    t.add("error_invalid_input", "Please enter valid numeric values!", "لطفاً مقادیر عددی معتبر وارد کنید!");
    t.add("error_positive_dimensions", "Plate dimensions and thickness must be positive!",
          "ابعاد صفحه و ضخامت باید مثبت باشند!");
    t.add("error_positive_fy_fu", "Fy and Fu must be positive!", "Fy و Fu باید مثبت باشند!");
    t.add("error_positive_diameter", "Hole diameter must be positive!", "قطر سوراخ باید مثبت باشد!");
    t.add("error_within_boundaries", "Coordinates must be within plate boundaries!",
          "مختصات باید در محدوده صفحه باشند!");
    t.add("error_calculate_first", "Please calculate paths first!", "لطفاً ابتدا مسیرها را محاسبه کنید!");
    t.add("error_no_holes_for_calc", "At least one hole is required for calculation!",
          "برای محاسبه، حداقل یک سوراخ لازم است!");
    t.add("error_result_not_finite", "The result is not a finite number; please check the plate values!",
          "نتیجه عددی متناهی نیست؛ لطفاً مقادیر صفحه را بررسی کنید!");
    // Shown by show_critical_path when the stored path does not pass is_valid_path for the current
    // holes.
    t.add("warning_invalid_path", "Critical Path contains invalid connections (same column or horizontal line)!",
          "مسیر بحرانی شامل اتصالات نامعتبر است (ستون یکسان یا خط افقی)!");
    // A prefix: compute appends the core's own failure text to it.
    t.add("error_ga", "Error in GA: ", "Error in GA: ");
}

// A net area or correction term: two decimals, a zero as "0".
QString area_text(double v) { return v == 0.0 ? QStringLiteral("0") : CalculatorWindow::num(v); }

}  // namespace

// ------------------------------------------------------------ dialog

CriticalPathDialog::CriticalPathDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("CriticalPathDialog");
    setWindowTitle("Critical Path");
    setModal(true);
    setGeometry(150, 150, 600, 400);
    auto* layout = new QVBoxLayout(this);
    canvas = new ChartView(this);
    canvas->setObjectName("critical_path_canvas");
    // The dialog shows a fixed picture, so the navigation tools of the main drawing are hidden
    // here.
    canvas->toolbar->hide();
    // 5 x 3 inches at the screen's logical resolution.
    const int dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    // At 96 dots per inch this is 480 x 288 pixels; the fallback of 96 covers a screen that
    // reports no resolution.
    canvas->setMinimumSize(5 * dpi, 3 * dpi);
    layout->addWidget(canvas);
}

// ------------------------------------------------------------ window

SteelTensionPathAnalysis_GA::SteelTensionPathAnalysis_GA() : CalculatorWindow(tension_config())
{
    // The search is held as a callable and handed to evaluate_tension_path, so it can be exchanged
    // without touching compute. Its arguments after the holes are the thickness and the plate
    // height, in that order.
    path_search = [](const std::vector<core::PlateHole>& h, double t, double height) {
        return core::find_critical_path(h, t, height, optimise::process_random());
    };
    add_texts(texts);
    // The starting texts form a complete plate, but a calculation still needs at least one hole.
    width_field_ = number("plate_width").label("Plate Width (mm):", "عرض صفحه (mm):").starts("100");
    height_field_ = number("plate_height").label("Plate Height (mm):", "ارتفاع صفحه (mm):").starts("80");
    thickness_field_ = number("plate_thickness").label("Plate Thickness (mm):", "ضخامت صفحه (mm):").starts("10");
    fy_field_ = number("fy").label("Fy (MPa):", "Fy (MPa):").starts("240");
    fu_field_ = number("fu").label("Fu (MPa):", "Fu (MPa):").starts("370");
    // A display of the list's length rather than an input: checked() never reads it, and the
    // list's callback below writes it from holes.size().
    count_field_ = text_field("num_holes").label("Number of Holes:", "تعداد سوراخ\u200cها:").starts("0");
    // The width each hole deducts from a net section: its nominal size plus
    // 2 mm (clause 10-2-3), typed as the user has it.
    diameter_field_ = number("hole_diameter")
                          .label("Width Deducted = Nominal Hole + 2 (mm):", "عرض کسرشده = سوراخ اسمی + 2 (mm):")
                          .starts("16");
    x_field_ = number("x_coord").label("X Coordinate (mm):", "مختصات X (mm):").starts("0");
    y_field_ = number("y_coord").label("Y Coordinate (mm):", "مختصات Y (mm):").starts("0");
    QPushButton* show = add_button("show_critical_path_button");
    connect(show, &QPushButton::clicked, this, [this] { show_critical_path(); });
    RecordListSpec list;
    list.item = "hole";
    list.bound = kMaxPlateHoles;
    list.items_en = "holes";
    list.items_fa = "سوراخ";
    list.empty_key = "error_no_holes";
    list.no_choice_key = "error_select_hole";
    list.choice = ListChoice::Selected;
    list.refresh = ListRefresh::InPlace;  // an edited hole keeps its line and its selection
    list.place = ListPlace::BelowFields;
    list.list_min_height = 100;
    // The list works on the holes vector through three callbacks: one reads a hole from the
    // fields, one words its line, one updates the window after a change. The Add, Edit and Delete
    // methods below only forward to it.
    holes_editor_ = &record_list(holes, std::move(list))
                         .reads([this]() -> std::optional<core::PlateHole> {
                             // A hole is accepted only together with a valid plate, because its
                             // position is checked against the plate. An empty optional means the
                             // user has already seen the refusal.
                             const auto typed = read_checked(true);
                             if (!typed) return std::nullopt;
                             // Kept now, so that the redraw after the change shows the hole on the
                             // plate it was checked against.
                             keep_plate(*typed);
                             return typed->hole;
                         })
                         .lines([this](int i) { return hole_item(i); })
                         .after([this](ListChange change) {
                             // An edit replaces a hole and leaves the count as it is.
                             if (change != ListChange::Edited) set_text(count_field_, QString::number(holes.size()));
                             plot_plate();
                             // The next hole starts at the origin; its diameter stays.
                             if (change != ListChange::Deleted) {
                                 // A deletion skips this, so coordinates already typed are not
                                 // lost.
                                 edit(x_field_)->setText("0");
                                 edit(y_field_)->setText("0");
                             }
                         });
    // These codes are answered in a box and not in the table. "no_holes" shares the invalid-input
    // text here; check_at_calculate refuses an empty list with a more exact message.
    refuse("result_not_finite", RefusalShows::BoxOnly);
    refuse("", RefusalShows::BoxOnly, "error_invalid_input");
    refuse("no_holes", RefusalShows::BoxOnly, "error_invalid_input");
    build();
    // The list's widgets are picked up only after build(), and kept under the window's own names.
    hole_list = holes_editor_->list;
    hole_list_label = holes_editor_->label;
    add_hole_button = holes_editor_->add_button;
    edit_hole_button = holes_editor_->edit_button;
    delete_hole_button = holes_editor_->delete_button;

    language_combo->setFixedSize(100, 40);
    results_label->hide();

    // Middle panel: the drawing with its navigation toolbar.
    canvas = new ChartView(middle_panel);
    canvas->setObjectName("plate_canvas");
    const int dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    // At 96 dots per inch, 6 x 4 inches would be 576 x 384, so the caps of 340 and 320 decide and
    // the three panels still fit side by side.
    canvas->setMinimumSize(std::min(6 * dpi, 340), std::min(4 * dpi, 320));
    middle_layout->addWidget(canvas, 1);

    // Right panel: the Pn table under the path table, its columns as set.
    pn_table = further_table(right_panel, "pn_table", tl("pn_table_headers"), {190, 110, 158}, false);
    // Ties the headers to their text key, so they can follow a change of language.
    headers_by_key(pn_table, "pn_table_headers");
    pn_table->setFixedWidth(475);
    right_layout->addWidget(pn_table);
    right_layout->addStretch(0);
    // Headers wrap at their blanks; no row numbers.
    for (QTableWidget* table : {results_table, pn_table}) {
        table->verticalHeader()->hide();
        // AlignCenter and TextWordWrap belong to different Qt enums, so they are joined as
        // integers.
        table->horizontalHeader()->setDefaultAlignment(Qt::Alignment(int(Qt::AlignCenter) | int(Qt::TextWordWrap)));
        // Room for two lines of text plus 24 pixels: a font height of 20 gives 64. update_pn_table
        // builds the table's fixed height from this minimum, so it must be set before the first
        // call below.
        table->horizontalHeader()->setMinimumHeight(2 * table->fontMetrics().height() + 24);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // The label's text is produced on demand by result_text, so later refreshes need only
    // show_state_texts.
    text_by_state(result_label, [this] { return result_text(); });
    show_state_texts();
    // With no evaluation yet, these calls give a row of zeros, empty Pn values and a bare plate.
    show_rows(path_rows());
    update_pn_table();
    plot_plate();
}

void SteelTensionPathAnalysis_GA::fill_panel(PanelPart part, QVBoxLayout* layout)
{
    // Other parts of the panel get nothing added. The result label made here is used by the
    // constructor after build().
    if (part != PanelPart::BelowFields) return;
    result_label = new QLabel(left_panel);
    result_label->setObjectName("result_label");
    result_label->setWordWrap(true);
    layout->addWidget(result_label);
}

// ------------------------------------------------------------ inputs

SteelTensionPathAnalysis_GA::Typed SteelTensionPathAnalysis_GA::checked(bool with_hole) const
{
    // Everything is read and checked before any value is kept, so that a
    // refused edit changes nothing.
    std::vector<NumberField> fields{width_field_, height_field_, thickness_field_, fy_field_, fu_field_};
    // The hole fields are appended after the five plate fields, so the positions 0 to 4 below mean
    // the same in both cases.
    if (with_hole) fields.insert(fields.end(), {x_field_, y_field_, diameter_field_});
    const auto refused = [this](const char* key) { return Refusal::box_only(t(key)); };
    std::vector<double> v;
    // Stops at the first text that is no number, so the range checks below see only complete
    // input.
    for (NumberField f : fields) {
        const auto value = read_number(edit(f)->text().toStdString());
        if (!value) throw refused("error_invalid_input");
        v.push_back(*value);
    }
    Typed typed;
    typed.plate = {v[0], v[1], v[2]};
    typed.fy = v[3];
    typed.fu = v[4];
    // Written as a negated "greater than" so that a NaN, for which every comparison is false, is
    // refused too.
    if (!(v[0] > 0 && v[1] > 0 && v[2] > 0)) throw refused("error_positive_dimensions");
    if (!(v[3] > 0 && v[4] > 0)) throw refused("error_positive_fy_fu");
    if (with_hole) {
        // Positions 5 to 7 exist only when the hole fields were read: x, y and the width deducted.
        typed.hole = {v[5], v[6], v[7]};
        if (!(typed.hole.d > 0)) throw refused("error_positive_diameter");
        if (!within_plate(typed.hole, typed.plate)) throw refused("error_within_boundaries");
    }
    return typed;
}

// Tests the centre point, with the edges included. On a 100 x 80 plate a hole at (100, 80) passes
// and one at (101, 40) does not; the diameter plays no part.
bool SteelTensionPathAnalysis_GA::within_plate(const core::PlateHole& h, const core::TensionPlate& plate)
{
    return h.x >= 0 && h.x <= plate.width && h.y >= 0 && h.y <= plate.height;
}

// For callers outside a calculation: turns the exception of checked() into a message box and an
// empty result. compute and check_at_calculate call checked() directly and let the refusal pass
// on.
std::optional<SteelTensionPathAnalysis_GA::Typed> SteelTensionPathAnalysis_GA::read_checked(bool with_hole)
{
    try {
        return checked(with_hole);
    } catch (const Refusal& r) {
        error_box(r.box);
        return std::nullopt;
    }
}

// Call only with values that came from checked(). The drawing uses these members, so a changed
// field has no effect on it until a hole is added or edited or a calculation succeeds.
void SteelTensionPathAnalysis_GA::keep_plate(const Typed& typed)
{
    plate_width = typed.plate.width;
    plate_height = typed.plate.height;
    plate_thickness = typed.plate.thickness;
    fy = typed.fy;
    fu = typed.fu;
}

// ------------------------------------------------------------ holes

QString SteelTensionPathAnalysis_GA::hole_item(int index) const
{
    // The index counts from 0 and must be valid; the line shows it from 1, so index 0 reads "Hole
    // 1". Deleting a hole therefore renumbers those after it.
    const core::PlateHole& h = holes[static_cast<std::size_t>(index)];
    return tr2("Hole", "سوراخ") + " " + QString::number(index + 1) + ": x=" + num(h.x) + ", y=" + num(h.y) +
           ", d=" + num(h.d) + " mm";
}

void SteelTensionPathAnalysis_GA::add_hole() { holes_editor_->add(); }
void SteelTensionPathAnalysis_GA::edit_hole() { holes_editor_->edit(); }
void SteelTensionPathAnalysis_GA::delete_hole() { holes_editor_->remove(); }

// ------------------------------------------------------------ calculation

QString SteelTensionPathAnalysis_GA::governing_name() const
{
    // Needs an evaluation: the optional is read without a test, which is why compute stores the
    // result before calling this.
    const auto& r = *evaluation;
    switch (r.governing) {
    case core::GoverningPath::DirectColumn:
        return tr2("Direct Column ", "مسیر مستقیم ستون ") + QString::number(r.governing_column);
    case core::GoverningPath::GeneticSearch: return tr2("Critical Path (GA)", "مسیر بحرانی (GA)");
    case core::GoverningPath::ExactSearch:
        return tr2("Critical Path (Exact Search)", "مسیر بحرانی (جستجوی دقیق)");
    case core::GoverningPath::DirectSearchFailed: break;
    }
    // Reached when the search failed and a direct column had to stand in.
    return tr2("Direct (GA Failed)", "مستقیم (خطای GA)");
}

// Changes nothing, so a refusal leaves the previous results and drawing in place.
void SteelTensionPathAnalysis_GA::check_at_calculate(const Inputs&) const
{
    if (holes.empty()) throw Refusal::box_only(t("error_no_holes_for_calc"));
    // Holes were checked against the plate of their own time. One at x = 90 accepted on a width of
    // 100 is refused here once the width field says 80.
    const Typed typed = checked(false);
    // Every hole again against the plate as it now stands.
    for (const core::PlateHole& h : holes)
        if (!within_plate(h, typed.plate)) throw Refusal::box_only(t("error_within_boundaries"));
}

std::vector<ResultRow> SteelTensionPathAnalysis_GA::compute(const Inputs&)
{
    // The fields are read again because the framework's Inputs argument is not used in this
    // window.
    const Typed typed = checked(false);
    core::TensionPathInput in;
    in.plate = typed.plate;
    in.fy = typed.fy;
    in.fu = typed.fu;
    in.holes = holes;
    // If this throws, neither the stored plate nor the previous evaluation has been touched, so
    // the two still belong together.
    core::TensionPathResult r = core::evaluate_tension_path(in, path_search);
    keep_plate(typed);
    // A failed search is no refusal: the message is shown and the rest of the result is still
    // stored and displayed.
    if (r.search_failed) error_box(t("error_ga") + QString::fromStdString(r.search_failure));
    // Must come before governing_name(), which reads the stored evaluation. The name is then kept
    // as text, so the label and the Pn table show it in the language of this calculation.
    evaluation = std::move(r);
    min_an_path = governing_name();
    return path_rows();
}

void SteelTensionPathAnalysis_GA::calculated()
{
    // All three read the evaluation that compute has just stored.
    update_pn_table();
    show_state_texts();
    plot_plate();
}

std::vector<ResultRow> SteelTensionPathAnalysis_GA::path_rows() const
{
    // The rows name the paths in the language of the evaluation and keep it.
    std::vector<ResultRow> rows;
    // A single row of zeros stands in the table until the first evaluation.
    if (!evaluation) return {plain_row({tr2("Critical Path", "مسیر بحرانی"), "0", "0", "0"})};
    const auto& r = *evaluation;
    const QString gross = num(r.gross_area);
    // Without a search only the direct columns are listed.
    if (r.search_ran) {
        rows.push_back(plain_row({tr2("Critical Path (GA)", "مسیر بحرانی (GA)"), area_text(r.search_net_area), gross,
                                  area_text(r.search.path.correction)}));
        // The exact result gets its own row only where it beats the search: 620 against 650 shows
        // both, while an equal value shows the search row alone.
        if (r.least && r.least_below_search)
            rows.push_back(plain_row({tr2("Critical Path (Exact Search)", "مسیر بحرانی (جستجوی دقیق)"),
                                      area_text(r.least->net_area), gross, area_text(r.least->correction)}));
    }
    // One row for each column of holes. The gross area is the same as above, and a direct column
    // has no correction term to show.
    for (const core::HoleColumn& c : r.columns)
        rows.push_back(plain_row({tr2("Direct Column ", "مسیر مستقیم ستون ") + QString::number(c.number),
                                  area_text(c.net_area), gross, "N/A"}));
    return rows;
}

void SteelTensionPathAnalysis_GA::update_pn_table()
{
    // Empty values before the first evaluation.
    const auto kn = [this](double core::TensionPathResult::*pn) {
        // The argument is a pointer to a member, so one lambda serves all three values: each row
        // names the field it wants from the evaluation.
        return evaluation ? num((*evaluation).*pn) + " kN" : QString();
    };
    show_further_rows(pn_table, {{"Pn1 = Fy * Ag", kn(&core::TensionPathResult::pn1), ""},
                                 {"Pn2 = Fu * min(An)", kn(&core::TensionPathResult::pn2),
                                  evaluation ? min_an_path : QString()},
                                 {"Pn = min(Pn1, Pn2)", kn(&core::TensionPathResult::pn), ""}});
    // As high as its header and three rows.
    int height = pn_table->horizontalHeader()->minimumHeight() + 2 * pn_table->frameWidth();
    // The rows must already be filled in, because their real heights are added up here. Fixing the
    // height keeps the table from taking spare space in the panel.
    for (int i = 0; i < 3; ++i) height += pn_table->rowHeight(i);
    pn_table->setFixedHeight(height);
}

QString SteelTensionPathAnalysis_GA::result_text() const
{
    // The frame in the current language, the governing name in that of the evaluation.
    if (!evaluation) return t("result_label");
    return tr2("Min Net Area (An): ", "حداقل مساحت خالص (An): ") + num(evaluation->min_an) + " mm² (" + min_an_path +
           "), Pn: " + num(evaluation->pn) + " kN";
}

// ------------------------------------------------------------ drawing

bool SteelTensionPathAnalysis_GA::critical_path_drawable() const
{
    // Tested against the holes as they are now, since the list can change after the evaluation and
    // the stored path may then no longer fit it.
    return evaluation && !evaluation->critical_path.empty() && core::is_valid_path(evaluation->critical_path, holes);
}

void SteelTensionPathAnalysis_GA::draw_plate_and_holes(ChartView* view) const
{
    // The plate's corner is the origin, the same one the hole coordinates use.
    view->add_rectangle(0.0, 0.0, plate_width, plate_height, Qt::black, QBrush(Qt::blue));
    // The stored size is a diameter and the circle takes a radius: 16 is drawn with 8.
    for (const core::PlateHole& h : holes) view->add_circle(h.x, h.y, h.d / 2.0, Qt::red);
}

void SteelTensionPathAnalysis_GA::draw_critical_path(ChartView* view) const
{
    // A missing or unfit path is skipped silently; show_critical_path gives the warning.
    if (!critical_path_drawable()) return;
    const core::Path& p = evaluation->critical_path;
    // The legend names the search that supplied the path, using the same words as the results
    // table.
    const QString name = evaluation->critical_is_least_chain
                             ? tr2("Critical Path (Exact Search)", "مسیر بحرانی (جستجوی دقیق)")
                             : tr2("Critical Path (GA)", "مسیر بحرانی (GA)");
    view->add_path(path_xs(p), path_ys(p), Qt::yellow, kPathWidth, Qt::SolidLine, name);
}

void SteelTensionPathAnalysis_GA::finish_view(ChartView* view, const QString& title) const
{
    view->set_equal_scaling(true);
    // With the margin of 10, a 100 x 80 plate is shown from -10 to 110 across and from -10 to 90
    // upwards.
    view->set_x_range(-kDrawingMargin, plate_width + kDrawingMargin);
    view->set_y_range(-kDrawingMargin, plate_height + kDrawingMargin);
    view->set_title(title);
    view->set_grid(true);
    // Comes after the ranges are set, so the view remembered is the whole plate.
    view->remember_view();
    view->place_legend_best();
    view->redraw();
}

void SteelTensionPathAnalysis_GA::plot_plate()
{
    // Cleared first because each call draws the whole scene again; otherwise old holes and paths
    // would remain under the new ones.
    canvas->clear();
    // A plate above the limit in either direction gets a title and axes but no shapes.
    if (plate_width <= kLargestDrawnPlate && plate_height <= kLargestDrawnPlate) {
        draw_plate_and_holes(canvas);
        draw_critical_path(canvas);
        // The direct paths appear in this drawing only; the dialog shows the critical path alone.
        if (evaluation) {
            for (const core::HoleColumn& c : evaluation->columns)
                canvas->add_path(path_xs(c.points), path_ys(c.points), Qt::magenta, kPathWidth, Qt::DashLine,
                                 tr2("Direct Path Column ", "مسیر مستقیم ستون ") + QString::number(c.number));
        }
    }
    finish_view(canvas, tr2("Plate with Holes, Critical and Direct Paths",
                            "صفحه با سوراخ\u200cها، مسیرهای بحرانی و مستقیم"));
}

void SteelTensionPathAnalysis_GA::show_critical_path()
{
    guarded([this] {
        // Either kind of result is enough to open the dialog. With direct columns but no critical
        // path it shows just the plate and its holes.
        const bool has_path = evaluation && !evaluation->critical_path.empty();
        const bool has_direct = evaluation && !evaluation->columns.empty();
        if (!has_path && !has_direct) {
            error_box(t("error_calculate_first"));
            return;
        }
        // The window is the dialog's parent, so Qt deletes the dialog with the window at the
        // latest.
        auto* dialog = new CriticalPathDialog(this);
        if (plate_width <= kLargestDrawnPlate && plate_height <= kLargestDrawnPlate) {
            draw_plate_and_holes(dialog->canvas);
            draw_critical_path(dialog->canvas);
        }
        // Same ranges and scaling as the main drawing, so the two pictures can be compared
        // directly.
        finish_view(dialog->canvas, tr2("Critical Path", "مسیر بحرانی"));
        run_window_dialog(dialog, this);
        // Explains why a path that exists is absent from the picture. Without a critical path
        // there is nothing to warn about.
        if (has_path && !critical_path_drawable()) warning_box(t("warning_invalid_path"));
    });
}

}  // namespace kelvaron::calc::tension::steel_tension_path_analysis_ga

// Stands outside the namespace, hence the full class name. The folder given here is the same
// "Tension" as folder_path in the configuration.
KELVARON_REGISTER_WINDOW("Tension", "SteelTensionPathAnalysis_GA", "SteelTensionPathAnalysis_GA",
                         kelvaron::calc::tension::steel_tension_path_analysis_ga::SteelTensionPathAnalysis_GA)

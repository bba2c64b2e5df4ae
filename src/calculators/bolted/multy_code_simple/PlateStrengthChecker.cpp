/*
 * Computes the tensile strength of a bolted plate and draws the plate with its holes and sections.
 * Plate values and holes arrive through the constructor; the six numbers can then be retyped,
 * while the holes, their allowance and the force direction have no field. Calculate tests the
 * typed numbers, passes them with the stored holes to the core evaluation, and keeps the numbers
 * in `plate` and the outcome in `evaluation`. Table rows, summary and drawing come from these two
 * members, so they must describe the same calculation. Before the first one, `evaluation` is empty
 * and only the plate and its holes are drawn.
 */
#include "calculators/bolted/multy_code_simple/PlateStrengthChecker.h"

#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "calculators/tension/path_coordinates.h"
#include "core/common/numbers.h"
#include "framework/chart/chart_view.h"
#include "framework/registry.h"

namespace kelvaron::calc::bolted::multy_code_simple {

// Returns a fresh configuration by value, so each window can override single settings on its copy
// without touching the other's.
ui::WindowConfig folder_config(const QRect& geometry)
{
    ui::WindowConfig c;
    c.folder_path = "Connection/Bolt/MultyCode-simple";
    c.language_items = ui::LanguageItems::PersianEnglish;
    c.geometry = geometry;
    c.font_family = "Vazirmatn";
    c.font_size = 12;
    c.tab_font_size = 12;
    c.flow = ui::Flow::NoExport;
    c.loader = ui::PictureLoader::None;
    auto& l = c.layout;
    l.frame = ui::Frame::ThreePanelsOwnMiddle;
    l.spacing = ui::Spacing::Compact;
    l.table_width = 0;
    l.initial_rows = 1;
    return c;
}

}  // namespace kelvaron::calc::bolted::multy_code_simple

namespace kelvaron::calc::bolted::multy_code_simple::plate_strength_checker {

namespace core = ::kelvaron::bolted;
using namespace kelvaron::ui;
using kelvaron::calc::tension::path_xs;
using kelvaron::calc::tension::path_ys;

namespace {

// Also used to set the axis ranges in plot_plate(), on all four sides.
constexpr double kDrawingMargin = 10.0;  // mm around the plate
constexpr double kSectionWidth = 1.5;
constexpr double kGoverningWidth = 2.5;
constexpr int kHoleLabelSize = 10;
// The typing range of every field (an empty field or a 0 still stands).
constexpr double kLeastTyped = 0.01, kMostTyped = 1000000.0;
constexpr int kTypedDecimals = 2;

WindowConfig checker_config()
{
    WindowConfig c = folder_config(QRect(150, 150, 1100, 620));
    c.language_row = false;  // one toggle button instead
    c.ending = WindowEnding::NotShown;
    c.option_refresh = OptionRefresh::ValidationOnly;
    // Both flags go with check_at_calculate() and compute(), which ignore the Inputs they are
    // given and read the line edits through typed().
    c.checks_at_press = true;
    c.fields_read_by_compute = true;
    auto& l = c.layout;
    l.tab_page = false;
    l.panel_widths = {300, 360, 420};
    l.panel_stretch = {0, 2, 3};
    l.label_column_width = 150;
    l.field_column_width = 110;
    l.field_max_width = 120;
    l.row_height = 34;
    l.column_widths = {150, 100, 100, 100};
    l.fit_columns = {0, 1, 2, 3};
    return c;
}

// Places marked {} are filled by position, so both languages of a text need the same number of
// places in the same order of meaning.
void add_texts(TextTable& t)
{
    t.add("window_title", "Plate Strength Checker", "بررسی مقاومت صفحه");
    t.add("calculate_button", "Calculate", "محاسبه");
    t.add("result_label", "Click Calculate to compute plate strength.",
          "برای محاسبه ظرفیت ورق، روی محاسبه کلیک کنید.");
    t.add("results_label", "", "");
    t.add("table_headers", QStringList{"Path Type", "Net Area (mm²)", "Gross Area (mm²)", "Correction Term (mm)"},
          QStringList{"نوع مسیر", "مساحت خالص (mm²)", "مساحت ناخالص (mm²)", "اصلاح (mm)"});
    t.add("invalid_input", "Please enter a valid positive number for \"{}\".",
          "لطفاً مقدار معتبر و مثبت برای \"{}\" وارد کنید.");
    t.add("ga_error", "Error in Genetic Algorithm: {}", "خطا در الگوریتم ژنتیک: {}");
    // The button offers the other language.
    t.add("lang_button", "تغییر به فارسی", "Switch to English");
    t.add("hole_list", "Hole {}: x={}, y={}, db={} mm", "سوراخ {}: x={}, y={}, قطر={} mm");
    // A hole deducted at its nominal width plus the allowance.
    t.add("hole_list_allowance", "Hole {}: x={}, y={}, d = {} + {} = {} mm", "سوراخ {}: x={}, y={}, d = {} + {} = {} mm");
    t.add("plot_title", "Plate with Holes and Direct Paths", "Plate with Holes and Direct Paths");
    t.add("error_result_not_finite", "The plate values are too large to compute the strength.",
          "مقادیر صفحه برای محاسبه مقاومت بیش از حد بزرگ است.");
    t.add("error_force_along_z", "The plate tension check needs a force in the plate's plane (X or Y).",
          "بررسی کشش صفحه به نیرویی در صفحه ورق (X یا Y) نیاز دارد.");
}

// Fills one {} per value from left to right, searching from the start each time: the hole_list
// text with "1", "20", "25", "20" becomes "Hole 1: x=20, y=25, db=20 mm". Surplus values are
// dropped at the first miss and surplus places stay in the text. A value containing {} itself
// would be hit by the next one, so pass plain numbers.
QString fill_all(QString text, const QStringList& values)
{
    for (const QString& v : values) {
        const int at = text.indexOf("{}");
        if (at < 0) break;
        text.replace(at, 2, v);
    }
    return text;
}

}  // namespace

// Sets only the holes. The rest comes from the member defaults of PlateValues, so changing a
// default there changes the sample too.
PlateValues sample_plate()
{
    PlateValues v;
    v.holes = {{20.0, 25.0, 20.0}, {80.0, 25.0, 20.0}};
    return v;
}

PlateStrengthChecker::PlateStrengthChecker() : PlateStrengthChecker(sample_plate(), nullptr) {}

PlateStrengthChecker::PlateStrengthChecker(PlateValues values, QWidget* parent)
    : CalculatorWindow(checker_config(), parent), plate(std::move(values))
{
    // A QWidget with a parent is normally embedded in it; Qt::Window makes it a top-level window
    // that the parent still owns and deletes.
    if (parent) setWindowFlag(Qt::Window, true);
    // Kept in a member so that another searcher can be put in its place; compute() runs whichever
    // is stored. The random source is shared by the process, so repeating Calculate on the same
    // plate need not find the same path.
    path_search = [](const std::vector<core::PlateHole>& holes, double t, double h) {
        return core::genetic_path_search(holes, t, h, optimise::process_random());
    };
    add_texts(texts);
    declare();
    lang_button = add_button("lang_button");
    // Called from this constructor's body because virtual calls here already reach this class's
    // overrides, such as fill_panel(); from the base constructor they would not. Texts, fields and
    // the button are declared before it, and the code that needs their line edits follows it.
    build();
    connect(lang_button, &QPushButton::clicked, this, &PlateStrengthChecker::toggle_language);
    // Calculate keeps the house accent; the language button is blue, dark
    // enough under white text (at least 4.5 : 1).
    lang_button->setStyleSheet("QPushButton { background-color: #2563EB; color: white; }");
    results_label->hide();
    // The two arrays are paired by index: a new field needs its value at the same position in
    // both, and the loop's bound raised.
    const NumberField fields[] = {width_field, height_field, thickness_field, fy_field, fu_field, tu_field};
    const double numbers[] = {plate.width, plate.height, plate.thickness, plate.fy, plate.fu, plate.tu};
    for (int i = 0; i < 6; ++i) {
        // The line edit is the validator's parent and so deletes it.
        auto* validator = new QDoubleValidator(kLeastTyped, kMostTyped, kTypedDecimals, edit(fields[i]));
        validator->setNotation(QDoubleValidator::StandardNotation);
        // Fixes the decimal sign as a point whatever the system's locale, in step with typed(),
        // which takes no comma.
        validator->setLocale(QLocale::c());
        edit(fields[i])->setValidator(validator);
        // setText() does not run the validator, so a received value outside the typing range or
        // with more decimals is still put in the field.
        edit(fields[i])->setText(QString::fromStdString(format_shortest(numbers[i])));
    }
    refuse("", RefusalShows::BoxOnly);  // the rule's own text where it has one
    plot_plate();
}

// The names matter beyond this method: check_at_calculate() looks up each label under its field's
// name plus "_label", so a renamed field needs its key changed there too.
void PlateStrengthChecker::declare()
{
    width_field = number("width").label("Plate Width (mm)", "عرض صفحه (mm)");
    height_field = number("height").label("Plate Height (mm)", "ارتفاع صفحه (mm)");
    thickness_field = number("thickness").label("Plate Thickness (mm)", "ضخامت صفحه (mm)");
    fy_field = number("fy").label("Yield Strength (MPa)", "مقاومت تسلیم (MPa)");
    fu_field = number("fu").label("Ultimate Strength (MPa)", "مقاومت نهایی (MPa)");
    tu_field = number("tu").label("Tensile Force (kN)", "نیروی کششی (kN)");
}

// Handles two parts, the chart in the middle and the summary with the hole list below the results,
// and adds nothing for others. The widgets made here are the ones plot_plate() and calculated()
// write to.
void PlateStrengthChecker::fill_panel(PanelPart part, QVBoxLayout* layout)
{
    if (part == PanelPart::Middle) {
        canvas = new ChartView(middle_panel);
        canvas->setObjectName("canvas");
        canvas->toolbar->hide();  // embedded without toolbar
        canvas->setMinimumSize(320, 260);
        layout->addWidget(canvas, 1);
        return;
    }
    if (part != PanelPart::BelowResults) return;
    result_text = new QLabel(right_panel);
    result_text->setObjectName("result_label");
    result_text->setWordWrap(true);
    result_text->setAlignment(Qt::AlignCenter);
    result_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_by_key(result_text, "result_label");  // a calculation's summary until the next switch
    layout->addWidget(result_text);
    hole_list = new QListWidget(right_panel);
    hole_list->setObjectName("hole_list");
    hole_list->setMaximumHeight(110);
    // A function is handed over instead of finished lines, so that the lines can be produced again
    // from the current texts and holes.
    lines_by_state(hole_list, [this] { return hole_lines(); });
    layout->addWidget(hole_list);
}

// Index 0 is Persian and 1 English, the order of LanguageItems::PersianEnglish.
void PlateStrengthChecker::toggle_language() { change_language(language == "fa" ? 1 : 0); }

QStringList PlateStrengthChecker::hole_lines() const
{
    QStringList lines;
    for (std::size_t i = 0; i < plate.holes.size(); ++i) {
        const core::PlateHole& h = plate.holes[i];
        // h.d already includes the allowance, so the nominal width is found by subtraction: d = 22
        // with an allowance of 2 is listed as 20 + 2 = 22. Without an allowance d is shown as it
        // stands.
        if (plate.hole_allowance > 0.0) {
            lines << fill_all(t("hole_list_allowance"), {QString::number(i + 1), num(h.x), num(h.y),
                                                         num(h.d - plate.hole_allowance), num(plate.hole_allowance),
                                                         num(h.d)});
        } else {
            lines << fill_all(t("hole_list"), {QString::number(i + 1), num(h.x), num(h.y), num(h.d)});
        }
    }
    return lines;
}

std::optional<double> PlateStrengthChecker::typed(NumberField field) const
{
    // One reading of a number in every window: a comma is neither a decimal
    // point nor a thousands separator ("1,500" is no number).
    return read_number(edit(field)->text().toStdString());
}

void PlateStrengthChecker::check_at_calculate(const Inputs&) const
{
    // The order decides which field is named when several are wrong, since the first failure
    // throws.
    const std::pair<NumberField, const char*> order[] = {
        {width_field, "width_label"}, {height_field, "height_label"}, {thickness_field, "thickness_label"},
        {fy_field, "fy_label"},       {fu_field, "fu_label"},         {tu_field, "tu_label"}};
    for (const auto& [field, label_key] : order) {
        const auto v = typed(field);
        // Written as !(v > 0) so that a NaN is refused as well, which v <= 0 would let pass.
        // Passing this test is what allows compute() to dereference typed() without asking again.
        if (!v || !(*v > 0)) throw Refusal::box_only(fill(t("invalid_input"), t(label_key)));
    }
}

// Gives the governing section the same name as its table row, for the summary and the drawing's
// label. It dereferences `evaluation`, so a calculation must have been stored first.
QString PlateStrengthChecker::section_name() const
{
    const auto& r = *evaluation;
    const QString column = r.force == core::ForceDirection::Y ? "Direct Row " : "Direct Column ";
    switch (r.governing) {
    // Number 1 matches the single row compute() adds when there are no column sections.
    case core::GoverningSection::Gross: return column + "1";
    case core::GoverningSection::DirectColumn: return column + QString::number(r.governing_column);
    case core::GoverningSection::GeneticSearch: return "Critical Path (GA)";
    case core::GoverningSection::LeastChain: return "Critical Path (Exact Search)";
    // Leaves the switch for the name below, which marks a straight section standing in for a
    // failed search.
    case core::GoverningSection::DirectSearchFailed: break;
    }
    return "Direct (GA Failed)";
}

// Relies on check_at_calculate() having accepted the fields, since each typed() is dereferenced
// untested. Holes and force direction come from `plate`, as they cannot be typed here.
std::vector<ResultRow> PlateStrengthChecker::compute(const Inputs&)
{
    core::PlateTensionInput in;
    in.width = *typed(width_field);
    in.height = *typed(height_field);
    in.thickness = *typed(thickness_field);
    in.fy = *typed(fy_field);
    in.fu = *typed(fu_field);
    in.tu = *typed(tu_field);
    in.force = plate.force;
    in.holes = plate.holes;
    core::PlateTensionResult r = core::evaluate_plate_tension(in, path_search);
    // `plate` is updated only once the evaluation has returned. If it throws, `plate` and
    // `evaluation` both keep the previous calculation and the drawing stays consistent.
    plate.width = in.width;
    plate.height = in.height;
    plate.thickness = in.thickness;
    plate.fy = in.fy;
    plate.fu = in.fu;
    plate.tu = in.tu;
    // A failed search is reported and the straight sections stand.
    if (r.search_failed) error_box(fill(t("ga_error"), QString::fromStdString(r.search_failure)));
    // r is emptied by the move, so its failure text has to be read before this line.
    evaluation = std::move(r);
    const auto& e = *evaluation;

    // Row names are English in both languages.
    const QString gross = num(e.gross_area);
    const QString column = e.force == core::ForceDirection::Y ? "Direct Row " : "Direct Column ";
    std::vector<ResultRow> rows;
    // With no column sections the gross area serves as the net area too, so the table still has a
    // row for the straight section.
    if (e.columns.empty()) rows.push_back(plain_row({column + "1", gross, gross, "0"}));
    // Straight sections have no stagger, hence the fixed correction of 0.
    for (const auto& c : e.columns)
        rows.push_back(plain_row({column + QString::number(c.number), num(c.net_area), gross, "0"}));
    // A search that was not run or that failed has no score to show.
    if (e.search_ran && !e.search_failed)
        rows.push_back(plain_row({"Critical Path (GA)", num(e.search.score), gross, num(e.search.correction)}));
    // The exact chain gets a row only if it lies below the search's result or governs. The test of
    // e.least comes first because the row dereferences it.
    if (e.least && (e.least_below_search || e.governing == core::GoverningSection::LeastChain))
        rows.push_back(plain_row({"Critical Path (Exact Search)", num(e.least->net_area), gross,
                                  num(e.least->correction)}));
    return rows;
}

// Runs once compute() has stored its values, so plate.tu is the force just calculated with, and
// the redraw shows the new sections.
void PlateStrengthChecker::calculated()
{
    show_until_switch(result_text, summary(plate.tu));
    plot_plate();
}

// Seven lines in the language of the calculation, then the net area's rule.
QString PlateStrengthChecker::summary(double tu) const
{
    // Needs a stored evaluation. For the sample plate, a straight section through one hole across
    // the 50 mm height gives Ag = 10 * 50 = 500 and An = 10 * (50 - 20) = 300 mm². The printed
    // formulas then give 0.9 * 240 * 500 = 108 kN and 0.75 * 400 * 300 = 90 kN, so rupture sets
    // ΦPn.
    const auto& e = *evaluation;
    const QString status = e.sufficient ? tr2("Sufficient", "کافی") : tr2("Insufficient", "ناکافی");
    QStringList lines;
    lines << tr2("Gross Area (Ag): ", "مساحت ناخالص (Ag): ") + num(e.gross_area) + " mm²";
    lines << tr2("Min Net Area (An): ", "حداقل مساحت خالص (An): ") + num(e.min_an) + " mm² (" + section_name() + ")";
    lines << "ΦPn1 = 0.9 * Fy * Ag: " + num(e.phi_pn1) + " kN";
    lines << "ΦPn2 = 0.75 * Fu * An: " + num(e.phi_pn2) + " kN";
    lines << "ΦPn = min(ΦPn1, ΦPn2): " + num(e.phi_pn) + " kN";
    lines << tr2("Tensile Force (Tu): ", "نیروی کششی (Tu): ") + num(tu) + " kN";
    lines << tr2("Status: ", "وضعیت: ") + status;
    // The net area's rule, with the width each hole deducts.
    lines << (plate.hole_allowance > 0.0
                  ? "An = t * (L - Σ(dh + " + QString::fromStdString(format_plain(plate.hole_allowance)) +
                        ") + Σs²/(4g)), dh: nominal hole"
                  : QString("An = t * (L - Σd + Σs²/(4g))"));
    return lines.join("\n");
}

// Rebuilds the whole drawing from `plate` and `evaluation`, not from the fields: a typed number
// shows only after Calculate. drawn_sections and drawn_governing are cleared and refilled along
// with the chart so that they match it.
void PlateStrengthChecker::plot_plate()
{
    if (!canvas) return;
    canvas->clear();
    drawn_sections.clear();
    drawn_governing.clear();
    const double w = plate.width, h = plate.height;
    canvas->add_rectangle(0.0, 0.0, w, h, QColor("black"), QBrush(QColor("blue")));
    for (std::size_t i = 0; i < plate.holes.size(); ++i) {
        const core::PlateHole& hole = plate.holes[i];
        canvas->add_circle(hole.x, hole.y, hole.d / 2.0, QColor("red"));
        canvas->add_text(hole.x, hole.y, "Hole " + QString::number(i + 1), Qt::AlignCenter, QColor("white"),
                         kHoleLabelSize);
    }
    if (evaluation) {
        for (std::size_t i = 0; i < evaluation->column_paths.size(); ++i) {
            const core::Path& p = evaluation->column_paths[i];
            canvas->add_path(path_xs(p), path_ys(p), QColor("magenta"), kSectionWidth, Qt::DashLine,
                             "Direct Path Column " + QString::number(i + 1));
            drawn_sections.push_back(p);
        }
        // Only a staggered path gets the solid line. When a straight section governs,
        // drawn_governing stays empty and just the dashed sections are shown.
        const bool staggered = evaluation->governing == core::GoverningSection::GeneticSearch ||
                               evaluation->governing == core::GoverningSection::LeastChain;
        if (staggered) {
            drawn_governing = evaluation->governing_path;
            canvas->add_path(path_xs(drawn_governing), path_ys(drawn_governing), QColor("yellow"), kGoverningWidth,
                             Qt::SolidLine, section_name());
        }
    }
    // Equal scaling keeps the holes round. With the margin, a 100 x 50 plate is shown from -10 to
    // 110 in x and from -10 to 60 in y.
    canvas->set_equal_scaling(true);
    canvas->set_x_range(-kDrawingMargin, w + kDrawingMargin);
    canvas->set_y_range(-kDrawingMargin, h + kDrawingMargin);
    canvas->set_grid(true);
    canvas->set_title(t("plot_title"));
    // Comes after the scaling and the ranges, so that the view remembered is the one just set.
    canvas->remember_view();
    canvas->redraw();
}

}  // namespace kelvaron::calc::bolted::multy_code_simple::plate_strength_checker

// A secondary window: no catalogue entry; started by itself it shows the sample plate.
KELVARON_REGISTER_WINDOW("Connection/Bolt/MultyCode-simple", "PlateStrengthChecker", "PlateStrengthChecker",
                         kelvaron::calc::bolted::multy_code_simple::plate_strength_checker::PlateStrengthChecker)

/*
 * Lets the user lay out bolt holes on one plate under an in-plane force, checks spacing and
 * strength in one step, and writes both result tables to a workbook. The constructor declares the
 * fields, builds the window and then starts the hole editor that the base class supplies. A check
 * passes from compute(), which copies the fields into members and keeps the results in checked_
 * and checked_fa_, to calculated(), which fills the strength table, the summary and the drawing
 * from them. The export reads the tables as they stand and uses the kept results only to find
 * which cells may be put into Persian.
 */
#include "calculators/bolted/space_checker/bolt_connection_analyzer/BoltConnectionAnalyzer.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "calculators/bolted/bolt_check_rows.h"
#include "framework/chart/plate_canvas.h"
#include "framework/dialogs.h"
#include "framework/registry.h"
#include "framework/window/further_table.h"
#include "framework/window/table_fit.h"
#include "framework/window/workbook.h"

namespace kelvaron::calc::bolted::space_checker::bolt_connection_analyzer::ui {

namespace core = ::kelvaron::bolted;
namespace rows = ::kelvaron::calc::bolted;
using kelvaron::ui::BoxKind;
using kelvaron::ui::fill;
using kelvaron::ui::PanelPart;
using kelvaron::ui::Refusal;
using kelvaron::ui::TextTable;
using kelvaron::ui::WindowConfig;

namespace {

// A plate of 100 by 50 mm gives L = 0.2 * 50 = 10 mm; taking the smaller side keeps the arrow
// inside the plate in both directions.
constexpr double kArrowShare = 0.2;  // arrow length L = 0.2 min(W, H)

// The order is that of the cells built in spacing_table_rows(); a column moved here must move
// there and in the Persian headers too.
const QStringList kSpacingHeaders{"Check Type", "Status", "Value (mm)", "Requirement", "Condition/Rule"};
// Seven headers for the seven cells that strength_cells() writes, in the same order; kCalcWidths
// has one width for each.
const QStringList kCalcHeaders{"Calculation Type", "Status", "Nominal (kN)", "Design (kN)",
                               "Formula", "Requirement", "Min Strength Type"};

// The strength table's column widths where the panel has room; where it has
// not, the columns share its width and their texts wrap.
const QVector<int> kCalcWidths{100, 70, 70, 70, 140, 140, 120};
// Its calculation names, formulas and requirements show whole where there is room.
const QVector<int> kCalcWholeColumns{0, 4, 5};

// Only settings are gathered here; the fields, texts and widgets come later in the constructor,
// because the base class needs the configuration first.
WindowConfig analyzer_config()
{
    WindowConfig c;
    c.folder_path = "Connection/Bolt/SpaceChecker/BoltConnectionAnalyzer";
    c.language_items = kelvaron::ui::LanguageItems::PersianEnglish;
    c.geometry = QRect(25, 50, 1500, 750);
    c.ending = kelvaron::ui::WindowEnding::ShowMaximized;
    c.flow = kelvaron::ui::Flow::NoExport;
    c.fields_read_by_compute = true;  // the plate's and the bolt's at Calculate, the hole's at Add
    c.loader = kelvaron::ui::PictureLoader::None;
    c.option_refresh = kelvaron::ui::OptionRefresh::ValidationOnly;
    c.options_reset_on_switch = true;
    auto& l = c.layout;
    l.frame = kelvaron::ui::Frame::ThreePanelsOwnMiddle;
    // Three columns of equal stretch; the inputs scroll.
    l.spacing = kelvaron::ui::Spacing::Compact;
    l.panel_stretch = {0, 1, 1};
    l.tab_page = false;
    l.scroll_left_panel = true;
    l.fit_left_panel_width = true;
    l.label_column_width = 150;
    l.field_column_width = 120;
    l.field_max_width = 120;
    // As wide as their items, up to what the three columns leave the inputs
    // on a 1366-pixel screen.
    l.selector_max_width = 255;
    l.selector_fits_content = true;
    l.row_height = 36;
    l.further_buttons_above_calculate = 3;  // Add, Edit, Delete; Check; Export
    // One width for each of the five spacing headers, in their order.
    l.column_widths = {120, 80, 80, 100, 170};
    l.table_width = 0;
    l.initial_rows = 0;
    // Counted from 0, these are the check type, the requirement and the rule, the columns with the
    // longest texts.
    l.fit_columns = {0, 3, 4};
    return c;
}

// The shared texts go in first, then those of this window. The keys given to items_key() and
// label_key elsewhere must match the ones added here or in the shared set.
void add_texts(TextTable& t)
{
    kelvaron::calc::bolted::space_checker::add_hole_plate_texts(t);
    t.add("window_title", "Bolt Connection Analyzer", "تحلیلگر اتصال پیچ");
    t.add("calculate_button", "Check Spacing & Strength", "بررسی فاصله\u200cگذاری و مقاومت");
    t.add("export_excel_button", "Export to Excel", "خروجی به اکسل");
    t.add("table_headers", kSpacingHeaders, QStringList{"نوع بررسی", "وضعیت", "مقدار (mm)", "نیاز", "شرط/قانون"});
    t.add("calc_table_headers", kCalcHeaders,
          QStringList{"نوع محاسبه", "وضعیت", "اسمی (kN)", "طراحی (kN)", "فرمول", "نیاز", "حداقل نوع مقاومت"});
    // The English items are more than labels: compute() hands the chosen English text to the
    // check, so rewording one changes what the check receives. The same holds for the thread
    // statuses.
    t.add("bolt_types", QStringList{"Standard", "High Strength"}, QStringList{"معمولی", "پر مقاومت"});
    t.add("thread_statuses", QStringList{"Threads in Shear Plane", "Threads Excluded from Shear Plane"},
          QStringList{"رزوه\u200cها در صفحه برش", "رزوه\u200cها خارج از صفحه برش"});
    // Named by declare_plate() as the refusal of the plate group. It speaks of strengths as well
    // because the constructor adds fy and fu to that group.
    t.add("error_invalid_plate", "Plate dimensions, thickness, and strengths must be positive!",
          "ابعاد، ضخامت و مقاومت\u200cهای صفحه باید مثبت باشند!");
    t.add("error_invalid_bolt", "Bolt ultimate strength and horizontal force must be positive!",
          "مقاومت نهایی پیچ و نیروی افقی باید مثبت باشند!");
    t.add("error_invalid_diameter", "Nominal bolt diameter must be positive!", "قطر اسمی پیچ باید مثبت باشد!");
    t.add("error_invalid_force_dir", "Horizontal force is not applicable for Z-axis direction!",
          "نیروی افقی برای جهت Z قابل اعمال نیست!");
    t.add("result_spacing_pass", "Spacing check: All distances are within acceptable limits.",
          "بررسی فاصله\u200cگذاری: تمام فاصله\u200cها در محدوده مجاز هستند.");
    t.add("result_spacing_fail", "Spacing check: Failed.", "بررسی فاصله\u200cگذاری: ناموفق.");
    t.add("result_strength_pass", "Strength check: All strengths sufficient.",
          "بررسی مقاومت: تمام مقاومت\u200cها کافی هستند.");
    t.add("result_strength_fail", "Strength check: Failed.", "بررسی مقاومت: ناموفق.");
    t.add("export_success", "Data successfully exported to %s.", "داده\u200cها با موفقیت به فایل %s خروجی شدند.");
    t.add("export_cancelled", "Export to Excel cancelled.", "خروجی به اکسل لغو شد.");
    t.add("export_failed", "Error saving file: {}", "خطا در ذخیره فایل: {}");
}

// A cell without an item gives an empty string, so the row has as many entries as the table has
// columns and later texts do not slip to the left.
QStringList cells_of(const QTableWidget* table, int row)
{
    QStringList out;
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem* item = table->item(row, c);
        out << (item ? item->text() : QString());
    }
    return out;
}

std::vector<QStringList> rows_of(const QTableWidget* table)
{
    std::vector<QStringList> out;
    for (int r = 0; r < table->rowCount(); ++r) out.push_back(cells_of(table, r));
    return out;
}

// Turns the strength rows into plain cells in header order. The table and the export both use it,
// so that a cell on screen can be compared with the text the check produced.
std::vector<QStringList> strength_cells(const std::vector<rows::StrengthRow>& rows)
{
    std::vector<QStringList> out;
    for (const rows::StrengthRow& s : rows)
        out.push_back(QStringList{QString::fromStdString(s.calculation), QString::fromStdString(s.status),
                                  QString::fromStdString(s.nominal), QString::fromStdString(s.design),
                                  QString::fromStdString(s.formula), QString::fromStdString(s.requirement),
                                  QString::fromStdString(s.governing)});
    return out;
}

// The cells that still read as the check wrote them in English take the
// check's Persian wording; the others are kept.
void persian_where_unedited(std::vector<QStringList>& shown, const std::vector<QStringList>& english,
                            const std::vector<QStringList>& persian)
{
    // The comparison goes by position, so it makes sense only while the three tables have the same
    // number of rows; otherwise the shown cells stay as they are. With equal counts, a cell
    // reading exactly as its English counterpart is replaced, while one the user changed by even a
    // character is kept.
    if (english.size() != shown.size() || persian.size() != shown.size()) return;
    for (std::size_t r = 0; r < shown.size(); ++r)
        for (int c = 0; c < shown[r].size(); ++c)
            if (c < english[r].size() && c < persian[r].size() && shown[r][c] == english[r][c])
                shown[r][c] = persian[r][c];
}


}  // namespace

// The order matters: the texts and fields are declared first, build() follows, and only then are
// widgets such as results_table and the combo boxes used. The tag "db=" stands before the diameter
// in the lines of the hole list.
BoltConnectionAnalyzer::BoltConnectionAnalyzer() : HolePlateWindow(analyzer_config(), "db=")
{
    add_texts(texts);
    declare_plate();
    fy_edit = number("fy").label("Plate Yield Strength (MPa):", "مقاومت تسلیم صفحه (MPa):").starts("240");
    fu_edit = number("fu").label("Plate Ultimate Strength (MPa):", "مقاومت نهایی صفحه (MPa):").starts("400");
    // fy and fu join the first stored group, which declare_plate() has just pushed. They are
    // therefore tested along with the plate's sizes, both at Calculate and when a hole is read, so
    // a hole is not accepted while either strength is unreadable or not positive.
    stored.front().fields.insert(stored.front().fields.end(), {{fy_edit, &fy}, {fu_edit, &fu}});
    bolt_fu_edit = number("bolt_fu").label("Bolt Ultimate Strength (MPa):", "مقاومت نهایی پیچ (MPa):").starts("1000");
    bolt_type = option("bolt_type").label("Bolt Type:", "نوع پیچ:").items_key("bolt_types");
    connection_type = option("connection_type").label("Connection Type:", "نوع اتصال:").items_key("connection_types");
    environment_type =
        option("environment_type").label("Environment Type:", "نوع محیط:").items_key("environment_types");
    edge_type = option("edge_type").label("Edge Type:", "نوع لبه:").items_key("edge_types");
    // The diameter is declared here and not in declare_hole_fields(), yet read_hole() reads it, so
    // it must exist before the editor is used.
    hole_diameter = number("hole_diameter").label("Nominal Bolt Diameter (mm):", "قطر اسمی پیچ (mm):").starts("16");
    declare_hole_fields();
    thread_status = option("thread_status").label("Thread Status:", "وضعیت رزوه\u200cها:").items_key("thread_statuses");
    horizontal_force_edit =
        number("horizontal_force").label("Horizontal Force (kN):", "نیروی افقی (kN):").starts("100");
    // This second group is tested and stored only at Calculate, since reading a hole takes the
    // first group alone. A changed force thus shows in the drawing only after the next
    // calculation.
    stored.push_back({{{bolt_fu_edit, &bolt_fu}, {horizontal_force_edit, &horizontal_force}}, "error_invalid_bolt"});
    // chosen_force() goes by position, so the items must stay in the order X, Y, Z.
    declare_force_direction({"X-axis", "Y-axis", "Z-axis"}, {"محور X", "محور Y", "محور Z"});
    declare_editor_buttons();
    export_excel_button = add_button("export_excel_button");
    build();
    // A second name for the base's table, not a second widget; it is set after build() because it
    // copies the pointer as it is at that moment.
    spacing_table = results_table;
    results_label->setWordWrap(true);  // the summary of a check is long
    // Index 1 is "Threads Excluded from Shear Plane", the starting choice.
    combo(thread_status)->setCurrentIndex(1);
    connect(export_excel_button, &QPushButton::clicked, this, &BoltConnectionAnalyzer::export_to_excel);
    export_excel_button->setStyleSheet("QPushButton { background-color: #C81E1E; color: white; font-weight: bold; }");
    // Comes last, as it draws the plate for the first time and lets option changes act on the hole
    // editor.
    finish_editor();
}

// Adds the strength table under the results and does nothing for the other parts of the panels.
void BoltConnectionAnalyzer::fill_panel(PanelPart part, QVBoxLayout* layout)
{
    if (part != PanelPart::BelowResults) return;
    // Its columns share the panel's width as the spacing table's do; the
    // calculation names, formulas and requirements show whole where there is room.
    calc_table = kelvaron::ui::further_table(right_panel, "calc_table", tl("calc_table_headers"), kCalcWidths, false);
    kelvaron::ui::FittedTable::attach(calc_table, kCalcWidths, kCalcWholeColumns);
    headers_by_key(calc_table, "calc_table_headers");
    layout->addWidget(calc_table, 1);
}

// Stores the inputs, runs the check and returns the spacing rows; the strength rows wait in
// checked_ for calculated(). A refusal leaves by exception, before checked_ is replaced, so the
// results of the last successful check remain.
std::vector<kelvaron::ui::ResultRow> BoltConnectionAnalyzer::compute(const kelvaron::ui::Inputs& in)
{
    // Must precede the copying below, which reads the members and not the fields.
    take_stored(in);
    // Z can be chosen and drawn, but the force here acts in the plane of the plate, so only X and
    // Y go on to the check.
    if (chosen_force() == core::ForceDirection::Z) throw Refusal::box_only(t("error_invalid_force_dir"));
    rows::FunctionalCheckArguments a;
    // The records are turned into the check's own form, with type and orientation as text; the
    // list keeps its order, so hole numbers agree with those on screen.
    for (const core::HoleRecord& h : holes)
        a.holes.push_back({h.x, h.y, h.db, rows::hole_type_text(h.type), rows::slot_orientation_text(h.orientation)});
    a.plate_width = plate_width;
    a.plate_height = plate_height;
    a.plate_thickness = plate_thickness;
    a.fy = fy;
    a.fu = fu;
    a.bolt_fu = bolt_fu;
    a.horizontal_force = horizontal_force;
    a.force_dir = rows::force_direction_text(chosen_force());
    // The English item is passed whatever the window's language, so switching to Persian does not
    // alter the arguments of the check.
    a.bolt_type = chosen_item(bolt_type).en.toStdString();
    a.thread_status = chosen_item(thread_status).en.toStdString();
    a.connection_type = chosen_item(connection_type).en.toStdString();
    a.environment = chosen_item(environment_type).en.toStdString();
    a.edge_type = chosen_item(edge_type).en.toStdString();
    // This run gives the English results, which serve for the tables and as the reference for the
    // export. The check reports a refusal through its error text; it is then run again with the
    // same arguments just to get that text in the window's language.
    const rows::FunctionalCheckMap r = rows::check_spacing_and_strength(a, core::FunctionalForm::Lean);
    if (!r.error.empty()) {
        // The refusal in the window's language.
        const rows::RowLanguage shown = language == "fa" ? rows::RowLanguage::Persian : rows::RowLanguage::English;
        throw Refusal::box_only(
            QString::fromStdString(rows::check_spacing_and_strength(a, core::FunctionalForm::Lean, shown).error));
    }
    checked_ = r;
    // The same arguments once more, for the Persian wording alone. Both results must come from one
    // set of inputs, because the export pairs their cells by row and column.
    checked_fa_ = rows::check_spacing_and_strength(a, core::FunctionalForm::Lean, rows::RowLanguage::Persian);
    return spacing_table_rows(r.spacing_data);
}

// Works from checked_, so compute() must have succeeded before it. The two verdicts are
// independent: spacing may fail while strength passes, and the summary then says both.
void BoltConnectionAnalyzer::calculated()
{
    const rows::FunctionalCheckMap& r = checked_;
    kelvaron::ui::show_further_rows(calc_table, strength_cells(r.calc_data));
    // Where the check gives no least strength, value_or() shows it as 0 kN.
    results_label->setText(t(r.spacing_failed ? "result_spacing_fail" : "result_spacing_pass") + " " +
                           t(r.strength_failed ? "result_strength_fail" : "result_strength_pass") +
                           " F_h = " + num(horizontal_force) + " kN, F_h/n = " + num(r.force_per_bolt) +
                           " kN, Min strength: " + num(r.overall_min_strength.value_or(0.0)) + " kN (Hole " +
                           QString::number(r.overall_min_hole) + ", " +
                           QString::fromStdString(r.overall_min_type) + ").");
    plot_plate();
}

// Writes what the tables hold now, including cells edited by hand, and does not run the check
// again. Each way out, whether cancelled, failed or done, ends with a message.
void BoltConnectionAnalyzer::export_to_excel()
{
    const QString path = kelvaron::ui::get_save_file_name(this, "Save Excel File", QString(), "Excel Files (*.xlsx)");
    // An empty path means the dialog was closed without a choice, which is reported as a
    // cancellation and not as an error.
    if (path.isEmpty()) {
        kelvaron::ui::show_message(this, BoxKind::Information, "Export Status", t("export_cancelled"));
        return;
    }
    // The header rows in the language of the moment, as the tables show them;
    // the sheet names stay English in both languages.
    // Saved in Persian, each cell as the check wrote it takes its Persian
    // wording; a cell the user edited is written as it now reads.
    std::vector<QStringList> spacing_cells = rows_of(spacing_table), calc_cells = rows_of(calc_table);
    // The tables hold the English wording of the check, so only a Persian export needs cells
    // exchanged.
    if (language == "fa") {
        std::vector<QStringList> spacing_en, spacing_fa;
        // The rows are rebuilt by the same function that filled the table, so an untouched cell
        // compares equal to its English source.
        for (const kelvaron::ui::ResultRow& r : spacing_table_rows(checked_.spacing_data)) spacing_en.push_back(r.cells);
        for (const kelvaron::ui::ResultRow& r : spacing_table_rows(checked_fa_.spacing_data)) spacing_fa.push_back(r.cells);
        persian_where_unedited(spacing_cells, spacing_en, spacing_fa);
        persian_where_unedited(calc_cells, strength_cells(checked_.calc_data), strength_cells(checked_fa_.calc_data));
    }
    std::vector<kelvaron::ui::Sheet> sheets{{"Spacing Checks", tl("table_headers"), spacing_cells, {}},
                                            {"Strength Calculations", tl("calc_table_headers"), calc_cells, {}}};
    // A returned value means failure and carries its own text in the window's language; an empty
    // result means the workbook was written.
    if (const auto failure = kelvaron::ui::write_workbook(path, sheets)) {
        kelvaron::ui::show_message(this, BoxKind::Critical, "Export Status", fill(t("export_failed"), failure->text(language)));
        return;
    }
    kelvaron::ui::show_message(this, BoxKind::Information, "Export Status", fill(t("export_success"), kelvaron::ui::embedded(t("export_success"), kelvaron::ui::shown_path(path))));
}

// Draws one hole in plate coordinates, sized from its bolt diameter; plot_plate() calls it for
// each record in the list.
void BoltConnectionAnalyzer::draw_hole(const core::HoleRecord& h, int number)
{
    const core::HoleSizes sizes = core::hole_dimensions(h.db);
    const QPointF at(h.x, h.y);
    switch (h.type) {
    case core::HoleType::Standard: plate_canvas->add_circle(at, sizes.standard, QColor("red"), 1.0); break;
    case core::HoleType::Oversized: plate_canvas->add_circle(at, sizes.oversized, QColor("orange"), 2.0); break;
    case core::HoleType::ShortSlotted:
    case core::HoleType::LongSlotted: {
        const core::SlotSize slot = h.type == core::HoleType::ShortSlotted ? sizes.short_slot : sizes.long_slot;
        const bool along_x = h.orientation == core::SlotOrientation::Horizontal;
        // The slot's length lies along the force of its orientation: a horizontal slot 22 long and
        // 18 wide, centred at (50, 25), spans 22 in x and 18 in y, so its rectangle starts at (39,
        // 16). An orientation other than Horizontal puts the length along y.
        const double across_x = along_x ? slot.length : slot.width, across_y = along_x ? slot.width : slot.length;
        plate_canvas->add_rectangle(QRectF(h.x - across_x / 2, h.y - across_y / 2, across_x, across_y),
                                    QColor(Qt::transparent), QColor("red"), 1.0);
        break;
    }
    }
    // The label starts half a bolt diameter to the right of the centre: for a 16 mm bolt at x = 50
    // it begins at x = 58. The number is the one shown in the hole list.
    plate_canvas->add_text(QPointF(h.x + h.db / 2, h.y), QString("Hole %1").arg(number), QColor("white"), 10,
                           Qt::AlignLeft | Qt::AlignVCenter);
}

void BoltConnectionAnalyzer::draw_force()
{
    const double W = plate_width, H = plate_height;
    // Taken from the stored sizes, not the field texts, so the arrow fits the plate drawn with it.
    const double L = kArrowShare * std::min(W, H);
    const QString force = num(horizontal_force) + " kN";
    switch (chosen_force()) {
    case core::ForceDirection::X:
        // Centred on the plate: at 100 by 50 mm, L is 10 and the arrow runs from (45, 25) to (55,
        // 25). For Y it runs from (50, 20) to (50, 30).
        plate_canvas->add_arrow({W / 2 - L / 2, H / 2}, {W / 2 + L / 2, H / 2}, QColor("yellow"), 2.0);
        break;
    case core::ForceDirection::Y:
        plate_canvas->add_arrow({W / 2, H / 2 - L / 2}, {W / 2, H / 2 + L / 2}, QColor("yellow"), 2.0);
        break;
    case core::ForceDirection::Z:
        // A force normal to the plate has no direction to show in the drawing, so a circle at the
        // centre stands for it. This case returns early because it writes its own F_z label.
        plate_canvas->add_circle({W / 2, H / 2}, L / 2, QColor("yellow"), 2.0, true);
        plate_canvas->add_text({W / 2, H / 2}, "F_z = " + force, QColor("yellow"), 12, Qt::AlignCenter);
        return;
    }
    // Reached for X and Y only; a quarter of L above the middle puts the text at y = 27.5 on a 100
    // by 50 mm plate.
    plate_canvas->add_text({W / 2, H / 2 + L / 4}, "F_h = " + force, QColor("yellow"), 10, Qt::AlignCenter);
}

}  // namespace kelvaron::calc::bolted::space_checker::bolt_connection_analyzer::ui

// No catalogue entry: the unit runs only when started by itself.
KELVARON_REGISTER_WINDOW("Connection/Bolt/SpaceChecker/BoltConnectionAnalyzer", "ui", "BoltConnectionAnalyzer",
                         kelvaron::calc::bolted::space_checker::bolt_connection_analyzer::ui::BoltConnectionAnalyzer)

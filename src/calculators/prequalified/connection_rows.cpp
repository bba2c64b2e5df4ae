/*
 * Provides what the prequalified connection windows share: their configuration, common texts, the
 * turning of core check rows into table cells, and refusals that leave the table standing. A
 * window passes a core row and its own text table to check_cells, which finds the texts by key and
 * fills numbers, status and operands into nine cells. Those cells, once held as the result, are
 * also what export_sheets writes. The column order is therefore shared by the row builder, the
 * column widths and the headers.
 */
#include "calculators/prequalified/connection_rows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

#include "calculators/seismic/seismic_texts.h"
#include "core/common/numbers.h"

namespace kelvaron::calc::prequalified {

namespace {

// Two decimals in scientific form: 12345.678 becomes 1.23e+04. The value passes through
// require_finite before it is formatted.
QString exponent(double v)
{
    return QString::fromStdString(fmt::format("{:.2e}", require_finite(v, Quantity::Result)));
}

// kDash and kExponent are markers passed in place of a number of decimals, so they are tested
// before the value reaches format_fixed.
QString number_cell(double v, int decimals)
{
    if (decimals == kDash) return calc::seismic::kNoValue;
    if (decimals == kExponent) return exponent(v);
    return QString::fromStdString(format_fixed(v, decimals));
}

// The first entry with the key wins. A core row without texts is a mismatch between the check and
// the window's table, and it throws rather than leaving a gap in the results.
const ConnectionRowText& row_text(const std::vector<ConnectionRowText>& table, const std::string& key)
{
    for (const ConnectionRowText& t : table)
        if (key == t.key) return t;
    throw std::out_of_range("no texts for the row " + key);
}

QStringList connection_row_cells(const ::kelvaron::seismic::DesignCheckRow& row, const ConnectionRowText& text,
                                 const QString& parameter, const QString& language)
{
    using calc::seismic::cell_in;
    // A literal text wins even when the row has a design value. The dash case also covers a row
    // without one, so the optional is read only when it is filled.
    QString design;
    if (text.design == kLiteral) design = text.design_text;
    else if (text.design == kDash || !row.design) design = calc::seismic::kNoValue;
    else design = number_cell(*row.design, text.design);
    // The name stands twice, in cells 0 and 7, so that a window can extend the second and keep the
    // first short. It arrives already translated, while the other texts go through cell_in. The
    // formula is filled as well as the values, because it may hold slots too, such as a factor
    // chosen by the check.
    return {parameter,
            number_cell(row.nominal, text.nominal),
            cell_in(language, design),
            text.unit,
            cell_in(language, status_text(row, text)),
            cell_in(language, fill_values(text.formula, row.operands)),
            cell_in(language, fill_values(text.values, row.operands)),
            parameter,
            cell_in(language, text.reference)};
}

QString connection_tab_style()
{
    // Narrow sides: the seven captions of the end plate stand whole in one row
    // beside the picture and the results on a 1366-pixel screen.
    return "QTabBar::tab { background-color: #F8FAFC; color: #111827; padding: 8px 5px; border: 1px solid #D1D5DB; "
           "border-bottom: none; border-top-left-radius: 6px; border-top-right-radius: 6px; margin-right: 2px; }\n"
           "QTabBar::tab:selected { background-color: #047857; color: #FFFFFF; }\n"
           "QTabBar::tab:hover:!selected { background-color: #E2E8F0; }";
}

// Copies the held cells as they are, without computing again. With no rows the sheet has its
// headers only.
std::vector<ui::Sheet> connection_sheets(const ui::HeldResult& held, const QStringList& headers)
{
    ui::Sheet s;
    s.name = "Sheet1";
    s.headers = headers;
    for (const ui::ResultRow& r : held.rows) s.rows.push_back(r.cells);
    return {s};
}

}  // namespace

// For "{0:e} / {1:2}" and the operands 12345.678 and 2.5, the first pass gives "1.23e+04 / {1:2}"
// and leaves the second slot to fill_operands. The pattern is static, so it is built once.
QString fill_values(const QString& pattern, const std::vector<double>& operands)
{
    // The exponent slots first; the others as the seismic rows fill them.
    static const QRegularExpression slot("\\{(\\d+):e\\}");
    const QString out = calc::seismic::fill_slots(pattern, slot, operands,
                                                  [](double v, const QRegularExpressionMatch&) { return exponent(v); });
    return calc::seismic::fill_operands(out, operands);
}

// A row that checks nothing has no status and shows the no-value mark. A failed check reads NG, or
// Warning where the row's texts mark it as advisory.
QString status_text(const ::kelvaron::seismic::DesignCheckRow& row, const ConnectionRowText& text)
{
    if (!row.status) return calc::seismic::kNoValue;
    if (*row.status == ::kelvaron::seismic::CheckStatus::Ok) return "OK";
    return text.advisory ? "Warning" : "NG";
}


// The picture flag has to change the loader, the frame, the panel widths and the stretch together,
// since the width and stretch lists need one entry per panel.
ui::WindowConfig connection_config(const QString& folder_path, const QStringList& tabs, bool picture)
{
    ui::WindowConfig c;
    c.folder_path = folder_path;
    c.language_items = ui::LanguageItems::PersianEnglish;
    c.font_size = 12;
    c.flow = ui::Flow::HeldTable;
    c.language_items_follow = true;  // the selector names its items in the current language
    c.option_refresh = ui::OptionRefresh::FieldsOnly;
    c.refusal_keeps_table = true;  // a refused field: its box only, the table stays
    c.save.title_en = "Save Excel File";
    c.save.propose_name = false;
    c.save.no_result_critical = false;
    c.save.cancel_title_en = "Info";
    c.save.cancel_title_fa = "اطلاعات";
    c.loader = picture ? ui::PictureLoader::Reporting : ui::PictureLoader::None;
    ui::Layout& l = c.layout;
    l.frame = picture ? ui::Frame::ThreePanels : ui::Frame::TwoPanels;
    l.spacing = ui::Spacing::Compact;
    l.tab_page = false;
    l.field_tabs = tabs;
    l.labels = ui::LabelPlacement::Beside;
    l.label_column_width = 220;
    l.field_column_width = 150;
    l.field_min_width = 0;  // the fields take 150 where the panel has room and narrow where it has not
    l.sized_rows = 0;
    l.row_height = 0;
    l.buttons = ui::ButtonPlacement::RowBelow;
    l.stretch_below_fields = true;
    l.panel_widths = picture ? QVector<int>{400, 300, 400} : QVector<int>{400, 400};
    // Only the last panel has a stretch, so extra window width goes to it.
    l.panel_stretch = picture ? QVector<int>{0, 0, 1} : QVector<int>{0, 1};
    l.picture_frame = QSize(300, 400);
    l.picture_least_width = 150;  // where the screen is narrow the picture shares its width
    // Nine widths for the nine cells of a row; a new column needs an entry here, in fit_columns
    // and in the headers.
    l.column_widths = {150, 100, 100, 50, 50, 150, 200, 200, 100};
    l.fit_columns = {0, 1, 2, 3, 4, 5, 6, 7, 8};  // headers and numbers never cut
    l.table_width = 0;
    l.initial_rows = 0;
    return c;
}

void add_connection_texts(ui::TextTable& t)
{
    calc::seismic::add_design_check_headers(t, "table_headers");
    t.add("error_invalid_input", "Please enter positive values.", "لطفاً مقادیر مثبت وارد کنید.");
    t.add("error_no_data", "Please perform calculations first.", "ابتدا محاسبات را انجام دهید.");
    t.add("save_cancelled", "Save operation cancelled.", "ذخیره\u200cسازی لغو شد.");
    t.add("save_success", "Results saved to file {}.", "نتایج در فایل {} ذخیره شد.");
    t.add("save_error", "Error saving file: {}.", "خطا در ذخیره فایل: {}");
    t.add("error_calculation", "Calculation Error: {}", "خطا در محاسبات: {}");
}

// Never returns: it throws a box-only refusal in either case. A caller's own text replaces the
// general message, and an empty one asks for the general message with the failure's text in it.
void refuse_keeping_table(const ui::CalculatorWindow& window, const std::exception& failure, const QString& own_text)
{
    if (!own_text.isEmpty()) throw ui::Refusal::box_only(own_text);
    throw ui::Refusal::box_only(ui::fill(window.t("error_calculation"), window.failure_text(failure)));
}

namespace bolted = ::kelvaron::bolted;
using namespace kelvaron::ui;

// Only position 0 means threads in the shear plane; any other position counts as excluded.
bolted::ThreadStatus thread_status_at(int position)
{
    return position == 0 ? bolted::ThreadStatus::InShearPlane : bolted::ThreadStatus::ExcludedFromShearPlane;
}

// Positions outside the list go to the nearest end: -1 gives None and 5 gives TwoOrMore.
bolted::FillerPlates filler_plates_at(int position)
{
    static const bolted::FillerPlates kFillers[] = {bolted::FillerPlates::None, bolted::FillerPlates::One,
                                                    bolted::FillerPlates::TwoOrMore};
    return kFillers[std::clamp(position, 0, 2)];
}

ConnectionWindow::ConnectionWindow(WindowConfig config) : CalculatorWindow(std::move(config)) {}

// Marks every field made here as positive, so a value that may be zero or negative needs another
// builder. The result can be chained further, for example with a visibility condition.
FieldBuilder<NumberField> ConnectionWindow::tab_field(const QString& name, const QString& en, const QString& fa,
                                                      int tab)
{
    return number(name).label(en, fa).positive().on_tab(tab);
}

// The style is set after build(), when the tab bar it applies to is in place.
void ConnectionWindow::build_with_tabs()
{
    build();
    field_tabs->tabBar()->setStyleSheet(connection_tab_style());
}

// Clearing a line edit normally signals a text change. The blocker holds that back until the
// function returns, so no handler takes the clearing for typing.
void ConnectionWindow::empty_quietly(NumberField field)
{
    const QSignalBlocker block(edit(field));
    edit(field)->clear();
}

// The name and the texts follow the language at the time of the call. An unknown key throws from
// row_text, and the caller has to turn that into a refusal.
QStringList ConnectionWindow::check_cells(const ::kelvaron::seismic::DesignCheckRow& row,
                                          const std::vector<ConnectionRowText>& table) const
{
    const ConnectionRowText& text = row_text(table, row.key);
    return connection_row_cells(row, text, t(text.parameter), language);
}

// Takes the rows from the held result, not from the fields, so inputs edited since the calculation
// do not alter the export.
std::vector<Sheet> ConnectionWindow::export_sheets() const
{
    return connection_sheets(results_table_data, tl("table_headers"));
}

}  // namespace kelvaron::calc::prequalified

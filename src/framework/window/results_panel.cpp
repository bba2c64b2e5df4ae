// The calculator window base, the results panel: declared rows, the table, its columns and its
// error row.
#include "framework/window/calculator_window.h"
#include "framework/window/non_finite_text.h"
#include "framework/window/window_parts.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/common/numbers.h"

namespace kelvaron::ui {

QStringList HeldResult::values() const
{
    QStringList v;
    for (const auto& r : rows) v << (r.cells.size() > 1 ? r.cells[1] : QString());
    return v;
}

QString RowValue::text(const QString& language) const
{
    if (kind == Kind::Number) {
        const QString shown =
            QString::fromStdString(decimals == kShortest ? format_shortest(number) : format_fixed(number, decimals));
        return unit.isEmpty() ? shown : shown + " " + unit;
    }
    return pick(language, en, fa);
}

ResultRow& ResultRow::words(int at, const QString& en, const QString& fa)
{
    worded.emplace_back(at, state_text(en, fa));
    while (cells.size() <= at) cells << QString();
    cells[at] = en;
    return *this;
}

ResultRow& ResultRow::words_english_on_screen(int at, const QString& en, const QString& fa)
{
    words(at, en, fa);
    worded.back().second.english_on_screen = true;
    return *this;
}

ResultRow& ResultRow::words_stay_on_screen(int at, const QString& en, const QString& fa)
{
    words(at, en, fa);
    worded.back().second.stays_on_screen = true;
    return *this;
}

namespace {

void append_cells(ResultRow& r, const RowCells& cells)
{
    for (const RowCell& c : cells.cells()) {
        if (c.value && c.value->kind != RowValue::Kind::Number) r.worded.emplace_back(r.cells.size(), *c.value);
        r.cells << c.text;
    }
}

// The cells of a declared row after its name: the cells before the value,
// the value (a state in English until the window shows it), the unit, the
// further cells.
ResultRow declared_row(ResultRow r, const RowCells& before, const RowValue& value,
                       const std::optional<QString>& unit, const RowCells& further)
{
    r.cells.clear();
    append_cells(r, before);
    r.value = value;
    r.value_cell = r.cells.size();
    r.cells << value.text("en");
    if (unit) r.cells << *unit;
    append_cells(r, further);
    return r;
}

}  // namespace

namespace detail {

void retext_value(ResultRow& r, const QString& language, bool on_screen)
{
    const int offset = r.named() ? 1 : 0;
    const auto retext = [&](int cell, const RowValue& v) {
        if (v.kind == RowValue::Kind::Number) return;
        const int at = offset + cell;
        if (at < r.cells.size()) r.cells[at] = v.text(on_screen && v.english_on_screen ? QString("en") : language);
    };
    if (r.value) retext(r.value_cell, *r.value);
    for (const auto& [cell, v] : r.worded) retext(cell, v);
}

std::vector<int> word_cells(const ResultRow& r)
{
    const int offset = r.named() ? 1 : 0;
    std::vector<int> at;
    if (r.value && r.value->kind != RowValue::Kind::Number && !r.value->stays_on_screen)
        at.push_back(offset + r.value_cell);
    for (const auto& [cell, v] : r.worded)
        if (!v.stays_on_screen) at.push_back(offset + cell);
    return at;
}

}  // namespace detail

ResultRow row_in_both(const QStringList& en, const QStringList& fa)
{
    // The cells stand in English already: only the words are added.
    ResultRow r = plain_row(en);
    r.worded.reserve(static_cast<std::size_t>(en.size()));
    for (int at = 0; at < en.size() && at < fa.size(); ++at) {
        if (en[at] == fa[at]) continue;
        r.worded.emplace_back(at, state_text(en[at], fa[at]));
        r.worded.back().second.stays_on_screen = true;
    }
    return r;
}

ResultRow result(const QString& name_en, const QString& name_fa, const RowValue& value,
                 const std::optional<QString>& unit, const RowCells& further)
{
    return declared_row(row(name_en, name_fa, {}), {}, value, unit, further);
}

ResultRow result(const QString& name_key, int name_index, const RowValue& value,
                 const std::optional<QString>& unit, const RowCells& further)
{
    return declared_row(row(name_key, name_index, {}), {}, value, unit, further);
}

ResultRow result_after(const QString& name_en, const QString& name_fa, const RowCells& before,
                       const RowValue& value, const std::optional<QString>& unit, const RowCells& further)
{
    return declared_row(row(name_en, name_fa, {}), before, value, unit, further);
}

ResultRow result_after(const QString& name_key, int name_index, const RowCells& before, const RowValue& value,
                       const std::optional<QString>& unit, const RowCells& further)
{
    return declared_row(row(name_key, name_index, {}), before, value, unit, further);
}

void CalculatorWindow::build_results_panel(QGridLayout* panels)
{
    const Layout& l = config.layout;
    const int margin = l.spacing == Spacing::Compact ? 10 : 20;
    QWidget* results_page = nullptr;
    if (l.results_tab && tab_widget) {
        results_page = new QWidget(tab_widget);
        results_page->setObjectName("results_tab");
        results_page->setFont(QFont(config.font_family, config.font_size));
    }
    right_panel = new QFrame(results_page ? results_page : panels->parentWidget());
    right_panel->setObjectName("rightPanel");
    right_layout = new QVBoxLayout(right_panel);
    right_layout->setContentsMargins(margin, margin, margin, margin);
    right_layout->setSpacing(12);
    results_label = new QLabel(right_panel);
    results_label->setObjectName("results_label");
    results_table = new QTableWidget(right_panel);
    results_table->setObjectName("results_table");
    const QStringList headers = tl("table_headers");
    results_table->setColumnCount(headers.size());
    results_table->setHorizontalHeaderLabels(headers);
    for (int i = 0; i < l.column_widths.size() && i < headers.size(); ++i)
        results_table->setColumnWidth(i, l.column_widths[i]);
    // The table takes its width where the panel has room and shares the
    // panel's width where it has not (fit_columns keeps its least width).
    if (l.table_width > 0) results_table->setMaximumWidth(l.table_width);
    // Result cells are read only; Ctrl+C copies the selected cells as
    // tab-separated text; a cell too long for its column wraps, never elides.
    results_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row numbers say nothing the parameter column does not: their room goes to the columns.
    results_table->verticalHeader()->hide();
    results_table->setWordWrap(true);
    results_table->setTextElideMode(Qt::ElideNone);
    results_table->installEventFilter(this);
    results_table->viewport()->installEventFilter(this);
    auto* copy = new QAction(results_table);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, [this] { copy_selected_cells(); });
    results_table->addAction(copy);
    results_table->setRowCount(l.initial_rows >= 0 ? l.initial_rows : texts.list(language, "param_names").size());
    fill_panel(PanelPart::AboveResults, right_layout);
    right_layout->addWidget(results_label);
    // The table takes the height of the panel, so its rows show without scrolling.
    results_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    right_layout->addWidget(results_table, 1);
    fill_panel(PanelPart::BelowResults, right_layout);
    if (l.space_below_table) right_layout->addStretch(0);
    if (results_page) {
        auto* page_layout = new QVBoxLayout(results_page);
        page_layout->addWidget(right_panel);
        tab_widget->addTab(results_page, t("tab_results"));
        return;
    }
    panels->addWidget(right_panel, 0, l.frame == Frame::TwoPanels || l.results_before_picture ? 1 : 2);
}

QString CalculatorWindow::row_name(const ResultRow& r) const
{
    if (!r.name_key.isEmpty()) return texts.item(language, r.name_key, r.name_index);
    return pick(language, r.name_en, r.name_fa);
}

QTableWidgetItem* result_item(const QString& text)
{
    // Columns keep their set widths, so a long value or message is cut off
    // with "…"; its tool tip shows it whole.
    auto* item = new QTableWidgetItem(text);
    if (!text.isEmpty()) item->setToolTip(text);
    return item;
}

void CalculatorWindow::show_rows(const std::vector<ResultRow>& rows)
{
    for (const auto& r : rows)
        for (const QString& c : r.cells) require_showable(c);
    results_table->setRowCount(static_cast<int>(rows.size()));
    const int columns = results_table->columnCount();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < columns; ++c) {
            const QString text = c < rows[r].cells.size() ? rows[r].cells[c] : QString();
            results_table->setItem(r, c, result_item(text));
        }
    }
    fit_columns();
}

void CalculatorWindow::fit_columns()
{
    // The set widths are preferred: every column is at least as wide as its
    // longest word, so no number is ever cut; where the table has room it
    // widens towards its whole texts, where it has not the columns share
    // what is there and the texts wrap at their blanks. Columns the window
    // names take their whole texts where there is room.
    column_fit_.fit(*results_table, config.layout.column_widths, config.layout.fit_columns);
    // The table is never narrower than its columns' least widths, so its
    // panel makes room for them instead of a sideways scroll bar.
    const int frame = 2 * results_table->frameWidth() + results_table->verticalScrollBar()->sizeHint().width() +
                      (results_table->verticalHeader()->isHidden() ? 0 : results_table->verticalHeader()->width());
    int least = column_fit_.least_width() + frame + 4;
    if (config.layout.table_width > 0) least = std::min(least, config.layout.table_width);
    if (results_table->minimumWidth() != least) {
        results_table->setMinimumWidth(least);
        share_picture_frames();
    }
}

void CalculatorWindow::copy_selected_cells()
{
    const QList<QTableWidgetSelectionRange> ranges = results_table->selectedRanges();
    if (ranges.isEmpty()) return;
    const QTableWidgetSelectionRange& r = ranges.first();
    QStringList lines;
    for (int row = r.topRow(); row <= r.bottomRow(); ++row) {
        QStringList cells;
        for (int c = r.leftColumn(); c <= r.rightColumn(); ++c) {
            const QTableWidgetItem* item = results_table->item(row, c);
            cells << (item ? item->text() : QString());
        }
        lines << cells.join('\t');
    }
    QGuiApplication::clipboard()->setText(lines.join('\n'));
}

void CalculatorWindow::show_and_hold(std::vector<ResultRow> rows, const QString& headers_key)
{
    for (auto& r : rows) detail::retext_value(r, language, true);
    show_rows(rows);
    HeldResult held;
    held.held = true;
    held.language = language;
    held.headers = tl(headers_key);
    held.headers_key = headers_key;
    held.rows = std::move(rows);
    results_table_data = std::move(held);
    update_held_buttons();
}

void CalculatorWindow::show_starting_rows(std::vector<ResultRow> rows)
{
    std::vector<ResultRow> shown = rows;
    for (auto& r : shown)
        if (r.named()) r.cells.prepend(row_name(r));
    show_rows(shown);
    starting_rows_ = std::move(rows);
}

void CalculatorWindow::show_error_row(const QString& message)
{
    if (config.error_row == ErrorRow::Blank) {
        results_table->clearContents();
        results_table->setRowCount(1);
        return;
    }
    if (config.error_row == ErrorRow::Empty) {
        results_table->setRowCount(0);
        return;
    }
    if (config.error_row == ErrorRow::EmptiedCells) {
        results_table->clearContents();
        return;
    }
    results_table->setRowCount(1);
    const int columns = results_table->columnCount();
    const QString error = pick(language, "Error", "خطا");
    QStringList cells;
    if (config.error_row == ErrorRow::DashedMessage) {
        cells = QStringList{error, "-", "-", message};
    } else if (config.error_row == ErrorRow::Cells) {
        for (const QString& c : config.error_row_cells)
            cells << (c == "{error}"     ? error
                      : c == "{message}" ? message
                      : c == "{header}"  ? tl("table_headers").value(0)
                                         : c);
    } else {
        cells = QStringList{error};
        while (cells.size() < std::max(1, config.error_value_column)) cells << QString();
        cells << message;
    }
    for (int c = 0; c < columns; ++c) results_table->setItem(0, c, result_item(cells.value(c)));
}

}  // namespace kelvaron::ui

/*
 * Builds a read-only table, fills it with rows of text and turns result rows into such text. The
 * column widths are given once, at creation; each fill then sets the row count, puts in new items
 * and fits the row heights last. row_texts() comes before a fill, since its output is what
 * show_further_rows() takes.
 */
#include "framework/window/further_table.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableWidget>

#include "framework/window/calculator_window.h"
#include "framework/window/non_finite_text.h"
#include "framework/window/table_fit.h"
#include "framework/window/window_parts.h"

namespace kelvaron::ui {

QTableWidget* further_table(QWidget* parent, const QString& object_name, const QStringList& headers,
                            const QVector<int>& widths, bool fitted)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(object_name);
    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
    // The shorter list decides: with three widths and five headers, the last two columns keep Qt's
    // default width.
    for (int c = 0; c < widths.size() && c < headers.size(); ++c) table->setColumnWidth(c, widths[c]);
    if (fitted) FittedTable::attach(table, widths);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(true);
    table->setTextElideMode(Qt::ElideNone);
    table->verticalHeader()->setVisible(false);
    return table;
}

void show_further_rows(QTableWidget* table, const std::vector<QStringList>& rows)
{
    // Every cell is checked before the table is touched, so a throw here leaves the rows already
    // on screen as they were.
    for (const QStringList& cells : rows)
        for (const QString& c : cells) require_showable(c);
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QStringList& cells = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < cells.size() && c < table->columnCount(); ++c) {
            // At the top of a row as high as its longest text, where the
            // first lines are in sight.
            QTableWidgetItem* item = result_item(cells[c]);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            table->setItem(r, c, item);
        }
    }
    if (!FittedTable::refit(table)) table->resizeRowsToContents();
}

std::vector<QStringList> row_texts(const std::vector<ResultRow>& rows, const QString& language, bool on_screen)
{
    std::vector<QStringList> texts;
    texts.reserve(rows.size());
    // Taken by value because retext_value() changes the row and its cells are then moved out; the
    // caller's rows stay whole for another language.
    for (ResultRow r : rows) {
        detail::retext_value(r, language, on_screen);
        texts.push_back(std::move(r.cells));
    }
    return texts;
}

}  // namespace kelvaron::ui

#pragma once
// A further results table of a window: beside or below the declared results
// table (a bolt's resistances, the steps of a calculation), in the results
// table's look. The window makes it in its panel, declares its headers with
// headers_by_key() and its sheet in export_sheets().
#include <QString>
#include <QStringList>
#include <QVector>
#include <vector>

class QTableWidget;
class QWidget;

namespace kelvaron::ui {

// Read-only, words wrapped and never cut with "…", no row numbers; the
// columns take `widths` and, when `fitted`, share the width of the panel as
// the results table's do (each at least as wide as its longest word).
QTableWidget* further_table(QWidget* parent, const QString& object_name, const QStringList& headers,
                            const QVector<int>& widths, bool fitted = true);

// The rows into the table, one text per cell, at the top left of its cell
// with the whole text as its tool tip; rows as high as their texts. Throws
// NonFiniteValue for an "inf"/"nan" cell, as the results table does.
void show_further_rows(QTableWidget* table, const std::vector<QStringList>& rows);

struct ResultRow;
// The texts of rows without a name (plain_row, row_in_both) in `language`:
// their states and words in it; `on_screen`: the words the screen shows in
// English (words_english_on_screen) stay English. A window that holds a
// further table's rows as declared rows shows them with
// show_further_rows(table, row_texts(rows, language, true)) and saves
// row_texts(rows, language, false).
std::vector<QStringList> row_texts(const std::vector<ResultRow>& rows, const QString& language, bool on_screen);

}  // namespace kelvaron::ui

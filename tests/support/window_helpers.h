#pragma once
// Helpers for window tests: typing into inputs, reading the results table,
// reading a saved workbook back.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class QWidget;
class QTableWidget;

namespace kelvaron::test {

// Sets the text of the line edit with this objectName (as typing would:
// textChanged fires). Fails the test when there is no such edit.
void type_into(QWidget* window, const QString& edit_name, const QString& text);
// Selects the item `index` of the combo box with this objectName.
void choose(QWidget* window, const QString& combo_name, int index);
// Clicks the push button with this objectName.
void click(QWidget* window, const QString& button_name);
bool enabled(QWidget* window, const QString& widget_name);

// The texts of the table: rows of cells (an absent item reads as "").
std::vector<QStringList> table_rows(const QTableWidget* table);
QStringList table_headers(const QTableWidget* table);
// Column `column` of every row.
QStringList table_column(const QTableWidget* table, int column);

struct WorkbookCell {
    QString text;
    bool bold = false;
    bool thin_border = false;  // on all four sides
    QString horizontal;        // "center", "general", ...
    QString vertical;          // "top", "bottom", ...
    bool number = false;       // a numeric cell (its text the stored value)
};
struct WorkbookSheet {
    QString name;
    std::map<std::pair<int, int>, WorkbookCell> cells;  // (row, column) from 0
    // Rows as texts, row 0 the header row; missing cells read as "".
    std::vector<QStringList> rows() const;
};
// A PNG file whose header claims width x height pixels (8-bit RGBA) and whose
// data is an empty chunk: a few dozen bytes that would ask for gigabytes.
QByteArray png_claiming(quint32 width, quint32 height);

// Reads an .xlsx workbook (every sheet in order); empty when it cannot be read.
std::vector<WorkbookSheet> read_workbook(const QString& path);

}  // namespace kelvaron::test

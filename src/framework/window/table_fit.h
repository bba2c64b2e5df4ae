#pragma once
// Column widths and row heights of a results table from its cells, with
// every text measured once: each distinct word of a column is measured one
// time, and the row heights follow from those widths by the same word
// wrapping the table draws with, so a table of ten thousand rows is fitted
// in a few tens of milliseconds (Qt's own resizeRowsToContents lays out
// every cell again).
//
// The widths: every column is at least as wide as its longest word and its
// header, so that no number, unit or state is ever cut. Where the table has
// room each column takes its preferred width (the window's width for it, or
// its whole texts for a column the window names), then more towards its
// whole texts; where it has not, the columns share what is there and the
// texts wrap at their blanks. Long formula and operand texts written
// without blanks ("20000.0·1000·150.0/(1·4.24·300.0³/12)") may also break
// after their operators; numbers, units and short symbols never break.
#include <QFont>
#include <QObject>
#include <QString>
#include <QStyledItemDelegate>
#include <QVector>
#include <vector>

class QTableWidget;

namespace kelvaron::ui {

class TableFit {
public:
    // Fits `table` to its viewport's width. `preferred` are the widths the
    // window asks for (column by column; missing: the header's default),
    // `whole` the columns whose preferred width is their whole texts.
    void fit(QTableWidget& table, const QVector<int>& preferred, const QVector<int>& whole);
    // Measures again at the next fit (the texts may have changed in place
    // without changing the hash, or the style changed).
    void invalidate() { measured_ = false; }
    // The columns' least widths together: below it the table scrolls sideways.
    int least_width() const;

    // A column's least width beyond its longest word: the item's padding,
    // the style's text margins and a little room.
    static constexpr int kCellPadding = 30;

private:
    void measure(const QTableWidget& table, const QVector<int>& preferred, const QVector<int>& whole);
    void set_row_heights(QTableWidget& table, const QVector<int>& widths) const;
    void set_header_height(QTableWidget& table, const QVector<int>& widths) const;

    bool measured_ = false;
    uint cells_hash_ = 0;
    QFont font_;
    int rows_ = 0, columns_ = 0;
    // Per column: the least width (longest word, header), the preferred and
    // the whole (longest paragraph) width.
    QVector<int> need_, preferred_, full_;
    // Word widths of every cell, cell after cell (row by row); a paragraph
    // break is -1, a piece after a hyphen that follows without a blank is
    // -(width + 2). cell_start_[r * columns + c] is where cell (r, c) starts.
    std::vector<int> words_;
    std::vector<int> cell_start_;
    int space_ = 0;
    std::vector<std::vector<int>> header_words_;  // the header titles' words, column by column
    int header_space_ = 0;
    int fitted_width_ = -1;
};

// Keeps a table of a window's own fitted as the results table is: its
// columns refitted when it is resized, its least width what its columns need.
class FittedTable : public QObject {
public:
    // Attaches the fitting to `table` (the object is the table's child).
    static void attach(QTableWidget* table, const QVector<int>& preferred, const QVector<int>& whole = {});
    // Fits the table again after its rows changed; false when none is attached.
    static bool refit(QTableWidget* table);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FittedTable(QTableWidget* table, QVector<int> preferred, QVector<int> whole);
    void fit();
    QTableWidget* table_;
    QVector<int> preferred_, whole_;
    TableFit fit_;
};

// `text` with a zero-width space after each operator where a long run of
// characters without blanks may break: after ·, ×, *, /, +, =, ^ and the
// comparison signs, after a minus between two operands, and after the
// bracket of a function ("sqrt("). A run shorter than kLongRun characters
// (a unit such as "kN·m" or "N/mm²", a clause number, a symbol such as
// "KL/r") is left whole, as is a number's exponent ("1.5e+05").
QString with_operator_breaks(const QString& text);
constexpr int kLongRun = 14;

// Draws and measures every cell as with_operator_breaks gives its text, so
// the table's own line breaking has the breaks the fitting counts. The cells
// keep their texts (copied, saved and read as they are).
class OperatorBreakDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Lines that words of these widths (a paragraph break -1, a piece joined
// without a blank -(width + 2)) take when wrapped greedily into `room`
// pixels with `space` between words.
int wrapped_lines(const int* words, const int* end, int room, int space);

}  // namespace kelvaron::ui

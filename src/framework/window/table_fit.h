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
    // Takes the cells' and the headings' room beyond their texts from the
    // table's own style instead of the results table's paddings (a table
    // of a window's own look, with paddings of its own).
    void measure_padding_from_style() { padding_from_style_ = true; invalidate(); }
    // Lets names break after "_" and "=" (the table draws its texts with
    // with_name_breaks()).
    void break_names() { names_break_ = true; invalidate(); }

private:
    void measure(const QTableWidget& table, const QVector<int>& preferred, const QVector<int>& whole);
    void set_row_heights(QTableWidget& table, const QVector<int>& widths);
    // Whether the table still has the widths and heights the last fit gave it.
    bool still_fitted(const QTableWidget& table) const;
    void set_header_height(QTableWidget& table, const QVector<int>& widths) const;

    void measure_padding(const QTableWidget& table);

    bool padding_from_style_ = false;
    bool names_break_ = false;
    // Beyond the texts: a cell's least width beyond its longest word, what
    // the cell's text loses of its column, and a heading's padding.
    // The results table's: what a cell's text loses is the item's padding (10
    // on each side) and the style's text margins (3 on each side); a heading
    // has the style's 10 on each side and the sort indicator's room.
    int cell_padding_ = kCellPadding, text_margins_ = 26, header_padding_ = 24;
    bool measured_ = false;
    uint cells_hash_ = 0;
    QFont font_;
    int rows_ = 0, columns_ = 0;
    // Per column: the least width (longest word, header), the preferred and
    // the whole (longest paragraph) width.
    QVector<int> need_, preferred_, full_;
    // Per column: the least width with every name whole (the least width
    // itself where names do not break).
    QVector<int> whole_words_;
    // Word widths of every cell, cell after cell (row by row); a paragraph
    // break is -1, a piece after a hyphen that follows without a blank is
    // -(width + 2). cell_start_[r * columns + c] is where cell (r, c) starts.
    std::vector<int> words_;
    std::vector<int> cell_start_;
    int space_ = 0;
    std::vector<std::vector<int>> header_words_;  // the header titles' words, column by column
    int header_space_ = 0;
    int fitted_width_ = -1;
    // What the last fit gave the columns and the rows.
    QVector<int> fitted_widths_;
    std::vector<int> fitted_heights_;
};

// A table of a window's own look: the room beyond the texts from the
// table's own style (else the results table's paddings), and names that
// break after "_" and "=" where the columns have no room for them whole
// ("L_|beam=|7500.00"; a number stays whole).
struct TableLook {
    bool padding_from_style = false;
    bool names_break = false;
};

// Keeps a table of a window's own fitted as the results table is: its
// columns refitted when it is resized, its least width what its columns need.
class FittedTable : public QObject {
public:
    // Attaches the fitting to `table` (the object is the table's child).
    static void attach(QTableWidget* table, const QVector<int>& preferred, const QVector<int>& whole = {},
                       TableLook look = {});
    // Fits the table again after its rows changed; false when none is attached.
    static bool refit(QTableWidget* table);
    // New preferred widths (the window's widths for the texts it now shows),
    // the table fitted again; false when none is attached.
    static bool set_preferred(QTableWidget* table, const QVector<int>& preferred);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FittedTable(QTableWidget* table, QVector<int> preferred, QVector<int> whole, TableLook look);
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
// Where the table lets names break, their joints break too
// (with_name_breaks()).
class OperatorBreakDelegate : public QStyledItemDelegate {
public:
    explicit OperatorBreakDelegate(QObject* parent, bool names_break = false)
        : QStyledItemDelegate(parent), names_break_(names_break)
    {
    }
    bool names_break() const { return names_break_; }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    bool names_break_;
};

// Lines that words of these widths (a paragraph break -1, a piece joined
// without a blank -(width + 2)) take when wrapped greedily into `room`
// pixels with `space` between words.
int wrapped_lines(const int* words, const int* end, int room, int space);

// `text` with a zero-width space after every place a name may break: after
// "_" or "=" between a letter or digit and more text.
QString with_name_breaks(const QString& text);

}  // namespace kelvaron::ui

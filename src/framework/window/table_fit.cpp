#include "framework/window/table_fit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStringView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <tuple>
#include <cmath>

namespace kelvaron::ui {

namespace {

// A line is taken as full this much before the words reach its end: the
// table's own layout may round a few word widths up.
constexpr int kLineSlack = 2;

bool is_blank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Characters the table's line breaking never breaks before, even after a
// blank (closing brackets, separators, "/", "!" and "?", also the Persian ones):
// "12 / 3" breaks only after the slash.
bool no_break_before(QChar c)
{
    switch (c.unicode()) {
    case ')': case ']': case '}': case ',': case '.': case ':': case ';': case '/': case '!': case '?':
    case 0x060C: case 0x061B: case 0x061F:
        return true;
    default:
        return false;
    }
}
// ... nor after an opening bracket.
bool no_break_after(QChar c) { return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'); }

struct Measurer {
    explicit Measurer(const QFontMetrics& m) : metrics(m) { widths.reserve(4096); }
    int operator()(QStringView s)
    {
        auto it = widths.constFind(s);
        if (it != widths.constEnd()) return it.value();
        const int w = metrics.horizontalAdvance(s.toString());
        widths.insert(s, w);
        return w;
    }
    const QFontMetrics& metrics;
    QHash<QStringView, int> widths;  // views into texts that outlive the measuring
};

// Appends the widths of the line-breaking segments of `text` to `out` (a
// paragraph break as -1) and returns the widest segment and the widest
// paragraph.
constexpr QChar kBreak(0x200B);  // a zero-width space: a break opportunity

// Operators after which a long run may break.
bool breaks_after(QChar c)
{
    switch (c.unicode()) {
    case '*': case '/': case '+': case '=': case '^': case '<': case '>':
    case 0x00B7: case 0x00D7: case 0x2212: case 0x2264: case 0x2265: case 0x22C5:
        return true;
    default:
        return false;
    }
}

bool is_operand_end(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char(')') || c == QLatin1Char(']'); }

// Whether a break may fall after position i of the run [begin, end).
bool break_inside_run(QStringView text, int begin, int end, int i)
{
    if (i <= begin || i + 1 >= end) return false;  // never before the run's first or after its last character
    const QChar c = text[i], next = text[i + 1], before = text[i - 1];
    if (no_break_before(next) || next == QLatin1Char('^')) return false;
    // A number's exponent stays whole: 1.5e+05, 2E-3.
    const bool exponent = (c == QLatin1Char('+') || c == QLatin1Char('-')) && (before == QLatin1Char('e') || before == QLatin1Char('E')) &&
                          i - 2 >= begin && text[i - 2].isDigit() && next.isDigit();
    if (exponent) return false;
    if (breaks_after(c)) return true;
    // A minus between two operands: (300.00-10.00); not a hyphen of a
    // clause number (10-2-9-3), whose parts are whole numbers.
    if (c == QLatin1Char('-')) {
        if (before.isDigit() && next.isDigit()) {
            int a = i - 1, b = i + 1;
            while (a > begin && text[a - 1].isDigit()) --a;
            while (b + 1 < end && text[b + 1].isDigit()) ++b;
            const bool joined_before = a - 2 >= begin && text[a - 1] == QLatin1Char('-') && text[a - 2].isDigit();
            const bool joined_after = b + 2 < end && text[b + 1] == QLatin1Char('-') && text[b + 2].isDigit();
            if (joined_before || joined_after) return false;
        }
        return is_operand_end(before) && (next.isLetterOrNumber() || next == QLatin1Char('('));
    }
    // The bracket of a function: sqrt(, min(.
    if (c == QLatin1Char('(')) return before.isLetter() && next != QLatin1Char('(');
    return false;
}

// Whether a name may break after position `h` of `text` ("L_|beam=|7500.00",
// "phiVn_|column"): after "_" or "=" between a letter or digit and more text,
// and inside a long name written in camel case (kLongRun characters or
// more), between a small letter and the capital of the next word
// ("System|Brace|Type"); a short one ("phiPn") stays whole.
bool name_joint(QStringView text, int h)
{
    const QChar c = text[h];
    if (h + 1 >= int(text.size()) || h == 0) return false;
    const QChar next = text[h + 1];
    if (c.isLower() && next.isUpper() && text[h - 1].isLetter()) {
        const auto in_name = [](QChar x) { return x.isLetterOrNumber() || x == QLatin1Char('_'); };
        int begin = h, end = h + 1;
        while (begin > 0 && in_name(text[begin - 1])) --begin;
        while (end < int(text.size()) && in_name(text[end])) ++end;
        return end - begin >= kLongRun;
    }
    return (c == QLatin1Char('_') || c == QLatin1Char('=')) && text[h - 1].isLetterOrNumber() && !is_blank(next) &&
           next != QLatin1Char('\n');
}

// A zero-width space after every name joint: the table's line breaking
// breaks there.
constexpr char16_t kZeroWidthSpace = 0x200B;


std::pair<int, int> segment_widths(QStringView text, Measurer& measure, int space, std::vector<int>& out,
                                   bool names_break = false, int* widest_whole = nullptr)
{
    int widest_word = 0, widest_paragraph = 0;
    const int n = int(text.size());
    int i = 0;
    bool first_paragraph = true;
    while (i <= n) {
        // One paragraph: [i, stop).
        int stop = i;
        while (stop < n && text[stop] != QLatin1Char('\n')) ++stop;
        if (!first_paragraph) out.push_back(-1);
        first_paragraph = false;
        int paragraph = 0, words_in_paragraph = 0;
        int k = i;
        int lead = 0;  // blanks before the first word, or more than one between words
        while (k < stop && is_blank(text[k])) ++k, ++lead;
        while (k < stop) {
            // A segment: words joined where no break may fall between them.
            int begin = k, end = k;
            for (;;) {
                while (end < stop && !is_blank(text[end])) ++end;
                int next = end;
                while (next < stop && is_blank(text[next])) ++next;
                const bool glue = next < stop && (no_break_before(text[next]) || no_break_after(text[end - 1]));
                if (!glue) break;
                end = next;
            }
            // Inside it the table may also break after a hyphen that no
            // digit follows ("Center-|to-|Center", not "10-2-9-3"), after a
            // slash between letters ("Standard/|Oversized", not "A325/8.8"),
            // after a zero-width space (an operator of a long formula) and,
            // where names break, after a name's joint: those pieces follow
            // without a blank. The column's least width counts a word whole
            // across its hyphens and slashes, a formula only up to its
            // operators' breaks, and a breakable name only its widest piece.
            int w = 0, piece = begin, widest_piece = 0, unbroken = 0, widest_unbroken = 0;
            bool first_piece = true;
            for (int h = begin; h < end; ++h) {
                const bool inside = h > piece && h + 1 < end;
                const bool operator_break = inside && text[h] == kBreak;
                const bool after_letter = inside && text[h - 1].isLetter();
                const bool cut = operator_break ||
                                 (after_letter &&
                                  ((text[h] == QLatin1Char('-') && !text[h + 1].isDigit() && !is_blank(text[h + 1])) ||
                                   (text[h] == QLatin1Char('/') && text[h + 1].isLetter()))) ||
                                 (names_break && inside && name_joint(text, h));
                if (!cut) continue;
                const int pw = measure(text.mid(piece, h + 1 - piece)) + (first_piece ? lead * space : 0);
                out.push_back(first_piece ? pw : -pw - 2);
                w += pw;
                widest_piece = std::max(widest_piece, pw);
                unbroken += pw;
                if (operator_break) {
                    widest_unbroken = std::max(widest_unbroken, unbroken);
                    unbroken = 0;
                }
                first_piece = false;
                piece = h + 1;
            }
            int last = measure(text.mid(piece, end - piece)) + (first_piece ? lead * space : 0);
            int after = end;
            while (after < stop && is_blank(text[after])) ++after;
            // Blanks beyond the one the wrapping counts go with the word.
            lead = std::max(0, after - end - 1);
            if (after >= stop) last += lead * space, lead = 0;
            out.push_back(first_piece ? last : -last - 2);
            w += last;
            widest_piece = std::max(widest_piece, last);
            widest_unbroken = std::max(widest_unbroken, unbroken + last);
            widest_word = std::max(widest_word, names_break ? widest_piece : widest_unbroken);
            if (widest_whole) *widest_whole = std::max(*widest_whole, w);
            paragraph += (words_in_paragraph++ ? space : 0) + w;
            k = after;
        }
        if (words_in_paragraph == 0 && lead > 0) {
            out.push_back(lead * space);
            paragraph = lead * space;
        }
        widest_paragraph = std::max(widest_paragraph, paragraph);
        i = stop + 1;
    }
    return {widest_word, widest_paragraph};
}

// The height of a cell with `lines` lines beyond the lines themselves: the
// item's padding, as the table's style measures a one-line cell.
// A one-line cell of `table` holding `text`, as the table's style sees it.
QStyleOptionViewItem one_line_cell(const QTableWidget& table, const QString& text)
{
    QStyleOptionViewItem option;
    option.initFrom(&table);
    option.font = table.font();
    option.fontMetrics = QFontMetrics(option.font);
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.features = QStyleOptionViewItem::HasDisplay;
    if (table.wordWrap()) option.features |= QStyleOptionViewItem::WrapText;
    option.text = text;
    option.rect = QRect(0, 0, 1000, 0);
    option.widget = &table;
    option.state |= QStyle::State_Enabled;
    return option;
}

int cell_height_beyond_text(const QTableWidget& table, double line_height)
{
    const QStyleOptionViewItem option = one_line_cell(table, QStringLiteral("X"));
    const QSize hint = table.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &table);
    return hint.height() - int(std::ceil(line_height));
}

}  // namespace

QString with_name_breaks(const QString& text)
{
    QString out;
    for (int h = 0; h < text.size(); ++h) {
        out += text[h];
        if (name_joint(text, h)) out += QChar(kZeroWidthSpace);
    }
    return out;
}

QString with_operator_breaks(const QString& text)
{
    const int n = int(text.size());
    // Most cells hold no long run: they are given back as they are.
    bool any = false;
    for (int i = 0, run = 0; i < n && !any; ++i) {
        run = is_blank(text[i]) || text[i] == QLatin1Char('\n') ? 0 : run + 1;
        any = run >= kLongRun;
    }
    if (!any) return text;
    QString out;
    out.reserve(n + n / 4);
    const QStringView view(text);
    int i = 0;
    while (i < n) {
        if (is_blank(text[i]) || text[i] == QLatin1Char('\n')) {
            out += text[i++];
            continue;
        }
        int end = i;
        while (end < n && !is_blank(text[end]) && text[end] != QLatin1Char('\n')) ++end;
        const bool long_run = end - i >= kLongRun;
        for (int k = i; k < end; ++k) {
            out += text[k];
            if (long_run && text[k] != kBreak && break_inside_run(view, i, end, k)) out += kBreak;
        }
        i = end;
    }
    return out;
}

void OperatorBreakDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = with_operator_breaks(option->text);
    if (names_break_) option->text = with_name_breaks(option->text);
}

int wrapped_lines(const int* words, const int* end, int room, int space)
{
    int lines = 1, line = -1;
    for (const int* w = words; w != end; ++w) {
        if (*w == -1) {  // a paragraph break
            ++lines;
            line = -1;
            continue;
        }
        if (*w < -1) {  // a piece that follows the last without a blank
            const int piece = -*w - 2;
            if (line >= 0 && line + piece <= room) line += piece;
            else if (line < 0) line = piece;
            else {
                ++lines;
                line = piece;
            }
            continue;
        }
        if (line < 0) line = *w;
        else if (line + space + *w <= room) line += space + *w;
        else {
            ++lines;
            line = *w;
        }
    }
    return lines;
}

void TableFit::measure_padding(const QTableWidget& table)
{
    // A cell: what the style adds to a one-line text (the item's padding and
    // border, the text margins), and a little room for rounding.
    const QStyleOptionViewItem option = one_line_cell(table, QStringLiteral("XXXX"));
    const int text = option.fontMetrics.horizontalAdvance(option.text);
    const int beyond =
        std::max(0, table.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &table).width() - text);
    text_margins_ = beyond;
    cell_padding_ = beyond + 4;
    // A heading: its section's width beyond its title, as the header sizes
    // it (the title in bold), the widest of the columns'.
    const QHeaderView* header = table.horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics bold_metrics(bold);
    int heading = 0;
    for (int c = 0; c < table.columnCount(); ++c)
        if (const QTableWidgetItem* h = table.horizontalHeaderItem(c); h && !h->text().isEmpty())
            heading = std::max(heading, header->sectionSizeHint(c) - bold_metrics.horizontalAdvance(h->text()));
    header_padding_ = std::max(heading, 8) + 4;
}

void TableFit::measure(const QTableWidget& table, const QVector<int>& preferred, const QVector<int>& whole)
{
    if (padding_from_style_) measure_padding(table);
    rows_ = table.rowCount();
    columns_ = table.columnCount();
    font_ = table.font();
    const QFontMetrics metrics(font_);
    space_ = metrics.horizontalAdvance(QLatin1Char(' '));
    QFont header_font = table.horizontalHeader()->font();
    header_font.setBold(true);
    const QFontMetrics header_metrics(header_font);

    need_ = QVector<int>(columns_);
    whole_words_ = QVector<int>(columns_);
    preferred_ = QVector<int>(columns_);
    full_ = QVector<int>(columns_);
    // A header title wraps at its blanks where its column is narrower.
    header_words_.assign(std::size_t(columns_), {});
    header_space_ = header_metrics.horizontalAdvance(QLatin1Char(' '));
    Measurer header_measurer(header_metrics);
    std::vector<QString> titles(static_cast<std::size_t>(columns_));
    for (int c = 0; c < columns_; ++c) {
        int word = 0, whole = 0;
        if (const QTableWidgetItem* h = table.horizontalHeaderItem(c)) {
            titles[std::size_t(c)] = h->text();
            std::tie(word, whole) =
                segment_widths(titles[std::size_t(c)], header_measurer, header_space_, header_words_[std::size_t(c)]);
        }
        need_[c] = std::max(word + header_padding_, 40);
        full_[c] = std::max(need_[c], whole + header_padding_);
    }

    // The texts stay alive while the measurer keeps views into them.
    std::vector<QString> texts(std::size_t(rows_) * std::size_t(columns_));
    Measurer measurer(metrics);
    words_.clear();
    words_.reserve(texts.size() * 4);
    cell_start_.assign(texts.size() + 1, 0);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c) {
            const std::size_t at = std::size_t(r) * std::size_t(columns_) + std::size_t(c);
            cell_start_[at] = int(words_.size());
            const QTableWidgetItem* item = table.item(r, c);
            if (!item) continue;
            texts[at] = with_operator_breaks(item->text());
            int whole_word = 0;
            const auto [word, paragraph] = segment_widths(texts[at], measurer, space_, words_, names_break_, &whole_word);
            need_[c] = std::max(need_[c], word + cell_padding_);
            whole_words_[c] = std::max(whole_words_[c], whole_word + cell_padding_);
            full_[c] = std::max(full_[c], paragraph + cell_padding_);
        }
    cell_start_.back() = int(words_.size());
    for (int c = 0; c < columns_; ++c) whole_words_[c] = std::max(whole_words_[c], need_[c]);
    for (int c = 0; c < columns_; ++c) {
        const int asked = c < preferred.size() ? preferred[c] : table.horizontalHeader()->defaultSectionSize();
        full_[c] = std::max(full_[c], need_[c]);
        preferred_[c] = whole.contains(c) ? full_[c] : std::clamp(asked, need_[c], full_[c]);
        // A column the window asks to be wider than its texts keeps that width where there is room.
        full_[c] = std::max(full_[c], asked);
    }
    measured_ = true;
    fitted_width_ = -1;
}

void TableFit::fit(QTableWidget& table, const QVector<int>& preferred, const QVector<int>& whole)
{
    const int columns = table.columnCount();
    if (columns == 0) return;
    // The table draws its cells with the breaks the fitting counts.
    const auto* drawn = dynamic_cast<OperatorBreakDelegate*>(table.itemDelegate());
    if (!drawn || drawn->names_break() != names_break_)
        table.setItemDelegate(new OperatorBreakDelegate(&table, names_break_));
    uint hash = qHash(qMakePair(table.rowCount(), columns));
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < columns; ++c)
            if (const QTableWidgetItem* item = table.item(r, c)) hash = qHash(item->text(), hash ^ uint(r * 31 + c));
    for (int c = 0; c < columns; ++c)
        if (const QTableWidgetItem* h = table.horizontalHeaderItem(c)) hash = qHash(h->text(), hash ^ uint(c));
    const bool same = measured_ && hash == cells_hash_ && font_ == table.font() && rows_ == table.rowCount() &&
                      columns_ == columns;
    const int width = table.viewport()->width();
    // Fitted already, unless the table's rows were laid anew since: texts
    // put back as they were (a second Calculate's same results) come in
    // rows of the default height, which must be fitted again.
    if (same && width == fitted_width_ && still_fitted(table)) return;
    if (!same) {
        measure(table, preferred, whole);
        cells_hash_ = hash;
    }
    fitted_width_ = width;

    // Each column gets its least width, then its share of what is left
    // towards its preferred width, then towards its whole texts.
    QVector<int> w = need_;
    // One pixel spare: the table's scroll range counts its last grid line.
    int left = width - 1;
    for (int c = 0; c < columns; ++c) left -= need_[c];
    const auto grow_towards = [&](const QVector<int>& target) {
        if (left <= 0) return;
        long long wanted = 0;
        for (int c = 0; c < columns; ++c) wanted += std::max(0, target[c] - w[c]);
        if (wanted == 0) return;
        if (wanted <= left) {
            for (int c = 0; c < columns; ++c) w[c] = std::max(w[c], target[c]);
            left -= int(wanted);
            return;
        }
        int given = 0;
        for (int c = 0; c < columns; ++c) {
            const int share = int(double(std::max(0, target[c] - w[c])) * left / double(wanted));
            w[c] += share;
            given += share;
        }
        left -= given;
    };
    // Names stay whole where the table has room for them.
    grow_towards(whole_words_);
    // The columns the window names come first: they show their whole texts
    // before the others widen.
    QVector<int> named = w;
    for (int c : whole)
        if (c >= 0 && c < columns) named[c] = full_[c];
    grow_towards(named);
    grow_towards(preferred_);
    grow_towards(full_);
    for (int c = 0; c < columns; ++c)
        if (table.columnWidth(c) != w[c]) table.setColumnWidth(c, w[c]);
    set_row_heights(table, w);
    set_header_height(table, w);
    fitted_widths_ = w;
}

bool TableFit::still_fitted(const QTableWidget& table) const
{
    if (fitted_widths_.size() != table.columnCount() || int(fitted_heights_.size()) != table.rowCount()) return false;
    for (int c = 0; c < fitted_widths_.size(); ++c)
        if (table.columnWidth(c) != fitted_widths_[c]) return false;
    const QHeaderView* header = table.verticalHeader();
    for (int r = 0; r < int(fitted_heights_.size()); ++r)
        if (header->sectionSize(r) != fitted_heights_[std::size_t(r)]) return false;
    return true;
}

void TableFit::set_header_height(QTableWidget& table, const QVector<int>& widths) const
{
    QHeaderView* header = table.horizontalHeader();
    int lines = 1;
    for (int c = 0; c < columns_; ++c) {
        const std::vector<int>& words = header_words_[std::size_t(c)];
        if (!words.empty())
            lines = std::max(lines, wrapped_lines(words.data(), words.data() + words.size(),
                                                  widths[c] - header_padding_, header_space_));
    }
    if (!(header->defaultAlignment() & Qt::TextWordWrap))
        header->setDefaultAlignment(Qt::Alignment(header->defaultAlignment() | Qt::TextWordWrap));
    // The header's own height holds one line; each further line adds one.
    QFont bold = header->font();
    bold.setBold(true);
    const int least = lines > 1 ? header->sizeHint().height() + (lines - 1) * QFontMetrics(bold).height() : 0;
    if (header->minimumHeight() != least) header->setMinimumHeight(least);
}

int TableFit::least_width() const
{
    int sum = 0;
    for (int n : need_) sum += n;
    return sum;
}

void TableFit::set_row_heights(QTableWidget& table, const QVector<int>& widths)
{
    fitted_heights_.assign(std::size_t(rows_), 0);
    if (rows_ == 0) return;
    QHeaderView* header = table.verticalHeader();
    const double line_height = QFontMetricsF(font_).height();
    const int beyond = cell_height_beyond_text(table, line_height) + (table.showGrid() ? 1 : 0);
    // The table's own fitting counts the row header's size even where it is hidden.
    const int header_least = header->sectionSizeHint(0);
    QVector<int> rooms(columns_);
    for (int c = 0; c < columns_; ++c) rooms[c] = widths[c] - text_margins_ - kLineSlack;
    for (int r = 0; r < rows_; ++r) {
        int lines = 1;
        for (int c = 0; c < columns_; ++c) {
            const std::size_t at = std::size_t(r) * std::size_t(columns_) + std::size_t(c);
            const int* begin = words_.data() + cell_start_[at];
            const int* end = words_.data() + cell_start_[at + 1];
            if (begin != end) lines = std::max(lines, wrapped_lines(begin, end, rooms[c], space_));
        }
        const int height = std::clamp(std::max(beyond + int(std::ceil(lines * line_height)), header_least),
                                      header->minimumSectionSize(), header->maximumSectionSize());
        if (header->sectionSize(r) != height) header->resizeSection(r, height);
        fitted_heights_[std::size_t(r)] = header->sectionSize(r);
    }
}

FittedTable::FittedTable(QTableWidget* table, QVector<int> preferred, QVector<int> whole, TableLook look)
    : QObject(table), table_(table), preferred_(std::move(preferred)), whole_(std::move(whole))
{
    if (look.padding_from_style) fit_.measure_padding_from_style();
    if (look.names_break) fit_.break_names();
    setObjectName(QStringLiteral("fitted_table"));
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this);
}

namespace {
// The fitting attached to a table (found by its name: it has no meta-object of its own).
FittedTable* fitting_of(QTableWidget* table)
{
    return dynamic_cast<FittedTable*>(table->findChild<QObject*>(QStringLiteral("fitted_table"), Qt::FindDirectChildrenOnly));
}
}  // namespace

void FittedTable::attach(QTableWidget* table, const QVector<int>& preferred, const QVector<int>& whole, TableLook look)
{
    if (!fitting_of(table)) new FittedTable(table, preferred, whole, look);
}

bool FittedTable::refit(QTableWidget* table)
{
    FittedTable* f = fitting_of(table);
    if (!f) return false;
    f->fit();
    return true;
}

bool FittedTable::set_preferred(QTableWidget* table, const QVector<int>& preferred)
{
    FittedTable* f = fitting_of(table);
    if (!f) return false;
    if (f->preferred_ != preferred) {
        f->preferred_ = preferred;
        f->fit_.invalidate();
    }
    f->fit();
    return true;
}

void FittedTable::fit()
{
    fit_.fit(*table_, preferred_, whole_);
    const int frame = 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width() +
                      (table_->verticalHeader()->isHidden() ? 0 : table_->verticalHeader()->width()) + 4;
    const int least = fit_.least_width() + frame;
    if (table_->minimumWidth() != least) table_->setMinimumWidth(least);
}

bool FittedTable::eventFilter(QObject* watched, QEvent* event)
{
    // The type first and only pointers compared: the filter also sees the
    // events of a table that is being destroyed (its viewport is the one
    // child it watches).
    if (event->type() == QEvent::Resize && (watched == table_ || watched->parent() == table_)) fit();
    return QObject::eventFilter(watched, event);
}

}  // namespace kelvaron::ui

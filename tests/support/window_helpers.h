#pragma once
// Helpers for window tests: typing into inputs, reading the results table,
// reading a saved workbook back.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

class QWidget;
class QTableWidget;
class QTimer;

namespace kelvaron::test {

// Sets the text of the line edit with this objectName (as typing would:
// textChanged fires). Fails the test when there is no such edit.
void type_into(QWidget* window, const QString& edit_name, const QString& text);
// Types each (field name, text) pair into the field's edit "<name>_edit",
// in their order.
using FieldTexts = std::vector<std::pair<QString, QString>>;
void type_all(QWidget* window, const FieldTexts& fields);
inline void type_all(QWidget& window, const FieldTexts& fields) { type_all(&window, fields); }
// The same from "name=text name=text": "%20" stands for a blank, a lone
// "-" for an empty field.
void type_all_text(QWidget* window, const QString& typed);
// type_all for any list or map of pairs (QList<QPair<..>>, std::map), or for
// such a text.
template <typename Fields>
void type_all(QWidget* window, const Fields& fields)
{
    if constexpr (std::is_convertible_v<Fields, QString>)
        type_all_text(window, QString(fields));
    else
        for (const auto& f : fields) type_into(window, f.first + "_edit", f.second);
}
template <typename Fields>
void type_all(QWidget& window, const Fields& fields)
{
    type_all(&window, fields);
}
// Selects the item `index` of the combo box with this objectName.
void choose(QWidget* window, const QString& combo_name, int index);
// With KELVARON_SHOTS set to a folder, saves a picture of the window there
// (at 1366 x 740) to look at; otherwise does nothing.
void save_shot(QWidget* window, const QString& name);
// The texts under `root` that a user cannot read whole, each described
// ("tab 5 'سخت‌کننده' of field_tabs is elided"), measured with each widget's
// own font as it is laid out now: a tab whose caption is elided or lies
// under the bar's scroll buttons, a label whose text is wider or taller than
// its room (wrapped where it wraps) or that reads right to left while it
// lays out left to right, a push button whose text (with its
// padding) does not fit, a selector whose current item is wider than its
// text field, and a selector whose current item reads right to left while it
// lays out left to right. Only widgets shown under `root` count.
QStringList unreadable_texts(QWidget* root);
// Shows the window as a 1366 x 768 screen holds it maximised under a title
// bar (1366 x 749) and lets its layouts settle.
void show_on_small_screen(QWidget* window);
// Clicks the push button with this objectName.
void click(QWidget* window, const QString& button_name);
bool enabled(QWidget* window, const QString& widget_name);
// Lets a running timer's interval pass at once: stops it and emits its
// timeout, as the event loop would when the time is up. Fails the test when
// the timer is not running. A test checks what a timer will do this way
// rather than by waiting, which a busy machine stretches.
void run_out(QTimer* timer);

// Runs `look` on the next shown modal widget of this class (a dialog or a
// message box) once its event loop runs; the call that opened it returns
// afterwards.
void on_next_modal_widget(const char* class_name, std::function<void(QWidget*)> look);
template <typename T>
void on_next_modal(std::function<void(T*)> look)
{
    on_next_modal_widget(T::staticMetaObject.className(), [look](QWidget* w) { look(static_cast<T*>(w)); });
}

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
    QString number_format;     // a numeric cell's format code ("General", "0.00", ...)
    // The text a spreadsheet shows: a number through its format ("0.00" and
    // 7 show "7.00", "0.0\" mm\"" and 6.6 "6.6 mm"), any other cell its text.
    QString shown() const;
};
struct WorkbookSheet {
    QString name;
    std::map<std::pair<int, int>, WorkbookCell> cells;  // (row, column) from 0
    // Rows as shown texts, row 0 the header row; missing cells read as "".
    std::vector<QStringList> rows() const;
};
// A PNG file whose header claims width x height pixels (8-bit RGBA) and whose
// data is an empty chunk: a few dozen bytes that would ask for gigabytes.
QByteArray png_claiming(quint32 width, quint32 height);
// A real PNG of `width` x `height` pixels of one colour: one bit a pixel
// from a one-colour palette, so that 8000 x 8000 pixels take a few kilobytes
// on disk (and are built without holding the decoded picture).
QByteArray solid_png(quint32 width, quint32 height);

// Reads an .xlsx workbook (every sheet in order); empty when it cannot be read.
std::vector<WorkbookSheet> read_workbook(const QString& path);

}  // namespace kelvaron::test

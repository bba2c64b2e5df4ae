#pragma once
// The one seam through which the program shows message boxes and file
// dialogs. Tests install a handler that answers them without a modal loop.
#include <QString>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace kelvaron::ui {

enum class BoxKind { Information, Warning, Critical, About };

struct MessageRequest {
    BoxKind kind;
    QWidget* parent;
    QString title;
    QString text;
    bool rich_text = false;
};

struct SaveFileRequest {
    QWidget* parent;
    QString title;
    QString proposed_path;  // a file name, or empty: no proposed name
    QString filter;
};

struct IntegerRequest {
    QWidget* parent;
    QString title;
    QString label;
    int value;  // shown at first
    int min;
    int max;
};

// Replaces the modal dialogs. Each function may be empty, which keeps the
// real dialog for that kind. Returns the previous handler.
struct DialogHandler {
    std::function<void(const MessageRequest&)> message;
    // Returns the chosen path, or an empty text for a cancelled dialog.
    std::function<QString(const SaveFileRequest&)> save_file;
    // A dialog of a window's own (run_window_dialog), built and not yet
    // shown; returns its result in place of running it.
    std::function<int(QDialog*)> dialog;
    // An integer asked for with get_integer; nothing for a cancelled dialog.
    std::function<std::optional<int>(const IntegerRequest&)> integer;
};
DialogHandler set_dialog_handler(DialogHandler handler);

// The real dialogs are made on the heap as children of `parent`. A window
// closed while one of its dialogs is open ends the dialog first and is deleted
// only after the call that opened it has returned; a window deleted outright
// takes the dialog with it, and the call returns as if it were cancelled.

// Modal box with one OK button, parented to `parent`.
void show_message(QWidget* parent, BoxKind kind, const QString& title, const QString& text);
// The contact-style box: rich text, standard OK button.
void show_rich_message(QWidget* parent, const QString& title, const QString& html);

// Runs a modal dialog of a window's own, made on the heap as a child of
// `parent`, until it is closed, then deletes it; returns its result
// (QDialog::Rejected when it went with its parent).
int run_window_dialog(QDialog* dialog, QWidget* parent);

// Save dialog (Qt's own, the same on every system, in the theme and the
// language of the window it stands on); asks before replacing an existing
// file. Empty result = cancelled. It opens in the folder of the last save of
// this run, or else in the user's documents folder, never in the program's
// folder (often read-only on Windows) nor in the working folder; the proposed
// file name (a folder in it is not used) stands in its name field.
// What it remembers (the last folder, its history) is kept in memory for the
// run only: nothing is written to the user's settings.
QString get_save_file_name(QWidget* parent, const QString& title, const QString& proposed_path,
                           const QString& filter);

// The language of a window, "en" or "fa", kept on the window for the boxes
// and dialogs that stand on it; it also switches Qt's own texts (see
// use_qt_texts) to that language.
void set_window_language(QWidget* window, const QString& language);
// The language set on `widget` or the nearest of its parents; "en" where none was.
QString window_language(const QWidget* widget);
// Qt's own texts (the file dialog's labels and buttons, the standard buttons
// of a box, the question before a file is replaced, a field's menu) in Persian
// for "fa", in Qt's English for any other language. The Persian ones are Qt's
// own translation, compiled into the program.
void use_qt_texts(const QString& language);

// Asks for a whole number between `min` and `max` (an input dialog with a
// spin box); nothing when the dialog is cancelled. An answer outside the range
// from a test's handler is held to it.
std::optional<int> get_integer(QWidget* parent, const QString& title, const QString& label, int value, int min,
                               int max);

}  // namespace kelvaron::ui

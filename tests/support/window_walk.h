#pragma once
// What the window walks share: opening a registered window the way the
// launcher does, stepping through it while a watchdog answers stray modal
// dialogs, and collecting what went wrong as findings.
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <exception>
#include <functional>

class QApplication;
class QLineEdit;
class QMainWindow;
class QWidget;

namespace kelvaron {
class MainMenu;
struct UnitKey;
}

namespace kelvaron::test {

class DialogRecorder;

// A widget's name in a finding: its objectName (its class when it has none),
// with the caption of a button.
QString widget_name(const QWidget* w);

// Types `text` into the edit as a user typing or pasting does: textEdited and
// textChanged fire, then editingFinished.
void type_as_user(QLineEdit* edit, const QString& text);

// The line edits a user types into: not the editors inside selectors or spin boxes.
QList<QLineEdit*> typed_fields(QWidget* window);

// "inf" or "nan" (any case) as a word of a shown text.
const QRegularExpression& non_finite_text();
// A zero shown with a minus sign ("-0.00").
const QRegularExpression& negative_zero();
// What a user should never read: a rule's code ("strength_not_positive"),
// the writer's or the library's own words ("ZIP_ERRNO", "bad_alloc"), or a
// conversion failure in another program's words ("invalid literal for int()",
// "could not convert").
const QRegularExpression& internal_text();

// Whether `window` speaks Persian now: a calculator window by its language,
// any other by the script of its title.
bool shows_persian(const QWidget* window);
// The Latin words a box of `window` in Persian may hold: those of its own
// Persian texts (symbols, clause names and units its texts fix), the units
// and single-letter symbols.
QSet<QString> allowed_latin_words(const QWidget* window);
// The Latin words of `text` outside `allowed`: a name such as
// "torsion_constant" is one word; numbers ("1e308", "10-2-6-6") are none.
QStringList foreign_latin_words(const QString& text, const QSet<QString>& allowed);
// `text` without what the user typed, as a box quotes it («nan», 'abc').
QString without_quotes(const QString& text);

// Every shown text of `window` and of its shown child windows that reads inf,
// nan, -0.00 or an internal text: labels, line edits, lists, tables and
// text views (rows and columns hidden from the user are skipped).
QStringList shown_text_faults(QWidget* window);

// Opens the window of `key` through a launcher whose catalogue holds that one
// entry, hands it to `visit`, then closes it by its bar and runs the deferred
// deletes. Returns the findings of `visit`, or why the window did not open,
// and a finding when the closed window was not destroyed.
QStringList walk_hosted_window(const UnitKey& key, DialogRecorder& dialogs,
                               const std::function<QStringList(MainMenu&, QMainWindow*)>& visit);

// Adds the columns folder_path, file_name, class_name and a row per
// registered window, but for those whose folder starts with `skipped_prefix`;
// with KELVARON_WALK_SHARD=k/n set, only every n-th of them from the k-th.
void add_registered_window_rows(const QString& skipped_prefix);

// Steps through one hosted window. Each step runs an action, lets the events
// run and checks the window; an escaping exception, a modal dialog outside the
// dialog seam (closed by the watchdog) and a window that is gone are findings.
class WindowWalk {
public:
    // `seconds_variable` names the environment variable that limits the time
    // spent on the window (default 20 s); at most `max_findings` are kept.
    WindowWalk(MainMenu& menu, QMainWindow* window, const char* seconds_variable, int max_findings);
    virtual ~WindowWalk() = default;
    WindowWalk(const WindowWalk&) = delete;
    WindowWalk& operator=(const WindowWalk&) = delete;

protected:
    bool open() const;
    bool out_of_time() const;
    void fail(const QString& what);

    template <class F>
    void step(const QString& context, F&& action)
    {
        if (!open()) return;
        context_ = context;
        ++steps_;
        const QList<QPointer<QWidget>> shown_before = shown_windows();
        try {
            action();
        } catch (const std::exception& e) {
            fail(QStringLiteral("exception escaped: ") + QString::fromUtf8(e.what()));
        } catch (...) {
            fail(QStringLiteral("exception escaped"));
        }
        settle();
        return_from_windows_opened_in_its_place(shown_before);
        after_step();
    }

    // Runs after every step; by default reports a window that is gone.
    virtual void after_step();

    MainMenu& menu_;
    QPointer<QMainWindow> window_;
    QString context_;
    QStringList failures_;
    QElapsedTimer clock_;
    int steps_ = 0;

private:
    static void settle();
    // The top-level windows shown now.
    static QList<QPointer<QWidget>> shown_windows();
    // A menu that hid itself to open a calculator in its place: the windows
    // the step opened are closed, so that the menu comes back.
    void return_from_windows_opened_in_its_place(const QList<QPointer<QWidget>>& shown_before);

    QTimer watchdog_;
    qint64 budget_ms_ = 20000;
    int max_findings_;
};

}  // namespace kelvaron::test

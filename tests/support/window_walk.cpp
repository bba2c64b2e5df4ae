/*
 * Opens registered windows through a launcher menu, drives them with typed text and timed steps,
 * and gathers what goes wrong as lines of text, so one run can report several findings.
 * add_registered_window_rows() makes a test row per window, and walk_hosted_window() opens one
 * such window and passes the menu and the window to a callback. WindowWalk takes that same pair
 * and guards each step with a watchdog timer, a time budget and a cap on findings. The text
 * helpers judge what a window shows by shared regular expressions. Windows are held by QPointer,
 * so a destroyed one reads as null.
 */
#include "support/window_walk.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

#include "framework/catalogue.h"
#include "framework/launcher/main_menu.h"
#include "framework/launcher/top_bar.h"
#include "framework/registry.h"
#include "framework/window/calculator_window.h"
#include "support/dialog_recorder.h"

namespace kelvaron::test {

QString widget_name(const QWidget* w)
{
    QString n = w->objectName();
    if (n.isEmpty()) n = w->metaObject()->className();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) n += " \"" + b->text() + "\"";
    return n;
}

void type_as_user(QLineEdit* edit, const QString& text)
{
    // Selecting first makes insert() replace the old text, and an empty `text` clears the field.
    // setText() would not do, since it emits no textEdited. editingFinished is emitted by hand
    // because the focus never leaves the edit.
    edit->selectAll();
    edit->insert(text);
    emit edit->editingFinished();
}

QList<QLineEdit*> typed_fields(QWidget* window)
{
    QList<QLineEdit*> out;
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            out << e;
    return out;
}

const QRegularExpression& non_finite_text()
{
    // With Unicode properties on, \b counts Persian letters as word characters too, so "nan" glued
    // to one is no match; nor is "nan_x".
    static const QRegularExpression re(QStringLiteral("\\b(inf|nan)\\b"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

const QRegularExpression& negative_zero()
{
    // "-0.00" matches. "-0.05" does not, as a digit follows the zeros, and neither does "10-0.0",
    // where the minus follows a digit.
    static const QRegularExpression re(QStringLiteral("(?<![\\w.])-0\\.0+(?![\\d])"));
    return re;
}

const QRegularExpression& internal_text()
{
    // The endings count only after a lower-case name and an underscore: "width_invalid" matches,
    // the plain word "invalid" does not.
    static const QRegularExpression re(
        QStringLiteral("\\b[a-z][a-z0-9]*(_[a-z0-9]+)*_(not_positive|not_finite|invalid|above_bound|negative|"
                       "failed|not_computed)\\b|ZIP_ERRNO|bad_alloc|invalid literal|could not convert|std::"));
    return re;
}

namespace {

const QRegularExpression& latin_word()
{
    // A word of Latin letters, digits and underscores that starts with a
    // letter and does not stand inside a number ("1e308") or a word.
    static const QRegularExpression re(QStringLiteral("(?<![0-9A-Za-z_.])[A-Za-z][A-Za-z0-9_]*"));
    return re;
}

QStringList latin_words(const QString& text)
{
    QStringList out;
    auto it = latin_word().globalMatch(text);
    while (it.hasNext()) out << it.next().captured(0);
    return out;
}

}  // namespace

bool shows_persian(const QWidget* window)
{
    if (const auto* w = qobject_cast<const ui::CalculatorWindow*>(window)) return w->language == "fa";
    for (const QChar c : window->windowTitle())
        if (c.script() == QChar::Script_Arabic) return true;
    return false;
}

QSet<QString> allowed_latin_words(const QWidget* window)
{
    QSet<QString> out{"mm", "cm", "m", "kN", "N", "MPa", "GPa", "kNm", "Nmm", "kg", "Hz", "rad", "sec", "s"};
    QStringList own;
    if (const auto* w = qobject_cast<const ui::CalculatorWindow*>(window)) {
        // These are the window's Persian texts whatever it shows now. The other branch reads the
        // labels and captions as they stand, hidden ones included, so call it before a step can
        // put a foreign word there; that word would then be allowed.
        own = w->texts.all("fa");
    } else {
        // A window not built on the base: the texts it shows when it opens.
        for (const QLabel* l : window->findChildren<QLabel*>()) own << l->text();
        for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) own << b->text();
        own << window->windowTitle();
    }
    for (const QString& t : own)
        for (const QString& w : latin_words(t)) out.insert(w);
    return out;
}

QStringList foreign_latin_words(const QString& text, const QSet<QString>& allowed)
{
    QStringList out;
    // Single letters pass as symbols. The comparison minds case: "kN" being allowed does not admit
    // "KN".
    for (const QString& w : latin_words(text))
        if (w.size() > 1 && !allowed.contains(w)) out << w;
    return out;
}

QString without_quotes(const QString& text)
{
    static const QRegularExpression quoted(QStringLiteral("«[^»]*»|“[^”]*”|'[^']*'"));
    return QString(text).remove(quoted);
}

namespace {

QString quoted(const QString& text)
{
    // Keeps findings short: 60 characters are quoted whole, while 200 become the first 40 and
    // "(200 characters)".
    if (text.size() <= 60) return "'" + text + "'";
    return "'" + text.left(40) + "...' (" + QString::number(text.size()) + " characters)";
}

void check_text(const QString& where, const QString& text, QStringList& out)
{
    if (text.isEmpty()) return;
    if (text.contains(non_finite_text()) || text.contains(negative_zero()) || text.contains(internal_text()))
        out << where + " shows " + quoted(text);
}

}  // namespace

QStringList shown_text_faults(QWidget* window)
{
    QStringList out;
    // isVisibleTo() does not tell whether the top-level window itself is on screen, so the second
    // test drops widgets of a window that is not shown.
    const auto shown = [window](const QWidget* w) { return w->isVisibleTo(window) && w->window()->isVisible(); };
    for (QLabel* l : window->findChildren<QLabel*>())
        if (shown(l)) check_text(widget_name(l), l->text(), out);
    // An editable field may hold a "nan" that was typed into it, so only read-only ones are
    // judged.
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (shown(e) && e->isReadOnly()) check_text(widget_name(e), e->text(), out);
    for (QPlainTextEdit* e : window->findChildren<QPlainTextEdit*>())
        if (shown(e)) check_text(widget_name(e), e->toPlainText(), out);
    for (QTextEdit* e : window->findChildren<QTextEdit*>())
        if (shown(e)) check_text(widget_name(e), e->toPlainText(), out);
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        if (!shown(view) || !view->model() || qobject_cast<QComboBox*>(view->parentWidget())) continue;
        const QAbstractItemModel* m = view->model();
        const auto* table = qobject_cast<QTableView*>(view);
        // Without a parent index this covers the top-level rows only; the numbers in a finding
        // count from 0.
        for (int r = 0; r < m->rowCount(); ++r) {
            if (table && table->isRowHidden(r)) continue;
            for (int c = 0; c < m->columnCount(); ++c) {
                if (table && table->isColumnHidden(c)) continue;
                check_text(QStringLiteral("%1 row %2 column %3").arg(widget_name(view)).arg(r).arg(c),
                           m->data(m->index(r, c)).toString(), out);
            }
        }
    }
    return out;
}

QStringList walk_hosted_window(const UnitKey& key, DialogRecorder& dialogs,
                               const std::function<QStringList(MainMenu&, QMainWindow*)>& visit)
{
    CatalogueNode root;
    root.name = QStringLiteral("root");
    root.programs.push_back(program_entry(key.class_name, key.folder_path, key.file_name, key.class_name));

    MainMenu menu(root);
    menu.run_program(root.programs.front());
    if (menu.active_windows().isEmpty())
        return {QStringLiteral("the window did not open: ") + dialogs.last().text};
    // `visit` may close and destroy the window; the pointer then turns null and the closing below
    // is skipped.
    QPointer<QMainWindow> window = menu.active_windows().first();
    QStringList failures = visit(menu, window);

    if (window) {
        if (TopBar* bar = window->findChild<TopBar*>("TopBar")) bar->close_button()->click();
        else window->close();
    }
    // A window that closes with deleteLater() is destroyed only when this event is delivered.
    // Without this line the check below would report it as still alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (window) failures << QStringLiteral("the window was not destroyed when it closed");
    return failures;
}

void add_registered_window_rows(const QString& skipped_prefix)
{
    QTest::addColumn<QString>("folder_path");
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<QString>("class_name");
    // KELVARON_WALK_SHARD=k/n: only every n-th window, from the k-th (a walk
    // split into tests that run side by side).
    int shard = 0, shards = 1;
    const QStringList split = qEnvironmentVariable("KELVARON_WALK_SHARD").split('/');
    // Unset or malformed leaves 0 of 1, which is every window. k counts from 0: "1/4" takes
    // windows 1, 5, 9 and so on, and a k of n or more takes none.
    if (split.size() == 2 && split[1].toInt() > 0) {
        shard = split[0].toInt();
        shards = split[1].toInt();
    }
    int index = -1;
    for (const UnitKey& k : registered_windows()) {
        if (k.folder_path.startsWith(skipped_prefix)) continue;
        // The index advances only past the prefix test, so skipped windows do not unbalance the
        // shards.
        if (++index % shards != shard) continue;
        QTest::newRow(qPrintable(k.folder_path + "/" + k.file_name + " " + k.class_name))
            << k.folder_path << k.file_name << k.class_name;
    }
}

WindowWalk::WindowWalk(MainMenu& menu, QMainWindow* window, const char* seconds_variable, int max_findings)
    : menu_(menu), window_(window), max_findings_(max_findings)
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue(seconds_variable, &ok);
    // "5" gives 5000 ms; an unset, non-numeric, zero or negative value gives 20000 ms.
    budget_ms_ = (ok && seconds > 0 ? seconds : 20) * 1000;
    // Any modal dialog that the seam did not answer is closed and reported.
    QObject::connect(&watchdog_, &QTimer::timeout, [this] {
        // A modal dialog's exec() blocks the step that opened it but runs its own event loop,
        // where this timer still fires. Closing the dialog lets the step go on, and the finding
        // carries that step's context.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        fail(QStringLiteral("a modal %1 \"%2\" was shown outside the dialog seam")
                 .arg(modal->metaObject()->className(), modal->windowTitle()));
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        else modal->close();
    });
    watchdog_.start(100);
    clock_.start();
}

bool WindowWalk::open() const
{
    // step() does nothing once this is false, so a lost window is reported by the step that lost
    // it and not by each later one.
    return window_ && window_->isVisible() && menu_.active_windows().contains(window_.data());
}

// step() does not ask this; the code that drives the walk has to, between steps.
bool WindowWalk::out_of_time() const { return clock_.elapsed() > budget_ms_; }

void WindowWalk::fail(const QString& what)
{
    // Findings beyond the cap are dropped silently.
    if (failures_.size() < max_findings_) failures_ << context_ + ": " + what;
}

void WindowWalk::after_step()
{
    if (!open()) fail(QStringLiteral("the window is no longer open"));
}

void WindowWalk::settle() { QApplication::processEvents(); }

QList<QPointer<QWidget>> WindowWalk::shown_windows()
{
    QList<QPointer<QWidget>> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) out << w;
    return out;
}

void WindowWalk::return_from_windows_opened_in_its_place(const QList<QPointer<QWidget>>& shown_before)
{
    // Acts only on a window that still exists but is hidden.
    if (!window_ || window_->isVisible()) return;
    bool closed = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Only main windows that appeared during the step are closed. The earlier ones are held as
        // QPointers, so a new window at a destroyed one's address is not taken for it.
        if (w == window_.data() || !w->isVisible() || shown_before.contains(w) || !qobject_cast<QMainWindow*>(w))
            continue;
        w->close();
        closed = true;
    }
    // Nothing took the window's place, so it stays hidden and after_step() reports it.
    if (!closed) return;
    // processEvents() can leave deferred deletes pending, so they are run first; settle() then
    // handles what they trigger before after_step() looks at the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
}

}  // namespace kelvaron::test

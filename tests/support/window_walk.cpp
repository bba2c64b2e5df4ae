#include "support/window_walk.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

#include "framework/catalogue.h"
#include "framework/launcher/main_menu.h"
#include "framework/launcher/top_bar.h"
#include "framework/registry.h"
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
    static const QRegularExpression re(QStringLiteral("\\b(inf|nan)\\b"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::UseUnicodePropertiesOption);
    return re;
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
    QPointer<QMainWindow> window = menu.active_windows().first();
    QStringList failures = visit(menu, window);

    if (window) {
        if (TopBar* bar = window->findChild<TopBar*>("TopBar")) bar->close_button()->click();
        else window->close();
    }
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
    if (split.size() == 2 && split[1].toInt() > 0) {
        shard = split[0].toInt();
        shards = split[1].toInt();
    }
    int index = -1;
    for (const UnitKey& k : registered_windows()) {
        if (k.folder_path.startsWith(skipped_prefix)) continue;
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
    budget_ms_ = (ok && seconds > 0 ? seconds : 20) * 1000;
    // Any modal dialog that the seam did not answer is closed and reported.
    QObject::connect(&watchdog_, &QTimer::timeout, [this] {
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
    return window_ && window_->isVisible() && menu_.active_windows().contains(window_.data());
}

bool WindowWalk::out_of_time() const { return clock_.elapsed() > budget_ms_; }

void WindowWalk::fail(const QString& what)
{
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
    if (!window_ || window_->isVisible()) return;
    bool closed = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == window_.data() || !w->isVisible() || shown_before.contains(w) || !qobject_cast<QMainWindow*>(w))
            continue;
        w->close();
        closed = true;
    }
    if (!closed) return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
}

}  // namespace kelvaron::test

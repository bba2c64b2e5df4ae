#include "framework/dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>

#include <algorithm>
#include <vector>

#include "framework/program_folder.h"
#include "framework/resources.h"

namespace kelvaron::ui {

namespace {
DialogHandler& handler()
{
    static DialogHandler h;
    return h;
}

// While a dialog runs its own event loop, the window it stands on may be
// closed (the launcher closed, "Main Menu" pressed by a program or a session
// manager). The window's deletion then waits: the dialog is ended first, the
// code that opened it returns to a window that still exists, and only then
// is the window deleted. A window deleted outright deletes the dialog with
// it, which is on the heap for that reason.
class DeletionHold : public QObject {
public:
    DeletionHold(QDialog* dialog, QWidget* parent) : dialog_(dialog)
    {
        if (!parent) return;
        watch(parent);
        if (parent->window() != parent) watch(parent->window());
    }
    ~DeletionHold() override
    {
        for (const QPointer<QObject>& w : watched_)
            if (w) w->removeEventFilter(this);
        // The deletions asked for meanwhile, now that the dialog is over.
        for (const QPointer<QObject>& o : held_)
            if (o) o->deleteLater();
    }
    DeletionHold(const DeletionHold&) = delete;
    DeletionHold& operator=(const DeletionHold&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::DeferredDelete) {
            bool known = false;
            for (const QPointer<QObject>& o : held_) known = known || o == watched;
            if (!known) held_.emplace_back(watched);
            end_dialog();
            return true;
        }
        return false;
    }

private:
    void watch(QObject* o)
    {
        o->installEventFilter(this);
        watched_.emplace_back(o);
    }
    // The closing window ends its dialog first.
    void end_dialog()
    {
        if (dialog_) dialog_->reject();
    }

    QPointer<QDialog> dialog_;
    std::vector<QPointer<QObject>> watched_;
    std::vector<QPointer<QObject>> held_;
};

// Runs a dialog made on the heap as a child of `parent` and deletes it;
// returns its result, or Rejected when it went with its parent.
int run_dialog(QDialog* dialog, QWidget* parent)
{
    QPointer<QDialog> guard(dialog);
    int result = QDialog::Rejected;
    {
        DeletionHold hold(dialog, parent);
        result = dialog->exec();
    }
    if (!guard) return QDialog::Rejected;
    delete guard.data();
    return result;
}

// What the save dialog remembers between its openings in one run: the last
// folder and the history of folders. The program keeps nothing between runs,
// while Qt's file dialog writes its history and view to the user's "QtProject"
// settings when it closes: those settings are pointed, once, at a place where
// no file can be made (a path below a device, which no folder can be made in,
// not even by root), so they neither read an earlier run's state nor keep this one's.
struct SaveDialogMemory {
    QString folder;
    QStringList history;
};

SaveDialogMemory& save_dialog_memory()
{
    static SaveDialogMemory memory;
    return memory;
}

// The folder a save dialog opens in: the last one saved in during this run,
// else the user's documents folder (the home folder where there is none).
// Never the program's folder: on Windows it is often read-only, and the
// working folder of a program started from its icon is that folder.
QString save_dialog_start_folder()
{
    const QString last = save_dialog_memory().folder;
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    const auto same = [](const QString& a, const QString& b) {
        return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
    };
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir() || same(documents, program_folder()))
        documents = QDir::homePath();
    return documents;
}

constexpr const char* kLanguageProperty = "kelvaron_language";

bool is_persian(const QString& language) { return !language.isEmpty() && language != QLatin1String("en"); }

// A dialog in the language of the window it stands on: Qt's texts in that
// language, and right to left in a Persian window, the windows it opens
// itself (the question before a file is replaced) included.
class DirectionKeeper : public QObject {
public:
    explicit DirectionKeeper(QWidget* dialog) : QObject(dialog), dialog_(dialog) { dialog->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == dialog_ && event->type() == QEvent::ChildPolished) {
            auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
            if (child && child->isWindow()) child->setLayoutDirection(dialog_->layoutDirection());
        }
        return false;
    }

private:
    QWidget* dialog_;
};

// Qt's texts in the window's language: before the dialog is made, which
// makes its texts then.
QString qt_texts_for(const QWidget* parent)
{
    const QString language = window_language(parent);
    use_qt_texts(language);
    return language;
}

void lay_out_in(QWidget* dialog, const QString& language)
{
    dialog->setLayoutDirection(is_persian(language) ? Qt::RightToLeft : Qt::LeftToRight);
    new DirectionKeeper(dialog);
}

// Qt's Persian texts, all but one: the translation also says that its
// language is written right to left, which would turn every window of the
// program. Only the dialogs of a Persian window turn (lay_out_in).
class QtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        if (qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0) return QString();
        return QTranslator::translate(context, source, disambiguation, n);
    }
};

void keep_qt_settings_out_of_files()
{
    static const bool done = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
        return true;
    }();
    (void)done;
}
}  // namespace

DialogHandler set_dialog_handler(DialogHandler h)
{
    DialogHandler old = handler();
    handler() = std::move(h);
    return old;
}

void show_message(QWidget* parent, BoxKind kind, const QString& title, const QString& text)
{
    if (handler().message) {
        handler().message(MessageRequest{kind, parent, title, text, false});
        return;
    }
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (kind) {
    case BoxKind::Information: icon = QMessageBox::Information; break;
    case BoxKind::Warning: icon = QMessageBox::Warning; break;
    case BoxKind::Critical: icon = QMessageBox::Critical; break;
    case BoxKind::About: icon = QMessageBox::NoIcon; break;
    }
    const QString language = qt_texts_for(parent);
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    lay_out_in(box, language);
    box->setTextFormat(Qt::PlainText);
    run_dialog(box, parent);
}

void show_rich_message(QWidget* parent, const QString& title, const QString& html)
{
    if (handler().message) {
        handler().message(MessageRequest{BoxKind::About, parent, title, html, true});
        return;
    }
    const QString language = qt_texts_for(parent);
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, html, QMessageBox::Ok, parent);
    lay_out_in(box, language);
    box->setTextFormat(Qt::RichText);
    box->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Links open in the system's browser through Qt's desktop services, never
    // through a shell; only web addresses are followed.
    for (QLabel* label : box->findChildren<QLabel*>()) {
        label->setOpenExternalLinks(false);
        QObject::connect(label, &QLabel::linkActivated, box, [](const QString& link) {
            const QUrl url(link, QUrl::StrictMode);
            if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
                QDesktopServices::openUrl(url);
        });
    }
    run_dialog(box, parent);
}

int run_window_dialog(QDialog* dialog, QWidget* parent)
{
    if (handler().dialog) {
        QPointer<QDialog> guard(dialog);
        const int result = handler().dialog(dialog);
        delete guard.data();
        return result;
    }
    return run_dialog(dialog, parent);
}

QString get_save_file_name(QWidget* parent, const QString& title, const QString& proposed_path,
                           const QString& filter)
{
    if (handler().save_file) {
        return handler().save_file(SaveFileRequest{parent, title, proposed_path, filter});
    }
    keep_qt_settings_out_of_files();
    SaveDialogMemory& memory = save_dialog_memory();
    const QString folder = save_dialog_start_folder();
    const QString name = QFileInfo(proposed_path).fileName();
    const QString language = qt_texts_for(parent);
    auto* dialog = new QFileDialog(parent);
    // Qt's own dialog on every system (chosen before anything else is set):
    // the system's would show its own language and look whatever the window's.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    lay_out_in(dialog, language);
    dialog->setWindowTitle(title);
    dialog->setNameFilter(filter);
    dialog->setDirectory(folder);
    if (!name.isEmpty()) dialog->selectFile(name);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!memory.history.isEmpty()) dialog->setHistory(memory.history);
    QPointer<QFileDialog> guard(dialog);
    QString chosen;
    {
        DeletionHold hold(dialog, parent);
        if (dialog->exec() == QDialog::Accepted && guard) chosen = dialog->selectedFiles().value(0);
    }
    if (!guard) return QString();
    memory.history = dialog->history();
    if (!chosen.isEmpty()) memory.folder = QFileInfo(chosen).absolutePath();
    delete dialog;
    return chosen;
}

std::optional<int> get_integer(QWidget* parent, const QString& title, const QString& label, int value, int min,
                               int max)
{
    if (handler().integer) {
        const std::optional<int> answer = handler().integer(IntegerRequest{parent, title, label, value, min, max});
        if (!answer) return std::nullopt;
        return std::clamp(*answer, min, max);
    }
    const QString language = qt_texts_for(parent);
    auto* dialog = new QInputDialog(parent);
    lay_out_in(dialog, language);
    dialog->setWindowTitle(title);
    dialog->setLabelText(label);
    dialog->setInputMode(QInputDialog::IntInput);
    dialog->setIntRange(min, max);
    dialog->setIntValue(value);
    QPointer<QInputDialog> guard(dialog);
    bool accepted = false;
    int chosen = value;
    {
        DeletionHold hold(dialog, parent);
        accepted = dialog->exec() == QDialog::Accepted && guard;
        if (accepted) chosen = dialog->intValue();
    }
    if (!guard) return std::nullopt;
    delete dialog;
    if (!accepted) return std::nullopt;
    return chosen;
}

void set_window_language(QWidget* window, const QString& language)
{
    if (!window) return;
    window->setProperty(kLanguageProperty, language);
    use_qt_texts(language);
}

QString window_language(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kLanguageProperty);
        if (v.isValid()) return v.toString();
    }
    return QStringLiteral("en");
}

void use_qt_texts(const QString& language)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    // One translator for the application; made again for a new one.
    static QPointer<QTranslator> persian;
    static bool installed = false;
    if (!persian) {
        ensure_resources();
        persian = new QtTexts(app);
        persian->load(QStringLiteral(":/kelvaron/translations/qtbase_fa.qm"));
        installed = false;
    }
    const bool want = is_persian(language);
    if (want == installed) return;
    if (want) installed = QCoreApplication::installTranslator(persian);
    else {
        QCoreApplication::removeTranslator(persian);
        installed = false;
    }
}

}  // namespace kelvaron::ui

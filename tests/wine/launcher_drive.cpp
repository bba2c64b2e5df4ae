// Drives the launcher from inside kelvaron.exe, for its start under Wine
// (scripts/windows-test.sh). Qt loads it as a generic plugin:
//   QT_PLUGIN_PATH=<folder holding generic/>  QT_QPA_GENERIC_PLUGINS=kelvaron-drive:<out folder>
// It waits for the launcher and its window library, opens the box-section
// calculator from its card, calculates, and saves the workbook twice (the
// second save replaces the first) to "<out>\علی\نتایج محاسبه.xlsx". At the
// launcher and at the calculated window it writes <out>\<stage>.ready and
// waits for <out>\<stage>.done (the script's screenshot). The outcome, one
// line each, goes to <out>\drive.txt; the program then ends with 0, or 1 on a
// failure.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <functional>
#include <vector>

#include "framework/dialogs.h"
#include "framework/launcher/clickable_card.h"
#include "framework/launcher/main_menu.h"
#include "framework/registry.h"

using namespace kelvaron;

namespace {

constexpr int kPollMs = 100;
constexpr int kStageTimeoutMs = 120000;

class Driver : public QObject {
public:
    explicit Driver(const QString& out) : out_(out)
    {
        QFile::remove(QDir(out_).filePath("drive.txt"));
        ui::set_dialog_handler(ui::DialogHandler{
            [this](const ui::MessageRequest& r) { messages_.push_back(r); },
            [this](const ui::SaveFileRequest&) { return save_path(); },
            [](QDialog*) { return 0; },
            [](const ui::IntegerRequest&) { return std::optional<int>(); }});
        wait_for([this] { return launcher() && launcher()->isVisible() && !registered_windows().empty(); },
                 "the launcher with its calculator windows", [this] {
                     maximised(launcher(), "launcher", [this] { stage("launcher", [this] { open(); }); });
                 });
    }

private:
    QString out_;
    std::vector<ui::MessageRequest> messages_;
    QMainWindow* window_ = nullptr;

    QString save_path() const { return QDir(out_).filePath(QStringLiteral("علی/نتایج محاسبه.xlsx")); }

    static MainMenu* launcher()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<MainMenu*>(w)) return m;
        return nullptr;
    }

    void report(const QString& line)
    {
        QFile f(QDir(out_).filePath("drive.txt"));
        if (f.open(QIODevice::Append | QIODevice::Text)) f.write(line.toUtf8() + "\n");
    }

    void fail(const QString& why)
    {
        report("failed: " + why);
        QCoreApplication::exit(1);
    }

    // Calls `then` once `ready` holds, checking every kPollMs; a failure
    // names `what` and what `state` says at the time.
    void wait_for(std::function<bool()> ready, const QString& what, std::function<void()> then,
                  std::function<QString()> state = {})
    {
        const qint64 until = QDateTime::currentMSecsSinceEpoch() + kStageTimeoutMs;
        auto* timer = new QTimer(this);
        timer->setInterval(kPollMs);
        connect(timer, &QTimer::timeout, this, [=] {
            if (ready()) {
                timer->deleteLater();
                timer->stop();
                then();
            } else if (QDateTime::currentMSecsSinceEpoch() > until) {
                timer->stop();
                fail("timed out waiting for " + what + (state ? ": " + state() : QString()));
            }
        });
        timer->start();
    }

    // "<what> screen WxH available WxH window WxH at X,Y maximised 0|1": the
    // screen the window is on, the part of it left to windows and the
    // window's frame.
    static QString geometry(const QString& what, QWidget* w)
    {
        const QScreen* screen = w->screen();
        const QRect frame = w->frameGeometry();
        const auto size = [](const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); };
        return QStringLiteral("%1 screen %2 available %3 window %4 at %5,%6 maximised %7")
            .arg(what, size(screen->geometry().size()), size(screen->availableGeometry().size()), size(frame.size()))
            .arg(frame.x())
            .arg(frame.y())
            .arg(w->isMaximized() ? 1 : 0);
    }

    // Goes on once `w` is maximised over the whole room its screen leaves to
    // windows (the window manager maximises it a little after it shows), and
    // reports its geometry; the script checks the screen's size.
    void maximised(QWidget* w, const QString& what, std::function<void()> then)
    {
        QPointer<QWidget> window(w);
        wait_for(
            [window] {
                if (!window) return false;
                const QRect room = window->screen()->availableGeometry();
                return window->isMaximized() && window->frameGeometry().width() >= room.width() &&
                       window->frameGeometry().height() >= room.height() - 1;
            },
            "the " + what + " maximised to its screen",
            [=] {
                report(geometry("geometry " + what, window));
                then();
            },
            [=] { return window ? geometry(what, window) : what + " closed"; });
    }

    // Announces a stage and goes on when the script has taken its picture.
    void stage(const QString& name, std::function<void()> then)
    {
        const QString done = QDir(out_).filePath(name + ".done");
        QFile::remove(done);
        QFile ready(QDir(out_).filePath(name + ".ready"));
        if (!ready.open(QIODevice::WriteOnly)) return fail("cannot write " + ready.fileName());
        ready.close();
        report("stage " + name);
        wait_for([done] { return QFile::exists(done); }, "the picture of " + name, then);
    }

    void open()
    {
        MainMenu* menu = launcher();
        menu->search_field()->setText(QStringLiteral("Box Section"));
        menu->perform_search();
        for (ClickableCard* card : menu->cards()) {
            if (card->title().contains(QStringLiteral("Box Section"))) {
                report("card " + card->title());
                card->button()->click();
                break;
            }
        }
        if (menu->active_windows().size() != 1) return fail("no calculator window opened from the card");
        window_ = menu->active_windows().first();
        report("window " + window_->windowTitle());
        auto* b = window_->findChild<QLineEdit*>("b_edit");
        auto* t = window_->findChild<QLineEdit*>("t_edit");
        auto* calculate = window_->findChild<QPushButton*>("calculate_button");
        auto* save = window_->findChild<QPushButton*>("save_excel_button");
        if (!b || !t || !calculate || !save) return fail("the box-section window lacks its fields or buttons");
        b->setText("200");
        t->setText("10");
        calculate->click();
        if (!QDir().mkpath(QFileInfo(save_path()).absolutePath())) return fail("cannot make the save folder");
        for (int round = 1; round <= 2; ++round) {
            messages_.clear();
            save->click();
            if (messages_.empty()) return fail("no message after the save");
            report(QStringLiteral("save %1: %2: %3").arg(round).arg(messages_.back().title, messages_.back().text));
        }
        maximised(window_, "calculator", [this] {
            stage("calculator", [this] {
                report("done");
                QCoreApplication::exit(0);
            });
        });
    }
};

}  // namespace

class DrivePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "launcher_drive.json")
public:
    QObject* create(const QString&, const QString& out_folder) override
    {
        return new Driver(out_folder);
    }
};

#include "launcher_drive.moc"

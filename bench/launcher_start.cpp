// What a user waits for in the launcher, in-process: building the launcher and
// painting its root page, and opening a calculator window from its card until
// the window has painted (a stand-in of typical size, then every registered
// calculator window). Closing the window again is not timed.
//
// The program folder is the build's, so windows find their pictures and data
// files. Every message box and save dialog goes through the dialog seam: a box
// is recorded and fails the benchmark it appeared in (it is an error here, not
// something to wait for), a save dialog is cancelled. The program's exit code
// is 1 when any benchmark failed.
#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

#include "framework/catalogue.h"
#include "framework/dialogs.h"
#include "framework/launcher/clickable_card.h"
#include "framework/launcher/main_menu.h"
#include "framework/launcher/theme.h"
#include "framework/launcher/top_bar.h"
#include "framework/program_folder.h"
#include "framework/registry.h"

#include "window_bench.h"

using namespace kelvaron;

namespace {

using bench::any_failed;
using bench::boxes;
using bench::fail;

// Fails the benchmark when a box was shown since the last call.
bool box_shown(benchmark::State& state)
{
    if (boxes.empty()) return false;
    const ui::MessageRequest& b = boxes.front();
    fail(state, "a message box was shown: " + b.title.toStdString() + ": " + b.text.toStdString());
    boxes.clear();
    return true;
}

// Notes the paint events a widget receives.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* w) { w->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// Handles events until the window has painted; false after two seconds without.
bool wait_for_paint(const PaintWatch& watch)
{
    QElapsedTimer t;
    t.start();
    while (!watch.painted && t.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return watch.painted;
}

// A window of a calculator's usual size: twenty labelled fields, a button
// row and a results table, shown maximised by its constructor.
class StandInWindow : public QMainWindow {
public:
    StandInWindow()
    {
        auto* central = new QWidget(this);
        auto* grid = new QGridLayout(central);
        for (int i = 0; i < 20; ++i) {
            grid->addWidget(new QLabel(QStringLiteral("Input %1").arg(i), central), i, 0);
            grid->addWidget(new QLineEdit(QStringLiteral("100"), central), i, 1);
        }
        grid->addWidget(new QPushButton(QStringLiteral("Calculate"), central), 20, 0);
        grid->addWidget(new QPushButton(QStringLiteral("Save to Excel"), central), 20, 1);
        auto* table = new QTableWidget(12, 5, central);
        grid->addWidget(table, 0, 2, 21, 1);
        setCentralWidget(central);
        setStyleSheet(QStringLiteral("background-color: #F0F4F8;"));
        showMaximized();
    }
};

KELVARON_REGISTER_WINDOW("kelvaron-bench/StandIn", "StandInWindow", "StandInWindow", StandInWindow)

CatalogueNode one_entry_catalogue(const UnitKey& key)
{
    CatalogueNode root;
    root.name = QStringLiteral("root");
    root.programs.push_back(program_entry(key.class_name, key.folder_path, key.file_name, key.class_name));
    return root;
}

// Click on the card to the window painted, timed by hand; the close is not.
void open_and_close(benchmark::State& state, const UnitKey& key)
{
    const CatalogueNode root = one_entry_catalogue(key);
    MainMenu menu(root);
    QApplication::processEvents();
    boxes.clear();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        menu.cards().first()->button()->click();
        const QList<QMainWindow*> open = menu.active_windows();
        if (open.isEmpty()) {
            if (!box_shown(state)) fail(state, "the window did not open");
            break;
        }
        QPointer<QMainWindow> window = open.first();
        PaintWatch watch(window);
        const bool painted = wait_for_paint(watch);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (window) window->removeEventFilter(&watch);
        if (!painted) {
            fail(state, "the window did not paint");
            break;
        }
        if (box_shown(state)) break;
        if (!window) {
            fail(state, "the window closed by itself");
            break;
        }
        window->findChild<TopBar*>(QStringLiteral("TopBar"))->close_button()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (window) {
            fail(state, "the window was not destroyed on closing");
            break;
        }
    }
}

// The offscreen platform's notes that it cannot raise windows or pass size
// hints on are left out of the figures; every other message passes.
QtMessageHandler qt_handler = nullptr;
void quieter(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support"))) return;
    qt_handler(type, context, text);
}

}  // namespace

static void BM_LauncherStart(benchmark::State& state)
{
    boxes.clear();
    for (auto _ : state) {
        MainMenu menu;
        PaintWatch watch(&menu);
        if (!wait_for_paint(watch)) {
            fail(state, "the launcher did not paint");
            break;
        }
    }
    box_shown(state);
}
BENCHMARK(BM_LauncherStart)->Unit(benchmark::kMillisecond);

static void BM_OpenWindowFromItsCard(benchmark::State& state)
{
    open_and_close(state, UnitKey{"kelvaron-bench/StandIn", "StandInWindow", "StandInWindow"});
}
BENCHMARK(BM_OpenWindowFromItsCard)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qt_handler = qInstallMessageHandler(quieter);
    QApplication app(argc, argv);
    set_program_folder(QStringLiteral(KELVARON_TEST_PROGRAM_DIR));
    ui::set_dialog_handler(ui::DialogHandler{[](const ui::MessageRequest& r) { boxes.push_back(r); },
                                             [](const ui::SaveFileRequest&) { return QString(); }, {}, {}});
    register_application_fonts();
    apply_theme(app, Theme::Dark);
    for (const UnitKey& key : registered_windows()) {
        if (key.folder_path.startsWith(QLatin1String("kelvaron-bench/"))) continue;
        const std::string name = "BM_OpenFromCard/" + (key.folder_path + "/" + key.file_name).toStdString();
        benchmark::RegisterBenchmark(name.c_str(), [key](benchmark::State& s) { open_and_close(s, key); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return any_failed ? 1 : 0;
}

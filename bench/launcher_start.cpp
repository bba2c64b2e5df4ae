// Launcher start-up (from the application object to the root page shown and
// painted once) and opening a calculator window from its card and closing it
// again: a stand-in of typical size, then every registered calculator window.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <benchmark/benchmark.h>

#include "framework/catalogue.h"
#include "framework/launcher/clickable_card.h"
#include "framework/launcher/main_menu.h"
#include "framework/launcher/theme.h"
#include "framework/launcher/top_bar.h"
#include "framework/registry.h"

using namespace kelvaron;

namespace {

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

void open_and_close(benchmark::State& state, const UnitKey& key)
{
    const CatalogueNode root = one_entry_catalogue(key);
    MainMenu menu(root);
    QApplication::processEvents();
    for (auto _ : state) {
        menu.cards().first()->button()->click();
        const QList<QMainWindow*> open = menu.active_windows();
        if (open.isEmpty()) {
            state.SkipWithError("the window did not open");
            break;
        }
        QMainWindow* window = open.first();
        window->repaint();
        QApplication::processEvents();
        window->findChild<TopBar*>(QStringLiteral("TopBar"))->close_button()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

static void BM_LauncherStart(benchmark::State& state)
{
    for (auto _ : state) {
        MainMenu menu;
        menu.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LauncherStart)->Unit(benchmark::kMillisecond);

static void BM_OpenAndCloseWindowFromItsCard(benchmark::State& state)
{
    open_and_close(state, UnitKey{"kelvaron-bench/StandIn", "StandInWindow", "StandInWindow"});
}
BENCHMARK(BM_OpenAndCloseWindowFromItsCard)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    register_application_fonts();
    apply_theme(app, Theme::Dark);
    for (const UnitKey& key : registered_windows()) {
        if (key.folder_path.startsWith(QLatin1String("kelvaron-bench/"))) continue;
        const std::string name = "BM_OpenAndClose/" + (key.folder_path + "/" + key.file_name).toStdString();
        benchmark::RegisterBenchmark(name.c_str(), [key](benchmark::State& s) { open_and_close(s, key); })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// Launcher start-up: from the application object to the root page shown and painted once.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "framework/launcher/main_menu.h"
#include "framework/launcher/theme.h"

static void BM_LauncherStart(benchmark::State& state)
{
    for (auto _ : state) {
        kelvaron::MainMenu menu;
        menu.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LauncherStart)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    kelvaron::register_application_fonts();
    kelvaron::apply_theme(app, kelvaron::Theme::Dark);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

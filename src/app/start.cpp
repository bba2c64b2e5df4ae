#include "start.h"

#include <QApplication>
#include <QLibrary>
#include <QTimer>

#include "first_paint.h"
#include "framework/file_size_signal.h"
#include "framework/launcher/main_menu.h"
#include "framework/launcher/theme.h"
#include "framework/registry.h"

namespace kelvaron::app {

namespace {
// After the first paint, time for the events that follow it before the
// window library loads.
constexpr int idle_load_delay_ms = 50;
}  // namespace

QString default_window_library()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kelvaron-windows");
}

int start_launcher(int& argc, char** argv, const StartOptions& options)
{
    ignore_file_size_signal();
    use_shipped_text_engine();
    QApplication app(argc, argv);
    const QString library = options.window_library.isEmpty() ? default_window_library() : options.window_library;
    set_window_library([library] {
        QLibrary windows(library);
        // Every symbol now: one the program lacks fails the loading here
        // rather than the program at the first call.
        windows.setLoadHints(QLibrary::PreventUnloadHint | QLibrary::ResolveAllSymbolsHint);
        return windows.load() ? QString() : windows.errorString();
    });
    register_application_fonts();
    use_one_widget_style();
    apply_theme(app, Theme::Dark);
    MainMenu menu;
    if (options.quit_after_first_paint) report_first_paint_and_quit(&menu);
    after_first_paint(&menu, [] { QTimer::singleShot(idle_load_delay_ms, [] { load_window_library(); }); });
    return run_launcher(app, menu);
}

}  // namespace kelvaron::app

#include "start.h"

#include <QApplication>

#include "first_paint.h"
#include "framework/launcher/main_menu.h"
#include "framework/launcher/theme.h"

namespace kelvaron::app {

int start_launcher(int& argc, char** argv, const StartOptions& options)
{
    QApplication app(argc, argv);
    register_application_fonts();
    apply_theme(app, Theme::Dark);
    MainMenu menu;
    if (options.quit_after_first_paint) new QuitAfterFirstPaint(&menu);
    return run_launcher(app, menu);
}

}  // namespace kelvaron::app

// The launcher: the dark theme on the whole application, the card menu over
// the catalogue, maximised; the event loop's exit code is the program's.
#include <QApplication>

#include "framework/launcher/main_menu.h"
#include "framework/launcher/theme.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kelvaron::register_application_fonts();
    kelvaron::apply_theme(app, kelvaron::Theme::Dark);
    kelvaron::MainMenu menu;
    return kelvaron::run_launcher(app, menu);
}

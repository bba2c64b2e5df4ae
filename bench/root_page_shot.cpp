// Renders the launcher's root page to a PNG file, to compare its look before
// and after a change:   kelvaron-root-page-shot OUT.png [light] [hover]
// "hover" puts the pointer on the first card and lets its animation finish.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPixmap>
#include <cstdio>

#include "framework/launcher/clickable_card.h"
#include "framework/launcher/main_menu.h"
#include "framework/launcher/theme.h"

using namespace kelvaron;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: kelvaron-root-page-shot OUT.png [light] [hover]\n");
        return 2;
    }
    register_application_fonts();
    apply_theme(app, Theme::Dark);
    MainMenu menu;
    if (args.contains(QStringLiteral("light"))) menu.toggle_theme();
    QApplication::processEvents();
    if (args.contains(QStringLiteral("hover"))) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(menu.cards().first(), &enter);
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return menu.grab().save(args.first()) ? 0 : 1;
}

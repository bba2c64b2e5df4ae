// Renders the launcher's root page, or a calculator window opened from its
// card, to a PNG file, to compare the look before and after a change:
//   kelvaron-shot OUT.png [light] [hover]
//   kelvaron-shot OUT.png --window "<folder_path>" <file_name> <class>
// "hover" puts the pointer on the first card and lets its animation finish.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>

#include "framework/catalogue.h"
#include "framework/dialogs.h"
#include "framework/launcher/clickable_card.h"
#include "framework/launcher/main_menu.h"
#include "framework/launcher/theme.h"
#include "framework/program_folder.h"

using namespace kelvaron;

namespace {
void settle()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 20);
}
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: kelvaron-shot OUT.png [light] [hover] | OUT.png --window FOLDER FILE CLASS\n");
        return 2;
    }
    set_program_folder(QStringLiteral(KELVARON_TEST_PROGRAM_DIR));
    ui::set_dialog_handler(ui::DialogHandler{
        [](const ui::MessageRequest& r) { std::fprintf(stderr, "box: %s\n", qUtf8Printable(r.text)); },
        [](const ui::SaveFileRequest&) { return QString(); }, {}, {}});
    register_application_fonts();
    apply_theme(app, Theme::Dark);
    const int window_at = args.indexOf(QStringLiteral("--window"));
    if (window_at > 0 && args.size() >= window_at + 4) {
        CatalogueNode root;
        root.name = QStringLiteral("root");
        root.programs.push_back(
            program_entry(args[window_at + 3], args[window_at + 1], args[window_at + 2], args[window_at + 3]));
        MainMenu menu(root);
        menu.cards().first()->button()->click();
        if (menu.active_windows().isEmpty()) return 1;
        settle();
        return menu.active_windows().first()->grab().save(args.first()) ? 0 : 1;
    }
    MainMenu menu;
    if (args.contains(QStringLiteral("light"))) menu.toggle_theme();
    QApplication::processEvents();
    if (args.contains(QStringLiteral("hover"))) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(menu.cards().first(), &enter);
    }
    settle();
    return menu.grab().save(args.first()) ? 0 : 1;
}

// Starts one calculator window by itself, without the launcher:
//   kelvaron-calculator "<folder_path>" <file_name> <class>
//   kelvaron-calculator <class>            (when the class name is unique)
//   kelvaron-calculator --list
// The window runs in its own event loop with no launcher theme but with the
// launcher's fonts; the exit code is the loop's. --make-folders DIR lays out
// the catalogue's folder tree. --list and --make-folders need no display: they
// run before any window system is asked for.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <cstdio>
#include <cstring>
#include <exception>

#include "framework/catalogue.h"
#include "framework/file_size_signal.h"
#include "framework/launcher/theme.h"
#include "framework/registry.h"

using namespace kelvaron;

namespace {

// The commands that print or lay out files and open no window.
bool is_console_command(int argc, char** argv)
{
    if (argc < 2) return true;  // prints the list and the usage code
    return std::strcmp(argv[1], "--list") == 0 || std::strcmp(argv[1], "--make-folders") == 0;
}

int run_console_command(const QStringList& args)
{
    if (args.size() == 2 && args[0] == "--make-folders") {
        QDir root(args[1]);
        for (const ProgramEntry* e : all_entries(folder_structure())) {
            if (!root.mkpath(e->folder_path)) {
                std::fprintf(stderr, "cannot create %s\n", qUtf8Printable(root.filePath(e->folder_path)));
                return 1;
            }
        }
        return 0;
    }
    if (args.isEmpty() || args[0] == "--list") {
        for (const UnitKey& k : registered_windows())
            std::printf("\"%s\" %s %s\n", qUtf8Printable(k.folder_path), qUtf8Printable(k.file_name),
                        qUtf8Printable(k.class_name));
        return args.isEmpty() ? 2 : 0;
    }
    std::fprintf(stderr, "usage: kelvaron-calculator --list | --make-folders DIR | [\"folder_path\" file_name] class\n");
    return 2;
}

// What the window manager adds around a window: its title bar and borders
// (the frame is known only once the window is on the screen).
constexpr int kFrameWidth = 16, kFrameHeight = 40;

// A window started by itself opens within the screen's free area: one that
// opens maximised stays so, one of a size of its own keeps it where that fits
// with its title bar (centred), and is maximised where it does not.
void fit_to_screen(QMainWindow* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QSize wanted = window->size().expandedTo(window->minimumSize());
    if (wanted.width() + kFrameWidth > free.width() || wanted.height() + kFrameHeight > free.height()) {
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
        window->showMaximized();
        return;
    }
    if (wanted != window->size()) window->resize(wanted);
    const QSize frame(wanted.width() + kFrameWidth, wanted.height() + kFrameHeight);
    window->move(free.x() + (free.width() - frame.width()) / 2, free.y() + (free.height() - frame.height()) / 2);
}

}  // namespace

int main(int argc, char** argv)
{
    // Before anything is written, the listing on the standard output too.
    ignore_file_size_signal();
    if (is_console_command(argc, argv)) {
        QCoreApplication app(argc, argv);
        return run_console_command(app.arguments().mid(1));
    }
    use_shipped_text_engine();
    QApplication app(argc, argv);
    use_one_widget_style();
    // The faces the launcher registers, so that a window looks the same
    // started here as inside the launcher.
    use_launcher_fonts(app);
    const QStringList args = app.arguments().mid(1);
    UnitKey key;
    if (args.size() == 3) {
        key = UnitKey{args[0], args[1], args[2]};
    } else {
        int found = 0;
        for (const UnitKey& k : registered_windows())
            if (k.class_name == args[0] || k.file_name == args[0]) { key = k; ++found; }
        if (found != 1) {
            std::fprintf(stderr, "%s: give folder_path, file_name and class (%d windows match)\n",
                         qUtf8Printable(args[0]), found);
            return 2;
        }
    }
    QMainWindow* window = nullptr;
    try {
        window = create_window(key);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    if (!window) {
        std::fprintf(stderr, "no such calculator window\n");
        return 2;
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    fit_to_screen(window);
    if (!window->isVisible()) window->show();
    return app.exec();
}

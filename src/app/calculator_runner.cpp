// Starts one calculator window by itself, without the launcher:
//   kelvaron-calculator "<folder_path>" <file_name> <class>
//   kelvaron-calculator <class>            (when the class name is unique)
//   kelvaron-calculator --list
// The window runs in its own event loop with no launcher theme; the exit code
// is the loop's. --make-folders DIR lays out the catalogue's folder tree.
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <cstdio>
#include <exception>

#include "framework/catalogue.h"
#include "framework/registry.h"

using namespace kelvaron;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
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
    if (!window->isVisible()) window->show();
    return app.exec();
}

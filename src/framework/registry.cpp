/*
 * Keeps window factories in a list searched linearly by key, and loads the library that fills it
 * at the first lookup. The lookups call load_window_library before reading the table;
 * register_window does not, as it may itself run inside that load.
 */
#include "framework/registry.h"

#include <QMainWindow>
#include <cstdio>
#include <cstdlib>

namespace kelvaron {

namespace {
struct Registration {
    UnitKey key;
    WindowFactory factory;
};
// Built at first use, so registrations made while other translation units initialise their statics
// find the table ready.
std::vector<Registration>& table()
{
    static std::vector<Registration> t;
    return t;
}

struct WindowLibrary {
    std::function<QString()> load;
    bool tried = false;
    QString failure;
};
WindowLibrary& library()
{
    static WindowLibrary l;
    return l;
}
}  // namespace

void set_window_library(std::function<QString()> load)
{
    // Replacing the whole record clears `tried` and `failure`, so the next lookup runs the new
    // loader; windows already in the table stay.
    library() = WindowLibrary{std::move(load), false, QString()};
}

QString load_window_library()
{
    WindowLibrary& l = library();
    if (!l.load || l.tried) return l.failure;
    // Set first: the library's registrations run inside load().
    l.tried = true;
    l.failure = l.load();
    return l.failure;
}

bool register_window(const char* folder_path, const char* file_name, const char* class_name,
                     WindowFactory factory)
{
    UnitKey key{QString::fromUtf8(folder_path), QString::fromUtf8(file_name),
                QString::fromUtf8(class_name)};
    for (const auto& r : table()) {
        if (r.key == key) {
            std::fprintf(stderr, "window registered twice: %s/%s %s\n", folder_path, file_name, class_name);
            std::abort();
        }
    }
    table().push_back({std::move(key), std::move(factory)});
    return true;
}

bool has_window(const UnitKey& key)
{
    load_window_library();
    for (const auto& r : table())
        if (r.key == key) return true;
    return false;
}

QMainWindow* create_window(const UnitKey& key)
{
    // The failure text is dropped here: a key absent because loading failed gives the same nullptr
    // as an unknown one.
    load_window_library();
    for (const auto& r : table())
        if (r.key == key) return r.factory();
    return nullptr;
}

std::vector<UnitKey> registered_windows()
{
    load_window_library();
    std::vector<UnitKey> keys;
    for (const auto& r : table()) keys.push_back(r.key);
    return keys;
}

}  // namespace kelvaron

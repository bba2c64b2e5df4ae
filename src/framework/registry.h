#pragma once
// The built-in registry of calculator windows, keyed exactly as the catalogue
// names them: folder_path, file_name and class (blanks, U+200C and U+0640
// included). A calculator registers itself with one line next to its class:
//
//   KELVARON_REGISTER_WINDOW("Cal-Section Properties", "BoxSectionCalculator",
//                            "BoxSectionCalculator", BoxSectionCalculator)
#include <QString>
#include <functional>
#include <vector>

class QMainWindow;

namespace kelvaron {

struct UnitKey {
    QString folder_path;
    QString file_name;
    QString class_name;
    bool operator==(const UnitKey& o) const
    {
        return folder_path == o.folder_path && file_name == o.file_name && class_name == o.class_name;
    }
};

using WindowFactory = std::function<QMainWindow*()>;

// Adds a window; returns true. Two registrations of one key are a programming
// error and abort at start-up.
bool register_window(const char* folder_path_utf8, const char* file_name_utf8,
                     const char* class_name_utf8, WindowFactory factory);

// Whether a window is registered under the key.
bool has_window(const UnitKey& key);

// Constructs the window registered under the key, or returns nullptr when
// there is none. Whatever the constructor throws passes through.
QMainWindow* create_window(const UnitKey& key);

// Every registered key, in registration order.
std::vector<UnitKey> registered_windows();

// Where the windows are not linked into the program, as in the launcher,
// they come from a library that registers them as it loads. `load` loads it
// and returns an empty text, or the reason it failed. It runs once, at the
// first of has_window, create_window, registered_windows or
// load_window_library after it is set.
void set_window_library(std::function<QString()> load);
// Loads the window library now, when one is set and was not loaded yet.
// Returns why it could not be loaded, or an empty text.
QString load_window_library();

}  // namespace kelvaron

#define KELVARON_CONCAT_INNER(a, b) a##b
#define KELVARON_CONCAT(a, b) KELVARON_CONCAT_INNER(a, b)
#define KELVARON_REGISTER_WINDOW(folder_path, file_name, class_name, Type)                       \
    namespace {                                                                                  \
    const bool KELVARON_CONCAT(kelvaron_registered_, __LINE__) = ::kelvaron::register_window(    \
        folder_path, file_name, class_name, [] { return static_cast<QMainWindow*>(new Type()); }); \
    }

#pragma once
// The launcher's two application-wide styles. Each is one style sheet set on
// the application, so it reaches every window, calculator windows included,
// wherever a window sets no style of its own.
#include <QString>

class QApplication;

namespace kelvaron {

enum class Theme { Dark, Light };

// "dark" or "light".
QString theme_name(Theme theme);

// Registers the faces the program ships, Vazirmatn (regular and bold) and
// Arimo (Arial's widths, in four styles), and takes "Arial" and "Helvetica"
// for Arimo where the system has no face of that name (an alias to another
// face does not count). Returns false when a face could not be loaded.
// They are registered once per application: a later call returns the first
// one's result.
bool register_shipped_faces();

// The shipped face with Arial's widths: "Arimo".
QString arial_metric_family();

// Registers the shipped faces and makes Vazirmatn the application's font,
// so that the themes' font family resolves and a widget that lays out its
// text before a style sheet reaches it measures it in the same face.
// Returns false when a face could not be loaded.
bool register_application_fonts();

// Before the application object exists: on Windows, glyphs are measured by
// the FreeType engine Qt carries, as on Linux, unless QT_QPA_PLATFORM names
// a platform. Elsewhere nothing.
void use_shipped_text_engine();

// Gives the application Qt's Fusion style, whatever the system's or the
// desktop's own style, so that widgets have the same margins everywhere.
void use_one_widget_style();

// The whole style sheet of a theme.
QString theme_style_sheet(Theme theme);

// The rules of the bar above a hosted calculator window, set on the bar itself.
QString top_bar_style_sheet(Theme theme);

// Applies one of the two styles to the whole application.
void apply_theme(QApplication& app, Theme theme);

// The themes' font rule alone: every widget's text in the launcher's font
// family, colours and shapes left to the platform style. A window started by
// itself looks as inside the launcher in its letters.
QString font_style_sheet();

// Registers the fonts and applies font_style_sheet() to the application.
// Returns false when a font could not be loaded.
bool use_launcher_fonts(QApplication& app);

}  // namespace kelvaron

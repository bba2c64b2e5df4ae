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

// Registers the bundled Vazirmatn fonts (regular and bold) so that the
// themes' font family resolves. Returns false when one could not be loaded.
// They are registered once: a later call returns the first one's result.
bool register_application_fonts();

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

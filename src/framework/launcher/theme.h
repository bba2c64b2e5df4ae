#pragma once
class QApplication;
namespace kelvaron {
enum class Theme { Dark, Light };
// Registers the bundled Vazirmatn fonts so that the themes' family resolves.
void register_application_fonts();
// Applies one of the launcher's two application-wide styles.
void apply_theme(QApplication& app, Theme theme);
}  // namespace kelvaron

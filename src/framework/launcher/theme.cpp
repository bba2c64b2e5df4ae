#include "framework/launcher/theme.h"
#include <QApplication>
#include <QFontDatabase>
namespace kelvaron {
void register_application_fonts()
{
    QFontDatabase::addApplicationFont(":/kelvaron/fonts/Vazirmatn-Regular.ttf");
    QFontDatabase::addApplicationFont(":/kelvaron/fonts/Vazirmatn-Bold.ttf");
}
void apply_theme(QApplication&, Theme) {}
}  // namespace kelvaron

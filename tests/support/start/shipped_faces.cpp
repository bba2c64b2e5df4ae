// Linked into every window test program: as soon as the application object
// exists, the faces the program ships are registered and Vazirmatn made the
// application's font, as the launcher and the stand-alone starter do. Texts
// are then measured with Vazirmatn and, for "Arial", with the shipped Arimo,
// whichever fonts the machine has; widgets take the program's one style.
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include "framework/launcher/theme.h"

namespace {

void use_shipped_faces()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) kelvaron::register_application_fonts();
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) kelvaron::use_one_widget_style();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(use_shipped_faces)

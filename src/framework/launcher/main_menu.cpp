#include "framework/launcher/main_menu.h"
namespace kelvaron {
MainMenu::MainMenu() { setWindowTitle("Kelvaron"); showMaximized(); }
}  // namespace kelvaron

#pragma once
#include <QMainWindow>
namespace kelvaron {
class MainMenu : public QMainWindow {
    Q_OBJECT
public:
    MainMenu();
};
}  // namespace kelvaron

#pragma once
// The menu of the two torsion calculators (10-2-7-4), a window that runs by
// itself: a line of text and one button per calculator, each opening it in
// the menu's place. English only.
#include "framework/window/calculator_menu.h"

class QLabel;
class QPushButton;

namespace kelvaron::calc::torsion::main_menu {

class TorsionMainMenu : public ui::CalculatorMenu {
    Q_OBJECT
public:
    TorsionMainMenu();

    QLabel* prompt = nullptr;
    QPushButton* circular_button = nullptr;
    QPushButton* sections_button = nullptr;
};

}  // namespace kelvaron::calc::torsion::main_menu

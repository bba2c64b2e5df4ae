#pragma once
// The menu of the six nominal shear calculators (10-2-6), a window that runs
// by itself: a guide picture and one button per clause, each opening its
// calculator in the menu's place. English only.
#include <QList>

#include "framework/window/calculator_menu.h"

class QLabel;
class QPushButton;

namespace kelvaron::calc::shear::menu_shear_gui {

class MenuShearGUI : public ui::CalculatorMenu {
    Q_OBJECT
public:
    MenuShearGUI();

    QLabel* guide_image = nullptr;
    QList<QPushButton*> section_buttons;  // top to bottom

    // Loads Guide-Pic/GuideLine.png of the folder "Shear" into the picture,
    // resampled to 560 x 420, or shows why it could not.
    void load_guide_image();
};

}  // namespace kelvaron::calc::shear::menu_shear_gui

/*
 * Builds a fixed column of widgets, a prompt and two buttons, inside one central widget. Each
 * button carries the folder, module and class strings under which its calculator is registered,
 * and that triple is the only link between the menu and the calculators.
 */
#include "calculators/torsion/main_menu.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/registry.h"

namespace kelvaron::calc::torsion::main_menu {

namespace {

constexpr int kWidth = 400, kHeight = 200;
constexpr int kFramePadding = 20;
constexpr int kPromptSpace = 10;  // above and below the line of text
constexpr int kButtonSpace = 5;   // above and below each button

}  // namespace

TorsionMainMenu::TorsionMainMenu()
{
    setObjectName("TorsionMainMenu");
    setWindowTitle("Torsion Calculator Main Menu");

    auto* frame = new QWidget(this);
    frame->setObjectName("central_widget");
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(kFramePadding, kFramePadding, kFramePadding, kFramePadding);
    // The layout adds no gaps of its own; they all come from the addSpacing calls. The prompt
    // therefore stands 10 + 5 = 15 pixels above the first button, and the buttons 5 + 5 = 10
    // apart.
    layout->setSpacing(0);

    prompt = new QLabel("Select a Torsion Calculator:", frame);
    prompt->setObjectName("prompt_label");
    prompt->setFont(QFont("Helvetica", 12));
    layout->addSpacing(kPromptSpace);
    layout->addWidget(prompt);
    layout->addSpacing(kPromptSpace);

    circular_button = calculator_button("Circular Hollow Calculator", "circular_hollow_button",
                                        {"Torsion", "TorsionCalc_10_2_7_4_CircularHollow", "TorsionCalcGUI"}, frame);
    sections_button = calculator_button("All Sections Calculator", "all_sections_button",
                                        {"Torsion", "TorsionCalc_Sections", "TorsionCalcGUI"}, frame);
    for (QPushButton* b : {circular_button, sections_button}) {
        layout->addSpacing(kButtonSpace);
        layout->addWidget(b);
        layout->addSpacing(kButtonSpace);
    }
    // Takes up the spare height, so the prompt and buttons stay together at the top when the
    // window grows.
    layout->addStretch(1);
    setCentralWidget(frame);
    resize(kWidth, kHeight);
}

}  // namespace kelvaron::calc::torsion::main_menu

KELVARON_REGISTER_WINDOW("Torsion", "main_menu", "TorsionMainMenu",
                         kelvaron::calc::torsion::main_menu::TorsionMainMenu)

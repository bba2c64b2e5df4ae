/*
 * Shows a guide picture and a column of buttons, each opening one shear calculator. The
 * constructor works from a table of sections: it lays the buttons out in a grid whose spacers
 * stand for pixel positions, loads the picture, and last fits the window to the screen. The
 * table's unit names have to agree with the names under which the calculators register themselves,
 * as the buttons carry nothing else to find them by.
 */
#include "calculators/shear/MenuShearGUI.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "framework/program_folder.h"
#include "framework/registry.h"
#include "framework/window/guide_picture.h"

namespace kelvaron::calc::shear::menu_shear_gui {

namespace {

constexpr int kWidth = 1400, kHeight = 600;        // the menu's own size
constexpr int kLeft = 100, kTop = 80;              // its place on the screen
constexpr int kFrameAllowance = 20;                // room for the window frame and its title
constexpr int kPadding = 10;                       // around and inside the panel
constexpr int kButtonWidth = 400, kButtonHeight = 30;
constexpr int kButtonLeft = 50;                    // the buttons' x in the panel
constexpr int kButtonPitch = 50;                   // y = 270, 320, ... 520
constexpr int kFirstButtonTop = 270;
constexpr int kPictureLeft = 550;                  // the picture's x in the panel
constexpr int kPictureWidth = 560, kPictureHeight = 420;

// The unit is the second name in a calculator's KELVARON_REGISTER_WINDOW; folder and class name
// are the same for all entries and stand in the constructor.
struct Section {
    const char* caption;
    const char* object_name;
    const char* unit;
};

// The order here is the order on the screen. The last of the six buttons ends at 520 + 30 = 550 of
// the 600 pixels in height, so another entry needs a taller menu or a smaller pitch.
const Section kSections[] = {
    {"10-2-6-2-1: I-Shape and Channel (No Tension Field)", "section_10_2_6_2_1_button",
     "NominalShearCalc_10_2_6_2_1_IandChannel"},
    {"10-2-6-2-2: I-Shape and Channel (With Tension Field)", "section_10_2_6_2_2_button",
     "NominalShearCalc_10_2_6_2_2_IandChannel"},
    {"10-2-6-3: Tee and Single Angle", "section_10_2_6_3_button", "NominalShearCalc_10_2_6_3_TeeAndAngle"},
    {"10-2-6-4: HSS, Box, and Other Sections", "section_10_2_6_4_button", "NominalShearCalc_10_2_6_4_HSSandOthers"},
    {"10-2-6-5: Hollow Circular Sections", "section_10_2_6_5_button", "NominalShearCalc_10_2_6_5_HollowCircular"},
    {"10-2-6-6: Weak Axis Shear (I-Shape, Tee, Channel)", "section_10_2_6_6_button",
     "NominalShearCalc_10_2_6_6_WeakAxis"},
};

}  // namespace

MenuShearGUI::MenuShearGUI()
{
    setObjectName("MenuShearGUI");
    setWindowTitle("Shear Strength Calculation Menu (Section 10-2-6)");
    setFont(QFont("Arial", 10));

    auto* central = new QWidget(this);
    central->setObjectName("central_widget");
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    auto* panel = new QGroupBox("Select Shear Calculation Section", central);
    panel->setObjectName("section_panel");
    outer->addWidget(panel);

    // The picture at the top right, the buttons below its middle at the left,
    // 50 apart; the room above the buttons gives way on a smaller screen.
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    // Without the grid's own gaps the spacers alone set the distances; a default gap would be
    // added to each and widen the pitch of 50.
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    grid->addItem(new QSpacerItem(kButtonLeft, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    grid->addItem(new QSpacerItem(0, kFirstButtonTop, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    int row = 1;
    for (const Section& s : kSections) {
        QPushButton* b = calculator_button(s.caption, s.object_name, {"Shear", s.unit, "NominalShearCalcGUI"}, panel);
        // A gap of 50 - 30 = 20 pixels goes before each button but the first. The buttons land in
        // rows 1, 3, ... 11, and row ends at 12, which serves as the picture's row span below.
        if (row > 1) grid->addItem(new QSpacerItem(0, kButtonPitch - kButtonHeight, QSizePolicy::Minimum,
                                                   QSizePolicy::Fixed), row++, 1);
        grid->addWidget(b, row++, 1);
        section_buttons << b;
    }
    size_buttons(section_buttons, QSize(kButtonWidth, kButtonHeight));
    // 550 - 50 - 400 leaves 100 pixels between buttons and picture.
    grid->addItem(new QSpacerItem(kPictureLeft - kButtonLeft - kButtonWidth, 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum), 0, 2);
    guide_image = new QLabel(panel);
    guide_image->setObjectName("guide_image");
    guide_image->setFixedSize(kPictureWidth, kPictureHeight);
    guide_image->setAlignment(Qt::AlignCenter);
    guide_image->setWordWrap(true);
    // Spans all rows, so its 420 pixels are spread over them; in row 0 alone it would push the
    // buttons down.
    grid->addWidget(guide_image, 0, 3, row, 1, Qt::AlignTop);
    // An empty last column takes the spare width and keeps the others in place.
    grid->setColumnStretch(4, 1);
    setCentralWidget(central);
    load_guide_image();

    // The menu keeps its own size; on a screen too small for it, it takes
    // what the screen has, its frame included, and starts at the screen's corner.
    QSize size(kWidth, kHeight);
    QPoint place(kLeft, kTop);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        const QSize room = free.size() - QSize(kFrameAllowance, 2 * kFrameAllowance);
        // The minimum is applied last and wins, so the contents are not squeezed even if the
        // window then exceeds the room. With 1366 x 728 free, the room is 1346 x 688 and the size
        // 1346 x 600; framed and placed at x = 100 that is too wide, so the place becomes the
        // corner.
        size = size.boundedTo(room).expandedTo(minimumSizeHint());
        if (!free.contains(QRect(free.topLeft() + place, size + QSize(kFrameAllowance, 2 * kFrameAllowance))))
            place = QPoint(0, 0);
        // Until here the place is counted from the free area's corner, which is not 0, 0 when a
        // task bar lies at the top or left.
        place += free.topLeft();
    }
    setMaximumSize(kWidth, kHeight);
    resize(size);
    move(place);  // the frame's corner
}

// Needs guide_image to exist already. A missing file and an unreadable one get different texts,
// which take the picture's place in the label.
void MenuShearGUI::load_guide_image()
{
    const QString path = QDir(unit_folder("Shear")).absoluteFilePath("Guide-Pic/GuideLine.png");
    if (!QFileInfo(path).isFile()) {
        guide_image->setText("Image file 'GuideLine.png' not found in 'Guide-Pic' folder.");
        return;
    }
    const ui::PictureStatus status =
        ui::show_guide_picture(guide_image, path, ui::PictureLoader::Resampled, QSize(kPictureWidth, kPictureHeight),
                               {}, [](const QString&) {});
    if (status != ui::PictureStatus::Loaded) {
        guide_image->setText("Error loading image: Invalid image file");
        // Makes the text visible whatever state the failed loading left the label in.
        guide_image->show();
    }
}

}  // namespace kelvaron::calc::shear::menu_shear_gui

KELVARON_REGISTER_WINDOW("Shear", "MenuShearGUI", "MenuShearGUI",
                         kelvaron::calc::shear::menu_shear_gui::MenuShearGUI)

// The two menus that run by themselves: the nominal shear menu (10-2-6) and
// the torsion menu (10-2-7-4). Their texts, sizes and buttons, each button
// opening its calculator in the menu's place and the menu coming back when
// the calculator closes, the missing guide picture, and a calculator that
// cannot be built.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "calculators/shear/MenuShearGUI.h"
#include "calculators/torsion/main_menu.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"

using namespace kelvaron;
using kelvaron::calc::shear::menu_shear_gui::MenuShearGUI;
using kelvaron::calc::torsion::main_menu::TorsionMainMenu;
using kelvaron::test::DialogRecorder;
using kelvaron::ui::BoxKind;
using kelvaron::ui::CalculatorMenu;

namespace {

// The title of the window registered under `key`, built afresh.
QString title_of(const UnitKey& key)
{
    std::unique_ptr<QMainWindow> w(create_window(key));
    return w ? w->windowTitle() : QString();
}

// Clicks `button` of `menu`: the calculator of `key` opens and the menu
// hides; closing the calculator brings the menu back.
void opens_in_place(CalculatorMenu& menu, QPushButton* button, const UnitKey& key)
{
    const QString expected = title_of(key);
    QVERIFY(!expected.isEmpty());
    QVERIFY(menu.isVisible());
    button->click();
    QPointer<QMainWindow> calculator = menu.open_calculator();
    QVERIFY2(calculator, qPrintable(button->text()));
    QCOMPARE(calculator->windowTitle(), expected);
    QVERIFY(calculator->isVisible());
    QVERIFY(!menu.isVisible());
    // Closing the calculator does not end the program; the menu comes back.
    QVERIFY(!calculator->testAttribute(Qt::WA_QuitOnClose));
    calculator->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!calculator);
    QVERIFY(!menu.open_calculator());
    QVERIFY(menu.isVisible());
}

}  // namespace

class CalculatorMenusWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

    void both_menus_are_registered_to_run_by_themselves()
    {
        QVERIFY(has_window({"Shear", "MenuShearGUI", "MenuShearGUI"}));
        QVERIFY(has_window({"Torsion", "main_menu", "TorsionMainMenu"}));
        std::unique_ptr<QMainWindow> shear(create_window({"Shear", "MenuShearGUI", "MenuShearGUI"}));
        QVERIFY(qobject_cast<MenuShearGUI*>(shear.get()));
        std::unique_ptr<QMainWindow> torsion(create_window({"Torsion", "main_menu", "TorsionMainMenu"}));
        QVERIFY(qobject_cast<TorsionMainMenu*>(torsion.get()));
    }

    void shear_menu_texts_sizes_and_picture()
    {
        DialogRecorder dialogs;
        MenuShearGUI m;
        m.show();
        QApplication::processEvents();
        QCOMPARE(m.windowTitle(), QString("Shear Strength Calculation Menu (Section 10-2-6)"));
        QCOMPARE(m.font().family(), QString("Arial"));
        QCOMPARE(m.font().pointSize(), 10);
        // Its own size, never larger: 1400 x 600, or what a smaller screen has.
        QVERIFY(m.width() <= 1400 && m.height() <= 600);
        QCOMPARE(m.maximumSize(), QSize(1400, 600));
        auto* panel = m.findChild<QGroupBox*>("section_panel");
        QVERIFY(panel);
        QCOMPARE(panel->title(), QString("Select Shear Calculation Section"));
        const QStringList captions{"10-2-6-2-1: I-Shape and Channel (No Tension Field)",
                                   "10-2-6-2-2: I-Shape and Channel (With Tension Field)",
                                   "10-2-6-3: Tee and Single Angle",
                                   "10-2-6-4: HSS, Box, and Other Sections",
                                   "10-2-6-5: Hollow Circular Sections",
                                   "10-2-6-6: Weak Axis Shear (I-Shape, Tee, Channel)"};
        QCOMPARE(m.section_buttons.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QPushButton* b = m.section_buttons[i];
            QCOMPARE(b->text(), captions[i]);
            // 400 x 30, or as large as the widest caption asks in the menu's
            // look: no text is cut.
            QCOMPARE(b->size(), m.section_buttons[0]->size());
            QVERIFY(b->width() >= 400 && b->height() >= 30);
            QVERIFY(b->width() >= b->sizeHint().width() && b->height() >= b->sizeHint().height());
            QVERIFY(b->isVisible());
            // One above the other, 20 apart (50 from top to top at 30 high), all at one x.
            if (i > 0) {
                QCOMPARE(b->y() - m.section_buttons[i - 1]->y(), b->height() + 20);
                QCOMPARE(b->x(), m.section_buttons[0]->x());
            }
        }
        // The picture, resampled to 560 x 420, 100 right of the buttons.
        QCOMPARE(m.guide_image->size(), QSize(560, 420));
        QVERIFY(!m.guide_image->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(m.guide_image->pixmap(Qt::ReturnByValue).size(), QSize(560, 420));
        QCOMPARE(m.guide_image->x() - m.section_buttons[0]->x(), m.section_buttons[0]->width() + 100);
        QVERIFY(m.guide_image->y() < m.section_buttons[0]->y());
        QVERIFY(dialogs.messages.empty());
    }

    void shear_menu_buttons_open_their_calculators_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("unit");
        QTest::newRow("10-2-6-2-1") << 0 << "NominalShearCalc_10_2_6_2_1_IandChannel";
        QTest::newRow("10-2-6-2-2") << 1 << "NominalShearCalc_10_2_6_2_2_IandChannel";
        QTest::newRow("10-2-6-3") << 2 << "NominalShearCalc_10_2_6_3_TeeAndAngle";
        QTest::newRow("10-2-6-4") << 3 << "NominalShearCalc_10_2_6_4_HSSandOthers";
        QTest::newRow("10-2-6-5") << 4 << "NominalShearCalc_10_2_6_5_HollowCircular";
        QTest::newRow("10-2-6-6") << 5 << "NominalShearCalc_10_2_6_6_WeakAxis";
    }
    void shear_menu_buttons_open_their_calculators()
    {
        QFETCH(int, button);
        QFETCH(QString, unit);
        DialogRecorder dialogs;
        MenuShearGUI m;
        m.show();
        opens_in_place(m, m.section_buttons[button], {"Shear", unit, "NominalShearCalcGUI"});
        // And again: each press builds the calculator anew.
        opens_in_place(m, m.section_buttons[button], {"Shear", unit, "NominalShearCalcGUI"});
        QVERIFY(dialogs.messages.empty());
    }

    void shear_menu_without_its_picture_says_so()
    {
        QTemporaryDir empty;
        set_program_folder(empty.path());
        DialogRecorder dialogs;
        MenuShearGUI m;
        QVERIFY(m.guide_image->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(m.guide_image->text(), QString("Image file 'GuideLine.png' not found in 'Guide-Pic' folder."));
        QVERIFY(dialogs.messages.empty());
        // The buttons still open their calculators.
        m.show();
        opens_in_place(m, m.section_buttons[0], {"Shear", "NominalShearCalc_10_2_6_2_1_IandChannel",
                                                 "NominalShearCalcGUI"});
    }

    void torsion_menu_texts_and_sizes()
    {
        DialogRecorder dialogs;
        TorsionMainMenu m;
        m.show();
        QApplication::processEvents();
        QCOMPARE(m.windowTitle(), QString("Torsion Calculator Main Menu"));
        QCOMPARE(m.size(), QSize(400, 200));
        QCOMPARE(m.prompt->text(), QString("Select a Torsion Calculator:"));
        QCOMPARE(m.prompt->font().family(), QString("Helvetica"));
        QCOMPARE(m.prompt->font().pointSize(), 12);
        QCOMPARE(m.circular_button->text(), QString("Circular Hollow Calculator"));
        QCOMPARE(m.sections_button->text(), QString("All Sections Calculator"));
        // The frame's padding of 20; the buttons take its whole width, the
        // text above them, each with its spaces.
        QCOMPARE(m.circular_button->x(), 20);
        QCOMPARE(m.circular_button->width(), m.centralWidget()->width() - 40);
        QCOMPARE(m.sections_button->width(), m.circular_button->width());
        QCOMPARE(m.prompt->y(), 30);
        QCOMPARE(m.circular_button->y(), m.prompt->geometry().bottom() + 1 + 10 + 5);
        QCOMPARE(m.sections_button->y(), m.circular_button->geometry().bottom() + 1 + 10);
        QVERIFY(dialogs.messages.empty());
    }

    void torsion_menu_buttons_open_their_calculators()
    {
        DialogRecorder dialogs;
        TorsionMainMenu m;
        m.show();
        opens_in_place(m, m.circular_button, {"Torsion", "TorsionCalc_10_2_7_4_CircularHollow", "TorsionCalcGUI"});
        opens_in_place(m, m.sections_button, {"Torsion", "TorsionCalc_Sections", "TorsionCalcGUI"});
        QVERIFY(dialogs.messages.empty());
    }

    void a_calculator_that_cannot_be_built_is_reported_and_the_menu_stays()
    {
        DialogRecorder dialogs;
        TorsionMainMenu m;
        m.show();
        m.open_calculator_window({"Torsion", "no_such_unit", "NoSuchWindow"});
        QCOMPARE(dialogs.last().kind, BoxKind::Critical);
        QCOMPARE(dialogs.last().title, QString("Error"));
        QCOMPARE(dialogs.last().text, QString("Error opening no_such_unit: no window is registered as NoSuchWindow"));
        QVERIFY(m.isVisible());
        QVERIFY(!m.open_calculator());
    }

    void a_menu_closed_with_its_calculator_open_takes_it_along()
    {
        DialogRecorder dialogs;
        QPointer<QMainWindow> calculator;
        {
            TorsionMainMenu m;
            m.show();
            m.circular_button->click();
            calculator = m.open_calculator();
            QVERIFY(calculator);
        }
        QVERIFY(!calculator);
    }
};

QTEST_MAIN(CalculatorMenusWindowsTest)
#include "calculator_menus_windows_test.moc"

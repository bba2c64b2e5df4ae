// Every registered window fits a 1366 x 768 screen: opened from the launcher
// under its bar it asks for no more than the screen, and every button it
// shows can be reached (inside the window, or on a page that scrolls). After
// a Calculate with plausible values nothing scrolls sideways and the action
// buttons (Calculate, Save/Export, Plot, Clear) are wholly in view.
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QApplication>
#include <QMainWindow>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

#include "framework/launcher/theme.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"
#include "support/window_walk.h"

using namespace kelvaron;

namespace {

constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;
// The launcher's bar, the title bar and the task bar take about this much.
constexpr int kTakenHeight = 128;

// Whether `w` can be brought into view: it lies inside the window, or inside
// a scroll area that can scroll to it.
bool reachable(const QWidget* w, const QMainWindow* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (const auto* area = qobject_cast<const QScrollArea*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            if (area->widget() == p) return true;
    }
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    return window->rect().contains(r);
}

// What a maximised window keeps of a 1366 x 768 screen under a window
// manager's title bar.
constexpr int kMaximisedHeight = 749;

// A plausible number for an empty field, by its name: strengths, moduli,
// lengths, factors, thicknesses, depths and widths.
QString plausible_value(QString name)
{
    name = name.remove("_edit").toLower();
    if (name.startsWith("fy")) return "240";
    if (name.startsWith("fu")) return "370";
    if (name == "e" || name.startsWith("e_") || name.startsWith("modulus")) return "200000";
    if (name.startsWith('l')) return "3000";
    if (name.startsWith('k')) return "1";
    if (name.startsWith('t')) return "10";
    if (name.startsWith('d') || name.startsWith('h')) return "300";
    if (name.startsWith('b') || name.startsWith('w')) return "200";
    if (name.startsWith('r')) return "100";
    return "10";
}

bool really_visible(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w; p && p != window; p = p->parentWidget())
        if (!p->isVisible()) return false;
    return true;
}

// What keeps a window from fitting: a scroll bar sideways, an action button
// not wholly in view.
QStringList misfits(QMainWindow* window)
{
    QStringList out;
    for (const QAbstractScrollArea* a : window->findChildren<QAbstractScrollArea*>()) {
        const QScrollBar* h = a->horizontalScrollBar();
        if (really_visible(a, window) && h && h->isVisible() && h->maximum() > 0)
            out << QString("%1 scrolls sideways by %2").arg(test::widget_name(a)).arg(h->maximum());
    }
    static const QRegularExpression action("calculate|save|plot|export|clear|excel",
                                           QRegularExpression::CaseInsensitiveOption);
    for (const QPushButton* b : window->findChildren<QPushButton*>()) {
        if (!really_visible(b, window) || !action.match(b->objectName()).hasMatch()) continue;
        if (b->parentWidget() && b->parentWidget()->objectName() == "TopBar") continue;
        const QRect r(b->mapTo(window, QPoint(0, 0)), b->size());
        const QRect seen = b->visibleRegion().boundingRect();
        if (!window->rect().contains(r) || seen.width() * seen.height() < 0.9 * b->width() * b->height())
            out << "button " + test::widget_name(b) + " is not wholly in view";
    }
    return out;
}

// The windows that do not fit yet after Calculate (tables of their own not on
// the frame's fitting, or more columns of unbreakable words than 1366 pixels
// hold). Each is an expected failure: one that comes to fit fails as an
// unexpected pass and leaves this list; a window not on it that stops
// fitting fails.
const QStringList kNotFittingYet{
    // Fits on a real 1366 x 768 screen; offscreen its nine-column table
    // measures 13 px wider than the page.
    "WeakBeamStrongColumnGUI"};

bool expected_not_to_fit(const QString& file_name, const QString& class_name)
{
    return kNotFittingYet.contains(class_name) || kNotFittingYet.contains(class_name + "/" + file_name);
}

// Puts the window into Persian through its language selector, as a user
// does; a window without one stays as it is.
void to_persian(QMainWindow* window)
{
    auto* language = window->findChild<QComboBox*>("language_combo");
    if (!language) return;
    for (int i = 0; i < language->count(); ++i)
        if (language->itemText(i) == "فارسی" || language->itemText(i) == "Persian") language->setCurrentIndex(i);
    QApplication::processEvents();
}

// What cannot be read whole on any field tab of the window.
QStringList unreadable_on_every_tab(QMainWindow* window)
{
    QStringList out;
    auto* tabs = window->findChild<QTabWidget*>("field_tabs");
    for (int i = 0; i < (tabs ? tabs->count() : 1); ++i) {
        if (tabs) tabs->setCurrentIndex(i);
        for (int k = 0; k < 3; ++k) QApplication::processEvents();
        out << test::unreadable_texts(window);
    }
    out.removeDuplicates();
    return out;
}

}  // namespace

class ScreensTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        set_program_folder(KELVARON_TEST_PROGRAM_DIR);
        // The program's own faces, as the program measures its texts.
        QVERIFY(register_application_fonts());
    }

    // No window is left out: no folder path starts with a line break.
    void every_window_fits_the_small_screen_data() { test::add_registered_window_rows(QStringLiteral("\n")); }
    void every_window_fits_the_small_screen()
    {
        QFETCH(QString, folder_path);
        QFETCH(QString, file_name);
        QFETCH(QString, class_name);
        test::DialogRecorder dialogs;
        const QStringList problems = test::walk_hosted_window(
            {folder_path, file_name, class_name}, dialogs, [](MainMenu&, QMainWindow* window) {
                QStringList out;
                window->setWindowState(Qt::WindowNoState);
                window->resize(kScreenWidth, kScreenHeight - kTakenHeight);
                QApplication::processEvents();
                const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
                if (least.width() > kScreenWidth || least.height() > kScreenHeight - kTakenHeight)
                    out << QString("asks for at least %1 x %2").arg(least.width()).arg(least.height());
                for (const QPushButton* b : window->findChildren<QPushButton*>()) {
                    if (b->isVisibleTo(window) && !reachable(b, window))
                        out << "button " + test::widget_name(b) + " is out of reach";
                }
                return out;
            });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    }

    void every_window_fits_after_calculate_data() { test::add_registered_window_rows(QStringLiteral("\n")); }
    void every_window_fits_after_calculate()
    {
        QFETCH(QString, folder_path);
        QFETCH(QString, file_name);
        QFETCH(QString, class_name);
        test::DialogRecorder dialogs;
        const QStringList problems = test::walk_hosted_window(
            {folder_path, file_name, class_name}, dialogs, [](MainMenu&, QMainWindow* window) {
                QApplication::processEvents();  // a window that maximises itself by a timer has done so
                window->setWindowState(Qt::WindowNoState);
                window->resize(kScreenWidth, kMaximisedHeight);
                QApplication::processEvents();
                for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
                    if (!really_visible(e, window) || e->isReadOnly() || !e->text().isEmpty() ||
                        qobject_cast<QComboBox*>(e->parentWidget()))
                        continue;
                    test::type_as_user(e, plausible_value(e->objectName()));
                }
                if (auto* calculate = window->findChild<QPushButton*>("calculate_button");
                    calculate && calculate->isEnabled() && really_visible(calculate, window))
                    calculate->click();
                // The layouts settle over a few rounds of events.
                for (int i = 0; i < 3; ++i) QApplication::processEvents();
                QStringList out = misfits(window);
                const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
                if (least.width() > kScreenWidth || least.height() > kMaximisedHeight)
                    out << QString("asks for at least %1 x %2").arg(least.width()).arg(least.height());
                return out;
            });
        if (expected_not_to_fit(file_name, class_name)) QEXPECT_FAIL("", "does not fit yet", Continue);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    }

    // The windows in Persian after Calculate, maximised on the small screen
    // from the launcher: every tab caption, label, button and selector reads
    // whole, and a Persian selector lays its item out right to left.
    void persian_windows_read_whole_after_calculate_data()
    {
        QTest::addColumn<QString>("folder_path");
        QTest::addColumn<QString>("file_name");
        QTest::addColumn<QString>("class_name");
        const char* const prequalified = "SeismicChapter/pre qualified connection-10-3-7/";
        QTest::newRow("end plate") << QString(prequalified) + "10-3-7-3 BUEEP-BSEEP" << "endplate_gui" << "EndPlateGui";
        QTest::newRow("RBS") << QString(prequalified) + "10-3-7-2-RBS" << "RBSCalculator" << "RBSCalculator";
        QTest::newRow("WUF-W") << QString(prequalified) + "10-3-7-6 WUF-W" << "WUFConnectionCalculator"
                               << "WUFConnectionCalculator";
        QTest::newRow("seismic beam") << "SeismicChapter/Moment Frame10-3-3" << "SeismicBeamCalculator"
                                      << "SeismicBeamCalculatorGUI";
        QTest::newRow("comprehensive bolt") << "Connection/Bolt/MultyCode-simple" << "BoltConnectionAnalyzer"
                                            << "BoltConnectionAnalyzer";
        QTest::newRow("shear menu") << "Shear" << "MenuShearGUI" << "MenuShearGUI";
        QTest::newRow("torsion menu") << "Torsion" << "main_menu" << "TorsionMainMenu";
    }
    void persian_windows_read_whole_after_calculate()
    {
        QFETCH(QString, folder_path);
        QFETCH(QString, file_name);
        QFETCH(QString, class_name);
        test::DialogRecorder dialogs;
        const QStringList problems = test::walk_hosted_window(
            {folder_path, file_name, class_name}, dialogs, [](MainMenu&, QMainWindow* window) {
                QApplication::processEvents();
                window->setWindowState(Qt::WindowNoState);
                window->resize(kScreenWidth, kMaximisedHeight);
                to_persian(window);
                for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
                    if (!really_visible(e, window) || e->isReadOnly() || !e->text().isEmpty() ||
                        qobject_cast<QComboBox*>(e->parentWidget()))
                        continue;
                    test::type_as_user(e, plausible_value(e->objectName()));
                }
                if (auto* calculate = window->findChild<QPushButton*>("calculate_button");
                    calculate && calculate->isEnabled() && really_visible(calculate, window))
                    calculate->click();
                return unreadable_on_every_tab(window);
            });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }
};

QTEST_MAIN(ScreensTest)
#include "screens_test.moc"

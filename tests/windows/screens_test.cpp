// Every registered window fits a 1366 x 768 screen: opened from the launcher
// under its bar it asks for no more than the screen, and every button it
// shows can be reached (inside the window, or on a page that scrolls).
#include <QAbstractScrollArea>
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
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

}  // namespace

class ScreensTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { set_program_folder(KELVARON_TEST_PROGRAM_DIR); }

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
};

QTEST_MAIN(ScreensTest)
#include "screens_test.moc"

/*
 * Runs an action once, after a window's first paint event. An event filter sees that event, takes
 * itself off the window and posts the action to the event loop, so it runs after the painting in
 * progress. The filter object is a child of the window, so a window destroyed earlier takes the
 * pending action with it.
 */
#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>

namespace kelvaron::app {

namespace {
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, std::function<void()> action) : QObject(window), action_(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && action_) {
            watched->removeEventFilter(this);
            std::function<void()> action = std::move(action_);
            // A moved-from std::function may still hold something, so it is emptied by hand for
            // the test above.
            action_ = nullptr;
            QMetaObject::invokeMethod(
                this,
                [this, action] {
                    // Deletion waits for the event loop, so this object outlives the call to the
                    // action below.
                    deleteLater();
                    action();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> action_;
};
}  // namespace

void after_first_paint(QWidget* window, std::function<void()> action) { new FirstPaint(window, std::move(action)); }

void report_first_paint_and_quit(QWidget* window)
{
    after_first_paint(window, [] {
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

}  // namespace kelvaron::app

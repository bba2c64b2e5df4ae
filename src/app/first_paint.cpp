#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace kelvaron::app {

QuitAfterFirstPaint::QuitAfterFirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

bool QuitAfterFirstPaint::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint && !seen_) {
        seen_ = true;
        // Queued: it runs after the whole window is painted and flushed.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace kelvaron::app

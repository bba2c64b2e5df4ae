#pragma once
// Ends the event loop once a window has painted for the first time: the paint
// and the flush of that round of painting complete before the loop ends.
#include <QObject>

class QWidget;

namespace kelvaron::app {

class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool seen_ = false;
};

}  // namespace kelvaron::app

#pragma once
// Runs an action once a window has painted for the first time: queued, so the
// paint and the flush of that round of painting complete first.
#include <functional>

class QWidget;

namespace kelvaron::app {

void after_first_paint(QWidget* window, std::function<void()> action);

}  // namespace kelvaron::app

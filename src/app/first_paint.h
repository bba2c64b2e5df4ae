#pragma once
// Runs an action once a window has painted for the first time: queued, so the
// paint and the flush of that round of painting complete first.
#include <functional>

class QWidget;

namespace kelvaron::app {

void after_first_paint(QWidget* window, std::function<void()> action);

// For timing from outside: after the window's first paint, writes the line
// "painted" to the standard output (at once, unbuffered) and ends the event
// loop.
void report_first_paint_and_quit(QWidget* window);

}  // namespace kelvaron::app

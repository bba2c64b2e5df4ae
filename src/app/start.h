#pragma once
// The launcher's start-up, shared by the program and by the helper that times
// it from outside (bench/launcher_first_paint.cpp).
#include <QString>

namespace kelvaron::app {

struct StartOptions {
    // End the event loop right after the launcher's first paint, telling so on
    // the standard output (timing only).
    bool quit_after_first_paint = false;
    // The library of calculator windows; empty: "kelvaron-windows" beside the program.
    QString window_library;
};

// Creates the application object, applies the dark theme, builds the launcher
// and runs the event loop until the launcher closes; returns the loop's exit
// code, which is the program's. The calculator windows come from their own
// library, loaded while the launcher is idle after its first paint, or at the
// first opening of a window if that comes sooner.
int start_launcher(int& argc, char** argv, const StartOptions& options = {});

// The library of calculator windows beside the program.
QString default_window_library();

}  // namespace kelvaron::app

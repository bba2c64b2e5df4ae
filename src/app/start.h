#pragma once
// The launcher's start-up, shared by the program and by the helper that times
// it from outside (bench/launcher_first_paint.cpp).
namespace kelvaron::app {

struct StartOptions {
    // End the event loop right after the launcher's first paint (timing only).
    bool quit_after_first_paint = false;
};

// Creates the application object, applies the dark theme, builds the launcher
// and runs the event loop until the launcher closes; returns the loop's exit
// code, which is the program's.
int start_launcher(int& argc, char** argv, const StartOptions& options = {});

}  // namespace kelvaron::app

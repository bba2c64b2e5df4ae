#pragma once
// The main of a benchmark that drives windows: an offscreen application over
// the test program folder, every message box kept in `boxes` (a benchmark
// that meets one reports a fault), every save dialog answered with no file.
// Returns 1 when a benchmark reported a fault (`fail`, or `any_failed` set).
#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/dialogs.h"
#include "framework/program_folder.h"

namespace kelvaron::bench {

// Whether a benchmark reported a fault; the boxes the windows showed.
inline bool any_failed = false;
inline std::vector<ui::MessageRequest> boxes;

// Reports a fault: the benchmark stops with `why` and the run fails.
inline void fail(benchmark::State& state, const std::string& why)
{
    any_failed = true;
    state.SkipWithError(why.c_str());
}

inline int run_window_benchmarks(int argc, char** argv, const std::function<void(QApplication&)>& prepare = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    set_program_folder(QStringLiteral(KELVARON_TEST_PROGRAM_DIR));
    ui::set_dialog_handler(ui::DialogHandler{[](const ui::MessageRequest& r) { boxes.push_back(r); },
                                             [](const ui::SaveFileRequest&) { return QString(); }, {}, {}});
    if (prepare) prepare(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return any_failed ? 1 : 0;
}

}  // namespace kelvaron::bench

#pragma once
// The main of a benchmark that drives windows: an offscreen application over
// the test program folder, every message box kept in `boxes` (a benchmark
// that meets one reports a fault), every save dialog answered with no file.
// Returns 1 when a benchmark reported a fault through `any_failed`.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "framework/dialogs.h"
#include "framework/program_folder.h"

namespace kelvaron::bench {

inline int run_window_benchmarks(int argc, char** argv, std::vector<ui::MessageRequest>& boxes,
                                 const bool& any_failed, const std::function<void(QApplication&)>& prepare = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    set_program_folder(QStringLiteral(KELVARON_TEST_PROGRAM_DIR));
    ui::set_dialog_handler(ui::DialogHandler{[&boxes](const ui::MessageRequest& r) { boxes.push_back(r); },
                                             [](const ui::SaveFileRequest&) { return QString(); }, {}, {}});
    if (prepare) prepare(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return any_failed ? 1 : 0;
}

}  // namespace kelvaron::bench

// The launcher's whole start, process start to the root page painted: the
// program's own start-up, ending its event loop after the first paint. Timed
// from outside by bench/paired_start.py.
#include "start.h"

int main(int argc, char** argv)
{
    kelvaron::app::StartOptions options;
    options.quit_after_first_paint = true;
    options.window_library = QStringLiteral(KELVARON_WINDOW_LIBRARY);
    return kelvaron::app::start_launcher(argc, argv, options);
}

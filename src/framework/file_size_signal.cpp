/*
 * Makes the process ignore SIGXFSZ on platforms that define this signal.
 */
#include "framework/file_size_signal.h"

#include <csignal>

namespace kelvaron {

void ignore_file_size_signal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace kelvaron

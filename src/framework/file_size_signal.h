#pragma once
// A process file-size limit (ulimit -f, set on many shared servers and in
// sandboxes) ends a program that writes past it with SIGXFSZ, unless the
// program ignores that signal: the write then fails with EFBIG and takes the
// path of every failed write (the old file kept, the reason told, no scratch
// file left). Every program of the suite calls this first thing in main(),
// and so do the test programs that save files.
namespace kelvaron {

void ignore_file_size_signal();

}  // namespace kelvaron

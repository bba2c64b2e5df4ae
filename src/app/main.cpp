// The launcher: the dark theme on the whole application, the card menu over
// the catalogue, maximised; the event loop's exit code is the program's.
#include "start.h"

int main(int argc, char** argv) { return kelvaron::app::start_launcher(argc, argv); }

#!/usr/bin/env bash
# run_qtest.sh EMULATOR PROGRAM.exe [ARGUMENTS...]
# Runs a Qt Test program built for Windows under Wine and prints its log. Qt
# Test on Windows writes its log to the debugger when the program has no
# console, as under Wine: here it writes a file, printed after the run. The
# exit code is the program's. Wine keeps the QT_ variables of Linux from
# Windows programs and passes WINEQT_ ones on as QT_: the test's own QT_
# settings (the offscreen platform) go as those.
set -u
emulator=$1 program=$2
shift 2
for v in $(compgen -e | grep '^QT_'); do export "WINE$v=${!v}"; done
log=$(mktemp --suffix=.txt)
"$emulator" "$program" -o "Z:${log//\//\\},txt" "$@"
code=$?
cat "$log"
rm -f "$log"
exit $code

#!/usr/bin/env bash
# run_qtest.sh EMULATOR PROGRAM.exe [ARGUMENTS...]
# Runs a Qt Test program built for Windows under Wine and prints its log. Qt
# Test on Windows writes its log to the debugger when the program has no
# console, as under Wine: here it writes a file, printed after the run. The
# exit code is the program's.
set -u
emulator=$1 program=$2
shift 2
log=$(mktemp --suffix=.txt)
"$emulator" "$program" -o "Z:${log//\//\\},txt" "$@"
code=$?
cat "$log"
rm -f "$log"
exit $code

#!/usr/bin/env bash
# Makes the Windows package (scripts/windows.sh) and runs its tests under Wine:
# the core tests and the window tests built for Windows (offscreen platform),
# then one start of the packaged kelvaron.exe on Xvfb that opens the
# box-section calculator from its card, calculates and saves a workbook under
# a path with Persian letters and spaces; the workbook is read back here.
# Screenshots of the launcher and of the calculator: build/win/screens/.
# Environment: JOBS (parallel jobs, default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${JOBS:-$(nproc)}
log() { printf '[windows-test] %s\n' "$*" >&2; }

bash scripts/windows.sh
source build/win/wine-env.sh

command -v xwdtopnm > /dev/null 2>&1 && command -v openbox > /dev/null 2>&1 || {
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends netpbm openbox
}

winpath() { printf 'Z:%s' "${1//\//\\}"; }

# The workbook reader for the window tests (tests/wine/xlsx_service.py).
service=$root/build/win/xlsx-service
rm -rf "$service" && mkdir -p "$service"
python3 tests/wine/xlsx_service.py "$service" &
service_pid=$!
trap 'kill $service_pid 2> /dev/null || true; wineserver -k 2> /dev/null || true' EXIT
export KELVARON_XLSX_SERVICE=$(winpath "$service")

# --- The core and window tests, built for Windows ----------------------------------
log "core and window tests under Wine"
# One Wine server for the whole run, up before the tests start side by side:
# a test program started while the server itself was still starting has been
# seen to finish its tests and then never exit.
wineserver -p
wine cmd /c exit > /dev/null 2>&1 || true
# Wine's windows need a display even for the offscreen platform (the event
# loop's own message window): one Xvfb for the whole run.
# The offscreen platform of Windows finds no system fonts. The texts are
# measured with the faces the program ships (Vazirmatn, and Arimo for Arial),
# compiled in and registered at each test program's start as in the Linux
# suite; DejaVu from Linux stands for the system's faces, for the glyphs
# those two lack and for what asks for the system's own sans face.
# Left out here, and run by the Linux suite: launcher_hosting_test, whose
# separate program is a shell script, and composite_windows_test and
# screens_test, which measure widths in pixels as Linux's font engine does
# (the fit at 1366 x 768 is held there).
export QT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\dejavu'
linux_only='^(launcher_hosting_test|composite_windows_test|screens_test)$'
(cd build/win/build &&
 xvfb-run -a -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=offscreen \
   ctest -j "$jobs" --output-on-failure -E "$linux_only")

# --- One start of kelvaron.exe on Xvfb -------------------------------------------
log "kelvaron.exe on Xvfb"
run=$root/build/win/wine-run
screens=$root/build/win/screens
rm -rf "$run" "$screens"
mkdir -p "$run" "$screens"

xvfb-run -a -s "-screen 0 1366x768x24" bash tests/wine/drive_launcher.sh "$root" "$run" "$screens" || true
cat "$run/drive.txt"
# The drive writes Windows line ends.
tr -d '\r' < "$run/drive.txt" | grep -qx done || { log "the drive did not finish"; exit 1; }
[ "$(cat "$run/exit-code")" = 0 ] || { log "kelvaron.exe ended with $(cat "$run/exit-code")"; exit 1; }

# The workbook, read back on this side. Box 200 x 10 mm:
#   A  = 200² - 180²         = 7600.00 mm²
#   Ix = (200⁴ - 180⁴) / 12  = 45853333.33 mm⁴
book="$run/علی/نتایج محاسبه.xlsx"
[ -f "$book" ] || { log "no workbook at $book"; exit 1; }
python3 tests/support/read_xlsx.py "$book" > "$run/book.txt"
# Both are number cells of two decimals in the value column (row 1 and 2).
number_cell() {  # ROW VALUE: the cell holds VALUE and is a number shown with 0.00
  grep -qP "^cell\t$1\t1\t.*\t$2\$" "$run/book.txt" && grep -qP "^number\t$1\t1\t0\.00\$" "$run/book.txt"
}
number_cell 1 7600 || { log "the workbook lacks A = 7600.00 as a number"; cat "$run/book.txt" >&2; exit 1; }
number_cell 2 45853333.33 || { log "the workbook lacks Ix = 45853333.33 as a number"; cat "$run/book.txt" >&2; exit 1; }
log "passed: workbook $(basename "$book") read back; screenshots in $screens"

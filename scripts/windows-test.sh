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

# --- The zip as it is handed on ---------------------------------------------------
# It holds the licence of everything in it and the notice of the sources, and
# no binary in it names a folder of this machine (the library cache, the
# clone), in 8-bit or 16-bit text.
log "the zip's licences and the folders named in its binaries"
unzipped=$root/build/win/unzipped
rm -rf "$unzipped" && mkdir -p "$unzipped"
unzip -q build/win/Kelvaron-win64.zip -d "$unzipped"
for f in README.txt SOURCES.txt GPL-3.0.txt Vazirmatn-OFL.txt Arimo-OFL.txt FontAwesome-LICENSE.txt \
         qtbase-opensource-src/LICENSE.LGPL3 qtbase-opensource-src/LICENSE.GPL3 \
         qtbase-opensource-src/third-party/ATTRIBUTIONS.txt qtsvg-opensource-src/LICENSE.LGPL3 \
         qcustomplot/GPL.txt gsl/COPYING libxlsxwriter/License.txt fmtlib/LICENSE.rst \
         libz-mingw-w64/debian-copyright mingw-w64-x86-64-dev/debian-copyright \
         gcc-mingw-w64-x86-64-posix-runtime/debian-copyright gcc-mingw-w64-x86-64-posix-runtime/GPL-3; do
  [ -s "$unzipped/Kelvaron/licenses/$f" ] || { log "the zip lacks licenses/$f"; exit 1; }
done
grep -q "GCC RUNTIME LIBRARY EXCEPTION" "$unzipped/Kelvaron/licenses/gcc-mingw-w64-x86-64-posix-runtime/debian-copyright" ||
  { log "the zip lacks the GCC Runtime Library Exception"; exit 1; }
for name in qtbase-opensource-src qtsvg-opensource-src libxlsxwriter gsl fmtlib qcustomplot \
            gcc-mingw-w64 mingw-w64 libz-mingw-w64; do
  grep -qE "(^| |\()$name +[0-9]" "$unzipped/Kelvaron/licenses/SOURCES.txt" ||
    { log "licenses/SOURCES.txt names no version of $name"; cat "$unzipped/Kelvaron/licenses/SOURCES.txt" >&2; exit 1; }
done
leaks=$(find "$unzipped/Kelvaron" -type f \( -iname '*.exe' -o -iname '*.dll' \) | sort | while read -r f; do
  { strings -a "$f"; strings -a -e l "$f"; } |
    { grep -F -e "$KELVARON_WIN_PREFIX" -e "$(dirname "$KELVARON_WIN_PREFIX")" -e "$root" || true; } |
    sort -u | sed "s|^|${f#"$unzipped/"}: |"
done)
if [ -n "$leaks" ]; then
  log "binaries of the zip name folders of this machine ($(printf '%s\n' "$leaks" | wc -l) strings):"
  printf '%s\n' "$leaks" | head -n 40 >&2
  exit 1
fi
rm -rf "$unzipped"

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

# The least screen the program is made for; the launcher and the calculator
# open maximised on it.
screen=1366x768
xvfb-run -a -s "-screen 0 ${screen}x24" bash tests/wine/drive_launcher.sh "$root" "$run" "$screens" || true
cat "$run/drive.txt"
# The drive writes Windows line ends.
tr -d '\r' < "$run/drive.txt" | grep -qx done || { log "the drive did not finish"; exit 1; }
for stage in launcher calculator; do
  line=$(tr -d '\r' < "$run/drive.txt" | grep "^geometry $stage " || true)
  [[ $line == "geometry $stage screen $screen available "*" maximised 1" ]] ||
    { log "the $stage was not maximised on a $screen screen: ${line:-no geometry}"; exit 1; }
  size=$(python3 -c 'import struct, sys; print("%dx%d" % struct.unpack(">II", open(sys.argv[1], "rb").read(24)[16:24]))' \
         "$screens/$stage.png")
  [ "$size" = "$screen" ] || { log "the picture of the $stage is $size, not $screen"; exit 1; }
done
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

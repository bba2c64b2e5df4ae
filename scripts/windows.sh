#!/usr/bin/env bash
# Makes the 64-bit Windows package on a Debian 12 machine:
#   bash scripts/windows.sh        ->  build/win/Kelvaron/ and build/win/Kelvaron-win64.zip
# It installs the MinGW-w64 cross compilers and Wine from Debian, fetches the
# pinned Debian source packages of Qt, libxlsxwriter, GSL, {fmt}, QCustomPlot
# and GoogleTest, builds them for Windows once into a cache outside the clone
# (KELVARON_WIN_CACHE, by default /var/cache/kelvaron-win, one folder per set
# of pinned versions, reused by every later run), then cross-builds Kelvaron
# with cmake/mingw-w64.cmake and lays out the program folder.
# Environment: JOBS (parallel jobs, default: all cores), KELVARON_WIN_CACHE.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${JOBS:-$(nproc)}
cache=${KELVARON_WIN_CACHE:-/var/cache/kelvaron-win}
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

log() { printf '[windows %s] %s\n' "$(date +%T)" "$*" >&2; }

# --- Debian packages ---------------------------------------------------------
# The Linux set-up first: the fonts and icons compiled into the program, and
# the Linux Qt that draws the guide pictures.
bash scripts/setup.sh
PACKAGES=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix libz-mingw-w64-dev
  wine wine64 dpkg-dev xz-utils zip unzip
  xvfb xauth x11-apps fonts-dejavu-core
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  log "installing ${missing[*]}"
  $SUDO apt-get -o DPkg::Lock::Timeout=900 update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
fi

# --- The libraries for Windows, built once per set of pinned versions --------
# Source package and upstream version; the Debian revision is whatever the
# release carries (security updates keep the upstream version).
# Each: source package, short name, upstream version.
SOURCES=(
  "qtbase-opensource-src qt 5.15.8"
  "qtsvg-opensource-src svg 5.15.8"
  "libxlsxwriter xlsx 1.1.4"
  "gsl gsl 2.7.1"
  "fmtlib fmt 9.1.0"
  "qcustomplot qcp 2.1.0"
  "googletest gtest 1.12.1"
)
# Raise RECIPE when the way they are built below changes.
RECIPE=3
key=""
for s in "${SOURCES[@]}"; do set -- $s; key+="$2$3_"; done
key+="r$RECIPE"
prefix=$cache/$key
$SUDO mkdir -p "$cache"
[ -w "$cache" ] || $SUDO chown "$(id -u):$(id -g)" "$cache"

# The mkspec calls the compilers by their plain names; these are the "posix"
# ones whatever the system's alternatives say.
tools=$cache/bin
mkdir -p "$tools"
for t in gcc g++ c++ cpp; do ln -sf "/usr/bin/x86_64-w64-mingw32-$t-posix" "$tools/x86_64-w64-mingw32-$t"; done
export PATH=$tools:$PATH


# Fetches the source packages into $work/src through a private apt
# configuration with the deb-src entries of the system's Debian archive: the
# machine's own package lists stay as they are.
fetch_sources() {
  [ -d "$work/src" ] && return
  local apt=$cache/apt
  mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/archives/partial"
  rm -f "$apt"/sources/*
  local n=0 f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    n=$((n + 1))
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /URIs:[^\n]*debian/ && /Types:[^\n]*deb/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" \
      > "$apt/sources/$n.sources"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    n=$((n + 1))
    sed -n 's/^[[:space:]]*deb[[:space:]]\(.*debian.*\)$/deb-src \1/p' "$f" > "$apt/sources/$n.list"
  done
  local aptopts=(
    -o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$apt/sources"
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache::archives="$apt/archives"
    -o Dir::Cache::pkgcache="" -o Dir::Cache::srcpkgcache=""
  )
  log "fetching the source packages"
  apt-get "${aptopts[@]}" update -qq
  local names=() s
  for s in "${SOURCES[@]}"; do set -- $s; names+=("$1"); done
  rm -rf "$work/src.part" && mkdir -p "$work/src.part"
  (cd "$work/src.part" && apt-get "${aptopts[@]}" source --download-only -qq "${names[@]}" 2>&1 |
     { grep -v "unsandboxed as root" || true; })
  mv "$work/src.part" "$work/src"
}

# Unpacks the upstream tarball of a source package into $work/NAME, after
# checking its version against the pin.
unpack() {
  local name=$1 s version="" tarball
  for s in "${SOURCES[@]}"; do set -- $s; [ "$1" = "$name" ] && version=$3; done
  fetch_sources
  tarball=$(ls "$work/src/${name}_${version}"*.orig.tar.* 2>/dev/null | head -n1)
  if [ -z "$tarball" ]; then
    log "the archive has no $name $version; it has:"; ls "$work/src" >&2; exit 1
  fi
  rm -rf "${work:?}/$name"
  mkdir -p "$work/$name"
  tar -xf "$tarball" -C "$work/$name" --strip-components=1
}

# Runs a build step once: its stamp in the prefix marks it done.
step() {
  local name=$1; shift
  [ -f "$prefix/.done-$name" ] && return
  log "building $name for Windows"
  "$@"
  touch "$prefix/.done-$name"
}

# Runs a command in a folder with its output in NAME.log there; on a failure
# the log's end is shown.
logged() {
  local dir=$1 name=$2; shift 2
  mkdir -p "$dir"
  (cd "$dir" && "$@" > "$name.log" 2>&1) || { tail -n 40 "$dir/$name.log" >&2; exit 1; }
}

cmake_project() {  # source folder, cmake options...
  local src=$work/$1; shift
  logged "$src-build" configure cmake -S "$src" -B . "${toolchain[@]}" \
    -DCMAKE_C_FLAGS="$nopath" -DCMAKE_CXX_FLAGS="$nopath" "$@"
  logged "$src-build" build cmake --build . -j "$jobs"
  logged "$src-build" install cmake --install .
}

build_qtbase() {
  unpack qtbase-opensource-src
  # Debian's tarball has no tablet header (wintab.h): tablet events are left out.
  # -prefix is the folder as the target sees it (the build is relocatable: Qt
  # finds itself beside its DLLs), -extprefix where it is installed here, so
  # that no folder of this machine is written into the DLLs.
  logged "$work/qtbase-build" configure "$work/qtbase-opensource-src/configure" \
    -prefix C:/Kelvaron/qt -extprefix "$prefix/qt" \
    -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- \
    -release -shared -opensource -confirm-license -nomake examples -nomake tests \
    -no-opengl -no-dbus -no-icu -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype \
    -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml -no-direct2d \
    -no-feature-tabletevent \
    "QMAKE_CFLAGS+=$nopath" "QMAKE_CXXFLAGS+=$nopath"
  logged "$work/qtbase-build" make make -j "$jobs"
  logged "$work/qtbase-build" install make install
}

build_qtsvg() {
  unpack qtsvg-opensource-src
  logged "$work/qtsvg-build" qmake "$prefix/qt/bin/qmake" "$work/qtsvg-opensource-src"
  logged "$work/qtsvg-build" make make -j "$jobs"
  logged "$work/qtsvg-build" install make install
}

build_xlsxwriter() {  # zlib is Debian's libz-mingw-w64-dev
  unpack libxlsxwriter
  cmake_project libxlsxwriter -DBUILD_SHARED_LIBS=ON
}

build_fmt() {
  unpack fmtlib
  cmake_project fmtlib -DFMT_TEST=OFF -DFMT_DOC=OFF
}

build_googletest() {
  unpack googletest
  cmake_project googletest -DBUILD_GMOCK=OFF
}

build_qcustomplot() {  # it ships no build files of its own
  unpack qcustomplot
  cat > "$work/qcustomplot/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.20)
project(qcustomplot LANGUAGES CXX)
find_package(Qt5 5.15 REQUIRED COMPONENTS Widgets PrintSupport)
add_library(qcustomplot SHARED qcustomplot.cpp qcustomplot.h)
set_target_properties(qcustomplot PROPERTIES AUTOMOC ON)
target_compile_definitions(qcustomplot PRIVATE QCUSTOMPLOT_COMPILE_LIBRARY)
target_link_libraries(qcustomplot PRIVATE Qt5::Widgets Qt5::PrintSupport)
install(TARGETS qcustomplot)
install(FILES qcustomplot.h DESTINATION include)
EOF
  cmake_project qcustomplot
}

build_gsl() {
  unpack gsl
  logged "$work/gsl-build" configure "$work/gsl/configure" --host=x86_64-w64-mingw32 --prefix="$prefix" \
    --disable-shared --enable-static CC=x86_64-w64-mingw32-gcc-posix CFLAGS="-O2 $nopath"
  # Debian's tarball has no manual sources: the doc folder builds nothing.
  printf '.DEFAULT:\n\t@:\nall install:\n\t@:\n' > "$work/gsl-build/doc/Makefile"
  logged "$work/gsl-build" make make -j "$jobs"
  logged "$work/gsl-build" install make install
}

# --- The licences and the sources of what the package holds ------------------
# Kept in the cache beside the libraries ($prefix/licenses): for each source
# package built here its upstream licence files and Debian's copyright file,
# with the third-party notices of the parts Qt bundles; for the compiler's
# runtime and zlib, which come as Debian's own Windows DLLs, those packages'
# copyright files; and SOURCES.txt, naming each source package and its exact
# version. A cache made before this step gets it by itself, from the source
# packages fetched again: raise LICENSES (not RECIPE) when what it takes
# changes.
LICENSES=1
# The Qt parts built into the package (qt_attribution.json beneath each).
QT_PARTS=(src/corelib src/gui/painting src/gui/text
          src/3rdparty/zlib src/3rdparty/libpng src/3rdparty/libjpeg src/3rdparty/pcre2
          src/3rdparty/harfbuzz-ng src/3rdparty/freetype src/3rdparty/double-conversion
          src/3rdparty/md4c src/3rdparty/easing src/3rdparty/icc src/3rdparty/md4 src/3rdparty/md5
          src/3rdparty/sha1 src/3rdparty/sha3 src/3rdparty/rfc6234 src/3rdparty/tinycbor
          src/3rdparty/pixman src/3rdparty/freebsd)
licenses_done() { [ -f "$prefix/licenses/.complete-$LICENSES" ]; }

# The fetched source package NAME: its files' common start in $work/src
# ("qtsvg-opensource-src_5.15.8-3", say), for the pinned upstream version.
fetched() {
  local s dsc
  for s in "${SOURCES[@]}"; do
    set -- $s
    [ "$1" = "$name" ] || continue
    dsc=$(ls "$work/src/${name}_$3"*.dsc | head -n1)
    basename "$dsc" .dsc
  done
}

# Copies the members given (paths under the top folder) of source package
# $name's upstream tarball into DEST.
upstream_files() {  # dest, member...
  local dest=$1 base tarball top m
  shift
  base=$(fetched)
  tarball=$(ls "$work/src/${base%-*}".orig.tar.* | head -n1)
  top=$(tar -tf "$tarball" | sed -n "1s|/.*||p")
  mkdir -p "$dest"
  for m in "$@"; do tar -xOf "$tarball" "$top/$m" > "$dest/$(basename "$m")"; done
}

collect_licenses() {
  log "collecting the licences of the libraries"
  fetch_sources
  local out=$prefix/licenses.part s name base qt=$work/licenses-qt p
  rm -rf "$out" && mkdir -p "$out"
  {
    echo "Kelvaron for Windows: the sources of what this package holds"
    echo
    echo "The libraries were built from these Debian 12 source packages (each as"
    echo "'apt-get source NAME=VERSION' fetches it from the Debian archive or its"
    echo "snapshot archive), with Kelvaron's scripts/windows.sh:"
    echo
  } > "$out/SOURCES.txt"
  for s in "${SOURCES[@]}"; do
    set -- $s
    name=$1
    [ "$name" = googletest ] && continue  # the tests' framework: not in the package
    base=$(fetched)
    mkdir -p "$out/$name"
    tar -xOf "$(ls "$work/src/$base".debian.tar.* | head -n1)" debian/copyright > "$out/$name/debian-copyright"
    printf '  %-24s %s\n' "$name" "${base#"${name}_"}" >> "$out/SOURCES.txt"
    case $name in
      qtbase-opensource-src|qtsvg-opensource-src)
        upstream_files "$out/$name" LICENSE.LGPL3 LICENSE.GPL3 LICENSE.GPL2
        # The notices of the parts Qt bundles, as its qt_attribution.json files give them.
        rm -rf "$qt" && mkdir -p "$qt"
        local tarball
        tarball=$(ls "$work/src/${base%-*}".orig.tar.* | head -n1)
        tar -tf "$tarball" | grep -iE '^[^/]+/src/(.*/)?(qt_attribution\.json|[^/]*(licen[cs]e|copying)[^/]*)$' > "$qt.list"
        tar -xf "$tarball" -C "$qt" --strip-components=1 -T "$qt.list"
        rm -f "$qt.list"
        if [ "$name" = qtbase-opensource-src ]; then
          python3 "$root/scripts/qt-attributions.py" "$qt" "$out/$name/third-party" "${QT_PARTS[@]}"
        else
          python3 "$root/scripts/qt-attributions.py" "$qt" "$out/$name/third-party" src/svg
        fi
        rm -rf "$qt" ;;
      libxlsxwriter) upstream_files "$out/$name" License.txt ;;  # with the parts it bundles
      gsl) upstream_files "$out/$name" COPYING ;;
      fmtlib) upstream_files "$out/$name" LICENSE.rst ;;
      qcustomplot) upstream_files "$out/$name" GPL.txt ;;
    esac
  done
  # Debian's own Windows DLLs: the compiler's runtime (GPL-3.0 with the GCC
  # Runtime Library Exception, whose text its copyright file holds),
  # winpthreads and zlib.
  {
    echo
    echo "The package holds the Windows DLLs of these Debian 12 packages (source"
    echo "package and version in brackets; 'built using': the sources they were"
    echo "compiled from):"
    echo
  } >> "$out/SOURCES.txt"
  for p in gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev libz-mingw-w64; do
    mkdir -p "$out/$p"
    cp "/usr/share/doc/$p/copyright" "$out/$p/debian-copyright"
    dpkg-query -W -f='  ${Package} ${Version} (${source:Package} ${source:Version})' "$p" >> "$out/SOURCES.txt"
    s=$(dpkg-query -W -f='${Built-Using}' "$p")
    if [ -n "$s" ]; then echo ", built using $s" >> "$out/SOURCES.txt"; else echo >> "$out/SOURCES.txt"; fi
  done
  cp /usr/share/common-licenses/GPL-3 "$out/gcc-mingw-w64-x86-64-posix-runtime/GPL-3"
  rm -rf "$prefix/licenses"
  mv "$out" "$prefix/licenses"
  touch "$prefix/licenses/.complete-$LICENSES"
}

# One run at a time builds into the cache; another waits for it.
exec 9> "$cache/.lock"
flock 9
work=$prefix/work
if [ -f "$prefix/.complete" ]; then
  log "libraries for Windows: $prefix (cached)"
  if ! licenses_done; then
    work=$prefix/work-licenses
    rm -rf "$work" && mkdir -p "$work"
    collect_licenses
    rm -rf "$work"
  fi
else
  log "building the libraries for Windows into $prefix"
  # Source file names compiled into the libraries (assertions, error
  # reports) are written relative to their source folder.
  nopath="-ffile-prefix-map=$work/="
  toolchain=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DKELVARON_WIN_PREFIX="$prefix"
             -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix")
  mkdir -p "$work"
  step qtbase build_qtbase
  step qtsvg build_qtsvg
  step xlsxwriter build_xlsxwriter
  step fmt build_fmt
  step googletest build_googletest
  step qcustomplot build_qcustomplot
  step gsl build_gsl
  licenses_done || collect_licenses
  rm -rf "$work"
  touch "$prefix/.complete"
fi
flock -u 9

# --- Kelvaron for Windows ------------------------------------------------------
out=build/win
mkdir -p "$out"
# Programs of the build run under Wine (laying out the program folder, the
# tests): the libraries' folders on WINEPATH, a Wine prefix of this build.
# (Wine passes WINEQT_X to Windows programs as QT_X, and no QT_ variable.)
# scripts/windows-test.sh reads the same settings from here.
winpath() { printf 'Z:%s' "${1//\//\\}"; }
gcc_dll_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
cat > "$out/wine-env.sh" <<EOF
export KELVARON_WIN_PREFIX='$prefix'
export WINEPREFIX='$root/$out/wine'
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml='
export WINEPATH='$(winpath "$prefix/qt/bin");$(winpath "$prefix/bin");$(winpath /usr/x86_64-w64-mingw32/lib);$(winpath "$gcc_dll_dir")'
export WINEQT_PLUGIN_PATH='$(winpath "$prefix/qt/plugins")'
EOF
source "$out/wine-env.sh"
[ -f "$WINEPREFIX/system.reg" ] || { log "making the Wine prefix"; wineboot -i > /dev/null 2>&1 || true; }

# The guide pictures are drawn by the Linux build's renderer, as for the Linux
# program folder.
log "the picture renderer (Linux)"
bash scripts/build.sh build/app --target kelvaron-render > /dev/null

log "cross-building Kelvaron"
# File names compiled into the program (its own sources', and the headers of
# the libraries such as {fmt}'s) are written relative to the clone and the
# library folder: no folder of this machine goes into the package.
nopath="-ffile-prefix-map=$root/= -ffile-prefix-map=$prefix/="
cmake -S . -B "$out/build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DKELVARON_WIN_PREFIX="$prefix" \
  -DCMAKE_C_FLAGS="$nopath" -DCMAKE_CXX_FLAGS="$nopath" \
  -DCMAKE_BUILD_TYPE=Release -DKELVARON_BENCH=OFF -DKELVARON_TESTS="${KELVARON_WIN_TESTS:-ON}" \
  -DKELVARON_HOST_RENDER="$root/build/app/tools/kelvaron-render" > /dev/null
cmake --build "$out/build" -j "$jobs"

# --- The program folder and the zip ---------------------------------------------
log "laying out $out/Kelvaron"
rm -rf "$out/Kelvaron" "$out/Kelvaron-win64.zip"
cp -a "$out/build/Kelvaron" "$out/Kelvaron"
# The Qt plugins the program loads, then every DLL that a program, library or
# plugin of the folder imports from the libraries built here or the compiler's
# runtime (the system's own DLLs are Windows').
for d in platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qjpeg.dll imageformats/qsvg.dll \
         imageformats/qico.dll imageformats/qgif.dll iconengines/qsvgicon.dll; do
  mkdir -p "$out/Kelvaron/$(dirname "$d")"
  cp "$prefix/qt/plugins/$d" "$out/Kelvaron/$d"
done
dll_dirs=("$prefix/qt/bin" "$prefix/bin" /usr/x86_64-w64-mingw32/lib "$gcc_dll_dir")
while :; do
  added=0
  while read -r dll; do
    [ -f "$out/Kelvaron/$dll" ] && continue
    for d in "${dll_dirs[@]}"; do
      if [ -f "$d/$dll" ]; then cp "$d/$dll" "$out/Kelvaron/"; added=1; break; fi
    done
  done < <(find "$out/Kelvaron" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-objdump -p |
           sed -n 's/^[[:space:]]*DLL Name: //p' | sort -u)
  [ $added -eq 1 ] || break
done
find "$out/Kelvaron" -name '*.a' -delete
# The compiler's runtime DLLs come with their debugging sections.
for f in "$out/Kelvaron"/lib{stdc++-6,gcc_s_seh-1,winpthread-1}.dll; do
  [ -f "$f" ] && x86_64-w64-mingw32-strip --strip-debug "$f"
done
# Licences of what is shipped beside the program.
mkdir -p "$out/Kelvaron/licenses"
cp build/deps/fonts/Vazirmatn-OFL.txt build/deps/fonts/Arimo-OFL.txt build/deps/icons/FontAwesome-LICENSE.txt \
  "$out/Kelvaron/licenses/"
# The libraries' and the compiler runtime's licences and the notice naming
# their sources, from the cache; the terms of the package as a whole.
cp -r "$prefix/licenses/." "$out/Kelvaron/licenses/"
rm -f "$out/Kelvaron/licenses"/.complete-*
cp /usr/share/common-licenses/GPL-3 "$out/Kelvaron/licenses/GPL-3.0.txt"
commit=$(git -C "$root" rev-parse HEAD 2> /dev/null || echo "(not a git clone)")
cat >> "$out/Kelvaron/licenses/SOURCES.txt" <<EOF

Kelvaron itself (kelvaron.exe, kelvaron-calculator.exe, kelvaron-windows.dll and
the program folder's files): the source tree of commit $commit, built by
scripts/windows.sh of that tree.
EOF
cat > "$out/Kelvaron/licenses/README.txt" <<'EOF'
Kelvaron for Windows: licences

The package as a whole is distributed under the GNU General Public License,
version 3 (GPL-3.0.txt): it links GSL and QCustomPlot, which are under that
licence. Whoever passes it on passes it on under those terms, with the
sources that SOURCES.txt names.

Its parts keep their own licences, in the folder of each source package:
  qtbase-opensource-src, qtsvg-opensource-src  Qt 5.15 under the GNU LGPL,
      version 3 (LICENSE.LGPL3, with LICENSE.GPL3 that it supplements); the
      code Qt bundles in third-party/ (ATTRIBUTIONS.txt lists each part)
  qcustomplot         GPL-3.0 (GPL.txt)
  gsl                 GPL-3.0 (COPYING), linked into kelvaron-windows.dll
  libxlsxwriter       BSD-2-Clause, with the parts it bundles (License.txt)
  fmtlib              {fmt}, MIT with its binary exception (LICENSE.rst)
  libz-mingw-w64      zlib (debian-copyright)
  gcc-mingw-w64-x86-64-posix-runtime  the GCC runtime (libstdc++, libgcc):
      GPL-3.0 with the GCC Runtime Library Exception (debian-copyright holds
      the exception, GPL-3 the licence)
  mingw-w64-x86-64-dev  winpthreads (debian-copyright)
Debian's copyright file of each package (debian-copyright) states the
copyright and licence of every file in it.
Vazirmatn-OFL.txt, Arimo-OFL.txt: the Vazirmatn and Arimo fonts (SIL Open
Font License 1.1).
FontAwesome-LICENSE.txt: the Font Awesome icons.
EOF
(cd "$out" && zip -qr -9 Kelvaron-win64.zip Kelvaron)
log "done: $out/Kelvaron-win64.zip ($(du -h "$out/Kelvaron-win64.zip" | cut -f1))"

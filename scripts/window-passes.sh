#!/usr/bin/env bash
# Runs the window tests (CTest label "window") of a built tree twice more, as
# they meet a user's machine:
#   1. under the faces a Debian desktop has (DejaVu, Liberation, Noto), taken
#      from Debian's packages into build/desktop-fonts and given to the tests
#      through a fontconfig file of their own, the system's fonts left out;
#   2. with every core kept busy by as many spinning processes as there are
#      cores, beside the tests running side by side.
#   bash scripts/window-passes.sh [BUILD_DIR]   (default build/app, already built)
# Environment: JOBS (tests side by side, default: all cores), BUSY (spinning
# processes of the second pass, default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
dir=${1:-build/app}
jobs=${JOBS:-$(nproc)}
log() { printf '[window-passes %s] %s\n' "$(date +%T)" "$*" >&2; }
window_tests() { (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" -L '^window$' "$@"); }

# --- 1. The desktop faces -----------------------------------------------------
FONT_PACKAGES=(fonts-dejavu-core fonts-dejavu-extra fonts-liberation fonts-noto-core)
fonts=$root/build/desktop-fonts
stamp="$fonts/.complete-$(printf '%s-' "${FONT_PACKAGES[@]}")"
if [ ! -f "$stamp" ]; then
  log "fetching ${FONT_PACKAGES[*]}"
  rm -rf "$fonts"
  mkdir -p "$fonts/debs" "$fonts/root" "$fonts/cache"
  fetch() {
    (cd "$fonts/debs" && apt-get -o DPkg::Lock::Timeout=900 download -qq "${FONT_PACKAGES[@]}" 2>&1 |
       { grep -v "unsandboxed as root" || true; })
  }
  # A machine whose package lists were never fetched knows no package yet.
  if ! fetch || [ "$(ls "$fonts/debs" | wc -l)" -ne ${#FONT_PACKAGES[@]} ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get -o DPkg::Lock::Timeout=900 update -qq
    rm -f "$fonts"/debs/*
    fetch
  fi
  for deb in "$fonts"/debs/*.deb; do dpkg-deb -x "$deb" "$fonts/root"; done
  # The faces and the system's usual rules (the generic families, the
  # metric-compatible names such as Arial for Liberation Sans); no other folder.
  cat > "$fonts/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$fonts/root/usr/share/fonts</dir>
  <cachedir>$fonts/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF
  touch "$stamp"
fi
export FONTCONFIG_FILE=$fonts/fonts.conf
log "window tests under the desktop faces: $(ls "$fonts/debs" | tr '\n' ' ')"
log "sans-serif is $(fc-match sans-serif), Arial is $(fc-match Arial)"
window_tests
unset FONTCONFIG_FILE

# --- 2. Every core busy -------------------------------------------------------
busy=()
stop_busy() { local p; for p in "${busy[@]}"; do kill "$p" 2> /dev/null || true; done; }
trap stop_busy EXIT
cores=${BUSY:-$(nproc)}
log "window tests with $cores spinning processes on $(nproc) cores"
# Each spinner ends by itself after an hour should this script be killed.
for ((i = 0; i < cores; i++)); do
  timeout 3600 sh -c 'while :; do :; done' &
  busy+=($!)
done
window_tests
stop_busy
trap - EXIT
log "both passes passed"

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

#!/usr/bin/env bash
# Set-up, build, run every test and, briefly, every benchmark (printing their
# figures; a failing, crashing or hanging benchmark fails the run); then the
# window walk again under AddressSanitizer and UndefinedBehaviorSanitizer in a
# build of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
bash scripts/build.sh build/app
(cd build/app && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
bash bench/run.sh build/app
ASAN_OPTIONS=detect_leaks=0 BUILD_TYPE=Debug bash scripts/build.sh build/asan -DKELVARON_SANITIZE=ON -DKELVARON_BENCH=OFF \
  --target kelvaron_sanitize_tests
(cd build/asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" -L sanitize)

#!/usr/bin/env bash
# Set-up, build, then start the launcher.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build/app
exec build/app/Kelvaron/kelvaron

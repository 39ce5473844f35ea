#!/usr/bin/env bash
# Sets up and builds what is missing, then runs every test under Wine on a
# virtual display. Extra arguments go to ctest (for instance -R Pick).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" scripts/wine-session.sh ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"

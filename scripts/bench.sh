#!/usr/bin/env bash
# Builds what is missing and runs the benchmark under Wine on a virtual display.
#   scripts/bench.sh [--short]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null
exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" scripts/wine-session.sh wine build/bin/bench.exe "$@"

#!/usr/bin/env bash
# Runs a command inside a Wine session of build/'s own prefix, on the display
# that xvfb-run gives:  wine-session.sh <command>...
# The prefix is made on first use; one wineserver is kept alive for the whole
# command so that each Windows program starts quickly, and it is started
# here, on the display, before any Wine program runs.
set -euo pipefail
cd "$(dirname "$0")/.."

export WINEPREFIX="$PWD/build/wine" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

mkdir -p "$WINEPREFIX"
wineserver -k 2>/dev/null || true
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i </dev/null >/dev/null 2>&1
fi
# Drive Y: is a second name for drive C:'s folder, so that the tests can
# spell one file through two drive letters.
ln -sfn ../drive_c "$WINEPREFIX/dosdevices/y:"
# Without a window manager on the display, Wine waits two seconds whenever a
# managed window is hidden; the tests' windows need no management.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1

# Start Wine's own background programs (services, the desktop) now, with
# nothing of ours open: started by the first test, they would inherit its
# output and keep ctest waiting for the end of it.
wine cmd /c exit </dev/null >/dev/null 2>&1

"$@"

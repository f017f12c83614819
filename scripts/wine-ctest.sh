#!/usr/bin/env bash
# wine-ctest.sh BUILD [CTEST ARGUMENTS...]
# Runs the Windows build's tests (each through scripts/wine-run.sh, the
# build's emulator), then waits until the prefix's wine server has ended, so
# that no wine process outlives the X display the tests were given.
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: $0 BUILD [CTEST ARGUMENTS...]" >&2; exit 2; }
build="$(cd "$1" && pwd)"
shift
rc=0
# A test that sets no time limit of its own gets this one, so that a hung
# program ends the run instead of stalling it.
ctest --test-dir "$build" --output-on-failure --timeout 600 "$@" || rc=$?
if [ -d "$build/wineprefix" ]; then
    export WINEPREFIX="$build/wineprefix"
    # Wine's own services end a few seconds after the last program; anything
    # a timed-out test left behind is ended after half a minute.
    timeout 30 wineserver -w || wineserver -k
fi
exit $rc

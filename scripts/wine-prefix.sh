#!/usr/bin/env bash
# wine-prefix.sh PREFIX
# Creates a 32-bit wine prefix once and waits until wine has finished
# writing it. Several callers at once are serialised by a lock beside the
# prefix; a prefix that is already complete returns at once.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PREFIX" >&2; exit 2; }
prefix=$1
# wine wants an absolute prefix path.
case "$prefix" in /*) ;; *) prefix="$PWD/$prefix" ;; esac
done_mark="$prefix/.tetrad-ready"
[ -f "$done_mark" ] && exit 0

mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
[ -f "$done_mark" ] && exit 0

export WINEPREFIX="$prefix"
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
start=$(date +%s%N)
# No display is needed to make a prefix; without one wine skips its dialogs.
env -u DISPLAY wineboot -i >/dev/null 2>&1
# A crashing program gets its backtrace written to the console and ends;
# without this, on a display, wine's debugger waits for a click on its crash
# dialog and the test hangs.
env -u DISPLAY wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >/dev/null 2>&1
env -u DISPLAY wineserver -w
touch "$done_mark"
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
echo "wine prefix $prefix created in $((elapsed_ms / 1000)).$(printf '%03d' $((elapsed_ms % 1000))) s"

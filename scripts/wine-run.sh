#!/usr/bin/env bash
# wine-run.sh PREFIX PROGRAM [ARGUMENTS...]
# Runs a program of the Windows build under 32-bit wine in the given prefix
# and exits with the program's exit code (a crash: the low byte of its
# exception code, 5 for an access violation, after a backtrace on stderr).
# Wine's own diagnostics are off, the mono and gecko installers are never
# offered and no menu entries are written to the desktop. A missing prefix is
# created first (scripts/wine-prefix.sh, safe when tests start together).
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 PREFIX PROGRAM [ARGUMENTS...]" >&2; exit 2; }
prefix=$1
case "$prefix" in /*) ;; *) prefix="$PWD/$prefix" ;; esac
shift
here="$(cd "$(dirname "$0")" && pwd)"
"$here/wine-prefix.sh" "$prefix" >/dev/null
export WINEPREFIX="$prefix"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
exec wine "$@"

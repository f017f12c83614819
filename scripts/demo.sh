#!/usr/bin/env bash
# The main job: load the module into the reference host, list its elements
# and run its start-up call.
set -euo pipefail
BUILD=${1:-build}
HOST="$BUILD/bin/tetrad-host"

step() { printf '\n== %s\n$ %s\n' "$1" "${*:2}"; "${@:2}"; }

step "The module's elements, as the host enters them" "$HOST" elements
step "The module's start-up call" "$HOST" call ContainerAction Initialize
step "A call to an element no module offers (E_NOTIMPL)" "$HOST" call ContainerNowhere Anything

#!/usr/bin/env bash
# Runs each libFuzzer target of a fuzz build over its seed corpus, then for
# SECONDS more seconds of new inputs (0: replay the corpus only).
set -euo pipefail
BUILD=${1:-build-fuzz}
SECONDS_PER_TARGET=${2:-0}
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
# Undefined behaviour is a finding like a crash: stop at the first report.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
for program in "$BUILD"/bin/*_fuzz; do
    [ -x "$program" ] || continue
    name=$(basename "$program")
    seeds="$ROOT/fuzz/corpus/$name"
    work="$ROOT/build-fuzz/corpus/$name"
    mkdir -p "$work" "$seeds"
    echo "== $name"
    if [ "$SECONDS_PER_TARGET" -gt 0 ]; then
        "$program" -max_total_time="$SECONDS_PER_TARGET" -print_final_stats=1 "$work" "$seeds"
    else
        "$program" -runs=0 "$seeds"
    fi
done

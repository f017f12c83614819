#!/usr/bin/env bash
# Runs every benchmark program of a build; each prints its ratio against the
# reference it measures in the same run.
set -euo pipefail
BUILD=${1:-build}
for program in "$BUILD"/bin/*_bench; do
    [ -x "$program" ] || continue
    echo "== $(basename "$program")"
    "$program" --benchmark_min_time=0.2
done

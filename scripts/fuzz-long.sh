#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for SECONDS seconds each, JOBS
# targets at a time, then prints a summary table (runs, time, coverage,
# features, crashes) and writes it to BUILD/fuzz-long-summary.txt.
#
#   scripts/fuzz-long.sh [BUILD] [SECONDS] [JOBS]
#
# Each target starts from its seed corpus (fuzz/corpus/<name>) and a work
# corpus that keeps what earlier runs found (BUILD/corpus/<name>). A crash,
# leak, time-out or undefined behaviour stops that target; its input is
# kept in BUILD/fuzz-long/<name>/ and named in the table (the inputs of an
# earlier run are moved to a dated folder beside it). The exit status is
# non-zero when any target found something.
set -uo pipefail
BUILD=${1:-build-fuzz}
SECONDS_PER_TARGET=${2:-600}
JOBS=${3:-$(nproc)}
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
LOGS="$BUILD/fuzz-long"
SUMMARY="$BUILD/fuzz-long-summary.txt"
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

case "$SECONDS_PER_TARGET$JOBS" in
    *[!0-9]*) echo "fuzz-long: SECONDS and JOBS must be whole numbers" >&2; exit 2 ;;
esac
[ "$JOBS" -ge 1 ] || JOBS=1

programs=()
for program in "$BUILD"/bin/*_fuzz; do
    [ -x "$program" ] && programs+=("$program")
done
if [ ${#programs[@]} -eq 0 ]; then
    echo "fuzz-long: no fuzz targets in $BUILD/bin (build with 'make fuzz' first)" >&2
    exit 2
fi
mkdir -p "$LOGS"

# One target: its log, its crash inputs and its wall time in seconds.
run_target() {
    local program=$1 name
    name=$(basename "$program")
    local seeds="$ROOT/fuzz/corpus/$name" work="$BUILD/corpus/$name" found="$LOGS/$name"
    # What an earlier run found is set aside, not lost.
    if [ -n "$(ls -A "$found" 2>/dev/null)" ]; then mv "$found" "$found.$(date +%Y%m%d-%H%M%S)"; fi
    mkdir -p "$seeds" "$work" "$found"
    local started=$SECONDS
    "$program" -max_total_time="$SECONDS_PER_TARGET" -timeout=60 -print_final_stats=1 \
        -artifact_prefix="$found/" "$work" "$seeds" >"$LOGS/$name.log" 2>&1
    echo "$? $((SECONDS - started))" >"$LOGS/$name.result"
}

echo "fuzz-long: ${#programs[@]} targets, $SECONDS_PER_TARGET s each, $JOBS at a time; logs in $LOGS"
running=0
for program in "${programs[@]}"; do
    if [ "$running" -ge "$JOBS" ]; then
        wait -n
        running=$((running - 1))
    fi
    echo "== $(basename "$program")"
    rm -f "$LOGS/$(basename "$program").result"
    run_target "$program" &
    running=$((running + 1))
done
wait

# The last value of a "name: value" field on libFuzzer's status lines.
last_field() {
    grep -o "$2: [0-9]*" "$1" | tail -1 | awk '{print $2}'
}

failed=0
table=$(printf '%-22s %12s %8s %8s %8s  %s' target runs seconds cov ft crashes)
for program in "${programs[@]}"; do
    name=$(basename "$program")
    log="$LOGS/$name.log"
    read -r status elapsed <"$LOGS/$name.result" 2>/dev/null || { status=1; elapsed=0; }
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{print $2}')
    cov=$(last_field "$log" cov)
    ft=$(last_field "$log" ft)
    findings=$(find "$LOGS/$name" -type f | wc -l)
    verdict=none
    if [ "$findings" -gt 0 ]; then
        verdict="$findings: $(find "$LOGS/$name" -type f -printf '%f ' | sed 's/ $//')"
        failed=1
    elif [ "$status" -ne 0 ]; then
        verdict="exit $status (see $log)"
        failed=1
    fi
    table+=$'\n'$(printf '%-22s %12s %8s %8s %8s  %s' "$name" "${runs:-?}" "$elapsed" "${cov:-?}" "${ft:-?}" "$verdict")
done
echo "$table" | tee "$SUMMARY"
echo "fuzz-long: summary written to $SUMMARY"
exit $failed

#!/usr/bin/env bash
# Runs each libFuzzer target of a fuzz build over its seed corpus, then for
# SECONDS more seconds of new inputs (0: replay the corpus only). Every
# target runs even after one fails; a target that finds a fault keeps the
# input under build-fuzz/artifacts/, and the end of the output names each
# failing target with the start of its report, so a log's last lines say
# what failed.
set -uo pipefail
BUILD=${1:-build-fuzz}
SECONDS_PER_TARGET=${2:-0}
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
# Undefined behaviour is a finding like a crash: stop at the first report.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
artifacts="$BUILD/artifacts"
logs="$BUILD/fuzz-logs"
mkdir -p "$artifacts" "$logs"
failed=()
for program in "$BUILD"/bin/*_fuzz; do
    [ -x "$program" ] || continue
    name=$(basename "$program")
    seeds="$ROOT/fuzz/corpus/$name"
    work="$BUILD/corpus/$name"
    mkdir -p "$work" "$seeds"
    echo "== $name"
    if [ "$SECONDS_PER_TARGET" -gt 0 ]; then
        "$program" -max_total_time="$SECONDS_PER_TARGET" -print_final_stats=1 \
            -artifact_prefix="$artifacts/$name-" "$work" "$seeds" 2>&1 | tee "$logs/$name.log"
    else
        "$program" -runs=0 -artifact_prefix="$artifacts/$name-" "$seeds" 2>&1 | tee "$logs/$name.log"
    fi
    [ "${PIPESTATUS[0]}" -eq 0 ] || failed+=("$name")
done
[ ${#failed[@]} -eq 0 ] && exit 0
for name in "${failed[@]}"; do
    echo "== $name FAILED (log: $logs/$name.log)"
    grep -m1 -E "ERROR: |runtime error:|deadly signal|Test unit written" "$logs/$name.log" || true
    grep -E "^ +#[0-9]+ " "$logs/$name.log" | head -12
    grep -E "Test unit written to" "$logs/$name.log" || true
done
echo "fuzzing found faults in: ${failed[*]}" >&2
exit 1

#!/usr/bin/env bash
# Runs every fuzz target of a build made with -DANALISADOR_FUZZ=ON for the given number of
# seconds, two at a time, each from its seed corpus (written by the build) and its own
# working corpus, with the dictionary of record types. Fails when a target finds a crash,
# a sanitizer report or a hang; what it found is left in <build>/fuzz/artifacts/.
#
#   scripts/fuzz.sh <build folder> <seconds per target>
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2
targets=(exec_driver fp_driver record_reader conversions soap_reply)

mkdir -p "$build/fuzz/artifacts" "$build/fuzz/logs"
# The embedded database engine trips LeakSanitizer at exit even when the program is right.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

run() {
    local target=$1
    mkdir -p "$build/fuzz/work/$target"
    "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=30 -detect_leaks=0 -print_final_stats=1 \
        -dict="$top/fuzz/records.dict" -artifact_prefix="$build/fuzz/artifacts/$target-" \
        "$build/fuzz/work/$target" "$build/fuzz/seeds/$target" >"$build/fuzz/logs/$target.log" 2>&1
}

failed=0
for ((i = 0; i < ${#targets[@]}; i += 2)); do
    pids=()
    for target in "${targets[@]:i:2}"; do
        run "$target" &
        pids+=("$!:$target")
    done
    for entry in "${pids[@]}"; do
        if wait "${entry%%:*}"; then status=ok; else status=FAILED; failed=1; fi
        target=${entry#*:}
        runs=$(grep -E '^stat::number_of_executed_units' "$build/fuzz/logs/$target.log" | awk '{print $2}' || true)
        edges=$(grep -oE 'cov: [0-9]+' "$build/fuzz/logs/$target.log" | tail -1 | awk '{print $2}' || true)
        echo "fuzz $target: $status, ${runs:-?} runs, ${edges:-?} edges (log: $build/fuzz/logs/$target.log)"
    done
done
exit $failed

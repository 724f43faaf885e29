#!/usr/bin/env bash
# Runs each libFuzzer target on its seeds and the large hostile states made at run time,
# then for a bounded time on a scratch copy of its seeds (the checkout stays clean). Any crash,
# leak, undefined behaviour, out-of-memory or single input slower than the timeout is a
# finding: the script fails and names the input (kept in <fuzz-build-dir>/fuzz-findings/).
# Usage: tests/fuzz/run_fuzzers.sh <fuzz-build-dir> [seconds-per-target]
set -euo pipefail
shopt -s nullglob
here="$(cd "$(dirname "$0")" && pwd)"
buildDir="$(cd "${1:?usage: run_fuzzers.sh <fuzz-build-dir> [seconds-per-target]}" && pwd)"
seconds="${2:-30}"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
findings="$buildDir/fuzz-findings"
mkdir -p "$findings"

# The large inputs: every hostile saved-state shape the tests know, at 128 KiB and at 1 MiB, too
# large to commit and made here by the fuzz build's own writer.
makeLargeStates() {
    "$buildDir/tests/support/skewtide_write_hostile_states" "$1" 131072 1048576
}

# reportFinding <name> <log> <exit status>: the report's head and the saved input.
reportFinding() {
    local report
    echo "FINDING in $1 (exit status $3); the whole report is in $2:"
    report="$(sed -n '/ERROR:\|ALARM:\|Invariant violated\|runtime error:/,/^SUMMARY/p' "$2" | head -n 24)"
    echo "$report"
    grep -q '^SUMMARY' <<< "$report" || grep -m1 '^SUMMARY' "$2" || true
    # A seed names itself in the line before its report; a mutation is saved by libFuzzer.
    grep '^Running: ' "$2" | tail -n 1 || true
    grep -E 'Test unit written|^Base64' "$2" || true
}

# runTarget <name> <largest input to make while fuzzing>: first every seed once, each in its own
# run so that every failing one is named (the committed ones and, for the state reader, the
# large shapes), then mutations of the committed ones.
runTarget() {
    local name="$1" maxLen="$2" status=0
    local binary="$buildDir/tests/fuzz/skewtide_fuzz_$name"
    local corpus="$scratch/corpus-$name" large="$scratch/large-$name" log="$findings/$name.log"
    local limits=(-timeout=5 -rss_limit_mb=2048)
    mkdir -p "$corpus" "$large"
    cp -r "$here/corpus/$name/." "$corpus/"
    if [ "$name" = state_reader ]; then
        makeLargeStates "$large"
    fi

    export UBSAN_OPTIONS="print_stacktrace=1" ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_fatal=1"
    echo "$name: $(ls "$corpus" | wc -l) seeds and $(ls "$large" | wc -l) large inputs, once each"
    local input seedLog seedsFailed=0
    for input in "$corpus"/* "$large"/*; do
        seedLog="$findings/$name-$(basename "$input").log"
        status=0
        "$binary" "${limits[@]}" "$input" > "$seedLog" 2>&1 || status=$?
        if [ "$status" -ne 0 ]; then
            reportFinding "$name" "$seedLog" "$status"
            seedsFailed=1
        else
            rm -f "$seedLog"
        fi
    done
    # Fuzzing would only find the same inputs again.
    [ "$seedsFailed" -eq 0 ] || return 1

    echo "$name: fuzzing for ${seconds} s"
    "$binary" "${limits[@]}" -max_len="$maxLen" -max_total_time="$seconds" \
        -artifact_prefix="$findings/$name-" -print_final_stats=1 "$corpus" > "$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        reportFinding "$name" "$log" "$status"
        return 1
    fi
    grep -E '^(Done|stat::peak_rss_mb)' "$log" || true
}

failed=0
runTarget state_reader 65536 || failed=1
runTarget typed_text 4096 || failed=1
exit "$failed"

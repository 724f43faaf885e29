#!/usr/bin/env bash
# Runs each libFuzzer target on its seeds and the large hostile states made here at run time,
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

# stateBlob <text-file>: the saved-state blob around a document text, on standard output:
# magic 0x21324356 and the text length as little-endian 32-bit numbers, the text, a zero.
stateBlob() {
    local n
    n="$(stat -c %s "$1")"
    printf '\x56\x43\x32\x21'
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' \
        $((n & 255)) $((n >> 8 & 255)) $((n >> 16 & 255)) $((n >> 24 & 255)))"
    cat "$1"
    printf '\0'
}

# Shapes too large to commit: deeply nested child elements and a great many attributes.
makeLargeStates() {
    local dir="$1" text="$scratch/text" depth
    for depth in 50000 120000; do
        {
            printf '<MYPLUGINSETTINGS wetDryMix="0.25">'
            printf '<a>%.0s' $(seq "$depth")
            printf '</a>%.0s' $(seq "$depth")
            printf '</MYPLUGINSETTINGS>'
        } > "$text"
        stateBlob "$text" > "$dir/nested-$depth-children"
    done
    {
        printf '<MYPLUGINSETTINGS'
        seq 1 30000 | sed 's/.*/ a&="&"/' | tr -d '\n'
        printf ' wetDryMix="0.25" uiWidth="600"/>'
    } > "$text"
    stateBlob "$text" > "$dir/attributes-30000"
    rm -f "$text"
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

#!/usr/bin/env bash
# Times this build's LV2 and VST3 beside Debian's swh-lv2 Bode frequency shifter in one run of the
# headless host: the same noise, the same blocks, ns per sample and real-time factor of each, and each
# one's cost relative to the first (our LV2).
# usage: bench/host_compare.sh [BUILD_DIR] [SECONDS] [BLOCK_SIZE]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
seconds="${2:-10}"
block="${3:-512}"
host="$build/bin/skewtide_host"

if [[ ! -x "$host" ]]; then
    echo "host_compare: $host is not built; run: ninja -C $build skewtide_host_tests" >&2
    exit 1
fi

exec "$host" bench --seconds "$seconds" --block "$block" \
    --format lv2 --format vst3 --plugin http://plugin.org.uk/swh-plugins/bodeShifter

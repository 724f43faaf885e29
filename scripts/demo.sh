#!/usr/bin/env bash
# Sets everything up, then runs the main job.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
./build/bench/skewtide_engine_bench --benchmark_min_time=0.5

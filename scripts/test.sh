#!/usr/bin/env bash
# Sets everything up (scripts/setup.sh), then runs the whole test suite with CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
ctest --test-dir build --output-on-failure --timeout 600 -j "$(nproc)"

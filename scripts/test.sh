#!/usr/bin/env bash
# Sets everything up (scripts/setup.sh), runs the whole test suite with CTest, then the
# processor's tests under ThreadSanitizer (parameter changes and state restores racing
# audio blocks) and the editor's tests under AddressSanitizer with leak checking
# (editors opened and closed many times).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

bash scripts/setup.sh build
ctest --test-dir build --output-on-failure --timeout 600 -j "$jobs"

for sanitizer in thread address; do
    dir="build-$sanitizer"
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSKEWTIDE_SANITIZER="$sanitizer" > /dev/null
done
cmake --build build-thread --parallel "$jobs" --target skewtide_processor_tests
cmake --build build-address --parallel "$jobs" --target skewtide_editor_tests skewtide_engine_tests

TSAN_OPTIONS="halt_on_error=1" ./build-thread/tests/processor/skewtide_processor_tests --gtest_brief=1
ASAN_OPTIONS="detect_leaks=1" ./build-address/tests/editor/skewtide_editor_tests --gtest_brief=1
ASAN_OPTIONS="detect_leaks=1" ./build-address/tests/engine/skewtide_engine_tests --gtest_brief=1 \
    --gtest_filter=-FastTanh.StaysWithinTwoUlpOfTheDoublePrecisionTanhForEveryFloat

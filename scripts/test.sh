#!/usr/bin/env bash
# Sets everything up (scripts/setup.sh), runs the whole test suite with CTest, then:
# - the processor's tests under ThreadSanitizer (parameter changes and state restores racing
#   audio blocks);
# - the processor's, editor's and engine's tests under AddressSanitizer with leak checking and
#   UndefinedBehaviorSanitizer (editors opened and closed many times, hostile states), in a
#   Debug build in which any framework assertion that the editor tests trip also fails;
# - each libFuzzer target (saved states, typed values) on its seeds, the large hostile states
#   and about 30 s of mutations (tests/fuzz/run_fuzzers.sh).
# Any sanitizer report or fuzzer finding fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

bash scripts/setup.sh build
ctest --test-dir build --output-on-failure --timeout 600 -j "$jobs"

cmake -S . -B build-thread -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSKEWTIDE_SANITIZER=thread > /dev/null
# GCC's -fsanitize=undefined leaves out float-to-int conversions that overflow: name them.
cmake -S . -B build-address -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DSKEWTIDE_SANITIZER="address,undefined,float-cast-overflow" > /dev/null
cmake --build build-thread --parallel "$jobs" --target skewtide_processor_tests
cmake --build build-address --parallel "$jobs" \
    --target skewtide_processor_tests skewtide_editor_tests skewtide_editor_window_tests skewtide_engine_tests

TSAN_OPTIONS="halt_on_error=1" ./build-thread/tests/processor/skewtide_processor_tests --gtest_brief=1

# GCC's UndefinedBehaviorSanitizer reports and carries on unless told to halt.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="detect_leaks=1"
./build-address/tests/processor/skewtide_processor_tests --gtest_brief=1
ctest --test-dir build-address --output-on-failure \
    -R '^(EditorTests\.NoFrameworkAssertion|EditorWindow\.UnderXvfb)$'
./build-address/tests/engine/skewtide_engine_tests --gtest_brief=1 \
    --gtest_filter=-FastTanh.StaysWithinTwoUlpOfTheDoublePrecisionTanhForEveryFloat
unset UBSAN_OPTIONS ASAN_OPTIONS

# The fuzz tree: clang, every object instrumented; only the fuzz targets are built.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSKEWTIDE_FUZZ=ON > /dev/null
cmake --build build-fuzz --parallel "$jobs" --target skewtide_fuzzers
bash tests/fuzz/run_fuzzers.sh build-fuzz 30

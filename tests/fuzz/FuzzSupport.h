#pragma once

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the JUCE runtime, which LLVMFuzzerInitialize (FuzzSupport.cpp)
// starts on libFuzzer's thread so that it is the message thread, and the invariant check.

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
// Each target defines this: one input, from libFuzzer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Stops the run as a crash, so that libFuzzer saves the input, when a property that must
// hold after any input does not.
void requireInvariant(bool holds, const char* what);

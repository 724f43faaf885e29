#include "FuzzSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdio>
#include <cstdlib>

// The runtime stays up until the process ends: libFuzzer exits without returning to us.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    juce::initialiseJuce_GUI();
    return 0;
}

void requireInvariant(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "Invariant violated: %s\n", what);
    std::abort();
}

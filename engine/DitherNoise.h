#pragma once

#include <cstdint>

// The engine's own dither source: the classic C run-time linear congruential
// recurrence, one state per engine, giving values uniform over 0..32767.
// It takes no lock and makes no call, unlike the process-wide rand().
struct DitherNoise
{
    uint32_t state = 1;

    // Seeds from the current calendar time in seconds.
    DitherNoise();

    void seed(uint32_t newSeed) { state = newSeed; }

    int next()
    {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7fffu);
    }
};

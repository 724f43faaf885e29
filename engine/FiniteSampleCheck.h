#pragma once

#include <cstdint>
#include <cstring>

// True when none of samples[0 .. numSamples - 1] is a NaN or an infinity.
//
// A float is not finite exactly when its exponent bits are all ones; adding one to the
// exponent field then carries into the sign bit, so one AND, one ADD and one OR per sample
// collect the answer in bit 31. Eight independent lanes give the compiler a fixed-width
// inner loop that it vectorises at -O2, so a block costs a small fraction of a nanosecond
// per sample; the scalar loop takes the remainder.
inline bool allSamplesFinite(const float* samples, int numSamples)
{
    constexpr uint32_t exponentBits = 0x7f800000u;
    constexpr uint32_t exponentOne = 0x00800000u;
    constexpr uint32_t carryBit = 0x80000000u;
    constexpr int lanes = 8;

    uint32_t laneFlags[lanes] = {};
    int n = 0;
    for (; n + lanes <= numSamples; n += lanes)
        for (int i = 0; i < lanes; ++i)
        {
            uint32_t bits;
            std::memcpy(&bits, samples + n + i, sizeof bits);
            laneFlags[i] |= (bits & exponentBits) + exponentOne;
        }

    uint32_t flags = 0;
    for (uint32_t laneFlag : laneFlags)
        flags |= laneFlag;
    for (; n < numSamples; ++n)
    {
        uint32_t bits;
        std::memcpy(&bits, samples + n, sizeof bits);
        flags |= (bits & exponentBits) + exponentOne;
    }
    return (flags & carryBit) == 0;
}

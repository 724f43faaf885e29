#pragma once

#include <cstdint>
#include <memory>

// Circular store of mono samples whose size is a power of two, so that every
// index wraps with a bitwise AND with mask (negative indices included).
struct DelayLine
{
    static constexpr int initialSize = 32768;
    static constexpr int longestDelaySamples = 384000;

    std::unique_ptr<float[]> buffer;
    int32_t writeIndex = 0;
    int32_t mask = initialSize - 1;
    int32_t size = initialSize;

    DelayLine();

    // Sizes the line for the longest delay the engine asks for (384000 samples),
    // which gives 524288 samples; does nothing else when the size is already that.
    void resizeBuffer();

    // Sets every sample to 0; writeIndex, mask and size stay.
    void clear();

    DelayLine(const DelayLine&) = delete;
    DelayLine& operator=(const DelayLine&) = delete;
};

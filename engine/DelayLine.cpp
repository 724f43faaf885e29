#include "DelayLine.h"

#include <algorithm>
#include <cmath>

DelayLine::DelayLine() : buffer(new float[initialSize]()) {}

void DelayLine::resizeBuffer()
{
    // The smallest power of two holding the longest delay: 2^ceil(log2 384000) = 2^19.
    const float exponent = std::ceil(std::log(static_cast<float>(longestDelaySamples)) / std::log(2.0f));
    const int newSize = static_cast<int>(std::pow(2.0f, exponent));
    if (newSize == size)
        return;

    // Allocate first, so a failed allocation leaves the old buffer in place.
    std::unique_ptr<float[]> newBuffer(new float[static_cast<size_t>(newSize)]());
    buffer = std::move(newBuffer);
    size = newSize;
    writeIndex = 0;
    mask = newSize - 1;
}

void DelayLine::clear()
{
    std::fill(buffer.get(), buffer.get() + size, 0.0f);
}

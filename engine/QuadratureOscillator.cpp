#include "QuadratureOscillator.h"

#include <cmath>

QuadratureOscillator::QuadratureOscillator()
{
    // Entry 256 closes the cycle so that interpolation never wraps.
    for (int i = 0; i <= tableSize; ++i)
        sineTable[i] = std::sin((static_cast<float>(i) * 0.00390625f) * 6.2831855f);
}

void QuadratureOscillator::setFrequency(float frequencyHz, float sampleRate)
{
    // Each product in single precision and in this order: f / sr * 2^32 as 256 * 2^24.
    const float r = 1.0f / sampleRate;
    const float v = ((frequencyHz * 256.0f) * r) * 16777216.0f;
    increment = static_cast<int32_t>(v);
}

#include "QuadratureOscillator.h"

#include <cmath>

namespace
{
// The phase step for v = f / sr * 2^32: v truncated toward zero where it fits in 32 bits,
// otherwise v modulo 2^32. The phase wraps modulo 2^32, so this is the same oscillator,
// aliased as sampling implies, instead of a conversion that is undefined out of range.
int32_t wrappedPhaseStep(float v)
{
    if (v >= -2147483648.0f && v < 2147483648.0f)
        return static_cast<int32_t>(v);
    if (!std::isfinite(v))
        return 0; // no meaningful frequency: stand still
    // A float of magnitude 2^31 or more is a whole number and fmod is exact: nothing is lost.
    auto wrapped = static_cast<int64_t>(std::fmod(static_cast<double>(v), 4294967296.0));
    if (wrapped < 0)
        wrapped += 4294967296;
    if (wrapped >= 2147483648)
        wrapped -= 4294967296;
    return static_cast<int32_t>(wrapped);
}
} // namespace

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
    increment = wrappedPhaseStep(v);
}

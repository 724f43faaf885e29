/*
 * Converts parameters between normalised and plain values; updatePlainValue takes its mapping from
 * the caller, while normalisedFromPlain uses the record's own mappingType.
 */
#include "EngineParameter.h"

#include <cmath>

void EngineParameter::updatePlainValue(MappingType type)
{
    const float n = normalised;
    switch (type)
    {
    case linearMapping:
        plain = (max - min) * n + min;
        break;
    case skewedMapping:
    {
        // The logarithm needs a positive argument, so n = 0 skips the curve and lands on min.
        const float shaped = n > 0.0f ? std::exp(std::log(n) / skew) : n;
        plain = (max - min) * shaped + min;
        break;
    }
    case bipolarMapping:
        // Symmetric about 0: min takes no part.
        if (n > 0.5f)
            plain = std::exp(std::log((n - 0.5f) * 2.0f) / skew) * max;
        else if (n < 0.5f)
            plain = -(std::exp(std::log((0.5f - n) * 2.0f) / skew) * max);
        else
            plain = 0.0f;
        break;
    // Leaves min out of the sum: min 2, max 10 and n 0.5 give 4, where linearMapping gives 6.
    case scaledMapping:
        plain = (max - min) * n;
        break;
    default:
        break;
    }
}

float EngineParameter::clampPlainValue(float v) const
{
    // A NaN fails both comparisons and is returned unchanged.
    if (v < min)
        return min;
    if (v > max)
        return max;
    return v;
}

float EngineParameter::normalisedFromPlain(float v) const
{
    const float clamped = clampPlainValue(v);
    switch (mappingType)
    {
    case skewedMapping:
        return std::pow((clamped - min) / (max - min), skew);
    case bipolarMapping:
    {
        const float b = clamped / max;
        if (clamped < 0.0f)
            return 0.5f - std::pow(-b, skew) * 0.5f;
        return 0.5f + std::pow(b, skew) * 0.5f;
    }
    default:
        return (clamped - min) / (max - min);
    }
}

void EngineParameter::setSkewFromMidpoint(float mid)
{
    // Min 0, max 100 and mid 25 give log 0.5 / log 0.25 = 0.5, and 0.25^0.5 is 0.5.
    if (max > min)
        skew = std::log(0.5f) / std::log((mid - min) / (max - min));
}

float clampNormalised(float x)
{
    if (x < 0.0f)
        return 0.0f;
    if (x > 1.0f)
        return 1.0f;
    return x;
}

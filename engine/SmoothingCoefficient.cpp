/*
 * Computes one smoothing step; 10 ms at 48000 Hz gives about 0.00208.
 */
#include "SmoothingCoefficient.h"

#include <cmath>

float calculateSmoothingCoefficient(float timeMs, float sampleRate)
{
    return 1.0f - std::exp(-1000.0f / (timeMs * sampleRate));
}

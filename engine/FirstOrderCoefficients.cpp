#include "FirstOrderCoefficients.h"

#include <cmath>

void FirstOrderCoefficients::designHighPass(float cutoffHz, float sampleRate)
{
    // 1 / (f * 2pi) is taken in double precision and then rounded, as the design always did.
    const float k = static_cast<float>(1.0 / (static_cast<double>(cutoffHz) * 6.28318));
    const float c = (2.0f * sampleRate) * k;
    a1 = (1.0f - c) / (c + 1.0f);
    b0 = 1.0f;
    b1 = -1.0f;
}

void FirstOrderCoefficients::designLowPass(float cutoffHz, float gain, float sampleRate)
{
    const float c = (2.0f * sampleRate) * (1.0f / (cutoffHz * 6.28318f));
    a1 = (1.0f - c) / (c + 1.0f);
    b1 = 0.0f;
    b0 = (1.0f - std::fabs(a1)) * gain;
}

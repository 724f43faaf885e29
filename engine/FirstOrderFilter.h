#pragma once

#include "FirstOrderCoefficients.h"

// One-pole, one-zero filter in transposed direct form II:
// H(z) = (b0 + b1 z^-1) / (1 + a1 z^-1).
struct FirstOrderFilter
{
    float a1 = 0.0f;
    float b0 = 1.0f;
    float b1 = 0.0f;
    float state = 0.0f;

    // Copies a1, b0 and b1 from a design; the state stays.
    void setCoefficients(const FirstOrderCoefficients& design);

    // Stores the three coefficients; the state stays.
    void setRawCoefficients(float newA1, float newB0, float newB1);

    // Clears the state; the coefficients stay.
    void reset();

    float processSample(float x)
    {
        const float y = x * b0 + state;
        state = x * b1 - y * a1;
        return y;
    }
};

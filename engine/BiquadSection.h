#pragma once

// A second-order section in direct form II:
// H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2).
struct BiquadSection
{
    float a1 = 0.0f;
    float a2 = 0.0f;
    float b0 = 1.0f;
    float b1 = 0.0f;
    float b2 = 0.0f;
    float z1 = 0.0f;
    float z2 = 0.0f;

    // Stores new coefficients; the state stays.
    void setCoefficients(float newA1, float newA2, float newB0, float newB1, float newB2);

    // Clears the state; the coefficients stay.
    void reset();

    float processSample(float x)
    {
        const float w = x - a1 * z1 - a2 * z2;
        const float y = b0 * w + b1 * z1 + b2 * z2;
        z2 = z1;
        z1 = w;
        return y;
    }
};

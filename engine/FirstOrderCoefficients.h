#pragma once

// Coefficients of a one-pole, one-zero filter, with the two designs the engine uses.
struct FirstOrderCoefficients
{
    float b0 = 1.0f;
    float b1 = 0.0f;
    float a1 = 0.0f;

    // High-pass design for the low cut: zero at 0 Hz, no gain correction.
    void designHighPass(float cutoffHz, float sampleRate);

    // Low-pass design for the high cut with a gain at 0 Hz (while the cutoff is below sr / pi).
    void designLowPass(float cutoffHz, float gain, float sampleRate);
};

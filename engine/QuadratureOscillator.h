#pragma once

#include <cstdint>

// Sine-table oscillator with a 32-bit 8.24 fixed-point phase: the top 8 bits index
// the 257-entry table, the low 24 bits interpolate; the cosine reads a quarter cycle ahead.
struct QuadratureOscillator
{
    static constexpr int tableSize = 256;

    uint32_t phase = 0;
    int32_t increment = 0;
    float sineTable[tableSize + 1];

    QuadratureOscillator();

    // Sets the phase step for a frequency in Hz (negative runs backwards); the phase stays.
    // Where the step does not fit in 32 bits it is taken modulo 2^32; a NaN gives 0.
    void setFrequency(float frequencyHz, float sampleRate);

    static constexpr float fractionScale = 5.9604645e-8f; // 2^-24

    float sineAt(uint32_t p) const
    {
        const uint32_t i = p >> 24;
        const float fr = static_cast<float>(p & 0xFFFFFFu) * fractionScale;
        return (1.0f - fr) * sineTable[i] + fr * sineTable[i + 1];
    }

    float cosineAt(uint32_t p) const
    {
        const uint32_t j = ((p >> 24) + 64u) & 255u;
        const float fr = static_cast<float>(p & 0xFFFFFFu) * fractionScale;
        return (1.0f - fr) * sineTable[j] + fr * sineTable[j + 1];
    }
};

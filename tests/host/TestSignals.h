#pragma once

#include "TestWav.h"

/** Inputs the tests render through the host. */
class TestSignals
{
public:
    static constexpr double sampleRate = 48000.0;

    /** A sine per channel (one frequency and amplitude for each), numSamples long. */
    static TestAudio sines(const std::vector<double>& frequencies, const std::vector<double>& amplitudes,
                           int numSamples);

    /** Mono silence with a single sample of 1 at the given position. */
    static TestAudio impulse(int position, int numSamples);
};

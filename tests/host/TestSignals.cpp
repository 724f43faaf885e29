/*
 * Builds synthetic audio in memory at one fixed sample rate, filling in the rate and the channels
 * and leaving the bit depth and float flag at TestAudio's defaults.
 */
#include "TestSignals.h"

#include <cmath>

TestAudio TestSignals::sines(const std::vector<double>& frequencies, const std::vector<double>& amplitudes,
                             int numSamples)
{
    const auto pi = std::acos(-1.0);
    TestAudio audio;
    audio.sampleRate = sampleRate;

    for (size_t c = 0; c < frequencies.size(); ++c)
    {
        std::vector<float> channel((size_t)numSamples);

        // The phase comes from n itself rather than a running sum, so rounding does not build up.
        // At 1000 Hz the sine repeats after 48 samples.
        for (int n = 0; n < numSamples; ++n)
            channel[(size_t)n] =
                (float)(amplitudes[c] * std::sin(2.0 * pi * frequencies[c] * n / sampleRate));

        audio.channels.push_back(std::move(channel));
    }

    return audio;
}

TestAudio TestSignals::impulse(int position, int numSamples)
{
    TestAudio audio;
    audio.sampleRate = sampleRate;
    audio.channels.assign(1, std::vector<float>((size_t)numSamples, 0.0f));
    // The position must lie in [0, numSamples), as the index is not checked.
    audio.channels[0][(size_t)position] = 1.0f;
    return audio;
}

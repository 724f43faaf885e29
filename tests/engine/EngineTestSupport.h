#pragma once

#include "ShiftDelayEngine.h"

#include <cmath>
#include <memory>
#include <vector>

namespace enginetest
{
// An engine set up the way the processor sets it up: records defined again, then the
// normalised defaults applied; the dither is seeded so runs repeat exactly.
inline std::unique_ptr<ShiftDelayEngine> makeConfiguredEngine(uint32_t seed = 1)
{
    auto engine = std::make_unique<ShiftDelayEngine>();
    for (int i = 0; i < numParams; ++i)
        engine->defineParameter(i);
    for (int i = 0; i < numParams; ++i)
        engine->setNormalisedValue(i, ShiftDelayEngine::getDefaultNormalisedValue(i));
    engine->seedDither(seed);
    return engine;
}

// Normalised value of a shift in Hz under the bipolar mapping (skew 0.2, +-1000 Hz).
inline float shiftNormalised(float hz)
{
    const float b = std::pow(std::fabs(hz) / 1000.0f, 0.2f) * 0.5f;
    return hz < 0.0f ? 0.5f - b : 0.5f + b;
}

struct StereoSignal
{
    std::vector<float> left, right;
};

// Processes a stereo signal in place, in blocks.
inline void processInBlocks(ShiftDelayEngine& engine, StereoSignal& signal, int blockSize = 512)
{
    const int total = static_cast<int>(signal.left.size());
    for (int start = 0; start < total; start += blockSize)
    {
        const int n = std::min(blockSize, total - start);
        float* channels[2] = {signal.left.data() + start, signal.right.data() + start};
        engine.process(channels, channels, n);
    }
}

inline StereoSignal sine(float frequency, float sampleRate, int length, float amplitude = 0.5f)
{
    StereoSignal s{std::vector<float>(static_cast<size_t>(length)), {}};
    for (int n = 0; n < length; ++n)
        s.left[static_cast<size_t>(n)] =
            amplitude * static_cast<float>(std::sin(2.0 * M_PI * frequency * n / sampleRate));
    s.right = s.left;
    return s;
}

// Two decaying tones, 220 Hz left and 331 Hz right, restarting every 0.25 s at 48 kHz.
inline StereoSignal musicLikeInput(int length)
{
    StereoSignal s{std::vector<float>(static_cast<size_t>(length)),
                   std::vector<float>(static_cast<size_t>(length))};
    for (int n = 0; n < length; ++n)
    {
        const double t = n / 48000.0;
        const double envelope = std::exp(-3.0 * std::fmod(t, 0.25));
        s.left[static_cast<size_t>(n)] = static_cast<float>(0.4 * envelope * std::sin(2 * M_PI * 220 * t));
        s.right[static_cast<size_t>(n)] = static_cast<float>(0.3 * envelope * std::sin(2 * M_PI * 331 * t));
    }
    return s;
}

// Magnitude of one frequency over samples [start, end) by the Goertzel recurrence, Hann-windowed.
inline double toneLevel(const std::vector<float>& x, double frequency, double sampleRate, size_t start,
                        size_t end)
{
    const double w = 2.0 * M_PI * frequency / sampleRate;
    const double coefficient = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0;
    const double length = static_cast<double>(end - start);
    for (size_t n = start; n < end; ++n)
    {
        const double window = 0.5 - 0.5 * std::cos(2.0 * M_PI * static_cast<double>(n - start) / length);
        const double s0 = x[n] * window + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return std::sqrt(s1 * s1 + s2 * s2 - coefficient * s1 * s2) / length;
}

inline double decibels(double ratio)
{
    return 20.0 * std::log10(ratio);
}
} // namespace enginetest

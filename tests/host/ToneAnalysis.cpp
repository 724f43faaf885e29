/*
 * Measures signals directly from their samples and keeps no state between calls. The frequency
 * search runs the single-frequency probe afresh at each grid point, so its cost grows with the
 * number of points times the length. The remaining functions work in the time domain.
 */
#include "ToneAnalysis.h"

#include <algorithm>
#include <cmath>

double ToneAnalysis::amplitudeAt(const std::vector<float>& signal, int start, int length, double frequency,
                                 double sampleRate)
{
    const auto pi = std::acos(-1.0);
    const auto coefficient = 2.0 * std::cos(2.0 * pi * frequency / sampleRate);
    double s1 = 0.0, s2 = 0.0, windowSum = 0.0;

    // The recurrence is a resonator tuned to the frequency, with s1 and s2 as its last two
    // outputs. The window divides by length - 1, so length must be at least 2.
    for (int n = 0; n < length; ++n)
    {
        const auto window = 0.5 - 0.5 * std::cos(2.0 * pi * n / (length - 1));
        windowSum += window;
        const auto s0 = signal[(size_t)(start + n)] * window + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }

    const auto power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    // A sine of amplitude A reaches a magnitude of about A * windowSum / 2, which this scales back
    // to A. The clamp keeps a rounding error below zero out of the root.
    return 2.0 * std::sqrt(std::max(power, 0.0)) / windowSum;
}

double ToneAnalysis::peakFrequency(const std::vector<float>& signal, int start, int length, double low,
                                   double high, double step, double sampleRate)
{
    double best = low, bestAmplitude = -1.0;

    // The small margin lets the last step reach high even when repeated addition overshoots it
    // slightly. On a tie the lower frequency stays.
    for (auto frequency = low; frequency <= high + 1.0e-9; frequency += step)
    {
        const auto amplitude = amplitudeAt(signal, start, length, frequency, sampleRate);

        if (amplitude > bestAmplitude)
        {
            bestAmplitude = amplitude;
            best = frequency;
        }
    }

    return best;
}

double ToneAnalysis::maxDifference(const std::vector<float>& a, const std::vector<float>& b)
{
    // Unequal lengths give infinity, which no later maximum can lower.
    double largest = a.size() == b.size() ? 0.0 : INFINITY;

    for (size_t n = 0; n < std::min(a.size(), b.size()); ++n)
        largest = std::max(largest, (double)std::abs(a[n] - b[n]));

    return largest;
}

int ToneAnalysis::indexOfPeak(const std::vector<float>& signal, int start, int end)
{
    int best = start;

    for (int n = start; n < end; ++n)
        if (std::abs(signal[(size_t)n]) > std::abs(signal[(size_t)best]))
            best = n;

    return best;
}

int ToneAnalysis::indexOfOnset(const std::vector<float>& signal, int start, int end, double threshold)
{
    for (int n = start; n < end; ++n)
        if (std::abs(signal[(size_t)n]) > threshold)
            return n;

    return end;
}

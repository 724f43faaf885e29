#pragma once

#include <vector>

/** Spectral probes for rendered signals. */
class ToneAnalysis
{
public:
    /** The Hann-windowed amplitude at one frequency (Goertzel) over [start, start + length). */
    static double amplitudeAt(const std::vector<float>& signal, int start, int length, double frequency,
                              double sampleRate);

    /** The frequency of largest amplitude among low, low + step, ... up to high. */
    static double peakFrequency(const std::vector<float>& signal, int start, int length, double low,
                                double high, double step, double sampleRate);

    /** The largest absolute difference between two equally long stretches. */
    static double maxDifference(const std::vector<float>& a, const std::vector<float>& b);

    /** The index of the sample of largest magnitude in [start, end). */
    static int indexOfPeak(const std::vector<float>& signal, int start, int end);

    /** The index of the first sample in [start, end) whose magnitude exceeds the threshold; end if none. */
    static int indexOfOnset(const std::vector<float>& signal, int start, int end, double threshold);
};

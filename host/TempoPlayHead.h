#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

/** The host's transport: with a tempo it reports a playing 4/4 position that advances block by block;
    without one it reports no position at all. */
class TempoPlayHead : public juce::AudioPlayHead
{
public:
    TempoPlayHead(std::optional<double> beatsPerMinute, double sampleRate);

    /** Moves the position on by a processed block. */
    void advance(int numSamples);

    juce::Optional<PositionInfo> getPosition() const override;

private:
    std::optional<double> bpm;
    double rate;
    juce::int64 samplePosition = 0;
};

/*
 * Derives the whole musical position from a running sample count on each query, so rounding errors
 * do not add up from block to block.
 */
#include "TempoPlayHead.h"

#include <cmath>

TempoPlayHead::TempoPlayHead(std::optional<double> beatsPerMinute, double sampleRate)
    : bpm(beatsPerMinute), rate(sampleRate)
{
}

void TempoPlayHead::advance(int numSamples)
{
    samplePosition += numSamples;
}

juce::Optional<juce::AudioPlayHead::PositionInfo> TempoPlayHead::getPosition() const
{
    if (!bpm.has_value())
        return {};

    // At 120 beats per minute and 48000 Hz, sample 120000 is 2.5 seconds or quarter note 5, which
    // lies in bar 1 (counted from 0), and that bar starts at quarter note 4.
    constexpr int beatsPerBar = 4;
    const auto seconds = (double)samplePosition / rate;
    const auto quarterNotes = seconds * *bpm / 60.0;
    const auto bar = std::floor(quarterNotes / beatsPerBar);

    PositionInfo info;
    info.setBpm(*bpm);
    info.setTimeSignature(TimeSignature{beatsPerBar, 4});
    info.setTimeInSamples(samplePosition);
    info.setTimeInSeconds(seconds);
    info.setPpqPosition(quarterNotes);
    info.setPpqPositionOfLastBarStart(bar * beatsPerBar);
    info.setBarCount((juce::int64)bar);
    info.setIsPlaying(true);
    return info;
}

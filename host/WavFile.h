#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

/** Audio with the sample rate it was recorded at. */
struct AudioClip
{
    juce::AudioBuffer<float> samples;
    double sampleRate = 48000.0;
};

/** Reads mono or stereo audio files and writes 32-bit float WAV files. */
class WavFile
{
public:
    static constexpr juce::int64 maxInputSamples = 48000 * 60 * 30; // half an hour at 48 kHz

    /** Reads a mono or stereo file (WAV or AIFF) whose structure holds every sample it declares; throws
        HostError on anything else. */
    static AudioClip read(const juce::File& file);

    /** Writes the clip as 32-bit float WAV into a new file. */
    static juce::Result write(const juce::File& file, const AudioClip& clip);
};

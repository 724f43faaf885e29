#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Reads and writes the opaque state bytes of a plug-in (getStateInformation / setStateInformation). */
class StateFile
{
public:
    static constexpr juce::int64 maxStateBytes = 64 * 1024 * 1024;

    /** The whole file; throws HostError when it is missing, unreadable, empty or larger than maxStateBytes.
     */
    static juce::MemoryBlock read(const juce::File& file);

    /** The whole file, checked to be a state that the format's hosting can restore safely: for "LV2" a
        state of the plug-in with that URI (any plug-in when the URI is empty), for "VST3" a VST3 state;
        throws HostError otherwise. */
    static juce::MemoryBlock readFor(const juce::File& file, const juce::String& formatName,
                                     const juce::String& lv2Uri);

    /** Writes the bytes into a new file. */
    static juce::Result write(const juce::File& file, const juce::MemoryBlock& bytes);
};

#pragma once

#include <juce_core/juce_core.h>

/** Reads and writes the opaque state bytes of a plug-in (getStateInformation / setStateInformation). */
class StateFile
{
public:
    /** The whole file; throws HostError when it is missing, unreadable or empty. */
    static juce::MemoryBlock read(const juce::File& file);

    /** Writes through a temporary file that replaces the target only when complete. */
    static void writeAtomically(const juce::File& file, const juce::MemoryBlock& bytes);
};

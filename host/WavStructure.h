#pragma once

#include <juce_core/juce_core.h>

/** Checks the chunks of a RIFF or RF64 WAVE file the way JUCE's WAV reader walks them, and refuses what
    that reader would silently pad with silence or decode wrongly: a chunk that runs past the end of the
    file (above all a data chunk shorter than its header says), a missing or misplaced format chunk, and
    a sample format other than PCM of 8, 16, 24 or 32 bits or 32-bit float. */
class WavStructure
{
public:
    /** Returns when the structure is sound; throws HostError naming the fault otherwise. name is the
        file's path, for messages. */
    static void check(juce::InputStream& in, const juce::String& name);
};

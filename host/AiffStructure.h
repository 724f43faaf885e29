#pragma once

#include <juce_core/juce_core.h>

/** Checks the chunks of an AIFF or AIFF-C file the way JUCE's AIFF reader walks them, and refuses what
    that reader would silently pad with silence or decode wrongly: a chunk that runs past the end of the
    file, sound data shorter than the common chunk declares, and sample sizes other than 8, 16, 24 or 32
    bits (32 for float). */
class AiffStructure
{
public:
    /** Returns when the structure is sound; throws HostError naming the fault otherwise. name is the
        file's path, for messages. */
    static void check(juce::InputStream& in, const juce::String& name);
};

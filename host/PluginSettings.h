#pragma once

#include "HostArguments.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** Brings a loaded plug-in into the state the command line asks for. */
class PluginSettings
{
public:
    /** Restores --state-in, then applies --param and --text in the order given, then --bypass. Call it
        after prepareToPlay: JUCE's LV2 hosting re-creates the plug-in there from its port values, which
        take up changed values only in the next block, so earlier changes would be lost. */
    static void apply(juce::AudioPluginInstance& instance, const HostArguments& arguments);

    /** Runs two blocks of silence through the prepared plug-in so that the format wrappers pass restored
        and changed values on between the plug-in and the host, as they do while a DAW plays. */
    static void settle(juce::AudioPluginInstance& instance, int blockSize);
};

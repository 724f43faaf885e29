#pragma once

#include "HostArguments.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** Brings a loaded plug-in into the state the command line asks for. */
class PluginSettings
{
public:
    /** Checks before any plug-in loads what can be checked from the command line: --state-in must be a
        state the target's format can restore safely, and --text needs a format whose plug-in parses its
        own texts. Throws HostError. */
    static void checkBeforeLoading(const HostArguments& arguments);

    /** Restores --state-in (checked again, against the loaded plug-in), then applies --param and --text in
       the order given, then --bypass. Call it after prepareToPlay: JUCE's LV2 hosting re-creates the plug-in
       there from its port values, which take up changed values only in the next block, so earlier changes
       would be lost. */
    static void apply(juce::AudioPluginInstance& instance, const HostArguments& arguments);

    /** Runs two blocks of silence through the prepared plug-in so that the format wrappers pass restored
        and changed values on between the plug-in and the host, as they do while a DAW plays. */
    static void settle(juce::AudioPluginInstance& instance, int blockSize);
};

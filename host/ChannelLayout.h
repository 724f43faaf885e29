#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Chooses and describes the main-bus channel layouts of a hosted plug-in. */
class ChannelLayout
{
public:
    /** Asks for the input's channel count in and stereo out; keeps the plug-in's own layout when it
        refuses (the renderer then maps channels). */
    static void configure(juce::AudioPluginInstance& instance, int inputChannels);

    /** The supported layouts among 1 or 2 in by 1 or 2 out, as "1 in, 2 out"; the current one when none is.
     */
    static juce::StringArray describeSupported(juce::AudioPluginInstance& instance);

    /** The layout in use, as "1 in, 2 out". */
    static juce::String describeCurrent(const juce::AudioPluginInstance& instance);
};

#pragma once

#include "PluginTarget.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

/** Finds and instantiates a VST3 or LV2 plug-in through JUCE's format classes, as a DAW does. */
class PluginLoader
{
public:
    PluginLoader();

    /** Loads the target ready for the given rate and block size; throws HostError when it cannot. */
    std::unique_ptr<juce::AudioPluginInstance> load(const PluginTarget& target, double sampleRate,
                                                    int blockSize);

    /** The format ("VST3" or "LV2") a target is in and, for an LV2, the URI of the plug-in it names, told
        from the target alone without loading anything; an empty format when the target names neither. */
    struct Identity
    {
        juce::String formatName;
        juce::String lv2Uri;
    };

    static Identity identify(const PluginTarget& target);

    /** A short label for the target, for messages and tables. */
    static juce::String describe(const PluginTarget& target);

    /** This build's plug-in artefacts, as the build passed them in (empty when the build has none). */
    static juce::File builtVst3Bundle();
    static juce::File builtLv2Bundle();
    static juce::String builtLv2Uri();

private:
    juce::PluginDescription findDescription(const PluginTarget& target);
    juce::PluginDescription findVst3(const juce::File& bundle);
    juce::PluginDescription findLv2InBundle(const juce::File& bundle, juce::String uri);
    juce::PluginDescription findLv2ByUri(const juce::String& uri, const juce::FileSearchPath& extraPaths);

    juce::AudioPluginFormatManager formats;
    juce::VST3PluginFormat* vst3 = nullptr;
    juce::LV2PluginFormat* lv2 = nullptr;
    juce::StringArray loadedLv2Folders;
};

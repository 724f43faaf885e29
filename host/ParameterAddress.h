#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Addresses a hosted plug-in's parameters by id, never by index: the wrappers put their bypass
    parameter at different places (last in VST3, first in LV2). */
class ParameterAddress
{
public:
    /** The id under which the host shows and accepts the parameter: the LV2 symbol or the last part
        of the LV2 parameter URI; for VST3, whose ids are numbers, the name when the number is JUCE's
        hash of that name (a JUCE plug-in's string id), else the number. */
    static juce::String idOf(const juce::AudioProcessorParameter& parameter);

    /** The parameter with that id (or, failing that, that exact name); throws HostError when none has it. */
    static juce::AudioProcessorParameter& find(juce::AudioPluginInstance& instance, const juce::String& id);
};

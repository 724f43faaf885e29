#pragma once

#include <juce_core/juce_core.h>

/** Which plug-in a command works on: one of this build's own artefacts, or any VST3/LV2 by path or URI. */
struct PluginTarget
{
    enum class Kind
    {
        builtVst3,
        builtLv2,
        pathOrUri
    };

    Kind kind = Kind::builtVst3;
    juce::String location; // only for pathOrUri: a .vst3 bundle, an .lv2 bundle or an LV2 URI
};

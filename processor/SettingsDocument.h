#pragma once

#include "ParameterIndex.h"

#include <juce_audio_processors/juce_audio_processors.h>

class TarnwickSkewtideJuce;

// The saved state: one XML element with the eight normalised parameter values and the
// editor size, in the framework's binary form for XML (magic, text length, one-line
// text without declaration, terminating zero).
class SettingsDocument
{
public:
    // Replaces the block's content with the blob of the processor's current state.
    static void write(TarnwickSkewtideJuce& processor, juce::MemoryBlock& destination);

    // Restores parameters and editor size from a blob; anything unrecognised is ignored.
    static void read(TarnwickSkewtideJuce& processor, const void* data, int sizeInBytes);

    // The element's text for the given values, as the blob carries it.
    static juce::String createText(const float (&values)[numParams], int width, int height);

    // A double as the document writes it: up to 20 significant digits, general notation.
    static juce::String formatDouble(double value);

    static constexpr juce::uint32 magic = 0x21324356;
    static constexpr const char* tagName = "MYPLUGINSETTINGS";
    // Restored editor sizes are limited to what the editor's resizer allows.
    static constexpr int minWidth = 353, maxWidth = 6095;
    static constexpr int minHeight = 173, maxHeight = 2990;
};

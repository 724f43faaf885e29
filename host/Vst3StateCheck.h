#pragma once

#include <juce_core/juce_core.h>

/** Checks a VST3 state file before JUCE's VST3 hosting restores it. That hosting reads the file with
    AudioProcessor::getXmlFromBinary, whose XmlDocument expands DTD entities and nested elements
    recursively (a hostile file overflows the stack), and decodes each child with
    MemoryBlock::fromBase64Encoding, which allocates whatever size the text claims. Accepted is exactly
    the shape that hosting writes: the binary XML header (magic number and text length), an optional XML
    declaration, a VST3PluginState element holding at most one IComponent and one IEditController element
    of JUCE's base64 text (whose declared size matches its characters), and the terminating zero. What
    the children encode is the plug-in's own business. */
class Vst3StateCheck
{
public:
    /** Returns when the bytes have that shape; throws HostError naming the fault otherwise. name is the
        file's path, for messages. */
    static void check(const juce::MemoryBlock& bytes, const juce::String& name);
};

#pragma once

#include <juce_core/juce_core.h>

/** Checks an LV2 state file before JUCE's LV2 hosting hands it to its bundled lilv, whose loader trusts
    its input: a document with statements but no pset:Preset subject makes it read through a null node,
    blank nodes nested in blank nodes or collections make its Turtle and atom readers recurse without
    bound, and a structured value can lead its atom reader through a missing node. Accepted is what
    lilv writes for a plug-in state, read with the same Turtle parser: one pset:Preset that applies to the
    loaded plug-in, whose lv2:port and state:state values are anonymous blank nodes holding plain values
    (literals and IRIs), and at most 64 prefixes, since the parser's time grows with their number times
    the prefixed names it reads. The check's own time is linear in the text's size. */
class Lv2StateCheck
{
public:
    /** Returns when lilv can load the text safely; throws HostError naming the fault otherwise.
        pluginUri is the loaded plug-in's URI, name the file's path, for messages. */
    static void check(const juce::MemoryBlock& text, const juce::String& pluginUri, const juce::String& name);
};

#pragma once

#include <juce_core/juce_core.h>

/** Finds the URIs of the plug-ins an LV2 bundle declares in its manifest.ttl, so that a bundle can be
    given by its path. Reads only what a manifest needs: prefixes and "subject a lv2:Plugin" statements. */
class Lv2BundleManifest
{
public:
    /** The plug-in URIs of the bundle directory, in manifest order; empty when there is none. */
    static juce::StringArray findPluginUris(const juce::File& bundleDirectory);

    /** The same, from the text of a manifest. */
    static juce::StringArray findPluginUrisInText(const juce::String& turtle);
};

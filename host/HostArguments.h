#pragma once

#include "PluginTarget.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

/** One --param ID=VALUE (a normalised value) or --text ID=TEXT (parsed by the plug-in) setting. */
struct ParameterSetting
{
    juce::String id;
    bool isText = false;
    float value = 0.0f;
    juce::String text;
};

/** The parsed command line of skewtide_host. parse() throws HostError on anything it cannot accept. */
class HostArguments
{
public:
    static constexpr int minBlockSize = 1;
    static constexpr int maxBlockSize = 65536;

    static HostArguments parse(const juce::StringArray& arguments);

    /** The usage text printed for "help" and for a missing subcommand. */
    static juce::String usage();

    juce::String command; // render, info, bench, snapshot or help

    std::vector<PluginTarget> targets; // empty: this build's VST3
    std::optional<juce::File> inputFile;
    std::optional<juce::File> outputFile;
    std::optional<juce::File> stateIn;
    std::optional<juce::File> stateOut;
    std::vector<ParameterSetting> settings; // in command-line order
    std::optional<double> tempo;
    bool bypass = false;
    int blockSize = 512;
    double tailSeconds = 0.0;
    double benchSeconds = 10.0;
    double benchSampleRate = 48000.0;

    juce::StringArray forwarded; // the arguments after "snapshot", passed on unchanged

    /** The single plug-in of render and info: the one given, or this build's VST3. */
    PluginTarget singleTarget() const;
};

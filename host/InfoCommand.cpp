/*
 * Loads one plug-in, applies the settings from the command line and prints what it reports about
 * itself as tab-separated records. The layouts are examined before the plug-in is prepared.
 * Values, texts and latency are read only after the settings have been applied, so they show the
 * plug-in in that state. A record starts with its kind, so a reader can pick lines by their first
 * field.
 */
#include "InfoCommand.h"

#include "ChannelLayout.h"
#include "ParameterAddress.h"
#include "PluginLoader.h"
#include "PluginSettings.h"

#include <iostream>

namespace
{
constexpr double infoSampleRate = 48000.0;

// Nine significant digits are enough to read the same float back: 0.1f prints as 0.100000001.
juce::String number(float value)
{
    return juce::String::formatted("%.9g", (double)value);
}

/** Tabs and line breaks would split a record: show them as blanks. */
juce::String field(const juce::String& text)
{
    // Characters are replaced one for one, so a carriage return with a line feed becomes two
    // blanks.
    return text.replaceCharacters("\t\r\n", "   ");
}

// Cleans each field before joining, so the only tabs left in the line are the separators.
void printRecord(const juce::StringArray& fields)
{
    juce::StringArray cleaned;

    for (const auto& f : fields)
        cleaned.add(field(f));

    std::cout << cleaned.joinIntoString("\t") << "\n";
}
} // namespace

int InfoCommand::run(const HostArguments& arguments)
{
    PluginLoader loader;
    auto instance = loader.load(arguments.singleTarget(), infoSampleRate, arguments.blockSize);
    // The layout a DAW gets when it takes the plug-in's own default, before asking for any.
    const auto defaultLayout = ChannelLayout::describeCurrent(*instance);
    // Comes after the default layout has been noted, since this call tries out others on the same
    // instance.
    const auto layouts = ChannelLayout::describeSupported(*instance);

    // The settings are applied and settled while the plug-in is prepared, at the block size it was
    // loaded with. Releasing it ends processing; the parameters are read from the instance
    // afterwards.
    instance->prepareToPlay(infoSampleRate, arguments.blockSize);
    PluginSettings::apply(*instance, arguments);
    PluginSettings::settle(*instance, arguments.blockSize);
    instance->releaseResources();

    const auto description = instance->getPluginDescription();
    printRecord({"name", description.name});
    printRecord({"maker", description.manufacturerName});
    printRecord({"version", description.version});
    printRecord({"format", description.pluginFormatName});
    printRecord({"identifier", description.fileOrIdentifier});
    printRecord({"default layout", defaultLayout});
    printRecord({"layouts", layouts.joinIntoString("; ")});
    // Read after the settings, because a plug-in's latency can depend on its parameters.
    printRecord({"latency", juce::String(instance->getLatencySamples())});

    const auto& parameters = instance->getParameters();
    const auto* bypass = instance->getBypassParameter();
    // Prints the id, so the bypass can be found among the parameter records; "none" means that the
    // plug-in offers no such parameter.
    printRecord({"bypass", bypass != nullptr ? ParameterAddress::idOf(*bypass) : juce::String("none")});
    printRecord({"parameters", juce::String(parameters.size())});
    // Names the fields of the parameter records below. The two must keep the same order and
    // number.
    printRecord({"columns", "id", "name", "default", "value", "text"});

    // A parameter without a text still prints an empty last field, so the columns do not shift.
    for (const auto* parameter : parameters)
        printRecord({"parameter", ParameterAddress::idOf(*parameter), parameter->getName(1024),
                     number(parameter->getDefaultValue()), number(parameter->getValue()),
                     parameter->getCurrentValueAsText()});

    std::cout << std::flush;
    return 0;
}

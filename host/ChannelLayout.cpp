/*
 * Builds candidate layouts by changing only the first input and output bus of the plug-in's
 * current layout, and asks the plug-in whether it accepts them. One caller then applies the
 * candidate, the other only lists those accepted. Descriptions of the layout in use count the
 * channels of all buses.
 */
#include "ChannelLayout.h"

namespace
{
juce::String describe(int inputs, int outputs)
{
    return juce::String(inputs) + " in, " + juce::String(outputs) + " out";
}

// Returns nothing when the plug-in has no output bus, or has no input bus although inputs are
// wanted. Buses after the first keep their current channel sets.
std::optional<juce::AudioProcessor::BusesLayout> mainBusLayout(const juce::AudioPluginInstance& instance,
                                                               int inputs, int outputs)
{
    auto layout = instance.getBusesLayout();

    if (layout.outputBuses.isEmpty() || (inputs > 0 && layout.inputBuses.isEmpty()))
        return std::nullopt;

    // One channel gives mono and two give stereo. A plug-in without input buses gets here only
    // when no inputs are asked for.
    if (!layout.inputBuses.isEmpty())
        layout.inputBuses.getReference(0) = juce::AudioChannelSet::canonicalChannelSet(inputs);

    layout.outputBuses.getReference(0) = juce::AudioChannelSet::canonicalChannelSet(outputs);
    return layout;
}
} // namespace

void ChannelLayout::configure(juce::AudioPluginInstance& instance, int inputChannels)
{
    if (const auto layout = mainBusLayout(instance, inputChannels, 2))
        if (instance.checkBusesLayoutSupported(*layout))
            instance.setBusesLayout(*layout);
}

juce::StringArray ChannelLayout::describeSupported(juce::AudioPluginInstance& instance)
{
    // Kept so that the instance leaves with the layout it came with, whatever the checks below do
    // to it.
    const auto original = instance.getBusesLayout();
    juce::StringArray supported;

    for (int inputs = 1; inputs <= 2; ++inputs)
        for (int outputs = 1; outputs <= 2; ++outputs)
            if (const auto layout = mainBusLayout(instance, inputs, outputs))
                if (instance.checkBusesLayoutSupported(*layout))
                    supported.add(describe(inputs, outputs));

    instance.setBusesLayout(original);

    // Runs after the restore, so the fallback describes the plug-in's original layout.
    if (supported.isEmpty())
        supported.add(describeCurrent(instance));

    return supported;
}

juce::String ChannelLayout::describeCurrent(const juce::AudioPluginInstance& instance)
{
    // These totals include side chains: a stereo effect with a stereo side chain reads "4 in, 2
    // out".
    return describe(instance.getTotalNumInputChannels(), instance.getTotalNumOutputChannels());
}

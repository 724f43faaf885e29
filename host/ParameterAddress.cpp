/*
 * Turns the raw parameter ids of JUCE's plug-in formats into short readable ones and looks
 * parameters up by them. find compares against idOf first, so an id that idOf returned leads back
 * to the first parameter that has it.
 */
#include "ParameterAddress.h"

#include "HostError.h"

namespace
{
bool isVst3NumericId(const juce::String& id)
{
    return id.isNotEmpty() && id.containsOnly("0123456789");
}

/** JUCE's VST3 wrapper numbers a parameter by the hash of its string id with the top bit cleared. */
bool isJuceVst3IdOf(const juce::String& numericId, const juce::String& stringId)
{
    const auto hash = (juce::uint32)stringId.hashCode();
    // Read as 64 bits, because an unsigned 32-bit id can exceed int. Both forms of the hash match:
    // for 0x80000005, the ids 5 and 2147483653.
    const auto number = (juce::uint32)numericId.getLargeIntValue();
    return number == (hash & 0x7fffffffu) || number == hash;
}
} // namespace

juce::String ParameterAddress::idOf(const juce::AudioProcessorParameter& parameter)
{
    const auto name = parameter.getName(1024);
    const auto* hosted = dynamic_cast<const juce::HostedAudioProcessorParameter*>(&parameter);

    if (hosted == nullptr)
        return name;

    const auto raw = hosted->getParameterID();

    if (raw.startsWith("sym:"))
        return raw.substring(4);

    if (isVst3NumericId(raw))
        return isJuceVst3IdOf(raw, name) ? name : raw;

    // An absent separator gives -1, so the largest index is the last one present: "urn:x#gain" has
    // 3 and 5 and yields "gain".
    const auto lastSeparator =
        juce::jmax(raw.lastIndexOfChar(':'), raw.lastIndexOfChar('#'), raw.lastIndexOfChar('/'));
    return lastSeparator >= 0 ? raw.substring(lastSeparator + 1) : raw;
}

juce::AudioProcessorParameter& ParameterAddress::find(juce::AudioPluginInstance& instance,
                                                      const juce::String& id)
{
    const auto& parameters = instance.getParameters();

    for (auto* parameter : parameters)
        if (idOf(*parameter) == id)
            return *parameter;

    // A separate pass, so that an exact id further down the list wins over an earlier parameter's
    // name.
    for (auto* parameter : parameters)
    {
        const auto* hosted = dynamic_cast<const juce::HostedAudioProcessorParameter*>(parameter);
        const auto raw = hosted != nullptr ? hosted->getParameterID() : juce::String();

        if (parameter->getName(1024) == id || (isVst3NumericId(raw) && isJuceVst3IdOf(raw, id)))
            return *parameter;
    }

    juce::StringArray known;

    for (auto* parameter : parameters)
        known.add(idOf(*parameter));

    throw HostError("unknown parameter id '" + id + "'; the plug-in has: " + known.joinIntoString(", "));
}

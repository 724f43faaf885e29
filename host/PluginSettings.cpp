/*
 * Turns the command line's state, parameter and bypass requests into calls on a plug-in instance,
 * in two passes: one from the target alone before anything loads, one against the loaded instance.
 * Both passes share the text refusal and the state-file reading, so a bad combination fails early
 * when the target reveals its format and still fails later when it does not. Settling is a
 * separate step that pushes silence through the instance.
 */
#include "PluginSettings.h"

#include "BlockRenderer.h"
#include "HostError.h"
#include "ParameterAddress.h"
#include "PluginLoader.h"
#include "StateFile.h"

#include <cmath>

namespace
{
/** JUCE's LV2 hosting parses a parameter text itself (as a plain number in the parameter's range) rather
    than asking the plug-in, which LV2 cannot do: "+25" would not mean what the plug-in shows. */
void refuseTextsTheFormatCannotParse(const juce::String& formatName, const HostArguments& arguments)
{
    // The format name is empty when the target alone does not reveal it; such a target passes
    // here, and the call made from apply decides once the instance can tell.
    if (formatName != "LV2")
        return;

    for (const auto& setting : arguments.settings)
        if (setting.isText)
            throw HostError(
                "--text " + setting.id + "=" + setting.text +
                ": an LV2 plug-in cannot parse its own texts; give a normalised value with --param " +
                setting.id + "=VALUE");
}
} // namespace

void PluginSettings::checkBeforeLoading(const HostArguments& arguments)
{
    const auto identity = PluginLoader::identify(arguments.singleTarget());
    refuseTextsTheFormatCannotParse(identity.formatName, arguments);

    // The bytes are dropped; this read is made only for the exceptions it throws.
    if (arguments.stateIn.has_value())
        StateFile::readFor(*arguments.stateIn, identity.formatName, identity.lv2Uri);
}

void PluginSettings::apply(juce::AudioPluginInstance& instance, const HostArguments& arguments)
{
    const auto description = instance.getPluginDescription();
    refuseTextsTheFormatCannotParse(description.pluginFormatName, arguments);

    if (arguments.stateIn.has_value())
    {
        // For an LV2 instance fileOrIdentifier holds the plug-in's URI; for a VST3 it is a path,
        // which readFor ignores.
        const auto state = StateFile::readFor(*arguments.stateIn, description.pluginFormatName,
                                              description.fileOrIdentifier);
        instance.setStateInformation(state.getData(), (int)state.getSize());
    }

    for (const auto& setting : arguments.settings)
    {
        auto& parameter = ParameterAddress::find(instance, setting.id);
        auto value = setting.value;

        if (setting.isText)
        {
            value = parameter.getValueForText(setting.text);

            // The isfinite test is needed because NaN would pass both range comparisons.
            if (!std::isfinite(value) || value < 0.0f || value > 1.0f)
                throw HostError("the plug-in cannot read the text '" + setting.text + "' for " + setting.id);
        }

        parameter.beginChangeGesture();
        parameter.setValueNotifyingHost(value);
        parameter.endChangeGesture();
    }

    if (arguments.bypass)
    {
        auto* bypass = instance.getBypassParameter();

        if (bypass == nullptr)
            throw HostError("the plug-in offers no host bypass");

        bypass->setValueNotifyingHost(1.0f);
    }
}

void PluginSettings::settle(juce::AudioPluginInstance& instance, int blockSize)
{
    // Mono silence goes in and stereo comes out, each buffer exactly one block long, so both
    // passes start at offset 0 and overwrite the same output.
    BlockRenderer renderer(instance, blockSize);
    juce::AudioBuffer<float> silence(1, blockSize);
    juce::AudioBuffer<float> output(2, blockSize);
    silence.clear();

    for (int i = 0; i < 2; ++i)
        renderer.process(silence, 0, output, 0, blockSize);
}

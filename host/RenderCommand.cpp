#include "RenderCommand.h"

#include "BlockRenderer.h"
#include "ChannelLayout.h"
#include "DefaultInput.h"
#include "HostError.h"
#include "PluginLoader.h"
#include "PluginSettings.h"
#include "StateFile.h"
#include "TempoPlayHead.h"
#include "WavFile.h"

#include <iostream>

namespace
{
void requireFolder(const std::optional<juce::File>& file)
{
    if (file.has_value() && !file->getParentDirectory().isDirectory())
        throw HostError("the folder of " + file->getFullPathName() + " does not exist");
}
} // namespace

int RenderCommand::run(const HostArguments& arguments)
{
    // Fail on an unwritable destination before the slow part.
    requireFolder(arguments.outputFile);
    requireFolder(arguments.stateOut);

    const auto input =
        arguments.inputFile.has_value() ? WavFile::read(*arguments.inputFile) : DefaultInput::create();
    const auto rate = input.sampleRate;
    const auto blockSize = arguments.blockSize;
    const auto totalSamples =
        input.samples.getNumSamples() + (juce::int64)std::round(arguments.tailSeconds * rate);

    if (totalSamples > WavFile::maxInputSamples)
        throw HostError("the output would be longer than " + juce::String(WavFile::maxInputSamples) +
                        " samples");

    // The play head outlives the plug-in, which keeps a pointer to it.
    TempoPlayHead playHead(arguments.tempo, rate);
    PluginLoader loader;
    auto instance = loader.load(arguments.singleTarget(), rate, blockSize);

    ChannelLayout::configure(*instance, input.samples.getNumChannels());
    instance->setPlayHead(&playHead);
    instance->setNonRealtime(true);
    instance->prepareToPlay(rate, blockSize);
    PluginSettings::apply(*instance, arguments);

    AudioClip output;
    output.sampleRate = rate;
    output.samples.setSize(2, (int)totalSamples);

    BlockRenderer renderer(*instance, blockSize);

    for (int start = 0; start < (int)totalSamples; start += blockSize)
    {
        const auto numSamples = (int)juce::jmin((juce::int64)blockSize, totalSamples - start);
        renderer.process(input.samples, start, output.samples, start, numSamples);
        playHead.advance(numSamples);
    }

    instance->releaseResources();
    instance->setPlayHead(nullptr);

    if (arguments.stateOut.has_value())
    {
        juce::MemoryBlock state;
        instance->getStateInformation(state);
        StateFile::writeAtomically(*arguments.stateOut, state);
    }

    WavFile::writeAtomically(*arguments.outputFile, output);

    std::cout << "rendered " << arguments.outputFile->getFullPathName() << " (" << totalSamples
              << " samples, " << rate << " Hz, 2 channels, " << instance->getName() << " "
              << instance->getPluginDescription().pluginFormatName << ")" << std::endl;
    return 0;
}

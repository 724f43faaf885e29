/*
 * Renders one input through one plug-in offline and writes the result, plus the plug-in's state on
 * request. Control runs straight down: resolve destinations, read the input, load and prepare the
 * plug-in, apply the settings, render block by block, then stage and commit the files. The input
 * decides the sample rate for the plug-in, the play head and the output alike.
 */
#include "RenderCommand.h"

#include "BlockRenderer.h"
#include "ChannelLayout.h"
#include "DefaultInput.h"
#include "HostError.h"
#include "OutputTarget.h"
#include "PluginLoader.h"
#include "PluginSettings.h"
#include "StateFile.h"
#include "TempoPlayHead.h"
#include "WavFile.h"

#include <iostream>

int RenderCommand::run(const HostArguments& arguments)
{
    // Fail on an unwritable destination before the slow part.
    const auto audioTarget = OutputTarget::resolve(*arguments.outputFile, "--out");
    std::optional<OutputTarget> stateTarget;

    if (arguments.stateOut.has_value())
        stateTarget = OutputTarget::resolve(*arguments.stateOut, "--state-out");

    const auto input =
        arguments.inputFile.has_value() ? WavFile::read(*arguments.inputFile) : DefaultInput::create();
    const auto rate = input.sampleRate;
    const auto blockSize = arguments.blockSize;
    // The sum is made in 64 bits before it is compared with the limit. One second of input at
    // 44100 Hz with a tail of 0.5 seconds gives 44100 + 22050 = 66150 samples.
    const auto totalSamples =
        input.samples.getNumSamples() + (juce::int64)std::round(arguments.tailSeconds * rate);

    // This limit of 86400000 samples also keeps the casts of totalSamples to int below from losing
    // anything.
    if (totalSamples > WavFile::maxInputSamples)
        throw HostError("the output would be longer than " + juce::String(WavFile::maxInputSamples) +
                        " samples");

    // The play head outlives the plug-in, which keeps a pointer to it.
    TempoPlayHead playHead(arguments.tempo, rate);
    PluginLoader loader;
    auto instance = loader.load(arguments.singleTarget(), rate, blockSize);

    // Layout, play head and offline mode are set before prepareToPlay so that the plug-in prepares
    // with them in place; the settings have to follow it.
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
        // The last block may be short: 1000 samples in blocks of 512 are rendered as 512 and then
        // 488. During the tail, start lies past the end of the input.
        const auto numSamples = (int)juce::jmin((juce::int64)blockSize, totalSamples - start);
        renderer.process(input.samples, start, output.samples, start, numSamples);
        // Moved on only after the block, so that while processing the plug-in sees the position of
        // the block's first sample.
        playHead.advance(numSamples);
    }

    instance->releaseResources();
    instance->setPlayHead(nullptr);

    // Both files are written in full before either is put in place, so a failure leaves neither.
    std::optional<OutputTarget::Staged> stagedState;

    if (stateTarget.has_value())
    {
        // Taken after the whole render, so the saved state includes what the plug-in changed while
        // it processed.
        juce::MemoryBlock state;
        instance->getStateInformation(state);
        stagedState =
            stateTarget->stage([&state](const juce::File& file) { return StateFile::write(file, state); });
    }

    auto stagedAudio =
        audioTarget.stage([&output](const juce::File& file) { return WavFile::write(file, output); });

    if (stagedState.has_value())
        stagedState->commit();

    stagedAudio.commit();

    std::cout << "rendered " << arguments.outputFile->getFullPathName() << " (" << totalSamples
              << " samples, " << rate << " Hz, 2 channels, " << instance->getName() << " "
              << instance->getPluginDescription().pluginFormatName << ", "
              << ChannelLayout::describeCurrent(*instance) << ")" << std::endl;
    return 0;
}

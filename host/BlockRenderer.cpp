/*
 * Feeds a plug-in one block at a time through a work buffer that it processes in place. Each call
 * fills the work buffer from the source, lets the plug-in overwrite it, then copies the result to
 * the destination. The channel counts are fixed at construction, so the plug-in's layout must be
 * settled before and stay unchanged after.
 */
#include "BlockRenderer.h"

BlockRenderer::BlockRenderer(juce::AudioPluginInstance& instance, int maxBlockSize)
    : plugin(instance), blockSize(maxBlockSize), inputChannels(instance.getTotalNumInputChannels()),
      outputChannels(instance.getTotalNumOutputChannels()),
      work(juce::jmax(inputChannels, outputChannels, 1), maxBlockSize)
{
    // Reserves room up front, so that a few events from the plug-in need no allocation while it is
    // processing.
    midi.ensureSize(256);
}

void BlockRenderer::loadInputs(const juce::AudioBuffer<float>& source, int sourceStart, int numSamples)
{
    // Input channels without a source, and frames past the source's end, stay silent because of
    // this.
    work.clear();

    // A source of 1000 samples read from 900 in a block of 512 gives 100; a start beyond the end
    // gives a negative difference, which becomes 0.
    const auto available = juce::jlimit(0, numSamples, source.getNumSamples() - sourceStart);
    const auto sourceChannels = source.getNumChannels();

    if (available <= 0 || sourceChannels == 0)
        return;

    for (int channel = 0; channel < inputChannels; ++channel)
    {
        if (inputChannels == 1 && sourceChannels >= 2)
        {
            // A mono plug-in gets the average of a stereo source.
            work.addFrom(0, 0, source, 0, sourceStart, available, 0.5f);
            // Half of each side is added, so two full-scale channels cannot exceed full scale.
            // Source channels after the second are ignored.
            work.addFrom(0, 0, source, 1, sourceStart, available, 0.5f);
        }
        else if (channel < sourceChannels)
        {
            work.copyFrom(channel, 0, source, channel, sourceStart, available);
        }
        else if (sourceChannels == 1 && channel == 1)
        {
            // A mono source also feeds the second input, so a stereo plug-in hears it in the
            // centre. Further inputs stay silent.
            work.copyFrom(channel, 0, source, 0, sourceStart, available);
        }
    }
}

void BlockRenderer::process(const juce::AudioBuffer<float>& source, int sourceStart,
                            juce::AudioBuffer<float>& destination, int destinationStart, int numSamples)
{
    jassert(numSamples <= blockSize);
    loadInputs(source, sourceStart, numSamples);

    // Refers to the work buffer's memory without copying it, but with the length of this block, so
    // a short last block is not processed at full size.
    juce::AudioBuffer<float> block(work.getArrayOfWritePointers(), work.getNumChannels(), numSamples);
    // The plug-in may have left events of its own here in the previous block; they must not come
    // back as input.
    midi.clear();
    plugin.processBlock(block, midi);

    // Without outputs the work buffer holds only the input, which must not pass for the plug-in's
    // result.
    if (outputChannels <= 0)
    {
        for (int channel = 0; channel < destination.getNumChannels(); ++channel)
            destination.clear(channel, destinationStart, numSamples);

        return;
    }

    // Destination channels beyond the plug-in's last output repeat that output, so a mono plug-in
    // is written to both sides. With more outputs than destination channels, the extra ones are
    // dropped.
    for (int channel = 0; channel < destination.getNumChannels(); ++channel)
        destination.copyFrom(channel, destinationStart, block, juce::jmin(channel, outputChannels - 1), 0,
                             numSamples);
}

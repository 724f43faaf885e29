#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Runs audio through a prepared plug-in one block at a time, mapping the source's channels onto the
    plug-in's inputs and its outputs onto two channels. */
class BlockRenderer
{
public:
    BlockRenderer(juce::AudioPluginInstance& instance, int maxBlockSize);

    /** Processes numSamples (at most the block size): reads the source from sourceStart (samples past
        its end are silence) and writes two channels into the destination at destinationStart. */
    void process(const juce::AudioBuffer<float>& source, int sourceStart,
                 juce::AudioBuffer<float>& destination, int destinationStart, int numSamples);

private:
    void loadInputs(const juce::AudioBuffer<float>& source, int sourceStart, int numSamples);

    juce::AudioPluginInstance& plugin;
    int blockSize;
    int inputChannels;
    int outputChannels;
    juce::AudioBuffer<float> work;
    juce::MidiBuffer midi;
};

/*
 * Times the requested plug-ins one after another on the same looped noise and prints a
 * tab-separated row for each. The noise is made once and shared, so the rows differ by plug-in and
 * not by input. For each target an instance is loaded, given a layout, prepared, run briefly
 * without counting the time, then run again against the clock. The first row's cost is kept as the
 * reference for the last column.
 */
#include "BenchCommand.h"

#include "BlockRenderer.h"
#include "ChannelLayout.h"
#include "PluginLoader.h"

#include <chrono>
#include <iostream>

namespace
{
// Noise rendered before the timed run, so that first-use costs such as cold caches stay out of the
// measured time.
constexpr double warmUpSeconds = 0.5;

struct BenchResult
{
    juce::String label;
    juce::String layout;
    double nanosecondsPerSample = 0.0;
    double realTimeFactor = 0.0;
};

// Serves both as the channel count of the noise and as the input count asked of the plug-in, so
// the two agree.
constexpr int benchChannels = 2;

/** One second of stereo white noise (independent channels) at -6 dBFS peak, the same every run; played in
    a loop. */
juce::AudioBuffer<float> makeNoise(double sampleRate)
{
    // A fractional rate is cut to whole frames. The parser accepts no rate below 8000 Hz, so the
    // loop is never empty and the modulo in processNoise has a non-zero divisor.
    juce::AudioBuffer<float> noise(benchChannels, (int)sampleRate);
    juce::Random random(20240607);

    // nextFloat gives 0 up to but excluding 1, so the samples lie from -0.5 to just under 0.5.
    // Each channel draws its own number, which keeps the two independent.
    for (int n = 0; n < noise.getNumSamples(); ++n)
        for (int channel = 0; channel < benchChannels; ++channel)
            noise.setSample(channel, n, random.nextFloat() - 0.5f);

    return noise;
}

/** Processes numSamples of the looped noise; returns the wall time taken. */
double processNoise(BlockRenderer& renderer, const juce::AudioBuffer<float>& noise,
                    juce::AudioBuffer<float>& out, juce::int64 numSamples, int blockSize)
{
    const auto started = std::chrono::steady_clock::now();
    int position = 0;

    for (juce::int64 done = 0; done < numSamples;)
    {
        // A block ends at the block size, the end of the run or the end of the loop, whichever
        // comes first. With 48000 frames of noise and blocks of 512, 93 full blocks reach 47616,
        // then one of 384 ends the loop and position returns to 0.
        const auto numThisBlock = (int)juce::jmin((juce::int64)blockSize, numSamples - done,
                                                  (juce::int64)(noise.getNumSamples() - position));
        renderer.process(noise, position, out, 0, numThisBlock);
        done += numThisBlock;
        position = (position + numThisBlock) % noise.getNumSamples();
    }

    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

BenchResult benchOne(PluginLoader& loader, const PluginTarget& target, const juce::AudioBuffer<float>& noise,
                     const HostArguments& arguments)
{
    const auto rate = arguments.benchSampleRate;
    const auto blockSize = arguments.blockSize;
    auto instance = loader.load(target, rate, blockSize);

    // Every plug-in is timed in the same layout, stereo in and out, unless it cannot take it.
    ChannelLayout::configure(*instance, benchChannels);
    // Set before prepareToPlay, so the plug-in already knows it is in real-time mode when it
    // allocates and chooses its processing.
    instance->setNonRealtime(false);
    instance->prepareToPlay(rate, blockSize);

    // Must come after the layout is configured, because the renderer reads the channel counts
    // once, in its constructor.
    BlockRenderer renderer(*instance, blockSize);
    // Each block overwrites the same frames; the output is discarded and only the time counts.
    juce::AudioBuffer<float> out(2, blockSize);
    processNoise(renderer, noise, out, (juce::int64)(warmUpSeconds * rate), blockSize);

    // The smallest accepted values, 0.001 s at 8000 Hz, still give 8 frames, so the division by
    // numSamples below is never by zero.
    const auto numSamples = (juce::int64)std::round(arguments.benchSeconds * rate);
    const auto seconds = processNoise(renderer, noise, out, numSamples, blockSize);
    instance->releaseResources();

    const auto description = instance->getPluginDescription();
    BenchResult result;
    result.label = description.name + " (" + description.pluginFormatName + ")";
    result.layout = ChannelLayout::describeCurrent(*instance);
    // For example, 480000 frames at 48000 Hz processed in 0.048 s cost 100 ns each and run about
    // 208 times faster than real time.
    result.nanosecondsPerSample = seconds * 1.0e9 / (double)numSamples;
    // The lower bound on the time avoids a division by zero when the clock shows no progress.
    result.realTimeFactor = ((double)numSamples / rate) / juce::jmax(seconds, 1.0e-12);
    return result;
}
} // namespace

int BenchCommand::run(const HostArguments& arguments)
{
    auto targets = arguments.targets;

    // An empty list stands for the default plug-in, so one default target is added and the loop
    // below needs no special case.
    if (targets.empty())
        targets.push_back({});

    PluginLoader loader;
    const auto noise = makeNoise(arguments.benchSampleRate);

    std::cout << "bench: " << arguments.benchSeconds << " s of noise at " << arguments.benchSampleRate
              << " Hz in blocks of " << arguments.blockSize
              << " samples; stereo in, stereo out where the plug-in supports it (see layout);"
              << " ns per sample frame, all channels together\n";
    // Flushed at once so that the heading appears before the first measurement, which can take
    // long.
    std::cout << "plug-in\tlayout\tns/sample\treal-time factor\trelative to first\n" << std::flush;

    double first = 0.0;

    for (const auto& target : targets)
    {
        const auto result = benchOne(loader, target, noise, arguments);

        // Zero means that no reference has been taken yet. A later plug-in that costs twice as
        // much as the first shows 2.00.
        if (first == 0.0)
            first = result.nanosecondsPerSample;

        std::cout << result.label << "\t" << result.layout << "\t"
                  << juce::String(result.nanosecondsPerSample, 2) << "\t"
                  << juce::String(result.realTimeFactor, 1) << "\t"
                  << juce::String(result.nanosecondsPerSample / first, 2) << "\n"
                  << std::flush;
    }

    return 0;
}

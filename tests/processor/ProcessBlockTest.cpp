/*
 * Runs generated audio through processBlock and compares the result bit for bit with a bare
 * ShiftDelayEngine fed the same input, or reads back the rate, tempo and target delay that reached
 * the processor's engine. The comparison holds only if both engines get the same settings, the
 * same dither seed and the same sequence of processed blocks, since state carries over from block
 * to block. A fake play head supplies the host's tempo. Each test builds its own processors and
 * engines.
 */
#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
constexpr int blockSize = 256;
// Twelve blocks of 256 make 3072 samples, so the comparisons also cover what the engine carries
// from one block to the next.
constexpr int numBlocks = 12;
// Both engines are seeded with this value; with different seeds their dither, and so their output
// bits, could differ.
constexpr uint32_t ditherSeed = 12345;

// A settings change after construction that makes the wet path clearly audible.
const std::pair<int, float> audibleSettings[] = {
    {shiftParam, 0.75f}, {delayParam, 0.3f}, {feedbackParam, 0.7f}, {wetDryParam, 0.6f}};

// An engine brought to the state a freshly built processor leaves its own engine in.
void prepareLikeTheProcessor(ShiftDelayEngine& engine)
{
    for (int i = 0; i < numParams; ++i)
        engine.defineParameter(i);
    engine.setSampleRate(48000);
    engine.setBlockSize(0);
    engine.setNumChannels();
    // This is not index order: feedback is set after both cut frequencies. The values come from
    // the same construction table the parameter tests compare against.
    const int order[] = {wetDryParam, shiftParam,   delayParam,    syncParam,
                         lowCutParam, highCutParam, feedbackParam, stereoParam};
    for (int index : order)
        engine.setNormalisedValue(index, constructionValues[index]);
    for (const auto& [index, value] : audibleSettings)
        engine.setNormalisedValue(index, value);
    // Seeding comes after the settings here and in applyAudibleSettings, so both engines start the
    // first block from the same point of the dither sequence.
    engine.seedDither(ditherSeed);
}

// Gives the processor the same changes, in the same order, that prepareLikeTheProcessor makes to
// the reference after its construction values. Call it before the first block, or the two engines
// no longer match.
void applyAudibleSettings(TarnwickSkewtideJuce& processor)
{
    for (const auto& [index, value] : audibleSettings)
        processor.setParameter(index, value);
    processor.getEngine().seedDither(ditherSeed);
}

// A chord of sines with a little deterministic noise, different on each channel.
std::vector<float> testSignal(int channel, int length)
{
    std::vector<float> signal((size_t)length);
    // The seed depends on the channel, so the two channels carry different noise.
    uint32_t noise = 77u + (uint32_t)channel;
    for (int i = 0; i < length; ++i)
    {
        // A linear congruential step that relies on unsigned arithmetic wrapping at 32 bits. It
        // gives the same noise on every run, so a failure can be repeated.
        noise = noise * 1664525u + 1013904223u;
        const double t = i / 44100.0;
        // The shift leaves 24 bits, which the division brings into [0, 1), so the noise stays
        // within 0.025 of zero. With the sines the peak is at most 0.3 + 0.2 + 0.025 = 0.525. The
        // first sine is 220 Hz on channel 0 and 330 Hz on channel 1, so swapped channels would be
        // noticed.
        signal[(size_t)i] =
            (float)(0.3 * std::sin(2.0 * M_PI * (220.0 + 110.0 * channel) * t) +
                    0.2 * std::sin(2.0 * M_PI * 1375.0 * t) + 0.05 * ((noise >> 8) / 16777216.0 - 0.5));
    }
    return signal;
}

// Copies one block out of the full-length signals: block 2 starts at sample 512. The vectors must
// reach to the end of that block. The copy lets a test process in place and still have the input
// for the reference.
juce::AudioBuffer<float> blockOf(const std::vector<float>& left, const std::vector<float>& right, int block)
{
    juce::AudioBuffer<float> buffer(2, blockSize);
    buffer.copyFrom(0, 0, left.data() + block * blockSize, blockSize);
    buffer.copyFrom(1, 0, right.data() + block * blockSize, blockSize);
    return buffer;
}

// The counter is raised only when the bits differ, and it goes on counting after the first three
// reports. A signal that is wrong throughout thus gives three sample messages and one total
// instead of hundreds.
void expectSignalsEqual(const float* actual, const float* expected, int length, const char* what)
{
    int mismatches = 0;
    for (int i = 0; i < length; ++i)
        if (bitsOf(actual[i]) != bitsOf(expected[i]) && mismatches++ < 3)
            ADD_FAILURE() << what << " differs at sample " << i << ": " << actual[i] << " vs " << expected[i];
    EXPECT_EQ(mismatches, 0) << what;
}

// The position starts out empty, which models a play head that cannot give one. Tests can also set
// a position without a tempo, or use atTempo for one that has it.
struct FakePlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> position;
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    // Returned by value, so the caller owns the play head and has to keep it alive while the
    // processor points to it.
    static FakePlayHead atTempo(double bpm)
    {
        FakePlayHead head;
        PositionInfo info;
        info.setBpm(bpm);
        head.position = info;
        return head;
    }
};
} // namespace

TEST(ProcessBlock, StereoInputRunsThroughTheEngineInPlace)
{
    const int length = blockSize * numBlocks;
    const auto left = testSignal(0, length), right = testSignal(1, length);

    TarnwickSkewtideJuce processor;
    processor.setPlayConfigDetails(2, 2, 44100.4, blockSize);
    applyAudibleSettings(processor);

    ShiftDelayEngine reference;
    prepareLikeTheProcessor(reference);
    // The host rate above is 44100.4, and its fraction must be gone by the time it reaches the
    // engine. Like the processor's engine, the reference starts out at 48000 before it takes this
    // rate.
    reference.setSampleRate(44100);

    juce::MidiBuffer midi;
    for (int b = 0; b < numBlocks; ++b)
    {
        auto buffer = blockOf(left, right, b);
        processor.processBlock(buffer, midi);

        // Built again from the source signals, because processBlock has already overwritten the
        // first buffer with its output.
        auto expected = blockOf(left, right, b);
        reference.process(expected.getArrayOfReadPointers(), expected.getArrayOfWritePointers(), blockSize);

        expectSignalsEqual(buffer.getReadPointer(0), expected.getReadPointer(0), blockSize, "left");
        expectSignalsEqual(buffer.getReadPointer(1), expected.getReadPointer(1), blockSize, "right");
    }
    EXPECT_EQ(processor.getEngine().getSampleRate(), 44100.0f);
    // No events went in, and none may come out.
    EXPECT_TRUE(midi.isEmpty());
}

TEST(ProcessBlock, MonoInputFeedsChannelZeroToBothEngineInputs)
{
    const int length = blockSize * numBlocks;
    const auto input = testSignal(0, length);
    const std::vector<float> staleRight((size_t)length, 0.9f); // whatever the wrapper left there

    TarnwickSkewtideJuce processor;
    // One input and two outputs: the buffer still has two channels, and the second is only an
    // output.
    processor.setPlayConfigDetails(1, 2, 48000.0, blockSize);
    applyAudibleSettings(processor);

    ShiftDelayEngine reference;
    prepareLikeTheProcessor(reference);

    juce::MidiBuffer midi;
    for (int b = 0; b < numBlocks; ++b)
    {
        auto buffer = blockOf(input, staleRight, b);
        processor.processBlock(buffer, midi);

        // The reference gets the mono signal on both inputs. If the processor read channel 1
        // instead, the constant 0.9 there would make the outputs differ.
        auto expected = blockOf(input, input, b);
        reference.process(expected.getArrayOfReadPointers(), expected.getArrayOfWritePointers(), blockSize);

        expectSignalsEqual(buffer.getReadPointer(0), expected.getReadPointer(0), blockSize, "left");
        expectSignalsEqual(buffer.getReadPointer(1), expected.getReadPointer(1), blockSize, "right");
    }
}

TEST(ProcessBlock, BypassPassesTheInputAndLeavesTheEngineAsItWas)
{
    const int length = blockSize * numBlocks;
    const auto left = testSignal(0, length), right = testSignal(1, length);

    // A wrapper calls processBlockBypassed itself, or, as every wrapper does with the bypass
    // parameter the processor supplies, processBlock with that parameter on.
    for (const auto& [inputs, throughParameter] : {std::pair{1, false}, {2, false}, {1, true}, {2, true}})
    {
        SCOPED_TRACE(testing::Message() << inputs << " inputs, bypass parameter " << throughParameter);
        TarnwickSkewtideJuce processor;
        processor.setPlayConfigDetails(inputs, 2, 48000.0, blockSize);
        applyAudibleSettings(processor);
        auto& bypass = *processor.getBypassParameter();

        ShiftDelayEngine reference;
        prepareLikeTheProcessor(reference);

        juce::MidiBuffer midi;
        for (int b = 0; b < numBlocks; ++b)
        {
            auto buffer = blockOf(left, right, b);
            // Blocks 1, 4, 7 and 10 are bypassed, so processed blocks come before, between and
            // after them.
            const bool bypassed = b % 3 == 1;
            // Set anew for each block, so it is back at 0 for the processed ones. In the cases
            // that call processBlockBypassed it stays at 0, so that call has to pass the input
            // through by itself.
            bypass.setValue(bypassed && throughParameter ? 1.0f : 0.0f);
            if (bypassed)
            {
                if (throughParameter)
                    processor.processBlock(buffer, midi);
                else
                    processor.processBlockBypassed(buffer, midi);
                // Bypassed output must equal the input bit for bit, with no dither added and no
                // delay.
                expectSignalsEqual(buffer.getReadPointer(0), left.data() + b * blockSize, blockSize,
                                   "bypassed left");
                // With a mono input the left signal has to be copied to the right output,
                // replacing the different signal the buffer held there.
                const auto& expectedRight = inputs == 1 ? left : right;
                expectSignalsEqual(buffer.getReadPointer(1), expectedRight.data() + b * blockSize, blockSize,
                                   "bypassed right");
                // The reference is not run for a bypassed block. If the processor's engine had
                // advanced during it, the next processed block would differ.
                continue;
            }

            // The engine carries on from the last processed block as if the bypassed one never was.
            processor.processBlock(buffer, midi);
            auto expected = blockOf(left, inputs == 1 ? left : right, b);
            reference.process(expected.getArrayOfReadPointers(), expected.getArrayOfWritePointers(),
                              blockSize);
            expectSignalsEqual(buffer.getReadPointer(0), expected.getReadPointer(0), blockSize, "left");
            expectSignalsEqual(buffer.getReadPointer(1), expected.getReadPointer(1), blockSize, "right");
        }
    }
}

TEST(ProcessBlock, HostRateIsTruncatedAndRatesBelowOneHertzAreIgnored)
{
    struct Case
    {
        double hostRate;
        float engineRate;
    };
    // The fraction is cut, not rounded: 44100.9 gives 44100 and 1.5 gives 1. A rate of 0.7 would
    // become 0, so the engine keeps its initial 48000. Zero, negative and NaN rates are ignored
    // too, as is 1.0e12, which is more than a 32-bit integer can hold.
    const Case cases[] = {{44100.9, 44100.0f}, {96000.0, 96000.0f},     {1.5, 1.0f},
                          {0.7, 48000.0f},     {0.0, 48000.0f},         {-44100.0, 48000.0f},
                          {1.0e12, 48000.0f},  {std::nan(""), 48000.0f}};
    for (const auto& c : cases)
    {
        TarnwickSkewtideJuce processor;
        processor.setRateAndBufferSizeDetails(c.hostRate, 64);
        juce::AudioBuffer<float> buffer(2, 64);
        buffer.clear();
        juce::MidiBuffer midi;
        processor.processBlock(buffer, midi);
        EXPECT_EQ(processor.getEngine().getSampleRate(), c.engineRate) << c.hostRate;
    }
}

TEST(ProcessBlock, PlayHeadTempoSetsTheEngineTempoAndTargetDelay)
{
    TarnwickSkewtideJuce processor;
    processor.setParameter(syncParam, 6.0f / 23.0f); // "1/4"
    // Read after sync is set but before any block, so the check below shows that a block without a
    // play head leaves the target as it was.
    const float freeRunningTarget = processor.getEngine().getTargetDelay();

    juce::AudioBuffer<float> buffer(2, 64);
    juce::MidiBuffer midi;
    auto process = [&]
    {
        buffer.clear();
        processor.processBlock(buffer, midi);
    };

    // No play head: the tempo stays at 120.
    process();
    EXPECT_EQ(processor.getEngine().getTempo(), 120.0f);
    EXPECT_EQ(processor.getEngine().getTargetDelay(), freeRunningTarget);

    // A quarter note at 90 BPM and 48 kHz is 32000 samples.
    auto at90 = FakePlayHead::atTempo(90.0);
    processor.setPlayHead(&at90);
    process();
    EXPECT_EQ(processor.getEngine().getTempo(), 90.0f);
    EXPECT_FLOAT_EQ(processor.getEngine().getTargetDelay(), 32000.0f);
    // A second block at the same tempo must not move the target.
    process();
    EXPECT_FLOAT_EQ(processor.getEngine().getTargetDelay(), 32000.0f);

    // A play head without a position, and then none at all, keep the last tempo.
    FakePlayHead noPosition;
    processor.setPlayHead(&noPosition);
    process();
    EXPECT_EQ(processor.getEngine().getTempo(), 90.0f);
    processor.setPlayHead(nullptr);
    process();
    EXPECT_EQ(processor.getEngine().getTempo(), 90.0f);

    // A position without a tempo reads as the framework's default of 120 BPM.
    FakePlayHead noTempo;
    noTempo.position = juce::AudioPlayHead::PositionInfo{};
    processor.setPlayHead(&noTempo);
    process();
    EXPECT_EQ(processor.getEngine().getTempo(), 120.0f);
    // Half a second per beat at 120 BPM and 48 kHz is 24000 samples. This also shows that a
    // position without a tempo does not keep the earlier 90, unlike the missing position above.
    EXPECT_FLOAT_EQ(processor.getEngine().getTargetDelay(), 24000.0f);
    // The play heads are declared after the processor and so are destroyed before it. Clearing the
    // pointer first leaves it nothing to point to in its destructor.
    processor.setPlayHead(nullptr);
}

TEST(ProcessBlock, TempoThatIsNotAPositiveNumberKeepsTheLastGoodOne)
{
    TarnwickSkewtideJuce processor;
    processor.setParameter(syncParam, 6.0f / 23.0f); // "1/4"
    // Fully wet with the feedback parameter at its top, so a delay upset by a bad tempo would show
    // in the output level and not be covered by the dry signal.
    processor.setParameter(wetDryParam, 1.0f);
    processor.setParameter(feedbackParam, 1.0f);
    auto at90 = FakePlayHead::atTempo(90.0);
    processor.setPlayHead(&at90);

    juce::AudioBuffer<float> buffer(2, 512);
    juce::MidiBuffer midi;
    // Each call refills both channels with the same sine, because the previous output was left in
    // the buffer.
    auto processSine = [&]
    {
        for (int n = 0; n < buffer.getNumSamples(); ++n)
        {
            buffer.setSample(0, n, (float)std::sin(0.05 * n));
            buffer.setSample(1, n, buffer.getSample(0, n));
        }
        processor.processBlock(buffer, midi);
    };
    // One block at 90 BPM establishes the tempo that the values below must not replace.
    processSine();

    // Covers negative values down to a tiny one, zero, NaN and both infinities. The last one,
    // 1.0e300, is finite as a double but far beyond the range of a float, in which the engine's
    // tempo is compared.
    const double hostile[] = {-1.0e-30, -1.0e-4, -120.0, 0.0, std::nan(""), HUGE_VAL, -HUGE_VAL, 1.0e300};
    for (double bpm : hostile)
    {
        SCOPED_TRACE(bpm);
        auto head = FakePlayHead::atTempo(bpm);
        processor.setPlayHead(&head);
        // Twenty blocks of 512 are 10240 samples per tempo, and the eight tempos together make
        // 81920. That is more than twice the delay of 32000 samples, so the delayed signal has
        // time to come round through the feedback.
        for (int block = 0; block < 20; ++block)
        {
            processSine();
            // The input peaks at 1, so this leaves room for feedback to add up but fails if the
            // level runs away.
            EXPECT_LE(buffer.getMagnitude(0, buffer.getNumSamples()), 4.0f);
            EXPECT_LE(buffer.getMagnitude(1, buffer.getNumSamples()), 4.0f);
        }
        // Checked after the whole run of blocks, so a tempo that slipped in at a later block and
        // stayed would be caught too.
        EXPECT_EQ(processor.getEngine().getTempo(), 90.0f);
        EXPECT_FLOAT_EQ(processor.getEngine().getTargetDelay(), 32000.0f);
    }
    // The last play head went out of scope with the loop, so the processor must not keep its
    // address.
    processor.setPlayHead(nullptr);
}

// Delay targets: free time, tempo-synchronised lengths, the cap, and the glide.
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace enginetest;

namespace
{
float syncValue(int id)
{
    return static_cast<float>(id) / 23.0f;
}

float delayNormalised(float ms)
{
    return std::pow((ms - 0.01f) / 999.99f, 0.301018238f);
}

void runSilence(ShiftDelayEngine& engine, int samples)
{
    StereoSignal silence{std::vector<float>(static_cast<size_t>(samples), 0.0f),
                         std::vector<float>(static_cast<size_t>(samples), 0.0f)};
    processInBlocks(engine, silence, 4096);
}
} // namespace

TEST(ShiftDelayEngineDelay, SynchronisedLengthsAt120BpmAnd48kHz)
{
    const float expected[23] = {0,      1500, 3000, 6000, 12000, 24000, 48000, 96000,
                                192000, 2250, 4500, 9000, 18000, 36000, 72000, 144000,
                                1000,   2000, 4000, 8000, 16000, 32000, 64000};
    auto engine = makeConfiguredEngine();
    for (int id = 2; id <= 23; ++id)
    {
        engine->setNormalisedValue(syncParam, syncValue(id));
        EXPECT_EQ(engine->getSyncIndex(), id - 1);
        EXPECT_NEAR(engine->getTargetDelay(), expected[id - 1], expected[id - 1] * 1e-6f) << "id " << id;
    }
}

// Every synchronised length to the bit at an odd rate and tempo: (60 / tempo) x F x rate,
// then x M, all in single precision and in that order; a triplet is x 8 and then / 3,
// which differs from x (8 / 3) in the last bit for about a third of all tempos.
TEST(ShiftDelayEngineDelay, SynchronisedLengthsKeepTheirSinglePrecisionOrder)
{
    const float fractions[8] = {0.015625f, 0.03125f, 0.0625f, 0.125f, 0.25f, 0.5f, 1.0f, 2.0f};
    for (float tempo : {97.0f, 99.0f})
    {
        auto engine = makeConfiguredEngine();
        engine->setSampleRate(44100);
        engine->setTempo(tempo);
        for (int index = 1; index <= 22; ++index)
        {
            float length = 0.0f;
            if (index <= 8)
                length = (60.0f / tempo) * fractions[index - 1] * 44100.0f * 4.0f;
            else if (index <= 15)
                length = (60.0f / tempo) * fractions[index - 9] * 44100.0f * 6.0f;
            else
                length = (60.0f / tempo) * fractions[index - 16] * 44100.0f * 8.0f / 3.0f;
            engine->setNormalisedValue(syncParam, syncValue(index + 1));
            ASSERT_EQ(engine->getSyncIndex(), index);
            EXPECT_EQ(engine->getTargetDelay(), length) << "index " << index << " at " << tempo << " BPM";
        }
    }

    // 1/4T at 99 BPM and 44100 Hz: x (8 / 3) would give 0x1.1668bcp+14.
    auto engine = makeConfiguredEngine();
    engine->setSampleRate(44100);
    engine->setTempo(99.0f);
    engine->setNormalisedValue(syncParam, syncValue(21));
    EXPECT_EQ(engine->getTargetDelay(), 0x1.1668bap+14f);
}

TEST(ShiftDelayEngineDelay, CapTempoAndFreeTime)
{
    struct Case
    {
        const char* name;
        float tempo;
        float sync;    // normalised sync value
        float delayMs; // free time
        int sampleRate;
        float expected;
    };
    const Case cases[] = {
        {"8/4 at 60 BPM is exactly the cap", 60.0f, syncValue(9), 1.0f, 48000, 384000.0f},
        {"8/4 at 40 BPM is capped", 40.0f, syncValue(9), 1.0f, 48000, 384000.0f},
        {"tempo 0 caps every synced choice", 0.0f, syncValue(2), 1.0f, 48000, 384000.0f},
        {"tempo 0 leaves the free time", 0.0f, 0.0f, 1.0f, 48000, 48.0f},
        {"1/4 at 90 BPM", 90.0f, syncValue(6), 1.0f, 48000, 32000.0f},
        {"free 1 ms", 120.0f, 0.0f, 1.0f, 48000, 48.0f},
        {"free 1000 ms", 120.0f, 0.0f, 1000.0f, 48000, 48000.0f},
        {"free 1000 ms at 44.1 kHz", 120.0f, 0.0f, 1000.0f, 44100, 44100.0f},
        {"free time capped above 384 kHz", 120.0f, 0.0f, 1000.0f, 768000, 384000.0f},
        {"sync value above 1 acts as free", 120.0f, 1.2f, 1000.0f, 48000, 48000.0f},
    };
    for (const auto& c : cases)
    {
        auto engine = makeConfiguredEngine();
        engine->setSampleRate(c.sampleRate);
        engine->setNormalisedValue(delayParam, c.delayMs >= 1000.0f ? 1.0f : delayNormalised(c.delayMs));
        engine->setNormalisedValue(syncParam, c.sync);
        engine->setTempo(c.tempo);
        engine->updateTargetDelay();
        EXPECT_NEAR(engine->getTargetDelay(), c.expected, c.expected * 1e-5f) << c.name;
    }

    auto minimum = makeConfiguredEngine();
    minimum->setNormalisedValue(delayParam, 0.0f);
    EXPECT_NEAR(minimum->getTargetDelay(), 0.48f, 1e-6f);
}

TEST(ShiftDelayEngineDelay, TempoChangesRecomputeOnlyWhenDifferent)
{
    auto engine = makeConfiguredEngine();
    engine->setNormalisedValue(syncParam, syncValue(6));
    EXPECT_EQ(engine->getTargetDelay(), 24000.0f);
    engine->setTempo(90.0f);
    EXPECT_NEAR(engine->getTargetDelay(), 32000.0f, 0.01f);

    // Defining the delay record again changes its plain value without applying it: the
    // target only moves when something recomputes it. The same tempo must not.
    engine->setNormalisedValue(syncParam, 0.0f);
    engine->setNormalisedValue(delayParam, 0.5f);
    const float freeTarget = engine->getTargetDelay();
    ASSERT_NEAR(freeTarget, 4800.0f, 0.1f);
    engine->defineParameter(delayParam);
    engine->setTempo(90.0f);
    EXPECT_EQ(engine->getTargetDelay(), freeTarget);
    engine->setTempo(91.0f);
    EXPECT_EQ(engine->getTargetDelay(), 0.0f); // a record not yet set gives no delay
}

// What a play head may report: a tempo that is not a positive finite number keeps the last
// good one, 0 keeps its outcome (every synchronised length is the cap), +infinity gives
// 0 samples. The target stays within [0, 384000] and the output stays bounded.
TEST(ShiftDelayEngineDelay, HostileTempoKeepsTheTargetInRangeAndTheOutputBounded)
{
    struct Case
    {
        const char* name;
        float tempo;
        float expectedTempo;
        float expectedTarget; // for 1/4 at 48000 Hz, after 120 BPM
    };
    const Case cases[] = {
        {"-1e-30", -1.0e-30f, 120.0f, 24000.0f}, {"-1e-4", -1.0e-4f, 120.0f, 24000.0f},
        {"-120", -120.0f, 120.0f, 24000.0f},     {"NaN", NAN, 120.0f, 24000.0f},
        {"-inf", -INFINITY, 120.0f, 24000.0f},   {"0", 0.0f, 0.0f, 384000.0f},
        {"-0 is 0", -0.0f, 0.0f, 384000.0f},     {"+inf", INFINITY, INFINITY, 0.0f},
    };
    for (const auto& c : cases)
    {
        auto engine = makeConfiguredEngine();
        engine->setNormalisedValue(syncParam, syncValue(6));
        engine->setNormalisedValue(feedbackParam, 0.8f);
        engine->setTempo(c.tempo);
        engine->updateTargetDelay();
        EXPECT_EQ(engine->getTempo(), c.expectedTempo) << c.name;
        EXPECT_EQ(engine->getTargetDelay(), c.expectedTarget) << c.name;

        StereoSignal signal = sine(440.0f, 48000.0f, 48000, 1.0f);
        processInBlocks(*engine, signal);
        float peak = 0.0f;
        for (size_t n = 0; n < signal.left.size(); ++n)
            peak = std::max({peak, std::fabs(signal.left[n]), std::fabs(signal.right[n])});
        EXPECT_LT(peak, 3.0f) << c.name;
        EXPECT_GE(engine->getCurrentDelay(), 0.0f) << c.name;
        EXPECT_LE(engine->getCurrentDelay(), 384000.0f) << c.name;
    }

    // Every choice, at the lowest, an ordinary and the highest rate the processor passes on.
    for (int rate : {1, 48000, 2147483647})
    {
        auto engine = makeConfiguredEngine();
        engine->setSampleRate(rate);
        for (int id = 1; id <= numSyncChoices; ++id)
        {
            engine->setNormalisedValue(syncParam, syncValue(id));
            for (const auto& c : cases)
            {
                engine->setTempo(120.0f);
                engine->setTempo(c.tempo);
                engine->updateTargetDelay();
                EXPECT_GE(engine->getTargetDelay(), 0.0f) << c.name << " id " << id << " at " << rate;
                EXPECT_LE(engine->getTargetDelay(), 384000.0f) << c.name << " id " << id << " at " << rate;
            }
        }
    }
}

// The glide is a one-pole of 10000 samples: 63 % of the way after 10000 samples, and it
// settles a little short of a rising target because its step rounds away in single precision.
TEST(ShiftDelayEngineDelay, DelayGlidesWithoutJumps)
{
    auto engine = makeConfiguredEngine();
    engine->setNormalisedValue(syncParam, syncValue(6)); // 24000 samples
    runSilence(*engine, 10000);
    EXPECT_NEAR(engine->getCurrentDelay() / 24000.0f, 0.632f, 0.01f);

    runSilence(*engine, 300000);
    EXPECT_NEAR(engine->getCurrentDelay(), 23990.0f, 5.0f);
    EXPECT_LT(engine->getCurrentDelay(), 24000.0f);

    engine->setNormalisedValue(syncParam, syncValue(5)); // down to 12000
    runSilence(*engine, 300000);
    EXPECT_GT(engine->getCurrentDelay(), 12000.0f);
    EXPECT_NEAR(engine->getCurrentDelay(), 12005.0f, 5.0f);
}

// An impulse comes back once the settled delay has passed: the wet path stays quiet
// until then, and its energy appears right after the synced length.
TEST(ShiftDelayEngineDelay, ImpulseReturnsAfterTheDelay)
{
    auto engine = makeConfiguredEngine();
    engine->setNormalisedValue(shiftParam, 0.5f);
    engine->setNormalisedValue(feedbackParam, 0.0f);
    engine->setNormalisedValue(wetDryParam, 1.0f);
    engine->setNormalisedValue(syncParam, syncValue(3)); // 1/32: 3000 samples
    runSilence(*engine, 200000);
    const float settled = engine->getCurrentDelay();
    ASSERT_NEAR(settled, 3000.0f, 2.0f);

    StereoSignal signal{std::vector<float>(8000, 0.0f), std::vector<float>(8000, 0.0f)};
    signal.left[0] = signal.right[0] = 1.0f;
    processInBlocks(*engine, signal);
    size_t first = 0;
    for (size_t n = 0; n < signal.left.size(); ++n)
        if (std::fabs(signal.left[n]) > 1e-3f)
        {
            first = n;
            break;
        }
    EXPECT_EQ(first, static_cast<size_t>(settled));
}

// Renders through this build's plug-in in both formats and checks the sound at the boundary.
#include "HostRunner.h"
#include "ScratchDirectory.h"
#include "TestPlugins.h"
#include "TestSignals.h"
#include "TestWav.h"
#include "ToneAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>

namespace
{
constexpr double rate = TestSignals::sampleRate;

/** The normalised shift for a frequency in Hz: the bipolar mapping of +-1000 Hz with skew 0.2. */
double shiftValueFor(double hertz)
{
    const auto magnitude = 0.5 * std::pow(std::abs(hertz) / 1000.0, 0.2);
    return hertz < 0.0 ? 0.5 - magnitude : 0.5 + magnitude;
}

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.9g", value);
    return text;
}

std::vector<std::string> param(const std::string& id, double value)
{
    return {"--param", id + "=" + number(value)};
}

/** Runs render with the arguments; returns the output file read back. */
TestAudio render(const ScratchDirectory& scratch, std::vector<std::string> arguments)
{
    const auto out = scratch.file("out.wav");
    std::remove(out.c_str());
    arguments.insert(arguments.begin(), "render");
    arguments.insert(arguments.end(), {"--out", out});

    const auto run = HostRunner::run(arguments);
    EXPECT_TRUE(run.succeeded()) << TestPlugins::join(arguments) << "\n" << run.err;
    return run.succeeded() ? TestWav::read(out) : TestAudio{};
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Shift: a 1000 Hz sine shifted by +100 Hz, fully wet, without feedback.
struct ShiftCase
{
    std::string format;
    bool throughText; // set the shift as typed text, parsed by the plug-in
};

void PrintTo(const ShiftCase& shiftCase, std::ostream* os)
{
    *os << shiftCase.format << (shiftCase.throughText ? " with typed text" : " with a value");
}

class HostRendersAShift : public testing::TestWithParam<ShiftCase>
{
};

TEST_P(HostRendersAShift, Moves1000HzTo1100HzOnTheLeftAnd900HzOnTheRight)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    const auto& shiftCase = GetParam();
    ScratchDirectory scratch;
    const auto input = scratch.file("sine.wav");
    const int length = (int)(1.5 * rate);
    TestWav::write(input, TestSignals::sines({1000.0}, {0.5}, length));

    const auto shift = shiftCase.throughText ? std::vector<std::string>{"--text", "shift=100 Hz"}
                                             : param("shift", shiftValueFor(100.0));
    const auto out =
        render(scratch, TestPlugins::ours(shiftCase.format) + std::vector<std::string>{"--in", input} +
                            param("wetDry", 1.0) + param("feedback", 0.0) + shift);
    ASSERT_EQ(out.numChannels(), 2);
    ASSERT_EQ(out.numSamples(), length);
    EXPECT_TRUE(out.isFloat);
    EXPECT_EQ(out.bitsPerSample, 32);
    EXPECT_EQ(out.sampleRate, rate);

    // One second after the first half second, in 1 Hz steps.
    const int start = (int)(0.5 * rate), window = (int)rate;
    const auto& left = out.channels[0];
    const auto& right = out.channels[1];
    EXPECT_NEAR(ToneAnalysis::peakFrequency(left, start, window, 700.0, 1300.0, 1.0, rate), 1100.0, 1.0);
    EXPECT_NEAR(ToneAnalysis::peakFrequency(right, start, window, 700.0, 1300.0, 1.0, rate), 900.0, 1.0);

    // The other sideband is suppressed by more than 30 dB on each side.
    const auto leftUp = ToneAnalysis::amplitudeAt(left, start, window, 1100.0, rate);
    const auto leftDown = ToneAnalysis::amplitudeAt(left, start, window, 900.0, rate);
    const auto rightUp = ToneAnalysis::amplitudeAt(right, start, window, 1100.0, rate);
    const auto rightDown = ToneAnalysis::amplitudeAt(right, start, window, 900.0, rate);
    EXPECT_GT(leftUp, 0.1);
    EXPECT_GT(rightDown, 0.1);
    EXPECT_GT(leftUp, 31.6 * leftDown);
    EXPECT_GT(rightDown, 31.6 * rightUp);
}

INSTANTIATE_TEST_SUITE_P(Formats, HostRendersAShift,
                         testing::Values(ShiftCase{"vst3", false}, ShiftCase{"lv2", false},
                                         ShiftCase{"vst3", true}),
                         [](const auto& info)
                         { return info.param.format + (info.param.throughText ? "_TypedText" : "_Value"); });

// Bypass: the format's host bypass passes the input through untouched.
struct BypassCase
{
    std::string format;
    int inputChannels;
    int pluginInputs; // the input channels the format's wrapper offers
};

void PrintTo(const BypassCase& bypassCase, std::ostream* os)
{
    *os << bypassCase.format << " with " << bypassCase.inputChannels << " input channels";
}

class HostBypasses : public testing::TestWithParam<BypassCase>
{
};

TEST_P(HostBypasses, PassesTheInputThroughWhileTheEffectIsSetToChangeIt)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    const auto& bypassCase = GetParam();
    ScratchDirectory scratch;
    const auto input = scratch.file("in.wav");
    const auto source = bypassCase.inputChannels == 2 ? TestSignals::sines({440.0, 660.0}, {0.5, 0.3}, 24000)
                                                      : TestSignals::sines({440.0}, {0.5}, 24000);
    TestWav::write(input, source);

    const auto effect = TestPlugins::ours(bypassCase.format) + std::vector<std::string>{"--in", input} +
                        param("wetDry", 1.0) + param("feedback", 0.0) + param("shift", shiftValueFor(100.0));
    auto expectedLeft = source.channels[0];
    auto expectedRight = source.channels[(size_t)source.numChannels() - 1];

    // A plug-in with one input (like the VST3 given a mono file) gets the host's mono mix of a
    // stereo file, and passes that through.
    if (bypassCase.pluginInputs == 1)
    {
        for (size_t n = 0; n < expectedLeft.size(); ++n)
            expectedLeft[n] = 0.5f * expectedLeft[n] + 0.5f * expectedRight[n];

        expectedRight = expectedLeft;
    }

    const auto bypassed = render(scratch, effect + std::vector<std::string>{"--bypass"});
    ASSERT_EQ(bypassed.numChannels(), 2);
    EXPECT_LE(ToneAnalysis::maxDifference(bypassed.channels[0], expectedLeft), 1.0e-7);
    EXPECT_LE(ToneAnalysis::maxDifference(bypassed.channels[1], expectedRight), 1.0e-7);

    const auto processed = render(scratch, effect);
    ASSERT_EQ(processed.numChannels(), 2);
    EXPECT_GT(ToneAnalysis::maxDifference(processed.channels[0], expectedLeft), 0.1);
}

INSTANTIATE_TEST_SUITE_P(FormatsAndInputs, HostBypasses,
                         testing::Values(BypassCase{"vst3", 1, 1}, BypassCase{"vst3", 2, 2},
                                         BypassCase{"lv2", 1, 2}, BypassCase{"lv2", 2, 2}),
                         [](const auto& info) {
                             return info.param.format + "_" + std::to_string(info.param.inputChannels) + "in";
                         });

// Tempo: a synchronised delay follows the host's play head. The delay glides to a new length with a
// time constant of 10000 samples, so the impulse comes four seconds in, when the glide has settled.
struct TempoCase
{
    std::string format;
    double tempo;         // 0: no --tempo, the play head reports no position
    int syncChoice;       // the choice id, sent as id / 23
    double expectedDelay; // in samples at 48000 Hz
    const char* name;
};

void PrintTo(const TempoCase& tempoCase, std::ostream* os)
{
    *os << tempoCase.format << " " << tempoCase.name;
}

class HostFollowsTempo : public testing::TestWithParam<TempoCase>
{
};

TEST_P(HostFollowsTempo, DelaysAnImpulseByTheSyncTablesLength)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    const auto& tempoCase = GetParam();
    ScratchDirectory scratch;
    const auto input = scratch.file("impulse.wav");
    const int impulseAt = 4 * (int)rate;
    const int length = impulseAt + (int)rate;
    TestWav::write(input, TestSignals::impulse(impulseAt, length));

    auto arguments = TestPlugins::ours(tempoCase.format) + std::vector<std::string>{"--in", input} +
                     param("sync", tempoCase.syncChoice / 23.0) + param("shift", 0.5) +
                     param("feedback", 0.0) + param("wetDry", 1.0);

    if (tempoCase.tempo > 0.0)
        arguments = arguments + std::vector<std::string>{"--tempo", number(tempoCase.tempo)};

    const auto out = render(scratch, arguments);
    ASSERT_EQ(out.numSamples(), length);

    // The echo begins where the delayed impulse leaves the delay line. The glide of the delay time is a
    // single-precision recursion that stops moving once its step falls below half a float step of the
    // delay, so it settles up to 0.1 % short of its target (23 samples at 32000); note values lie at
    // least a third apart, so the tolerance still tells every tempo and choice apart.
    const auto& left = out.channels[0];
    const auto peakAt = ToneAnalysis::indexOfPeak(left, impulseAt, length);
    const auto onsetAt =
        ToneAnalysis::indexOfOnset(left, impulseAt, length, 0.01 * std::abs(left[(size_t)peakAt]));
    const auto delay = onsetAt - impulseAt;
    EXPECT_GE(delay, tempoCase.expectedDelay * 0.999 - 1.0);
    EXPECT_LE(delay, tempoCase.expectedDelay + 1.0);
}

INSTANTIATE_TEST_SUITE_P(FormatsAndTempos, HostFollowsTempo,
                         testing::Values(TempoCase{"vst3", 90.0, 6, 32000.0, "QuarterAt90"},
                                         TempoCase{"lv2", 90.0, 6, 32000.0, "QuarterAt90"},
                                         TempoCase{"vst3", 120.0, 6, 24000.0, "QuarterAt120"},
                                         TempoCase{"lv2", 120.0, 6, 24000.0, "QuarterAt120"},
                                         TempoCase{"vst3", 90.0, 22, 128000.0 / 3.0, "HalfTripletAt90"},
                                         TempoCase{"vst3", 0.0, 6, 24000.0, "QuarterWithoutTempoStaysAt120"},
                                         TempoCase{"lv2", 0.0, 6, 24000.0, "QuarterWithoutTempoStaysAt120"}),
                         [](const auto& info) { return info.param.format + "_" + info.param.name; });

TEST(HostRendersTheDefaultInput, AsFourSecondsOfStereoAt48kHzThatIsNotSilent)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    ScratchDirectory scratch;
    const auto out = render(scratch, {"--bypass"});
    ASSERT_EQ(out.numChannels(), 2);
    EXPECT_EQ(out.sampleRate, rate);
    EXPECT_EQ(out.numSamples(), 4 * (int)rate);

    for (const auto& channel : out.channels)
    {
        float peak = 0.0f;

        for (const auto sample : channel)
            peak = std::max(peak, std::abs(sample));

        EXPECT_GT(peak, 0.2f);
        EXPECT_LE(peak, 0.51f);
    }
}
} // namespace

namespace
{
// The block loop: an odd block size with a short last block gives the same sound as large blocks, up to
// the plug-in's dither, which is seeded afresh for every instance.
TEST(HostRendersInBlocks, GivesTheSameSoundForAnyBlockSize)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    ScratchDirectory scratch;
    const auto input = scratch.file("sine.wav");
    TestWav::write(input, TestSignals::sines({1000.0}, {0.5}, 10001));
    const auto settings = TestPlugins::ours("vst3") + std::vector<std::string>{"--in", input} +
                          param("shift", shiftValueFor(-250.0)) + param("feedback", 0.6);

    const auto small = render(scratch, settings + std::vector<std::string>{"--block", "7"});
    const auto large = render(scratch, settings + std::vector<std::string>{"--block", "4096"});
    ASSERT_EQ(small.numChannels(), 2);
    ASSERT_EQ(large.numChannels(), 2);

    for (int c = 0; c < 2; ++c)
        EXPECT_LE(ToneAnalysis::maxDifference(small.channels[(size_t)c], large.channels[(size_t)c]), 1.0e-3);
}
} // namespace

// End-to-end behaviour of the signal path on whole signals.
#include "EngineTestSupport.h"
#include "FastTanh.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace enginetest;

namespace
{
constexpr float sampleRate = 48000.0f;

// The per-sample algorithm written out plainly, step by step, from copies of the
// engine's own blocks and coefficients. It uses the same tanh, whose accuracy has a
// test of its own, so the two must agree to the bit.
StereoSignal referenceProcess(const ShiftDelayEngine& engine, const StereoSignal& input, uint32_t seed)
{
    DelayLine line;
    line.resizeBuffer();
    FirstOrderFilter glide = engine.getDelaySmoother();
    FirstOrderFilter lowCut = engine.getLowCutFilter();
    FirstOrderFilter highCut = engine.getHighCutFilter();
    BiquadSection sections[6];
    for (int i = 0; i < 6; ++i)
        sections[i] = engine.getAllpassSection(i);
    const QuadratureOscillator& osc = engine.getOscillator();
    uint32_t phase = osc.phase;
    DitherNoise noise;
    noise.seed(seed);
    float feedbackState = engine.getFeedbackState();
    const float mix = engine.getMix();

    StereoSignal out{input.left, input.right};
    for (size_t n = 0; n < input.left.size(); ++n)
    {
        const float inL = input.left[n], inR = input.right[n];
        const int r = noise.next();
        const float x = (inL + inR) * 0.5f + feedbackState * engine.getFeedbackGain() +
                        (static_cast<float>(r) * 3.0517578125e-5f - 0.5f) * 3.1622778e-5f;
        const float d = glide.processSample(engine.getTargetDelay());
        line.buffer[static_cast<size_t>(line.writeIndex & line.mask)] = x;
        const int k = static_cast<int>(d);
        const float f = d - static_cast<float>(k);
        const int p = (line.writeIndex + k) & line.mask;
        const float y = (1.0f - f) * line.buffer[static_cast<size_t>(p)] +
                        f * line.buffer[static_cast<size_t>((p + 1) & line.mask)];
        const float y2 = highCut.processSample(lowCut.processSample(y));
        float a = y2, b = y2;
        for (int i = 0; i < 3; ++i)
            a = sections[i].processSample(a);
        for (int i = 3; i < 6; ++i)
            b = sections[i].processSample(b);
        const float sine = osc.sineAt(phase), cosine = osc.cosineAt(phase);
        phase += static_cast<uint32_t>(osc.increment);
        const float sum = a * cosine + b * sine;
        const float difference = a * cosine - b * sine;
        feedbackState = fastTanh(3.0f * sum);
        out.left[n] = (1.0f - mix) * inL + mix * sum;
        out.right[n] =
            mix * (difference * engine.getDifferenceGain() + sum * engine.getSumGain()) + (1.0f - mix) * inR;
        line.writeIndex = (line.writeIndex - 1) & line.mask;
    }
    return out;
}

double maxDifference(const std::vector<float>& a, const std::vector<float>& b)
{
    double worst = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, static_cast<double>(std::fabs(a[i] - b[i])));
    return worst;
}

} // namespace

// The engine's loop against the plainly written algorithm, for settings that exercise
// the read position (fractional short delay, a longer gliding delay), the shift and the
// feedback, in stereo and in mono mode.
TEST(ShiftDelayEngine, MatchesTheStepByStepAlgorithm)
{
    struct Setting
    {
        const char* name;
        float delay, shift, feedback, mix, stereo;
    };
    const Setting settings[] = {
        {"defaults", 0.000990009867f, 0.500074983f, 0.5f, 0.5f, 1.0f},
        {"10 ms, +100 Hz, 80 % feedback", 0.0f, shiftNormalised(100.0f), 0.8f, 0.7f, 1.0f},
        {"gliding 300 ms, -37 Hz, mono", 0.7f, shiftNormalised(-37.0f), 0.3f, 1.0f, 0.2f},
    };
    for (const auto& s : settings)
    {
        auto engine = makeConfiguredEngine(7);
        engine->setNormalisedValue(delayParam, s.delay > 0.0f ? s.delay : 0.35f);
        engine->setNormalisedValue(shiftParam, s.shift);
        engine->setNormalisedValue(feedbackParam, s.feedback);
        engine->setNormalisedValue(wetDryParam, s.mix);
        engine->setNormalisedValue(stereoParam, s.stereo);

        const StereoSignal input = musicLikeInput(30000);
        const StereoSignal expected = referenceProcess(*engine, input, 7);
        StereoSignal actual = input;
        processInBlocks(*engine, actual, 333);
        EXPECT_EQ(maxDifference(actual.left, expected.left), 0.0) << s.name;
        EXPECT_EQ(maxDifference(actual.right, expected.right), 0.0) << s.name;
    }
}

// +100 Hz, mix 100 %, feedback 0 %: the sum carries 1100 Hz, the difference 900 Hz, each
// with the other sideband at least 60 dB lower; a negative shift swaps the directions.
TEST(ShiftDelayEngine, ShiftsASineToOneSideband)
{
    struct Case
    {
        float shiftHz;
        double leftPeak, leftImage, rightPeak, rightImage;
    };
    const Case cases[] = {{100.0f, 1100, 900, 900, 1100}, {-100.0f, 900, 1100, 1100, 900}};
    for (const auto& c : cases)
    {
        auto engine = makeConfiguredEngine();
        engine->setNormalisedValue(shiftParam, shiftNormalised(c.shiftHz));
        engine->setNormalisedValue(wetDryParam, 1.0f);
        engine->setNormalisedValue(feedbackParam, 0.0f);
        StereoSignal signal = sine(1000.0f, sampleRate, 96000);
        processInBlocks(*engine, signal);

        const size_t start = 48000, end = 96000; // the delay glide has long settled
        const double leftWanted = toneLevel(signal.left, c.leftPeak, sampleRate, start, end);
        const double leftOther = toneLevel(signal.left, c.leftImage, sampleRate, start, end);
        const double rightWanted = toneLevel(signal.right, c.rightPeak, sampleRate, start, end);
        const double rightOther = toneLevel(signal.right, c.rightImage, sampleRate, start, end);
        EXPECT_GT(decibels(leftWanted / leftOther), 60.0) << c.shiftHz;
        EXPECT_GT(decibels(rightWanted / rightOther), 60.0) << c.shiftHz;
        // The shifted tone keeps the input's level (allpass chains, gains near 1 at 1 kHz).
        EXPECT_NEAR(leftWanted,
                    toneLevel(sine(1000.0f, sampleRate, 96000).left, 1000, sampleRate, start, end), 0.02);
    }
}

TEST(ShiftDelayEngine, MixZeroPassesInputsExactlyAndSilenceIsNotSilentWhenWet)
{
    auto engine = makeConfiguredEngine();
    engine->setNormalisedValue(wetDryParam, 0.0f);
    const StereoSignal input = musicLikeInput(4096);
    StereoSignal signal = input;
    processInBlocks(*engine, signal);
    EXPECT_EQ(signal.left, input.left);
    EXPECT_EQ(signal.right, input.right);

    auto wet = makeConfiguredEngine();
    StereoSignal silence{std::vector<float>(4096, 0.0f), std::vector<float>(4096, 0.0f)};
    processInBlocks(*wet, silence);
    double peak = 0.0;
    for (float v : silence.left)
        peak = std::max(peak, static_cast<double>(std::fabs(v)));
    EXPECT_GT(peak, 0.0);
    EXPECT_LT(peak, 1e-4); // dither level
}

TEST(ShiftDelayEngine, InPlaceSeparateArraysAndMonoInputAgree)
{
    const StereoSignal input = musicLikeInput(2048);

    auto inPlace = makeConfiguredEngine(3);
    StereoSignal a = input;
    processInBlocks(*inPlace, a);

    auto separate = makeConfiguredEngine(3);
    StereoSignal b{std::vector<float>(2048), std::vector<float>(2048)};
    const float* ins[2] = {input.left.data(), input.right.data()};
    float* outs[2] = {b.left.data(), b.right.data()};
    separate->process(ins, outs, 2048);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.right, b.right);

    // One channel given twice enters as (in + in) * 0.5 = in, like a stereo pair of copies.
    auto mono = makeConfiguredEngine(3);
    std::vector<float> monoIn = input.left;
    StereoSignal c{std::vector<float>(2048), std::vector<float>(2048)};
    const float* monoIns[2] = {monoIn.data(), monoIn.data()};
    float* monoOuts[2] = {c.left.data(), c.right.data()};
    mono->process(monoIns, monoOuts, 2048);
    auto pair = makeConfiguredEngine(3);
    StereoSignal d{input.left, input.left};
    processInBlocks(*pair, d, 2048);
    EXPECT_EQ(c.left, d.left);
    EXPECT_EQ(c.right, d.right);

    // As the processor calls it for a mono input: channel 0 is both inputs and the left
    // output, channel 1 holds whatever the host left there.
    auto aliased = makeConfiguredEngine(3);
    StereoSignal e{input.left, std::vector<float>(2048, 7.0f)};
    const float* aliasedIns[2] = {e.left.data(), e.left.data()};
    float* aliasedOuts[2] = {e.left.data(), e.right.data()};
    aliased->process(aliasedIns, aliasedOuts, 2048);
    EXPECT_EQ(e.left, c.left);
    EXPECT_EQ(e.right, c.right);
}

TEST(ShiftDelayEngine, ZeroOrNegativeLengthChangesNothing)
{
    auto touched = makeConfiguredEngine(5);
    auto untouched = makeConfiguredEngine(5);
    float dummy[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float* channels[2] = {dummy, dummy + 2};
    touched->process(channels, channels, 0);
    touched->process(channels, channels, -3);
    EXPECT_EQ(dummy[0], 1.0f);

    StereoSignal a = musicLikeInput(1000), b = a;
    processInBlocks(*touched, a);
    processInBlocks(*untouched, b);
    EXPECT_EQ(a.left, b.left);
}

// Shift 0 Hz freezes the phase at 0: sine 0, cosine 1, so sum and difference coincide;
// in mono mode both outputs carry the sum.
TEST(ShiftDelayEngine, ZeroShiftAndMonoModeGiveEqualOutputs)
{
    for (float stereo : {1.0f, 0.0f})
    {
        auto engine = makeConfiguredEngine();
        engine->setNormalisedValue(shiftParam, 0.5f);
        engine->setNormalisedValue(stereoParam, stereo);
        engine->setNormalisedValue(wetDryParam, 1.0f);
        StereoSignal signal = musicLikeInput(4096);
        processInBlocks(*engine, signal);
        EXPECT_EQ(signal.left, signal.right) << stereo;
    }

    auto mono = makeConfiguredEngine();
    mono->setNormalisedValue(stereoParam, 0.5f);
    mono->setNormalisedValue(shiftParam, shiftNormalised(200.0f));
    mono->setNormalisedValue(wetDryParam, 1.0f);
    StereoSignal signal = musicLikeInput(4096);
    processInBlocks(*mono, signal);
    EXPECT_EQ(signal.left, signal.right);
}

// Below about 66.7 % the loop stays at the dither level; at 100 % it builds up from the
// dither alone until tanh limits the sum near 0.5.
TEST(ShiftDelayEngine, FeedbackBuildsUpOnlyAboveLoopGainOne)
{
    struct Case
    {
        float feedback;
        double minPeak, maxPeak;
    };
    const Case cases[] = {{0.6f, 0.0, 1e-3}, {1.0f, 0.3, 0.7}};
    for (const auto& c : cases)
    {
        auto engine = makeConfiguredEngine();
        engine->setNormalisedValue(shiftParam, 0.5f);
        engine->setNormalisedValue(delayParam, std::pow((10.0f - 0.01f) / 999.99f, 0.301018238f));
        engine->setNormalisedValue(feedbackParam, c.feedback);
        engine->setNormalisedValue(wetDryParam, 1.0f);
        StereoSignal silence{std::vector<float>(480000, 0.0f), std::vector<float>(480000, 0.0f)};
        processInBlocks(*engine, silence);
        double peak = 0.0;
        for (size_t n = 432000; n < 480000; ++n)
            peak = std::max(peak, static_cast<double>(std::fabs(silence.left[n])));
        EXPECT_GE(peak, c.minPeak) << c.feedback;
        EXPECT_LE(peak, c.maxPeak) << c.feedback;
    }
}

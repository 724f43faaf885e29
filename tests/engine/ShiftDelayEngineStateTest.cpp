// Construction, sample-rate changes, reset and the Hilbert pair's design.
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <complex>

using namespace enginetest;

TEST(ShiftDelayEngineState, ConstructionAppliesItsOwnStartValues)
{
    // Built directly, not through makeConfiguredEngine, so no parameter has been set from outside
    // and the values below come from the constructor alone.
    ShiftDelayEngine engine;
    EXPECT_EQ(engine.getSampleRate(), 48000.0f);
    EXPECT_EQ(engine.getTempo(), 120.0f);
    EXPECT_EQ(engine.getDelayLine().size, 524288);
    // The mask is size - 1, which wraps an index with a single AND only because 524288 is a power
    // of two (2^19).
    EXPECT_EQ(engine.getDelayLine().mask, 524287);
    EXPECT_EQ(engine.getFeedbackState(), 0.0f);
    EXPECT_EQ(engine.getSyncIndex(), 0);
    EXPECT_FLOAT_EQ(engine.getMix(), 0.005f);
    // The feedback start value is 0.5 on a percent scale, like the mix of 0.005 above: 0.5 * 0.01
    // * 0.4999 + 0.0001 = 0.0026.
    EXPECT_FLOAT_EQ(engine.getFeedbackGain(), 0.5f * 0.01f * 0.4999f + 0.0001f);
    EXPECT_EQ(engine.getTargetDelay(), 48.0f);
    EXPECT_EQ(engine.getDifferenceGain(), 1.0f);
    // -1 lies outside the 0 to 1 that setNormalisedValue is given in these tests, although the mix
    // itself already holds a usable value.
    EXPECT_EQ(engine.getNormalisedValue(wetDryParam), -1.0f);
    EXPECT_EQ(engine.getPlainValue(highCutParam), 3000.0f);
    // A 0.15 Hz shift on a 32-bit phase: 0.15 * 2^32 / 48000 = 13421.77, cut to a whole step.
    EXPECT_EQ(engine.getOscillator().increment, 13421);
    // a1 and b0 together give the glide unit gain at rest: each sample closes 0.01 % of the gap to
    // the target, so the delay settles on the target itself.
    EXPECT_EQ(engine.getDelaySmoother().a1, -0.9999f);
    EXPECT_EQ(engine.getDelaySmoother().b0, 0.0001f);
}

// The gain runs from 0.0001, never quite zero, to 0.4999 + 0.0001 = 0.5. The loop's tanh
// multiplies by 3, so the top setting gives a small-signal loop gain of 1.5.
TEST(ShiftDelayEngineState, FeedbackGainRange)
{
    auto engine = makeConfiguredEngine();
    engine->setNormalisedValue(feedbackParam, 0.0f);
    EXPECT_FLOAT_EQ(engine->getFeedbackGain(), 0.0001f);
    engine->setNormalisedValue(feedbackParam, 1.0f);
    EXPECT_FLOAT_EQ(engine->getFeedbackGain(), 0.5f);
}

// Chain B leads chain A by 90 degrees within 1 degree from 23 Hz to 16 kHz at
// 48 kHz, and both chains have unit gain, from the sections' own frequency responses.
TEST(ShiftDelayEngineState, HilbertPairIsInQuadratureWithUnitGain)
{
    auto engine = makeConfiguredEngine();
    // Multiplies the responses of three consecutive sections at z = e^(jw): first = 0 gives chain
    // A, first = 3 chain B. The float coefficients are widened to double so that rounding in this
    // evaluation stays far below the tolerances.
    auto chainResponse = [&](int first, double w)
    {
        std::complex<double> h = 1.0;
        const std::complex<double> z1 = std::polar(1.0, -w), z2 = z1 * z1;
        for (int i = first; i < first + 3; ++i)
        {
            const BiquadSection& s = engine->getAllpassSection(i);
            h *= (double(s.b0) + double(s.b1) * z1 + double(s.b2) * z2) /
                 (1.0 + double(s.a1) * z1 + double(s.a2) * z2);
        }
        return h;
    };
    // Steps of 5 % space the test points evenly in pitch, so the low end is covered as densely as
    // the top.
    for (double f = 23.0; f <= 16000.0; f *= 1.05)
    {
        const double w = 2.0 * M_PI * f / 48000.0;
        const auto a = chainResponse(0, w), b = chainResponse(3, w);
        EXPECT_NEAR(std::abs(a), 1.0, 1e-5) << f;
        EXPECT_NEAR(std::abs(b), 1.0, 1e-5) << f;
        // Taking the angle of the quotient avoids subtracting two separately wrapped phases. Once
        // folded to 0..360, a lag of 90 reads as 270, so swapped chains fail.
        double lead = std::arg(b / a) * 180.0 / M_PI;
        if (lead < 0.0)
            lead += 360.0;
        EXPECT_NEAR(lead, 90.0, 1.0) << f << " Hz";
    }

    const float* h = engine->getHilbertCoefficients();
    const float c0 = 0.3609f * 78.53982f / 48000.0f;
    // Exact equality: the engine's float rounding has to match this formula to the bit, about
    // 0.9988 at 48 kHz.
    EXPECT_EQ(h[0], (1.0f - c0) / (1.0f + c0));
}

TEST(ShiftDelayEngineState, SampleRateChangeClearsMemoryButKeepsLoopAndPhase)
{
    auto engine = makeConfiguredEngine();
    engine->setNormalisedValue(shiftParam, shiftNormalised(100.0f));
    engine->setNormalisedValue(delayParam, 0.5f);
    StereoSignal signal = sine(440.0f, 48000.0f, 20000);
    processInBlocks(*engine, signal);

    // Copied by value before the rate changes, since the getters are read again afterwards for
    // comparison.
    const float feedbackState = engine->getFeedbackState();
    const uint32_t phase = engine->getOscillator().phase;
    const float glide = engine->getDelaySmoother().state;
    const int writeIndex = engine->getDelayLine().writeIndex;
    const float lowCutA1 = engine->getLowCutFilter().a1;

    // The current rate, zero and negative rates change nothing.
    for (int rate : {48000, 0, -44100})
    {
        engine->setSampleRate(rate);
        EXPECT_EQ(engine->getSampleRate(), 48000.0f);
        // A state that is still non-zero shows that the call did not clear the filters.
        EXPECT_NE(engine->getLowCutFilter().state, 0.0f);
    }

    engine->setSampleRate(44100);
    EXPECT_EQ(engine->getSampleRate(), 44100.0f);
    const DelayLine& line = engine->getDelayLine();
    for (int i = 0; i < line.size; ++i)
        ASSERT_EQ(line.buffer[static_cast<size_t>(i)], 0.0f);
    EXPECT_EQ(engine->getLowCutFilter().state, 0.0f);
    EXPECT_EQ(engine->getHighCutFilter().state, 0.0f);
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(engine->getAllpassSection(i).z1, 0.0f);
        EXPECT_EQ(engine->getAllpassSection(i).z2, 0.0f);
    }
    // These four survive the change. The glide is held in samples, so it moves on from its old
    // count towards the new target.
    EXPECT_EQ(engine->getFeedbackState(), feedbackState);
    EXPECT_EQ(engine->getOscillator().phase, phase);
    EXPECT_EQ(engine->getDelaySmoother().state, glide);
    EXPECT_EQ(engine->getDelayLine().writeIndex, writeIndex);
    // Both cut filters are designed again for the new rate.
    EXPECT_NE(engine->getLowCutFilter().a1, lowCutA1);
    FirstOrderCoefficients lowCut, highCut;
    lowCut.designHighPass(engine->getPlainValue(lowCutParam), 44100.0f);
    highCut.designLowPass(engine->getPlainValue(highCutParam), 1.0f, 44100.0f);
    EXPECT_EQ(engine->getLowCutFilter().a1, lowCut.a1);
    EXPECT_EQ(engine->getHighCutFilter().a1, highCut.a1);
    EXPECT_EQ(engine->getHighCutFilter().b0, highCut.b0);
    // 100 ms at 44.1 kHz is 4410 samples; the tolerance covers rounding in the normalised-to-plain
    // conversion.
    EXPECT_NEAR(engine->getTargetDelay(), 4410.0f, 0.01f);
    QuadratureOscillator reference;
    reference.setFrequency(engine->getPlainValue(shiftParam), 44100.0f);
    EXPECT_EQ(engine->getOscillator().increment, reference.increment);
}

TEST(ShiftDelayEngineState, ResetClearsSignalMemoryOnly)
{
    auto engine = makeConfiguredEngine(9);
    engine->setNormalisedValue(feedbackParam, 0.9f);
    engine->setNormalisedValue(delayParam, 0.5f); // still gliding up to 100 ms
    StereoSignal signal = sine(440.0f, 48000.0f, 8000);
    processInBlocks(*engine, signal);
    const float feedbackState = engine->getFeedbackState();
    const uint32_t phase = engine->getOscillator().phase;
    const int writeIndex = engine->getDelayLine().writeIndex;
    const float glide = engine->getDelaySmoother().state;
    // Guards for the checks below: with a zero feedback state or a delay that had barely moved,
    // "unchanged" would prove little.
    ASSERT_NE(feedbackState, 0.0f);
    ASSERT_GT(engine->getCurrentDelay(), 1000.0f);

    engine->reset();
    const DelayLine& line = engine->getDelayLine();
    for (int i = 0; i < line.size; ++i)
        ASSERT_EQ(line.buffer[static_cast<size_t>(i)], 0.0f) << i;
    EXPECT_EQ(engine->getLowCutFilter().state, 0.0f);
    EXPECT_EQ(engine->getHighCutFilter().state, 0.0f);
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(engine->getAllpassSection(i).z1, 0.0f) << i;
        EXPECT_EQ(engine->getAllpassSection(i).z2, 0.0f) << i;
    }
    EXPECT_EQ(engine->getFeedbackState(), feedbackState);
    EXPECT_EQ(engine->getOscillator().phase, phase);
    EXPECT_EQ(engine->getDelayLine().writeIndex, writeIndex);
    EXPECT_EQ(engine->getDelaySmoother().state, glide); // the delay glides on from where it was
    EXPECT_NEAR(engine->getPlainValue(feedbackParam), 90.0f, 1e-4f);

    // The first sample written after the reset still carries the feedback.
    float zeros[2] = {0.0f, 0.0f};
    float* channels[2] = {zeros, zeros + 1};
    engine->process(channels, channels, 1);
    // writeIndex was read before the call, and a sample is stored before the index steps down, so
    // this is the slot just written.
    const float written = engine->getDelayLine().buffer[static_cast<size_t>(writeIndex)];
    // With zero input only feedback and dither remain. The dither spans about 1.6e-5 either side
    // of zero, just inside the tolerance.
    EXPECT_NEAR(written, feedbackState * engine->getFeedbackGain(), 2e-5f);
}

/*
 * Tests the first-order filter, its low-pass and high-pass designs and the smoothing coefficient.
 * A design is computed in FirstOrderCoefficients and handed to a filter by setCoefficients, which
 * must leave the running state alone. Expected values are reference numbers, partly exact to the
 * bit.
 */
#include "FirstOrderFilter.h"
#include "SmoothingCoefficient.h"

#include <gtest/gtest.h>

TEST(FirstOrderFilter, NewFilterPassesInputThroughAndResetKeepsCoefficients)
{
    FirstOrderFilter filter;
    for (float x : {1.0f, -2.0f, 0.125f})
        EXPECT_EQ(filter.processSample(x), x);

    filter.setRawCoefficients(-0.9999f, 0.0001f, 0.0f);
    filter.processSample(1.0f);
    const float state = filter.state;
    FirstOrderCoefficients design;
    design.designLowPass(1000.0f, 1.0f, 48000.0f);
    filter.setCoefficients(design);
    EXPECT_EQ(filter.state, state);
    EXPECT_EQ(filter.a1, design.a1);
    EXPECT_EQ(filter.b0, design.b0);
    EXPECT_EQ(filter.b1, design.b1);
    filter.reset();
    EXPECT_EQ(filter.state, 0.0f);
    EXPECT_EQ(filter.a1, design.a1);
}

TEST(FirstOrderCoefficients, DesignsAtTheReferenceFrequencies)
{
    struct Case
    {
        bool highPass;
        float cutoff;
        float sampleRate;
        float a1, b0, b1;
    };
    // In the low-pass rows b0 is 1 - |a1|: 1 - 0.5068763 = 0.4931237, and 1 - 0.0331476 =
    // 0.9668524 where a1 has turned positive.
    const Case cases[] = {
        {true, 200.0f, 48000.0f, -0.9741583f, 1.0f, -1.0f},
        {false, 5000.0f, 48000.0f, -0.5068763f, 0.4931237f, 0.0f},
        {false, 15000.0f, 44100.0f, 0.0331476f, 0.9668524f, 0.0f},
    };
    for (const auto& c : cases)
    {
        FirstOrderCoefficients design;
        if (c.highPass)
            design.designHighPass(c.cutoff, c.sampleRate);
        else
            design.designLowPass(c.cutoff, 1.0f, c.sampleRate);
        EXPECT_NEAR(design.a1, c.a1, 2e-7f) << c.cutoff;
        EXPECT_NEAR(design.b0, c.b0, 2e-7f) << c.cutoff;
        // b1 is exactly 0 or -1, so it needs no tolerance.
        EXPECT_EQ(design.b1, c.b1) << c.cutoff;
    }
}

// The high-pass takes 1 / (f x 6.28318) in double precision and rounds it once; taken in
// single precision it moves a1 by one bit at these cutoffs at 44100 Hz.
TEST(FirstOrderCoefficients, HighPassTakesItsConstantInDoublePrecision)
{
    struct Case
    {
        float cutoff;
        float a1;
    };
    const Case cases[] = {{440.0f, -0x1.e0e0eap-1f}, {2000.0f, -0x1.804c92p-1f}, {3000.0f, -0x1.4bb10ep-1f}};
    for (const auto& c : cases)
    {
        const float k = static_cast<float>(1.0 / (static_cast<double>(c.cutoff) * 6.28318));
        // At 440 Hz the ratio is about 31.9, which puts a1 near -0.939.
        const float ratio = (2.0f * 44100.0f) * k;
        FirstOrderCoefficients design;
        design.designHighPass(c.cutoff, 44100.0f);
        EXPECT_EQ(design.a1, (1.0f - ratio) / (ratio + 1.0f)) << c.cutoff;
        // The literals fix the bits independently of the formula above.
        EXPECT_EQ(design.a1, c.a1) << c.cutoff;
    }
}

// DC gain of the low-pass: 1 while the cutoff is below sr / pi, falling above it.
TEST(FirstOrderCoefficients, LowPassDcGainAndHighPassZeroAtDc)
{
    // At DC z is 1, so the transfer function reduces to this quotient.
    auto dcGain = [](const FirstOrderCoefficients& d) { return (d.b0 + d.b1) / (1.0f + d.a1); };
    FirstOrderCoefficients design;
    design.designLowPass(5000.0f, 1.0f, 48000.0f);
    EXPECT_NEAR(dcGain(design), 1.0f, 1e-6f);
    // 15000 Hz is above 44100 / pi, about 14037 Hz, so the gain is 0.9668524 / 1.0331476 =
    // 0.93583.
    design.designLowPass(15000.0f, 1.0f, 44100.0f);
    EXPECT_NEAR(dcGain(design), 0.9358318f, 1e-5f);
    design.designHighPass(200.0f, 48000.0f);
    // b0 and b1 cancel exactly, hence no tolerance.
    EXPECT_EQ(dcGain(design), 0.0f);
}

TEST(SmoothingCoefficient, MatchesTheTimeConstant)
{
    // 20 ms at 48000 Hz is 960 samples, and 1 - exp(-1 / 960) = 0.0010411.
    EXPECT_NEAR(calculateSmoothingCoefficient(20.0f, 48000.0f), 0.0010411f, 1e-7f);
    EXPECT_NEAR(calculateSmoothingCoefficient(20.0f, 44100.0f), 0.0011331f, 1e-7f);
}

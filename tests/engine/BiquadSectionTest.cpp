/*
 * Checks a second-order filter section sample by sample: a new one is transparent, its
 * coefficients and its state change independently, and allpass coefficients give unit gain. The
 * tests read the coefficient and state fields directly.
 */
#include "BiquadSection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

TEST(BiquadSection, NewSectionPassesInputThrough)
{
    BiquadSection section;
    for (float x : {1.0f, -0.5f, 0.25f, 0.0f, 3.0f})
        EXPECT_EQ(section.processSample(x), x);
}

TEST(BiquadSection, SetCoefficientsKeepsStateAndResetKeepsCoefficients)
{
    BiquadSection section;
    section.setCoefficients(-0.5f, 0.25f, 0.25f, -0.5f, 1.0f);
    // Samples run first, so that the state compared below is what filtering left behind.
    section.processSample(1.0f);
    section.processSample(0.5f);
    const float z1 = section.z1, z2 = section.z2;
    section.setCoefficients(0.1f, 0.2f, 0.3f, 0.4f, 0.5f);
    EXPECT_EQ(section.z1, z1);
    EXPECT_EQ(section.z2, z2);
    section.reset();
    EXPECT_EQ(section.z1, 0.0f);
    EXPECT_EQ(section.z2, 0.0f);
    EXPECT_EQ(section.a1, 0.1f);
    EXPECT_EQ(section.b2, 0.5f);
}

// b0 = a2, b1 = a1, b2 = 1 with stable poles: an allpass of unit gain at every frequency,
// measured on the steady-state response to sines.
TEST(BiquadSection, AllpassCoefficientsGiveUnitGain)
{
    // Poles at 0.9 and -0.3 give a1 = -0.6 and a2 = -0.27, both inside the unit circle.
    const float p = 0.9f, q = -0.3f;
    for (double frequency : {0.001, 0.01, 0.1, 0.25, 0.45})
    {
        BiquadSection section;
        section.setCoefficients(-(p + q), p * q, p * q, -(p + q), 1.0f);
        double energyIn = 0.0, energyOut = 0.0;
        for (int n = 0; n < 40000; ++n)
        {
            const float x = static_cast<float>(std::sin(2.0 * M_PI * frequency * n));
            const float y = section.processSample(x);
            // The first half lets the transient decay; the second holds whole cycles, 20 of them
            // at 0.001.
            if (n >= 20000)
            {
                energyIn += x * x;
                energyOut += y * y;
            }
        }
        EXPECT_NEAR(std::sqrt(energyOut / energyIn), 1.0, 2e-3) << frequency;
    }
}

#include "AlignedScratchBuffer.h"
#include "QuadratureOscillator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

TEST(QuadratureOscillator, TableHoldsOneSingleSidedCycle)
{
    QuadratureOscillator osc;
    EXPECT_EQ(osc.sineTable[0], 0.0f);
    EXPECT_EQ(osc.sineTable[64], 1.0f);
    EXPECT_EQ(osc.sineTable[192], -1.0f);
    EXPECT_NEAR(osc.sineTable[128], -8.74e-8f, 1e-9f);
    EXPECT_NEAR(osc.sineTable[256], 1.75e-7f, 1e-9f);
    EXPECT_EQ(osc.phase, 0u);
    EXPECT_EQ(osc.increment, 0);
}

TEST(QuadratureOscillator, IncrementsAtTheReferenceFrequencies)
{
    struct Case
    {
        float frequency;
        int32_t increment;
    };
    const Case cases[] = {{1000.0f, 89478488}, {-1000.0f, -89478488}, {0.15f, 13421}, {0.0f, 0}};
    for (const auto& c : cases)
    {
        QuadratureOscillator osc;
        osc.phase = 12345u;
        osc.setFrequency(c.frequency, 48000.0f);
        EXPECT_EQ(osc.increment, c.increment) << c.frequency;
        EXPECT_EQ(osc.phase, 12345u);
    }
}

// Where f / sr * 2^32 does not fit in 32 bits the increment is that product modulo 2^32,
// which is the same oscillator as the phase wraps modulo 2^32 anyway: the shift aliases as
// sampling implies. Every rate the processor accepts gives a defined increment.
TEST(QuadratureOscillator, IncrementIsThePhaseStepModulo2To32AtEveryRate)
{
    const float rates[] = {1.0f, 2.0f, 1000.0f, 2000.0f, 44100.0f, 48000.0f, 384000.0f, 2147483647.0f};
    for (float rate : rates)
        for (float frequency : {-1000.0f, 1000.0f, 0.15f})
        {
            // The single-precision step as written, truncated, then reduced in exact arithmetic.
            const float v = ((frequency * 256.0f) * (1.0f / rate)) * 16777216.0f;
            const double reduced = std::fmod(std::trunc(static_cast<double>(v)), 4294967296.0);
            const auto expected = static_cast<uint32_t>(static_cast<int64_t>(reduced));
            QuadratureOscillator osc;
            osc.setFrequency(frequency, rate);
            EXPECT_EQ(static_cast<uint32_t>(osc.increment), expected) << frequency << " Hz at " << rate;
        }

    struct Case
    {
        float frequency, rate;
        int32_t increment;
    };
    const Case cases[] = {
        {1000.0f, 2000.0f, INT32_MIN},  // exactly 2^31: +Nyquist wraps onto -Nyquist
        {-1000.0f, 2000.0f, INT32_MIN}, // -2^31 still fits
        {1000.0f, 1000.0f, 0},          // one whole cycle per sample: standing still
        {-1000.0f, 1.0f, 0},            // 1000 cycles per sample
        {0.15f, 1.0f, 644245120},       // fits: truncated as at any ordinary rate
        {1000.0f, 44100.0f, 97391544},
        {NAN, 48000.0f, 0},
        {INFINITY, 48000.0f, 0},
        {-INFINITY, 48000.0f, 0},
        {1.0e30f, 48000.0f, 0}, // a huge multiple of 2^32
    };
    for (const auto& c : cases)
    {
        QuadratureOscillator osc;
        osc.increment = 12345;
        osc.setFrequency(c.frequency, c.rate);
        EXPECT_EQ(osc.increment, c.increment) << c.frequency << " Hz at " << c.rate;
    }
}

TEST(QuadratureOscillator, SineAndCosineAreAQuarterCycleApartAndWrapSmoothly)
{
    QuadratureOscillator osc;
    EXPECT_EQ(osc.sineAt(0u), 0.0f);
    EXPECT_EQ(osc.cosineAt(0u), 1.0f);
    EXPECT_EQ(osc.sineAt(1u << 30), 1.0f);
    EXPECT_EQ(osc.cosineAt(1u << 30), osc.sineTable[128]);

    // Across the whole cycle the interpolated pair stays on the unit circle to table accuracy.
    for (uint64_t p = 0; p < (1ull << 32); p += 16777259ull)
    {
        const auto phase = static_cast<uint32_t>(p);
        const double angle = 2.0 * M_PI * static_cast<double>(phase) / 4294967296.0;
        EXPECT_NEAR(osc.sineAt(phase), std::sin(angle), 1e-4) << phase;
        EXPECT_NEAR(osc.cosineAt(phase), std::cos(angle), 1e-4) << phase;
    }

    // The last step before the wrap interpolates toward entry 256 and lands next to entry 0.
    const uint32_t lastPhase = 0xFFFFFFFFu;
    EXPECT_NEAR(osc.sineAt(lastPhase), osc.sineAt(0u), 1e-6);
    EXPECT_NEAR(osc.cosineAt(lastPhase), osc.cosineAt(0u), 1e-6);
}

TEST(AlignedScratchBuffer, IsZeroedAndAligned)
{
    AlignedScratchBuffer scratch;
    EXPECT_EQ(scratch.count, 0);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(scratch.data) % 16u, 0u);
    const auto* bytes = reinterpret_cast<const unsigned char*>(scratch.data);
    for (int i = 0; i < AlignedScratchBuffer::sizeInBytes; ++i)
        ASSERT_EQ(bytes[i], 0u);
}

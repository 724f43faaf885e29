/*
 * Pins the dither generator to a known sequence, then checks the range and mean of about a million
 * draws, with fixed seeds so that runs repeat.
 */
#include "DitherNoise.h"

#include <gtest/gtest.h>

// The recurrence of the C run-time library the effect was voiced with: seeded with 1,
// its rand() begins 41, 18467, 6334, 26500, 19169.
TEST(DitherNoise, FollowsTheClassicRuntimeSequence)
{
    DitherNoise noise;
    noise.seed(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int value : expected)
        EXPECT_EQ(noise.next(), value);
}

TEST(DitherNoise, StaysWithin15BitsAndCoversTheRange)
{
    DitherNoise noise;
    noise.seed(12345);
    // Both start outside 0 to 32767, so the first draw replaces them.
    int lowest = 1 << 20, highest = -1;
    double total = 0.0;
    constexpr int draws = 1 << 20;
    for (int i = 0; i < draws; ++i)
    {
        const int r = noise.next();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        total += r;
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 32767);
    // The midpoint of 0 to 32767 is 16383.5.
    EXPECT_NEAR(total / draws, 16383.5, 50.0);
}

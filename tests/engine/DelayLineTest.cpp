/*
 * Checks how the delay line manages its buffer: the initial size, the single growth and the
 * clearing. The tests write samples and the write index directly, so that what a call resets or
 * keeps can be seen.
 */
#include "DelayLine.h"

#include <gtest/gtest.h>

namespace
{
bool allZero(const DelayLine& line)
{
    for (int i = 0; i < line.size; ++i)
        if (line.buffer[static_cast<size_t>(i)] != 0.0f)
            return false;
    return true;
}
} // namespace

TEST(DelayLine, StartsWith32768SilentSamples)
{
    DelayLine line;
    EXPECT_EQ(line.size, 32768);
    // With a power-of-two size, ANDing with size - 1 wraps an index: 32768 & 32767 is 0.
    EXPECT_EQ(line.mask, 32767);
    EXPECT_EQ(line.writeIndex, 0);
    EXPECT_TRUE(allZero(line));
}

TEST(DelayLine, ResizeGivesTheNextPowerOfTwoAboveTheLongestDelayOnce)
{
    DelayLine line;
    line.buffer[5] = 1.0f;
    line.writeIndex = 7;
    line.resizeBuffer();
    EXPECT_EQ(line.size, 524288);
    EXPECT_EQ(line.mask, 524287);
    EXPECT_EQ(line.writeIndex, 0);
    EXPECT_TRUE(allZero(line));

    // At full size a second call must leave contents and position alone.
    line.buffer[100] = 0.5f;
    line.writeIndex = 42;
    line.resizeBuffer();
    EXPECT_EQ(line.buffer[100], 0.5f);
    EXPECT_EQ(line.writeIndex, 42);
}

TEST(DelayLine, ClearSilencesAndKeepsTheWritePosition)
{
    DelayLine line;
    line.resizeBuffer();
    for (int i = 0; i < 1000; ++i)
        line.buffer[static_cast<size_t>(i * 7)] = 1.0f;
    line.writeIndex = 1234;
    line.clear();
    EXPECT_TRUE(allZero(line));
    EXPECT_EQ(line.writeIndex, 1234);
    EXPECT_EQ(line.size, 524288);
}

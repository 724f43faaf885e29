// Hostile input at the engine boundary: non-finite samples, overflow in the loop, and every
// sample rate the processor passes on.
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <climits>

using namespace enginetest;

namespace
{
// Equal, or both NaN: a NaN that passes through unchanged compares unequal to itself.
bool sameSample(float a, float b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool lineIsFinite(const DelayLine& line)
{
    for (int i = 0; i < line.size; ++i)
        if (!std::isfinite(line.buffer[static_cast<size_t>(i)]))
            return false;
    return true;
}

// 100 ms delay, 50 % feedback, +100 Hz: a sample written now comes back many times.
std::unique_ptr<ShiftDelayEngine> makeLongDelayEngine(float mix)
{
    auto engine = makeConfiguredEngine(11);
    engine->setNormalisedValue(delayParam, 0.5f);
    engine->setNormalisedValue(feedbackParam, 0.5f);
    engine->setNormalisedValue(shiftParam, shiftNormalised(100.0f));
    engine->setNormalisedValue(wetDryParam, mix);
    return engine;
}
} // namespace

// A NaN or infinity in either input reaches the output only at its own position, through
// the dry term: the wet path takes 0 in its place (the other input still counts), so
// every other output sample is exactly what a twin engine fed 0 there gives, the delay
// line is never emptied and holds only finite values.
TEST(ShiftDelayEngineRobustness, NonFiniteInputReachesOnlyItsOwnOutputSample)
{
    enum class Channel
    {
        left,
        right,
        both
    };
    struct Placement
    {
        Channel channel;
        size_t position;
    };
    // Block edges (blocks of 512) and the middle of a block.
    const Placement placements[] = {{Channel::left, 0},
                                    {Channel::right, 700},
                                    {Channel::both, 511},
                                    {Channel::left, 1023},
                                    {Channel::both, 5000}};
    const size_t length = 16384;

    for (float bad : {NAN, INFINITY, -INFINITY})
        for (float mix : {0.0f, 0.5f, 1.0f})
            for (const auto& placement : placements)
            {
                const bool inLeft = placement.channel != Channel::right;
                const bool inRight = placement.channel != Channel::left;
                const size_t p = placement.position;
                const StereoSignal input = musicLikeInput(static_cast<int>(length));
                StereoSignal hostile = input, zeroed = input;
                if (inLeft)
                {
                    hostile.left[p] = bad;
                    zeroed.left[p] = 0.0f;
                }
                if (inRight)
                {
                    hostile.right[p] = bad;
                    zeroed.right[p] = 0.0f;
                }

                auto engine = makeLongDelayEngine(mix);
                auto twin = makeLongDelayEngine(mix);
                StereoSignal out = hostile;
                processInBlocks(*engine, out);
                processInBlocks(*twin, zeroed);

                const auto where = ::testing::Message() << bad << " at " << p << (inLeft ? " left" : "")
                                                        << (inRight ? " right" : "") << ", mix " << mix;
                for (size_t n = 0; n < length; ++n)
                {
                    if (n != p || !inLeft)
                    {
                        ASSERT_EQ(out.left[n], zeroed.left[n]) << where << ": left " << n;
                        ASSERT_TRUE(std::isfinite(out.left[n])) << where << ": left " << n;
                    }
                    if (n != p || !inRight)
                    {
                        ASSERT_EQ(out.right[n], zeroed.right[n]) << where << ": right " << n;
                        ASSERT_TRUE(std::isfinite(out.right[n])) << where << ": right " << n;
                    }
                    if (mix == 0.0f)
                    {
                        ASSERT_TRUE(sameSample(out.left[n], hostile.left[n])) << where << ": left " << n;
                        ASSERT_TRUE(sameSample(out.right[n], hostile.right[n])) << where << ": right " << n;
                    }
                }
                EXPECT_TRUE(lineIsFinite(engine->getDelayLine())) << where;
                EXPECT_TRUE(std::isfinite(engine->getFeedbackState())) << where;
            }
}

// Finite input can still overflow in the loop: two inputs of 3e38 sum to infinity. The
// loop is cleared at the end of the block in which the overflow comes back, so the output
// recovers from the next block on, while the delay keeps gliding where it was rather
// than starting again from zero.
TEST(ShiftDelayEngineRobustness, OverflowInTheLoopIsClearedAndTheGlideKept)
{
    const int blockSize = 512;
    auto engine = makeLongDelayEngine(0.5f);
    engine->setNormalisedValue(feedbackParam, 0.9f);
    auto twin = makeLongDelayEngine(0.5f);
    twin->setNormalisedValue(feedbackParam, 0.9f);

    const StereoSignal input = musicLikeInput(24000);
    StereoSignal out = input, reference = input;
    out.left[1000] = out.right[1000] = 3.0e38f;
    processInBlocks(*engine, out, blockSize);
    processInBlocks(*twin, reference, blockSize);

    size_t firstBad = out.left.size();
    for (size_t n = 0; n < out.left.size() && firstBad == out.left.size(); ++n)
        if (!std::isfinite(out.left[n]) || !std::isfinite(out.right[n]))
            firstBad = n;
    ASSERT_LT(firstBad, out.left.size()) << "the overflow never reached the loop";
    ASSERT_GT(firstBad, 1000u) << "the overflow came back before one delay had passed";

    const size_t nextBlock = (firstBad / blockSize + 1) * blockSize;
    for (size_t n = nextBlock; n < out.left.size(); ++n)
    {
        ASSERT_TRUE(std::isfinite(out.left[n])) << n;
        ASSERT_TRUE(std::isfinite(out.right[n])) << n;
    }
    EXPECT_TRUE(lineIsFinite(engine->getDelayLine()));
    // The glide carries no signal, so it is where the twin's is.
    EXPECT_EQ(engine->getCurrentDelay(), twin->getCurrentDelay());
    EXPECT_GT(engine->getCurrentDelay(), 4000.0f);
}

// Every rate the processor accepts, from 1 Hz to INT_MAX, with the extreme and the default
// shifts: the increment is the oscillator's own for that rate and the output is finite.
TEST(ShiftDelayEngineRobustness, EveryRateAndShiftGivesAFiniteOutput)
{
    for (int rate : {1, 2, 1000, 2000, 44100, 48000, 384000, INT_MAX})
        for (float shift : {-1000.0f, 1000.0f, 0.15f})
        {
            auto engine = makeConfiguredEngine();
            engine->setSampleRate(rate);
            engine->setNormalisedValue(shiftParam, shiftNormalised(shift));
            engine->setNormalisedValue(wetDryParam, 1.0f);

            QuadratureOscillator reference;
            reference.setFrequency(engine->getPlainValue(shiftParam), static_cast<float>(rate));
            EXPECT_EQ(engine->getOscillator().increment, reference.increment) << shift << " Hz at " << rate;

            StereoSignal signal = musicLikeInput(4096);
            processInBlocks(*engine, signal);
            for (size_t n = 0; n < signal.left.size(); ++n)
                ASSERT_TRUE(std::isfinite(signal.left[n]) && std::isfinite(signal.right[n]))
                    << shift << " Hz at " << rate << ": " << n;
        }
}

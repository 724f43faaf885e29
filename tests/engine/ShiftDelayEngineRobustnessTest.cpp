// Hostile input at the engine boundary: every sample rate the processor passes on.
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <climits>

using namespace enginetest;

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

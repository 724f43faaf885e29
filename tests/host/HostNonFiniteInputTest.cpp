// A file with NaN and infinite samples, rendered through the built VST3 and LV2: such a sample comes
// out only at its own position, and the effect's loop and delay line never carry it.
#include "HostRunner.h"
#include "ScratchDirectory.h"
#include "TestPlugins.h"
#include "TestSignals.h"
#include "TestWav.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace
{
class HostRendersNonFiniteInput : public testing::TestWithParam<std::string>
{
};

TEST_P(HostRendersNonFiniteInput, OnlyAtTheSamplesOwnPosition)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    auto input = TestSignals::sines({440.0, 660.0}, {0.5, 0.5}, 24000);
    const struct
    {
        int channel, position;
        float value;
    } bad[] = {{0, 1000, std::numeric_limits<float>::quiet_NaN()},
               {1, 2000, std::numeric_limits<float>::infinity()},
               {0, 3000, -std::numeric_limits<float>::infinity()},
               {1, 3000, -std::numeric_limits<float>::infinity()}};
    std::set<int> badPositions;
    for (const auto& b : bad)
    {
        input.channels[(size_t)b.channel][(size_t)b.position] = b.value;
        badPositions.insert(b.position);
    }

    ScratchDirectory scratch;
    const auto in = scratch.file("in.wav"), out = scratch.file("out.wav");
    TestWav::write(in, input);

    // 100 ms of delay with feedback: a non-finite sample in the loop would come back 4800 samples
    // later, and again after that.
    for (const char* wetDry : {"0", "0.5", "1"})
    {
        SCOPED_TRACE(std::string("wetDry ") + wetDry);
        const auto run = HostRunner::run({"render", "--format", GetParam(), "--in", in, "--out", out,
                                          "--param", std::string("wetDry=") + wetDry, "--param", "delay=0.5",
                                          "--param", "feedback=0.6"});
        ASSERT_TRUE(run.succeeded()) << run.err;
        const auto rendered = TestWav::read(out);
        ASSERT_EQ(rendered.numChannels(), 2);

        int unexpected = 0;
        for (int c = 0; c < 2; ++c)
            for (int n = 0; n < rendered.numSamples(); ++n)
            {
                const float y = rendered.channels[(size_t)c][(size_t)n];
                if (badPositions.count(n) == 0 && !(std::isfinite(y) && std::fabs(y) < 4.0f) &&
                    unexpected++ < 3)
                    ADD_FAILURE() << "channel " << c << ", sample " << n << ": " << y;
                // Without the wet path the output is the input, sample for sample.
                if (std::string(wetDry) == "0" && std::isfinite(input.channels[(size_t)c][(size_t)n]))
                    EXPECT_EQ(y, input.channels[(size_t)c][(size_t)n]) << c << ", " << n;
            }
        EXPECT_EQ(unexpected, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, HostRendersNonFiniteInput, testing::Values("vst3", "lv2"),
                         [](const auto& info) { return info.param; });
} // namespace

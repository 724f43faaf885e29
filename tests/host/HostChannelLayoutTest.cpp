// The channel layouts a DAW gets: stereo in, stereo out by default in both formats, mono in where the
// host asks for it (VST3), and the dry path carrying each input channel unchanged.
#include "HostInfo.h"
#include "HostRunner.h"
#include "ScratchDirectory.h"
#include "TestPlugins.h"
#include "TestSignals.h"
#include "TestWav.h"
#include "ToneAnalysis.h"

#include <gtest/gtest.h>

namespace
{
class HostChannelLayouts : public testing::TestWithParam<std::string>
{
};

TEST_P(HostChannelLayouts, DefaultIsStereoInStereoOut)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    const auto run = HostRunner::run({"info", "--format", GetParam()});
    ASSERT_TRUE(run.succeeded()) << run.err;
    EXPECT_EQ(HostInfo::parse(run.out).field("default layout"), "2 in, 2 out");
}

// At 0 % mix the output is the dry input: a stereo file with a different tone on each side comes out
// as it went in, and a mono file comes out on both sides. The host asks for the file's channel count;
// the VST3 grants mono in, the LV2 has stereo ports only and gets the mono file on both.
TEST_P(HostChannelLayouts, DryPathCarriesEachInputChannelUnchanged)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    struct Case
    {
        TestAudio input;
        const char* layout;
    };
    const Case cases[] = {
        {TestSignals::sines({1000.0, 500.0}, {0.5, 0.3}, 9600), "2 in, 2 out"},
        {TestSignals::sines({1000.0}, {0.5}, 9600), GetParam() == "vst3" ? "1 in, 2 out" : "2 in, 2 out"},
    };

    ScratchDirectory scratch;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.input.numChannels());
        const auto input = scratch.file("in.wav"), output = scratch.file("out.wav");
        TestWav::write(input, c.input);
        const auto run = HostRunner::run(
            {"render", "--format", GetParam(), "--in", input, "--out", output, "--param", "wetDry=0"});
        ASSERT_TRUE(run.succeeded()) << run.err;
        EXPECT_NE(run.out.find(c.layout), std::string::npos) << run.out;

        const auto rendered = TestWav::read(output);
        ASSERT_EQ(rendered.numChannels(), 2);
        const auto& right = c.input.channels[c.input.numChannels() == 2 ? 1 : 0];
        EXPECT_EQ(ToneAnalysis::maxDifference(rendered.channels[0], c.input.channels[0]), 0.0);
        EXPECT_EQ(ToneAnalysis::maxDifference(rendered.channels[1], right), 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, HostChannelLayouts, testing::Values("vst3", "lv2"),
                         [](const auto& info) { return info.param; });
} // namespace

// Saved state travels through each format's own wrapper: what render saves, info restores.
#include "HostInfo.h"
#include "HostRunner.h"
#include "ScratchDirectory.h"
#include "TestPlugins.h"
#include "TestSignals.h"
#include "TestWav.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
struct Setting
{
    const char* id;
    double value;
};

// Every value differs from its default; sync is choice 6 ("1/4") as 6 / 23, stereo is mono output.
const Setting settings[] = {{"wetDry", 0.25},  {"shift", 0.8154787}, {"delay", 0.3},   {"sync", 6.0 / 23.0},
                            {"feedback", 0.2}, {"lowCut", 0.1},      {"highCut", 0.7}, {"stereo", 0.0}};

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.9g", value);
    return text;
}

class HostRoundTripsState : public testing::TestWithParam<std::string>
{
};

TEST_P(HostRoundTripsState, RestoresEveryParameterThatRenderSaved)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    ScratchDirectory scratch;
    const auto input = scratch.file("in.wav");
    const auto state = scratch.file("state.bin");
    TestWav::write(input, TestSignals::sines({440.0}, {0.5}, 4800));

    std::vector<std::string> renderArguments = {
        "render",      "--format", GetParam(), "--in", input, "--out", scratch.file("out.wav"),
        "--state-out", state};

    for (const auto& setting : settings)
        renderArguments.insert(renderArguments.end(),
                               {"--param", std::string(setting.id) + "=" + number(setting.value)});

    const auto rendered = HostRunner::run(renderArguments);
    ASSERT_TRUE(rendered.succeeded()) << rendered.err;

    const auto restored = HostRunner::run({"info", "--format", GetParam(), "--state-in", state});
    ASSERT_TRUE(restored.succeeded()) << restored.err;
    const auto info = HostInfo::parse(restored.out);

    for (const auto& setting : settings)
    {
        SCOPED_TRACE(setting.id);
        const auto* parameter = info.parameter(setting.id);
        ASSERT_NE(parameter, nullptr);
        EXPECT_NEAR(parameter->value, setting.value, 1.0e-7);
    }
}

// States that are not the plug-in's own, handed to the plug-in inside well-formed state files of the
// host, are in HostPluginStateTest.cpp.

INSTANTIATE_TEST_SUITE_P(Formats, HostRoundTripsState, testing::Values("vst3", "lv2"),
                         [](const auto& info) { return info.param; });
} // namespace

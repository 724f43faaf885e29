// The host loads this build's VST3 and LV2 the way a DAW does and reports what the wrappers publish.
#include "HostInfo.h"
#include "HostRunner.h"
#include "TestPlugins.h"

#include <gtest/gtest.h>

namespace
{
struct ExpectedParameter
{
    const char* id;
    double defaultValue;
    const char* defaultText;
};

const ExpectedParameter expectedParameters[] = {
    {"wetDry", 0.5, "50.0 %"},
    {"shift", 0.500074983, "0.00 Hz"},
    {"delay", 0.000990009867, "0.01 ms"},
    {"sync", 0.0, "0.00"},
    {"feedback", 0.5, "50.00 %"},
    {"lowCut", 0.0604026839, "200 Hz"},
    {"highCut", 0.331103683, "5000 Hz"},
    {"stereo", 1.0, "stereo"},
};

// VST3 passes the values as doubles; LV2 takes its defaults from the plug-in's Turtle description,
// which holds six significant digits.
double valueToleranceFor(const std::string& format)
{
    return format == "vst3" ? 1.0e-7 : 1.0e-6;
}

HostInfo infoFor(const std::vector<std::string>& arguments)
{
    const auto run = HostRunner::run(arguments);
    EXPECT_TRUE(run.succeeded()) << TestPlugins::join(arguments) << "\n" << run.err;
    return HostInfo::parse(run.out);
}

class HostLoadsOurPlugin : public testing::TestWithParam<std::string>
{
};

TEST_P(HostLoadsOurPlugin, ReportsTheIdentityChannelLayoutsAndHostBypass)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    auto arguments = TestPlugins::ours(GetParam());
    arguments.insert(arguments.begin(), "info");
    const auto info = infoFor(arguments);

    EXPECT_EQ(info.field("name"), "TarnwickSkewtide");
    EXPECT_EQ(info.field("maker"), "Tarnwick DSP, LLC");
    EXPECT_EQ(info.field("format"), GetParam() == "vst3" ? "VST3" : "LV2");
    // JUCE's LV2 wrapper publishes fixed ports: those of the first channel configuration only.
    // LV2 publishes one fixed layout: the stereo one.
    EXPECT_EQ(info.field("layouts"), GetParam() == "vst3" ? "1 in, 2 out; 2 in, 2 out" : "2 in, 2 out");
    EXPECT_EQ(info.field("latency"), "0");
    EXPECT_NE(info.field("bypass"), "none");
    EXPECT_NE(info.field("bypass"), "");

    // The VST3 wrapper publishes the version; LV2 descriptions carry none.
    if (GetParam() == "vst3")
    {
        EXPECT_EQ(info.field("version"), "1.0.5");
    }
}

TEST_P(HostLoadsOurPlugin, ListsTheEightParametersByIdWithTheirDefaults)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    auto arguments = TestPlugins::ours(GetParam());
    arguments.insert(arguments.begin(), "info");
    const auto info = infoFor(arguments);

    // The wrapper's own bypass makes a ninth parameter, first in LV2 and last in VST3.
    EXPECT_EQ(info.parameters.size(), 9u);

    for (const auto& expected : expectedParameters)
    {
        SCOPED_TRACE(expected.id);
        const auto* parameter = info.parameter(expected.id);
        ASSERT_NE(parameter, nullptr);
        EXPECT_NEAR(parameter->defaultValue, expected.defaultValue, valueToleranceFor(GetParam()));
        EXPECT_NEAR(parameter->value, expected.defaultValue, valueToleranceFor(GetParam()));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, HostLoadsOurPlugin, testing::Values("vst3", "lv2"),
                         [](const auto& info) { return info.param; });

// VST3 asks the plug-in for the text of a value; JUCE's LV2 hosting formats the number itself, so
// only the VST3 shows the plug-in's own texts.
TEST(HostLoadsOurVst3, ShowsThePluginsOwnTextsOfTheDefaults)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    const auto info = infoFor({"info", "--format", "vst3"});

    for (const auto& expected : expectedParameters)
    {
        SCOPED_TRACE(expected.id);
        const auto* parameter = info.parameter(expected.id);
        ASSERT_NE(parameter, nullptr);
        EXPECT_EQ(parameter->text, expected.defaultText);
    }
}

TEST(HostLoadsOurVst3, IsTheDefaultWhenNoPluginIsNamed)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    const auto info = infoFor({"info"});
    EXPECT_EQ(info.field("format"), "VST3");
    EXPECT_EQ(info.field("name"), "TarnwickSkewtide");
}
} // namespace

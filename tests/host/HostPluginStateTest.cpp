// The plug-in's saved state is untrusted input. Any bytes, handed to the built VST3 and LV2 inside the
// host's state files, restore or are ignored, and never crash the host.
#include "HostInfo.h"
#include "HostRunner.h"
#include "HostileStateShapes.h"
#include "ParallelRuns.h"
#include "PluginStateFiles.h"
#include "ScratchDirectory.h"
#include "TestPlugins.h"
#include "TestSignals.h"
#include "TestWav.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double defaultWetDry = 0.5, defaultDelay = 0.000990009867;

/** A state file the host wrote for the format, at the defaults or with the given --param settings. */
std::string hostWrittenState(const ScratchDirectory& scratch, const std::string& format,
                             const std::vector<std::string>& settings = {})
{
    const auto input = scratch.file("in.wav");
    const auto state = scratch.file("written-" + format + ".state");
    TestWav::write(input, TestSignals::sines({440.0}, {0.5}, 480));

    std::vector<std::string> arguments = {
        "render", "--format", format, "--in", input, "--out", scratch.file("out.wav"), "--state-out", state};
    arguments.insert(arguments.end(), settings.begin(), settings.end());
    const auto run = HostRunner::run(arguments);
    EXPECT_TRUE(run.succeeded()) << run.err;
    return state;
}

/** Restores a state file through info; the run, and the parameters it reports. */
HostRun restore(const std::string& format, const std::string& stateFile)
{
    return HostRunner::run({"info", "--format", format, "--state-in", stateFile});
}

std::vector<uint8_t> bytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

class HostFeedsPluginStates : public testing::TestWithParam<std::string>
{
};

// Every hostile shape at a megabyte, and bytes that are no saved state at all, through both formats.
TEST_P(HostFeedsPluginStates, HostileStatesRestoreOrChangeNothingAndNeverCrash)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    ScratchDirectory scratch;
    const auto written = hostWrittenState(scratch, GetParam());

    struct Case
    {
        std::string name;
        std::vector<uint8_t> pluginState;
        double wetDry; // what the plug-in holds afterwards
    };
    std::vector<Case> cases = {
        {"NotASavedState", bytesOf("this is no saved state of any plug-in"), defaultWetDry}};
    for (const auto& shape : hostileStateShapes())
        cases.push_back(
            {shape.name, settingsBlob(shape.document(1 << 20)), shape.wetDryMix.value_or(defaultWetDry)});

    std::vector<std::string> failures(cases.size());
    runInParallel(cases.size(),
                  [&](size_t i, unsigned)
                  {
                      const auto state = scratch.file(cases[i].name + ".state");
                      PluginStateFiles::write(state, GetParam(), cases[i].pluginState, written);
                      const auto run = restore(GetParam(), state);
                      const auto info = HostInfo::parse(run.out);
                      if (!run.succeeded())
                          failures[i] = "signal " + std::to_string(run.signal) + ", exit " +
                                        std::to_string(run.exitCode) + ": " + run.err.substr(0, 300);
                      else if (info.parameter("wetDry") == nullptr || info.parameter("delay") == nullptr)
                          failures[i] = "no wetDry or delay parameter in: " + run.out.substr(0, 300);
                      else if (std::abs(info.parameter("wetDry")->value - cases[i].wetDry) > 1.0e-6 ||
                               std::abs(info.parameter("delay")->value - defaultDelay) > 1.0e-6)
                          failures[i] = "wetDry " + std::to_string(info.parameter("wetDry")->value) +
                                        ", delay " + std::to_string(info.parameter("delay")->value);
                  });

    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(failures[i], "") << cases[i].name;
}

INSTANTIATE_TEST_SUITE_P(Formats, HostFeedsPluginStates, testing::Values("vst3", "lv2"),
                         [](const auto& info) { return info.param; });

// What the framework's VST3 wrapper of earlier builds appended to the plug-in's state: eight zero
// bytes, its private data (a value tree holding the bypass, off), the data's 64-bit length, a marker.
const std::vector<uint8_t> earlierWrapperTrailer = []
{
    const std::string hex = "0000000000000000"                                           // zeros
                            "4a55434550726976617465446174610001014279706173730001010300" // private data
                            "1d00000000000000"                                           // its length
                            "4a5543455072697661746544617461";                            // marker
    std::vector<uint8_t> trailer;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        trailer.push_back((uint8_t)std::stoi(hex.substr(i, 2), nullptr, 16));
    return trailer;
}();

/** The plug-in's own blob at the start of a VST3 component state: magic, length, text and zero byte. */
std::vector<uint8_t> settingsBlobAtTheStart(const std::vector<uint8_t>& componentState)
{
    const auto length = (size_t)componentState[4] | (size_t)componentState[5] << 8 |
                        (size_t)componentState[6] << 16 | (size_t)componentState[7] << 24;
    return {componentState.begin(), componentState.begin() + (long)(8 + length + 1)};
}

TEST(HostVst3State, StatesInTheEarlierWrappersLayoutStillRestore)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    ASSERT_EQ(earlierWrapperTrailer.size(), 60u);
    ScratchDirectory scratch;
    const auto written = hostWrittenState(
        scratch, "vst3", {"--param", "wetDry=0.25", "--param", "delay=0.3", "--param", "stereo=0"});

    auto earlier = settingsBlobAtTheStart(PluginStateFiles::pluginState(written, "vst3"));
    earlier.insert(earlier.end(), earlierWrapperTrailer.begin(), earlierWrapperTrailer.end());
    const auto state = scratch.file("earlier.state");
    PluginStateFiles::write(state, "vst3", earlier, written);

    const auto run = restore("vst3", state);
    ASSERT_TRUE(run.succeeded()) << run.err;
    const auto info = HostInfo::parse(run.out);
    EXPECT_NEAR(info.parameter("wetDry")->value, 0.25, 1.0e-7);
    EXPECT_NEAR(info.parameter("delay")->value, 0.3, 1.0e-7);
    EXPECT_NEAR(info.parameter("stereo")->value, 0.0, 1.0e-7);
}

// The framework's wrapper subtracts the length it finds near the end of a state without checking it;
// its private data is read only where the processor supplies no bypass of its own.
TEST(HostVst3State, EverySingleByteFlipOfASavedStateLoadsWithoutACrash)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    ScratchDirectory scratch;
    const auto written = hostWrittenState(scratch, "vst3");
    const auto current = PluginStateFiles::pluginState(written, "vst3");
    const auto earlier = [&]
    {
        auto bytes = settingsBlobAtTheStart(current);
        bytes.insert(bytes.end(), earlierWrapperTrailer.begin(), earlierWrapperTrailer.end());
        return bytes;
    }();

    struct Flip
    {
        const std::vector<uint8_t>* state;
        size_t position;
        uint8_t mask;
    };
    std::vector<Flip> flips;
    for (const std::vector<uint8_t>* state : {&current, &earlier})
        for (size_t position = 0; position < state->size(); ++position)
            for (uint8_t mask : {0x01, 0x80, 0xff})
                flips.push_back({state, position, mask});

    std::vector<std::string> failures(flips.size());
    runInParallel(flips.size(),
                  [&](size_t i, unsigned worker)
                  {
                      const auto file = scratch.file("flipped-" + std::to_string(worker) + ".state");
                      auto bytes = *flips[i].state;
                      bytes[flips[i].position] ^= flips[i].mask;
                      PluginStateFiles::write(file, "vst3", bytes, written);
                      const auto run = restore("vst3", file);
                      if (!run.succeeded())
                          failures[i] = "signal " + std::to_string(run.signal) + ", exit " +
                                        std::to_string(run.exitCode) + ": " + run.err;
                  });

    int failed = 0;
    for (size_t i = 0; i < flips.size(); ++i)
        if (!failures[i].empty() && failed++ < 5)
            ADD_FAILURE() << (flips[i].state == &current ? "current" : "earlier") << " layout, byte "
                          << flips[i].position << " ^ " << (int)flips[i].mask << ": " << failures[i];
    EXPECT_EQ(failed, 0) << "of " << flips.size() << " flipped states";
}
} // namespace

// The same host loads Debian's swh-lv2 Bode frequency shifter, a plug-in nobody here wrote: a check of
// the host itself, independent of this project's plug-in.
#include "HostInfo.h"
#include "HostRunner.h"
#include "ScratchDirectory.h"
#include "TestPlugins.h"
#include "TestSignals.h"
#include "TestWav.h"
#include "ToneAnalysis.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// The rate the test signals are made with; the lengths and frequencies below are only right if
// rendering and analysis use the same one.
constexpr double rate = TestSignals::sampleRate;

TEST(HostLoadsTheBodeShifter, ByUriAndByBundlePathWithItsControlAndLayout)
{
    SKIP_UNLESS_BODE_IS_INSTALLED();

    // The same plug-in by its URI and by its bundle directory. Both must report the URI as
    // identifier, so the second pass also shows that a path is resolved to the plug-in inside.
    for (const auto& location :
         {std::string(TestPlugins::bodeUri), std::string("/usr/lib/lv2/bode_shifter-swh.lv2")})
    {
        SCOPED_TRACE(location);
        const auto run = HostRunner::run({"info", "--plugin", location});
        ASSERT_TRUE(run.succeeded()) << run.err;
        const auto info = HostInfo::parse(run.out);

        EXPECT_EQ(info.field("name"), "Bode frequency shifter");
        EXPECT_EQ(info.field("format"), "LV2");
        EXPECT_EQ(info.field("identifier"), TestPlugins::bodeUri);
        EXPECT_EQ(info.field("layouts"), "1 in, 2 out");
        EXPECT_EQ(info.field("bypass"), "none");
        // ASSERT, since the next two lines index the first parameter and an empty list would make
        // that undefined.
        ASSERT_EQ(info.parameters.size(), 1u);
        EXPECT_EQ(info.parameters[0].id, "shift");
        EXPECT_EQ(info.parameters[0].name, "Frequency shift");
    }
}

// Checks the sound against plain arithmetic: a shift of 0.02 * 5000 = 100 Hz moves 1000 Hz to 900
// on one output and to 1100 on the other.
TEST(HostLoadsTheBodeShifter, RendersA1000HzSineTo900HzDownAnd1100HzUp)
{
    SKIP_UNLESS_BODE_IS_INSTALLED();
    ScratchDirectory scratch;
    const auto input = scratch.file("sine.wav");
    const auto output = scratch.file("out.wav");
    const int length = (int)(1.5 * rate);
    TestWav::write(input, TestSignals::sines({1000.0}, {0.5}, length));

    // The shift control runs from 0 to 5000 Hz: 100 Hz is 0.02 of it.
    const auto run = HostRunner::run({"render", "--plugin", TestPlugins::bodeUri, "--in", input, "--out",
                                      output, "--param", "shift=0.02"});
    ASSERT_TRUE(run.succeeded()) << run.err;
    const auto out = TestWav::read(output);
    // These two asserts guard the analysis below, which reads channel 1 and samples up to the very
    // end of the output.
    ASSERT_EQ(out.numChannels(), 2);
    ASSERT_EQ(out.numSamples(), length);

    // Its outputs are "Down out" and "Up out", in this order.
    const int start = (int)(0.5 * rate), window = (int)rate;
    // The search range of 700 to 1300 Hz holds both expected tones and the 1000 Hz input, so
    // swapped outputs or an unshifted signal are found as peaks and miss the 1 Hz tolerance by
    // far.
    EXPECT_NEAR(ToneAnalysis::peakFrequency(out.channels[0], start, window, 700.0, 1300.0, 1.0, rate), 900.0,
                1.0);
    EXPECT_NEAR(ToneAnalysis::peakFrequency(out.channels[1], start, window, 700.0, 1300.0, 1.0, rate), 1100.0,
                1.0);
    // A peak search finds some maximum even in a nearly silent channel, so the tones must also
    // have a real level.
    EXPECT_GT(ToneAnalysis::amplitudeAt(out.channels[0], start, window, 900.0, rate), 0.1);
    EXPECT_GT(ToneAnalysis::amplitudeAt(out.channels[1], start, window, 1100.0, rate), 0.1);
}

TEST(HostLoadsTheBodeShifter, RefusesABypassItDoesNotOffer)
{
    SKIP_UNLESS_BODE_IS_INSTALLED();
    ScratchDirectory scratch;
    const auto run = HostRunner::run(
        {"render", "--plugin", TestPlugins::bodeUri, "--bypass", "--out", scratch.file("out.wav")});
    // Signal 0 together with a non-zero exit tells an orderly refusal from a crash.
    EXPECT_EQ(run.signal, 0);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("offers no host bypass"), std::string::npos) << run.err;
    // A refused render must leave nothing behind, not even an empty out.wav.
    EXPECT_EQ(scratch.listing(), "");
}

// bench puts several plug-ins through one harness in one run: one row per plug-in, in order.
TEST(HostBenchmarks, OurLv2AndVst3BesideTheBodeShifterInOneRun)
{
    SKIP_UNLESS_BODE_IS_INSTALLED();
    std::vector<std::string> arguments = {"bench", "--seconds", "0.05"};

    // Without this build's plug-in the test still runs, with the Bode shifter's row alone. The
    // order in which plug-ins are added here is the row order checked at the end.
    if (TestPlugins::ourPluginIsBuilt())
        arguments.insert(arguments.end(), {"--format", "lv2", "--format", "vst3"});

    arguments.insert(arguments.end(), {"--plugin", TestPlugins::bodeUri});
    const auto run = HostRunner::run(arguments);
    ASSERT_TRUE(run.succeeded()) << run.err;

    std::vector<std::string> labels;
    std::istringstream lines(run.out);
    std::string line;

    while (std::getline(lines, line))
    {
        const auto tab = line.find('\t');

        // Keeps only the result rows. rfind with position 0 matches at the start of the line only,
        // so these are prefix tests for the title and the column header; a line without a tab is
        // no row either.
        if (line.rfind("bench:", 0) == 0 || line.rfind("plug-in\t", 0) == 0 || tab == std::string::npos)
            continue;

        labels.push_back(line.substr(0, tab));
        double nanoseconds = 0.0, factor = 0.0;
        // Skips the label and the second column: the search from tab + 1 finds the second tab, and
        // the numbers start after it. In a row without a second tab, npos + 1 wraps to 0, so the
        // label is read as a number, which fails and leaves both values at 0 for the checks below
        // to reject.
        std::istringstream fields(line.substr(line.find('\t', tab + 1) + 1));
        fields >> nanoseconds >> factor;
        EXPECT_GT(nanoseconds, 0.0) << line;
        EXPECT_GT(factor, 0.0) << line;
    }

    std::vector<std::string> expected;

    if (TestPlugins::ourPluginIsBuilt())
        expected = {"TarnwickSkewtide (LV2)", "TarnwickSkewtide (VST3)"};

    expected.push_back("Bode frequency shifter (LV2)");
    // Compares whole lists, so a missing, extra or reordered row fails.
    EXPECT_EQ(labels, expected) << run.out;
}
} // namespace

// Bad input of every kind ends in one line on stderr and a non-zero exit: no crash, and no output
// file written or half-written.
#include "HostRunner.h"
#include "ScratchDirectory.h"
#include "TestPlugins.h"
#include "TestSignals.h"
#include "TestWav.h"
#include "WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>

namespace
{
// One command line that the host must refuse, with the message that shows it was refused for the
// right reason.
struct BadInputCase
{
    // Also becomes the end of the test's name, so it must be unique in the table and use only
    // characters GoogleTest accepts there: letters, digits and underscores.
    const char* name;
    // {plugin} and {lv2Plugin} must each be a whole argument, because one can expand to several;
    // the others may stand inside a longer argument, as in "{dir}/missing.wav".
    std::vector<std::string> arguments; // {in}, {out}, {dir}, {text}, {threeChannels}, {fakeVst3}, {plugin},
                                        // {lv2Plugin}, {bodeBundle}, {bodeUri} expand
    const char* expectedError;          // a part of the message
};

// Each row should have a single fault, with the rest of the command line valid; otherwise another
// error could be reported first and the expected text would not be found.
const BadInputCase badInputCases[] = {
    {"MissingInputFile",
     {"render", "{plugin}", "--in", "{dir}/missing.wav", "--out", "{out}"},
     "input file not found"},
    {"InputThatIsNotAudio", {"render", "{plugin}", "--in", "{text}", "--out", "{out}"}, "cannot read audio"},
    {"InputWithThreeChannels",
     {"render", "{plugin}", "--in", "{threeChannels}", "--out", "{out}"},
     "mono or stereo"},
    {"UnknownParameterId",
     {"render", "{plugin}", "--in", "{in}", "--param", "nosuch=0.5", "--out", "{out}"},
     "unknown parameter id 'nosuch'"},
    {"UnknownParameterIdForText",
     {"render", "{plugin}", "--in", "{in}", "--text", "nosuch=5", "--out", "{out}"},
     "unknown parameter id 'nosuch'"},
    {"UnknownParameterIdInInfo",
     {"info", "{plugin}", "--param", "nosuch=0.5"},
     "unknown parameter id 'nosuch'"},
    {"ValueThatIsNotANumber",
     {"render", "{plugin}", "--param", "wetDry=abc", "--out", "{out}"},
     "not a number"},
    {"ValueWithTrailingText",
     {"render", "{plugin}", "--param", "wetDry=0.5x", "--out", "{out}"},
     "not a number"},
    {"ValueAboveOne", {"render", "{plugin}", "--param", "wetDry=1.5", "--out", "{out}"}, "out of range"},
    {"ValueNotANumberAtAll",
     {"render", "{plugin}", "--param", "wetDry=nan", "--out", "{out}"},
     "not a number"},
    {"SettingWithoutEquals",
     {"render", "{plugin}", "--param", "wetDry", "--out", "{out}"},
     "expects ID=VALUE"},
    {"BlockSizeZero", {"render", "{plugin}", "--block", "0", "--out", "{out}"}, "--block 0 is out of range"},
    {"BlockSizeTooLarge", {"render", "{plugin}", "--block", "65537", "--out", "{out}"}, "out of range"},
    {"BlockSizeFractional", {"render", "{plugin}", "--block", "2.5", "--out", "{out}"}, "out of range"},
    {"BlockSizeNotANumber", {"render", "{plugin}", "--block", "many", "--out", "{out}"}, "not a number"},
    {"TempoNotANumber", {"render", "{plugin}", "--tempo", "fast", "--out", "{out}"}, "not a number"},
    {"TempoZero", {"render", "{plugin}", "--tempo", "0", "--out", "{out}"}, "out of range"},
    {"PluginFileMissing",
     {"render", "--plugin", "{dir}/missing.vst3", "--out", "{out}"},
     "no such plug-in file"},
    {"PluginFileThatIsNoPlugin",
     {"render", "--plugin", "{text}", "--out", "{out}"},
     "not a VST3 bundle or LV2 bundle"},
    {"Vst3BundleThatDoesNotLoad", {"render", "--plugin", "{fakeVst3}", "--out", "{out}"}, "could not load"},
    {"Lv2UriNotInstalled",
     {"render", "--plugin", "http://example.org/no-such-plugin", "--out", "{out}"},
     "no LV2 plug-in with the URI"},
    {"UnknownFormat", {"render", "--format", "aax", "--out", "{out}"}, "--format must be vst3 or lv2"},
    {"StateFileMissing",
     {"render", "{plugin}", "--state-in", "{dir}/missing.state", "--out", "{out}"},
     "state file not found"},
    {"OutputFolderMissing",
     {"render", "{plugin}", "--in", "{in}", "--out", "{dir}/nowhere/out.wav"},
     "does not exist"},
    {"RenderWithoutOutput", {"render", "{plugin}", "--in", "{in}"}, "render needs --out"},
    {"OptionWithoutValue", {"render", "{plugin}", "--out"}, "needs a value"},
    {"UnknownOption",
     {"render", "{plugin}", "--loudness", "11", "--out", "{out}"},
     "unknown option '--loudness'"},
    {"OptionOfAnotherSubcommand", {"info", "{plugin}", "--out", "{out}"}, "does not apply to info"},
    {"TwoPluginsForRender",
     {"render", "--format", "vst3", "--format", "lv2", "--out", "{out}"},
     "takes one plug-in"},
    {"UnknownSubcommand", {"play", "{plugin}"}, "unknown subcommand 'play'"},
    {"TextForAnLv2",
     {"render", "{lv2Plugin}", "--text", "shift=+25", "--out", "{out}"},
     "--param shift=VALUE"},
    {"TextForAnLv2Bundle", // the Bode shifter is an LV2 whichever plug-ins are built
     {"render", "--plugin", "{bodeBundle}", "--text", "shift=5", "--out", "{out}"},
     "cannot parse its own texts"},
    {"TextForAnLv2Uri", {"info", "--plugin", "{bodeUri}", "--text", "shift=5"}, "cannot parse its own texts"},
    {"NoSubcommand", {}, "no subcommand"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadInputCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const BadInputCase& badCase, std::ostream* os)
{
    *os << badCase.name;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a replacement that contains the placeholder
    // is not expanded again. The placeholder must not be empty: an empty one matches everywhere
    // and the loop would never end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);

    return text;
}

// Holds no state; it only ties the table's row type to the test below, which builds its files anew
// for each row.
class HostRejectsBadInput : public testing::TestWithParam<BadInputCase>
{
};

// Fills a scratch directory with good and bad files, expands the row's placeholders to their
// paths, runs the host once and then checks the process, its message and the directory.
TEST_P(HostRejectsBadInput, WithOneLineOnStderrANonZeroExitAndNoOutputFile)
{
    ScratchDirectory scratch;
    const auto& badCase = GetParam();
    const std::string sentinel = "an earlier render, which a failed one must leave alone";
    // The output path already holds a file, so a host that opens its output before checking its
    // input is caught by the changed contents. The temporary stream is closed at the end of the
    // statement, before the host runs.
    std::ofstream(scratch.file("out.wav")) << sentinel;
    std::ofstream(scratch.file("notes.txt")) << "no audio here\n";
    TestWav::write(scratch.file("in.wav"), TestSignals::sines({440.0}, {0.5}, 4800));
    TestWav::write(scratch.file("three.wav"),
                   TestSignals::sines({440.0, 550.0, 660.0}, {0.5, 0.5, 0.5}, 4800));
    // Has the folder layout of a VST3 bundle with plain text in place of the shared library, so
    // that the case fails when the plug-in is loaded and not when its path is examined.
    std::filesystem::create_directories(scratch.file("fake.vst3/Contents/x86_64-linux"));
    std::ofstream(scratch.file("fake.vst3/Contents/x86_64-linux/fake.so")) << "not a shared object";
    // Taken after the last input is written and before the host runs, so that any difference later
    // comes from the host.
    const auto before = scratch.listing();

    // The plug-in for cases that need one to load: this build's VST3, or the Bode shifter without it; the
    // same for an LV2.
    const auto ours = TestPlugins::ourPluginIsBuilt();
    const auto plugin = ours ? TestPlugins::ours("vst3") : TestPlugins::bode();
    const auto lv2Plugin = ours ? TestPlugins::ours("lv2") : TestPlugins::bode();
    std::vector<std::string> arguments;

    for (const auto& argument : badCase.arguments)
    {
        if (argument == "{plugin}" || argument == "{lv2Plugin}")
        {
            // These stand for a list of arguments, which is spliced in as it is; the path
            // placeholders below replace text within one argument.
            const auto& chosen = argument == "{plugin}" ? plugin : lv2Plugin;
            arguments.insert(arguments.end(), chosen.begin(), chosen.end());
            continue;
        }

        auto expanded = replaceAll(argument, "{dir}", scratch.path());
        expanded = replaceAll(expanded, "{in}", scratch.file("in.wav"));
        expanded = replaceAll(expanded, "{out}", scratch.file("out.wav"));
        expanded = replaceAll(expanded, "{text}", scratch.file("notes.txt"));
        expanded = replaceAll(expanded, "{threeChannels}", scratch.file("three.wav"));
        expanded = replaceAll(expanded, "{fakeVst3}", scratch.file("fake.vst3"));
        expanded = replaceAll(expanded, "{bodeBundle}", "/usr/lib/lv2/bode_shifter-swh.lv2");
        expanded = replaceAll(expanded, "{bodeUri}", TestPlugins::bodeUri);
        arguments.push_back(expanded);
    }

    const auto run = HostRunner::run(arguments);
    // Placed before the checks so that each failure below also shows the expanded command line.
    SCOPED_TRACE(TestPlugins::join(arguments));

    // Checked apart from the exit code, so that a host ended by a signal is reported as a crash
    // and not mistaken for a refusal.
    EXPECT_EQ(run.signal, 0) << "the host crashed";
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find(badCase.expectedError), std::string::npos) << run.err;
    // Has to stop the test here. For empty output find gives npos, and size() - 1 wraps around to
    // the same value, so the one-line check below would pass with no message at all.
    ASSERT_FALSE(run.err.empty());
    // The first newline must be the last character. A second line fails this, and so does a
    // message without a newline at its end.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "not one line: " << run.err;
    EXPECT_EQ(readWholeFile(scratch.file("out.wav")), sentinel);
    // Catches files left beside the output, such as a partial render under another name, which the
    // sentinel check cannot see.
    EXPECT_EQ(scratch.listing(), before);
}

// The generator names each test after its row, so a single case can be picked with a filter, for
// example one that ends in BlockSizeZero.
INSTANTIATE_TEST_SUITE_P(Cases, HostRejectsBadInput, testing::ValuesIn(badInputCases),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace

// State files (--state-in) are untrusted: every state the host wrote loads again, and any damage to one,
// or a file of a hostile shape, ends in one error line and a non-zero exit, never in a crash of the
// format's own loader (lilv for LV2, JUCE's XML reader for VST3).
#include "HostRunner.h"
#include "HostileStateShapes.h"
#include "ParallelRuns.h"
#include "PluginStateFiles.h"
#include "ScratchDirectory.h"
#include "TestPlugins.h"
#include "TestSignals.h"
#include "TestWav.h"
#include "WholeFile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
/** What restoring one state file did: fine when the host succeeded quietly or refused with one line. */
std::string judge(const HostRun& run)
{
    // Success counts only with an empty error stream, so a run that exits well but prints
    // something does not pass here.
    if (run.succeeded() && run.err.empty())
        return {};

    if (run.failedWithOneErrorLine())
        return {};

    // The error text is cut to 300 characters, which keeps the report readable when a run prints a
    // lot. The signal and exit code come first, so they survive the cut.
    return "signal " + std::to_string(run.signal) + ", exit " + std::to_string(run.exitCode) + ": " +
           run.err.substr(0, 300);
}

/** Restores each of the states through info on several threads; returns the failures, by index. */
std::vector<std::string> restoreAll(const ScratchDirectory& scratch, const std::vector<std::string>& plugin,
                                    const std::vector<std::string>& states)
{
    // Sized before the threads start. Each item writes only its own element, so the workers need
    // no lock, but nothing may grow or shrink the vector while they run.
    std::vector<std::string> failures(states.size());
    runInParallel(states.size(),
                  [&](size_t i, unsigned worker)
                  {
                      // Named by worker, not by item: two threads never share a file, and the
                      // directory holds one file per thread instead of one per state. Each item
                      // overwrites the bytes of the worker's previous one.
                      const auto file = scratch.file("damaged-" + std::to_string(worker) + ".state");
                      // The stream is a temporary that closes at the end of this statement, so the
                      // bytes are in the file before the host opens it. In a named variable they
                      // could still sit in the buffer while the host runs.
                      std::ofstream(file, std::ios::binary) << states[i];
                      std::vector<std::string> arguments = {"info", "--state-in", file};
                      arguments.insert(arguments.end(), plugin.begin(), plugin.end());
                      failures[i] = judge(HostRunner::run(arguments));
                  });

    return failures;
}

// Reports the failures that restoreAll returned. labels must run parallel to failures, since the
// same index reads both.
void expectNoFailures(const std::vector<std::string>& failures, const std::vector<std::string>& labels)
{
    // Counts every failure but describes only the first five. The increment sits behind the
    // emptiness test, so passing states do not use up the limit: with 7 failures, five are
    // described and the last check reports 7.
    int failed = 0;

    for (size_t i = 0; i < failures.size(); ++i)
        if (!failures[i].empty() && failed++ < 5)
            ADD_FAILURE() << labels[i] << ": " << failures[i];

    EXPECT_EQ(failed, 0) << "of " << failures.size() << " state files";
}

// One plug-in under test: arguments are what selects it on the host's command line, and isOurs
// decides which skip condition SetUp applies.
struct Plugin
{
    const char* name;
    std::vector<std::string> arguments;
    bool isOurs;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Plugin. Without it a failing test would show the parameter as raw bytes.
void PrintTo(const Plugin& plugin, std::ostream* os)
{
    *os << plugin.name;
}

// The parameter is the plug-in, so each test below runs once for every entry of the Plugins
// instantiation.
class HostRestoresState : public testing::TestWithParam<Plugin>
{
protected:
    // A skip raised in SetUp also keeps the test body from running. The macros return from the
    // function they stand in, so they must be used here directly and not in a helper.
    void SetUp() override
    {
        if (GetParam().isOurs)
            SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
        else
            SKIP_UNLESS_BODE_IS_INSTALLED();
    }

    /** A state the host wrote for the plug-in, after a render with one setting changed. */
    std::string writtenState(const ScratchDirectory& scratch) const
    {
        // A short input is enough, 480 samples, because only the saved state matters and not the
        // sound.
        TestWav::write(scratch.file("in.wav"), TestSignals::sines({440.0}, {0.5}, 480));
        std::vector<std::string> arguments = {"render",
                                              "--in",
                                              scratch.file("in.wav"),
                                              "--out",
                                              scratch.file("out.wav"),
                                              "--state-out",
                                              scratch.file("written.state"),
                                              "--param",
                                              "shift=0.75"};
        arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
        const auto run = HostRunner::run(arguments);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns
        // a string. After a failed render the test goes on, which is why the callers first assert
        // that the state is not empty.
        EXPECT_TRUE(run.succeeded()) << run.err;
        return readWholeFile(scratch.file("written.state"));
    }
};

TEST_P(HostRestoresState, ThatItWroteItself)
{
    ScratchDirectory scratch;
    const auto state = writtenState(scratch);
    ASSERT_FALSE(state.empty());

    // Reads the file that writtenState left in the scratch directory, so the name here must match
    // the one given to --state-out there.
    std::vector<std::string> arguments = {"info", "--state-in", scratch.file("written.state")};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const auto run = HostRunner::run(arguments);
    ASSERT_TRUE(run.succeeded()) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("parameter\tshift\t"), std::string::npos);
    // 0.75 is exact in binary floating point, so it can be looked for as text without a tolerance.
    EXPECT_NE(run.out.find("\t0.75\t"), std::string::npos) << run.out;
}

TEST_P(HostRestoresState, CutToAnyLengthWithoutCrashing)
{
    ScratchDirectory scratch;
    const auto state = writtenState(scratch);
    ASSERT_FALSE(state.empty());
    std::vector<std::string> damaged, labels;

    // Starts at 1 and stops one short of the full size, so neither an empty file nor the undamaged
    // state is among the cases. A state of 4 bytes gives the lengths 1, 2 and 3.
    for (size_t length = 1; length < state.size(); ++length)
    {
        damaged.push_back(state.substr(0, length));
        labels.push_back("cut to " + std::to_string(length) + " bytes");
    }

    // A cut state may still load, for example when only trailing bytes are gone, so judge accepts
    // a quiet success as well as a refusal.
    expectNoFailures(restoreAll(scratch, GetParam().arguments, damaged), labels);
}

TEST_P(HostRestoresState, WithAnyByteFlippedWithoutCrashing)
{
    ScratchDirectory scratch;
    const auto state = writtenState(scratch);
    ASSERT_FALSE(state.empty());
    std::vector<std::string> damaged, labels;

    // Two damages per byte, hence two host runs for each byte of the state. Mask 0x01 gives a near
    // neighbour, turning '1' (0x31) into '0' (0x30), which often stays well-formed. Mask 0xff
    // inverts all bits and takes an ASCII byte out of ASCII: 0x31 becomes 0xce.
    for (size_t position = 0; position < state.size(); ++position)
        for (const auto mask : {0x01, 0xff})
        {
            auto flipped = state;
            flipped[position] = (char)(flipped[position] ^ mask);
            damaged.push_back(flipped);
            // The mask is printed in decimal, so 0xff at byte 12 reads "byte 12 ^ 255".
            labels.push_back("byte " + std::to_string(position) + " ^ " + std::to_string(mask));
        }

    expectNoFailures(restoreAll(scratch, GetParam().arguments, damaged), labels);
}

// The generator's names become part of the test names, so they must be unique and hold only
// letters and digits. The flag has to agree with the arguments beside it, or SetUp checks for the
// wrong plug-in.
INSTANTIATE_TEST_SUITE_P(Plugins, HostRestoresState,
                         testing::Values(Plugin{"OurVst3", TestPlugins::ours("vst3"), true},
                                         Plugin{"OurLv2", TestPlugins::ours("lv2"), true},
                                         Plugin{"BodeLv2", TestPlugins::bode(), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// One refused file: the bytes to write and a fragment the host's message must contain. bytes is a
// std::string so that it can hold zero bytes, which a C string would end at.
struct HostileState
{
    const char* name;
    const char* format; // vst3 or lv2
    std::string bytes;
    const char* expectedError; // a part of the message
};

void PrintTo(const HostileState& hostile, std::ostream* os)
{
    *os << hostile.name;
}

std::vector<HostileState> hostileStates()
{
    // Left open on purpose: the statement has no final dot, so a case goes on with "; property
    // value ." or closes it with ".". No case declares pset: or lv2:, yet only the one with
    // nowhere: expects a complaint about an undeclared prefix.
    const std::string preset = "<https://example.org/savedState> a pset:Preset ; lv2:appliesTo "
                               "<https://www.tarnwickdsp.com/plugins/TarnwickSkewtide> ";
    // Opens the root element only; each case that uses it has to add the closing VST3PluginState
    // tag itself.
    const std::string vst3Root = "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <VST3PluginState>";

    // Some cases rest on exact counts. Vst3LengthBeyondTheFile has 18 bytes of text behind an
    // 8-byte header, so keeping 20 bytes leaves 12 of the 18 declared. Vst3HugeDeclaredSize puts
    // 2000000000 before the dot, where the base64 form states its size, with three characters of
    // data after it. In Vst3NonAsciiByte the literal is split after \xe0, because the A that
    // follows would otherwise be read as another hex digit.
    return {
        // LV2: what lilv's loader trusts.
        {"Lv2StatementsWithoutPreset", "lv2", "<urn:x> a <urn:y> .\n", "names no pset:Preset"},
        {"Lv2CutInsideThePresetClass", "lv2", "<urn:s>\n\ta pset:Pr", "unexpected end of file"},
        {"Lv2DeeplyNestedBlankNodes", "lv2", preset + "; <urn:p> " + repeated("[ <urn:q> ", 200000) + " .",
         "a blank node inside a blank node"},
        {"Lv2DeeplyNestedCollections", "lv2", preset + "; <urn:p> " + repeated("( ", 200000) + " .",
         "a collection"},
        {"Lv2LabelledBlankNodeCycle", "lv2", preset + "; state:state _:a . _:a <urn:k> _:a .",
         "a labelled blank node"},
        {"Lv2StateThatIsAStructuredAtom", "lv2", preset + "; state:state [ <urn:k> [ a atom:Vector ] ] .",
         "a blank node inside a blank node"},
        {"Lv2StateThatIsNoBlankNode", "lv2", preset + "; state:state <urn:elsewhere> .", "must be a [ ... ]"},
        {"Lv2PortWithoutSymbol", "lv2", preset + "; lv2:port [ pset:value 1.0 ] .",
         "does not name its symbol"},
        {"Lv2PortWithTwoSymbols", "lv2",
         preset + "; lv2:port [ lv2:symbol \"a\" ; lv2:symbol \"b\" ; pset:value 1.0 ] .",
         "does not name its symbol once"},
        {"Lv2SixtyFivePrefixes", "lv2",
         [&]
         {
             // One prefix more than the limit of 64 in the expected message: the loop declares p0
             // to p64. The lambda is called on the spot, which lets a loop stand inside the
             // initializer list.
             std::string prefixes;
             for (int i = 0; i < 65; ++i)
                 prefixes += "@prefix p" + std::to_string(i) + ": <urn:p" + std::to_string(i) + "#> .\n";
             return prefixes + preset + ".";
         }(),
         "declares more than 64 prefixes"},
        {"Lv2UndeclaredPrefix", "lv2", preset + "; nowhere:thing 1 .", "undeclared prefix"},
        {"Lv2IriWithoutScheme", "lv2", preset + ". <relative> a pset:Preset .", "has no scheme"},
        {"Lv2BaseThatRedefinesNames", "lv2",
         "@base <http://lv2plug.in/ns/ext/presets> .\n<urn:s> a <#Preset> .", "declares a base IRI"},
        {"Lv2TwoPresets", "lv2", preset + ". <urn:t> a pset:Preset .", "more than one pset:Preset"},
        {"Lv2StateOfAnotherPlugin", "lv2",
         "<urn:s> a pset:Preset ; lv2:appliesTo <http://plugin.org.uk/swh-plugins/bodeShifter> .",
         "not of https://www.tarnwickdsp.com/plugins/TarnwickSkewtide"},
        {"Lv2ZeroByte", "lv2", preset + std::string(1, '\0') + ".", "zero byte"},
        {"Lv2InvalidUtf8", "lv2", preset + "; rdfs:label \"\xff\xfe\" .", "cannot be restored"},
        // VST3: what JUCE's XML reader and base64 decoder trust.
        {"Vst3RecursiveEntity", "vst3",
         PluginStateFiles::binaryXml(
             "<!DOCTYPE x [<!ENTITY a \"&&a;\">]><VST3PluginState><IComponent>&a;</IComponent>"
             "</VST3PluginState>"),
         "document type"},
        {"Vst3EntityInAnAttribute", "vst3",
         PluginStateFiles::binaryXml("<!DOCTYPE x [<!ENTITY a \"&&a;\">]><VST3PluginState x=\"&a;\"/>"),
         "document type"},
        {"Vst3DeeplyNestedElements", "vst3",
         PluginStateFiles::binaryXml("<VST3PluginState>" + repeated("<a>", 100000) +
                                     repeated("</a>", 100000) + "</VST3PluginState>"),
         "something other than IComponent"},
        {"Vst3ChildWithMarkup", "vst3",
         PluginStateFiles::binaryXml(vst3Root + "<IComponent><a/></IComponent></VST3PluginState>"),
         "holds markup"},
        {"Vst3HugeDeclaredSize", "vst3",
         PluginStateFiles::binaryXml(vst3Root + "<IComponent>2000000000.ABC</IComponent></VST3PluginState>"),
         "declares 2000000000 bytes"},
        {"Vst3NegativeSize", "vst3",
         PluginStateFiles::binaryXml(vst3Root + "<IComponent>-5.ABC</IComponent></VST3PluginState>"),
         "JUCE's base64"},
        {"Vst3ElementTwice", "vst3",
         PluginStateFiles::binaryXml(
             vst3Root + "<IComponent>0.</IComponent><IComponent>0.</IComponent></VST3PluginState>"),
         "an element twice"},
        {"Vst3OtherRoot", "vst3", PluginStateFiles::binaryXml("<Other/>"),
         "root element is not VST3PluginState"},
        {"Vst3WrongMagic", "vst3", "VC3!" + PluginStateFiles::binaryXml("<VST3PluginState/>").substr(4),
         "not a saved VST3 state"},
        {"Vst3LengthBeyondTheFile", "vst3", PluginStateFiles::binaryXml("<VST3PluginState/>").substr(0, 20),
         "declares 18 bytes"},
        {"Vst3NonAsciiByte", "vst3",
         PluginStateFiles::binaryXml(vst3Root + "<IComponent>1.\xe0"
                                                "A</IComponent></VST3PluginState>"),
         "byte 0xe0"},
        {"Vst3TrailingText", "vst3", PluginStateFiles::binaryXml("<VST3PluginState/>junk"), "text follows"},
    };
}

// Has no SetUp, so the test body does the skip check itself.
class HostRefusesHostileState : public testing::TestWithParam<HostileState>
{
};

TEST_P(HostRefusesHostileState, WithOneLineNamingWhatIsWrong)
{
    // Comes before the scratch directory, so a skipped case creates nothing on disk.
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    const auto& hostile = GetParam();
    ScratchDirectory scratch;
    const auto file = scratch.file("hostile.state");
    std::ofstream(file, std::ios::binary) << hostile.bytes;

    // Passes --format without a separate --plugin argument, so the case runs against this build's
    // plug-in in the format the state claims to be.
    const auto run = HostRunner::run({"info", "--format", hostile.format, "--state-in", file});
    // Stricter than judge: here a file that loads is a failure too.
    EXPECT_TRUE(run.failedWithOneErrorLine())
        << "exit " << run.exitCode << ", signal " << run.signal << ": " << run.err.substr(0, 300);
    // The message must name the right cause. Without this check a case could pass because the host
    // refused the file for some unrelated reason.
    EXPECT_NE(run.err.find(hostile.expectedError), std::string::npos) << run.err.substr(0, 300);
}

// hostileStates() builds all the states, the large nested ones included, when the tests are
// registered, and so even in a build where each case is then skipped.
INSTANTIATE_TEST_SUITE_P(Shapes, HostRefusesHostileState, testing::ValuesIn(hostileStates()),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace

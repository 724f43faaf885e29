// Restoring a state file takes time in proportion to its size, whatever it is full of: each shape of
// a large LV2 or VST3 state file is restored through the host at 1 MB and at 8 MB, and the larger
// may take about eight times as long, not the square of that. The host's own checks of the file run
// before the format's loader sees it, so both are timed, with the plug-in's restore behind them.
#include "GrowthCheck.h"
#include "HostRunner.h"
#include "HostileStateShapes.h"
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
constexpr size_t megabyte = 1 << 20;

// Numbered copies of a piece ("#" stands for the number) until they reach the length.
std::string numberedTo(const std::string& piece, size_t bytes)
{
    const auto mark = piece.find('#');
    std::string text;
    for (size_t i = 0; text.size() < bytes; ++i)
        text += piece.substr(0, mark) + std::to_string(i) + piece.substr(mark + 1);
    return text;
}

std::string insertedAfter(const std::string& text, const std::string& anchor, const std::string& insertion)
{
    const auto at = text.find(anchor);
    if (at == std::string::npos)
        throw std::runtime_error("the host's state file holds no " + anchor);
    return text.substr(0, at + anchor.size()) + insertion + text.substr(at + anchor.size());
}

// The VST3 state file's XML text, between its binary header and its terminating zero.
std::string xmlText(const std::string& vst3StateFile)
{
    return vst3StateFile.substr(8, vst3StateFile.size() - 9);
}

// A shape of the host's state file, made from one the host wrote (its template) at about a size.
struct FileShape
{
    const char* name;
    const char* format;
    bool restores; // or is refused with one error line
    std::string (*make)(const std::string& templateText, const std::string& templatePath, size_t bytes);
};

// The template with its plug-in state replaced by a large one that the plug-in reads whole: its
// settings element with white space inside the tag.
std::string withLargePluginState(const std::string& format, const std::string& templatePath, size_t bytes)
{
    const auto document = "<MYPLUGINSETTINGS" + repeatedTo(" ", bytes * 3 / 4) + "wetDryMix=\"0.25\"/>";
    const auto path = templatePath + ".large";
    PluginStateFiles::write(path, format, settingsBlob(document), templatePath); // base64 adds a third
    return readWholeFile(path);
}

const FileShape fileShapes[] = {
    {"Lv2ManyPorts", "lv2", true,
     [](const std::string& t, const std::string&, size_t n)
     { return insertedAfter(t, "\tlv2:port ", numberedTo("[ lv2:symbol \"p#\" ; pset:value 0.5 ] , ", n)); }},
    {"Lv2ManyStateProperties", "lv2", true,
     [](const std::string& t, const std::string&, size_t n)
     { return insertedAfter(t, "state:state [\n", numberedTo("\t\t<urn:key#> \"value\" ;\n", n)); }},
    {"Lv2ManyStatementsAboutOtherSubjects", "lv2", true,
     [](const std::string& t, const std::string&, size_t n)
     { return t + numberedTo("<urn:subject#> <urn:property> \"value\" .\n", n); }},
    {"Lv2ManyPrefixedNames", "lv2", true,
     [](const std::string& t, const std::string&, size_t n)
     { return t + numberedTo("<urn:subject#> rdfs:label \"value\" ; lv2:name \"n\" .\n", n); }},
    {"Lv2ManyPrefixDeclarations", "lv2", false,
     [](const std::string& t, const std::string&, size_t n)
     { return numberedTo("@prefix p#: <urn:prefix#> .\n", n) + t; }},
    {"Lv2OnePrefixDeclaredAgainAndAgain", "lv2", true,
     [](const std::string& t, const std::string&, size_t n)
     { return repeatedTo("@prefix p: <urn:prefix> .\n", n) + t; }},
    {"Lv2LongComment", "lv2", true,
     [](const std::string& t, const std::string&, size_t n)
     { return "# " + repeatedTo("comment ", n) + "\n" + t; }},
    {"Lv2LongLiteral", "lv2", true,
     [](const std::string& t, const std::string&, size_t n)
     { return t + "<urn:subject> rdfs:label \"\"\"" + repeatedTo("text \\\" ", n) + "\"\"\" .\n"; }},
    {"Lv2WhiteSpace", "lv2", true,
     [](const std::string& t, const std::string&, size_t n) { return repeatedTo(" \t\r\n", n) + t; }},
    {"Lv2LargePluginState", "lv2", true,
     [](const std::string&, const std::string& path, size_t n)
     { return withLargePluginState("lv2", path, n); }},
    {"Vst3WhiteSpaceAroundTheRoot", "vst3", true,
     [](const std::string& t, const std::string&, size_t n)
     {
         const auto space = repeatedTo(" \t\r\n", n / 2);
         return PluginStateFiles::binaryXml(insertedAfter(xmlText(t), "?>", space) + space);
     }},
    {"Vst3LongDeclaration", "vst3", true,
     [](const std::string& t, const std::string&, size_t n)
     {
         return PluginStateFiles::binaryXml(
             insertedAfter(xmlText(t), "<?xml version=\"1.0\"", repeatedTo(" ", n)));
     }},
    {"Vst3LargePluginState", "vst3", true,
     [](const std::string&, const std::string& path, size_t n)
     { return withLargePluginState("vst3", path, n); }},
};

void PrintTo(const FileShape& shape, std::ostream* os)
{
    *os << shape.name;
}

class HostStateFileGrowth : public testing::TestWithParam<FileShape>
{
};

TEST_P(HostStateFileGrowth, RestoreTimeGrowsLinearlyWithTheSize)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    const auto& shape = GetParam();
    ScratchDirectory scratch;
    const auto templatePath = scratch.file("written.state");
    TestWav::write(scratch.file("in.wav"), TestSignals::sines({440.0}, {0.5}, 480));
    ASSERT_TRUE(HostRunner::run({"render", "--format", shape.format, "--in", scratch.file("in.wav"), "--out",
                                 scratch.file("out.wav"), "--state-out", templatePath})
                    .succeeded());
    const auto templateText = readWholeFile(templatePath);

    const auto restoreAt = [&](size_t bytes)
    {
        const auto path = scratch.file(std::to_string(bytes) + ".state");
        const auto file = shape.make(templateText, templatePath, bytes);
        EXPECT_GE(file.size(), bytes);
        std::ofstream(path, std::ios::binary) << file;
        return [&shape, path]
        {
            const auto run = HostRunner::run({"info", "--format", shape.format, "--state-in", path});
            if (shape.restores)
                EXPECT_TRUE(run.succeeded() && run.err.empty()) << run.err.substr(0, 300);
            else
                EXPECT_TRUE(run.failedWithOneErrorLine()) << run.err.substr(0, 300);
        };
    };

    const auto check =
        GrowthCheck::measure(restoreAt(megabyte), restoreAt((size_t)GrowthCheck::sizeFactor * megabyte));
    EXPECT_TRUE(check.isLinear()) << "1 MB: " << check.smallSeconds << " s, 8 MB: " << check.largeSeconds
                                  << " s, " << check.growth() << " times as long";
    RecordProperty("seconds_1MB", std::to_string(check.smallSeconds));
    RecordProperty("seconds_8MB", std::to_string(check.largeSeconds));
    RecordProperty("growth", std::to_string(check.growth()));
}

INSTANTIATE_TEST_SUITE_P(Shapes, HostStateFileGrowth, testing::ValuesIn(fileShapes),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace

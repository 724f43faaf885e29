// Time to restore (or refuse) a saved state of about 1 MB in each of the shapes a damaged or hostile
// preset may take, through the processor's setStateInformation as a host calls it.
#include "TarnwickSkewtideJuce.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr size_t megabyte = 1 << 20;

std::vector<uint8_t> blobOf(const std::string& text)
{
    std::vector<uint8_t> blob;
    const auto put32 = [&](uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            blob.push_back((uint8_t)(value >> (8 * i)));
    };
    put32(0x21324356u);
    put32((uint32_t)text.size());
    blob.insert(blob.end(), text.begin(), text.end());
    blob.push_back(0);
    return blob;
}

// Repeats the piece until the text is about a megabyte long.
std::string fill(const std::string& piece)
{
    std::string text;
    text.reserve(megabyte + piece.size());
    while (text.size() < megabyte)
        text += piece;
    return text;
}

struct Shape
{
    const char* name;
    std::function<std::string()> text;
};

const Shape shapes[] = {
    {"WhiteSpaceInTheTag", [] { return "<MYPLUGINSETTINGS" + fill(" ") + "wetDryMix=\"0.7\"/>"; }},
    {"ManyAttributes",
     []
     {
         std::string text = "<MYPLUGINSETTINGS";
         for (int i = 0; text.size() < megabyte; ++i)
             text += " a" + std::to_string(i) + "=\"1\"";
         return text + " wetDryMix=\"0.7\"/>";
     }},
    {"AttributesInOtherLetterCase", [] { return "<MYPLUGINSETTINGS" + fill(" WETDRYMIXX=\"1\"") + "/>"; }},
    {"NestedChildrenClosed",
     []
     {
         const auto open = fill("<a>");
         return "<MYPLUGINSETTINGS wetDryMix=\"0.7\">" + open + fill("</a>").substr(0, open.size() / 3 * 4) +
                "</MYPLUGINSETTINGS>";
     }},
    {"NestedChildrenNeverClosed", [] { return "<MYPLUGINSETTINGS wetDryMix=\"0.7\">" + fill("<a>"); }},
    {"LongNumber", [] { return "<MYPLUGINSETTINGS wetDryMix=\"0." + fill("7") + "\"/>"; }},
    {"CharacterReferences", [] { return "<MYPLUGINSETTINGS wetDryMix=\"0.7" + fill("&#48;") + "\"/>"; }},
    {"LongComment", [] { return "<!--" + fill("-") + "--><MYPLUGINSETTINGS wetDryMix=\"0.7\"/>"; }},
    {"EntityDeclarations", []
     { return "<!DOCTYPE x [" + fill("<!ENTITY a \"&a;\">") + "]><MYPLUGINSETTINGS wetDryMix=\"&a;\"/>"; }},
};

void restoreShape(benchmark::State& state, const Shape& shape)
{
    const auto blob = blobOf(shape.text());
    TarnwickSkewtideJuce processor;

    for (auto _ : state)
        processor.setStateInformation(blob.data(), (int)blob.size());

    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)blob.size());
    state.counters["state_kB"] = (double)blob.size() / 1024.0;
}
} // namespace

int main(int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juceRuntime;

    for (const auto& shape : shapes)
        benchmark::RegisterBenchmark((std::string("StateRestore/") + shape.name).c_str(), restoreShape, shape)
            ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Any text typed into a value box, read for every parameter index. The first byte of an input
// chooses the output mode (whose suffix the stereo text drops) and an index outside 0..7;
// the rest is the text.
#include "FuzzSupport.h"
#include "TarnwickSkewtideJuce.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace
{
TarnwickSkewtideJuce& fuzzedProcessor()
{
    static TarnwickSkewtideJuce* const processor = new TarnwickSkewtideJuce();
    return *processor;
}

constexpr int outOfRangeIndices[] = {-1, numParams, INT_MIN, INT_MAX};

// A value box holds well-formed text: the bytes up to the first zero, decoded as UTF-8 with
// the framework's decoder, keeping only Unicode scalar values. String::fromUTF8 would keep
// overlong forms (C0 80 for a zero, C0 B5 for '5') as they are, and the framework's own string
// copies overrun their buffers on such text: that is tested through the state reader, which
// takes bytes from the host.
juce::String typedText(const uint8_t* bytes, size_t size)
{
    const std::string utf8(reinterpret_cast<const char*>(bytes),
                           (size_t)(std::find(bytes, bytes + size, 0) - bytes));
    std::vector<juce::juce_wchar> characters;
    for (juce::CharPointer_UTF8 p(utf8.c_str()); !p.isEmpty();)
    {
        const auto c = (juce::uint32)p.getAndAdvance();
        if (c == 0)
            break;
        if (c <= 0x10ffff && (c < 0xd800 || c > 0xdfff))
            characters.push_back((juce::juce_wchar)c);
    }
    characters.push_back(0);
    return juce::String(juce::CharPointer_UTF32(characters.data()));
}

void requireTypedValue(TarnwickSkewtideJuce& processor, int index, const juce::String& text)
{
    const float value = processor.textToNormalisedValue(index, text);
    requireInvariant(std::isfinite(value) && value >= 0.0f && value <= 1.0f,
                     "a typed value's normalised value is outside 0..1");
    // Sync and stereo are chosen from menus, and other indices have no parameter.
    if (index == syncParam || index == stereoParam || index < 0 || index >= numParams)
        requireInvariant(value == 0.0f, "typed text for a parameter without a value box is not 0");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    auto& processor = fuzzedProcessor();

    // Lower-case letters (bit 0x20) select mono, so readable seeds can choose either mode.
    const uint8_t selector = data[0];
    processor.setParameter(stereoParam, (selector & 0x20) != 0 ? 0.0f : 1.0f);
    processor.dispatchPendingMessages();

    const auto text = typedText(data + 1, size - 1);
    for (int index = 0; index < numParams; ++index)
        requireTypedValue(processor, index, text);
    requireTypedValue(processor, outOfRangeIndices[selector % std::size(outOfRangeIndices)], text);
    return 0;
}

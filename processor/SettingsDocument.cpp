#include "SettingsDocument.h"

#include "TarnwickSkewtideJuce.h"
#include "TarnwickSkewtideParameter.h"
#include "XmlRootElementReader.h"

#include <cfloat>
#include <cstring>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <string_view>

namespace
{
// Attribute names in parameter index order; the size attributes follow them.
const char* const parameterAttributes[numParams] = {"wetDryMix", "shift",  "delay",   "sync",
                                                    "feedback",  "lowCut", "highCut", "stereo"};
constexpr int widthAttribute = numParams;
constexpr int heightAttribute = numParams + 1;
constexpr int numReadAttributes = numParams + 2;

const char* attributeName(int i)
{
    return i < numParams ? parameterAttributes[i] : i == widthAttribute ? "uiWidth" : "uiHeight";
}

char toAsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? (char)(c + ('a' - 'A')) : c;
}

// Only ASCII letters fold: other characters must match exactly.
bool equalsIgnoringAsciiCase(std::string_view text, const char* name)
{
    const std::string_view expected(name);
    if (text.size() != expected.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (toAsciiLower(text[i]) != toAsciiLower(expected[i]))
            return false;
    return true;
}

// The text of the blob: the framework's binary form for XML is the magic, a length that must
// be above 0 as a signed number, then the text, cut to the data present and ended by the first
// zero byte. An empty view when the blob is not of that form or the text is not valid UTF-8.
std::string_view documentText(const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 8)
        return {};

    const auto* bytes = static_cast<const char*>(data);
    if (juce::ByteOrder::littleEndianInt(bytes) != SettingsDocument::magic)
        return {};

    const auto length = (juce::int32)juce::ByteOrder::littleEndianInt(bytes + 4);
    if (length <= 0)
        return {};

    const auto available = (size_t)juce::jmin(length, sizeInBytes - 8);
    const std::string_view text(bytes + 8, available);
    return text.substr(0, text.find('\0'));
}

// The text with every exponent of more than four significant digits written as 9999, which gives
// the same number (infinity or zero, past the double range either way): the framework's reader
// would accumulate such an exponent in an int, which overflows. Built in one pass, so the time
// stays linear in the length however many exponents the text holds.
std::string withBoundedExponents(std::string_view text)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string bounded;
    bounded.reserve(text.size());

    for (size_t i = 0; i < text.size();)
    {
        const char c = text[i++];
        bounded += c;
        if (c != 'e' && c != 'E')
            continue;

        size_t start = i;
        if (start < text.size() && (text[start] == '+' || text[start] == '-'))
            ++start;
        size_t end = start;
        while (end < text.size() && isDigit(text[end]))
            ++end;
        size_t significant = start;
        while (significant < end && text[significant] == '0')
            ++significant;

        bounded.append(text.substr(i, start - i)); // the sign, if any
        if (end - significant > 4)
            bounded += "9999";
        else
            bounded.append(text.substr(start, end - start));
        i = end;
    }
    return bounded;
}

// The text of a value, references replaced, as a framework string for the framework's number
// reading, with exponents held within range (which leaves every integer as it is).
juce::String valueText(std::string_view rawValue)
{
    const auto decoded = withBoundedExponents(XmlRootElementReader::decodeValue(rawValue));
    return juce::String::fromUTF8(decoded.data(), (int)decoded.size());
}

// A number read from the start of an attribute's text; text that does not begin with a
// number (the framework would read "nan" and "inf" as such) reads as 0.
double readNumber(std::string_view rawValue)
{
    const auto text = valueText(rawValue);
    auto p = text.getCharPointer().findEndOfWhitespace();
    if (*p == '-' || *p == '+')
        ++p;
    if (!(juce::CharacterFunctions::isDigit(*p) || *p == '.'))
        return 0.0;
    return text.getDoubleValue();
}

// An integer read from the start of an attribute's text as the framework reads one (blanks, an
// optional minus sign, digits), but held to the int range rather than wrapped around it.
int readInt(std::string_view rawValue)
{
    const auto text = valueText(rawValue);
    auto p = text.getCharPointer().findEndOfWhitespace();
    const bool negative = *p == '-';
    if (negative)
        ++p;

    juce::int64 magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        magnitude = juce::jmin(magnitude * 10 + (*p - '0'), (juce::int64)1 << 32);

    return (int)juce::jlimit((juce::int64)std::numeric_limits<int>::min(),
                             (juce::int64)std::numeric_limits<int>::max(), negative ? -magnitude : magnitude);
}

// Narrows to single precision without leaving the float range.
float toFloat(double value)
{
    return (float)juce::jlimit(-(double)FLT_MAX, (double)FLT_MAX, value);
}
} // namespace

juce::String SettingsDocument::formatDouble(double value)
{
    // The classic locale keeps the decimal point whatever locale the host set.
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::setprecision(20) << value;
    return juce::String(stream.str());
}

juce::String SettingsDocument::createText(const float (&values)[numParams], int width, int height)
{
    juce::XmlElement element(tagName);
    element.setAttribute("pluginVersion", 1);
    for (int i = 0; i < numParams; ++i)
        element.setAttribute(parameterAttributes[i], formatDouble((double)values[i]));
    element.setAttribute("uiWidth", width);
    element.setAttribute("uiHeight", height);
    return element.toString(juce::XmlElement::TextFormat().singleLine().withoutHeader());
}

void SettingsDocument::write(TarnwickSkewtideJuce& processor, juce::MemoryBlock& destination)
{
    float values[numParams];
    for (int i = 0; i < numParams; ++i)
        values[i] = processor.getParameter(i);

    const auto text = createText(values, processor.uiWidth.load(), processor.uiHeight.load());
    const auto textBytes = text.getNumBytesAsUTF8();

    destination.setSize(textBytes + 9);
    auto* bytes = static_cast<juce::uint8*>(destination.getData());
    const juce::uint32 header[2] = {juce::ByteOrder::swapIfBigEndian(magic),
                                    juce::ByteOrder::swapIfBigEndian((juce::uint32)textBytes)};
    std::memcpy(bytes, header, sizeof(header));
    std::memcpy(bytes + 8, text.toRawUTF8(), textBytes);
    bytes[8 + textBytes] = 0;
}

void SettingsDocument::read(TarnwickSkewtideJuce& processor, const void* data, int sizeInBytes)
{
    // Accepts this document's form and the framework's, which adds an XML declaration.
    const auto text = documentText(data, sizeInBytes);
    XmlRootElementReader document;
    if (text.empty() || !document.read(text) || !equalsIgnoringAsciiCase(document.getTagName(), tagName))
        return;

    // The first attribute of each name, matched without regard to letter case; one pass.
    const XmlRootElementReader::Attribute* found[numReadAttributes] = {};
    for (const auto& attribute : document.getAttributes())
        for (int i = 0; i < numReadAttributes; ++i)
            if (found[i] == nullptr && equalsIgnoringAsciiCase(attribute.name, attributeName(i)))
                found[i] = &attribute;

    // An LV2 host learns parameter values only from change notifications, while VST3 hosts
    // read every value back after a restore: tell LV2 hosts what the restore changed.
    const bool notifyHost = processor.wrapperType == juce::AudioProcessor::wrapperType_LV2;

    for (int i = 0; i < numParams; ++i)
    {
        const float current = processor.getParameter(i);
        processor.setParameter(
            i, toFloat(found[i] != nullptr ? readNumber(found[i]->rawValue) : (double)current));

        const float restored = processor.getParameter(i);
        if (notifyHost && restored != current)
            processor.getParameterObject(i)->sendValueChangedMessageToListeners(restored);
    }

    if (const auto* width = found[widthAttribute])
        processor.uiWidth = juce::jlimit(minWidth, maxWidth, readInt(width->rawValue));
    if (const auto* height = found[heightAttribute])
        processor.uiHeight = juce::jlimit(minHeight, maxHeight, readInt(height->rawValue));

    processor.sendChangeMessage();
}

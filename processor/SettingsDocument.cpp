#include "SettingsDocument.h"

#include "TarnwickSkewtideJuce.h"
#include "TarnwickSkewtideParameter.h"

#include <cfloat>
#include <cstring>
#include <iomanip>
#include <locale>
#include <sstream>

namespace
{
// Attribute names in parameter index order; the size attributes follow them.
const char* const parameterAttributes[numParams] = {"wetDryMix", "shift",  "delay",   "sync",
                                                    "feedback",  "lowCut", "highCut", "stereo"};

juce::juce_wchar toAsciiLower(juce::juce_wchar c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// Only ASCII letters fold: other characters must match exactly.
bool equalsIgnoringAsciiCase(const juce::String& text, const char* name)
{
    auto t = text.getCharPointer();
    for (; *name != 0; ++name, ++t)
        if (*t == 0 || toAsciiLower(*t) != toAsciiLower((juce::juce_wchar)(unsigned char)*name))
            return false;
    return *t == 0;
}

// The value of the first attribute whose name matches without regard to letter case.
const juce::String* findAttribute(const juce::XmlElement& element, const char* name)
{
    for (int i = 0; i < element.getNumAttributes(); ++i)
        if (equalsIgnoringAsciiCase(element.getAttributeName(i), name))
            return &element.getAttributeValue(i);
    return nullptr;
}

// A number read from the start of an attribute's text; text that does not begin with a
// number (the framework would read "nan" and "inf" as such) reads as 0.
double readNumber(const juce::String& text)
{
    auto p = text.getCharPointer().findEndOfWhitespace();
    if (*p == '-' || *p == '+')
        ++p;
    if (!(juce::CharacterFunctions::isDigit(*p) || *p == '.'))
        return 0.0;
    return text.getDoubleValue();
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
    if (data == nullptr)
        return;

    // Accepts this document's form and the framework's, which adds an XML declaration.
    const auto element = juce::AudioProcessor::getXmlFromBinary(data, sizeInBytes);
    if (element == nullptr || !equalsIgnoringAsciiCase(element->getTagName(), tagName))
        return;

    // An LV2 host learns parameter values only from change notifications, while VST3 hosts
    // read every value back after a restore: tell LV2 hosts what the restore changed.
    const bool notifyHost = processor.wrapperType == juce::AudioProcessor::wrapperType_LV2;

    for (int i = 0; i < numParams; ++i)
    {
        const float current = processor.getParameter(i);
        const auto* text = findAttribute(*element, parameterAttributes[i]);
        processor.setParameter(i, toFloat(text != nullptr ? readNumber(*text) : (double)current));

        const float restored = processor.getParameter(i);
        if (notifyHost && restored != current)
            processor.getParameterObject(i)->sendValueChangedMessageToListeners(restored);
    }

    if (const auto* text = findAttribute(*element, "uiWidth"))
        processor.uiWidth = juce::jlimit(minWidth, maxWidth, text->getIntValue());
    if (const auto* text = findAttribute(*element, "uiHeight"))
        processor.uiHeight = juce::jlimit(minHeight, maxHeight, text->getIntValue());

    processor.sendChangeMessage();
}

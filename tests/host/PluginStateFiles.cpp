/*
 * Takes the plug-in's state out of a state file and puts other bytes in its place. Reading goes
 * from the file through the XML document or the Turtle text to a base64 string and then to bytes;
 * writing goes the other way, starting from a template so that everything around the state stays
 * as it was. Files that cannot be read, written or recognised end in a std::runtime_error. Any
 * format other than "vst3" is handled as LV2.
 */
#include "PluginStateFiles.h"

#include "HostileStateShapes.h"

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace
{
// Compared with the first four bytes read as a little-endian number, whatever the byte order of
// the machine.
constexpr juce::uint32 binaryXmlMagic = 0x21324356;

juce::MemoryBlock load(const std::string& path)
{
    juce::MemoryBlock bytes;
    if (!juce::File(path).loadFileAsData(bytes))
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

void save(const std::string& path, const void* data, size_t size)
{
    if (!juce::File(path).replaceWithData(data, size))
        throw std::runtime_error("cannot write " + path);
}

std::vector<uint8_t> bytesOf(const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const uint8_t*>(block.getData());
    return {data, data + block.getSize()};
}

// The host's VST3 state file is the framework's binary XML of a VST3PluginState element.
std::unique_ptr<juce::XmlElement> vst3Document(const std::string& path)
{
    const auto bytes = load(path);
    // The size test must come first: it ensures that the magic and the length can be read, and
    // that at least one byte of text follows the 8-byte header.
    if (bytes.getSize() <= 8 || juce::ByteOrder::littleEndianInt(bytes.getData()) != binaryXmlMagic)
        throw std::runtime_error("not a VST3 state file of the host: " + path);
    // The length comes from the file, so it is limited to the bytes that are there: 18 declared in
    // a file of 20 bytes reads 12.
    const auto length = (size_t)juce::ByteOrder::littleEndianInt(bytes.begin() + 4);
    auto document = juce::parseXML(
        juce::String::fromUTF8(bytes.begin() + 8, (int)juce::jmin(length, bytes.getSize() - 8)));
    // Callers use the IComponent child without a check of their own and rely on this one.
    if (document == nullptr || document->getChildByName("IComponent") == nullptr)
        throw std::runtime_error("not a VST3 state file of the host: " + path);
    return document;
}

// The LV2 preset's state string, quoted after its property's URI.
juce::Range<int> lv2StateStringRange(const juce::String& text)
{
    // A failed search passes -1 on to the next step, so a single test at the end covers all three.
    // The next quote ends the string because base64 contains none.
    const auto property = text.indexOf(":StateString>");
    const auto open = property < 0 ? -1 : text.indexOfChar(property, '"');
    const auto close = open < 0 ? -1 : text.indexOfChar(open + 1, '"');
    if (close < 0)
        throw std::runtime_error("the LV2 state file holds no state string");
    // Half-open and without the quotes: with quotes at 10 and 15 the range is 11 to 15, four
    // characters.
    return {open + 1, close};
}
} // namespace

std::vector<uint8_t> PluginStateFiles::pluginState(const std::string& stateFile, const std::string& format)
{
    juce::MemoryBlock state;

    if (format == "vst3")
        state.fromBase64Encoding(vst3Document(stateFile)->getChildByName("IComponent")->getAllSubText());
    else
    {
        const auto text = load(stateFile).toString();
        const auto range = lv2StateStringRange(text);
        state.fromBase64Encoding(text.substring(range.getStart(), range.getEnd()));
    }
    return bytesOf(state);
}

void PluginStateFiles::write(const std::string& path, const std::string& format,
                             const std::vector<uint8_t>& pluginState, const std::string& templateFile)
{
    const auto encoded = juce::MemoryBlock(pluginState.data(), pluginState.size()).toBase64Encoding();

    if (format == "vst3")
    {
        auto document = vst3Document(templateFile);
        auto* component = document->getChildByName("IComponent");
        // The old text has to go first, since pluginState reads all text in the element and would
        // get the old and the new state joined.
        component->deleteAllTextElements();
        component->addTextElement(encoded);
        const auto file =
            binaryXml(document->toString(juce::XmlElement::TextFormat().singleLine()).toStdString());
        save(path, file.data(), file.size());
        return;
    }

    auto text = load(templateFile).toString();
    // Both calls see the text before the replacement, so start and length belong together. They
    // count characters, whereas save below needs the size in UTF-8 bytes.
    text = text.replaceSection(lv2StateStringRange(text).getStart(), lv2StateStringRange(text).getLength(),
                               encoded);
    save(path, text.toRawUTF8(), text.getNumBytesAsUTF8());
}

std::string PluginStateFiles::binaryXml(const std::string& xmlText)
{
    // Built from a pair of iterators, so the zero bytes in the header and at the end are kept.
    const auto blob = settingsBlob(xmlText);
    return {blob.begin(), blob.end()};
}

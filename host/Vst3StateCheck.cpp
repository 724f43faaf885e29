/*
 * Validates a saved VST3 state from the outside in: the binary header and its length, then each
 * byte of the text, then the element structure, then the base64 text of each child. The text is
 * walked by a cursor that moves forward only; a literal is consumed only when it matches, and a
 * failure throws, so each step sees only input that the steps before it accepted. Nothing is
 * decoded or handed back: passing means returning without an exception.
 */
#include "Vst3StateCheck.h"

#include "HostError.h"

#include <cstring>

namespace
{
constexpr juce::uint32 binaryXmlMagic = 0x21324356; // AudioProcessor::copyXmlToBinary's "VC2!"
constexpr size_t binaryXmlHeaderSize = 8;
// Ten digits reach at most 9999999999, so neither the conversion to a number nor the
// multiplication by 8 in checkEncoding can overflow 64 bits.
constexpr int maxSizeDigits = 10;
constexpr char juceBase64Alphabet[] = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+";

/** A strict reader of the one XML shape the hosting writes; it never recurses. */
class StateText
{
public:
    StateText(const char* textStart, size_t textSize, const juce::String& fileName)
        : text(textStart), size(textSize), name(fileName)
    {
    }

    void check()
    {
        // The shape needs nothing but ASCII; anything else is refused before any juce::String sees it,
        // since JUCE's UTF-8 strings mis-measure invalid sequences and overrun their buffers.
        for (size_t i = 0; i < size; ++i)
            if (!isPlainAscii(text[i]))
                fail("its XML text holds the byte 0x" +
                     juce::String::toHexString((int)(unsigned char)text[i]) +
                     ", which its shape never needs");

        skipSpace();

        if (skip("<?xml"))
        {
            // Stopping at any '<' keeps an unclosed declaration from swallowing the root element
            // while the loop looks for its end.
            while (position < size && text[position] != '<' && !lookingAt("?>"))
                ++position;

            if (!skip("?>"))
                fail("its XML declaration is not closed");
        }

        skipSpace();

        // This also catches a comment ahead of the root element, since that starts with the same
        // two characters.
        if (lookingAt("<!"))
            fail("it holds a document type or other markup declaration, which a VST3 state never has");

        if (!skip("<VST3PluginState"))
            fail("its root element is not VST3PluginState");

        // A root element closed at once, with no children, is accepted.
        if (!skip("/>"))
        {
            if (!skip(">"))
                fail("VST3PluginState has attributes or is not closed");

            readChildren();
        }

        skipSpace();

        if (position != size)
            fail("text follows the VST3PluginState element");
    }

private:
    [[noreturn]] void fail(const juce::String& why) const
    {
        throw HostError("the VST3 state file " + name + " cannot be restored: " + why);
    }

    // Bytes from 0x80 up fail whether char is signed or not: they are then either negative or
    // above 0x7e.
    static bool isPlainAscii(char c)
    {
        return (c >= 0x20 && c < 0x7f) || c == '\t' || c == '\n' || c == '\r';
    }

    // The length is compared first, so memcmp never reads past the end of the text.
    bool lookingAt(const char* literal) const
    {
        const auto length = std::strlen(literal);
        return position + length <= size && std::memcmp(text + position, literal, length) == 0;
    }

    bool skip(const char* literal)
    {
        if (!lookingAt(literal))
            return false;

        position += std::strlen(literal);
        return true;
    }

    void skipSpace()
    {
        while (position < size && juce::CharacterFunctions::isWhitespace(text[position]))
            ++position;
    }

    // Takes the children in either order until the closing tag. When the text runs out instead, no
    // literal matches any more and the loop ends in the failure for unexpected content.
    void readChildren()
    {
        bool haveComponent = false, haveController = false;

        for (;;)
        {
            skipSpace();

            if (skip("</VST3PluginState>"))
                return;

            // A longer name that merely begins like this matches here but is turned away below,
            // where only "/>" or ">" may follow. The second skip runs only if the first failed, so
            // one pass opens one element.
            const auto isComponent = skip("<IComponent");
            const auto isController = !isComponent && skip("<IEditController");

            if (!isComponent && !isController)
                fail("VST3PluginState holds something other than IComponent and IEditController elements");

            // A reference, so that setting it marks the right flag for the following passes.
            auto& seen = isComponent ? haveComponent : haveController;

            if (seen)
                fail("VST3PluginState holds an element twice");

            seen = true;
            const char* elementName = isComponent ? "IComponent" : "IEditController";

            if (skip("/>"))
                continue;

            if (!skip(">"))
                fail(juce::String(elementName) + " has attributes or is not closed");

            // The content reaches up to the next '<'. A nested element therefore ends it early and
            // then fails the test for the closing tag.
            const auto start = position;

            while (position < size && text[position] != '<')
                ++position;

            const auto encoded = juce::String::fromUTF8(text + start, (int)(position - start));

            if (!skip("</") || !skip(elementName) || !skip(">"))
                fail(juce::String(elementName) + " holds markup or is not closed");

            checkEncoding(encoded, elementName);
        }
    }

    /** MemoryBlock::toBase64Encoding's "size.characters": fromBase64Encoding allocates the size before it
        reads a character, so the size must be the one the characters encode. */
    void checkEncoding(const juce::String& encoded, const char* elementName) const
    {
        if (encoded.isEmpty())
            return;

        // The base64 alphabet contains a dot itself, so only the first dot separates size and
        // characters.
        const auto dot = encoded.indexOfChar('.');
        const auto digits = encoded.substring(0, dot);
        const auto characters = encoded.substring(dot + 1);

        // A dot index of -1 means there is no dot, and 0 means no size stands before it.
        if (dot <= 0 || digits.length() > maxSizeDigits || !digits.containsOnly("0123456789") ||
            !characters.containsOnly(juceBase64Alphabet))
            fail(juce::String(elementName) + " does not hold JUCE's base64 text");

        const auto declared = (juce::uint64)digits.getLargeIntValue();

        // Each character carries six bits, so the count is the size in bits divided by 6 and
        // rounded up. For 4 bytes that is (32 + 5) / 6 = 6 characters, so "4." must be followed by
        // exactly six.
        if (((declared << 3) + 5) / 6 != (juce::uint64)characters.length())
            fail(juce::String(elementName) + " declares " + digits + " bytes but encodes " +
                 juce::String(characters.length() * 6 / 8));
    }

    // Borrowed from the caller's block, which must outlive this object; size bounds every read.
    const char* text;
    size_t size;
    juce::String name;
    size_t position = 0;
};

} // namespace

void Vst3StateCheck::check(const juce::MemoryBlock& bytes, const juce::String& name)
{
    const auto size = bytes.getSize();
    const auto* data = static_cast<const char*>(bytes.getData());

    // Requiring more than the header leaves room for the terminating zero, and it keeps the
    // subtraction below from wrapping around. The magic is read only once the size is known to
    // suffice.
    if (size <= binaryXmlHeaderSize || juce::ByteOrder::littleEndianInt(data) != binaryXmlMagic)
        throw HostError("the VST3 state file " + name + " cannot be restored: it is not a saved VST3 state");

    const auto declared = (size_t)juce::ByteOrder::littleEndianInt(data + 4);

    // The header counts the text alone: a file of 100 bytes has to declare 100 - 8 - 1 = 91.
    if (declared != size - binaryXmlHeaderSize - 1 || data[size - 1] != 0)
        throw HostError("the VST3 state file " + name + " cannot be restored: its header declares " +
                        juce::String((juce::int64)declared) + " bytes of text but it holds " +
                        juce::String((juce::int64)size - (juce::int64)binaryXmlHeaderSize - 1) +
                        " and a terminating zero");

    StateText(data + binaryXmlHeaderSize, declared, name).check();
}

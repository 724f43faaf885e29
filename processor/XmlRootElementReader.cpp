/*
 * Checks a whole XML text in forward passes and keeps the root's tag name and undecoded
 * attributes. read() clears the previous result, checks the encoding, then runs readDocument(),
 * whose helpers share one position in the text and move it past whatever they accept. The first
 * helper to return false ends the reading, and position has no meaning after that. Names of open
 * elements wait in a list, and each end tag must match the last one. decodeValue() stands apart:
 * it reuses the reference reader later, on a value that was already checked.
 */
#include "XmlRootElementReader.h"

namespace
{
bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// ASCII name characters as XML defines them; every byte of a multi-byte UTF-8 sequence is
// accepted, since the text is checked for valid UTF-8 before it gets here.
bool isNameStartCharacter(unsigned char c)
{
    // The parameter is unsigned so that bytes from 0x80 up compare as such; callers cast, because
    // plain char may be signed.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

bool isNameCharacter(unsigned char c)
{
    return isNameStartCharacter(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool isXmlCharacter(char32_t c)
{
    // Limits what a character reference may name: &#9; passes, while &#0; and the surrogate
    // &#xD800; do not.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// True when the text is UTF-8 in its shortest form: no overlong sequence, no surrogate, nothing
// beyond U+10FFFF. Text in any other form is no document; it must not reach the framework's
// strings, which size a copy by one reading of such bytes and fill it by another.
bool isStrictUtf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();)
    {
        const auto lead = (unsigned char)text[i];
        if (lead < 0x80)
        {
            ++i;
            continue;
        }

        size_t length;
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        // Leads 0xC0 and 0xC1 could only start overlong forms, 0x80 to 0xBF are continuation
        // bytes, and leads above 0xF4 lie beyond U+10FFFF; they all end in the final else.
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
            // After 0xE0 a second byte below 0xA0 would encode less than U+0800, which fits two
            // bytes; after 0xED one above 0x9F would give a surrogate.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            // After 0xF0 a second byte below 0x90 would encode less than U+10000; after 0xF4 one
            // above 0x8F would pass U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        else
            return false;

        // Refuses a sequence cut off by the end of the text before its bytes are read; i is below
        // the size here, so the subtraction cannot wrap.
        if (text.size() - i < length)
            return false;
        const auto second = (unsigned char)text[i + 1];
        if (second < low || second > high)
            return false;
        for (size_t k = 2; k < length; ++k)
            if (((unsigned char)text[i + k] & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// Reads the reference that starts at text[position] == '&' and moves past its ';'.
// Accepts the five predefined entities and decimal or hexadecimal character references.
bool readReference(std::string_view text, size_t& position, char32_t& character)
{
    // Works on a copy, so a failed call leaves position and character as they were.
    size_t p = position + 1;

    if (p < text.size() && text[p] == '#')
    {
        ++p;
        const bool hex = p < text.size() && text[p] == 'x';
        if (hex)
            ++p;

        // Remembered to refuse a reference without digits, such as "&#;" or "&#x;".
        const size_t firstDigit = p;
        char32_t value = 0;
        for (; p < text.size(); ++p)
        {
            const char c = text[p];
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                break;
            // Saturate above the largest code point, so long digit runs cannot overflow.
            value = value > 0x10FFFF ? value : value * (hex ? 16 : 10) + (char32_t)digit;
        }

        // A saturated value is refused here too, since it lies above the last XML character.
        if (p == firstDigit || p >= text.size() || text[p] != ';' || !isXmlCharacter(value))
            return false;

        character = value;
        position = p + 1;
        return true;
    }

    struct Entity
    {
        std::string_view name;
        char character;
    };
    // Each name includes its semicolon, so one comparison checks both and "&lt" without it matches
    // nothing.
    static constexpr Entity predefined[] = {
        {"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"quot;", '"'}, {"apos;", '\''}};

    for (const auto& entity : predefined)
    {
        if (text.substr(p, entity.name.size()) == entity.name)
        {
            character = (char32_t)entity.character;
            position = p + entity.name.size();
            return true;
        }
    }
    return false;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80)
        out += (char)c;
    else if (c < 0x800)
    {
        out += (char)(0xC0 | (c >> 6));
        out += (char)(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        // For U+20AC the three bytes are 0xE2, 0x82 and 0xAC: the top 4 bits, then 6 and 6.
        out += (char)(0xE0 | (c >> 12));
        out += (char)(0x80 | ((c >> 6) & 0x3F));
        out += (char)(0x80 | (c & 0x3F));
    }
    else
    {
        out += (char)(0xF0 | (c >> 18));
        out += (char)(0x80 | ((c >> 12) & 0x3F));
        out += (char)(0x80 | ((c >> 6) & 0x3F));
        out += (char)(0x80 | (c & 0x3F));
    }
}
} // namespace

bool XmlRootElementReader::read(std::string_view documentText)
{
    text = documentText;
    position = 0;
    tagName = {};
    attributes.clear();
    openElements.clear();

    // The encoding check comes first because the name scan accepts every byte from 0x80 up without
    // looking at it again.
    if (isStrictUtf8(text) && readDocument())
        return true;

    // The error may come long after the root's start tag was read, so its name and attributes are
    // dropped rather than left as a partial result.
    tagName = {};
    attributes.clear();
    return false;
}

std::string XmlRootElementReader::decodeValue(std::string_view rawValue)
{
    std::string decoded;
    // Decoding never lengthens a value: the shortest reference, such as &lt;, takes four bytes,
    // and no character needs more than four in UTF-8.
    decoded.reserve(rawValue.size());

    for (size_t p = 0; p < rawValue.size();)
    {
        char32_t character = 0;
        // readReference() moves p past the reference itself; the other branch copies one byte and
        // steps by one.
        if (rawValue[p] == '&' && readReference(rawValue, p, character))
            appendUtf8(decoded, character);
        else
            decoded += rawValue[p++];
    }
    return decoded;
}

bool XmlRootElementReader::readDocument()
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (startsWith(byteOrderMark))
        position += byteOrderMark.size();

    // The declaration is a processing instruction as far as this reader is concerned.
    if (!skipMiscellany() || !startsWith("<") || startsWith("<!"))
        return false; // no root element, or a document type declaration

    bool isEmptyElement = false;
    if (!readStartTag(tagName, isEmptyElement, true))
        return false;
    // An empty root such as <a/> leaves the list empty, so the loop below is skipped.
    if (!isEmptyElement)
        openElements.push_back(tagName);

    // Each pass skips text up to the next '<' and then consumes one piece of markup. In
    // <a><b/>x</a> only a is pushed, b and x are passed over, and </a> empties the list. The
    // comment and CDATA tests must precede the one for "<!", which refuses any other declaration.
    while (!openElements.empty())
    {
        if (!skipCharacterData() || position >= text.size())
            return false;

        if (startsWith("</"))
        {
            if (!readEndTag(openElements.back()))
                return false;
            openElements.pop_back();
        }
        else if (startsWith("<!--"))
        {
            if (!skipComment())
                return false;
        }
        else if (startsWith("<![CDATA["))
        {
            if (!skipPast("]]>"))
                return false;
        }
        else if (startsWith("<?"))
        {
            if (!skipProcessingInstruction())
                return false;
        }
        else if (startsWith("<!"))
        {
            return false;
        }
        else
        {
            std::string_view childName;
            bool childIsEmpty = false;
            if (!readStartTag(childName, childIsEmpty, false))
                return false;
            if (!childIsEmpty)
                openElements.push_back(childName);
        }
    }

    // Text or a second element after the root stops skipMiscellany() before the end, and the
    // position test then refuses it.
    return skipMiscellany() && position == text.size();
}

bool XmlRootElementReader::skipMiscellany()
{
    for (;;)
    {
        skipWhiteSpace();

        if (startsWith("<!--"))
        {
            if (!skipComment())
                return false;
        }
        else if (startsWith("<?"))
        {
            if (!skipProcessingInstruction())
                return false;
        }
        else
        {
            return true;
        }
    }
}

bool XmlRootElementReader::skipComment()
{
    // Steps over "<!--" first, so that its own dashes cannot count as part of the end: "<!-->" is
    // not a complete comment.
    position += 4;
    return skipPast("-->");
}

bool XmlRootElementReader::skipProcessingInstruction()
{
    position += 2;
    std::string_view target;
    return readName(target) && skipPast("?>");
}

bool XmlRootElementReader::skipCharacterData()
{
    // Stopping at the end of the text also returns true; readDocument() tests for that case
    // itself.
    while (position < text.size() && text[position] != '<')
    {
        if (text[position] == '&')
        {
            if (!skipReference())
                return false;
        }
        else
        {
            ++position;
        }
    }
    return true;
}

bool XmlRootElementReader::readStartTag(std::string_view& name, bool& isEmptyElement, bool keepAttributes)
{
    ++position; // '<'
    if (!readName(name))
        return false;

    for (;;)
    {
        // Compared below to tell whether any white space was passed: <a b="1"c="2"> is refused at
        // c.
        const size_t beforeSpace = position;
        skipWhiteSpace();

        if (startsWith("/>"))
        {
            position += 2;
            isEmptyElement = true;
            return true;
        }
        if (startsWith(">"))
        {
            ++position;
            isEmptyElement = false;
            return true;
        }

        // Attributes are separated from the name and from each other by white space.
        Attribute attribute;
        if (position == beforeSpace || !readName(attribute.name))
            return false;

        skipWhiteSpace();
        if (!startsWith("="))
            return false;
        ++position;
        skipWhiteSpace();

        if (position >= text.size() || (text[position] != '"' && text[position] != '\''))
            return false;
        // The value runs to the same quote character, so the other kind may appear inside it.
        const char quote = text[position++];
        const size_t valueStart = position;

        while (position < text.size() && text[position] != quote)
        {
            if (text[position] == '<')
                return false;
            if (text[position] == '&')
            {
                // References are only checked here and stay in the raw value; decodeValue()
                // replaces them later.
                if (!skipReference())
                    return false;
            }
            else
            {
                ++position;
            }
        }
        if (position >= text.size())
            return false;

        attribute.rawValue = text.substr(valueStart, position - valueStart);
        ++position; // closing quote

        if (keepAttributes)
            attributes.push_back(attribute);
    }
}

bool XmlRootElementReader::readEndTag(std::string_view expectedName)
{
    position += 2; // "</"
    std::string_view name;
    if (!readName(name) || name != expectedName)
        return false;
    skipWhiteSpace();
    if (!startsWith(">"))
        return false;
    ++position;
    return true;
}

bool XmlRootElementReader::readName(std::string_view& name)
{
    const size_t start = position;
    if (position >= text.size() || !isNameStartCharacter((unsigned char)text[position]))
        return false;
    while (position < text.size() && isNameCharacter((unsigned char)text[position]))
        ++position;
    name = text.substr(start, position - start);
    return true;
}

bool XmlRootElementReader::skipReference()
{
    char32_t character = 0;
    return readReference(text, position, character);
}

void XmlRootElementReader::skipWhiteSpace()
{
    while (position < text.size() && isWhiteSpace(text[position]))
        ++position;
}

bool XmlRootElementReader::startsWith(std::string_view prefix) const
{
    // position never passes the end of the text, which substr() requires; near the end the shorter
    // piece simply compares unequal.
    return text.substr(position, prefix.size()) == prefix;
}

bool XmlRootElementReader::skipPast(std::string_view terminator)
{
    const auto found = text.find(terminator, position);
    if (found == std::string_view::npos)
        return false;
    position = found + terminator.size();
    return true;
}

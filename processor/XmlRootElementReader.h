#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reads the root element of an XML text, its tag name and attributes, after checking that
// the whole text is UTF-8 in its shortest form and a well-formed document: a prolog of an optional
// declaration, comments and processing instructions, one root element, then only comments, processing
// instructions and white space. Child elements, text, CDATA and comments inside the root
// are checked and skipped.
//
// A saved state is untrusted input, so the reader refuses what the settings document never
// holds and what makes general parsers slow or deep: a document type declaration (and with
// it every entity but the five predefined ones and character references) is refused, the
// nesting of child elements is followed with a list rather than recursion, and every step
// moves forward through the text, so the time taken is linear in its length.
class XmlRootElementReader
{
public:
    struct Attribute
    {
        std::string_view name;
        // As written between the quotes, references not yet replaced: see decodeValue.
        std::string_view rawValue;
    };

    // Reads the text; false when it is not a document this reader accepts. The views the
    // reader hands out point into the text, which must outlive them.
    bool read(std::string_view text);

    std::string_view getTagName() const { return tagName; }
    const std::vector<Attribute>& getAttributes() const { return attributes; }

    // An attribute value with its predefined entity and character references replaced by
    // the characters they stand for, in UTF-8. Only call it on a value that read() accepted.
    static std::string decodeValue(std::string_view rawValue);

private:
    bool readDocument();
    bool skipMiscellany();
    bool skipComment();
    bool skipProcessingInstruction();
    bool skipCharacterData();
    bool readStartTag(std::string_view& name, bool& isEmptyElement, bool keepAttributes);
    bool readEndTag(std::string_view expectedName);
    bool readName(std::string_view& name);
    bool skipReference();
    void skipWhiteSpace();
    bool startsWith(std::string_view prefix) const;
    bool skipPast(std::string_view terminator);

    std::string_view text;
    size_t position = 0;
    std::string_view tagName;
    std::vector<Attribute> attributes;
    std::vector<std::string_view> openElements;
};

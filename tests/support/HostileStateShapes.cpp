/*
 * Builds settings documents of a chosen size, each awkward in one way, and pairs each with the
 * wet/dry value a restore must leave, or with none if the document must be ignored. The table
 * holds functions rather than texts, so nothing large exists until a caller asks for a size. The
 * small helpers above the table assemble the element, its value and the filling, and the repeat
 * functions bring the filling up to length. A caller picks a shape, calls its document function
 * and passes the text to settingsBlob, which wraps it in the binary form of a saved state.
 */
#include "HostileStateShapes.h"

namespace
{
// The element's opening, with and without the one value the documents set.
const std::string open = "<MYPLUGINSETTINGS";
// The leading blank separates it from the tag name or from an attribute before it, so it can
// follow either directly.
const std::string valueToRestore = " wetDryMix=\"0.25\"";
const std::string close = "</MYPLUGINSETTINGS>";

// How often the piece is repeated to fill the given length.
size_t repeatsFor(const std::string& piece, size_t bytes)
{
    // Rounds up, so the repeats never fall short: 10 bytes of a 3-byte piece give (10 + 2) / 3 = 4
    // repeats. The piece must not be empty, as its size is the divisor.
    return (bytes + piece.size() - 1) / piece.size();
}

// An element that sets the value, with the filling inside it as content.
std::string elementAround(const std::string& content)
{
    return open + valueToRestore + ">" + content + close;
}

std::string elementWithValue()
{
    return open + valueToRestore + "/>";
}

// A value of the restored attribute: the number's text, then the filling.
std::string valueFollowedBy(const std::string& start, const std::string& piece, size_t bytes)
{
    // The filling comes after the start and inside the quotes, so a reader meets the number first
    // and must then deal with the rest of the same value.
    return open + " wetDryMix=\"" + start + repeatedTo(piece, bytes) + "\"/>";
}

std::string nestedChildren(const std::string& openPiece, const std::string& middle, size_t bytes)
{
    // The depth is counted on an opening piece together with its closing tag, as each level adds
    // both: with "<a>" a level takes 7 bytes, so 70 bytes give 10 levels. The middle appears once,
    // at the deepest level.
    const auto depth = repeatsFor(openPiece + "</a>", bytes);
    return elementAround(repeated(openPiece, depth) + middle + repeated("</a>", depth));
}

// Entities each doubling the one before: a general parser would expand the last 2^levels times.
std::string entityDoubling(size_t bytes)
{
    std::string text = "<!DOCTYPE MYPLUGINSETTINGS [<!ENTITY e0 \"9\">";
    size_t level = 0;
    // Each pass adds one short declaration but doubles the expanded length: e0 is one character,
    // e1 two, e2 four, e10 already 1024.
    while (text.size() < bytes)
    {
        // Has to be taken before the level goes up in the next statement, or the entity would
        // refer to itself.
        const auto previous = "&e" + std::to_string(level) + ";";
        text += "<!ENTITY e" + std::to_string(++level) + " \"" + previous + previous + "\">";
    }
    return text + "]>" + open + " wetDryMix=\"&e" + std::to_string(level) + ";\"/>";
}

std::string manyOtherAttributes(size_t bytes)
{
    std::string attributes;
    // The running number gives each attribute its own name, since XML allows a name only once in a
    // tag.
    for (size_t i = 0; attributes.size() < bytes; ++i)
        attributes += " a" + std::to_string(i) + "=\"1\"";
    return open + attributes + valueToRestore + "/>";
}

// The functions capture nothing, which lets them convert to the plain function pointer in the
// struct. The table is filled during static initialisation, so static initialisers in other source
// files must not rely on it.
const std::vector<HostileStateShape> shapes = {
    // Restored: the value is read however much else the document holds.
    {"WhiteSpaceInTheTag", [](size_t n) { return open + repeatedTo(" ", n) + valueToRestore + "/>"; }, 0.25f},
    {"ManyOtherAttributes", manyOtherAttributes, 0.25f},
    {"AttributesOfOtherNamesInAnyLetterCase",
     [](size_t n) {
         // Near misses of the real name, one letter longer or cut short, so a match on only the
         // beginning of a name would pick up the wrong value.
         return open + repeatedTo(" WETDRYMIXX=\"1\" wetdry=\"1\" FeedBack_=\"1\"", n) + valueToRestore +
                "/>";
     },
     0.25f},
    {"TheValueRepeatedInOtherLetterCase",
     [](size_t n) { return open + " WetDryMix=\"0.25\"" + repeatedTo(" WETDRYMIX=\"0.75\"", n) + "/>"; },
     0.25f},
    {"LongAttributeName",
     [](size_t n) { return open + " a" + repeatedTo("a", n) + "=\"1\"" + valueToRestore + "/>"; }, 0.25f},
    {"LongValueOfAnotherAttribute",
     [](size_t n) { return open + " x=\"" + repeatedTo("x", n) + "\"" + valueToRestore + "/>"; }, 0.25f},
    {"NonAsciiTextInAnotherAttribute",
     [](size_t n)
     {
         // The piece holds UTF-8 sequences of two, three and four bytes, 9 in all. Only whole
         // pieces are repeated, so no character is cut in half at the end.
         return open + " x=\"" + repeatedTo("\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb5", n) + "\"" +
                valueToRestore + "/>";
     },
     0.25f},
    {"ValueWithManyDigits", [](size_t n) { return valueFollowedBy("0.25", "0", n); }, 0.25f},
    {"ValueWithManyLeadingZeros",
     [](size_t n) { return open + " wetDryMix=\"" + repeatedTo("0", n) + ".25\"/>"; }, 0.25f},
    // The first exponent has five significant digits: the number is infinite and clamps to 1.
    {"ValueWithManyLongExponents", [](size_t n) { return valueFollowedBy("0.25", "e12345", n); }, 1.0f},
    {"ValueWithManyLongNegativeExponents", [](size_t n) { return valueFollowedBy("0.25", "E-012345", n); },
     0.0f},
    {"ValueWithManyCharacterReferences", [](size_t n) { return valueFollowedBy("0.25", "&#48;&#x65;", n); },
     0.25f},
    {"ValueWithManyEntityReferences", [](size_t n) { return valueFollowedBy("0.25", "&amp;&lt;&quot;", n); },
     0.25f},
    {"LongDeclaration",
     [](size_t n) { return "<?xml version=\"1.0\"" + repeatedTo(" ", n) + "?>" + elementWithValue(); },
     0.25f},
    {"ManyCommentsAroundTheElement",
     [](size_t n)
     {
         // Half the size goes on each side of the element, which keeps the total close to n.
         const auto comments = repeatedTo("<!-- c -->\n", n / 2);
         return comments + elementWithValue() + comments;
     },
     0.25f},
    {"LongCommentOfDashes", [](size_t n) { return "<!--" + repeatedTo("-", n) + "-->" + elementWithValue(); },
     0.25f},
    {"ManyProcessingInstructions", [](size_t n) { return repeatedTo("<?p x?>", n) + elementWithValue(); },
     0.25f},
    // A processing instruction followed by text inside an element sends the framework's own
    // parser round forever.
    {"ProcessingInstructionsAndTextInTheElement",
     [](size_t n) { return elementAround(repeatedTo("<?p?>x", n)); }, 0.25f},
    {"NestedChildrenClosed", [](size_t n) { return nestedChildren("<a>", "", n); }, 0.25f},
    {"NestedChildrenWithCharacterDataAndText",
     [](size_t n) { return nestedChildren("<a><![CDATA[<&>]]>", "text &amp;", n); }, 0.25f},
    {"ManySiblingChildren", [](size_t n) { return elementAround(repeatedTo("<a b=\"1\"/>text", n)); }, 0.25f},
    {"LongCharacterData", [](size_t n) { return elementAround("<![CDATA[" + repeatedTo("]", n) + "]]>"); },
     0.25f},
    {"WhiteSpaceAfterTheElement", [](size_t n) { return elementWithValue() + repeatedTo("\r\n\t ", n); },
     0.25f},

    // Ignored: the document is not one the reader accepts, found out however large it is.
    {"NestedChildrenNeverClosed", [](size_t n) { return open + valueToRestore + ">" + repeatedTo("<a>", n); },
     std::nullopt},
    {"NestedChildrenClosedInTheWrongOrder",
     [](size_t n)
     {
         // The wrong tag takes the place of the innermost closing tag, so openings and closings
         // still match in number and only the name gives the fault away. The size must be at least
         // 1, because a depth of 0 would make depth - 1 wrap round to a huge count.
         const auto depth = repeatsFor("<a></a>", n);
         return open + valueToRestore + ">" + repeated("<a>", depth) + "</b>" + repeated("</a>", depth - 1) +
                close;
     },
     std::nullopt},
    {"UnterminatedValue", [](size_t n) { return open + " delay=\"0" + repeatedTo("5", n); }, std::nullopt},
    {"UnterminatedComment", [](size_t n) { return "<!--" + repeatedTo("-", n) + elementWithValue(); },
     std::nullopt},
    {"RecursiveEntities",
     [](size_t n) {
         // The entity's own text refers to itself twice, so expanding it would never end.
         return "<!DOCTYPE x [" + repeatedTo("<!ENTITY a \"&a;&a;\">", n) + "]>" + open +
                " wetDryMix=\"&a;\"/>";
     },
     std::nullopt},
    {"EntityDoubling", entityDoubling, std::nullopt},
    {"LongTagName", [](size_t n) { return open + repeatedTo("S", n) + valueToRestore + "/>"; }, std::nullopt},
    {"TextBeforeTheElement", [](size_t n) { return repeatedTo("text ", n) + elementWithValue(); },
     std::nullopt},
    {"InvalidUtf8AtTheEnd", [](size_t n) { return elementWithValue() + repeatedTo(" ", n) + "\xff"; },
     std::nullopt},
};
} // namespace

std::string repeated(const std::string& piece, size_t count)
{
    std::string text;
    // Reserving the full length first means the text is not moved again and again as it grows,
    // which matters at sizes of many megabytes.
    text.reserve(piece.size() * count);
    for (size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

std::string repeatedTo(const std::string& piece, size_t bytes)
{
    // The result can run past the requested length, but by less than one piece.
    return repeated(piece, repeatsFor(piece, bytes));
}

const std::vector<HostileStateShape>& hostileStateShapes()
{
    return shapes;
}

std::vector<uint8_t> settingsBlob(const std::string& text, uint32_t magic)
{
    std::vector<uint8_t> blob;
    // Four bytes of magic, four of length and one closing zero make the 9 extra bytes.
    blob.reserve(text.size() + 9);
    const auto put32 = [&](uint32_t value)
    {
        // Shifting takes the lowest byte first whatever the machine's own byte order: 0x21324356
        // is stored as 56 43 32 21.
        for (int i = 0; i < 4; ++i)
            blob.push_back((uint8_t)(value >> (8 * i)));
    };
    put32(magic);
    // The length leaves out the closing zero, and it has to fit in 32 bits, so the text must stay
    // below 4 GiB.
    put32((uint32_t)text.size());
    blob.insert(blob.end(), text.begin(), text.end());
    blob.push_back(0);
    return blob;
}

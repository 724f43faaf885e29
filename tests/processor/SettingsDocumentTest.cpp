/*
 * Checks the saved state in both directions: the exact bytes a processor writes, and what it does
 * with blobs that are valid, odd, damaged or very large. A blob is a four-byte magic number, a
 * four-byte length, the XML text and a zero byte. Most tests build one from text, restore it into
 * a new processor and compare parameters, editor size and change message with what is expected. An
 * accepted document sends a message even if no value moves, while a rejected one sends none and
 * changes nothing.
 */
#include "ProcessorTestSupport.h"
#include "HostileStateShapes.h"
#include "SettingsDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The text a freshly built processor writes, built by hand from the document's layout.
const std::string defaultDocumentText = "<MYPLUGINSETTINGS pluginVersion=\"1\" wetDryMix=\"0.5\""
                                        " shift=\"0.50007498264312744141\""
                                        " delay=\"0.00099000986665487289429\" sync=\"0\""
                                        " feedback=\"0.5\" lowCut=\"0.060402683913707733154\""
                                        " highCut=\"0.33110368251800537109\" stereo=\"1\""
                                        " uiWidth=\"530\" uiHeight=\"260\"/>";

// Overwrites bytes 4 to 7 with the length, lowest byte first, and leaves the data as long as it
// was. For example, 5000 is 0x1388 and becomes 88 13 00 00. The blob must hold at least eight
// bytes. It is taken by value, so the caller's copy stays intact.
std::vector<uint8_t> withLength(std::vector<uint8_t> blob, uint32_t length)
{
    const uint8_t field[4] = {(uint8_t)length, (uint8_t)(length >> 8), (uint8_t)(length >> 16),
                              (uint8_t)(length >> 24)};
    std::copy(std::begin(field), std::end(field), blob.begin() + 4);
    return blob;
}

void restore(TarnwickSkewtideJuce& processor, const std::vector<uint8_t>& blob)
{
    processor.setStateInformation(blob.data(), (int)blob.size());
}

// Holds all that a state restores, so that two processors, or one before and after a call, can be
// compared at once. Parameters are kept as bit patterns, which makes the comparison exact and
// would let even a NaN equal itself.
struct Snapshot
{
    uint32_t values[numParams];
    int width, height;

    explicit Snapshot(TarnwickSkewtideJuce& processor)
        : width(processor.uiWidth.load()), height(processor.uiHeight.load())
    {
        for (int i = 0; i < numParams; ++i)
            values[i] = bitsOf(processor.getParameter(i));
    }
    bool operator==(const Snapshot& other) const
    {
        return std::equal(std::begin(values), std::end(values), std::begin(other.values)) &&
               width == other.width && height == other.height;
    }
};
} // namespace

TEST(SettingsDocument, DefaultStateIsTheExactBlob)
{
    TarnwickSkewtideJuce processor;
    juce::MemoryBlock block;
    // The block starts with 16 bytes of other content, to show that saving replaces what is there
    // instead of appending to it.
    block.append("previous content", 16);
    processor.getStateInformation(block);

    const auto expected = settingsBlob(defaultDocumentText);
    // A wrong size ends the test here, before the last byte is read by its position.
    ASSERT_EQ(block.getSize(), expected.size());
    EXPECT_EQ(std::vector<uint8_t>((const uint8_t*)block.getData(),
                                   (const uint8_t*)block.getData() + block.getSize()),
              expected);
    // The 9 extra bytes are the magic number (4), the length (4) and the closing zero (1).
    EXPECT_EQ(block.getSize(), defaultDocumentText.size() + 9);
    EXPECT_EQ(((const uint8_t*)block.getData())[block.getSize() - 1], 0);
}

TEST(SettingsDocument, DoublesUseUpToTwentySignificantDigits)
{
    struct Case
    {
        double value;
        const char* text;
    };
    // Trailing zeros are dropped, so short values stay short. A float widened to double shows its
    // real value: 5/23 is written as 0.21739129722118377686, which is 20 digits. Small values such
    // as 0.00005 switch to exponent form.
    const Case cases[] = {{0.5, "0.5"},
                          {1.0, "1"},
                          {0.0, "0"},
                          {-2.0, "-2"},
                          {0.25, "0.25"},
                          {(double)(5.0f / 23.0f), "0.21739129722118377686"},
                          {0.00005, "5.0000000000000002396e-05"}};
    for (const auto& c : cases)
        EXPECT_EQ(SettingsDocument::formatDouble(c.value), c.text) << c.value;
}

TEST(SettingsDocument, RoundTripRestoresEveryValueBitForBit)
{
    TarnwickSkewtideJuce source;
    // Most of these have no short decimal form, so a writer with too few digits would change their
    // bits. Nine significant digits are enough to identify a float, and the document writes up to
    // twenty.
    const float values[numParams] = {0.123456789f, 0.87654321f, 0.000123f,  15.0f / 23.0f,
                                     0.999999f,    1.0e-7f,     0.3333333f, 0.2f};
    for (int i = 0; i < numParams; ++i)
        source.setParameter(i, values[i]);
    // Both sizes lie inside the limits that a restore applies (353 to 6095 and 173 to 2990), so
    // they come back unclamped.
    source.uiWidth = 812;
    source.uiHeight = 398;

    juce::MemoryBlock block;
    source.getStateInformation(block);

    TarnwickSkewtideJuce restored;
    ChangeMessageCounter messages(restored);
    restored.setStateInformation(block.getData(), (int)block.getSize());

    EXPECT_TRUE(Snapshot(restored) == Snapshot(source));
    // 15/23 is position 15, which reads as index 14. This shows that the engine was updated too,
    // not just the stored parameter.
    EXPECT_EQ(restored.getEngine().getSyncIndex(), 14);
    EXPECT_EQ(restored.getParameterText(stereoParam), "mono");
    EXPECT_TRUE(messages.deliver());
}

TEST(SettingsDocument, FrameworkFormWithDeclarationIsAccepted)
{
    TarnwickSkewtideJuce source;
    source.setParameter(shiftParam, 0.8125f);
    source.uiWidth = 1060;
    source.uiHeight = 520;

    // Built with JUCE's own XML classes instead of the processor's writer. Parameters left out
    // here keep their construction values, which the source holds as well, so the snapshots can
    // still be equal.
    juce::XmlElement element("MYPLUGINSETTINGS");
    element.setAttribute("pluginVersion", 1);
    element.setAttribute("shift", (double)source.getParameter(shiftParam));
    element.setAttribute("uiWidth", 1060);
    element.setAttribute("uiHeight", 520);
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary(element, block);
    // Skips the eight header bytes and tests for a prefix, as rfind from position 0 can match only
    // at the start. Without the declaration this test would not cover the form it is meant for.
    ASSERT_TRUE(std::string((const char*)block.getData() + 8).rfind("<?xml", 0) == 0);

    TarnwickSkewtideJuce restored;
    restored.setStateInformation(block.getData(), (int)block.getSize());
    EXPECT_TRUE(Snapshot(restored) == Snapshot(source));
}

TEST(SettingsDocument, BlobsThatAreNotTheDocumentChangeNothing)
{
    // Accepted on its own, this would set 0.9 and 600, both different from the starting 0.5 and
    // 530. The rows cut from it therefore reveal a blob that was wrongly taken.
    const auto good = settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"0.9\" uiWidth=\"600\"/>");
    struct Case
    {
        const char* name;
        std::vector<uint8_t> blob;
    };
    // Some literals need care. The non-ASCII tag is split after \xbf because the E that follows
    // would be read as another hex digit. Its letter U+017F folds to S under Unicode rules, so the
    // row shows that tags are not matched that way. The zero-byte row passes its length of 36, or
    // the string would end at the zero. The length 0xfffffff0 is -16 when read as signed.
    const Case cases[] = {
        {"empty", {}},
        {"eight bytes", std::vector<uint8_t>(good.begin(), good.begin() + 8)},
        {"other magic", settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"0.9\"/>", 0x21324357u)},
        {"length 0", withLength(good, 0)},
        {"negative length", withLength(good, 0xfffffff0u)},
        {"element without its end tag", settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"0.9\">")},
        {"unterminated attribute value", settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"0.9/>")},
        {"not XML", settingsBlob("wetDryMix=0.9")},
        {"other tag", settingsBlob("<MYPLUGINSETTING wetDryMix=\"0.9\" uiWidth=\"600\"/>")},
        {"tag with a non-ASCII letter", settingsBlob("<MYPLUGIN\xc5\xbf"
                                                     "ETTINGS wetDryMix=\"0.9\"/>")},
        {"document type without entities",
         settingsBlob("<!DOCTYPE MYPLUGINSETTINGS><MYPLUGINSETTINGS wetDryMix=\"0.9\"/>")},
        {"undeclared entity", settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"&a;\" uiWidth=\"600\"/>")},
        {"character reference to no character", settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"&#0;\"/>")},
        {"end tag of another element", settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"0.9\"></OTHER>")},
        {"text after the element", settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"0.9\"/>trailing")},
        {"second root element", settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"0.9\"/><MYPLUGINSETTINGS/>")},
        {"attributes without white space between",
         settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"0.9\"uiWidth=\"600\"/>")},
        {"attribute without a value", settingsBlob("<MYPLUGINSETTINGS wetDryMix uiWidth=\"600\"/>")},
        {"'<' in an attribute value", settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"0<9\"/>")},
        {"invalid UTF-8", settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"0.9\" x=\"\xff\"/>")},
        {"overlong UTF-8 zero", settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"0.9\xc0\x80\"/>")},
        {"UTF-8 surrogate", settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"0.9\" x=\"\xed\xa0\x80\"/>")},
        {"UTF-8 beyond U+10FFFF",
         settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"0.9\" x=\"\xf4\x90\x80\x80\"/>")},
        {"UTF-8 cut short", settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"0.9\" x=\"\xe2\x82\"/>")},
        {"zero byte inside the element",
         settingsBlob(std::string("<MYPLUGINSETTINGS wetDryMix=\"0.9\"\0/>", 36))},
        {"unterminated comment", settingsBlob("<!-- <MYPLUGINSETTINGS wetDryMix=\"0.9\"/>")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TarnwickSkewtideJuce processor;
        const Snapshot before(processor);
        ChangeMessageCounter messages(processor);
        // data() of an empty vector may or may not be null, so the empty row passes a null pointer
        // explicitly.
        processor.setStateInformation(c.blob.empty() ? nullptr : c.blob.data(), (int)c.blob.size());
        EXPECT_TRUE(Snapshot(processor) == before);
        EXPECT_FALSE(messages.deliver());
    }
}

TEST(SettingsDocument, ReadingRulesForTagsAttributesAndValues)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> blob;
        int index; // the parameter to check, or -1
        float value;
        // The expected editor size; 530 by 260 means that the document left it alone.
        int width, height;
    };
    // Numbers are read from the front and stop at the first character that does not fit:
    // 25e-2e-99999e12345 is 25e-2, so 0.25. Exponents too large for an int still count by their
    // sign, giving 1 after clamping or 0. Sizes are clamped without wrapping: 4294967826 is 2^32 +
    // 530, yet the expected width is the upper limit of 6095 and not 530.
    const Case cases[] = {
        {"tag in other letter case", settingsBlob("<myPluginSettings wetDryMix=\"0.9\"/>"), wetDryParam, 0.9f,
         530, 260},
        {"attribute names in other letter case",
         settingsBlob("<MYPLUGINSETTINGS WETDRYMIX=\"0.9\" uiwidth=\"600\"/>"), wetDryParam, 0.9f, 600, 260},
        {"only the width", settingsBlob("<MYPLUGINSETTINGS uiWidth=\"600\"/>"), -1, 0.0f, 600, 260},
        {"text that is not a number reads 0", settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"half\"/>"),
         wetDryParam, 0.0f, 530, 260},
        {"nan reads 0", settingsBlob("<MYPLUGINSETTINGS shift=\"nan\"/>"), shiftParam, 0.0f, 530, 260},
        {"inf reads 0", settingsBlob("<MYPLUGINSETTINGS feedback=\"-inf\"/>"), feedbackParam, 0.0f, 530, 260},
        {"number then text", settingsBlob("<MYPLUGINSETTINGS feedback=\" 0.25abc\"/>"), feedbackParam, 0.25f,
         530, 260},
        {"huge number clamps", settingsBlob("<MYPLUGINSETTINGS feedback=\"1e300\"/>"), feedbackParam, 1.0f,
         530, 260},
        {"above range clamps", settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"2\"/>"), wetDryParam, 1.0f, 530,
         260},
        {"stereo 0.2 is mono", settingsBlob("<MYPLUGINSETTINGS stereo=\"0.2\"/>"), stereoParam, 0.2f, 530,
         260},
        {"the 'wetDry' id is not the attribute", settingsBlob("<MYPLUGINSETTINGS wetDry=\"0.9\"/>"),
         wetDryParam, 0.5f, 530, 260},
        {"extra attributes and children ignored",
         settingsBlob("<MYPLUGINSETTINGS pluginVersion=\"7\" x=\"1\" delay=\"0.5\"><child "
                      "uiWidth=\"900\"/></MYPLUGINSETTINGS>"),
         delayParam, 0.5f, 530, 260},
        {"length beyond the data", withLength(settingsBlob("<MYPLUGINSETTINGS uiHeight=\"300\"/>"), 5000), -1,
         0.0f, 530, 300},
        {"no terminator",
         []
         {
             auto b = settingsBlob("<MYPLUGINSETTINGS uiHeight=\"301\"/>");
             // Drops only the closing zero and leaves the length field as it was, so the reader
             // must manage without a terminator.
             b.pop_back();
             return b;
         }(),
         -1, 0.0f, 530, 301},
        {"sizes below the limits", settingsBlob("<MYPLUGINSETTINGS uiWidth=\"100\" uiHeight=\"-5\"/>"), -1,
         0.0f, 353, 173},
        {"sizes above the limits",
         settingsBlob("<MYPLUGINSETTINGS uiWidth=\"2147483647\" uiHeight=\"99999\"/>"), -1, 0.0f, 6095, 2990},
        {"sizes at the limits", settingsBlob("<MYPLUGINSETTINGS uiWidth=\"6095\" uiHeight=\"173\"/>"), -1,
         0.0f, 6095, 173},
        {"exponent beyond any int", settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"1e99999999999\"/>"),
         wetDryParam, 1.0f, 530, 260},
        {"negative exponent beyond any int",
         settingsBlob("<MYPLUGINSETTINGS feedback=\"7E-0000099999999999\"/>"), feedbackParam, 0.0f, 530, 260},
        {"more long exponents after the first",
         settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"0.25e12345e12345E-99999e+123456\"/>"), wetDryParam, 1.0f,
         530, 260},
        {"a short exponent, then long ones",
         settingsBlob("<MYPLUGINSETTINGS feedback=\"25e-2e-99999e12345\"/>"), feedbackParam, 0.25f, 530, 260},
        {"an exponent of one significant digit after many zeros",
         settingsBlob("<MYPLUGINSETTINGS feedback=\"2.5E-000000000000000000001\"/>"), feedbackParam, 0.25f,
         530, 260},
        {"exponent marks without digits", settingsBlob("<MYPLUGINSETTINGS feedback=\"0.25ee12345e+\"/>"),
         feedbackParam, 0.25f, 530, 260},
        {"sizes beyond any int",
         settingsBlob("<MYPLUGINSETTINGS uiWidth=\"99999999999\" uiHeight=\"-2147483648\"/>"), -1, 0.0f, 6095,
         173},
        {"size that wraps to a fitting one", settingsBlob("<MYPLUGINSETTINGS uiWidth=\"4294967826\"/>"), -1,
         0.0f, 6095, 260},
        {"four-byte UTF-8 in another attribute",
         settingsBlob("<MYPLUGINSETTINGS x=\"\xf0\x9f\x8e\xb5\" stereo=\"0\"/>"), stereoParam, 0.0f, 530,
         260},
        {"declaration, comments and processing instructions around the element",
         settingsBlob("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- saved -->"
                      "<MYPLUGINSETTINGS wetDryMix='0.9'/>\n<?host note?>\n"),
         wetDryParam, 0.9f, 530, 260},
        {"references in values",
         settingsBlob("<MYPLUGINSETTINGS x=\"&lt;&amp;&gt;\" wetDryMix=\"&#48;.&#x39;\"/>"), wetDryParam,
         0.9f, 530, 260},
        {"the first of two names that differ in letter case",
         settingsBlob("<MYPLUGINSETTINGS Feedback=\"0.25\" feedback=\"0.75\"/>"), feedbackParam, 0.25f, 530,
         260},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TarnwickSkewtideJuce processor;
        ChangeMessageCounter messages(processor);
        restore(processor, c.blob);

        // Every parameter is checked, so a value that landed on the wrong index fails as well.
        // With index -1 no parameter matches, and all must keep their construction values.
        for (int i = 0; i < numParams; ++i)
            EXPECT_EQ(processor.getParameter(i), i == c.index ? c.value : constructionValues[i]) << i;
        EXPECT_EQ(processor.uiWidth.load(), c.width);
        EXPECT_EQ(processor.uiHeight.load(), c.height);
        // Expected for rows that change nothing too, such as the one with the unknown wetDry
        // attribute: the message follows from accepting the document.
        EXPECT_TRUE(messages.deliver());
    }
}

TEST(SettingsDocument, HostileShapesRestoreTheirValueOrChangeNothing)
{
    // Half a mebibyte of text for each shape, enough for costs that grow with nesting or
    // repetition to show.
    constexpr size_t bytes = 512 * 1024;
    for (const auto& shape : hostileStateShapes())
    {
        SCOPED_TRACE(shape.name);
        const auto document = shape.document(bytes);
        // The shape may overshoot the requested size by less than 1024 bytes. This keeps the
        // shapes comparable and catches one that came out small.
        EXPECT_GE(document.size(), bytes);
        EXPECT_LT(document.size(), bytes + 1024);

        TarnwickSkewtideJuce processor;
        ChangeMessageCounter messages(processor);
        restore(processor, settingsBlob(document));

        // A shape without a wetDryMix value is one that must be rejected, so value_or falls back
        // to the construction value. The same optional decides below whether a message is due.
        for (int i = 0; i < numParams; ++i)
            EXPECT_EQ(processor.getParameter(i), i == wetDryParam
                                                     ? shape.wetDryMix.value_or(constructionValues[i])
                                                     : constructionValues[i])
                << i;
        EXPECT_EQ(processor.uiWidth.load(), 530);
        EXPECT_EQ(processor.uiHeight.load(), 260);
        EXPECT_EQ(messages.deliver(), shape.wetDryMix.has_value());
    }
}

TEST(SettingsDocument, RestoringTheSameBlobAgainChangesNothingButStillSendsAMessage)
{
    TarnwickSkewtideJuce processor;
    const auto blob = settingsBlob("<MYPLUGINSETTINGS shift=\"0.75\" uiWidth=\"700\"/>");
    // The first restore runs before the counter registers. A ChangeBroadcaster without listeners
    // queues nothing, so the message counted below belongs to the second restore.
    restore(processor, blob);

    ChangeMessageCounter messages(processor);
    const Snapshot before(processor);
    restore(processor, blob);
    EXPECT_TRUE(Snapshot(processor) == before);
    EXPECT_TRUE(messages.deliver());
}

TEST(SettingsDocument, RestoreTellsLv2HostsWhichParametersItChanged)
{
    // Only the shift really changes: 0.5 is already stored for wetDryMix, and the stereo value 3
    // is clamped to the 1 it already has.
    const auto blob = settingsBlob("<MYPLUGINSETTINGS wetDryMix=\"0.5\" shift=\"0.75\" stereo=\"3\"/>");
    using Changes = std::vector<std::pair<int, float>>;

    // The type is picked up by the next processor constructed on this thread. It is set just
    // before that and put back right after, or the second processor below would count as LV2 as
    // well.
    juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_LV2);
    TarnwickSkewtideJuce lv2;
    juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_Undefined);
    HostListener lv2Host;
    lv2.addListener(&lv2Host);
    restore(lv2, blob);
    EXPECT_EQ(lv2Host.changes, (Changes{{shiftParam, 0.75f}})); // stereo stays at 1 after clamping
    lv2.removeListener(&lv2Host);

    TarnwickSkewtideJuce other;
    HostListener otherHost;
    other.addListener(&otherHost);
    restore(other, blob);
    // Outside LV2 the restore takes effect without any parameter notification, so the stored shift
    // is checked separately to show that the blob was applied.
    EXPECT_TRUE(otherHost.changes.empty());
    EXPECT_EQ(other.getParameter(shiftParam), 0.75f);
    other.removeListener(&otherHost);
}

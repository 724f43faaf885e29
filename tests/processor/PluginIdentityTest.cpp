// What the format wrappers register for the plug-in: the build's identity settings and the
// processor's own answers about names, AAX ids, parameter ids and the master bypass.
#include "ProcessorTestSupport.h"

#include <juce_audio_processors/format_types/juce_LegacyAudioParameter.cpp>

#include <gtest/gtest.h>

#include <string>

namespace
{
// Packs four characters with the first in the highest byte: "SkTd" gives 0x536B5464. The array
// length of 5 counts the terminating null, so a literal of another length does not compile. The
// unsigned casts keep a character above 0x7F from sign-extending into its neighbours.
constexpr juce::int32 fourCharacterCode(const char (&code)[5])
{
    return (juce::int32)(((juce::uint32)(unsigned char)code[0] << 24) |
                         ((juce::uint32)(unsigned char)code[1] << 16) |
                         ((juce::uint32)(unsigned char)code[2] << 8) | (juce::uint32)(unsigned char)code[3]);
}
} // namespace

TEST(PluginIdentity, BuildSettingsNameCodesVersionAndCategories)
{
    EXPECT_STREQ(JucePlugin_Name, "TarnwickSkewtide");
    EXPECT_STREQ(JucePlugin_Desc, "Skewtide");
    EXPECT_STREQ(JucePlugin_Manufacturer, "Tarnwick DSP, LLC");
    // The manufacturer and product codes are checked for each format's macro separately, so a
    // change to just one of them is noticed.
    EXPECT_EQ(JucePlugin_ManufacturerCode, fourCharacterCode("zRop"));
    EXPECT_EQ(JucePlugin_PluginCode, fourCharacterCode("SkTd"));
    EXPECT_EQ(JucePlugin_RTASManufacturerCode, fourCharacterCode("zRop"));
    EXPECT_EQ(JucePlugin_RTASProductId, fourCharacterCode("SkTd"));
    EXPECT_EQ(JucePlugin_AAXManufacturerCode, fourCharacterCode("zRop"));
    EXPECT_EQ(JucePlugin_AAXProductId, fourCharacterCode("SkTd"));
    EXPECT_STREQ(JucePlugin_VersionString, "1.0.5");
    // The version packed one byte per part: 1 << 16, 0 << 8 and 5 give 0x10005, matching the
    // string above.
    EXPECT_EQ(JucePlugin_VersionCode, 0x10005);
    EXPECT_EQ(JucePlugin_RTASCategory, 16);
    EXPECT_EQ(JucePlugin_AAXCategory, 16);
    EXPECT_EQ(JucePlugin_RTASDisableBypass, 0);
    EXPECT_EQ(JucePlugin_AAXDisableBypass, 0);
    EXPECT_EQ(JucePlugin_AAXDisableMultiMono, 0);
    // This macro is compared after being turned into a string, unlike the quoted names above.
    EXPECT_STREQ(JUCE_STRINGIFY(JucePlugin_AAXIdentifier), "com.tarnwickdsp.TarnwickSkewtide");

    // The macro expands to a list of braced pairs of input and output counts, which is why it can
    // initialise an array. The pairs are mono to stereo and stereo to stereo, in that order.
    const short configurations[][2] = {JucePlugin_PreferredChannelConfigurations};
    ASSERT_EQ(std::size(configurations), 2u);
    EXPECT_EQ(configurations[0][0], 1);
    EXPECT_EQ(configurations[0][1], 2);
    EXPECT_EQ(configurations[1][0], 2);
    EXPECT_EQ(configurations[1][1], 2);
}

TEST(PluginIdentity, AaxPluginIdsFollowTheChannelConfigurations)
{
    using Set = juce::AudioChannelSet;
    struct Case
    {
        Set input;
        juce::int32 native, audioSuite;
    };
    // The expected ids differ in the last letter by input layout, a for mono and b for stereo, and
    // in the second letter by the flag passed below, c for native and y for AudioSuite. The output
    // is stereo in both cases.
    const Case cases[] = {{Set::mono(), fourCharacterCode("jcaa"), fourCharacterCode("jyaa")},
                          {Set::stereo(), fourCharacterCode("jcab"), fourCharacterCode("jyab")}};

    const TarnwickSkewtideJuce processor;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.input.getDescription());
        EXPECT_EQ(processor.getAAXPluginIDForMainBusConfig(c.input, Set::stereo(), false), c.native);
        EXPECT_EQ(processor.getAAXPluginIDForMainBusConfig(c.input, Set::stereo(), true), c.audioSuite);
    }
}

TEST(PluginIdentity, AlternateNamesAreTheShortThenTheFullName)
{
    const TarnwickSkewtideJuce processor;
    // The comparison depends on order, so the same two names swapped would fail.
    EXPECT_EQ(processor.getAlternateDisplayNames(), juce::StringArray({"Skewtide", "TarnwickSkewtide"}));
}

TEST(PluginIdentity, WrappersSeeEightParametersWithStringOrIndexIds)
{
    TarnwickSkewtideJuce processor;
    EXPECT_EQ(processor.getNumParameters(), 8);
    ASSERT_EQ(processor.getParameters().size(), 8);
    // The bypass parameter is reached through its own getter. If it were in the list as well, the
    // count would no longer be eight.
    EXPECT_FALSE(processor.getParameters().contains(processor.getBypassParameter()));

    // The ids a wrapper registers: the string ids, or with the framework's legacy-id switch
    // (which the AAX build sets) the index in decimal.
    const juce::LegacyAudioParametersWrapper stringIds(processor, false), legacyIds(processor, true);
    // Holds when the processor supplies parameter objects, which the string ids below are read
    // from.
    EXPECT_TRUE(stringIds.isUsingManagedParameters());
    const char* const ids[] = {"wetDry", "shift", "delay", "sync", "feedback", "lowCut", "highCut", "stereo"};
    for (int i = 0; i < numParams; ++i)
    {
        // For index 2 the two wrappers give "delay" and "2". The choice of id does not affect the
        // lookup by index, which still returns the processor's own object.
        EXPECT_EQ(stringIds.getParamID(processor, i), ids[i]);
        EXPECT_EQ(legacyIds.getParamID(processor, i), juce::String(i));
        EXPECT_EQ(legacyIds.getParamForIndex(i), processor.getParameters()[i]);
    }
}

TEST(PluginIdentity, MasterBypassNamesAndTextsShortenToTheLengthAllowed)
{
    TarnwickSkewtideJuce processor;
    // The id is declared on this subclass and not on the plain parameter the getter returns. The
    // assertion below ends the test if the cast fails.
    auto* bypass = dynamic_cast<juce::AudioProcessorParameterWithID*>(processor.getBypassParameter());
    ASSERT_NE(bypass, nullptr);
    EXPECT_EQ(bypass->getParameterID(), "MasterBypassID");
    EXPECT_EQ(bypass->getNumSteps(), 2);
    EXPECT_EQ(bypass->getDefaultValue(), 0.0f);
    EXPECT_EQ(bypass->getValue(), 0.0f);
    EXPECT_TRUE(bypass->isAutomatable());

    struct NameCase
    {
        int maximumLength;
        const char* name;
    };
    // The longest form that fits is chosen, from lengths of 13, 8, 6 and 4. A limit of 12 is one
    // short of the full name and drops to "Mast Byp". The shortest form is the floor, so a limit
    // of 1 still returns four characters.
    const NameCase names[] = {{31, "Master Bypass"}, {13, "Master Bypass"}, {12, "Mast Byp"},
                              {8, "Mast Byp"},       {7, "MstByp"},         {6, "MstByp"},
                              {5, "MByp"},           {4, "MByp"},           {1, "MByp"}};
    for (const auto& c : names)
        EXPECT_EQ(bypass->getName(c.maximumLength), c.name) << c.maximumLength;

    struct TextCase
    {
        float value;
        int maximumLength;
        const char* text;
    };
    // "Bypassed" needs eight characters, so a limit of 7 gives "Byp". The value 0.25 already reads
    // as bypassed, so the text does not switch at one half.
    const TextCase texts[] = {{0.0f, 31, "Off"},     {0.0f, 3, "Off"}, {1.0f, 31, "Bypassed"},
                              {1.0f, 8, "Bypassed"}, {1.0f, 7, "Byp"}, {0.25f, 8, "Bypassed"}};
    for (const auto& c : texts)
        EXPECT_EQ(bypass->getText(c.value, c.maximumLength), c.text) << c.value << ", " << c.maximumLength;

    // The texts shown for each state, long or short, convert back to that state's value, and so do
    // the digits.
    for (const char* text : {"Off", "off", "0"})
        EXPECT_EQ(bypass->getValueForText(text), 0.0f) << text;
    for (const char* text : {"Bypassed", "Byp", "1"})
        EXPECT_EQ(bypass->getValueForText(text), 1.0f) << text;
}

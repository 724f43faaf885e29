/*
 * Pins the names, values and units a processor shows for its parameters. Some tests call the
 * static formatter and suffix functions on given values, with no processor involved, while others
 * write a normalised value first and so cover the mapping to plain values as well. Indices 8 and
 * -1 lie just outside the valid range and stand for unknown parameters.
 */
#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

TEST(ParameterTexts, NamesAreTheIds)
{
    TarnwickSkewtideJuce processor;
    const char* const ids[numParams] = {"wetDry",   "shift",  "delay",   "sync",
                                        "feedback", "lowCut", "highCut", "stereo"};
    for (int i = 0; i < numParams; ++i)
    {
        EXPECT_EQ(processor.getParameterName(i), ids[i]);
        EXPECT_EQ(processor.getParameterName(i, 4), juce::String(ids[i]).substring(0, 4));
    }
    // An unknown index has an empty name, whereas its text, checked in the next test, is "0.00".
    EXPECT_EQ(processor.getParameterName(8), "");
    EXPECT_EQ(processor.getParameterName(-1), "");
}

TEST(ParameterTexts, ConstructionTexts)
{
    TarnwickSkewtideJuce processor;
    const char* const texts[numParams] = {"50.0 %",  "0.00 Hz", "0.01 ms", "0.00",
                                          "50.00 %", "200 Hz",  "5000 Hz", "stereo"};
    for (int i = 0; i < numParams; ++i)
        EXPECT_EQ(processor.getParameterText(i), texts[i]) << i;
    EXPECT_EQ(processor.getParameterText(8), "0.00");
    EXPECT_EQ(processor.getParameterText(-1), "0.00");
    // The length limit cuts the finished text, unit included: "50.0 %" at four characters keeps
    // just the number.
    EXPECT_EQ(processor.getParameterText(wetDryParam, 4), "50.0");
    EXPECT_EQ(processor.getParameterText(8, 2), "0.");
}

TEST(ParameterTexts, PlainValuesFormatWithTheirUnits)
{
    struct Case
    {
        int index;
        float plain;
        const char* text;
    };
    // wetDry shows one decimal, shift, delay, sync and feedback show two, and the cut frequencies
    // round to whole tens. For example 204.99 is 20.499 tens, so it shows 200, while 215 is 21.5
    // tens and goes to the even 22, so it shows 220. Stereo shows a word, and exactly 0.5 still
    // counts as mono.
    const Case cases[] = {
        {wetDryParam, 50.0f, "50.0 %"},
        {wetDryParam, 0.25f, "0.3 %"},   // halves round away from zero
        {wetDryParam, 99.95f, "99.9 %"}, // 99.95 in single precision lies below the half
        {wetDryParam, 100.0f, "100.0 %"},
        {shiftParam, -31.25f, "-31.25 Hz"},
        {shiftParam, 0.125f, "0.13 Hz"},
        {shiftParam, -0.125f, "-0.13 Hz"},
        {shiftParam, -0.001f, "-0.00 Hz"}, // below zero: minus zero
        {shiftParam, -0.0f, "0.00 Hz"},    // not below zero
        {shiftParam, 1000.0f, "1000.00 Hz"},
        {delayParam, 0.0100001f, "0.01 ms"},
        {delayParam, 100.0f, "100.00 ms"},
        {syncParam, 0.0f, "0.00"},
        {syncParam, 5.0f, "5.00"},
        {feedbackParam, 50.0f, "50.00 %"},
        {lowCutParam, 200.0f, "200 Hz"},
        {lowCutParam, 25.0f, "20 Hz"}, // exact halves go to the even ten
        {lowCutParam, 35.0f, "40 Hz"},
        {lowCutParam, 205.0f, "200 Hz"},
        {lowCutParam, 215.0f, "220 Hz"},
        {lowCutParam, 204.99f, "200 Hz"},
        {lowCutParam, 3000.0f, "3000 Hz"},
        {highCutParam, 5000.0f, "5000 Hz"},
        {highCutParam, 14996.0f, "15000 Hz"},
        {stereoParam, 1.0f, "stereo"},
        {stereoParam, 0.51f, "stereo"},
        {stereoParam, 0.5f, "mono"},
        {stereoParam, 0.0f, "mono"},
        {8, 123.0f, "0.00"},
        {-1, 123.0f, "0.00"},
    };
    // The index and plain value are added to the message because the same expectation runs for the
    // whole table.
    for (const auto& c : cases)
        EXPECT_EQ(TarnwickSkewtideJuce::formatPlainValue(c.index, c.plain), c.text)
            << "index " << c.index << ", plain " << c.plain;
}

TEST(ParameterTexts, SuffixesByIndexAndStereoValue)
{
    struct Case
    {
        int index;
        float value;
        const char* suffix;
    };
    // For stereo the suffix is the whole word and depends on the value, with the switch just above
    // 0.5. Sync and unknown indices have none.
    const Case cases[] = {
        {wetDryParam, 0.0f, " %"},
        {shiftParam, 0.0f, " Hz"},
        {delayParam, 0.0f, " ms"},
        {syncParam, 0.0f, ""},
        {feedbackParam, 0.0f, " %"},
        {lowCutParam, 0.0f, " Hz"},
        {highCutParam, 0.0f, " Hz"},
        {stereoParam, 0.6f, "stereo"},
        {stereoParam, 0.5f, "mono"},
        {8, 0.0f, ""},
        {-1, 0.0f, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TarnwickSkewtideJuce::getParameterSuffix(c.index, c.value), c.suffix) << c.index;
}

TEST(ParameterTexts, TextsFollowTheStoredPlainValues)
{
    struct Case
    {
        int index;
        float normalised;
        const char* text;
    };
    // The shift figures fit 1000 * (2v - 1)^5: at 0.75 that is 1000 * 0.5^5 = 31.25, and at 0.49
    // it is 1000 * (-0.02)^5 = -3.2e-6, which rounds to zero but keeps its minus sign. Sync spans
    // 23 steps, so 5/23 is step 5. A wetDry of 1.5 is held to the top of its range.
    const Case cases[] = {
        {shiftParam, 0.75f, "31.25 Hz"},   {shiftParam, 0.25f, "-31.25 Hz"},
        {shiftParam, 0.49f, "-0.00 Hz"}, // -3.2e-6 Hz
        {shiftParam, 0.5f, "0.00 Hz"},     {delayParam, 1.0f, "1000.00 ms"},
        {syncParam, 5.0f / 23.0f, "5.00"}, {lowCutParam, 0.0f, "20 Hz"},
        {highCutParam, 1.0f, "15000 Hz"},  {stereoParam, 0.5f, "mono"},
        {wetDryParam, 1.5f, "100.0 %"},
    };
    for (const auto& c : cases)
    {
        // A new processor for each case keeps one case's value from affecting the next.
        TarnwickSkewtideJuce processor;
        processor.setParameter(c.index, c.normalised);
        EXPECT_EQ(processor.getParameterText(c.index), c.text) << c.index << " at " << c.normalised;
    }
}

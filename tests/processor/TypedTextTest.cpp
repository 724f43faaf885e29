/*
 * Checks that text typed for a parameter, or a plain number given directly, ends up as the right
 * normalised value between 0 and 1. The first test runs a table of typed texts through
 * textToNormalisedValue, and the second calls plainToNormalised with a few numbers. Both include
 * values beyond a parameter's range, which must land on its nearer end, and indices that must give
 * 0 whatever is passed.
 */
#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

TEST(TypedText, ReadsTheLeadingNumberAfterSuffixAndPlusSigns)
{
    struct Case
    {
        int index;
        const char* text;
        float expected;
        // Zero demands an exact match, since EXPECT_NEAR then accepts no difference at all.
        float tolerance;
    };
    // Reading stops at the first character that can't continue the number: "12.5.7" stops at the
    // second point, so 12.5 percent gives 0.125, and "1e3" gives 1 percent, 0.01, not 1000 clamped
    // to 1. Text without a number counts as 0.
    const Case cases[] = {
        {wetDryParam, "75", 0.75f, 0.0f},
        {wetDryParam, "75 %", 0.75f, 0.0f},
        {wetDryParam, "  75 %", 0.75f, 0.0f},
        {wetDryParam, "75%", 0.75f, 0.0f},   // no suffix match; the number still ends at '%'
        {wetDryParam, "75 % ", 0.75f, 0.0f}, // trailing blank: likewise
        {wetDryParam, "+75", 0.75f, 0.0f},
        {wetDryParam, "+  75", 0.75f, 0.0f},
        {wetDryParam, " + +75", 0.75f, 0.0f},
        {wetDryParam, "150", 1.0f, 0.0f},
        {wetDryParam, "-5", 0.0f, 0.0f},
        {wetDryParam, "1,5", 0.01f, 0.0f}, // the comma ends the number
        {wetDryParam, "12.5.7", 0.125f, 0.0f},
        {wetDryParam, "1e3", 0.01f, 0.0f}, // the letter ends the number
        {wetDryParam, "abc", 0.0f, 0.0f},
        {wetDryParam, "", 0.0f, 0.0f},
        {wetDryParam, "99999999999999999999999999999999999999999999999", 1.0f, 0.0f},
        {shiftParam, "0", 0.5f, 0.0f},
        {shiftParam, "-1000", 0.0f, 0.0f},
        {shiftParam, "1000 Hz", 1.0f, 0.0f},
        {shiftParam, "5000", 1.0f, 0.0f},
        {delayParam, "100", 0.5f, 1.0e-6f},
        {delayParam, "100 ms", 0.5f, 1.0e-6f},
        {delayParam, "0", 0.0f, 0.0f},
        {lowCutParam, "200", 0.0604026839f, 1.0e-7f},
        {lowCutParam, "10", 0.0f, 0.0f},
        {highCutParam, "15000 Hz", 1.0f, 0.0f},
        {feedbackParam, "25 %", 0.25f, 0.0f},
        {syncParam, "5", 0.0f, 0.0f},
        {stereoParam, "stereo", 0.0f, 0.0f},
        {stereoParam, "1", 0.0f, 0.0f},
        {8, "50", 0.0f, 0.0f},
        {-1, "50", 0.0f, 0.0f},
    };

    TarnwickSkewtideJuce processor;
    // The rows share one assertion, so the message has to name the index and text for a failure to
    // be traced to its row.
    for (const auto& c : cases)
        EXPECT_NEAR(processor.textToNormalisedValue(c.index, c.text), c.expected, c.tolerance)
            << "index " << c.index << ", text \"" << c.text << "\"";
}

TEST(TypedText, PlainToNormalisedClampsToTheRange)
{
    TarnwickSkewtideJuce processor;
    EXPECT_EQ(processor.plainToNormalised(wetDryParam, 150.0f), 1.0f);
    // Zero shift sits in the middle of its range, so 0.5 here is a true conversion and not a
    // clamped end.
    EXPECT_EQ(processor.plainToNormalised(shiftParam, 0.0f), 0.5f);
    EXPECT_NEAR(processor.plainToNormalised(lowCutParam, 200.0f), 0.0604026839f, 1.0e-7f);
    EXPECT_EQ(processor.plainToNormalised(syncParam, 5.0f), 0.0f);
    EXPECT_EQ(processor.plainToNormalised(8, 5.0f), 0.0f);
}

/*
 * Checks the path of a parameter value from the processor into its engine and out to listeners. A
 * table drives setParameter through equal, new, out-of-range and NaN values and compares the
 * stored value, the engine's copy and the change message. Two further tests cover the conversion
 * to plain values and the host notifications sent by index.
 */
#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace
{
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

struct SetParameterCase
{
    const char* name;
    int index;
    std::vector<float> earlierValues; // set first, their messages discarded
    float value;
    // The new value is compared with the stored one before clamping. After 1.5 is stored as 1.0, a
    // second 1.5 still differs and sends a message, while an exact 1.0 does not. NaN differs from
    // everything, so it sends a message although the stored value stays.
    bool sendsMessage;
    float storedAfterwards; // what getParameter of the index then returns
};

const SetParameterCase setParameterCases[] = {
    {"value already stored", wetDryParam, {}, 0.5f, false, 0.5f},
    {"new value", wetDryParam, {}, 0.7f, true, 0.7f},
    {"above range is stored clamped", wetDryParam, {}, 1.5f, true, 1.0f},
    {"above range again still differs", wetDryParam, {1.5f}, 1.5f, true, 1.0f},
    {"below range is stored clamped", feedbackParam, {}, -0.3f, true, 0.0f},
    {"clamped value set exactly", wetDryParam, {1.5f}, 1.0f, false, 1.0f},
    {"stereo above range", stereoParam, {}, 1.5f, true, 1.0f},
    {"unchanged sync stops at the processor", syncParam, {}, 0.0f, false, 0.0f},
    {"sync choice", syncParam, {}, 5.0f / 23.0f, true, 5.0f / 23.0f},
    {"NaN counts as a change", shiftParam, {}, nan, true, 0.500074983f},
    {"index 8 with a value other than 0", 8, {}, 0.3f, true, 0.0f},
    {"index 8 with 0", 8, {}, 0.0f, false, 0.0f},
    {"index -1 with a value other than 0", -1, {}, 0.3f, true, 0.0f},
};
} // namespace

TEST(ProcessorSetParameter, ChangeTestDecidesEngineUpdateAndMessage)
{
    for (const auto& c : setParameterCases)
    {
        SCOPED_TRACE(c.name);
        TarnwickSkewtideJuce processor;
        ChangeMessageCounter messages(processor);
        for (float v : c.earlierValues)
            processor.setParameter(c.index, v);
        // Clears the message left by the earlier values, so that the next delivery reports only
        // the call under test.
        messages.deliver();

        processor.setParameter(c.index, c.value);

        EXPECT_EQ(messages.deliver(), c.sendsMessage);
        EXPECT_EQ(bitsOf(processor.getParameter(c.index)), bitsOf(c.storedAfterwards));
        // Indices 8 and -1 read as 0 here too, so the same expectation serves rows without a
        // parameter.
        EXPECT_EQ(bitsOf(processor.getEngine().getNormalisedValue(c.index)), bitsOf(c.storedAfterwards));
        // Only the index set may change.
        for (int other = 0; other < numParams; ++other)
        {
            // For index 8 or -1 nothing is skipped, so all eight parameters must still hold their
            // construction values.
            if (other != c.index)
            {
                EXPECT_EQ(bitsOf(processor.getParameter(other)), bitsOf(constructionValues[other])) << other;
            }
        }
    }
}

TEST(ProcessorSetParameter, ValuesReachTheEnginesPlainValues)
{
    TarnwickSkewtideJuce processor;
    processor.setParameter(shiftParam, 0.75f);
    processor.setParameter(wetDryParam, 1.2f);
    processor.setParameter(stereoParam, 0.5f);
    processor.setParameter(syncParam, 7.0f / 23.0f);
    // The shift does not map linearly: 0.75 on a straight line from -1000 to 1000 would be 500.
    // The tolerance allows for rounding in the conversion.
    EXPECT_NEAR(processor.getEngine().getPlainValue(shiftParam), 31.25f, 1.0e-4f);
    EXPECT_EQ(processor.getEngine().getPlainValue(wetDryParam), 100.0f);
    EXPECT_EQ(processor.getEngine().getPlainValue(stereoParam), 0.5f);
    // Position 7 of 23 gives index 6, since position 0 is taken by -1.
    EXPECT_EQ(processor.getEngine().getSyncIndex(), 6);
}

TEST(ProcessorSetParameter, NotifyingAndGesturesByIndexGoThroughTheParameterObjects)
{
    TarnwickSkewtideJuce processor;
    HostListener host;
    processor.addListener(&host);
    ChangeMessageCounter messages(processor);

    processor.beginParameterChangeGesture(delayParam);
    processor.setParameterNotifyingHost(delayParam, 0.5f);
    processor.endParameterChangeGesture(delayParam);

    EXPECT_EQ(processor.getParameter(delayParam), 0.5f);
    EXPECT_TRUE(messages.deliver());
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.changes[0].first, delayParam);
    EXPECT_EQ(host.changes[0].second, 0.5f);
    // The listener records a begin as index + 1 and an end as its negative, so index 0 would keep
    // its sign too. The delay's index 2 gives 3, then -3.
    EXPECT_EQ(host.gestures, (std::vector<int>{delayParam + 1, -(delayParam + 1)}));

    // Indices without a parameter are ignored.
    processor.setParameterNotifyingHost(8, 0.3f);
    processor.beginParameterChangeGesture(-1);
    processor.endParameterChangeGesture(8);
    EXPECT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.gestures.size(), 2u);
    // The listener is destroyed before the processor, so it has to be taken off the list first.
    processor.removeListener(&host);
}

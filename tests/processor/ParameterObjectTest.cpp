/*
 * Checks the parameter objects a processor hands to JUCE against the processor's own index-based
 * calls. The tests fetch an object by index, then compare its identity, value or text with what
 * the processor holds for that index. Each test builds its own processor, so no setting carries
 * over to the next.
 */
#include "ProcessorTestSupport.h"
#include "TarnwickSkewtideParameter.h"

#include <gtest/gtest.h>

namespace
{
// An index out of range or a parameter of another class gives a null cast. The throw then fails
// the test before anything is dereferenced.
TarnwickSkewtideParameter& parameterAt(TarnwickSkewtideJuce& processor, int index)
{
    auto* parameter = dynamic_cast<TarnwickSkewtideParameter*>(processor.getParameters()[index]);
    if (parameter == nullptr)
        throw std::runtime_error("no parameter object");
    return *parameter;
}
} // namespace

TEST(ParameterObjects, EightContinuousAutomatableParametersWithIdsInIndexOrder)
{
    TarnwickSkewtideJuce processor;
    const char* const ids[numParams] = {"wetDry",   "shift",  "delay",   "sync",
                                        "feedback", "lowCut", "highCut", "stereo"};
    // An assertion rather than an expectation, because the loop below relies on this count.
    ASSERT_EQ(processor.getParameters().size(), numParams);

    for (int i = 0; i < numParams; ++i)
    {
        SCOPED_TRACE(i);
        auto& parameter = parameterAt(processor, i);
        EXPECT_EQ(&parameter, processor.getParameterObject(i));
        EXPECT_EQ(parameter.getIndex(), i);
        EXPECT_EQ(parameter.getParameterIndex(), i);
        EXPECT_EQ(parameter.paramID, ids[i]);
        // A limit of 1024 leaves the ids whole, while a limit of 3 cuts them: "wetDry" becomes
        // "wet".
        EXPECT_EQ(parameter.getName(1024), ids[i]);
        EXPECT_EQ(parameter.getName(3), juce::String(ids[i]).substring(0, 3));
        EXPECT_EQ(parameter.getLabel(), "");
        EXPECT_TRUE(parameter.isAutomatable());
        EXPECT_FALSE(parameter.isDiscrete());
        EXPECT_FALSE(parameter.isBoolean());
        EXPECT_FALSE(parameter.isMetaParameter());
        EXPECT_EQ(parameter.getNumSteps(), juce::AudioProcessor::getDefaultNumParameterSteps());
        EXPECT_EQ(parameter.getNormalisableRange().start, 0.0f);
        EXPECT_EQ(parameter.getNormalisableRange().end, 1.0f);
        // Both values are compared through bitsOf rather than as floats, so they have to match the
        // construction table exactly.
        EXPECT_EQ(bitsOf(parameter.getDefaultValue()), bitsOf(constructionValues[i]));
        EXPECT_EQ(bitsOf(parameter.getValue()), bitsOf(constructionValues[i]));
    }
}

TEST(ParameterObjects, SetValueIsTheProcessorsSetParameter)
{
    TarnwickSkewtideJuce processor;
    // The counter is attached before the first write, so it can tell a write that changes nothing
    // from one that does.
    ChangeMessageCounter messages(processor);
    auto& feedback = parameterAt(processor, feedbackParam);

    feedback.setValue(0.5f); // already stored
    EXPECT_FALSE(messages.deliver());
    feedback.setValue(0.25f);
    EXPECT_TRUE(messages.deliver());
    // The value written through the object is read back from both sides, which shows that they
    // share one stored value.
    EXPECT_EQ(processor.getParameter(feedbackParam), 0.25f);
    EXPECT_EQ(feedback.getValue(), 0.25f);
}

TEST(ParameterObjects, TextOfTheCurrentValueIsTheProcessorsText)
{
    TarnwickSkewtideJuce processor;
    processor.setParameter(shiftParam, 0.75f);
    auto& shift = parameterAt(processor, shiftParam);
    EXPECT_EQ(shift.getText(shift.getValue(), 1024), "31.25 Hz");
    EXPECT_EQ(shift.getCurrentValueAsText(), "31.25 Hz");
    // The limit counts characters and simply cuts: five of them keep the number and lose the unit.
    EXPECT_EQ(shift.getText(shift.getValue(), 5), "31.25");

    // Stereo stores 1.5 clamped to 1 but keeps 1.5 as its plain value.
    processor.setParameter(stereoParam, 1.5f);
    EXPECT_EQ(parameterAt(processor, stereoParam).getText(1.0f, 1024), "stereo");
}

TEST(ParameterObjects, TextOfAnyOtherValueIsTheTextThatValueWouldShow)
{
    // Besides ordinary positions, the probes include two exact steps of the 23-step sync range,
    // 5/23 and 13/23, and two values outside 0 to 1.
    const float values[] = {0.0f,  0.001f, 0.1f,         0.25f,         0.49f, 0.5f,  0.5001f,      0.73f,
                            0.99f, 1.0f,   5.0f / 23.0f, 13.0f / 23.0f, 1.5f,  -0.2f, 0.0604026839f};

    TarnwickSkewtideJuce asked;
    for (int i = 0; i < numParams; ++i)
        asked.setParameter(i, 0.3141f); // a value none of the probes has

    for (int i = 0; i < numParams; ++i)
        for (float v : values)
        {
            // A fresh processor for each probe, so its text depends on v alone. The object asked
            // for the same text still holds 0.3141 and has to work the answer out from v.
            TarnwickSkewtideJuce set;
            set.setParameter(i, v);
            EXPECT_EQ(parameterAt(asked, i).getText(v, 1024), set.getParameterText(i))
                << "index " << i << ", value " << v;
        }

    // Four characters of "200 Hz" include the blank, which is not trimmed.
    EXPECT_EQ(parameterAt(asked, lowCutParam).getText(0.0604026839f, 4), "200 ");
}

TEST(ParameterObjects, ValueForTextIsTheTypedTextValue)
{
    TarnwickSkewtideJuce processor;
    EXPECT_EQ(parameterAt(processor, wetDryParam).getValueForText("75 %"), 0.75f);
    // A blank between sign and number is accepted, and zero shift sits in the middle of the range.
    EXPECT_EQ(parameterAt(processor, shiftParam).getValueForText("+ 0 Hz"), 0.5f);
    // Typing 5 for sync gives 0, not the 5/23 whose text is "5.00".
    EXPECT_EQ(parameterAt(processor, syncParam).getValueForText("5"), 0.0f);
    // The middle of the range is 100 ms although its top is 1000 ms, so the mapping is not linear,
    // and the result is compared with a small tolerance.
    EXPECT_NEAR(parameterAt(processor, delayParam).getValueForText("100 ms"), 0.5f, 1.0e-6f);
}

/*
 * Pins down what a processor offers before any audio runs: its starting values, its answers to
 * host queries, the bus layouts it accepts, what a reset leaves alone and the creation of its
 * editor. Each test builds its own processor, so no setting carries over from one to the next. The
 * expected parameter values come from the shared constructionValues table, which the first test
 * also checks against range arithmetic.
 */
#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

TEST(ProcessorConstruction, ParametersHoldTheConstructionValuesBitForBit)
{
    TarnwickSkewtideJuce processor;

    // The shift, delay and cut values are the linear positions of 0.15 Hz, 1 ms, 200 Hz
    // and 5000 Hz in their ranges, rounded once to single precision.
    const float linearPositions[numParams] = {
        0.5f, (float)((0.15 + 1000.0) / 2000.0),         (float)((1.0 - 0.01) / (1000.0 - 0.01)),     0.0f,
        0.5f, (float)((200.0 - 20.0) / (3000.0 - 20.0)), (float)((5000.0 - 50.0) / (15000.0 - 50.0)), 1.0f};

    // Comparing bits rather than values catches a difference in the last place. For the shift,
    // 1000.15 / 2000 gives 0.500075, which single precision stores as 0.500074983.
    for (int i = 0; i < numParams; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(bitsOf(processor.getParameter(i)), bitsOf(constructionValues[i]));
        EXPECT_EQ(bitsOf(processor.getParameter(i)), bitsOf(linearPositions[i]));
        EXPECT_EQ(bitsOf(processor.getParameterDefaultValue(i)), bitsOf(constructionValues[i]));
    }
    EXPECT_EQ(processor.uiWidth.load(), 530);
    EXPECT_EQ(processor.uiHeight.load(), 260);
    // The engine already has a sample rate and a tempo although no play configuration or play head
    // has been set.
    EXPECT_EQ(processor.getEngine().getSampleRate(), 48000.0f);
    EXPECT_EQ(processor.getEngine().getTempo(), 120.0f);
    // The sync parameter starts at 0, and that position reads as index -1, meaning that no entry
    // is chosen.
    EXPECT_EQ(processor.getEngine().getSyncIndex(), -1);
}

TEST(ProcessorConstruction, OutOfRangeIndicesReadAsZero)
{
    TarnwickSkewtideJuce processor;
    // Valid indices run from 0 to 7, so -1 and 8 are the nearest ones outside on either side.
    for (int index : {-1, 8, 100})
    {
        EXPECT_EQ(processor.getParameter(index), 0.0f) << index;
        EXPECT_EQ(processor.getParameterDefaultValue(index), 0.0f) << index;
        EXPECT_EQ(processor.getParameterObject(index), nullptr) << index;
    }
}

TEST(ProcessorConstruction, HostQueriesGiveTheFixedAnswers)
{
    TarnwickSkewtideJuce processor;
    EXPECT_EQ(processor.getName(), "TarnwickSkewtideJuce");
    EXPECT_EQ(processor.getInputChannelName(0), "1");
    EXPECT_EQ(processor.getInputChannelName(1), "2");
    EXPECT_EQ(processor.getOutputChannelName(1), "2");
    EXPECT_TRUE(processor.isInputChannelStereoPair(0));
    EXPECT_TRUE(processor.isOutputChannelStereoPair(1));
    EXPECT_FALSE(processor.silenceInProducesSilenceOut());
    EXPECT_EQ(processor.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE(processor.acceptsMidi());
    EXPECT_FALSE(processor.producesMidi());
    EXPECT_TRUE(processor.hasEditor());
    EXPECT_EQ(processor.getNumParameters(), 8);
    EXPECT_EQ(processor.getNumPrograms(), 0);
    EXPECT_EQ(processor.getCurrentProgram(), 0);
    EXPECT_EQ(processor.getProgramName(0), "");
    // With no programs, selecting or renaming one must leave no trace, so the same answers are
    // expected again afterwards.
    processor.setCurrentProgram(3);
    processor.changeProgramName(0, "x");
    EXPECT_EQ(processor.getCurrentProgram(), 0);
    EXPECT_EQ(processor.getProgramName(0), "");
}

TEST(ProcessorConstruction, DefaultBusesAreStereoInStereoOut)
{
    TarnwickSkewtideJuce processor;
    EXPECT_EQ(processor.getTotalNumInputChannels(), 2);
    EXPECT_EQ(processor.getTotalNumOutputChannels(), 2);
    EXPECT_EQ(processor.getBusCount(true), 1);
    EXPECT_EQ(processor.getBusCount(false), 1);
}

TEST(ProcessorConstruction, AcceptsMonoOrStereoInWithStereoOutOnly)
{
    using Set = juce::AudioChannelSet;
    struct Case
    {
        Set input;
        Set output;
        bool supported;
    };
    // The rejected rows break one side at a time where they can: a stereo output with a wrong
    // input, or an accepted input with a wrong output. Disabled buses count as wrong on both
    // sides.
    const Case cases[] = {
        {Set::mono(), Set::stereo(), true},
        {Set::stereo(), Set::stereo(), true},
        {Set::mono(), Set::mono(), false},
        {Set::stereo(), Set::mono(), false},
        {Set::disabled(), Set::stereo(), false},
        {Set::stereo(), Set::disabled(), false},
        {Set::create5point1(), Set::stereo(), false},
        {Set::stereo(), Set::quadraphonic(), false},
    };

    // One processor can serve all rows, because checkBusesLayoutSupported only answers a question
    // and does not apply the layout.
    TarnwickSkewtideJuce processor;
    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add(c.input);
        layout.outputBuses.add(c.output);
        EXPECT_EQ(processor.checkBusesLayoutSupported(layout), c.supported)
            << c.input.getDescription() << " -> " << c.output.getDescription();
    }

    // The two channel configurations the wrappers apply.
    processor.setPlayConfigDetails(1, 2, 44100.0, 256);
    EXPECT_EQ(processor.getTotalNumInputChannels(), 1);
    EXPECT_EQ(processor.getTotalNumOutputChannels(), 2);
    processor.setPlayConfigDetails(2, 2, 44100.0, 256);
    EXPECT_EQ(processor.getTotalNumInputChannels(), 2);
    EXPECT_EQ(processor.getTotalNumOutputChannels(), 2);
}

TEST(ProcessorConstruction, ResetKeepsParametersAndEditorSize)
{
    TarnwickSkewtideJuce processor;
    // One parameter and the width are moved away from their starting values and the others left
    // alone, so a reset that restored defaults would show in 0.8 or 700.
    processor.setParameter(shiftParam, 0.8f);
    processor.uiWidth = 700;
    processor.reset();
    EXPECT_EQ(processor.getParameter(shiftParam), 0.8f);
    EXPECT_EQ(processor.getParameter(wetDryParam), 0.5f);
    EXPECT_EQ(processor.uiWidth.load(), 700);
    EXPECT_EQ(processor.uiHeight.load(), 260);
}

TEST(ProcessorConstruction, CreatesItsEditor)
{
    TarnwickSkewtideJuce processor;
    // createEditor hands over ownership. The editor is declared after the processor, so it is
    // destroyed while the processor it refers to still exists.
    std::unique_ptr<juce::AudioProcessorEditor> editor(processor.createEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(&editor->processor, &processor);
    // JUCE expects this call before an editor is destroyed, so that the processor does not keep it
    // as its active editor.
    processor.editorBeingDeleted(editor.get());
}

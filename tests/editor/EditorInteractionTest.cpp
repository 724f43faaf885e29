// The editor's wiring to the parameters: knob drags, the sync menu and the output-mode button
// inside change gestures; the refresh from the processor; restored states. Typing into the value
// boxes needs a window on screen: tests/editor/window/EditorValueBoxEditingTest.cpp.
#include "EditorTestSupport.h"

using namespace editortest;

namespace
{
// Ties a knob to the label that shows its value and to the parameter behind both. A row with
// mismatched entries would make the drag and automation tests fail for a correctly wired editor.
struct KnobCase
{
    Child knob;
    Child valueBox;
    int parameter;
};

const KnobCase knobCases[] = {
    {mixSlider, mixValueBox, wetDryParam},       {shiftSlider, shiftValueBox, shiftParam},
    {delaySlider, delayValueBox, delayParam},    {feedbackSlider, feedbackValueBox, feedbackParam},
    {lowCutSlider, lowCutValueBox, lowCutParam}, {highCutSlider, highCutValueBox, highCutParam},
};
} // namespace

// Each knob gets its own processor and editor, so no value or queued message carries over from the
// previous one. The recorder is created after the editor, which keeps anything sent during opening
// out of its list.
TEST(EditorInteraction, KnobDragIsOneGestureWithEveryChangeAndTheBoxTextFollowing)
{
    for (const auto& c : knobCases)
    {
        SCOPED_TRACE(testing::Message() << "parameter " << c.parameter);
        TarnwickSkewtideJuce processor;
        OpenEditor editor(processor);
        HostRecorder host(processor);
        auto& knob = editor.slider(c.knob);
        auto& box = editor.label(c.valueBox);

        std::vector<HostEvent> expected = {begin(c.parameter)};
        // Dragging upwards turns the knob up; each step is checked as it happens.
        dragComponent(knob, {30.0f, 30.0f}, {{0.0f, -10.0f}, {0.0f, -20.0f}, {0.0f, -35.0f}},
                      [&]
                      {
                          // The expected value is read from the knob, so the test fixes the
                          // agreement of knob, parameter and text rather than a value per dragged
                          // pixel. The slider holds a double, hence the cast before the exact
                          // comparisons.
                          expected.push_back(change(c.parameter, static_cast<float>(knob.getValue())));
                          EXPECT_EQ(processor.getParameter(c.parameter), static_cast<float>(knob.getValue()));
                          EXPECT_EQ(box.getText(), processor.getParameterText(c.parameter));
                      });
        expected.push_back(end(c.parameter));
        EXPECT_EQ(host.events, expected);
        // The comparisons above would also hold for a knob stuck at zero, so a value above it is
        // required separately.
        EXPECT_GT(knob.getValue(), 0.0);

        // The refresh that follows changes nothing further: no loop back to the host.
        processor.dispatchPendingMessages();
        // A second round catches a message that was queued while the first was being handled.
        processor.dispatchPendingMessages();
        EXPECT_EQ(host.events, expected);
        EXPECT_EQ(box.getText(), processor.getParameterText(c.parameter));
    }
}

// Choosing an item writes id / 23, and the refresh has to find the same id from that value again.
// Each direction is checked by itself.
TEST(EditorInteraction, EverySyncChoiceRoundTripsThroughTheParameterAndTheRefresh)
{
    TarnwickSkewtideJuce processor;
    OpenEditor editor(processor);
    HostRecorder host(processor);
    auto& sync = editor.as<juce::ComboBox>(syncComboBox);

    // Ids begin at 1 because a JUCE combo box uses 0 for nothing selected.
    for (int id = 1; id <= 23; ++id)
    {
        SCOPED_TRACE(testing::Message() << "item " << id);
        host.events.clear();
        // The synchronous notification runs the editor's callback before this call returns, so the
        // events can be compared at once.
        sync.setSelectedId(id, juce::sendNotificationSync);
        // Item 1 gives about 0.0435, item 8 about 0.3478 and item 23 exactly 1. The comparisons
        // are exact, so the editor has to send this very float.
        const float written = static_cast<float>(id / 23.0);
        EXPECT_EQ(host.events,
                  (std::vector<HostEvent>{begin(syncParam), change(syncParam, written), end(syncParam)}));
        EXPECT_EQ(processor.getParameter(syncParam), written);

        // Clear the selection quietly so that only the refresh can bring the item back.
        sync.setSelectedId(0, juce::dontSendNotification);
        processor.dispatchPendingMessages();
        // Every id is tried because the float nearest to id / 23 can lie slightly below it;
        // plainly truncating value times 23 could then give the id before.
        EXPECT_EQ(sync.getSelectedId(), id);
    }

    // Host automation: between the choice values the lower id; below 1/23 nothing selected.
    struct Case
    {
        float value;
        int id;
    };
    // Value times 23, rounded down, gives the id: 0.5 gives 11.5 and so 11, 0.3 gives 6.9 and so
    // 6, 0.04 gives 0.92 and so 0. A row without a selection has to stay last, because the text
    // checks after the loop need an empty box.
    for (const Case c : {Case{0.5f, 11}, Case{1.0f, 23}, Case{0.3f, 6}, Case{0.04f, 0}, Case{0.0f, 0}})
    {
        processor.setParameter(syncParam, c.value);
        processor.dispatchPendingMessages();
        EXPECT_EQ(sync.getSelectedId(), c.id) << "value " << c.value;
    }
    EXPECT_EQ(sync.getText(), "");
    EXPECT_EQ(sync.getTextWhenNothingSelected(), "Free");
}

TEST(EditorInteraction, OutputModeButtonSwitchesOnTheEditorsRecordAndTheRefreshSetsTheState)
{
    struct Case
    {
        float value;          // stereo parameter before the click
        bool refreshedToggle; // after the refresh of that value
        const char* refreshedText;
        int refreshedMode;
        const char* clickedText; // right after the click
        float sent;
        bool finalToggle; // after the refresh of the sent value
        const char* finalText;
    };
    // The rows at 0.5 and 0.7 separate the text from the mode: the text already reads stereo while
    // the toggle is off and the mode is 0, so the click sends 1.0. A capital letter marks text
    // written by the click, a small one text written by the refresh.
    const Case cases[] = {
        {0.0f, false, "mono", 0, "Stereo", 1.0f, true, "stereo"},
        {1.0f, true, "stereo", 1, "Mono", 0.0f, false, "mono"},
        {0.5f, false, "stereo", 0, "Stereo", 1.0f, true, "stereo"},
        {0.7f, false, "stereo", 0, "Stereo", 1.0f, true, "stereo"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "stereo value " << c.value);
        TarnwickSkewtideJuce processor;
        OpenEditor editor(processor);
        auto& button = editor.as<juce::TextButton>(outputModeButton);
        processor.setParameter(stereoParam, 0.25f); // make the next value a change
        processor.setParameter(stereoParam, c.value);
        processor.dispatchPendingMessages();
        EXPECT_EQ(button.getToggleState(), c.refreshedToggle);
        EXPECT_EQ(button.getButtonText(), c.refreshedText);
        EXPECT_EQ(editor->getOutputMode(), c.refreshedMode);

        // Attached only now, so the two writes that set up the case are not among the recorded
        // events.
        HostRecorder host(processor);
        // Calling the listener directly leaves out the button's own click handling and needs no
        // message loop, so the state between click and refresh can be checked.
        editor->buttonClicked(&button);
        EXPECT_EQ(button.getButtonText(), c.clickedText);
        EXPECT_EQ(button.getToggleState(), c.refreshedToggle); // the click itself leaves the toggle
        EXPECT_EQ(host.events, (std::vector<HostEvent>{begin(stereoParam), change(stereoParam, c.sent),
                                                       end(stereoParam)}));

        processor.dispatchPendingMessages();
        EXPECT_EQ(button.getToggleState(), c.finalToggle);
        EXPECT_EQ(button.getButtonText(), c.finalText);
        EXPECT_EQ(editor->getOutputMode(), c.sent == 1.0f ? 1 : 0);
    }

    // A real click goes through the same path.
    TarnwickSkewtideJuce processor;
    OpenEditor editor(processor);
    auto& button = editor.as<juce::TextButton>(outputModeButton);
    // The click is only posted here, so messages must be pumped until it arrives. A new processor
    // starts in stereo, which is why the click leads to 0.0.
    button.triggerClick();
    ASSERT_TRUE(pumpMessagesUntil([&] { return processor.getParameter(stereoParam) == 0.0f; }));
    processor.dispatchPendingMessages();
    EXPECT_EQ(button.getButtonText(), "mono");
    EXPECT_FALSE(button.getToggleState());
}

TEST(EditorInteraction, HostAutomationMovesEveryControlWithoutTellingTheHost)
{
    TarnwickSkewtideJuce processor;
    OpenEditor editor(processor);
    HostRecorder host(processor);
    // Indexed by parameter number. All values differ, so a knob refreshed from another knob's
    // parameter would show up.
    const float values[numParams] = {0.1f, 0.8f, 0.6f, 8.0f / 23.0f, 0.35f, 0.45f, 0.55f, 0.0f};
    for (int i = 0; i < numParams; ++i)
        processor.setParameter(i, values[i]);
    processor.dispatchPendingMessages();

    for (const auto& c : knobCases)
    {
        EXPECT_EQ(editor.slider(c.knob).getValue(), knobValueFor(editor.slider(c.knob), values[c.parameter]));
        EXPECT_EQ(editor.label(c.valueBox).getText(), processor.getParameterText(c.parameter));
    }
    EXPECT_EQ(editor.as<juce::ComboBox>(syncComboBox).getSelectedId(), 8);
    EXPECT_EQ(editor.as<juce::TextButton>(outputModeButton).getButtonText(), "mono");
    // The recorder was attached before the writes, so an empty list covers both the writes and the
    // refresh of the controls.
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(editor->getWidth(), 530);
    EXPECT_EQ(editor->getHeight(), 260);
}

TEST(EditorInteraction, CallbacksOfOtherControlsChangeNothing)
{
    TarnwickSkewtideJuce processor;
    OpenEditor editor(processor);
    HostRecorder host(processor);

    // None of these three belongs to the editor, although their names and texts resemble its
    // controls. The callbacks have to ignore them whatever they are called.
    juce::Slider strangerSlider("Mixer");
    strangerSlider.setValue(0.9);
    juce::ComboBox strangerBox("SyncComboBox");
    juce::TextButton strangerButton("stereo");
    editor->sliderValueChanged(&strangerSlider);
    editor->sliderDragStarted(&strangerSlider);
    editor->sliderDragEnded(&strangerSlider);
    editor->comboBoxChanged(&strangerBox);
    editor->buttonClicked(&strangerButton);
    // The captions are the editor's own labels but not value boxes, so a change of their text must
    // not reach a parameter.
    for (auto caption : {mixLabel, delayLabel, syncLabel, feedbackLabel, shiftLabel, lowCutLabel,
                         highCutLabel, outputModeLabel})
        editor->labelTextChanged(&editor.label(caption));

    EXPECT_TRUE(host.events.empty());
    // These are the starting values of a new processor; the stranger's 0.9 would be visible here
    // had it been taken over.
    EXPECT_EQ(processor.getParameter(wetDryParam), 0.5f);
    EXPECT_EQ(editor->getOutputMode(), 1);
}

TEST(EditorInteraction, StateRestoredWhileOpenResizesAndLaysOutAgain)
{
    TarnwickSkewtideJuce source;
    source.setParameter(wetDryParam, 0.7f);
    // The window size is part of the saved state. Twice the design size keeps the expected numbers
    // whole.
    source.uiWidth = 1060;
    source.uiHeight = 520;
    juce::MemoryBlock state;
    source.getStateInformation(state);

    TarnwickSkewtideJuce processor;
    OpenEditor editor(processor);
    processor.setStateInformation(state.getData(), static_cast<int>(state.getSize()));
    // The checks wait for this dispatch because the editor follows the processor through pending
    // messages.
    processor.dispatchPendingMessages();

    EXPECT_EQ(editor->getWidth(), 1060);
    EXPECT_EQ(editor->getHeight(), 520);
    EXPECT_EQ(editor->getScale(), 2.0f);
    for (const auto& d : designLayout())
        EXPECT_EQ(editor.child(d.child).getBounds(),
                  juce::Rectangle<int>(d.x * 2, d.y * 2, d.width * 2, d.height * 2))
            << "child " << d.child;
    // Label fonts are 20 high in the design, so scale 2 gives 40.
    EXPECT_EQ(editor.label(shiftValueBox).getFont().getHeight(), 40.0f);
    // The resizer keeps its 16 pixels at any scale: 1060 - 16 = 1044 and 520 - 16 = 504.
    EXPECT_EQ(editor.child(resizer).getBounds(), juce::Rectangle<int>(1044, 504, 16, 16));
    EXPECT_EQ(editor.slider(mixSlider).getValue(), knobValueFor(editor.slider(mixSlider), 0.7f));
    EXPECT_EQ(editor.label(mixValueBox).getText(), "70.0 %");

    // A refresh at the stored size changes nothing about the window.
    processor.setParameter(wetDryParam, 0.2f);
    processor.dispatchPendingMessages();
    EXPECT_EQ(editor->getBounds(), juce::Rectangle<int>(0, 0, 1060, 520));
    EXPECT_EQ(editor.child(shiftSlider).getBounds(), juce::Rectangle<int>(350, 156, 200, 200));
}

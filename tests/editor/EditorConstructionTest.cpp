// Construction and teardown of the editor: its controls and their settings, the values it
// shows on opening, the stored size, and what closing it leaves behind.
#include "EditorTestSupport.h"

#include <cmath>

using namespace editortest;

namespace
{
// Opaque blue. The sync combo box is checked against the same RGB with alpha 0, so this constant
// does not fit there.
const juce::Colour editorBlue(0xff466fb7);

// Expected name and caption of one control. Names are not unique, since "hint" belongs to every
// caption label and to the shift value box, so a control is found through its Child value and not
// by name.
struct ChildSpec
{
    Child child;
    const char* componentName;
    const char* captionText; // labels only; null for other controls
};

// Table 1 of the construction: the 22 controls in creation order.
const ChildSpec childSpecs[] = {
    {mixLabel, "hint", "Mix"},
    {mixSlider, "Mix", nullptr},
    {mixValueBox, "Mix Editor", nullptr},
    {delayLabel, "hint", "Delay"},
    {delaySlider, "Delay", nullptr},
    {delayValueBox, "Delay Editor", nullptr},
    {syncLabel, "hint", "Delay Sync:"},
    {syncComboBox, "SyncComboBox", nullptr},
    {feedbackLabel, "hint", "Feedback"},
    {feedbackSlider, "Feedback", nullptr},
    {feedbackValueBox, "Feedback Editor", nullptr},
    {shiftLabel, "hint", "Shift"},
    {shiftSlider, "Shift", nullptr},
    {shiftValueBox, "hint", nullptr},
    {lowCutLabel, "hint", "Low Cut"},
    {lowCutSlider, "LowCut", nullptr},
    {lowCutValueBox, "Low Cut Editor", nullptr},
    {highCutLabel, "hint", "High Cut"},
    {highCutSlider, "HighCut", nullptr},
    {highCutValueBox, "High Cut Editor", nullptr},
    {outputModeLabel, "hint", "Output Mode:"},
    {outputModeButton, "stereo", nullptr},
};

// Expected settings of one knob, together with its value box and the processor index of the
// parameter it shows. The suffix is the slider's own and is compared exactly, including the
// trailing space in " Hz ".
struct KnobSpec
{
    Child knob;
    Child valueBox;
    int parameter;
    const char* tooltip;
    double step;
    const char* suffix;
    // ARGB values of the slider's rotary fill and rotary outline colours, in that order.
    juce::uint32 pointer, disc;
};

// The shift row differs from the others in two ways: its step is ten times finer, and its pointer
// and disc colours are swapped to black on white.
const KnobSpec knobSpecs[] = {
    {mixSlider, mixValueBox, wetDryParam, "Mix: controls the wet/dry balance", 0.001, "", 0xffffffff,
     0xff000000},
    {delaySlider, delayValueBox, delayParam, "Delay: sets the delay of the frequency shifted signal", 0.001,
     "", 0xffffffff, 0xff000000},
    {feedbackSlider, feedbackValueBox, feedbackParam,
     "Feedback: controls level of feedback around the shifted delayed signal", 0.001, " %", 0xffffffff,
     0xff000000},
    {shiftSlider, shiftValueBox, shiftParam, "Shift: sets the amount of frequency shifting in Hertz", 0.0001,
     " Hz ", 0xff000000, 0xffffffff},
    {lowCutSlider, lowCutValueBox, lowCutParam,
     "Low Cut: cuts the low frequencies in the delayed shifted signal", 0.001, " Hz ", 0xffffffff,
     0xff000000},
    {highCutSlider, highCutValueBox, highCutParam,
     "High Cut: cuts the high frequencies in the delayed shifted signal", 0.001, "", 0xffffffff, 0xff000000},
};

// An entry's position plus one is its combo box item id: "Free" is 1, "1/64." is 10 and "4/4T" is
// 23. The groups ending in '.' and 'T' have no 8/4 entry, which gives 9 + 7 + 7 texts.
const char* const syncTexts[] = {"Free",  "1/64",  "1/32",  "1/16",  "1/8",  "1/4",  "2/4",  "4/4",
                                 "8/4",   "1/64.", "1/32.", "1/16.", "1/8.", "1/4.", "2/4.", "4/4.",
                                 "1/64T", "1/32T", "1/16T", "1/8T",  "1/4T", "2/4T", "4/4T"};
} // namespace

TEST(EditorConstruction, ChildrenAreTheControlsInCreationOrderThenTheResizer)
{
    TarnwickSkewtideJuce processor;
    OpenEditor editor(processor);
    ASSERT_NE(editor.get(), nullptr);
    // Asserted rather than expected, so the lookups below do not run against a different set of
    // children.
    ASSERT_EQ(editor->getNumChildComponents(), static_cast<int>(numChildren));

    for (const auto& spec : childSpecs)
    {
        SCOPED_TRACE(spec.componentName);
        auto& control = editor.child(spec.child);
        EXPECT_EQ(control.getName(), spec.componentName);
        EXPECT_TRUE(control.isVisible());
        // Every control uses the editor's look-and-feel, which is also the default one.
        EXPECT_NE(dynamic_cast<TarnwickSkewtideLookAndFeel*>(&control.getLookAndFeel()), nullptr);
        // Addresses are compared, so a second look-and-feel object of the same class would fail.
        EXPECT_EQ(&control.getLookAndFeel(), &juce::LookAndFeel::getDefaultLookAndFeel());
        if (spec.captionText != nullptr)
        {
            auto& caption = editor.label(spec.child);
            EXPECT_EQ(caption.getText(), spec.captionText);
            EXPECT_FALSE(caption.isEditable());
            EXPECT_EQ(caption.findColour(juce::Label::textColourId), juce::Colours::white);
            // The two captions that end in a colon are left aligned; the other six are centred.
            const bool leftAligned = spec.child == syncLabel || spec.child == outputModeLabel;
            EXPECT_EQ(caption.getJustificationType().getFlags(),
                      leftAligned ? juce::Justification::centredLeft
                                  : juce::Justification::horizontallyCentred);
        }
    }
    EXPECT_NE(dynamic_cast<TarnwickSlider*>(&editor.child(mixSlider)), nullptr);
    EXPECT_NE(dynamic_cast<juce::TextButton*>(&editor.child(outputModeButton)), nullptr);
    // The pointer form of the cast gives null on a wrong type, and the assertion stops the test
    // before that null is used.
    auto* corner = dynamic_cast<juce::ResizableCornerComponent*>(&editor.child(resizer));
    ASSERT_NE(corner, nullptr);
    EXPECT_TRUE(corner->isVisible());
}

TEST(EditorConstruction, KnobsAndValueBoxesCarryTheirSettings)
{
    TarnwickSkewtideJuce processor;
    OpenEditor editor(processor);

    for (const auto& spec : knobSpecs)
    {
        // The tooltip names the row in a failure message because it differs for every knob.
        SCOPED_TRACE(spec.tooltip);
        auto& knob = editor.slider(spec.knob);
        EXPECT_EQ(knob.getTooltip(), spec.tooltip);
        EXPECT_EQ(knob.getSliderStyle(), juce::Slider::RotaryVerticalDrag);
        // Every knob runs over the normalised 0..1 range whatever its unit; the plain value
        // appears in the value box.
        EXPECT_EQ(knob.getMinimum(), 0.0);
        EXPECT_EQ(knob.getMaximum(), 1.0);
        EXPECT_EQ(knob.getInterval(), spec.step);
        EXPECT_EQ(knob.getTextValueSuffix(), spec.suffix);
        EXPECT_EQ(knob.getTextBoxPosition(), juce::Slider::NoTextBox);
        EXPECT_EQ(knob.findColour(juce::Slider::rotarySliderFillColourId).getARGB(), spec.pointer);
        EXPECT_EQ(knob.findColour(juce::Slider::rotarySliderOutlineColourId).getARGB(), spec.disc);
        EXPECT_EQ(knob.findColour(juce::Slider::textBoxTextColourId), juce::Colours::white);
        for (auto id : {juce::Slider::textBoxBackgroundColourId, juce::Slider::textBoxOutlineColourId,
                        juce::Slider::textBoxHighlightColourId})
            EXPECT_EQ(knob.findColour(id), editorBlue);
        // A JUCE slider snaps to its interval, so the parameter's float need not equal the knob's
        // value; knobValueFor() supplies the expected value for this knob.
        EXPECT_EQ(knob.getValue(), knobValueFor(knob, processor.getParameter(spec.parameter)));

        auto& box = editor.label(spec.valueBox);
        EXPECT_TRUE(box.isEditableOnSingleClick());
        EXPECT_TRUE(box.isEditableOnDoubleClick());
        // Clicking elsewhere while typing must drop the typed text instead of applying it.
        EXPECT_TRUE(box.doesLossOfFocusDiscardChanges());
        EXPECT_EQ(box.getJustificationType().getFlags(), juce::Justification::horizontallyCentred);
        EXPECT_EQ(box.findColour(juce::Label::textColourId), juce::Colours::white);
    }

    auto& sync = editor.as<juce::ComboBox>(syncComboBox);
    EXPECT_EQ(sync.getTooltip(), "Delay Sync: sets the delay to a multiple of the current tempo");
    EXPECT_EQ(sync.getJustificationType().getFlags(), juce::Justification::centredLeft);
    // Alpha 0 makes these parts fully transparent. The comparison uses the whole ARGB number, so
    // an opaque blue would fail.
    for (auto id : {juce::ComboBox::backgroundColourId, juce::ComboBox::outlineColourId,
                    juce::ComboBox::buttonColourId, juce::ComboBox::arrowColourId})
        EXPECT_EQ(sync.findColour(id).getARGB(), 0x00466fb7u);
    EXPECT_EQ(sync.findColour(juce::ComboBox::textColourId), juce::Colours::black);
    ASSERT_EQ(sync.getNumItems(), 23);
    for (int i = 0; i < 23; ++i)
    {
        // Ids start at 1 because JUCE's ComboBox keeps 0 for "nothing selected".
        EXPECT_EQ(sync.getItemId(i), i + 1);
        EXPECT_EQ(sync.getItemText(i), syncTexts[i]);
    }
    // With no selection the box also reads "Free", so ids 0 and 1 look the same to the user.
    EXPECT_EQ(sync.getTextWhenNothingSelected(), "Free");

    auto& button = editor.as<juce::TextButton>(outputModeButton);
    EXPECT_EQ(button.getTooltip(), "Output Mode: controls whether output is mono or stereo");
    // A click must not flip the toggle state by itself, because that state shows the stereo
    // parameter's value.
    EXPECT_FALSE(button.getClickingTogglesState());
}

TEST(EditorConstruction, DefaultsShowTheProcessorsValuesAndTexts)
{
    TarnwickSkewtideJuce processor;
    // Created before the editor, so that it can also record what happens while the editor is being
    // built.
    HostRecorder host(processor);
    OpenEditor editor(processor);

    EXPECT_EQ(editor.as<juce::ComboBox>(syncComboBox).getSelectedId(), 0); // shows "Free"
    auto& button = editor.as<juce::TextButton>(outputModeButton);
    EXPECT_EQ(button.getButtonText(), "Stereo");
    EXPECT_TRUE(button.getToggleState());
    EXPECT_EQ(editor->getOutputMode(), 1);
    EXPECT_EQ(editor->getScale(), 1.0f);
    // These are the initial uiWidth and uiHeight of a new processor, the size at which the scale
    // is 1.
    EXPECT_EQ(editor->getWidth(), 530);
    EXPECT_EQ(editor->getHeight(), 260);

    // The number of decimals is part of each text: one for the mix, two for shift, delay and
    // feedback, none for the two cut frequencies.
    EXPECT_EQ(editor.label(mixValueBox).getText(), "50.0 %");
    EXPECT_EQ(editor.label(shiftValueBox).getText(), "0.00 Hz");
    EXPECT_EQ(editor.label(delayValueBox).getText(), "0.01 ms");
    EXPECT_EQ(editor.label(feedbackValueBox).getText(), "50.00 %");
    EXPECT_EQ(editor.label(lowCutValueBox).getText(), "200 Hz");
    EXPECT_EQ(editor.label(highCutValueBox).getText(), "5000 Hz");

    // Opening the editor tells the host nothing, also once pending messages are delivered.
    processor.dispatchPendingMessages();
    EXPECT_TRUE(host.events.empty());
}

TEST(EditorConstruction, SyncSelectionDecodesEveryChoiceIdAndFloorsBetween)
{
    struct Case
    {
        float value;
        int expectedId;
    };
    // The expected id is the value times 23, rounded down: 0.5 gives 11.5 and so 11, 0.03 gives
    // 0.69 and so 0, 0.99 gives 22.77 and so 22.
    std::vector<Case> cases = {{0.0f, 0}, {0.5f, 11}, {1.0f, 23}, {0.03f, 0}, {0.99f, 22}};
    int idsBelowWhenComputedPlainly = 0;
    for (int id = 1; id <= 23; ++id)
    {
        // Narrowed to float because the parameter is set as a float. The rounding can land just
        // below id / 23, and a plain floor of the product would then select the choice before it.
        const float exact = static_cast<float>(id / 23.0);
        if (std::floor(23.0 * static_cast<double>(exact)) != id)
            ++idsBelowWhenComputedPlainly;
        cases.push_back({exact, id});
        // Halfway to the next choice still selects this one. For id 23 the value is 23.5 / 23,
        // about 1.02, which is above the parameter range and must still give 23.
        cases.push_back({static_cast<float>((id + 0.5) / 23.0), id});
        // Almost at the next choice: 11.99 / 23, about 0.521, must stay at 11, so the tolerance
        // that rescues the exact values may not be wide enough to lift this one.
        if (id < 23)
            cases.push_back({static_cast<float>((id + 0.99) / 23.0), id});
    }
    // The guard matters: for twelve ids the written value times 23 lies below the id.
    EXPECT_EQ(idsBelowWhenComputedPlainly, 12);

    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "sync value " << c.value);
        // A new processor and editor for each case, with the value set first, so the selection
        // comes from opening the editor and not from a later update.
        TarnwickSkewtideJuce processor;
        processor.setParameter(syncParam, c.value);
        OpenEditor editor(processor);
        EXPECT_EQ(editor.as<juce::ComboBox>(syncComboBox).getSelectedId(), c.expectedId);
    }
}

TEST(EditorConstruction, OutputModeButtonFollowsTheStereoValue)
{
    struct Case
    {
        float value;
        const char* text;
        bool toggle;
        int outputMode;
    };
    // The text and the toggle state switch at different points. At 0.5 and 0.7 the button already
    // reads "Stereo" while its toggle is off and the output mode is 0; in this table only 1.0
    // turns those two on.
    const Case cases[] = {{0.0f, "Mono", false, 0},
                          {0.3f, "Mono", false, 0},
                          {0.5f, "Stereo", false, 0},
                          {0.7f, "Stereo", false, 0},
                          {1.0f, "Stereo", true, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "stereo value " << c.value);
        TarnwickSkewtideJuce processor;
        processor.setParameter(stereoParam, c.value);
        OpenEditor editor(processor);
        auto& button = editor.as<juce::TextButton>(outputModeButton);
        EXPECT_EQ(button.getButtonText(), c.text);
        EXPECT_EQ(button.getToggleState(), c.toggle);
        EXPECT_EQ(editor->getOutputMode(), c.outputMode);
    }
}

TEST(EditorConstruction, OpensAtTheStoredSizeEvenOffTheAspectRatio)
{
    struct Case
    {
        int width, height;
        float scale;
    };
    // The scale follows the width alone: 1000 x 300 expects 1000 / 530, about 1.89, although its
    // height is only about 1.15 times 260.
    const Case cases[] = {{1060, 520, 2.0f}, {1000, 300, 1000.0f / 530.0f}, {100, 900, 100.0f / 530.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        TarnwickSkewtideJuce processor;
        processor.uiWidth = c.width;
        processor.uiHeight = c.height;
        OpenEditor editor(processor);
        EXPECT_EQ(editor->getWidth(), c.width);
        EXPECT_EQ(editor->getHeight(), c.height);
        EXPECT_EQ(editor->getScale(), c.scale);
        // Opening must not write a corrected size back, or a stored size off the aspect ratio
        // would be lost just by showing the editor.
        EXPECT_EQ(processor.uiWidth.load(), c.width);
        EXPECT_EQ(processor.uiHeight.load(), c.height);
        // The corner stays 16 pixels square at every scale: at 1060 x 520 its top left is at 1044,
        // 504. The knob checked next does grow with the scale.
        EXPECT_EQ(editor.child(resizer).getBounds(),
                  juce::Rectangle<int>(c.width - 16, c.height - 16, 16, 16));
        EXPECT_EQ(editor.child(shiftSlider).getWidth(), scaledDesign(100, c.scale));
    }
}

TEST(EditorConstruction, OpeningAndClosingManyTimesLeavesNothingBehind)
{
    TarnwickSkewtideJuce processor;
    // A SafePointer turns null when its component is deleted and does not keep it alive, so the
    // list shows afterwards whether any child survived.
    std::vector<juce::Component::SafePointer<juce::Component>> children;
    for (int round = 0; round < 40; ++round)
    {
        OpenEditor editor(processor);
        for (int i = 0; i < editor->getNumChildComponents(); ++i)
            children.emplace_back(editor->getChildComponent(i));
        // A change while open reaches the editor.
        processor.setParameter(wetDryParam, round % 2 == 0 ? 0.25f : 0.75f);
        // Change messages are delivered asynchronously, so the label can be compared only after
        // they are dispatched. Alternating 0.25 and 0.75 makes every round a real change.
        processor.dispatchPendingMessages();
        EXPECT_EQ(editor.label(mixValueBox).getText(), processor.getParameterText(wetDryParam));
    }
    // Guards the loop below, which would pass without checking anything if no children had been
    // collected.
    EXPECT_EQ(children.size(), static_cast<size_t>(40 * numChildren));
    for (auto& child : children)
        EXPECT_EQ(child.getComponent(), nullptr);

    // With every editor gone, a change message finds no listener: a stale one would be a
    // call into a deleted editor (caught by the sanitizer builds).
    processor.setParameter(wetDryParam, 0.6f);
    processor.dispatchPendingMessages();
    EXPECT_EQ(processor.getActiveEditor(), nullptr);

    // Deleting through a listener base destroys the whole editor.
    auto* editorObject = new TarnwickSkewtideJuceEditorComponent(&processor);
    // A child is watched because its deletion shows that the editor's own destructor ran, not just
    // the listener part.
    juce::Component::SafePointer<juce::Component> anyChild(editorObject->getChildComponent(0));
    // The conversion selects the ChangeListener base, whose virtual destructor makes the delete
    // below reach the complete object.
    juce::ChangeListener* asListener = editorObject;
    delete asListener;
    EXPECT_EQ(anyChild.getComponent(), nullptr);
    // One more change after this deletion, since this editor too must have removed itself from the
    // processor's listeners.
    processor.setParameter(wetDryParam, 0.4f);
    processor.dispatchPendingMessages();
}

#include "TarnwickSkewtideJuceEditorComponent.h"
#include "TarnwickSkewtideJuce.h"

#include <cmath>

namespace
{
const juce::Colour editorBlue(0xff466fb7);
const juce::Colour transparentEditorBlue(0x00466fb7);
const juce::Colour white(0xffffffff);
const juce::Colour black(0xff000000);

// 530 / 260 rounded to single precision, held as a double.
constexpr double aspectRatio = 2.038461446762085;

const char* const resizerHint = "Click and drag on corner to resize plugin window";

// A choice id travels as the float nearest id / 23. For twelve ids that float times 23 lies
// just below the id (by at most a few single-precision steps), so the decode adds this much
// before taking the floor; it is far smaller than the spacing of the choices.
constexpr double syncDecodeTolerance = 1.0e-5;

// The id that a sync value selects when the editor opens: computed in double precision.
int syncIdFromValueDouble(float value)
{
    return static_cast<int>(std::floor(23.0 * static_cast<double>(value) + syncDecodeTolerance));
}

// The id that a sync value selects on a refresh: computed in single precision.
int syncIdFromValueFloat(float value)
{
    return static_cast<int>(std::floor(23.0f * value + static_cast<float>(syncDecodeTolerance)));
}

struct SyncChoice
{
    int id;
    const char* text;
};

const SyncChoice syncChoices[] = {
    {1, "Free"},   {2, "1/64"},  {3, "1/32"},  {4, "1/16"},   {5, "1/8"},    {6, "1/4"},
    {7, "2/4"},    {8, "4/4"},   {9, "8/4"},   {10, "1/64."}, {11, "1/32."}, {12, "1/16."},
    {13, "1/8."},  {14, "1/4."}, {15, "2/4."}, {16, "4/4."},  {17, "1/64T"}, {18, "1/32T"},
    {19, "1/16T"}, {20, "1/8T"}, {21, "1/4T"}, {22, "2/4T"},  {23, "4/4T"},
};
} // namespace

TarnwickSkewtideJuceEditorComponent::TarnwickSkewtideJuceEditorComponent(TarnwickSkewtideJuce* ownerProcessor)
    : juce::AudioProcessorEditor(ownerProcessor)
{
    auto& owner = *ownerProcessor;

    // Everything a control creates through a look-and-feel while it is set up (a slider's own
    // text box included) must already come from ours.
    juce::LookAndFeel::setDefaultLookAndFeel(&editorLookAndFeel);

    auto setUpCaption = [this](juce::Label& label, juce::Justification justification)
    {
        label.setJustificationType(justification);
        label.setColour(juce::Label::textColourId, white);
        label.setLookAndFeel(&editorLookAndFeel);
    };

    auto setUpValueBox = [this](juce::Label& box)
    {
        box.setJustificationType(juce::Justification::horizontallyCentred);
        box.setColour(juce::Label::textColourId, white);
        box.setLookAndFeel(&editorLookAndFeel);
        // A single or double click starts editing; losing the focus discards the edit, Return commits.
        box.setEditable(true, true, true);
        box.addListener(this);
    };

    struct KnobSettings
    {
        const char* tooltip;
        double step;
        const char* suffix; // null: none
        bool setsTextBox;   // NoTextBox, editable, 70 x 20
        juce::Colour pointer;
        juce::Colour disc;
    };

    auto setUpKnob = [this](TarnwickSlider& knob, const KnobSettings& settings)
    {
        knob.addListener(this);
        knob.setTooltip(settings.tooltip);
        knob.setSliderStyle(juce::Slider::RotaryVerticalDrag);
        knob.setRange(0.0, 1.0, settings.step);
        knob.setColour(juce::Slider::rotarySliderFillColourId, settings.pointer);
        knob.setColour(juce::Slider::rotarySliderOutlineColourId, settings.disc);
        knob.setColour(juce::Slider::textBoxTextColourId, white);
        knob.setColour(juce::Slider::textBoxBackgroundColourId, editorBlue);
        knob.setColour(juce::Slider::textBoxOutlineColourId, editorBlue);
        knob.setColour(juce::Slider::textBoxHighlightColourId, editorBlue);
        knob.setPopupMenuEnabled(true);
        if (settings.suffix != nullptr)
            knob.setTextValueSuffix(settings.suffix);
        if (settings.setsTextBox)
            knob.setTextBoxStyle(juce::Slider::NoTextBox, false, 70, 20);
    };

    auto setKnobValue = [&owner](TarnwickSlider& knob, int index)
    { knob.setValue(static_cast<double>(owner.getParameter(index)), juce::dontSendNotification); };

    auto makeLabel = [this](std::unique_ptr<juce::Label>& member, const char* name, const char* text)
    {
        member = std::make_unique<juce::Label>(name, text);
        addAndMakeVisible(member.get());
        return member.get();
    };

    auto makeKnob = [this](std::unique_ptr<TarnwickSlider>& member, const char* name)
    {
        member = std::make_unique<TarnwickSlider>(name);
        addAndMakeVisible(member.get());
        return member.get();
    };

    // The 22 controls in stacking order, each set up right after it is added.
    setUpCaption(*makeLabel(mixLabel, "hint", "Mix"), juce::Justification::horizontallyCentred);
    setUpKnob(*makeKnob(mixSlider, "Mix"),
              {"Mix: controls the wet/dry balance", 0.001, nullptr, true, white, black});
    setKnobValue(*mixSlider, wetDryParam);
    mixSlider->setLookAndFeel(&editorLookAndFeel);
    setUpValueBox(*makeLabel(mixValueBox, "Mix Editor", "50%"));

    setUpCaption(*makeLabel(delayLabel, "hint", "Delay"), juce::Justification::horizontallyCentred);
    setUpKnob(*makeKnob(delaySlider, "Delay"),
              {"Delay: sets the delay of the frequency shifted signal", 0.001, nullptr, true, white, black});
    setKnobValue(*delaySlider, delayParam);
    delaySlider->setLookAndFeel(&editorLookAndFeel);
    setUpValueBox(*makeLabel(delayValueBox, "Delay Editor", "1 ms"));

    setUpCaption(*makeLabel(syncLabel, "hint", "Delay Sync:"), juce::Justification::centredLeft);

    syncComboBox = std::make_unique<juce::ComboBox>("SyncComboBox");
    addAndMakeVisible(syncComboBox.get());
    syncComboBox->setTooltip("Delay Sync: sets the delay to a multiple of the current tempo");
    syncComboBox->setJustificationType(juce::Justification::centredLeft);
    syncComboBox->setColour(juce::ComboBox::backgroundColourId, transparentEditorBlue);
    syncComboBox->setColour(juce::ComboBox::outlineColourId, transparentEditorBlue);
    syncComboBox->setColour(juce::ComboBox::buttonColourId, transparentEditorBlue);
    syncComboBox->setColour(juce::ComboBox::arrowColourId, transparentEditorBlue);
    syncComboBox->setColour(juce::ComboBox::textColourId, black);
    for (const auto& choice : syncChoices)
        syncComboBox->addItem(choice.text, choice.id);
    syncComboBox->setSelectedId(syncIdFromValueDouble(owner.getParameter(syncParam)),
                                juce::dontSendNotification);
    syncComboBox->setTextWhenNothingSelected("Free");
    syncComboBox->addListener(this);
    syncComboBox->setLookAndFeel(&editorLookAndFeel);

    setUpCaption(*makeLabel(feedbackLabel, "hint", "Feedback"), juce::Justification::horizontallyCentred);
    setUpKnob(*makeKnob(feedbackSlider, "Feedback"),
              {"Feedback: controls level of feedback around the shifted delayed signal", 0.001, " %", true,
               white, black});
    feedbackSlider->setValueFromProportion(static_cast<double>(owner.getParameter(feedbackParam)));
    feedbackSlider->setLookAndFeel(&editorLookAndFeel);
    setUpValueBox(*makeLabel(feedbackValueBox, "Feedback Editor", "50%"));

    setUpCaption(*makeLabel(shiftLabel, "hint", "Shift"), juce::Justification::horizontallyCentred);
    setUpKnob(*makeKnob(shiftSlider, "Shift"),
              {"Shift: sets the amount of frequency shifting in Hertz", 0.0001, " Hz ", false, black, white});
    setKnobValue(*shiftSlider, shiftParam);
    shiftSlider->setLookAndFeel(&editorLookAndFeel);
    setUpValueBox(*makeLabel(shiftValueBox, "hint", "0.00 Hz"));

    setUpCaption(*makeLabel(lowCutLabel, "hint", "Low Cut"), juce::Justification::horizontallyCentred);
    setUpKnob(*makeKnob(lowCutSlider, "LowCut"),
              {"Low Cut: cuts the low frequencies in the delayed shifted signal", 0.001, " Hz ", false, white,
               black});
    setKnobValue(*lowCutSlider, lowCutParam);
    lowCutSlider->setLookAndFeel(&editorLookAndFeel);
    setUpValueBox(*makeLabel(lowCutValueBox, "Low Cut Editor", "1 ms"));

    setUpCaption(*makeLabel(highCutLabel, "hint", "High Cut"), juce::Justification::horizontallyCentred);
    setUpKnob(*makeKnob(highCutSlider, "HighCut"),
              {"High Cut: cuts the high frequencies in the delayed shifted signal", 0.001, nullptr, false,
               white, black});
    setKnobValue(*highCutSlider, highCutParam);
    highCutSlider->setLookAndFeel(&editorLookAndFeel);
    setUpValueBox(*makeLabel(highCutValueBox, "High Cut Editor", "1 ms"));

    setUpCaption(*makeLabel(outputModeLabel, "hint", "Output Mode:"), juce::Justification::centredLeft);

    // The button neither toggles nor renames itself on a click: the editor does both.
    outputModeButton = std::make_unique<juce::TextButton>("stereo", juce::String());
    addAndMakeVisible(outputModeButton.get());
    outputModeButton->addListener(this);
    outputModeButton->setTooltip("Output Mode: controls whether output is mono or stereo");
    const float stereoValue = owner.getParameter(stereoParam);
    outputModeButton->setToggleState(std::floor(stereoValue) != 0.0f, juce::dontSendNotification);
    outputModeButton->setLookAndFeel(&editorLookAndFeel);
    outputModeButton->setButtonText(stereoValue < 0.5f ? "Mono" : "Stereo");
    outputMode = static_cast<int>(std::floor(stereoValue));

    hoverId = 0;
    lastHoverId = 0;

    resizer = std::make_unique<juce::ResizableCornerComponent>(this, &resizeLimits);
    addAndMakeVisible(resizer.get());
    resizeLimits.setSizeLimits(353, 173, 6095, 2990);
    resizeLimits.setFixedAspectRatio(aspectRatio);

    // The stored size is applied as it is: the limits bind only the corner resizer. Since the
    // width now equals the stored one, resized() only places the resizer.
    setSize(owner.uiWidth.load(), owner.uiHeight.load());
    scale = static_cast<float>(getWidth()) / 530.0f;
    layoutControls();

    owner.addChangeListener(this);

    mixValueBox->setText(owner.getParameterText(wetDryParam), juce::dontSendNotification);
    shiftValueBox->setText(owner.getParameterText(shiftParam), juce::dontSendNotification);
    delayValueBox->setText(owner.getParameterText(delayParam), juce::dontSendNotification);
    feedbackValueBox->setText(owner.getParameterText(feedbackParam), juce::dontSendNotification);
    lowCutValueBox->setText(owner.getParameterText(lowCutParam), juce::dontSendNotification);
    highCutValueBox->setText(owner.getParameterText(highCutParam), juce::dontSendNotification);
}

TarnwickSkewtideJuceEditorComponent::~TarnwickSkewtideJuceEditorComponent()
{
    getOwner()->removeChangeListener(this);

    // No control may outlive the look-and-feel it refers to, so all go before any member.
    mixLabel.reset();
    mixSlider.reset();
    mixValueBox.reset();
    delayLabel.reset();
    delaySlider.reset();
    delayValueBox.reset();
    syncLabel.reset();
    syncComboBox.reset();
    feedbackLabel.reset();
    feedbackSlider.reset();
    feedbackValueBox.reset();
    shiftLabel.reset();
    shiftSlider.reset();
    shiftValueBox.reset();
    lowCutLabel.reset();
    lowCutSlider.reset();
    lowCutValueBox.reset();
    highCutLabel.reset();
    highCutSlider.reset();
    highCutValueBox.reset();
    outputModeLabel.reset();
    outputModeButton.reset();
    // The members then go in reverse declaration order, the resizer last.
}

TarnwickSkewtideJuce* TarnwickSkewtideJuceEditorComponent::getOwner() const
{
    return static_cast<TarnwickSkewtideJuce*>(&processor);
}

//==============================================================================
void TarnwickSkewtideJuceEditorComponent::resized()
{
    // The corner grip keeps its size in unscaled pixels.
    if (resizer != nullptr)
        resizer->setBounds(getWidth() - 16, getHeight() - 16, 16, 16);

    auto& owner = *getOwner();
    if (getWidth() == owner.uiWidth.load())
        return;

    // Only a change of width is stored and re-laid out; a change of height alone is not.
    owner.uiWidth.store(getWidth());
    owner.uiHeight.store(getHeight());
    scale = static_cast<float>(getWidth()) / 530.0f;
    editorLookAndFeel.setScale(scale);
    layoutControls();
}

int TarnwickSkewtideJuceEditorComponent::scaled(int designValue) const
{
    // Each coordinate is scaled in single precision and truncated on its own.
    return static_cast<int>(static_cast<float>(designValue) * scale);
}

void TarnwickSkewtideJuceEditorComponent::layoutControls()
{
    auto place = [this](juce::Component& control, int x, int y, int width, int height)
    { control.setBounds(scaled(x), scaled(y), scaled(width), scaled(height)); };

    const auto labelFont = TarnwickSkewtideLookAndFeel::makeFont(20.0f * scale);
    auto placeLabel = [&](juce::Label& label, int x, int y, int width, int height)
    {
        label.setFont(labelFont);
        place(label, x, y, width, height);
    };

    placeLabel(*mixLabel, 15, 70, 70, 20);
    mixSlider->setTextBoxStyle(juce::Slider::NoTextBox, false, 50, 50);
    place(*mixSlider, 15, 90, 70, 65);
    placeLabel(*mixValueBox, 15, 155, 70, 20);

    placeLabel(*delayLabel, 95, 70, 70, 20);
    delaySlider->setTextBoxStyle(juce::Slider::NoTextBox, false, 1, 1);
    place(*delaySlider, 95, 90, 70, 65);
    placeLabel(*delayValueBox, 90, 155, 80, 20);

    placeLabel(*syncLabel, 20, 180, 90, 22);
    place(*syncComboBox, 115, 180, 70, 22);

    placeLabel(*feedbackLabel, 280, 70, 80, 20);
    feedbackSlider->setTextBoxStyle(juce::Slider::NoTextBox, false, scaled(70), scaled(20));
    place(*feedbackSlider, 285, 90, 70, 65);
    placeLabel(*feedbackValueBox, 285, 155, 70, 20);

    placeLabel(*shiftLabel, 175, 58, 100, 20);
    placeLabel(*shiftValueBox, 175, 180, 100, 22);
    shiftSlider->setTextBoxStyle(juce::Slider::NoTextBox, false, 50, 50);
    place(*shiftSlider, 175, 78, 100, 100);

    placeLabel(*lowCutLabel, 365, 70, 70, 20);
    lowCutSlider->setTextBoxStyle(juce::Slider::NoTextBox, false, scaled(70), scaled(20));
    place(*lowCutSlider, 365, 90, 70, 65);
    placeLabel(*lowCutValueBox, 365, 155, 70, 20);

    placeLabel(*highCutLabel, 445, 70, 70, 20);
    highCutSlider->setTextBoxStyle(juce::Slider::NoTextBox, false, scaled(70), scaled(20));
    place(*highCutSlider, 445, 90, 70, 65);
    placeLabel(*highCutValueBox, 445, 155, 70, 20);

    placeLabel(*outputModeLabel, 285, 180, 110, 22);
    place(*outputModeButton, 390, 180, 70, 22);
}

void TarnwickSkewtideJuceEditorComponent::paint(juce::Graphics& g)
{
    g.fillAll(editorBlue);

    struct LogoPiece
    {
        const char* text;
        juce::Colour colour;
        int x, y, width, height;
    };
    const LogoPiece logo[] = {
        {"T", white, 20, 0, 30, 50},
        {"arnwick", white, 39, 0, 120, 50},
        {"Skew", black, 141, 0, 70, 50},
        {"tide", white, 207, 0, 80, 50},
    };
    for (const auto& piece : logo)
    {
        g.setColour(piece.colour);
        g.setFont(TarnwickSkewtideLookAndFeel::makeFont(40.0f * scale));
        g.drawText(piece.text, scaled(piece.x), scaled(piece.y), scaled(piece.width), scaled(piece.height),
                   juce::Justification::bottomLeft, true);
    }

    g.setColour(white);
    g.setFont(TarnwickSkewtideLookAndFeel::makeFont(16.0f * scale));
    const juce::String versionText =
        juce::String("Version ") + JucePlugin_VersionString + "\n" + SKEWTIDE_MAKER_DOMAIN;
    g.drawFittedText(versionText, scaled(305), scaled(0), scaled(205), scaled(45),
                     juce::Justification::bottomRight, 2, 0.7f);

    g.setColour(white);
    g.setFont(TarnwickSkewtideLookAndFeel::makeFont(18.5f * scale));
    updateHintText();
    g.drawFittedText(hintText, scaled(25), scaled(200), scaled(500), scaled(42),
                     juce::Justification::bottomLeft, 2, 1.0f);

    // The hint follows the pointer only through painting: a new target asks for one more paint.
    if (hintChanged)
        repaint(scaled(25), scaled(200), scaled(500), scaled(42));
}

void TarnwickSkewtideJuceEditorComponent::updateHintText()
{
    const std::pair<juce::Component*, int> targets[] = {
        {mixSlider.get(), 1},      {delaySlider.get(), 2},      {shiftSlider.get(), 3},
        {feedbackSlider.get(), 4}, {lowCutSlider.get(), 5},     {highCutSlider.get(), 6},
        {syncComboBox.get(), 7},   {outputModeButton.get(), 8}, {resizer.get(), 9},
    };

    int newId = 0;
    juce::String newText;
    for (const auto& [control, id] : targets)
    {
        if (control != nullptr && control->isMouseOver(false))
        {
            newId = id;
            if (id == 9)
                newText = resizerHint;
            else if (auto* client = dynamic_cast<juce::SettableTooltipClient*>(control))
                newText = client->getTooltip();
            break;
        }
    }

    hintText = newText;
    hoverId = newId;
    if (hoverId != lastHoverId)
    {
        lastHoverId = hoverId;
        hintChanged = true;
    }
    else
    {
        hintChanged = false;
    }
}

//==============================================================================
int TarnwickSkewtideJuceEditorComponent::knobParameterIndex(const juce::Slider& slider)
{
    const auto& name = slider.getName();
    if (name == "Mix")
        return wetDryParam;
    if (name == "Shift")
        return shiftParam;
    if (name == "Delay")
        return delayParam;
    if (name == "Feedback")
        return feedbackParam;
    if (name == "LowCut")
        return lowCutParam;
    if (name == "HighCut")
        return highCutParam;
    return -1;
}

TarnwickSlider* TarnwickSkewtideJuceEditorComponent::knobFor(int index) const
{
    switch (index)
    {
    case wetDryParam:
        return mixSlider.get();
    case shiftParam:
        return shiftSlider.get();
    case delayParam:
        return delaySlider.get();
    case feedbackParam:
        return feedbackSlider.get();
    case lowCutParam:
        return lowCutSlider.get();
    case highCutParam:
        return highCutSlider.get();
    default:
        return nullptr;
    }
}

juce::Label* TarnwickSkewtideJuceEditorComponent::valueBoxFor(int index) const
{
    switch (index)
    {
    case wetDryParam:
        return mixValueBox.get();
    case shiftParam:
        return shiftValueBox.get();
    case delayParam:
        return delayValueBox.get();
    case feedbackParam:
        return feedbackValueBox.get();
    case lowCutParam:
        return lowCutValueBox.get();
    case highCutParam:
        return highCutValueBox.get();
    default:
        return nullptr;
    }
}

void TarnwickSkewtideJuceEditorComponent::sliderValueChanged(juce::Slider* slider)
{
    const int index = knobParameterIndex(*slider);
    if (index < 0)
        return;

    auto& owner = *getOwner();
    owner.setParameterNotifyingHost(index, static_cast<float>(knobFor(index)->getValue()));
    valueBoxFor(index)->setText(owner.getParameterText(index), juce::dontSendNotification);
}

void TarnwickSkewtideJuceEditorComponent::sliderDragStarted(juce::Slider* slider)
{
    const int index = knobParameterIndex(*slider);
    if (index >= 0)
        getOwner()->beginParameterChangeGesture(index);
}

void TarnwickSkewtideJuceEditorComponent::sliderDragEnded(juce::Slider* slider)
{
    const int index = knobParameterIndex(*slider);
    if (index >= 0)
        getOwner()->endParameterChangeGesture(index);
}

void TarnwickSkewtideJuceEditorComponent::comboBoxChanged(juce::ComboBox* comboBox)
{
    if (comboBox != syncComboBox.get())
        return;

    auto& owner = *getOwner();
    owner.beginParameterChangeGesture(syncParam);
    // Nothing selected (id 0) gives 0, the free delay time.
    const float value = static_cast<float>(static_cast<double>(syncComboBox->getSelectedId()) / 23.0);
    owner.setParameterNotifyingHost(syncParam, value);
    owner.endParameterChangeGesture(syncParam);
}

void TarnwickSkewtideJuceEditorComponent::buttonClicked(juce::Button* button)
{
    if (button != outputModeButton.get())
        return;

    // The toggle state follows on the refresh that the parameter change causes.
    float value;
    if (outputMode == 1)
    {
        outputMode = 0;
        outputModeButton->setButtonText("Mono");
        value = 0.0f;
    }
    else
    {
        outputMode = 1;
        outputModeButton->setButtonText("Stereo");
        value = 1.0f;
    }

    auto& owner = *getOwner();
    owner.beginParameterChangeGesture(stereoParam);
    owner.setParameterNotifyingHost(stereoParam, value);
    owner.endParameterChangeGesture(stereoParam);
}

void TarnwickSkewtideJuceEditorComponent::labelTextChanged(juce::Label* label)
{
    // The value boxes in the order they are asked; captions are none of them.
    int index = -1;
    for (int candidate : {shiftParam, wetDryParam, delayParam, feedbackParam, lowCutParam, highCutParam})
        if (label == valueBoxFor(candidate))
        {
            index = candidate;
            break;
        }
    if (index < 0)
        return;

    auto& owner = *getOwner();
    owner.beginParameterChangeGesture(index);
    const float value = owner.textToNormalisedValue(index, label->getText());
    owner.setParameterNotifyingHost(index, value);
    owner.endParameterChangeGesture(index);

    // The box shows the processor's formatting of the value actually stored, not what was typed.
    knobFor(index)->setValue(static_cast<double>(owner.getParameter(index)), juce::dontSendNotification);
    label->setText(owner.getParameterText(index), juce::dontSendNotification);
}

//==============================================================================
void TarnwickSkewtideJuceEditorComponent::changeListenerCallback(juce::ChangeBroadcaster*)
{
    updateControlsFromProcessor();
}

void TarnwickSkewtideJuceEditorComponent::updateControlsFromProcessor()
{
    auto& owner = *getOwner();

    float values[numParams];
    juce::String texts[numParams];
    {
        // Held only while copying, so the audio thread never waits for a control update.
        const juce::ScopedLock sl(owner.getCallbackLock());
        for (int index : {wetDryParam, shiftParam, delayParam, feedbackParam, lowCutParam, highCutParam,
                          stereoParam, syncParam})
            values[index] = owner.getParameter(index);
        for (int index : {shiftParam, wetDryParam, delayParam, feedbackParam, lowCutParam, highCutParam})
            texts[index] = owner.getParameterText(index);
    }

    mixSlider->setValue(static_cast<double>(values[wetDryParam]), juce::dontSendNotification);
    shiftSlider->setValue(static_cast<double>(values[shiftParam]), juce::dontSendNotification);
    delaySlider->setValue(static_cast<double>(values[delayParam]), juce::dontSendNotification);
    feedbackSlider->setValue(static_cast<double>(values[feedbackParam]), juce::dontSendNotification);
    lowCutSlider->setValue(static_cast<double>(values[lowCutParam]), juce::dontSendNotification);
    highCutSlider->setValue(static_cast<double>(values[highCutParam]), juce::dontSendNotification);

    // setText also closes a value box that is being edited, discarding what was typed.
    shiftValueBox->setText(texts[shiftParam], juce::dontSendNotification);
    mixValueBox->setText(texts[wetDryParam], juce::dontSendNotification);
    delayValueBox->setText(texts[delayParam], juce::dontSendNotification);
    feedbackValueBox->setText(texts[feedbackParam], juce::dontSendNotification);
    lowCutValueBox->setText(texts[lowCutParam], juce::dontSendNotification);
    highCutValueBox->setText(texts[highCutParam], juce::dontSendNotification);

    const float stereoValue = values[stereoParam];
    const float stereoFloor = std::floor(stereoValue);
    outputModeButton->setToggleState(stereoFloor != 0.0f, juce::dontSendNotification);
    outputModeButton->setButtonText(stereoValue < 0.5f ? "mono" : "stereo");
    outputMode = static_cast<int>(stereoFloor);

    syncComboBox->setSelectedId(syncIdFromValueFloat(values[syncParam]), juce::dontSendNotification);

    setSize(owner.uiWidth.load(), owner.uiHeight.load());
    scale = static_cast<float>(getWidth()) / 530.0f;
    layoutControls();
}

#pragma once

#include "TarnwickSkewtideLookAndFeel.h"
#include "TarnwickSlider.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class TarnwickSkewtideJuce;

// The plug-in's resizable editor, laid out from a 530 by 260 design scaled by its width.
class TarnwickSkewtideJuceEditorComponent : public juce::AudioProcessorEditor,
                                            public juce::ChangeListener,
                                            public juce::Slider::Listener,
                                            public juce::ComboBox::Listener,
                                            public juce::Button::Listener,
                                            public juce::Label::Listener
{
public:
    explicit TarnwickSkewtideJuceEditorComponent(TarnwickSkewtideJuce* ownerProcessor);
    ~TarnwickSkewtideJuceEditorComponent() override;

    void paint(juce::Graphics&) override;
    void resized() override;

    void changeListenerCallback(juce::ChangeBroadcaster*) override;
    void sliderValueChanged(juce::Slider*) override;
    void sliderDragStarted(juce::Slider*) override;
    void sliderDragEnded(juce::Slider*) override;
    void comboBoxChanged(juce::ComboBox*) override;
    void buttonClicked(juce::Button*) override;
    void labelTextChanged(juce::Label*) override;

    // Bounds and fonts of every control for the current scale.
    void layoutControls();
    // Finds the hover target under the pointer and its hint text.
    void updateHintText();
    // Copies values and texts from the processor into the controls, then size and layout.
    void updateControlsFromProcessor();

    static constexpr int designWidth = 530;
    static constexpr int designHeight = 260;

    // Views for tests.
    float getScale() const { return scale; }
    int getOutputMode() const { return outputMode; }
    int getHoverId() const { return hoverId; }
    const juce::String& getHintText() const { return hintText; }
    bool getHintChanged() const { return hintChanged; }

private:
    TarnwickSkewtideJuce* getOwner() const;
    // A design coordinate times the scale, truncated toward zero.
    int scaled(int designValue) const;
    // The parameter a knob drives, found by its component name; -1 for any other slider.
    static int knobParameterIndex(const juce::Slider&);
    TarnwickSlider* knobFor(int index) const;
    juce::Label* valueBoxFor(int index) const;

    std::unique_ptr<juce::ResizableCornerComponent> resizer;
    juce::ComponentBoundsConstrainer resizeLimits;
    std::unique_ptr<TarnwickSlider> mixSlider;
    std::unique_ptr<juce::Label> mixLabel;
    std::unique_ptr<juce::Label> mixValueBox;
    std::unique_ptr<TarnwickSlider> shiftSlider;
    std::unique_ptr<juce::Label> shiftLabel;
    std::unique_ptr<juce::Label> shiftValueBox;
    std::unique_ptr<TarnwickSlider> delaySlider;
    std::unique_ptr<juce::Label> delayLabel;
    std::unique_ptr<juce::Label> delayValueBox;
    std::unique_ptr<TarnwickSlider> feedbackSlider;
    std::unique_ptr<juce::Label> feedbackLabel;
    std::unique_ptr<juce::Label> feedbackValueBox;
    std::unique_ptr<TarnwickSlider> lowCutSlider;
    std::unique_ptr<juce::Label> lowCutLabel;
    std::unique_ptr<juce::Label> lowCutValueBox;
    std::unique_ptr<TarnwickSlider> highCutSlider;
    std::unique_ptr<juce::Label> highCutLabel;
    std::unique_ptr<juce::Label> highCutValueBox;
    std::unique_ptr<juce::TextButton> outputModeButton;
    std::unique_ptr<juce::Label> outputModeLabel;
    std::unique_ptr<juce::Label> syncLabel;
    std::unique_ptr<juce::ComboBox> syncComboBox;
    TarnwickSkewtideLookAndFeel editorLookAndFeel;
    int outputMode = 0;
    int hoverId = 0;
    int lastHoverId = 0;
    bool hintChanged = false;
    juce::String hintText;
    float scale = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TarnwickSkewtideJuceEditorComponent)
};

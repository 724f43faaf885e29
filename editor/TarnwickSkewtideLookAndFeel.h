#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The editor's look: colour table, the embedded typeface for every font, text-button
// and combo-box fonts, the rotary knob, value boxes, and combo box, label and linear
// slider drawing.
class TarnwickSkewtideLookAndFeel : public juce::LookAndFeel_V2
{
public:
    // A slider value box that swallows mouse-wheel events instead of moving its slider.
    class SliderLabelComp : public juce::Label
    {
    public:
        SliderLabelComp() : juce::Label({}, {}) {}
        void mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}
    };

    TarnwickSkewtideLookAndFeel();
    ~TarnwickSkewtideLookAndFeel() override;

    // Stores the editor's scale; no drawing depends on it.
    void setScale(float newScale) { scale = newScale; }
    float getScale() const { return scale; }

    juce::Typeface::Ptr getTypefaceForFont(const juce::Font&) override;

    void drawButtonBackground(juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                              bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont(juce::TextButton&, int buttonHeight) override;

    void drawComboBox(juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                      int buttonW, int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont(juce::ComboBox&) override;

    void drawLabel(juce::Graphics&, juce::Label&) override;

    void drawLinearSlider(juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                          float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle,
                          juce::Slider&) override;
    void drawRotarySlider(juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                          float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
    juce::Label* createSliderTextBox(juce::Slider&) override;

    // The plain font, named "FuturaTf", that every text of the editor uses.
    static juce::Font makeFont(float height);

private:
    juce::Typeface::Ptr embeddedTypeface;
    float scale = 1.0f;
};

// The combo box button colour: saturation x1.3 with keyboard focus, else x0.9;
// contrasting by 0.2 while pressed.
juce::Colour computeButtonBaseColour(juce::Colour colour, bool hasFocus, bool isPressed);

// The knob pointer's colour: the fill colour at full alpha at rest and at alpha 0.7 while
// hovered or dragged; fixed half-alpha grey when the knob is disabled.
juce::Colour computeRotaryPointerColour(juce::Colour fillColour, bool isEnabled, bool isHovered);

// Fills the closed triangle in fill and strokes it 0.3 thick in outline.
void fillOutlinedTriangle(juce::Graphics& g, float x1, float y1, float x2, float y2, float x3, float y3,
                          juce::Colour fill, juce::Colour outline);

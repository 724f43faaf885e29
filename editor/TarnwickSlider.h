#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The editor's knob: a slider with its own proportion/value mappings, linear while the
// skew factor is 1, a one-sided power curve otherwise, or with bipolar mode a power curve
// on each side of a zero centre.
class TarnwickSlider : public juce::Slider
{
public:
    explicit TarnwickSlider(const juce::String& componentName);
    ~TarnwickSlider() override;

    void clearBipolarMode() { bipolarMode = 0; }
    void setBipolarMode(int mode) { bipolarMode = mode; }
    int getBipolarMode() const { return bipolarMode; }

    double proportionOfLengthToValue(double proportion) override;
    double valueToProportionOfLength(double value) override;

    // Sets the linear value for a proportion of the range, notifying no listener.
    void setValueFromProportion(double proportion);

private:
    int bipolarMode = 0;
};

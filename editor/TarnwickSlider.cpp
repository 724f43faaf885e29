#include "TarnwickSlider.h"

#include <cmath>

TarnwickSlider::TarnwickSlider(const juce::String& name) : juce::Slider(name)
{
    clearBipolarMode();
}

TarnwickSlider::~TarnwickSlider() = default;

// The range and skew are read from the framework slider on every call. A skew of exactly 1
// is linear in every mode; bipolar mode spans -max..+max around a zero centre and ignores
// the minimum.
double TarnwickSlider::proportionOfLengthToValue(double proportion)
{
    const double minimum = getMinimum();
    const double maximum = getMaximum();
    const double skew = getSkewFactor();

    if (skew == 1.0)
        return minimum + (maximum - minimum) * proportion;

    if (bipolarMode == 1)
    {
        if (proportion > 0.5)
            return maximum * std::exp(std::log((proportion - 0.5) * 2.0) / skew);

        if (proportion < 0.5)
            return -(maximum * std::exp(std::log((0.5 - proportion) * 2.0) / skew));

        return maximum * 0.0;
    }

    // No logarithm of zero or of a negative proportion: those stay as they are.
    if (proportion > 0.0)
        proportion = std::exp(std::log(proportion) / skew);

    return minimum + (maximum - minimum) * proportion;
}

double TarnwickSlider::valueToProportionOfLength(double value)
{
    const double minimum = getMinimum();
    const double maximum = getMaximum();
    const double skew = getSkewFactor();

    if (skew == 1.0)
        return (value - minimum) / (maximum - minimum);

    if (bipolarMode == 1)
    {
        if (value < 0.0)
            return 0.5 - std::pow(-value / maximum, skew) * 0.5;

        return std::pow(value / maximum, skew) * 0.5 + 0.5;
    }

    return std::pow((value - minimum) / (maximum - minimum), skew);
}

void TarnwickSlider::setValueFromProportion(double proportion)
{
    const double minimum = getMinimum();
    const double maximum = getMaximum();
    setValue(minimum + (maximum - minimum) * proportion, juce::dontSendNotification);
}

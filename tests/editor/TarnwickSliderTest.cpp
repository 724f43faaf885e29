/*
 * Checks the slider's mapping between proportion and value, its initial mode and its direct
 * setting from a proportion. A table gives the expected values for linear, one-sided and bipolar
 * settings, and one loop checks each row forwards and, where the row allows it, backwards. Setting
 * from a proportion is expected to ignore the skew and leave listeners uncalled.
 */
#include "TarnwickSlider.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct MappingCase
{
    const char* what;
    double minimum, maximum, skew;
    int bipolarMode;
    double proportion, value;
    // False skips the value-to-proportion check for the row.
    bool invertible;
};

// With skew s, the curved rows raise a proportion to 1/s: 0.25 at skew 2 gives 0.5, so 50 of 100.
// Bipolar rows do this to the distance from the middle: 0.75 is halfway up, and 0.5^5 * 1000 =
// 31.25 at skew 0.2.
const MappingCase mappingCases[] = {
    {"editor settings", 0.0, 1.0, 1.0, 0, 0.25, 0.25, true},
    {"skew 1 is linear even in bipolar mode", -1000.0, 1000.0, 1.0, 1, 0.75, 500.0, true},
    {"bipolar centre", -1000.0, 1000.0, 0.2, 1, 0.5, 0.0, true},
    {"bipolar top", -1000.0, 1000.0, 0.2, 1, 1.0, 1000.0, true},
    {"bipolar bottom", -1000.0, 1000.0, 0.2, 1, 0.0, -1000.0, true},
    {"bipolar upper curve", -1000.0, 1000.0, 0.2, 1, 0.75, 31.25, true},
    {"bipolar lower curve", -1000.0, 1000.0, 0.2, 1, 0.25, -31.25, true},
    {"bipolar ignores the minimum", 0.0, 1000.0, 2.0, 1, 0.25, -1000.0 * std::sqrt(0.5), true},
    {"one-sided skew", 0.0, 100.0, 2.0, 0, 0.25, 50.0, true},
    {"one-sided skew at zero takes no logarithm", 0.0, 100.0, 2.0, 0, 0.0, 0.0, true},
    {"one-sided skew at the top", 0.0, 100.0, 2.0, 0, 1.0, 100.0, true},
    {"one-sided skew keeps a negative proportion", 0.0, 100.0, 2.0, 0, -0.1, -10.0, false},
};

class CountingListener : public juce::Slider::Listener
{
public:
    void sliderValueChanged(juce::Slider*) override { ++calls; }
    int calls = 0;
};
} // namespace

TEST(TarnwickSlider, MapsProportionsAndValuesForEachMode)
{
    for (const auto& c : mappingCases)
    {
        // A new slider for each row keeps settings from carrying over.
        TarnwickSlider slider("Knob");
        slider.setRange(c.minimum, c.maximum);
        slider.setSkewFactor(c.skew);
        slider.setBipolarMode(c.bipolarMode);

        // Relative for large values, 1e-6 at 1000, but never below 1e-9, so an expected 0 still
        // has some tolerance.
        const double tolerance = 1e-9 * std::max(1.0, std::abs(c.value));
        EXPECT_NEAR(slider.proportionOfLengthToValue(c.proportion), c.value, tolerance) << c.what;

        if (c.invertible)
        {
            EXPECT_NEAR(slider.valueToProportionOfLength(c.value), c.proportion, 1e-9) << c.what;
        }
    }
}

TEST(TarnwickSlider, StartsWithBipolarModeOff)
{
    TarnwickSlider slider("Shift");
    EXPECT_EQ(slider.getName(), "Shift");
    EXPECT_EQ(slider.getBipolarMode(), 0);
}

TEST(TarnwickSlider, SetValueFromProportionIsLinearAndNotifiesNoListener)
{
    TarnwickSlider slider("Feedback");
    CountingListener listener;
    slider.addListener(&listener);

    slider.setRange(0.0, 1.0);
    slider.setValueFromProportion(0.3);
    EXPECT_DOUBLE_EQ(slider.getValue(), 0.3);

    slider.setSkewFactor(2.0);
    // Through the skew this would give sqrt(0.6), about 0.77.
    slider.setValueFromProportion(0.6);
    EXPECT_DOUBLE_EQ(slider.getValue(), 0.6);

    slider.setRange(10.0, 20.0);
    slider.setValueFromProportion(0.3);
    EXPECT_DOUBLE_EQ(slider.getValue(), 13.0);

    EXPECT_EQ(listener.calls, 0);

    // The listener does hear an ordinary notifying change.
    slider.setValue(15.0, juce::sendNotificationSync);
    EXPECT_EQ(listener.calls, 1);

    // The listener is declared after the slider and so destroyed first; removing it keeps the
    // slider from holding a dangling pointer.
    slider.removeListener(&listener);
}

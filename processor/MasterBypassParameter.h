#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

// The host's master bypass, which the processor supplies itself so that every format
// wrapper uses it rather than one of its own: a two-step parameter with the id
// "MasterBypassID" whose name and value texts shorten to the length a host allows. It is
// not one of the eight effect parameters and holds no place in the saved state: hosts keep
// their bypass themselves. While it is on, processBlock passes the input through.
class MasterBypassParameter : public juce::RangedAudioParameter
{
public:
    MasterBypassParameter();

    // On for any value other than 0, as the value texts say.
    bool isOn() const { return value.load(std::memory_order_relaxed) != 0.0f; }

    float getValue() const override { return value.load(std::memory_order_relaxed); }
    void setValue(float newValue) override { value.store(newValue, std::memory_order_relaxed); }
    float getDefaultValue() const override { return 0.0f; }
    int getNumSteps() const override { return 2; }
    bool isDiscrete() const override { return true; }
    bool isBoolean() const override { return true; }
    juce::String getName(int maximumStringLength) const override;
    juce::String getText(float value, int maximumStringLength) const override;
    float getValueForText(const juce::String& text) const override;
    const juce::NormalisableRange<float>& getNormalisableRange() const override { return range; }

    static constexpr const char* parameterId = "MasterBypassID";

private:
    std::atomic<float> value{0.0f};
    const juce::NormalisableRange<float> range{0.0f, 1.0f, 1.0f};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MasterBypassParameter)
};

#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class TarnwickSkewtideJuce;

// One of the processor's eight parameters as the format wrappers see it: a 0..1 ranged
// parameter whose id is the parameter's name. It holds no value of its own; every
// question is answered by the processor's index-based operations.
class TarnwickSkewtideParameter : public juce::RangedAudioParameter
{
public:
    TarnwickSkewtideParameter(TarnwickSkewtideJuce& owner, int index, const juce::String& id);

    float getValue() const override;
    void setValue(float newValue) override;
    float getDefaultValue() const override;
    juce::String getName(int maximumStringLength) const override;
    // The current value's text is the processor's; any other value is formatted from the
    // plain value it maps to, so hosts see the same text either way.
    juce::String getText(float value, int maximumStringLength) const override;
    float getValueForText(const juce::String& text) const override;
    const juce::NormalisableRange<float>& getNormalisableRange() const override { return range; }

    // The processor's index of this parameter.
    int getIndex() const { return index; }

private:
    TarnwickSkewtideJuce& owner;
    const int index;
    const juce::NormalisableRange<float> range{0.0f, 1.0f};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TarnwickSkewtideParameter)
};

/*
 * Passes each question from a host wrapper to the processor's operation for the stored index, so a
 * value set through setValue() is the one the next getValue() asks the processor for. Only
 * getText() does more, choosing between the stored value's text and a formatted one.
 */
#include "TarnwickSkewtideParameter.h"

#include "TarnwickSkewtideJuce.h"

// The 1 is JUCE's version hint for the parameter id; the id serves a second time as the base
// class's name.
TarnwickSkewtideParameter::TarnwickSkewtideParameter(TarnwickSkewtideJuce& ownerProcessor,
                                                     int indexInProcessor, const juce::String& id)
    : juce::RangedAudioParameter(juce::ParameterID{id, 1}, id), owner(ownerProcessor), index(indexInProcessor)
{
}

float TarnwickSkewtideParameter::getValue() const
{
    return owner.getParameter(index);
}

void TarnwickSkewtideParameter::setValue(float newValue)
{
    owner.setParameter(index, newValue);
}

float TarnwickSkewtideParameter::getDefaultValue() const
{
    return owner.getParameterDefaultValue(index);
}

juce::String TarnwickSkewtideParameter::getName(int maximumStringLength) const
{
    return owner.getParameterName(index).substring(0, maximumStringLength);
}

juce::String TarnwickSkewtideParameter::getText(float value, int maximumStringLength) const
{
    // Held across the comparison and the text so both see the same stored value.
    const juce::ScopedLock lock(owner.getCallbackLock());

    // JUCE's CriticalSection is re-entrant, so the processor may take the callback lock again
    // inside these calls.
    const auto text =
        value == owner.getParameter(index)
            ? owner.getParameterText(index)
            : TarnwickSkewtideJuce::formatPlainValue(index, owner.plainFromNormalised(index, value));
    return text.substring(0, maximumStringLength);
}

float TarnwickSkewtideParameter::getValueForText(const juce::String& text) const
{
    return owner.textToNormalisedValue(index, text);
}

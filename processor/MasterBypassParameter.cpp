/*
 * Turns the bypass value into texts of limited length and typed text back into 0 or 1, so that
 * whatever getText returns reads back as the same state.
 */
#include "MasterBypassParameter.h"

MasterBypassParameter::MasterBypassParameter()
    : juce::RangedAudioParameter(juce::ParameterID{parameterId, 1}, "Master Bypass")
{
}

juce::String MasterBypassParameter::getName(int maximumStringLength) const
{
    if (maximumStringLength >= 13)
        return "Master Bypass";
    if (maximumStringLength >= 8)
        return "Mast Byp";
    if (maximumStringLength >= 6)
        return "MstByp";
    // Also returned for limits below its four characters.
    return "MByp";
}

juce::String MasterBypassParameter::getText(float textValue, int maximumStringLength) const
{
    if (textValue == 0.0f)
        return "Off";
    return maximumStringLength >= 8 ? "Bypassed" : "Byp";
}

float MasterBypassParameter::getValueForText(const juce::String& text) const
{
    const auto trimmed = text.trim();
    if (trimmed.equalsIgnoreCase("Off"))
        return 0.0f;
    if (trimmed.equalsIgnoreCase("Bypassed") || trimmed.equalsIgnoreCase("Byp") ||
        trimmed.equalsIgnoreCase("On"))
        return 1.0f;
    // Text without a leading number reads as 0 and so means off; "0.3" gives 1.
    return trimmed.getFloatValue() != 0.0f ? 1.0f : 0.0f;
}

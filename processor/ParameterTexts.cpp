// Parameter names, display texts and typed values of TarnwickSkewtideJuce.
#include "TarnwickSkewtideJuce.h"

#include <cfloat>
#include <cmath>

namespace
{
const char* const parameterIds[numParams] = {"wetDry",   "shift",  "delay",   "sync",
                                             "feedback", "lowCut", "highCut", "stereo"};

bool isParameterIndex(int index)
{
    return index >= 0 && index < numParams;
}

// Fixed-point text with exactly `decimals` digits after the point: the magnitude times
// 10^decimals plus one half, truncated in double precision, and a minus sign for any
// value below zero, so a value a hair below zero reads as minus zero.
juce::String formatWithDecimals(float value, int decimals)
{
    const double number = value;
    const double scaled = std::pow(10.0, decimals) * std::abs(number) + 0.5;

    // Non-finite or too large for the digit loop: the framework's own text.
    if (!(scaled < 9.0e18))
        return juce::String(value, decimals);

    auto digits = (juce::int64)scaled;
    char buffer[32];
    char* text = buffer + sizeof(buffer);
    *--text = 0;

    for (int place = decimals; place >= 0 || digits > 0; --place)
    {
        if (place == 0)
            *--text = '.';

        *--text = (char)('0' + digits % 10);
        digits /= 10;
    }

    if (number < 0.0)
        *--text = '-';

    return juce::String(text);
}

// A cut frequency to the nearest 10 Hz: p * 0.1 in single precision, rounded to the
// nearest integer with halves to even (25 gives 20, 35 gives 40), then times 10.
juce::String formatCutFrequency(float plain)
{
    const int tens = juce::roundToInt(plain * 0.1f);
    return juce::String((float)tens * 10.0f) + " Hz";
}

} // namespace

const juce::String TarnwickSkewtideJuce::getParameterName(int index)
{
    return isParameterIndex(index) ? juce::String(parameterIds[index]) : juce::String();
}

juce::String TarnwickSkewtideJuce::getParameterName(int index, int maximumStringLength)
{
    return getParameterName(index).substring(0, maximumStringLength);
}

const juce::String TarnwickSkewtideJuce::getParameterText(int index)
{
    float plain;
    {
        const juce::ScopedLock lock(getCallbackLock());
        plain = engine.getPlainValue(index);
    }
    return formatPlainValue(index, plain);
}

juce::String TarnwickSkewtideJuce::getParameterText(int index, int maximumStringLength)
{
    return getParameterText(index).substring(0, maximumStringLength);
}

juce::String TarnwickSkewtideJuce::formatPlainValue(int index, float plainValue)
{
    switch (index)
    {
    case wetDryParam:
        return formatWithDecimals(plainValue, 1) + getParameterSuffix(index, plainValue);
    case shiftParam:
    case delayParam:
    case syncParam:
    case feedbackParam:
        return formatWithDecimals(plainValue, 2) + getParameterSuffix(index, plainValue);
    case lowCutParam:
    case highCutParam:
        return formatCutFrequency(plainValue);
    case stereoParam:
        return getParameterSuffix(index, plainValue);
    default:
        return formatWithDecimals(0.0f, 2);
    }
}

juce::String TarnwickSkewtideJuce::getParameterSuffix(int index, float value)
{
    switch (index)
    {
    case wetDryParam:
    case feedbackParam:
        return " %";
    case shiftParam:
    case lowCutParam:
    case highCutParam:
        return " Hz";
    case delayParam:
        return " ms";
    case stereoParam:
        return value > 0.5f ? "stereo" : "mono";
    default:
        return {};
    }
}

float TarnwickSkewtideJuce::plainFromNormalised(int index, float normalisedValue)
{
    const juce::ScopedLock lock(getCallbackLock());
    return engine.plainForNormalised(index, normalisedValue);
}

float TarnwickSkewtideJuce::textToNormalisedValue(int index, const juce::String& text)
{
    const auto suffix = getParameterSuffix(index, getParameter(index));

    auto typed = text.trimStart();
    if (typed.endsWith(suffix))
        typed = typed.dropLastCharacters(suffix.length());

    while (typed.startsWith("+"))
        typed = typed.substring(1).trimStart();

    // Only digits, points, commas and minus signs; the number ends at the first other one.
    const auto number = typed.initialSectionContainingOnly("0123456789.,-");
    // A long run of digits can exceed the float range; clamp before narrowing.
    const float plain = (float)juce::jlimit(-(double)FLT_MAX, (double)FLT_MAX, number.getDoubleValue());
    return plainToNormalised(index, plain);
}

float TarnwickSkewtideJuce::plainToNormalised(int index, float plainValue)
{
    const juce::ScopedLock lock(getCallbackLock());
    return engine.plainToNormalised(index, plainValue);
}

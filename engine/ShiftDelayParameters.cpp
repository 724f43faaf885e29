// The engine's parameter table: definitions, setters and getters by ParameterIndex.
#include "ShiftDelayEngine.h"

#include <cmath>

namespace
{
struct ParameterDefinition
{
    float min;
    float max;
    float defaultPlain;
    bool hasMapping;
    MappingType mappingType;
    const char* name;
    const char* unit;
};

constexpr ParameterDefinition definitions[numParams] = {
    {0.0f, 100.0f, 50.0f, true, linearMapping, " Wet Dry ", "% "},
    {-1000.0f, 1000.0f, 0.1f, true, bipolarMapping, " Shift ", " Hz "},
    {0.01f, 1000.0f, 100.0f, true, skewedMapping, " Delay ", " msec "},
    {1.0f, 24.0f, 1.0f, false, linearMapping, " Sync ", " "},
    {0.0f, 100.0f, 0.5f, true, linearMapping, " Feedback ", " % "},
    {20.0f, 3000.0f, 200.0f, true, linearMapping, " Low Cut ", " Hz "},
    {50.0f, 15000.0f, 5000.0f, true, linearMapping, " High Cut ", " Hz "},
    {0.0f, 1.0f, 1.0f, false, linearMapping, " Mode ", " "}};

constexpr float defaultNormalisedValues[numParams] = {0.5f, 0.500074983f,  0.000990009867f, 0.0f,
                                                      0.5f, 0.0604026839f, 0.331103683f,    1.0f};

constexpr float shiftSkew = 0.2f;
constexpr float delayMidpointMs = 100.0f;

bool isValidIndex(int index)
{
    return index >= 0 && index < numParams;
}

// A whole-numbered float as a sync index. A NaN, or a value too large for an int, gives -1:
// like every index outside 1..22 it selects the free time, and the conversion stays defined.
int syncIndexFromWholeNumber(float whole)
{
    if (!(whole > -1.0e9f && whole < 1.0e9f))
        return -1;
    return static_cast<int>(whole);
}
} // namespace

void ShiftDelayEngine::defineParameter(int index)
{
    if (!isValidIndex(index))
        return;
    const ParameterDefinition& definition = definitions[index];
    EngineParameter& record = parameters[index];
    record.min = definition.min;
    record.max = definition.max;
    record.defaultPlain = definition.defaultPlain;
    record.name = definition.name;
    record.unit = definition.unit;
    if (definition.hasMapping)
        record.mappingType = definition.mappingType;
    if (index == shiftParam)
        record.skew = shiftSkew;
    record.plain = EngineParameter::notYetSetPlain;
    record.normalised = EngineParameter::notYetSetNormalised;
    if (index == delayParam)
        record.setSkewFromMidpoint(delayMidpointMs);
}

int ShiftDelayEngine::syncIndexFromNormalised(float x)
{
    // 23 * (id / 23) rounded to single precision lands a hair above or below id; snap
    // products within a small tolerance of an integer so that every id / 23 gives id - 1,
    // and take the ceiling everywhere else.
    const float scaled = 23.0f * x;
    const float nearest = std::nearbyint(scaled);
    const float choice = std::fabs(scaled - nearest) <= 1.0e-4f ? nearest : std::ceil(scaled);
    if (!(choice > -1.0e9f && choice < 1.0e9f))
        return -1; // NaN or far out of range: the free time
    return static_cast<int>(choice) - 1;
}

void ShiftDelayEngine::setNormalisedValue(int index, float x)
{
    if (!isValidIndex(index))
        return;
    // A NaN would map to NaN coefficients and poison the loop: ignore it.
    if (std::isnan(x))
        return;
    EngineParameter& record = parameters[index];
    if (index != syncParam && record.normalised == x)
        return;

    record.plain = plainForNormalised(index, x);
    record.normalised = clampNormalised(x);
    if (index == syncParam)
        syncIndex = syncIndexFromNormalised(x);
    applyParameter(index);
}

float ShiftDelayEngine::plainForNormalised(int index, float x) const
{
    if (!isValidIndex(index))
        return 0.0f;
    // The stereo record takes x itself, unclamped.
    if (index == stereoParam)
        return x;

    EngineParameter record = parameters[index];
    record.normalised = clampNormalised(x);
    switch (index)
    {
    case shiftParam:
        record.updatePlainValue(bipolarMapping);
        break;
    case delayParam:
        record.updatePlainValue(skewedMapping);
        break;
    case syncParam:
        record.updatePlainValue(scaledMapping); // 23 x: the choice id for id / 23
        break;
    default:
        record.updatePlainValue(linearMapping);
        break;
    }
    return record.plain;
}

void ShiftDelayEngine::setOutputMode(float x)
{
    setNormalisedValue(stereoParam, x);
}

void ShiftDelayEngine::setPlainValue(int index, float x)
{
    if (!isValidIndex(index))
        return;
    EngineParameter& record = parameters[index];
    if (record.plain == x)
        return;
    if (index == syncParam)
    {
        record.plain = x - 1.0f;
        syncIndex = syncIndexFromWholeNumber(std::floor(x - 1.0f));
    }
    else
        record.plain = x;
    applyParameter(index);
}

float ShiftDelayEngine::getPlainValue(int index) const
{
    return isValidIndex(index) ? parameters[index].plain : 0.0f;
}

float ShiftDelayEngine::getNormalisedValue(int index) const
{
    return isValidIndex(index) ? parameters[index].normalised : 0.0f;
}

float ShiftDelayEngine::getDefaultNormalisedValue(int index)
{
    return isValidIndex(index) ? defaultNormalisedValues[index] : 0.0f;
}

float ShiftDelayEngine::plainToNormalised(int index, float plain) const
{
    switch (index)
    {
    case wetDryParam:
    case shiftParam:
    case delayParam:
    case feedbackParam:
    case lowCutParam:
    case highCutParam:
        return parameters[index].normalisedFromPlain(plain);
    default:
        return 0.0f;
    }
}

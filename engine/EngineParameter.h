#pragma once

// How a parameter record converts between its normalised (0..1) and plain values.
enum MappingType : int
{
    linearMapping = 0,
    skewedMapping = 1,
    bipolarMapping = 2,
    scaledMapping = 3
};

// One parameter of the engine, holding its value in normalised and plain form.
// All arithmetic is single precision.
struct EngineParameter
{
    float min = 0.0f;
    float max = 1.0f;
    float defaultPlain = 0.0f;
    float plain = notYetSetPlain;
    float normalised = notYetSetNormalised;
    MappingType mappingType = linearMapping;
    float skew = 1.0f;
    const char* name = "";
    const char* unit = "";

    static constexpr float notYetSetPlain = -10000.0f;
    static constexpr float notYetSetNormalised = -1.0f;

    // Computes plain from the stored normalised value by the given mapping.
    void updatePlainValue(MappingType type);

    // Returns v clamped to [min, max].
    float clampPlainValue(float v) const;

    // Returns the normalised value of the plain value v by this record's own mapping.
    float normalisedFromPlain(float v) const;

    // Sets skew so that the plain value mid sits at normalised 0.5 under the skewed mapping.
    void setSkewFromMidpoint(float mid);
};

// Returns x clamped to [0, 1].
float clampNormalised(float x);

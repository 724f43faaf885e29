#pragma once

// The eight parameters shared by engine, processor and editor.
enum ParameterIndex : int
{
    wetDryParam = 0,
    shiftParam = 1,
    delayParam = 2,
    syncParam = 3,
    feedbackParam = 4,
    lowCutParam = 5,
    highCutParam = 6,
    stereoParam = 7,
    numParams = 8
};

// Output mode selected by the stereo parameter: mono at or below 0.5, stereo above.
enum OutputMode : int
{
    monoOutput = 0,
    stereoOutput = 1
};

// "Free" and 22 note values; choice id 1..23 travels as the normalised value id / 23.
constexpr int numSyncChoices = 23;

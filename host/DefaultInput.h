#pragma once

#include "WavFile.h"

/** The built-in input for render without --in: four seconds of plucked arpeggios (C, A minor, F, G)
    in stereo at 48000 Hz, the same every time. */
class DefaultInput
{
public:
    static constexpr double sampleRate = 48000.0;
    static constexpr double lengthSeconds = 4.0;

    static AudioClip create();
};

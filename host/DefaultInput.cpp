/*
 * Synthesises a short clip by adding sixteen overlapping plucked notes into one stereo buffer and
 * then scaling the sum to a fixed peak. It uses no random numbers or outside data, so repeated
 * calls give the same clip.
 */
#include "DefaultInput.h"

#include <cmath>

namespace
{
// MIDI note numbers, one chord per row, played in order from the lowest.
constexpr int chords[4][4] = {{48, 55, 60, 64}, {45, 52, 57, 60}, {41, 48, 53, 57}, {43, 50, 55, 59}};
// Sixteen notes at this spacing fill lengthSeconds exactly; changing the chords or the spacing
// means changing that length too.
constexpr double noteSeconds = 0.25;
constexpr int numHarmonics = 6;
constexpr float peakLevel = 0.5f;

/** Adds one plucked note: decaying harmonics, the higher ones dying faster, with a 2 ms attack. */
void addPluck(juce::AudioBuffer<float>& buffer, int startSample, double frequency, float leftGain,
              float rightGain)
{
    const auto rate = DefaultInput::sampleRate;
    const auto attackSamples = 0.002 * rate;

    // The note rings to the end of the buffer, so later notes are added on top of it.
    for (int n = startSample; n < buffer.getNumSamples(); ++n)
    {
        const auto t = (n - startSample) / rate;
        double value = 0.0;

        for (int h = 1; h <= numHarmonics; ++h)
        {
            // Leaves out harmonics close to half the sample rate, which would alias; at 48000 Hz
            // the limit is 21600 Hz. Higher ones lie above it too, so the loop can stop.
            if (frequency * h >= rate * 0.45)
                break;

            // The fundamental falls to about 37 % in 0.4 s, the sixth harmonic in about 0.11 s.
            const auto decay = std::exp(-t * 2.5 * std::pow((double)h, 0.7));
            value += decay / h * std::sin(juce::MathConstants<double>::twoPi * frequency * h * t);
        }

        // Rises from 0 to 1 over 96 samples at 48000 Hz, so the note starts without a click.
        value *= juce::jmin(1.0, (n - startSample) / attackSamples);
        buffer.addSample(0, n, (float)value * leftGain);
        buffer.addSample(1, n, (float)value * rightGain);
    }
}
} // namespace

AudioClip DefaultInput::create()
{
    AudioClip clip;
    clip.sampleRate = sampleRate;
    clip.samples.setSize(2, (int)(lengthSeconds * sampleRate));
    // addPluck adds to what is there, so the buffer must start as silence.
    clip.samples.clear();

    int noteIndex = 0;

    for (const auto& chord : chords)
    {
        for (const auto note : chord)
        {
            // Equal temperament with note 69 at 440 Hz: note 48 gives about 130.8 Hz.
            const auto frequency = 440.0 * std::pow(2.0, (note - 69) / 12.0);
            const auto start = (int)(noteIndex * noteSeconds * sampleRate);
            // Even notes lean left and odd notes right, so the two channels differ.
            const auto toLeft = noteIndex % 2 == 0;
            addPluck(clip.samples, start, frequency, toLeft ? 0.8f : 0.5f, toLeft ? 0.5f : 0.8f);
            ++noteIndex;
        }
    }

    // One gain for both channels keeps their balance. The lower bound prevents a division by zero
    // if the clip were silent.
    const auto peak = juce::jmax(clip.samples.getMagnitude(0, clip.samples.getNumSamples()), 1.0e-6f);
    clip.samples.applyGain(peakLevel / peak);
    return clip;
}

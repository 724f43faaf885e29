#pragma once

#include "BiquadSection.h"
#include "DelayLine.h"
#include "DitherNoise.h"
#include "EngineParameter.h"
#include "FirstOrderCoefficients.h"
#include "FirstOrderFilter.h"
#include "ParameterIndex.h"
#include "QuadratureOscillator.h"

#include <cstdint>

// The effect's whole signal path: dry inputs summed to mono plus saturated feedback
// and dither go into a delay line; the delayed signal passes a low cut and a high cut,
// is split into a quadrature pair by two allpass chains and shifted in frequency by a
// table oscillator. The sum goes left and back into the loop, the difference (stereo
// mode) or the sum (mono mode) goes right, each blended with its dry input.
//
// The engine takes no lock: its operations must not overlap in time. The processor
// serialises parameter changes with its audio callback lock.
class ShiftDelayEngine
{
public:
    ShiftDelayEngine();
    ~ShiftDelayEngine() = default;

    ShiftDelayEngine(const ShiftDelayEngine&) = delete;
    ShiftDelayEngine& operator=(const ShiftDelayEngine&) = delete;

    // Processes samples 0 .. numSamples - 1; outputs may be the input arrays and both
    // inputs may be the same array. Real-time safe: no allocation, lock or system call.
    void process(const float* const* inputs, float* const* outputs, int numSamples);

    // Follows a new sample rate; a rate of 0 or below, or the current rate, does nothing.
    void setSampleRate(int rate);
    void setBlockSize(int size) { blockSize = size; }
    void setNumChannels() { numChannels = 2; }
    // Follows a new tempo in beats per minute; an unchanged, negative or NaN tempo does nothing.
    void setTempo(float bpm);
    // Recomputes the delay target, always within [0, syncedDelayCapSamples].
    void updateTargetDelay();
    // Clears delay line, cut filter and allpass states; keeps everything else.
    void reset();
    void applyParameter(int index);
    void updateHilbertCoefficients();

    // Parameter table operations.
    void defineParameter(int index);
    void setNormalisedValue(int index, float x);
    void setOutputMode(float x);
    void setPlainValue(int index, float x);
    float getPlainValue(int index) const;
    float getNormalisedValue(int index) const;
    static float getDefaultNormalisedValue(int index);
    float plainToNormalised(int index, float plain) const;
    // The plain value that setNormalisedValue would store for x, without storing it.
    float plainForNormalised(int index, float x) const;

    // Sync index for a normalised sync value: ceil(23 x) - 1, with id / 23 giving id - 1.
    static int syncIndexFromNormalised(float x);

    // Restarts the dither sequence; for reproducible renders and tests.
    void seedDither(uint32_t seed) { dither.seed(seed); }

    static constexpr float syncedDelayCapSamples = 384000.0f;

    // Read-only views for tests and diagnostics.
    float getSampleRate() const { return sampleRate; }
    float getTempo() const { return tempo; }
    float getTargetDelay() const { return targetDelay; }
    float getCurrentDelay() const { return delaySmoother.state * -1.0f / delaySmoother.a1; }
    int getSyncIndex() const { return syncIndex; }
    float getMix() const { return mix; }
    float getFeedbackGain() const { return feedbackGain; }
    float getFeedbackState() const { return feedbackState; }
    float getSumGain() const { return sumGain; }
    float getDifferenceGain() const { return differenceGain; }
    int getBlockSize() const { return blockSize; }
    const float* getHilbertCoefficients() const { return hilbertCoefficients; }
    const BiquadSection& getAllpassSection(int i) const { return allpassSections[i]; }
    const QuadratureOscillator& getOscillator() const { return oscillator; }
    const DelayLine& getDelayLine() const { return delayLine; }
    const FirstOrderFilter& getLowCutFilter() const { return lowCutFilter; }
    const FirstOrderFilter& getHighCutFilter() const { return highCutFilter; }
    const FirstOrderFilter& getDelaySmoother() const { return delaySmoother; }

private:
    // The per-sample loop. With screenInputs a non-finite input sample enters the loop as 0;
    // without it the loop assumes finite inputs and saves the two tests per sample.
    template <bool screenInputs>
    void processSamples(const float* const* inputs, float* const* outputs, int numSamples);
    // A delay length within [0, syncedDelayCapSamples]; a NaN gives the cap.
    static float limitDelay(float length);
    // True when every value the feedback loop carries from one sample to the next is finite.
    bool loopStateIsFinite() const;
    // Clears the loop after a non-finite value got in, so the wet path recovers; keeps the glide.
    void clearLoopState();

    EngineParameter parameters[numParams];
    int32_t blockSize = 0;
    int32_t numChannels = 0;
    float sampleRate = 48000.0f;
    float mix = 0.0f;
    float feedbackGain = 0.0f;
    float feedbackState = 0.0f;
    float sumGain = 0.0f;
    float differenceGain = 1.0f;
    float targetDelay = 0.0f;
    int32_t syncIndex = 0;
    float hilbertCoefficients[12] = {};
    FirstOrderCoefficients filterDesign;
    float tempo = 120.0f;
    BiquadSection allpassSections[6];
    QuadratureOscillator oscillator;
    DitherNoise dither;
    DelayLine delayLine;
    FirstOrderFilter lowCutFilter;
    FirstOrderFilter highCutFilter;
    FirstOrderFilter delaySmoother;
};

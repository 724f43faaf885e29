#include "ShiftDelayEngine.h"

#include "FastTanh.h"
#include "FiniteSampleCheck.h"

#include <cmath>

namespace
{
// First-order allpass pole constants of the two chains of the Hilbert pair.
constexpr float hilbertPoles[12] = {0.3609f, 2.7412f, 11.1573f, 44.7581f, 179.6242f, 798.4578f,
                                    1.2524f, 5.5671f, 22.3423f, 89.6271f, 364.7914f, 2770.1113f};

// Which two coefficients each of the six sections cascades.
constexpr int sectionPoles[6][2] = {{0, 5}, {1, 4}, {2, 3}, {6, 11}, {7, 10}, {8, 9}};

// Note values of sync indices 1..22: length in quarter notes and kind.
enum class NoteKind
{
    straight,
    dotted,
    triplet
};

struct NoteValue
{
    float fraction;
    NoteKind kind;
};

constexpr NoteValue noteValues[22] = {
    {0.015625f, NoteKind::straight}, {0.03125f, NoteKind::straight}, {0.0625f, NoteKind::straight},
    {0.125f, NoteKind::straight},    {0.25f, NoteKind::straight},    {0.5f, NoteKind::straight},
    {1.0f, NoteKind::straight},      {2.0f, NoteKind::straight},     {0.015625f, NoteKind::dotted},
    {0.03125f, NoteKind::dotted},    {0.0625f, NoteKind::dotted},    {0.125f, NoteKind::dotted},
    {0.25f, NoteKind::dotted},       {0.5f, NoteKind::dotted},       {1.0f, NoteKind::dotted},
    {0.015625f, NoteKind::triplet},  {0.03125f, NoteKind::triplet},  {0.0625f, NoteKind::triplet},
    {0.125f, NoteKind::triplet},     {0.25f, NoteKind::triplet},     {0.5f, NoteKind::triplet},
    {1.0f, NoteKind::triplet}};

constexpr float ditherScale = 3.0517578125e-5f; // 2^-15
constexpr float ditherLevel = 3.1622778e-5f;    // 10^-4.5
constexpr float delayGlidePole = -0.9999f;
constexpr float delayGlideGain = 0.0001f;
} // namespace

ShiftDelayEngine::ShiftDelayEngine()
{
    delayLine.resizeBuffer();
    updateHilbertCoefficients();
    delaySmoother.setRawCoefficients(delayGlidePole, delayGlideGain, 0.0f);
    tempo = 120.0f;

    for (int i = 0; i < numParams; ++i)
        defineParameter(i);

    setPlainValue(wetDryParam, 0.5f);
    setPlainValue(shiftParam, 0.15f);
    setPlainValue(delayParam, 1.0f);
    setPlainValue(lowCutParam, 200.0f);
    setPlainValue(highCutParam, 3000.0f);
    setPlainValue(feedbackParam, 0.5f);
    setOutputMode(1.0f);
}

void ShiftDelayEngine::process(const float* const* inputs, float* const* outputs, int numSamples)
{
    if (numSamples <= 0)
        return;

    // Inputs are checked once per block before anything is written (the outputs may be the
    // input arrays); only a block that holds a NaN or an infinity takes the screening loop.
    const bool inputsFinite = allSamplesFinite(inputs[0], numSamples) &&
                              (inputs[1] == inputs[0] || allSamplesFinite(inputs[1], numSamples));
    if (inputsFinite)
        processSamples<false>(inputs, outputs, numSamples);
    else
        processSamples<true>(inputs, outputs, numSamples);

    // Finite input can still overflow in the loop (two inputs near the float maximum sum to
    // infinity); a non-finite value would then circulate for good.
    if (!loopStateIsFinite())
        clearLoopState();
}

template <bool screenInputs>
void ShiftDelayEngine::processSamples(const float* const* inputs, float* const* outputs, int numSamples)
{
    const float* inLeft = inputs[0];
    const float* inRight = inputs[1];
    float* outLeft = outputs[0];
    float* outRight = outputs[1];

    // Work on local copies: the output arrays are floats too, and the compiler would
    // otherwise have to reload every member after each store.
    float* const buffer = delayLine.buffer.get();
    const int32_t mask = delayLine.mask;
    int32_t writeIndex = delayLine.writeIndex;
    uint32_t phase = oscillator.phase;
    const uint32_t increment = static_cast<uint32_t>(oscillator.increment);
    DitherNoise noise = dither;
    FirstOrderFilter glide = delaySmoother;
    FirstOrderFilter lowCut = lowCutFilter;
    FirstOrderFilter highCut = highCutFilter;
    BiquadSection s0 = allpassSections[0], s1 = allpassSections[1], s2 = allpassSections[2];
    BiquadSection s3 = allpassSections[3], s4 = allpassSections[4], s5 = allpassSections[5];
    const float target = targetDelay;
    const float fbGain = feedbackGain;
    const float wet = mix;
    const float dry = 1.0f - mix;
    const float sumToRight = sumGain;
    const float differenceToRight = differenceGain;
    float fbState = feedbackState;

    for (int n = 0; n < numSamples; ++n)
    {
        // Both inputs are read before either output is written: in-place processing is safe.
        const float inL = inLeft[n];
        const float inR = inRight[n];
        const int r = noise.next();

        // A NaN or infinity enters the loop as 0 and reaches the output only through its own
        // dry term; the other input still counts.
        const float loopL = screenInputs && !std::isfinite(inL) ? 0.0f : inL;
        const float loopR = screenInputs && !std::isfinite(inR) ? 0.0f : inR;
        const float x = (loopL + loopR) * 0.5f + fbState * fbGain +
                        (static_cast<float>(r) * ditherScale - 0.5f) * ditherLevel;

        const float d = glide.processSample(target);
        buffer[writeIndex & mask] = x;

        const int k = static_cast<int>(d);
        const float f = d - static_cast<float>(k);
        const int32_t p = (writeIndex + k) & mask;
        // With k = 0 the read is the sample just written: take it from the register, which
        // is the same value, instead of waiting for the store to reach the load.
        const float newest = k == 0 ? x : buffer[p];
        const float y = (1.0f - f) * newest + f * buffer[(p + 1) & mask];

        const float y2 = highCut.processSample(lowCut.processSample(y));
        const float a = s2.processSample(s1.processSample(s0.processSample(y2)));
        const float b = s5.processSample(s4.processSample(s3.processSample(y2)));

        // The phase before the increment; the cosine reads a quarter cycle ahead.
        const float sine = oscillator.sineAt(phase);
        const float cosine = oscillator.cosineAt(phase);
        phase += increment;

        const float sum = a * cosine + b * sine;
        const float difference = a * cosine - b * sine;
        fbState = fastTanh(3.0f * sum);

        outLeft[n] = dry * inL + wet * sum;
        outRight[n] = wet * (difference * differenceToRight + sum * sumToRight) + dry * inR;

        // The line is written backwards, so writeIndex + k holds the sample of k samples ago.
        writeIndex = (writeIndex - 1) & mask;
    }

    delayLine.writeIndex = writeIndex;
    oscillator.phase = phase;
    dither = noise;
    delaySmoother = glide;
    lowCutFilter = lowCut;
    highCutFilter = highCut;
    allpassSections[0] = s0;
    allpassSections[1] = s1;
    allpassSections[2] = s2;
    allpassSections[3] = s3;
    allpassSections[4] = s4;
    allpassSections[5] = s5;
    feedbackState = fbState;
}

bool ShiftDelayEngine::loopStateIsFinite() const
{
    // Any non-finite term makes the sum non-finite.
    float total = feedbackState + lowCutFilter.state + highCutFilter.state + delaySmoother.state;
    for (const auto& section : allpassSections)
        total += section.z1 + section.z2;
    return std::isfinite(total);
}

void ShiftDelayEngine::clearLoopState()
{
    delayLine.clear();
    lowCutFilter.reset();
    highCutFilter.reset();
    for (auto& section : allpassSections)
        section.reset();
    feedbackState = 0.0f;
    // The glide carries no signal: it goes on from where it is, unless it is itself broken.
    if (!std::isfinite(delaySmoother.state))
        delaySmoother.reset();
}

void ShiftDelayEngine::setSampleRate(int rate)
{
    // A host may report no rate (0) before its first block; that would poison every coefficient.
    if (rate <= 0)
        return;
    const float newRate = static_cast<float>(rate);
    if (newRate == sampleRate)
        return;

    sampleRate = newRate;
    delayLine.clear();
    lowCutFilter.reset();
    highCutFilter.reset();
    updateHilbertCoefficients();
    updateTargetDelay();
    applyParameter(shiftParam);
    applyParameter(lowCutParam);
    applyParameter(highCutParam);
}

void ShiftDelayEngine::setTempo(float bpm)
{
    // A NaN or negative tempo gives no meaningful length: keep the last one. 0 makes every
    // synchronised length the cap and +infinity makes it 0.
    if (!(bpm >= 0.0f) || bpm == tempo)
        return;
    tempo = std::fabs(bpm); // -0 counts as 0
    updateTargetDelay();
}

void ShiftDelayEngine::updateTargetDelay()
{
    if (syncIndex >= 1 && syncIndex <= 22)
    {
        const NoteValue& note = noteValues[syncIndex - 1];
        float length = (60.0f / tempo) * note.fraction * sampleRate;
        switch (note.kind)
        {
        case NoteKind::straight:
            length = length * 4.0f;
            break;
        case NoteKind::dotted:
            length = length * 6.0f;
            break;
        case NoteKind::triplet:
            length = length * 8.0f / 3.0f;
            break;
        }
        targetDelay = limitDelay(length);
        return;
    }

    // Above 384 kHz the free time could exceed the delay buffer: cap it like the synced lengths.
    targetDelay = limitDelay(sampleRate * parameters[delayParam].plain / 1000.0f);
}

float ShiftDelayEngine::limitDelay(float length)
{
    // Written so that a NaN takes the cap. Within [0, cap] every delay the glide passes
    // through converts to an int and reads inside the line.
    if (!(length <= syncedDelayCapSamples))
        return syncedDelayCapSamples;
    return length > 0.0f ? length : 0.0f;
}

void ShiftDelayEngine::reset()
{
    delayLine.clear();
    lowCutFilter.reset();
    highCutFilter.reset();
    for (auto& section : allpassSections)
        section.reset();
}

void ShiftDelayEngine::applyParameter(int index)
{
    if (index < 0 || index >= numParams)
        return;
    const float v = parameters[index].plain;
    switch (index)
    {
    case wetDryParam:
        mix = v * 0.01f;
        break;
    case shiftParam:
        oscillator.setFrequency(v, sampleRate);
        break;
    case delayParam:
    case syncParam:
        updateTargetDelay();
        break;
    case feedbackParam:
        feedbackGain = v * 0.01f * 0.4999f + 0.0001f;
        break;
    case lowCutParam:
        filterDesign.designHighPass(v, sampleRate);
        lowCutFilter.setCoefficients(filterDesign);
        break;
    case highCutParam:
        filterDesign.designLowPass(v, 1.0f, sampleRate);
        highCutFilter.setCoefficients(filterDesign);
        break;
    case stereoParam:
        if (v > 0.5f)
        {
            sumGain = 0.0f;
            differenceGain = 1.0f;
        }
        else
        {
            sumGain = 1.0f;
            differenceGain = 0.0f;
        }
        break;
    default:
        break;
    }
}

void ShiftDelayEngine::updateHilbertCoefficients()
{
    for (int j = 0; j < 12; ++j)
    {
        const float c = hilbertPoles[j] * 78.53982f / sampleRate;
        hilbertCoefficients[j] = (1.0f - c) / (1.0f + c);
    }

    // Each section cascades two first-order allpasses with real poles p and q.
    for (int s = 0; s < 6; ++s)
    {
        const float p = hilbertCoefficients[sectionPoles[s][0]];
        const float q = hilbertCoefficients[sectionPoles[s][1]];
        allpassSections[s].reset();
        allpassSections[s].setCoefficients(-(p + q), p * q, p * q, -(p + q), 1.0f);
    }
}

#include "TarnwickSkewtideJuce.h"

#include "MasterBypassParameter.h"
#include "SettingsDocument.h"
#include "TarnwickSkewtideJuceEditorComponent.h"
#include "TarnwickSkewtideParameter.h"

#include <iterator>
#include <limits>

namespace
{
// The values the constructor sets, in the order it sets them: the linear positions of
// 50 %, 0.15 Hz, 1 ms, free time, 200 Hz, 5000 Hz, 50 % and stereo in their ranges.
struct InitialValue
{
    int index;
    float value;
};

constexpr InitialValue initialValues[] = {
    {wetDryParam, 0.5f},   {shiftParam, 0.500074983f},   {delayParam, 0.000990009867f},
    {syncParam, 0.0f},     {lowCutParam, 0.0604026839f}, {highCutParam, 0.331103683f},
    {feedbackParam, 0.5f}, {stereoParam, 1.0f},
};
} // namespace

TarnwickSkewtideJuce::TarnwickSkewtideJuce()
    : juce::AudioProcessor(BusesProperties()
                               .withInput("Input", juce::AudioChannelSet::stereo(), true)
                               .withOutput("Output", juce::AudioChannelSet::stereo(), true)),
      masterBypass(std::make_unique<MasterBypassParameter>())
{
    for (int i = 0; i < numParams; ++i)
    {
        parameterObjects[i] = new TarnwickSkewtideParameter(*this, i, getParameterName(i));
        addParameter(parameterObjects[i]);
    }

    for (int i = 0; i < numParams; ++i)
        engine.defineParameter(i);

    engine.setSampleRate(48000);
    engine.setBlockSize(getBlockSize());
    engine.setNumChannels();

    // Every record is unset after defineParameter, so each call takes effect.
    for (const auto& initial : initialValues)
        setParameter(initial.index, initial.value);

    uiWidth = 530;
    uiHeight = 260;
}

TarnwickSkewtideJuce::~TarnwickSkewtideJuce() = default;

const juce::String TarnwickSkewtideJuce::getName() const
{
    return "TarnwickSkewtideJuce";
}

void TarnwickSkewtideJuce::prepareToPlay(double, int) {}

void TarnwickSkewtideJuce::releaseResources() {}

bool TarnwickSkewtideJuce::isBusesLayoutSupported(const BusesLayout& layouts) const
{
    const auto input = layouts.getMainInputChannelSet();
    return layouts.inputBuses.size() == 1 && layouts.outputBuses.size() == 1 &&
           layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo() &&
           (input == juce::AudioChannelSet::mono() || input == juce::AudioChannelSet::stereo());
}

void TarnwickSkewtideJuce::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    // Both channel configurations have two outputs; anything less is left as it came.
    if (buffer.getNumChannels() < 2)
        return;

    // The wrappers leave a bypass the processor supplies to the processor itself.
    if (masterBypass->isOn())
    {
        processBlockBypassed(buffer, midi);
        return;
    }

    // Truncated toward zero; a rate below 1 Hz (or one no int holds) keeps the engine's.
    const double hostRate = getSampleRate();
    if (hostRate >= 1.0 && hostRate < (double)std::numeric_limits<int>::max())
        engine.setSampleRate((int)hostRate);

    auto* const* channels = buffer.getArrayOfWritePointers();
    const float* inputs[2] = {channels[0], getTotalNumInputChannels() == 1 ? channels[0] : channels[1]};
    float* outputs[2] = {channels[0], channels[1]};

    if (auto* hostPlayHead = getPlayHead())
    {
        if (const auto position = hostPlayHead->getPosition())
        {
            // A position without a tempo counts as 120 BPM, the framework's position default. A
            // tempo that is not a positive number (or that no float holds) keeps the last good one:
            // a negative tempo would make the synchronised delay negative.
            const double bpm = position->getBpm().orFallback(120.0);
            if (bpm > 0.0 && bpm <= (double)std::numeric_limits<float>::max())
                engine.setTempo((float)bpm);
            engine.updateTargetDelay();
        }
    }

    engine.process(inputs, outputs, buffer.getNumSamples());
}

void TarnwickSkewtideJuce::processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // With one input both outputs carry it; with two the buffer already holds them.
    if (getTotalNumInputChannels() == 1 && buffer.getNumChannels() >= 2)
        juce::FloatVectorOperations::copy(buffer.getWritePointer(1), buffer.getReadPointer(0),
                                          buffer.getNumSamples());
}

const juce::String TarnwickSkewtideJuce::getInputChannelName(int channelIndex) const
{
    return juce::String(channelIndex + 1);
}

const juce::String TarnwickSkewtideJuce::getOutputChannelName(int channelIndex) const
{
    return getInputChannelName(channelIndex);
}

bool TarnwickSkewtideJuce::isInputChannelStereoPair(int) const
{
    return true;
}

bool TarnwickSkewtideJuce::isOutputChannelStereoPair(int) const
{
    return true;
}

bool TarnwickSkewtideJuce::silenceInProducesSilenceOut() const
{
    return false;
}

double TarnwickSkewtideJuce::getTailLengthSeconds() const
{
    return 0.0;
}

bool TarnwickSkewtideJuce::acceptsMidi() const
{
    return false;
}

bool TarnwickSkewtideJuce::producesMidi() const
{
    return false;
}

void TarnwickSkewtideJuce::reset()
{
    const juce::ScopedLock lock(getCallbackLock());
    engine.reset();
}

juce::AudioProcessorParameter* TarnwickSkewtideJuce::getBypassParameter() const
{
    return masterBypass.get();
}

juce::StringArray TarnwickSkewtideJuce::getAlternateDisplayNames() const
{
    return {JucePlugin_Desc, JucePlugin_Name};
}

juce::int32
TarnwickSkewtideJuce::getAAXPluginIDForMainBusConfig(const juce::AudioChannelSet& mainInputLayout,
                                                     const juce::AudioChannelSet& mainOutputLayout,
                                                     bool idForAudioSuite) const
{
    static constexpr short configurations[][2] = {JucePlugin_PreferredChannelConfigurations};
    const juce::int32 base = idForAudioSuite ? 0x6a796161 /* 'jyaa' */ : 0x6a636161 /* 'jcaa' */;

    for (int i = 0; i < (int)std::size(configurations); ++i)
        if (mainInputLayout.size() == configurations[i][0] && mainOutputLayout.size() == configurations[i][1])
            return base + i;

    return juce::AudioProcessor::getAAXPluginIDForMainBusConfig(mainInputLayout, mainOutputLayout,
                                                                idForAudioSuite);
}

juce::AudioProcessorEditor* TarnwickSkewtideJuce::createEditor()
{
    return new TarnwickSkewtideJuceEditorComponent(this);
}

bool TarnwickSkewtideJuce::hasEditor() const
{
    return true;
}

int TarnwickSkewtideJuce::getNumParameters()
{
    return numParams;
}

float TarnwickSkewtideJuce::getParameter(int index)
{
    const juce::ScopedLock lock(getCallbackLock());
    return engine.getNormalisedValue(index);
}

float TarnwickSkewtideJuce::getParameterDefaultValue(int index)
{
    return ShiftDelayEngine::getDefaultNormalisedValue(index);
}

void TarnwickSkewtideJuce::setParameter(int index, float newValue)
{
    {
        // The test and the update under the lock the wrappers hold around each block, so
        // a change never lands in the middle of one.
        const juce::ScopedLock lock(getCallbackLock());

        // Exact comparison: a NaN on either side counts as a change.
        if (engine.getNormalisedValue(index) == newValue)
            return;

        engine.setNormalisedValue(index, newValue);
    }
    sendChangeMessage();
}

int TarnwickSkewtideJuce::getNumPrograms()
{
    return 0;
}

int TarnwickSkewtideJuce::getCurrentProgram()
{
    return 0;
}

void TarnwickSkewtideJuce::setCurrentProgram(int) {}

const juce::String TarnwickSkewtideJuce::getProgramName(int)
{
    return {};
}

void TarnwickSkewtideJuce::changeProgramName(int, const juce::String&) {}

void TarnwickSkewtideJuce::getStateInformation(juce::MemoryBlock& destData)
{
    SettingsDocument::write(*this, destData);
}

void TarnwickSkewtideJuce::setStateInformation(const void* data, int sizeInBytes)
{
    SettingsDocument::read(*this, data, sizeInBytes);
}

TarnwickSkewtideParameter* TarnwickSkewtideJuce::getParameterObject(int index) const
{
    return index >= 0 && index < numParams ? parameterObjects[index] : nullptr;
}

void TarnwickSkewtideJuce::beginParameterChangeGesture(int index)
{
    if (auto* parameter = getParameterObject(index))
        parameter->beginChangeGesture();
}

void TarnwickSkewtideJuce::endParameterChangeGesture(int index)
{
    if (auto* parameter = getParameterObject(index))
        parameter->endChangeGesture();
}

void TarnwickSkewtideJuce::setParameterNotifyingHost(int index, float newValue)
{
    if (auto* parameter = getParameterObject(index))
        parameter->setValueNotifyingHost(newValue);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new TarnwickSkewtideJuce();
}

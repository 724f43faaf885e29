#pragma once

#include "ShiftDelayEngine.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>

class MasterBypassParameter;
class TarnwickSkewtideParameter;

// The plug-in's processor: owns the engine, publishes its eight parameters to the host
// wrappers, processes and bypasses blocks, follows the host tempo and keeps the state.
//
// Every access to the engine's parameter records is made under the callback lock, which
// the wrappers also hold around each audio block, so a change from any thread never
// overlaps a running block.
class TarnwickSkewtideJuce : public juce::AudioProcessor, public juce::ChangeBroadcaster
{
public:
    TarnwickSkewtideJuce();
    ~TarnwickSkewtideJuce() override;

    const juce::String getName() const override;
    void prepareToPlay(double sampleRate, int estimatedBlockSize) override;
    void releaseResources() override;
    bool isBusesLayoutSupported(const BusesLayout& layouts) const override;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;

    const juce::String getInputChannelName(int channelIndex) const override;
    const juce::String getOutputChannelName(int channelIndex) const override;
    bool isInputChannelStereoPair(int index) const override;
    bool isOutputChannelStereoPair(int index) const override;
    bool silenceInProducesSilenceOut() const override;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    void reset() override;

    // The host's master bypass; not one of the eight parameters.
    juce::AudioProcessorParameter* getBypassParameter() const override;
    // The effect's names for hosts that list several: the short name, then the full one.
    juce::StringArray getAlternateDisplayNames() const override;
    // AAX plug-in ids: 'jcaa' (native) or 'jyaa' (AudioSuite) plus the index of the layout's
    // channel configuration.
    juce::int32 getAAXPluginIDForMainBusConfig(const juce::AudioChannelSet& mainInputLayout,
                                               const juce::AudioChannelSet& mainOutputLayout,
                                               bool idForAudioSuite) const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    // Index-based parameter operations; the parameter objects the wrappers see call these.
    int getNumParameters() override;
    const juce::String getParameterName(int index) override;
    juce::String getParameterName(int index, int maximumStringLength) override;
    float getParameter(int index) override;
    const juce::String getParameterText(int index) override;
    juce::String getParameterText(int index, int maximumStringLength) override;
    float getParameterDefaultValue(int index) override;
    void setParameter(int index, float newValue) override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram(int index) override;
    const juce::String getProgramName(int index) override;
    void changeProgramName(int index, const juce::String& newName) override;

    void getStateInformation(juce::MemoryBlock& destData) override;
    void setStateInformation(const void* data, int sizeInBytes) override;

    // Typed text to a normalised value: suffix and leading '+' removed, then the leading number.
    float textToNormalisedValue(int index, const juce::String& text);
    float plainToNormalised(int index, float plainValue);
    static juce::String getParameterSuffix(int index, float value);
    // The display text of a plain value with its unit, as getParameterText formats it.
    static juce::String formatPlainValue(int index, float plainValue);
    // The plain value that a normalised value maps to, as the engine derives it when the
    // parameter is set: clamped and mapped; the stereo mode takes the value itself.
    float plainFromNormalised(int index, float normalisedValue);

    // The parameter object of an index, for gestures and host notification; null outside 0..7.
    TarnwickSkewtideParameter* getParameterObject(int index) const;

    // Gesture and notification calls by index, on the parameter objects.
    void beginParameterChangeGesture(int index);
    void endParameterChangeGesture(int index);
    void setParameterNotifyingHost(int index, float newValue);

    // Current editor window size; written by the editor and by a restored state.
    std::atomic<int> uiWidth{530};
    std::atomic<int> uiHeight{260};

    // The engine, for tests; touch it only between blocks.
    ShiftDelayEngine& getEngine() { return engine; }

private:
    ShiftDelayEngine engine;
    TarnwickSkewtideParameter* parameterObjects[numParams] = {};
    std::unique_ptr<MasterBypassParameter> masterBypass;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TarnwickSkewtideJuce)
};

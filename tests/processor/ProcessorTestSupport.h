#pragma once

#include "TarnwickSkewtideJuce.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

// Counts the change messages a processor delivers to a registered listener.
class ChangeMessageCounter : public juce::ChangeListener
{
public:
    explicit ChangeMessageCounter(TarnwickSkewtideJuce& p) : processor(p)
    {
        processor.addChangeListener(this);
    }
    ~ChangeMessageCounter() override { processor.removeChangeListener(this); }

    // Delivers the pending change message, if any: true when one was pending.
    bool deliver()
    {
        count = 0;
        processor.dispatchPendingMessages();
        return count > 0;
    }

    void changeListenerCallback(juce::ChangeBroadcaster*) override { ++count; }

private:
    TarnwickSkewtideJuce& processor;
    int count = 0;
};

// Records what the processor tells its host listeners.
struct HostListener : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged(juce::AudioProcessor*, int index, float value) override
    {
        changes.push_back({index, value});
    }
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int index) override
    {
        gestures.push_back(index + 1);
    }
    void audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int index) override
    {
        gestures.push_back(-(index + 1));
    }

    std::vector<std::pair<int, float>> changes;
    std::vector<int> gestures;
};

inline uint32_t bitsOf(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// The values a freshly built processor holds, in index order.
constexpr float constructionValues[numParams] = {0.5f, 0.500074983f,  0.000990009867f, 0.0f,
                                                 0.5f, 0.0604026839f, 0.331103683f,    1.0f};

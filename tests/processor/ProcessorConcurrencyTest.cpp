/*
 * Works one processor from five threads at once: a block thread, two parameter workers, a thread
 * that saves, restores and resets, and the test's own thread, which reads values and delivers
 * change messages. They share the processor, and two atomics carry the block thread's progress and
 * result back to the test's thread. The assertions wait until the four workers are joined, because
 * only then has the state settled. The workers' loop counts and random seeds are fixed, so runs
 * differ mainly in how the threads interleave.
 */
#include "ProcessorTestSupport.h"
#include "TarnwickSkewtideParameter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace
{
// Reports 100 BPM on each call, unlike the engine's starting tempo of 120, so the last check can
// tell that blocks read it.
struct SteadyPlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm(100.0);
        return info;
    }
};

// A small deterministic generator per thread.
struct Lcg
{
    uint32_t state;
    // The product wraps modulo 2^32, as unsigned arithmetic allows. Dropping 8 bits leaves 24,
    // which a float holds exactly, so the result is at least 0 and below 1.
    float next() { return (float)((state = state * 1664525u + 1013904223u) >> 8) / 16777216.0f; }
    int nextIndex() { return (int)(next() * numParams) % numParams; }
};
} // namespace

// Blocks run on one thread, under the callback lock as the wrappers hold it, while other
// threads set parameters, ask for texts and save and restore states. Run it in the
// ThreadSanitizer build to check that no access to the engine races with a block.
TEST(ProcessorConcurrency, ParameterChangesAndRestoresDoNotRaceWithBlocks)
{
    TarnwickSkewtideJuce processor;
    processor.setPlayConfigDetails(2, 2, 44100.0, 256);
    SteadyPlayHead playHead;
    processor.setPlayHead(&playHead);
    ChangeMessageCounter messages(processor);

    juce::MemoryBlock savedState;
    processor.setParameter(syncParam, 6.0f / 23.0f);
    processor.getStateInformation(savedState);

    std::atomic<bool> outputFinite{true};
    std::atomic<int> running{0};

    std::thread audio(
        [&]
        {
            ++running;
            juce::AudioBuffer<float> buffer(2, 256);
            juce::MidiBuffer midi;
            for (int block = 0; block < 600; ++block)
            {
                // The buffer belongs to this thread, so it is filled before the lock is taken.
                // Adding block * 256 continues the sine where the previous block's input ended.
                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < 256; ++i)
                        buffer.setSample(ch, i, 0.25f * std::sin(0.05f * (float)(i + block * 256 + ch)));

                // Taken anew for each block and released at the end of the pass, which gives the
                // other threads a chance between blocks.
                const juce::ScopedLock lock(processor.getCallbackLock());
                if (block % 7 == 3)
                    processor.processBlockBypassed(buffer, midi);
                else
                    processor.processBlock(buffer, midi);

                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < 256; ++i)
                        if (!std::isfinite(buffer.getSample(ch, i)))
                            outputFinite = false;
            }
            --running;
        });

    auto parameterWorker = [&](uint32_t seed)
    {
        Lcg random{seed};
        for (int n = 0; n < 3000; ++n)
        {
            const int index = random.nextIndex();
            // Ranges from about -0.1 to 1.1, so setParameter below also gets values it has to
            // clamp.
            const float value = random.next() * 1.2f - 0.1f;
            auto* parameter = processor.getParameterObject(index);
            switch (n % 4)
            {
            case 0:
                processor.setParameter(index, value);
                break;
            case 1:
                parameter->setValueNotifyingHost(juce::jlimit(0.0f, 1.0f, value));
                break;
            case 2:
                (void)parameter->getText(value, 64);
                (void)processor.getParameterText(index);
                break;
            default:
                (void)processor.textToNormalisedValue(index, juce::String(value * 100.0f));
                (void)parameter->getValue();
                break;
            }
        }
    };
    std::thread automation(parameterWorker, 11u);
    std::thread editorLike(parameterWorker, 23u);

    std::thread states(
        [&]
        {
            for (int n = 0; n < 300; ++n)
            {
                juce::MemoryBlock current;
                processor.getStateInformation(current);
                // Even passes put back the state saved before the threads started, odd ones the
                // state just read, so restores both change and repeat values.
                const auto& blob = n % 2 == 0 ? savedState : current;
                processor.setStateInformation(blob.getData(), (int)blob.getSize());
                processor.reset();
            }
        });

    // The message thread copies values and texts under the lock, as the editor does.
    while (running.load() == 0)
        std::this_thread::yield();
    for (int n = 0; n < 2000 && running.load() > 0; ++n)
    {
        {
            const juce::ScopedLock lock(processor.getCallbackLock());
            for (int i = 0; i < numParams; ++i)
                (void)processor.getParameter(i);
            (void)processor.getParameterText(shiftParam);
        }
        // Delivered after the lock's scope has ended, so the listener callback does not run under
        // the callback lock.
        messages.deliver();
        (void)processor.uiWidth.load();
    }

    audio.join();
    automation.join();
    editorLike.join();
    states.join();
    // The play head is declared after the processor and destroyed before it, so the pointer is
    // cleared first.
    processor.setPlayHead(nullptr);

    EXPECT_TRUE(outputFinite.load());
    for (int i = 0; i < numParams; ++i)
    {
        EXPECT_GE(processor.getParameter(i), 0.0f) << i;
        EXPECT_LE(processor.getParameter(i), 1.0f) << i;
    }
    EXPECT_EQ(processor.getEngine().getTempo(), 100.0f);
}

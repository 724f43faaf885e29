// Any bytes as a saved state handed to setStateInformation, the way a host hands back what it
// stored in a project. After every input the processor must hold values a host can use, and
// its own state must read back unchanged.
#include "FuzzSupport.h"
#include "SettingsDocument.h"
#include "TarnwickSkewtideJuce.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
struct ProcessorState
{
    float values[numParams];
    int width, height;

    explicit ProcessorState(TarnwickSkewtideJuce& processor)
        : width(processor.uiWidth.load()), height(processor.uiHeight.load())
    {
        for (int i = 0; i < numParams; ++i)
            values[i] = processor.getParameter(i);
    }

    bool sameAs(const ProcessorState& other) const
    {
        return std::memcmp(values, other.values, sizeof(values)) == 0 && width == other.width &&
               height == other.height;
    }
};

// One processor for the whole run, built as the LV2 wrapper builds it so that a restore also
// takes the path that tells the host about every changed value.
TarnwickSkewtideJuce& fuzzedProcessor()
{
    static TarnwickSkewtideJuce* const processor = []
    {
        juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_LV2);
        auto* p = new TarnwickSkewtideJuce();
        juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_Undefined);
        return p;
    }();
    return *processor;
}

// Every input starts from the values of a freshly built processor, so that an input saved by
// libFuzzer does the same when it is run again on its own.
void returnToConstructionState(TarnwickSkewtideJuce& processor, const ProcessorState& constructed)
{
    for (int i = 0; i < numParams; ++i)
        processor.setParameter(i, constructed.values[i]);
    // The stereo record keeps an out-of-range value as its plain value while the normalised
    // one is clamped; setting the normalised value again would not reach it.
    processor.getEngine().setPlainValue(stereoParam, constructed.values[stereoParam]);
    processor.uiWidth = constructed.width;
    processor.uiHeight = constructed.height;
}

void requireUsableValues(TarnwickSkewtideJuce& processor)
{
    for (int i = 0; i < numParams; ++i)
    {
        const float value = processor.getParameter(i);
        requireInvariant(std::isfinite(value) && value >= 0.0f && value <= 1.0f,
                         "a normalised parameter value is outside 0..1");
        // The stereo mode takes the restored value unclamped, but never an infinite one.
        requireInvariant(std::isfinite(processor.getEngine().getPlainValue(i)),
                         "a plain parameter value is not finite");
    }
    for (auto* parameter : processor.getParameters())
    {
        const float value = parameter->getValue();
        requireInvariant(std::isfinite(value) && value >= 0.0f && value <= 1.0f,
                         "a parameter object's value is outside 0..1");
    }

    const int width = processor.uiWidth.load(), height = processor.uiHeight.load();
    requireInvariant(width >= SettingsDocument::minWidth && width <= SettingsDocument::maxWidth,
                     "the restored editor width is outside the resizer's limits");
    requireInvariant(height >= SettingsDocument::minHeight && height <= SettingsDocument::maxHeight,
                     "the restored editor height is outside the resizer's limits");
}

// Whatever an input left, saving it and restoring the saved blob must change nothing.
void requireOwnStateReadsBack(TarnwickSkewtideJuce& processor)
{
    juce::MemoryBlock saved;
    processor.getStateInformation(saved);
    const auto* bytes = static_cast<const uint8_t*>(saved.getData());
    requireInvariant(saved.getSize() > 9 && bytes[saved.getSize() - 1] == 0 &&
                         juce::ByteOrder::littleEndianInt(bytes + 4) == saved.getSize() - 9,
                     "the saved blob's length field or terminator is wrong");

    const ProcessorState before(processor);
    processor.setStateInformation(saved.getData(), (int)saved.getSize());
    requireInvariant(ProcessorState(processor).sameAs(before),
                     "the processor's own state does not read back");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto& processor = fuzzedProcessor();
    static const ProcessorState constructed(processor);
    returnToConstructionState(processor, constructed);

    processor.setStateInformation(data, (int)size);
    processor.dispatchPendingMessages();

    requireUsableValues(processor);
    requireOwnStateReadsBack(processor);
    processor.dispatchPendingMessages();
    return 0;
}

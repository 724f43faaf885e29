#pragma once

// Shared helpers of the editor tests: the editor opened the way a host opens it, its
// children by stacking position, a recorder of what the host hears, and synthetic mouse
// events for drags.
#include "TarnwickSkewtideJuce.h"
#include "TarnwickSkewtideJuceEditorComponent.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <ostream>
#include <vector>

namespace editortest
{
// The editor's children in creation (stacking) order; the resizer comes last.
enum Child : int
{
    mixLabel,
    mixSlider,
    mixValueBox,
    delayLabel,
    delaySlider,
    delayValueBox,
    syncLabel,
    syncComboBox,
    feedbackLabel,
    feedbackSlider,
    feedbackValueBox,
    shiftLabel,
    shiftSlider,
    shiftValueBox,
    lowCutLabel,
    lowCutSlider,
    lowCutValueBox,
    highCutLabel,
    highCutSlider,
    highCutValueBox,
    outputModeLabel,
    outputModeButton,
    resizer,
    numChildren
};

// An editor created through the processor, as a host creates it, and deleted the way the
// wrappers delete it.
class OpenEditor
{
public:
    explicit OpenEditor(TarnwickSkewtideJuce& p) : processor(p)
    {
        editor = dynamic_cast<TarnwickSkewtideJuceEditorComponent*>(processor.createEditorIfNeeded());
    }

    ~OpenEditor()
    {
        if (editor != nullptr)
        {
            processor.editorBeingDeleted(editor);
            delete editor;
        }
    }

    TarnwickSkewtideJuceEditorComponent* operator->() const { return editor; }
    TarnwickSkewtideJuceEditorComponent& operator*() const { return *editor; }
    TarnwickSkewtideJuceEditorComponent* get() const { return editor; }

    juce::Component& child(Child c) const
    {
        auto* component = editor->getChildComponent(c);
        if (component == nullptr)
            throw std::runtime_error("editor has no child " + std::to_string(c));
        return *component;
    }

    template <typename T> T& as(Child c) const
    {
        auto* typed = dynamic_cast<T*>(&child(c));
        if (typed == nullptr)
            throw std::runtime_error("editor child " + std::to_string(c) + " has another class");
        return *typed;
    }

    juce::Label& label(Child c) const { return as<juce::Label>(c); }
    juce::Slider& slider(Child c) const { return as<juce::Slider>(c); }

private:
    TarnwickSkewtideJuce& processor;
    TarnwickSkewtideJuceEditorComponent* editor = nullptr;
};

// What the host hears of the processor's parameters, in order.
struct HostEvent
{
    enum Kind
    {
        gestureBegin,
        valueChanged,
        gestureEnd
    };
    Kind kind;
    int index;
    float value = 0.0f;

    bool operator==(const HostEvent& other) const
    {
        return kind == other.kind && index == other.index && value == other.value;
    }
};

inline std::ostream& operator<<(std::ostream& os, const HostEvent& e)
{
    const char* kinds[] = {"begin", "change", "end"};
    os << kinds[e.kind] << "(" << e.index;
    if (e.kind == HostEvent::valueChanged)
        os << ", " << e.value;
    return os << ")";
}

inline HostEvent begin(int index)
{
    return {HostEvent::gestureBegin, index};
}
inline HostEvent change(int index, float value)
{
    return {HostEvent::valueChanged, index, value};
}
inline HostEvent end(int index)
{
    return {HostEvent::gestureEnd, index};
}

class HostRecorder : public juce::AudioProcessorListener
{
public:
    explicit HostRecorder(juce::AudioProcessor& p) : processor(p) { processor.addListener(this); }
    ~HostRecorder() override { processor.removeListener(this); }

    void audioProcessorParameterChanged(juce::AudioProcessor*, int index, float value) override
    {
        events.push_back(change(index, value));
    }
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int index) override
    {
        events.push_back(begin(index));
    }
    void audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int index) override
    {
        events.push_back(end(index));
    }

    std::vector<HostEvent> events;

private:
    juce::AudioProcessor& processor;
};

// Runs the message loop until done() holds, for at most maxMilliseconds; returns done().
inline bool pumpMessagesUntil(const std::function<bool()>& done, int maxMilliseconds = 5000)
{
    const auto endTime = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(maxMilliseconds);
    while (!done())
    {
        if (juce::Time::getMillisecondCounter() > endTime)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    }
    return true;
}

// Delivers every message already posted (command messages of buttons and text editors).
inline void pumpPendingMessages()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
}

// A left-button mouse event on a component, positions in its own coordinates.
inline juce::MouseEvent mouseEventOn(juce::Component& component, juce::Point<float> position,
                                     juce::Point<float> downPosition, bool dragged)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position,
                            juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), 1.0f, 0.0f, 0.0f,
                            0.0f, 0.0f, &component, &component, now, downPosition, now, 1, dragged);
}

// Drags a component with the left button from start by each of the offsets in turn.
inline void dragComponent(juce::Component& component, juce::Point<float> start,
                          const std::vector<juce::Point<float>>& offsets,
                          const std::function<void()>& afterEachStep = {})
{
    component.mouseDown(mouseEventOn(component, start, start, false));
    for (auto offset : offsets)
    {
        component.mouseDrag(mouseEventOn(component, start + offset, start, true));
        if (afterEachStep)
            afterEachStep();
    }
    component.mouseUp(mouseEventOn(component, start + offsets.back(), start, true));
}

// The design table of the layout: x, y, width, height of each control at 530 by 260.
struct DesignBounds
{
    Child child;
    int x, y, width, height;
};

inline const std::vector<DesignBounds>& designLayout()
{
    static const std::vector<DesignBounds> table = {
        {mixLabel, 15, 70, 70, 20},           {mixSlider, 15, 90, 70, 65},
        {mixValueBox, 15, 155, 70, 20},       {delayLabel, 95, 70, 70, 20},
        {delaySlider, 95, 90, 70, 65},        {delayValueBox, 90, 155, 80, 20},
        {syncLabel, 20, 180, 90, 22},         {syncComboBox, 115, 180, 70, 22},
        {feedbackLabel, 280, 70, 80, 20},     {feedbackSlider, 285, 90, 70, 65},
        {feedbackValueBox, 285, 155, 70, 20}, {shiftLabel, 175, 58, 100, 20},
        {shiftValueBox, 175, 180, 100, 22},   {shiftSlider, 175, 78, 100, 100},
        {lowCutLabel, 365, 70, 70, 20},       {lowCutSlider, 365, 90, 70, 65},
        {lowCutValueBox, 365, 155, 70, 20},   {highCutLabel, 445, 70, 70, 20},
        {highCutSlider, 445, 90, 70, 65},     {highCutValueBox, 445, 155, 70, 20},
        {outputModeLabel, 285, 180, 110, 22}, {outputModeButton, 390, 180, 70, 22},
    };
    return table;
}

// The value a knob shows for a parameter value: the slider snaps every value to its step.
inline double knobValueFor(const juce::Slider& knob, float value)
{
    return juce::NormalisableRange<double>(knob.getMinimum(), knob.getMaximum(), knob.getInterval())
        .snapToLegalValue(static_cast<double>(value));
}

// A design coordinate at a scale: multiplied in single precision, truncated toward zero.
inline int scaledDesign(int value, float scale)
{
    return static_cast<int>(static_cast<float>(value) * scale);
}
} // namespace editortest

#pragma once

// The editor on an X display in a window of its own, as a host shows it, with the pointer
// moved the way the system moves it.
#include "EditorTestSupport.h"

namespace editortest
{
class WindowedEditor
{
public:
    explicit WindowedEditor(juce::Point<int> topLeft = {100, 100}) : editor(processor)
    {
        editor->setTopLeftPosition(topLeft);
        editor->addToDesktop(juce::ComponentPeer::windowAppearsOnTaskbar);
        editor->setVisible(true);
        editor->toFront(true);
        shown = pumpMessagesUntil([this] { return editor->isShowing() && editor->getPeer() != nullptr; });
        // Let the window be mapped and painted once.
        pumpMessagesUntil([] { return false; }, 300);
    }

    ~WindowedEditor()
    {
        if (editor.get() != nullptr)
            editor->removeFromDesktop();
    }

    bool isShown() const { return shown; }

    // Puts the pointer over a point of the editor: the system pointer is warped there and the
    // window's peer receives the move, as it does from the X event that follows.
    void hoverAt(juce::Point<int> local)
    {
        juce::Desktop::setMousePosition(editor->localPointToGlobal(local));
        editor->getPeer()->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, local.toFloat(),
                                            juce::ModifierKeys(), juce::MouseInputSource::defaultPressure,
                                            juce::MouseInputSource::defaultOrientation,
                                            juce::Time::currentTimeMillis());
    }

    // The centre of a child, in the editor's coordinates.
    juce::Point<int> centreOf(Child c) const { return editor.child(c).getBounds().getCentre(); }

    TarnwickSkewtideJuce processor;
    OpenEditor editor;

private:
    bool shown = false;
};
} // namespace editortest

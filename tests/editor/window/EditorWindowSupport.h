#pragma once

// The editor on an X display in a window of its own, as a host shows it, with the pointer
// moved the way the system moves it.
#include "EditorTestSupport.h"

namespace editortest
{
// Runs xdotool with the arguments while this thread goes on delivering the window's events.
inline bool runXdotool(const juce::StringArray& arguments)
{
    juce::StringArray command("xdotool");
    command.addArray(arguments);
    juce::ChildProcess process;
    if (!process.start(command, juce::ChildProcess::wantStdErr))
        return false;
    if (!pumpMessagesUntil([&] { return !process.isRunning(); }, 20000))
    {
        process.kill();
        return false;
    }
    // Whatever the last action caused is delivered before the next one starts.
    pumpMessagesUntil([] { return false; }, 150);
    return process.getExitCode() == 0;
}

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

    // Gives the window the X server's keyboard focus, as a user's click into it does, and waits
    // until JUCE has handled the focus event: the window then hands the focus to one of the
    // editor's controls. The server reports the new focus at once; a window whose focus event
    // JUCE has not handled yet takes no notice when the focus moves on again.
    bool focusWindow()
    {
        const auto handle = reinterpret_cast<juce::pointer_sized_uint>(editor->getPeer()->getNativeHandle());
        return runXdotool({"windowfocus", juce::String((juce::int64)handle)}) &&
               pumpMessagesUntil([this] { return editor->hasKeyboardFocus(true); });
    }

    // The centre of a child, in the editor's coordinates.
    juce::Point<int> centreOf(Child c) const { return editor.child(c).getBounds().getCentre(); }

    TarnwickSkewtideJuce processor;
    OpenEditor editor;

private:
    bool shown = false;
};
} // namespace editortest

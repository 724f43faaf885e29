// Typing into the editor's value boxes, in a real window (a box's text editor takes the keyboard
// focus, which only a component on screen can have): Return commits the text inside a change
// gesture and the box shows the processor's text for the stored value; a refresh, a loss of
// the keyboard focus or a click elsewhere discards what was typed.
#include "EditorWindowSupport.h"

#include <cmath>

using namespace editortest;

namespace
{
// Opens the box's text editor, as a click into the box does, and replaces its text.
juce::TextEditor* startTyping(juce::Label& box, const juce::String& text)
{
    box.showEditor();
    auto* textEditor = box.getCurrentTextEditor();
    if (textEditor != nullptr)
        textEditor->setText(text, false);
    return textEditor;
}

// Types text into a value box and presses Return, as a user does.
void typeIntoValueBox(juce::Label& box, const juce::String& text)
{
    auto* textEditor = startTyping(box, text);
    ASSERT_NE(textEditor, nullptr);
    textEditor->keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
    ASSERT_TRUE(pumpMessagesUntil([&] { return !box.isBeingEdited(); }));
}

// The X server's root window: giving it the focus takes the focus from every other window.
juce::String rootWindowId()
{
    juce::ChildProcess search;
    if (!search.start(juce::StringArray{"xdotool", "search", "--maxdepth", "0", "--name", ""}))
        return {};
    return search.readAllProcessOutput().trim();
}
} // namespace

TEST(EditorValueBoxEditing, TypedValuesSetTheParameterInAGestureAndShowTheProcessorsText)
{
    struct Case
    {
        Child box;
        Child knob;
        int parameter;
        const char* typed;
        float expected;
    };
    const float shift250 = static_cast<float>(0.5 + std::pow(0.25, 0.2) * 0.5);
    const Case cases[] = {
        {mixValueBox, mixSlider, wetDryParam, "+ 75 %", 0.75f},
        {mixValueBox, mixSlider, wetDryParam, "1,5", 0.01f},
        {mixValueBox, mixSlider, wetDryParam, "no number", 0.0f},
        {shiftValueBox, shiftSlider, shiftParam, "+250 Hz", shift250},
        {shiftValueBox, shiftSlider, shiftParam, "1000 Hz", 1.0f},
        {delayValueBox, delaySlider, delayParam, "100 ms", 0.5f},
        {feedbackValueBox, feedbackSlider, feedbackParam, "++25 %", 0.25f},
        {lowCutValueBox, lowCutSlider, lowCutParam, "1,000 Hz", 0.0f},
        {lowCutValueBox, lowCutSlider, lowCutParam, "3000Hz", 1.0f},
        {highCutValueBox, highCutSlider, highCutParam, "+7525 Hz", 0.5f},
    };

    WindowedEditor window;
    ASSERT_TRUE(window.isShown());
    auto& editor = window.editor;
    auto& processor = window.processor;

    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "typed '" << c.typed << "' for parameter " << c.parameter);
        HostRecorder host(processor);
        auto& box = editor.label(c.box);

        typeIntoValueBox(box, c.typed);

        ASSERT_EQ(host.events.size(), 3u);
        EXPECT_EQ(host.events[0], begin(c.parameter));
        EXPECT_EQ(host.events[1].kind, HostEvent::valueChanged);
        EXPECT_EQ(host.events[1].index, c.parameter);
        EXPECT_NEAR(host.events[1].value, c.expected, 1.0e-6);
        EXPECT_EQ(host.events[2], end(c.parameter));
        EXPECT_EQ(processor.getParameter(c.parameter), host.events[1].value);
        EXPECT_EQ(editor.slider(c.knob).getValue(),
                  knobValueFor(editor.slider(c.knob), processor.getParameter(c.parameter)));
        EXPECT_EQ(box.getText(), processor.getParameterText(c.parameter));
        EXPECT_NE(box.getText(), c.typed);
        // The refresh that the change causes leaves everything as it is.
        pumpPendingMessages();
        EXPECT_EQ(host.events.size(), 3u);
        EXPECT_EQ(box.getText(), processor.getParameterText(c.parameter));
    }
}

TEST(EditorValueBoxEditing, RefreshWhileAValueBoxIsEditedDiscardsTheEdit)
{
    WindowedEditor window;
    ASSERT_TRUE(window.isShown());
    auto& processor = window.processor;
    HostRecorder host(processor);
    auto& box = window.editor.label(mixValueBox);
    ASSERT_NE(startTyping(box, "33"), nullptr);

    processor.setParameter(wetDryParam, 0.25f);
    processor.dispatchPendingMessages();
    EXPECT_FALSE(box.isBeingEdited());
    EXPECT_EQ(box.getText(), "25.0 %");
    pumpPendingMessages();
    EXPECT_EQ(processor.getParameter(wetDryParam), 0.25f);
    EXPECT_TRUE(host.events.empty());
}

TEST(EditorValueBoxEditing, LosingTheKeyboardFocusDiscardsTheEdit)
{
    const auto rootWindow = rootWindowId();
    ASSERT_TRUE(rootWindow.isNotEmpty()) << "xdotool is needed for this test";

    struct Case
    {
        const char* how;
        std::function<bool(WindowedEditor&)> moveFocusAway;
    };
    const Case cases[] = {
        {"another control of the editor takes the focus",
         [](WindowedEditor& w)
         {
             auto& sync = w.editor.child(syncComboBox);
             sync.grabKeyboardFocus();
             return sync.hasKeyboardFocus(false);
         }},
        // The window's peer is told of the loss as JUCE's X event handling tells it of a focus-out.
        // Moving the X focus with xdotool alone is not enough: JUCE ignores a focus-out unless it
        // has seen the matching focus-in, and without a window manager whether it has is a race.
        {"the window loses the focus",
         [&](WindowedEditor& w)
         {
             const bool moved = runXdotool({"windowfocus", rootWindow});
             w.editor->getPeer()->handleFocusLoss();
             return moved;
         }},
        {"a click elsewhere in the editor",
         [](WindowedEditor& w)
         {
             const auto background = w.editor->localPointToGlobal(juce::Point<int>(5, 250));
             return runXdotool(
                 {"mousemove", juce::String(background.x), juce::String(background.y), "click", "1"});
         }},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.how);
        WindowedEditor window;
        ASSERT_TRUE(window.isShown());
        ASSERT_TRUE(window.focusWindow());
        auto& processor = window.processor;
        HostRecorder host(processor);
        auto& box = window.editor.label(mixValueBox);
        const auto shownBefore = box.getText();

        auto* textEditor = startTyping(box, "33");
        ASSERT_NE(textEditor, nullptr);
        ASSERT_TRUE(textEditor->hasKeyboardFocus(false));

        ASSERT_TRUE(c.moveFocusAway(window));
        ASSERT_TRUE(pumpMessagesUntil([&] { return !box.isBeingEdited(); }));
        pumpPendingMessages();

        EXPECT_EQ(processor.getParameter(wetDryParam), 0.5f);
        EXPECT_TRUE(host.events.empty());
        EXPECT_EQ(box.getText(), shownBefore);
        EXPECT_EQ(box.getText(), processor.getParameterText(wetDryParam));
    }
}

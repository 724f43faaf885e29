// A user's session with the editor in a real window, driven by xdotool through the X server:
// drag the shift knob, click the output-mode button, pick a sync item from the menu and type a
// value into the mix box. The parameters are then read back through the saved state.
#include "EditorWindowSupport.h"

using namespace editortest;

namespace
{
juce::String coordinate(int value)
{
    return juce::String(value);
}

// The open pop-up menu window, if any: the desktop window that is not the editor.
juce::Component* findMenuWindow(const juce::Component& editor)
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* c = desktop.getComponent(i); c != &editor && c->isShowing())
            return c;
    return nullptr;
}

// The menu's item components from top to bottom.
std::vector<juce::Component*> menuItems(juce::Component& menu)
{
    std::vector<juce::Component*> items;
    for (auto* child : menu.getChildren())
        if (child->isVisible() && child->getHeight() > 0)
            items.push_back(child);
    std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->getY() < b->getY(); });
    return items;
}

void saveScreenshot(juce::Component& editor, const juce::String& fileName)
{
    const auto dir = juce::SystemStats::getEnvironmentVariable("SKEWTIDE_SCREENSHOT_DIR", {});
    if (dir.isEmpty())
        return;
    const juce::File folder(dir);
    folder.createDirectory();
    const auto handle = reinterpret_cast<juce::pointer_sized_uint>(editor.getPeer()->getNativeHandle());
    juce::ChildProcess import;
    const auto out = folder.getChildFile(fileName).getFullPathName();
    if (!import.start(juce::StringArray{"import", "-window",
                                        "0x" + juce::String::toHexString((juce::int64)handle), out}))
    {
        std::printf("note: ImageMagick's import is missing; no screenshot taken\n");
        return;
    }
    pumpMessagesUntil([&] { return !import.isRunning(); }, 20000);
    std::printf("screenshot: %s\n", out.toRawUTF8());
}
} // namespace

TEST(EditorWindowEndToEnd, UserSessionSetsTheParametersThatTheStateThenCarries)
{
    {
        juce::ChildProcess probe;
        ASSERT_TRUE(probe.start("xdotool version")) << "xdotool is needed for this test";
        probe.waitForProcessToFinish(10000);
    }

    WindowedEditor window({40, 40});
    ASSERT_TRUE(window.isShown());
    auto& editor = *window.editor;
    auto& processor = window.processor;
    auto screen = [&](juce::Point<int> local) { return editor.localPointToGlobal(local); };

    // Drag the shift knob upwards by 40 pixels in small steps.
    const auto knob = screen(window.centreOf(shiftSlider));
    juce::StringArray drag{"mousemove", coordinate(knob.x), coordinate(knob.y), "mousedown", "1"};
    for (int dy = 5; dy <= 40; dy += 5)
        drag.addArray({"sleep", "0.03", "mousemove", coordinate(knob.x), coordinate(knob.y - dy)});
    drag.addArray({"sleep", "0.03", "mouseup", "1"});
    ASSERT_TRUE(runXdotool(drag));
    const float shiftAfterDrag = processor.getParameter(shiftParam);
    EXPECT_NEAR(shiftAfterDrag, 0.5001f + 40.0f / 250.0f, 0.002f);
    EXPECT_EQ(shiftAfterDrag, static_cast<float>(window.editor.slider(shiftSlider).getValue()));

    // Switch the output from stereo to mono.
    const auto button = screen(window.centreOf(outputModeButton));
    ASSERT_TRUE(runXdotool({"mousemove", coordinate(button.x), coordinate(button.y), "click", "1"}));
    EXPECT_EQ(processor.getParameter(stereoParam), 0.0f);
    EXPECT_EQ(window.editor.as<juce::TextButton>(outputModeButton).getButtonText(), "mono");

    // Open the sync menu and pick its fifth item, "1/8".
    const auto sync = screen(window.centreOf(syncComboBox));
    ASSERT_TRUE(runXdotool({"mousemove", coordinate(sync.x), coordinate(sync.y), "click", "1"}));
    juce::Component* menu = nullptr;
    ASSERT_TRUE(pumpMessagesUntil([&] { return (menu = findMenuWindow(editor)) != nullptr; }));
    // The menu ignores a click in its first moments and highlights the item under the pointer
    // only once it has seen the pointer there, as a person's pause gives it.
    pumpMessagesUntil([] { return false; }, 500);
    auto items = menuItems(*menu);
    ASSERT_EQ(items.size(), 23u);
    const auto item = items[4]->getScreenBounds().getCentre();
    ASSERT_TRUE(runXdotool({"mousemove", coordinate(item.x - 5), coordinate(item.y), "sleep", "0.1",
                            "mousemove", coordinate(item.x), coordinate(item.y)}));
    pumpMessagesUntil([] { return false; }, 400);
    ASSERT_TRUE(runXdotool({"click", "1"}));
    ASSERT_TRUE(pumpMessagesUntil([&] { return findMenuWindow(editor) == nullptr; }));
    ASSERT_TRUE(pumpMessagesUntil([&] { return processor.getParameter(syncParam) != 0.0f; }));
    EXPECT_EQ(processor.getParameter(syncParam), static_cast<float>(5 / 23.0));
    EXPECT_EQ(window.editor.as<juce::ComboBox>(syncComboBox).getText(), "1/8");

    // Click into the mix box, replace its text and press Return. The window has the keyboard
    // focus first, as it has when a user has been working in it.
    const auto background = screen({5, 250});
    ASSERT_TRUE(runXdotool({"mousemove", coordinate(background.x), coordinate(background.y), "click", "1"}));
    ASSERT_TRUE(pumpMessagesUntil([&] { return editor.getPeer()->isFocused(); }));
    auto& mixBox = window.editor.label(mixValueBox);
    const auto box = screen(window.centreOf(mixValueBox));
    ASSERT_TRUE(runXdotool({"mousemove", coordinate(box.x), coordinate(box.y), "click", "1"}));
    ASSERT_TRUE(pumpMessagesUntil([&] { return mixBox.isBeingEdited(); }));
    ASSERT_TRUE(runXdotool({"key", "ctrl+a", "type", "--delay", "40", "+75 %"}));
    ASSERT_TRUE(runXdotool({"key", "Return"}));
    ASSERT_TRUE(pumpMessagesUntil([&] { return !mixBox.isBeingEdited(); }));
    EXPECT_EQ(processor.getParameter(wetDryParam), 0.75f);
    EXPECT_EQ(mixBox.getText(), "75.0 %");

    // Move the pointer onto the feedback knob so that the picture shows a hint.
    const auto feedback = screen(window.centreOf(feedbackSlider));
    ASSERT_TRUE(runXdotool({"mousemove", coordinate(feedback.x), coordinate(feedback.y)}));
    pumpMessagesUntil([&] { return editor.getHoverId() == 4; });
    pumpMessagesUntil([] { return false; }, 300);
    saveScreenshot(editor, "editor-window-session.png");

    // Everything the user did travels in the saved state.
    juce::MemoryBlock state;
    processor.getStateInformation(state);
    TarnwickSkewtideJuce readBack;
    readBack.setStateInformation(state.getData(), static_cast<int>(state.getSize()));
    EXPECT_NEAR(readBack.getParameter(shiftParam), shiftAfterDrag, 1.0e-6);
    EXPECT_EQ(readBack.getParameter(stereoParam), 0.0f);
    EXPECT_NEAR(readBack.getParameter(syncParam), 5.0f / 23.0f, 1.0e-6);
    EXPECT_NEAR(readBack.getParameter(wetDryParam), 0.75f, 1.0e-6);
    // The untouched ones keep their defaults.
    EXPECT_EQ(readBack.getParameter(feedbackParam), 0.5f);
    EXPECT_EQ(readBack.uiWidth.load(), 530);
}

// Hover hints of the editor in a real window: which control the pointer is over decides the
// hint, and the hint follows the pointer through painting.
#include "EditorWindowSupport.h"
#include "PaintedTextSupport.h"

using namespace editortest;

namespace
{
const char* const resizerHint = "Click and drag on corner to resize plugin window";

struct HoverCase
{
    const char* where;
    std::function<juce::Point<int>(const WindowedEditor&)> point;
    int hoverId;
    const char* hint;
};

juce::Point<int> centre(const WindowedEditor& w, Child c)
{
    return w.centreOf(c);
}

juce::Point<int> syncBoxOwnArea(const WindowedEditor& w)
{
    auto& box = w.editor.child(syncComboBox);
    const int textRight = box.getX() + box.getChildComponent(0)->getRight();
    const int coveredFrom = w.editor.child(shiftValueBox).getX();
    return {(textRight + coveredFrom) / 2, box.getBounds().getCentreY()};
}
} // namespace

TEST(EditorHint, EachHoverTargetGivesItsIdAndHint)
{
    WindowedEditor window;
    ASSERT_TRUE(window.isShown());
    auto& editor = *window.editor;

    const HoverCase cases[] = {
        {"mix knob", [](auto& w) { return centre(w, mixSlider); }, 1, "Mix: controls the wet/dry balance"},
        {"delay knob", [](auto& w) { return centre(w, delaySlider); }, 2,
         "Delay: sets the delay of the frequency shifted signal"},
        {"shift knob", [](auto& w) { return centre(w, shiftSlider); }, 3,
         "Shift: sets the amount of frequency shifting in Hertz"},
        {"feedback knob", [](auto& w) { return centre(w, feedbackSlider); }, 4,
         "Feedback: controls level of feedback around the shifted delayed signal"},
        {"low cut knob", [](auto& w) { return centre(w, lowCutSlider); }, 5,
         "Low Cut: cuts the low frequencies in the delayed shifted signal"},
        {"high cut knob", [](auto& w) { return centre(w, highCutSlider); }, 6,
         "High Cut: cuts the high frequencies in the delayed shifted signal"},
        // The box's own area is the strip right of its text label (a child, which does not
        // count) and left of the shift value box, which lies over the box's right end.
        {"sync box beside its text", syncBoxOwnArea, 7,
         "Delay Sync: sets the delay to a multiple of the current tempo"},
        {"sync box text",
         [](auto& w) { return w.editor.child(syncComboBox).getPosition().translated(10, 11); }, 0, ""},
        {"output mode button", [](auto& w) { return centre(w, outputModeButton); }, 8,
         "Output Mode: controls whether output is mono or stereo"},
        {"resizer", [](auto& w) { return centre(w, resizer); }, 9, resizerHint},
        {"mix value box", [](auto& w) { return centre(w, mixValueBox); }, 0, ""},
        {"shift caption", [](auto& w) { return centre(w, shiftLabel); }, 0, ""},
        {"background", [](auto&) { return juce::Point<int>(5, 250); }, 0, ""},
        {"high cut knob again", [](auto& w) { return centre(w, highCutSlider); }, 6,
         "High Cut: cuts the high frequencies in the delayed shifted signal"},
    };

    int previousId = editor.getHoverId();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.where);
        window.hoverAt(c.point(window));
        editor.updateHintText();
        EXPECT_EQ(editor.getHoverId(), c.hoverId);
        EXPECT_EQ(editor.getHintText(), c.hint);
        EXPECT_EQ(editor.getHintChanged(), c.hoverId != previousId);
        // Asked again with the pointer where it is: the same id, no change.
        editor.updateHintText();
        EXPECT_EQ(editor.getHoverId(), c.hoverId);
        EXPECT_FALSE(editor.getHintChanged());
        previousId = c.hoverId;
    }
}

TEST(EditorHint, HintFollowsThePointerThroughTheWindowsPaints)
{
    WindowedEditor window;
    ASSERT_TRUE(window.isShown());
    auto& editor = *window.editor;

    auto hintPixels = [&]
    {
        const auto image = editor.createComponentSnapshot(editor.getLocalBounds());
        int n = 0;
        for (int y = 205; y < 242; ++y)
            for (int x = 25; x < 400; ++x)
                n += image.getPixelAt(x, y).getBrightness() > 0.8f ? 1 : 0;
        return n;
    };

    // Entering a knob repaints it; that paint finds the new target and asks for the hint line.
    window.hoverAt(window.centreOf(shiftSlider));
    ASSERT_TRUE(pumpMessagesUntil([&] { return editor.getHoverId() == 3; }));
    pumpMessagesUntil([] { return false; }, 200);
    EXPECT_EQ(editor.getHintText(), "Shift: sets the amount of frequency shifting in Hertz");
    EXPECT_FALSE(editor.getHintChanged()); // the follow-up paint found the same target
    EXPECT_GT(hintPixels(), 100);

    // Leaving for the background clears the hint after the paints that follow.
    window.hoverAt({5, 250});
    ASSERT_TRUE(pumpMessagesUntil([&] { return editor.getHoverId() == 0; }));
    EXPECT_TRUE(editor.getHintText().isEmpty());
    EXPECT_EQ(hintPixels(), 0);
}

TEST(EditorHint, HintIsDrawnInItsBoxWithItsFontAtEveryScale)
{
    WindowedEditor window;
    ASSERT_TRUE(window.isShown());
    auto& editor = *window.editor;

    struct Case
    {
        int width, height;
        Child knob;
        const char* hint;
    };
    // The feedback hint is too long for one line of the box and wraps onto a second.
    const Case cases[] = {
        {530, 260, mixSlider, "Mix: controls the wet/dry balance"},
        {530, 260, feedbackSlider, "Feedback: controls level of feedback around the shifted delayed signal"},
        {1060, 520, mixSlider, "Mix: controls the wet/dry balance"},
        {1060, 520, feedbackSlider, "Feedback: controls level of feedback around the shifted delayed signal"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.hint << " at " << c.width << " x " << c.height);
        editor.setSize(c.width, c.height);
        window.hoverAt(window.centreOf(c.knob));
        const auto painted = paintEditorAlone(editor);
        ASSERT_EQ(editor.getHintText(), c.hint);

        const float scale = static_cast<float>(c.width) / 530.0f;
        const auto box = scaledDesignRect(25, 200, 500, 42, scale);
        const auto alone =
            drawOnBackground(c.width, c.height,
                             [&](juce::Graphics& g)
                             {
                                 g.setColour(juce::Colours::white);
                                 g.setFont(designFont(18.5f, scale));
                                 g.drawFittedText(c.hint, box, juce::Justification::bottomLeft, 2, 1.0f);
                             });
        const auto area = box.expanded(scaledDesign(2, scale) + 1);
        ASSERT_GT(countInkedPixels(alone, area), 100 * scale * scale);
        EXPECT_EQ(countDifferingPixels(painted, alone, area), 0);
    }
}

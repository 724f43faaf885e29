// Layout, resizing and painting of the editor: every bound and font scaled from the 530 by
// 260 design by the width, each number truncated on its own; the resizer in unscaled pixels.
#include "EditorTestSupport.h"

using namespace editortest;

namespace
{
// Works by exclusion: whatever is not listed counts as a label. A new child of another kind must
// be added here, or the layout check would ask for its font as a label.
bool isLabel(Child c)
{
    return c != mixSlider && c != delaySlider && c != feedbackSlider && c != shiftSlider &&
           c != lowCutSlider && c != highCutSlider && c != syncComboBox && c != outputModeButton &&
           c != resizer;
}

// Compares the children with the design table at the given scale. The expected numbers come from
// the table and not from earlier bounds, so rounding cannot build up over several resizes.
void expectLayoutAtScale(const OpenEditor& editor, float scale)
{
    for (const auto& d : designLayout())
    {
        SCOPED_TRACE(testing::Message() << "child " << d.child << " at scale " << scale);
        EXPECT_EQ(editor.child(d.child).getBounds(),
                  juce::Rectangle<int>(scaledDesign(d.x, scale), scaledDesign(d.y, scale),
                                       scaledDesign(d.width, scale), scaledDesign(d.height, scale)));
        if (isLabel(d.child))
        {
            const auto font = editor.label(d.child).getFont();
            // The font height is not truncated, unlike the bounds: at width 353 it is about 13.32,
            // not 13.
            EXPECT_EQ(font.getHeight(), 20.0f * scale);
            EXPECT_EQ(font.getTypefaceName(), "FuturaTf");
            EXPECT_EQ(font.getStyleFlags(), juce::Font::plain);
        }
    }
    // The values are shown in separate labels, so the sliders must not add text boxes of their
    // own.
    for (auto knob : {mixSlider, delaySlider, feedbackSlider, shiftSlider, lowCutSlider, highCutSlider})
        EXPECT_EQ(editor.slider(knob).getTextBoxPosition(), juce::Slider::NoTextBox);
}
} // namespace

TEST(EditorLayout, BoundsAndFontsFollowTheDesignAtEveryWidth)
{
    struct Case
    {
        int width, height;
    };
    // The design size, its double and the two limits of the resizer. The scales are 1, 2, about
    // 0.666 and 11.5; 260 times 0.666 is about 173.2, which gives the height 173.
    for (const Case c : {Case{530, 260}, Case{1060, 520}, Case{353, 173}, Case{6095, 2990}})
    {
        SCOPED_TRACE(testing::Message() << "opened at " << c.width << " x " << c.height);
        TarnwickSkewtideJuce processor;
        // The size must be set before the editor opens, since this test covers opening at a stored
        // size and not resizing.
        processor.uiWidth = c.width;
        processor.uiHeight = c.height;
        OpenEditor editor(processor);
        const float scale = static_cast<float>(c.width) / 530.0f;
        // Stops the case on a wrong scale, as each later expectation is computed from it.
        ASSERT_EQ(editor->getScale(), scale);
        expectLayoutAtScale(editor, scale);
        EXPECT_EQ(editor.child(resizer).getBounds(),
                  juce::Rectangle<int>(c.width - 16, c.height - 16, 16, 16));
    }
}

TEST(EditorLayout, TruncatesEachNumberOnItsOwn)
{
    TarnwickSkewtideJuce processor;
    OpenEditor editor(processor);

    // Resized by the user from the design size: stored, scaled and laid out again.
    editor->setSize(353, 173);
    EXPECT_EQ(editor->getScale(), 0.66603774f);
    EXPECT_EQ(processor.uiWidth.load(), 353);
    EXPECT_EQ(processor.uiHeight.load(), 173);
    // The design bounds are 175, 78, 100, 100. Times 0.66603774 that is 116.56, 51.95, 66.6 and
    // 66.6, so 116, 51, 66, 66. Truncating the right edge instead, 275 to 183, would make the
    // width 67.
    EXPECT_EQ(editor.child(shiftSlider).getBounds(), juce::Rectangle<int>(116, 51, 66, 66));
    EXPECT_EQ(editor.child(mixSlider).getBounds(), juce::Rectangle<int>(9, 59, 46, 43));
    EXPECT_FLOAT_EQ(editor.label(mixLabel).getFont().getHeight(), 13.320755f);
    // The look-and-feel holds a scale of its own that has to follow each resize along with the
    // editor's.
    auto* lookAndFeel = dynamic_cast<TarnwickSkewtideLookAndFeel*>(&editor->getLookAndFeel());
    ASSERT_NE(lookAndFeel, nullptr);
    EXPECT_EQ(lookAndFeel->getScale(), 0.66603774f);

    editor->setSize(6095, 2990);
    EXPECT_EQ(editor->getScale(), 11.5f);
    // Here 175 times 11.5 is 2012.5 and becomes 2012, while the other numbers come out whole.
    EXPECT_EQ(editor.child(shiftSlider).getBounds(), juce::Rectangle<int>(2012, 897, 1150, 1150));

    editor->setSize(1060, 520);
    // Returning from the upper limit gives exactly 350 again, which shows that the half pixel lost
    // there is not carried along.
    EXPECT_EQ(editor.child(shiftSlider).getBounds(), juce::Rectangle<int>(350, 156, 200, 200));
    EXPECT_EQ(editor.label(mixLabel).getFont().getHeight(), 40.0f);
    expectLayoutAtScale(editor, 2.0f);
}

// The scale depends on the width alone, so a change of height leaves the other children where they
// are.
TEST(EditorLayout, HeightOnlyResizeMovesOnlyTheResizer)
{
    TarnwickSkewtideJuce processor;
    OpenEditor editor(processor);
    editor->setSize(600, 300);
    EXPECT_EQ(processor.uiWidth.load(), 600);
    EXPECT_EQ(processor.uiHeight.load(), 300);
    const float scale = editor->getScale();
    std::vector<juce::Rectangle<int>> before;
    // Relies on the Child values being the child indices, with the resizer after all the children
    // compared here.
    for (int i = 0; i < resizer; ++i)
        before.push_back(editor->getChildComponent(i)->getBounds());

    editor->setSize(600, 320);
    EXPECT_EQ(editor.child(resizer).getBounds(), juce::Rectangle<int>(584, 304, 16, 16));
    // The stored height is still the one from the last change of width, 300 and not 320.
    EXPECT_EQ(processor.uiHeight.load(), 300);
    EXPECT_EQ(editor->getScale(), scale);
    for (int i = 0; i < resizer; ++i)
        EXPECT_EQ(editor->getChildComponent(i)->getBounds(), before[static_cast<size_t>(i)]) << "child " << i;
}

TEST(EditorLayout, CornerDragKeepsTheAspectRatioWithinTheLimits)
{
    struct Case
    {
        float dx, dy;
        int width, height;
    };
    // Dragged from 530 x 260; the constrainer keeps 530:260 and the limits 353 x 173 .. 6095 x 2990.
    const Case cases[] = {
        {530.0f, 260.0f, 1060, 520},
        {-100000.0f, -100000.0f, 353, 173},
        {100000.0f, 100000.0f, 6095, 2990},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "drag by " << c.dx << ", " << c.dy);
        // A new processor for each case makes every drag start from 530 x 260 instead of the size
        // stored by the case before.
        TarnwickSkewtideJuce processor;
        OpenEditor editor(processor);
        auto& corner = editor.child(resizer);
        // The drag starts at the centre of the 16 pixel corner. In the first case 530 + 530 gives
        // 1060 and 260 + 260 gives 520; the huge distances run into the limits.
        dragComponent(corner, {8.0f, 8.0f}, {{c.dx, c.dy}});
        EXPECT_EQ(editor->getWidth(), c.width);
        EXPECT_EQ(editor->getHeight(), c.height);
        EXPECT_EQ(processor.uiWidth.load(), c.width);
        EXPECT_EQ(processor.uiHeight.load(), c.height);
        EXPECT_EQ(editor->getScale(), static_cast<float>(c.width) / 530.0f);
    }

    // A drag in width alone still keeps the ratio.
    TarnwickSkewtideJuce processor;
    OpenEditor editor(processor);
    dragComponent(editor.child(resizer), {8.0f, 8.0f}, {{200.0f, 0.0f}});
    // Sizes are whole pixels, so the ratio cannot be met exactly. One pixel of height at 530 x 260
    // shifts it by about 0.008, which the tolerance still admits.
    EXPECT_NEAR(editor->getWidth() / static_cast<double>(editor->getHeight()), 530.0 / 260.0, 0.01);
    // An ignored drag would leave 530 x 260 and pass the ratio check, so growth is required too.
    EXPECT_GT(editor->getWidth(), 530);
}

TEST(EditorLayout, PaintDrawsTheBackgroundLogoVersionAndScalesWithTheWidth)
{
    TarnwickSkewtideJuce processor;
    OpenEditor editor(processor);
    const juce::Colour blue(0xff466fb7);

    const auto image = editor->createComponentSnapshot(editor->getLocalBounds());
    // The pixel positions below assume one image pixel per editor unit.
    ASSERT_EQ(image.getWidth(), 530);
    // Background away from every control and text.
    EXPECT_EQ(image.getPixelAt(5, 250), blue);
    EXPECT_EQ(image.getPixelAt(520, 60), blue);

    auto countPixels = [](const juce::Image& im, juce::Rectangle<int> area, auto predicate)
    {
        int n = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                n += predicate(im.getPixelAt(x, y)) ? 1 : 0;
        return n;
    };
    // The background falls between both tests: its brightness is 183 / 255, about 0.72, too low
    // for whitish and too high for dark. Only text is counted, with the fainter pixels of its
    // smoothed edges left out.
    auto isWhitish = [](juce::Colour c) { return c.getBrightness() > 0.8f && c.getSaturation() < 0.2f; };
    auto isDark = [](juce::Colour c) { return c.getBrightness() < 0.2f; };

    // The logo: white "Tarnwick", black "Skew", white "tide"; the version text at the top right.
    EXPECT_GT(countPixels(image, {20, 0, 120, 50}, isWhitish), 100);
    EXPECT_GT(countPixels(image, {141, 0, 66, 50}, isDark), 100);
    EXPECT_GT(countPixels(image, {211, 0, 70, 50}, isWhitish), 50);
    EXPECT_GT(countPixels(image, {305, 0, 205, 45}, isWhitish), 50);
    // Nothing hovered: the hint line stays empty.
    EXPECT_EQ(countPixels(image, {25, 205, 260, 37}, isWhitish), 0);
    EXPECT_EQ(editor->getHoverId(), 0);
    EXPECT_FALSE(editor->getHintChanged());

    // At twice the width the same picture appears at twice the size.
    editor->setSize(1060, 520);
    const auto large = editor->createComponentSnapshot(editor->getLocalBounds());
    const int smallLogo = countPixels(image, {20, 0, 270, 50}, isWhitish);
    const int largeLogo = countPixels(large, {40, 0, 540, 100}, isWhitish);
    // Twice the width and height gives four times the pixels. Edge smoothing differs between the
    // sizes, so ratios from 3.2 to 4.8 are accepted.
    EXPECT_NEAR(largeLogo / static_cast<double>(smallLogo), 4.0, 0.8);
}

// The look-and-feel's drawing of a label that is being edited, on screen: the open text editor
// shows the text, so the label draws only its background and its outline.
#include "EditorTestSupport.h"

using juce::uint32;

namespace
{
int countPixels(const juce::Image& image, uint32 argb)
{
    int n = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            n += image.getPixelAt(x, y).getARGB() == argb ? 1 : 0;
    return n;
}
} // namespace

TEST(LabelEditingLook, LabelBeingEditedDrawsOnlyItsBackgroundAndOutline)
{
    const uint32 background = 0xffffffff, text = 0xffff0000, outline = 0xff00ff00;

    // Declared before the label, which refers to it, so that it goes last.
    TarnwickSkewtideLookAndFeel lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
    {
        juce::Label label("caption", "Hg");
        label.setSize(80, 40);
        label.setFont(TarnwickSkewtideLookAndFeel::makeFont(30.0f));
        label.setColour(juce::Label::backgroundColourId, juce::Colour(background));
        label.setColour(juce::Label::textColourId, juce::Colour(text));
        label.setColour(juce::Label::outlineColourId, juce::Colour(outline));
        label.setTopLeftPosition(100, 100);
        label.addToDesktop(0);
        label.setVisible(true);
        ASSERT_TRUE(editortest::pumpMessagesUntil([&] { return label.isShowing(); }));

        auto paint = [&]()
        {
            juce::Image image(juce::Image::ARGB, 80, 40, true);
            juce::Graphics g(image);
            lookAndFeel.drawLabel(g, label);
            return image;
        };
        EXPECT_GT(countPixels(paint(), text), 20); // not edited: the text is drawn

        label.showEditor();
        ASSERT_TRUE(label.isBeingEdited());
        const auto edited = paint();
        EXPECT_EQ(countPixels(edited, text), 0);
        EXPECT_EQ(countPixels(edited, outline), 2 * 80 + 2 * 38);
        EXPECT_EQ(countPixels(edited, background), 78 * 38);
        label.hideEditor(true);
        label.removeFromDesktop();
    }
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
}

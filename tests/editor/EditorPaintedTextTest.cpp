// The texts that the editor paints itself: each logo word and the version text must look
// exactly like that text drawn alone with its font, colour, box and justification, and every
// logo word must fit its box at every width the resizer allows (else JUCE curtails it).
#include "PaintedTextSupport.h"

#include <string>

using namespace editortest;

namespace
{
struct LogoWord
{
    const char* text;
    juce::uint32 colour;
    int x, y, width, height;
};

const LogoWord logoWords[] = {
    {"T", 0xffffffff, 20, 0, 30, 50},
    {"arnwick", 0xffffffff, 39, 0, 120, 50},
    {"Skew", 0xff000000, 141, 0, 70, 50},
    {"tide", 0xffffffff, 207, 0, 80, 50},
};
constexpr float logoFontHeight = 40.0f;

const juce::String versionText = juce::String("Version 1.0.5\n") + SKEWTIDE_MAKER_DOMAIN;

juce::Rectangle<int> boxOf(const LogoWord& word, float scale)
{
    return scaledDesignRect(word.x, word.y, word.width, word.height, scale);
}

juce::Rectangle<int> versionBox(float scale)
{
    return scaledDesignRect(305, 0, 205, 45, scale);
}

// Anti-aliased edges and descenders may reach a pixel or so beyond a text's box, so each text
// is compared over its box grown by this margin.
juce::Rectangle<int> withMargin(juce::Rectangle<int> box, float scale)
{
    return box.expanded(scaledDesign(2, scale) + 1);
}

// Where the neighbouring words reach, a word's area cannot be compared with the word drawn
// alone: the logo's boxes overlap.
std::vector<juce::Rectangle<int>> otherWordAreas(const LogoWord& word, float scale)
{
    std::vector<juce::Rectangle<int>> areas;
    for (const auto& other : logoWords)
        if (&other != &word)
            areas.push_back(withMargin(boxOf(other, scale), scale));
    return areas;
}
} // namespace

TEST(EditorPaintedText, LogoWordsAndVersionMatchTheTextsDrawnAloneInTheirBoxes)
{
    struct Size
    {
        int width, height;
    };
    for (const Size size : {Size{530, 260}, Size{1060, 520}, Size{353, 173}})
    {
        SCOPED_TRACE(testing::Message() << "editor " << size.width << " x " << size.height);
        TarnwickSkewtideJuce processor;
        processor.uiWidth = size.width;
        processor.uiHeight = size.height;
        OpenEditor editor(processor);
        const float scale = static_cast<float>(size.width) / 530.0f;
        const auto painted = paintEditorAlone(*editor);

        for (const auto& word : logoWords)
        {
            SCOPED_TRACE(word.text);
            const auto box = boxOf(word, scale);
            const auto alone =
                drawOnBackground(size.width, size.height,
                                 [&](juce::Graphics& g)
                                 {
                                     g.setColour(juce::Colour(word.colour));
                                     g.setFont(designFont(logoFontHeight, scale));
                                     g.drawText(word.text, box, juce::Justification::bottomLeft, true);
                                 });
            const auto area = withMargin(box, scale).getIntersection(painted.getBounds());
            const auto others = otherWordAreas(word, scale);
            ASSERT_GT(countInkedPixels(alone, area, others), 20 * scale * scale);
            EXPECT_EQ(countDifferingPixels(painted, alone, area, others), 0);
        }

        const auto box = versionBox(scale);
        const auto alone = drawOnBackground(size.width, size.height,
                                            [&](juce::Graphics& g)
                                            {
                                                g.setColour(juce::Colours::white);
                                                g.setFont(designFont(16.0f, scale));
                                                g.drawFittedText(versionText, box,
                                                                 juce::Justification::bottomRight, 2, 0.7f);
                                            });
        const auto area = withMargin(box, scale).getIntersection(painted.getBounds());
        ASSERT_GT(countInkedPixels(alone, area), 100 * scale * scale);
        EXPECT_EQ(countDifferingPixels(painted, alone, area), 0) << "version text";

        // Nothing hovered, so no hint: away from the texts there is only the background.
        std::vector<juce::Rectangle<int>> textAreas = {area};
        for (const auto& word : logoWords)
            textAreas.push_back(withMargin(boxOf(word, scale), scale));
        const auto blank = drawOnBackground(size.width, size.height, [](juce::Graphics&) {});
        EXPECT_EQ(countDifferingPixels(painted, blank, painted.getBounds(), textAreas), 0);
    }
}

TEST(EditorLogo, EveryWordFitsItsBoxAtEveryWidthTheResizerAllows)
{
    // Fonts resolve through the editor's look-and-feel, the default while an editor is open.
    TarnwickSkewtideJuce processor;
    OpenEditor editor(processor);

    // JUCE curtails a line (with an ellipsis from four characters on) once a glyph ends more
    // than a pixel beyond the box; a word no wider than its box is drawn whole.
    std::string tooWide;
    for (int width = 353; width <= 6095; ++width)
    {
        const float scale = static_cast<float>(width) / 530.0f;
        const auto font = designFont(logoFontHeight, scale);
        for (const auto& word : logoWords)
        {
            const float textWidth = font.getStringWidthFloat(word.text);
            const int boxWidth = scaledDesign(word.width, scale);
            if (textWidth > static_cast<float>(boxWidth) && tooWide.size() < 400)
                tooWide += std::string(" '") + word.text + "' at width " + std::to_string(width) + " (" +
                           std::to_string(textWidth) + " > " + std::to_string(boxWidth) + ");";
        }
    }
    EXPECT_TRUE(tooWide.empty()) << "logo words wider than their boxes:" << tooWide;
}

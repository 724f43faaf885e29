#include "EmbeddedTypeface.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace
{
// The embedded bytes read back field by field in the serialised CustomTypeface layout.
struct DecodedTypeface
{
    juce::String name;
    bool bold = true;
    bool italic = true;
    float ascent = 0.0f;
    juce::juce_wchar defaultCharacter = 0;
    std::vector<juce::juce_wchar> characters;
    std::vector<float> widths;
    std::vector<juce::Path> outlines;
    int numKerningPairs = -1;
    bool endsAfterKerning = false;
};

DecodedTypeface decodeEmbeddedTypeface()
{
    juce::MemoryInputStream raw(EmbeddedTypeface::data, EmbeddedTypeface::size, false);
    juce::GZIPDecompressorInputStream in(raw);

    DecodedTypeface face;
    face.name = in.readString();
    face.bold = in.readBool();
    face.italic = in.readBool();
    face.ascent = in.readFloat();
    face.defaultCharacter = (juce::juce_wchar)(juce::uint16)in.readShort();

    const int numGlyphs = in.readInt();

    for (int i = 0; i < numGlyphs && !in.isExhausted(); ++i)
    {
        face.characters.push_back((juce::juce_wchar)(juce::uint16)in.readShort());
        face.widths.push_back(in.readFloat());
        face.outlines.emplace_back();
        face.outlines.back().loadPathFromStream(in);
    }

    face.numKerningPairs = in.readInt();

    for (int i = 0; i < face.numKerningPairs; ++i)
    {
        in.readShort();
        in.readShort();
        in.readFloat();
    }

    char extra = 0;
    face.endsAfterKerning = in.read(&extra, 1) == 0;
    return face;
}
} // namespace

TEST(EmbeddedTypeface, IsOneZlibStream)
{
    ASSERT_GT(EmbeddedTypeface::size, 2u);
    EXPECT_EQ(EmbeddedTypeface::data[0], 0x78);
    EXPECT_EQ(EmbeddedTypeface::data[1], 0x9c);
}

TEST(EmbeddedTypeface, DecodesToARegularFaceWithAGlyphForEveryCharacterFrom32To255)
{
    const auto face = decodeEmbeddedTypeface();

    EXPECT_EQ(face.name, "Beteckna GS");
    EXPECT_FALSE(face.bold);
    EXPECT_FALSE(face.italic);
    EXPECT_EQ(face.defaultCharacter, (juce::juce_wchar)' ');
    EXPECT_GT(face.ascent, 0.5f);
    EXPECT_LT(face.ascent, 1.0f);

    std::vector<juce::juce_wchar> expected;
    for (juce::juce_wchar c = 32; c <= 255; ++c)
        expected.push_back(c);
    ASSERT_EQ(face.characters, expected);

    // Visible ASCII and the Latin-1 letters have outlines; the space has none but advances.
    for (size_t i = 0; i < face.characters.size(); ++i)
    {
        const auto c = face.characters[i];
        const bool visible = (c > 32 && c < 127) || c >= 192;
        EXPECT_GT(face.widths[i], 0.0f) << "character " << (int)c;

        if (visible)
        {
            EXPECT_FALSE(face.outlines[i].isEmpty()) << "character " << (int)c;
        }
    }
    EXPECT_TRUE(face.outlines.front().isEmpty());

    EXPECT_GE(face.numKerningPairs, 0);
    EXPECT_TRUE(face.endsAfterKerning);
}

TEST(EmbeddedTypeface, LoadsAsACustomTypefaceThatDrawsText)
{
    juce::MemoryInputStream stream(EmbeddedTypeface::data, EmbeddedTypeface::size, false);
    juce::Typeface::Ptr typeface = new juce::CustomTypeface(stream);

    EXPECT_EQ(typeface->getName(), "Beteckna GS");
    EXPECT_EQ(typeface->getStyle(), "Regular");

    juce::Image image(juce::Image::ARGB, 80, 30, true);
    {
        juce::Graphics g(image);
        g.setColour(juce::Colours::white);
        g.setFont(juce::Font(typeface).withHeight(24.0f));
        g.drawSingleLineText("Mix 1/4", 2, 24);
    }

    int inked = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            inked += image.getPixelAt(x, y).getAlpha() > 128 ? 1 : 0;

    EXPECT_GT(inked, 60);
}

#pragma once

// Helpers for checking the texts that the editor paints: the editor's own drawing (without its
// controls) next to a reference image that holds one text, drawn on the same background from
// the design rectangle and the scale, and a pixel comparison inside that text's box.
#include "EditorTestSupport.h"

#include <functional>
#include <vector>

namespace editortest
{
const juce::Colour editorBackground(0xff466fb7);

// A rectangle of the 530 by 260 design at a scale: each number scaled and truncated on its own.
inline juce::Rectangle<int> scaledDesignRect(int x, int y, int width, int height, float scale)
{
    return {scaledDesign(x, scale), scaledDesign(y, scale), scaledDesign(width, scale),
            scaledDesign(height, scale)};
}

// The editor's font for a design height: plain, named "FuturaTf", height not truncated.
inline juce::Font designFont(float designHeight, float scale)
{
    return juce::Font("FuturaTf", designHeight * scale, juce::Font::plain);
}

// What the editor's paint draws by itself, at its current size.
inline juce::Image paintEditorAlone(TarnwickSkewtideJuceEditorComponent& editor)
{
    juce::Image image(juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
    juce::Graphics g(image);
    editor.paint(g);
    return image;
}

// The editor's background with whatever draw puts on it.
inline juce::Image drawOnBackground(int width, int height, const std::function<void(juce::Graphics&)>& draw)
{
    juce::Image image(juce::Image::ARGB, width, height, true);
    juce::Graphics g(image);
    g.fillAll(editorBackground);
    draw(g);
    return image;
}

// Pixels of area, less the excluded rectangles, where the two images differ.
inline int countDifferingPixels(const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area,
                                const std::vector<juce::Rectangle<int>>& excluded = {})
{
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            bool skip = false;
            for (const auto& r : excluded)
                skip = skip || r.contains(x, y);
            if (!skip && a.getPixelAt(x, y) != b.getPixelAt(x, y))
                ++n;
        }
    return n;
}

// Pixels of area, less the excluded rectangles, that are not the background: how much ink a
// text puts there.
inline int countInkedPixels(const juce::Image& image, juce::Rectangle<int> area,
                            const std::vector<juce::Rectangle<int>>& excluded = {})
{
    const auto blank = drawOnBackground(image.getWidth(), image.getHeight(), [](juce::Graphics&) {});
    return countDifferingPixels(image, blank, area, excluded);
}
} // namespace editortest

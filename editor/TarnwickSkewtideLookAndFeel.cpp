#include "TarnwickSkewtideLookAndFeel.h"

#include "EmbeddedTypeface.h"

namespace
{
// Every font of the editor carries this name; the glyphs always come from the embedded face.
const char* const editorTypefaceName = "FuturaTf";

// The combo box arrows' tip sits at the single-precision value one step below a quarter of
// the button height, so a 20-pixel button puts it at 4.9999995 rather than 5.
constexpr float arrowTipFactor = 0.24999999f;

// Replaces a colour's alpha by a fraction, turned into a byte as trunc(fraction * 255.996): 0.7
// gives 0xb3 and 0.9 gives 0xe6, the bytes these colours were designed with. JUCE 7's
// Colour::withAlpha(float) rounds 0.7f * 255 (178.49998 in single precision) down to 0xb2.
juce::Colour withAlphaFraction(juce::Colour colour, float fraction)
{
    return colour.withAlpha((juce::uint8)juce::jlimit(0.0f, 255.0f, fraction * 255.996f));
}

// Text-button and combo-box fonts: 20 pixels for the 22-pixel design height, scaled with the
// component. Dividing before multiplying keeps the single-precision result the editor expects.
juce::Font fontForComponentHeight(int componentHeight)
{
    return TarnwickSkewtideLookAndFeel::makeFont((float)componentHeight / 22.0f * 20.0f);
}
} // namespace

TarnwickSkewtideLookAndFeel::TarnwickSkewtideLookAndFeel()
{
    setColour(juce::TextButton::buttonColourId, juce::Colour(0xffccccffu));
    setColour(juce::ComboBox::buttonColourId, juce::Colour(0xffbbbbffu));
    setColour(juce::ComboBox::outlineColourId, withAlphaFraction(juce::Colours::grey, 0.7f));
    setColour(juce::ScrollBar::backgroundColourId, juce::Colours::transparentBlack);
    setColour(juce::ScrollBar::thumbColourId, juce::Colours::white);
    setColour(juce::Slider::backgroundColourId, juce::Colours::white);
    setColour(juce::Slider::textBoxOutlineColourId, juce::Colour(0x00466fb7u));
    setColour(juce::ProgressBar::backgroundColourId, juce::Colours::white);
    setColour(juce::ProgressBar::foregroundColourId, juce::Colour(0xffaaaaeeu));
    setColour(juce::PopupMenu::backgroundColourId, juce::Colours::white);
    setColour(juce::PopupMenu::highlightedTextColourId, juce::Colours::white);
    setColour(juce::PopupMenu::highlightedBackgroundColourId, withAlphaFraction(juce::Colours::grey, 0.9f));
    setColour(juce::TextEditor::focusedOutlineColourId, juce::Colour(0xffccccffu));

    // Changing the default sans-serif name also empties the framework's typeface cache, so no
    // typeface resolved before this look-and-feel became the default is reused.
    setDefaultSansSerifTypefaceName("Monaco");

    // The stream reads the constant array in place; CustomTypeface decompresses it.
    juce::MemoryInputStream stream(EmbeddedTypeface::data, EmbeddedTypeface::size, false);
    embeddedTypeface = new juce::CustomTypeface(stream);

    scale = 1.0f;
}

TarnwickSkewtideLookAndFeel::~TarnwickSkewtideLookAndFeel() = default;

juce::Typeface::Ptr TarnwickSkewtideLookAndFeel::getTypefaceForFont(const juce::Font&)
{
    return embeddedTypeface;
}

void TarnwickSkewtideLookAndFeel::drawButtonBackground(juce::Graphics&, juce::Button&, const juce::Colour&,
                                                       bool, bool)
{
}

juce::Font TarnwickSkewtideLookAndFeel::getTextButtonFont(juce::TextButton& button, int)
{
    // The button's own height, whatever height the caller passes.
    return fontForComponentHeight(button.getHeight());
}

juce::Font TarnwickSkewtideLookAndFeel::getComboBoxFont(juce::ComboBox& box)
{
    return fontForComponentHeight(box.getHeight());
}

juce::Font TarnwickSkewtideLookAndFeel::makeFont(float height)
{
    return juce::Font(editorTypefaceName, height, juce::Font::plain);
}

void TarnwickSkewtideLookAndFeel::drawRotarySlider(juce::Graphics& g, int x, int y, int width, int height,
                                                   float sliderPosProportional, float rotaryStartAngle,
                                                   float rotaryEndAngle, juce::Slider& slider)
{
    // The radius uses the truncated halves, the centre the exact ones: an odd size puts the
    // centre on a half pixel.
    const float radius = (float)juce::jmin(width / 2, height / 2) - 2.0f;
    const float centreX = (float)width * 0.5f + (float)x;
    const float centreY = (float)height * 0.5f + (float)y;

    g.setColour(slider.findColour(juce::Slider::rotarySliderOutlineColourId));
    g.fillEllipse(centreX - radius, centreY - radius, 2.0f * radius, 2.0f * radius);

    const bool hovered = slider.isMouseOverOrDragging() && slider.isEnabled();
    g.setColour(computeRotaryPointerColour(slider.findColour(juce::Slider::rotarySliderFillColourId),
                                           slider.isEnabled(), hovered));

    const float angle = (rotaryEndAngle - rotaryStartAngle) * sliderPosProportional + rotaryStartAngle;

    // A bar from half the radius out to 0.1 pixel beyond the rim, pointing up at angle 0.
    juce::Path pointer;
    pointer.addLineSegment(juce::Line<float>(0.0f, -0.5f * radius, 0.0f, -(radius + 0.1f)),
                           0.08f * (2.0f * radius));
    g.fillPath(pointer, juce::AffineTransform::rotation(angle).translated(centreX, centreY));
}

juce::Label* TarnwickSkewtideLookAndFeel::createSliderTextBox(juce::Slider& slider)
{
    auto* box = new SliderLabelComp();

    box->setFont(makeFont((float)slider.getTextBoxHeight() / 20.0f * 20.0f));
    box->setJustificationType(juce::Justification::centred);

    // Only the horizontal bar style shows its value box over the bar.
    const bool isBar = slider.getSliderStyle() == juce::Slider::LinearBar;
    const auto textColour = slider.findColour(juce::Slider::textBoxTextColourId);
    const auto backgroundColour = slider.findColour(juce::Slider::textBoxBackgroundColourId);
    const auto outlineColour = slider.findColour(juce::Slider::textBoxOutlineColourId);

    box->setColour(juce::Label::textColourId, textColour);
    box->setColour(juce::Label::backgroundColourId,
                   isBar ? juce::Colours::transparentBlack : backgroundColour);
    box->setColour(juce::Label::outlineColourId, outlineColour);
    box->setColour(juce::TextEditor::textColourId, textColour);
    box->setColour(juce::TextEditor::backgroundColourId,
                   withAlphaFraction(backgroundColour, isBar ? 0.7f : 1.0f));
    box->setColour(juce::TextEditor::outlineColourId, outlineColour);

    return box;
}

void TarnwickSkewtideLookAndFeel::drawComboBox(juce::Graphics& g, int width, int height, bool isButtonDown,
                                               int buttonX, int buttonY, int buttonW, int buttonH,
                                               juce::ComboBox& box)
{
    g.fillAll(box.findColour(juce::ComboBox::backgroundColourId));

    g.setColour(box.findColour(juce::ComboBox::outlineColourId));
    g.drawRect(0, 0, width, height);

    const bool enabled = box.isEnabled();
    const float outlineThickness = enabled ? (isButtonDown ? 1.2f : 0.5f) : 0.3f;

    const auto buttonColour = computeButtonBaseColour(box.findColour(juce::ComboBox::buttonColourId),
                                                      box.hasKeyboardFocus(true), isButtonDown)
                                  .withMultipliedAlpha(1.0f);

    drawGlassLozenge(g, (float)buttonX + outlineThickness, (float)buttonY + outlineThickness,
                     (float)buttonW - 2.0f * outlineThickness, (float)buttonH - 2.0f * outlineThickness,
                     buttonColour, outlineThickness, -1.0f, true, true, true, true);

    if (enabled)
    {
        const float bx = (float)buttonX;
        const float by = (float)buttonY;
        const float bw = (float)buttonW;
        const float bh = (float)buttonH;

        juce::Path arrows;
        arrows.addTriangle(bx + bw * 0.5f, by + bh * arrowTipFactor, bx + bw * 0.7f, by + bh * 0.45f,
                           bx + bw * 0.3f, by + bh * 0.45f);
        arrows.addTriangle(bx + bw * 0.5f, by + bh * 0.75f, bx + bw * 0.7f, by + bh * 0.55f, bx + bw * 0.3f,
                           by + bh * 0.55f);

        g.setColour(box.findColour(juce::ComboBox::arrowColourId));
        g.fillPath(arrows);
    }
}

void TarnwickSkewtideLookAndFeel::drawLabel(juce::Graphics& g, juce::Label& label)
{
    g.fillAll(label.findColour(juce::Label::backgroundColourId));

    if (!label.isBeingEdited())
    {
        // A disabled label is drawn at full strength, not dimmed.
        const juce::Font font(getLabelFont(label));
        g.setColour(label.findColour(juce::Label::textColourId).withMultipliedAlpha(1.0f));
        g.setFont(font);

        const auto textArea = label.getBorderSize().subtractedFrom(label.getLocalBounds());
        const int maxLines = juce::jmax(1, (int)((float)textArea.getHeight() / font.getHeight()));

        g.drawFittedText(label.getText(), textArea, label.getJustificationType(), maxLines,
                         label.getMinimumHorizontalScale());

        g.setColour(label.findColour(juce::Label::outlineColourId).withMultipliedAlpha(1.0f));
    }
    else if (label.isEnabled())
    {
        // The open editor shows the text; only the outline is drawn around it.
        g.setColour(label.findColour(juce::Label::outlineColourId));
    }

    g.drawRect(label.getLocalBounds());
}

void TarnwickSkewtideLookAndFeel::drawLinearSlider(juce::Graphics& g, int x, int y, int width, int height,
                                                   float sliderPos, float minSliderPos, float maxSliderPos,
                                                   juce::Slider::SliderStyle style, juce::Slider& slider)
{
    g.fillAll(slider.findColour(juce::Slider::backgroundColourId));

    const float w = (float)width;
    const float h = (float)height;
    const int pos = (int)sliderPos;

    if (style == juce::Slider::LinearBar)
    {
        g.setColour(slider.findColour(juce::Slider::thumbColourId));
        g.fillRect(x, y, pos - x, height);
        g.setColour(slider.findColour(juce::Slider::textBoxTextColourId).withMultipliedAlpha(0.5f));
        g.drawRect(x, y, pos - x, height);
        return;
    }

    if (style == juce::Slider::LinearHorizontal)
    {
        g.setColour(slider.findColour(juce::Slider::trackColourId));
        g.fillRect(x, y, width, height);
        g.setColour(slider.findColour(juce::Slider::rotarySliderFillColourId));
        g.fillRect(x, y, pos - x, height);
        // The thumb's left edge is measured from the slider position less x.
        g.setColour(slider.findColour(juce::Slider::thumbColourId));
        g.fillRect(pos - x + 6, y, 6, height);
        return;
    }

    if (style == juce::Slider::LinearVertical)
    {
        const int halfTrack = (int)(0.3f * w);
        const int trackX = x - (int)(-0.5f * w) - halfTrack;

        g.setColour(slider.findColour(juce::Slider::trackColourId));
        g.fillRect(trackX, y, 2 * halfTrack, height);
        g.setColour(slider.findColour(juce::Slider::rotarySliderFillColourId));
        g.fillRect(trackX, y, 2 * halfTrack, pos - y);
        // The thumb's top edge is measured from the slider position less y.
        g.setColour(slider.findColour(juce::Slider::thumbColourId));
        g.fillRect(trackX, pos - y + 6, 2 * halfTrack, 6);
        return;
    }

    const bool enabled = slider.isEnabled();

    g.setColour(slider.findColour(juce::Slider::trackColourId).withMultipliedAlpha(enabled ? 1.0f : 0.3f));

    if (slider.isHorizontal())
        g.fillRect(x, y + juce::roundToInt(0.6f * h), width, juce::roundToInt(0.2f * h));
    else
        g.fillRect(x + juce::roundToInt(0.5f * w - juce::jmin(3.0f, 0.1f * w)), y,
                   juce::jmin(4, juce::roundToInt(0.2f * w)), height);

    const float fillAlpha = !enabled ? 0.35f : (slider.isMouseOverOrDragging() ? 1.0f : 0.7f);
    const auto fill = withAlphaFraction(slider.findColour(juce::Slider::thumbColourId), fillAlpha);
    const auto outline = withAlphaFraction(juce::Colours::black, enabled ? 0.7f : 0.35f);

    const float fx = (float)x;
    const float fy = (float)y;
    const float cx = fx + 0.5f * w;

    if (style == juce::Slider::TwoValueHorizontal || style == juce::Slider::ThreeValueHorizontal)
    {
        const float top = fy + 0.6f * h - juce::jmin(4.0f, 0.3f * h);
        const float bottom = fy + 0.9f * h;

        fillOutlinedTriangle(g, minSliderPos, top, minSliderPos - 7.0f, bottom, minSliderPos, bottom, fill,
                             outline);
        fillOutlinedTriangle(g, maxSliderPos, top, maxSliderPos, bottom, maxSliderPos + 7.0f, bottom, fill,
                             outline);

        if (style == juce::Slider::ThreeValueHorizontal)
            fillOutlinedTriangle(g, sliderPos, fy + 0.9f * h, sliderPos - 7.0f, fy + 0.2f * h,
                                 sliderPos + 7.0f, fy + 0.2f * h, fill, outline);
    }
    else if (style == juce::Slider::TwoValueVertical || style == juce::Slider::ThreeValueVertical)
    {
        const float tip = cx + juce::jmin(4.0f, 0.3f * w);
        const float base = cx - juce::jmin(8.0f, 0.4f * w);

        fillOutlinedTriangle(g, tip, minSliderPos, base, minSliderPos - 7.0f, base, minSliderPos, fill,
                             outline);
        fillOutlinedTriangle(g, tip, maxSliderPos, base, maxSliderPos, base, maxSliderPos + 7.0f, fill,
                             outline);

        if (style == juce::Slider::ThreeValueVertical)
            fillOutlinedTriangle(g, cx - juce::jmin(4.0f, 0.3f * w), sliderPos,
                                 cx + juce::jmin(8.0f, 0.4f * w), sliderPos - 7.0f,
                                 cx + juce::jmin(8.0f, 0.4f * w), sliderPos + 7.0f, fill, outline);
    }
}

juce::Colour computeButtonBaseColour(juce::Colour colour, bool hasFocus, bool isPressed)
{
    const auto base = colour.withMultipliedSaturation(hasFocus ? 1.3f : 0.9f);
    return isPressed ? base.contrasting(0.2f) : base;
}

juce::Colour computeRotaryPointerColour(juce::Colour fillColour, bool isEnabled, bool isHovered)
{
    if (!isEnabled)
        return juce::Colour(0x80808080u);

    // Dimmer while the mouse is over the knob or drags it, fully opaque at rest.
    return withAlphaFraction(fillColour, isHovered ? 0.7f : 1.0f);
}

void fillOutlinedTriangle(juce::Graphics& g, float x1, float y1, float x2, float y2, float x3, float y3,
                          juce::Colour fill, juce::Colour outline)
{
    juce::Path triangle;
    triangle.addTriangle(x1, y1, x2, y2, x3, y3);

    g.setColour(fill);
    g.fillPath(triangle);

    g.setColour(outline);
    g.strokePath(triangle, juce::PathStrokeType(0.3f));
}

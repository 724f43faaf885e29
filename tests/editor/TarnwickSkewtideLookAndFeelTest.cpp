#include "TarnwickSkewtideLookAndFeel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using juce::uint32;

juce::Image drawInto(int width, int height, const std::function<void(juce::Graphics&)>& paint)
{
    juce::Image image(juce::Image::ARGB, width, height, true);
    juce::Graphics g(image);
    paint(g);
    return image;
}

uint32 argbAt(const juce::Image& image, int x, int y)
{
    return image.getPixelAt(x, y).getARGB();
}

// One character per pixel of a row or a column: the key of the colour that the pixel holds
// exactly, '?' for anything else.
struct ColourKey
{
    std::vector<std::pair<uint32, char>> entries;

    char operator()(uint32 argb) const
    {
        for (const auto& [colour, key] : entries)
            if (colour == argb)
                return key;
        return '?';
    }
};

std::string row(const juce::Image& image, int y, const ColourKey& key)
{
    std::string s;
    for (int x = 0; x < image.getWidth(); ++x)
        s += key(argbAt(image, x, y));
    return s;
}

std::string column(const juce::Image& image, int x, const ColourKey& key)
{
    std::string s;
    for (int y = 0; y < image.getHeight(); ++y)
        s += key(argbAt(image, x, y));
    return s;
}

// Runs of keys: {{'b', 10}, {'f', 36}} -> "bbbbbbbbbbfff..."
std::string runs(std::initializer_list<std::pair<char, int>> parts)
{
    std::string s;
    for (const auto& [key, count] : parts)
        s.append((size_t)count, key);
    return s;
}

int countPixels(const juce::Image& image, uint32 argb)
{
    int n = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            n += argbAt(image, x, y) == argb ? 1 : 0;
    return n;
}

constexpr float halfPi = juce::MathConstants<float>::halfPi;

// Components that use the look-and-feel are declared after it, so they go first.
class LookAndFeelTest : public testing::Test
{
protected:
    TarnwickSkewtideLookAndFeel lookAndFeel;
};

// While the look-and-feel is the default, every text resolves to the embedded typeface.
class DefaultLookAndFeelTest : public LookAndFeelTest
{
protected:
    void SetUp() override { juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel); }
    void TearDown() override { juce::LookAndFeel::setDefaultLookAndFeel(nullptr); }
};
} // namespace

TEST_F(LookAndFeelTest, ColourTableReadsBackAndOtherColoursKeepTheBaseDefaults)
{
    const std::pair<int, uint32> table[] = {
        {juce::TextButton::buttonColourId, 0xffccccff},
        {juce::ComboBox::buttonColourId, 0xffbbbbff},
        {juce::ComboBox::outlineColourId, 0xb3808080},
        {juce::ScrollBar::backgroundColourId, 0x00000000},
        {juce::ScrollBar::thumbColourId, 0xffffffff},
        {juce::Slider::backgroundColourId, 0xffffffff},
        {juce::Slider::textBoxOutlineColourId, 0x00466fb7},
        {juce::ProgressBar::backgroundColourId, 0xffffffff},
        {juce::ProgressBar::foregroundColourId, 0xffaaaaee},
        {juce::PopupMenu::backgroundColourId, 0xffffffff},
        {juce::PopupMenu::highlightedTextColourId, 0xffffffff},
        {juce::PopupMenu::highlightedBackgroundColourId, 0xe6808080},
        {juce::TextEditor::focusedOutlineColourId, 0xffccccff},
    };

    for (const auto& [id, argb] : table)
        EXPECT_EQ(lookAndFeel.findColour(id).getARGB(), argb) << "colour id 0x" << std::hex << id;

    juce::LookAndFeel_V2 base;
    for (int id : {(int)juce::Slider::thumbColourId, (int)juce::Slider::rotarySliderFillColourId,
                   (int)juce::ComboBox::arrowColourId, (int)juce::Label::textColourId,
                   (int)juce::TextButton::textColourOffId})
        EXPECT_EQ(lookAndFeel.findColour(id), base.findColour(id)) << "colour id 0x" << std::hex << id;
}

TEST_F(LookAndFeelTest, EveryFontGetsTheOneEmbeddedTypeface)
{
    const auto embedded = lookAndFeel.getTypefaceForFont(juce::Font());
    ASSERT_NE(embedded, nullptr);
    EXPECT_EQ(embedded->getName(), "Beteckna GS");

    const juce::Font fonts[] = {
        juce::Font("FuturaTf", 20.0f, juce::Font::plain),
        juce::Font("Monaco", 12.0f, juce::Font::bold),
        juce::Font(juce::Font::getDefaultSansSerifFontName(), 9.0f, juce::Font::italic),
        juce::Font(juce::Font::getDefaultSerifFontName(), 100.0f, juce::Font::plain),
        juce::Font("", 33.0f, juce::Font::bold | juce::Font::italic),
    };

    for (const auto& font : fonts)
        EXPECT_EQ(lookAndFeel.getTypefaceForFont(font).get(), embedded.get()) << font.getTypefaceName();

    // Fonts that the framework resolves through the default look-and-feel get it too.
    juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
    EXPECT_EQ(TarnwickSkewtideLookAndFeel::makeFont(20.0f).getTypefacePtr().get(), embedded.get());
    EXPECT_EQ(juce::Font(15.0f).getTypefacePtr().get(), embedded.get());
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
}

TEST_F(LookAndFeelTest, ButtonAndComboBoxFontsFollowTheComponentHeight)
{
    // height / 22 * 20 in single precision, dividing first (7 pixels shows the order).
    const std::pair<int, float> cases[] = {{22, 20.0f}, {33, 30.0f}, {7, 6.36363602f}};

    for (const auto& [height, fontHeight] : cases)
    {
        juce::TextButton button;
        button.setSize(80, height);
        juce::ComboBox box;
        box.setSize(80, height);

        // The button's own height counts, not the height argument.
        for (const auto& font : {lookAndFeel.getTextButtonFont(button, 99), lookAndFeel.getComboBoxFont(box)})
        {
            EXPECT_EQ(font.getHeight(), fontHeight) << height;
            EXPECT_EQ(font.getTypefaceName(), "FuturaTf");
            EXPECT_EQ(font.getStyleFlags(), juce::Font::plain);
        }
    }
}

TEST_F(LookAndFeelTest, ButtonBackgroundDrawsNothing)
{
    juce::TextButton button("Mode");
    button.setSize(40, 20);
    const auto image =
        drawInto(40, 20,
                 [&](juce::Graphics& g)
                 { lookAndFeel.drawButtonBackground(g, button, juce::Colours::red, true, true); });
    EXPECT_EQ(countPixels(image, 0), 40 * 20);
}

TEST_F(LookAndFeelTest, RotaryKnobDrawsTheDiscAndPointerOfTheExampleGeometry)
{
    const uint32 disc = 0xff0000ff;
    juce::Slider slider;
    slider.setColour(juce::Slider::rotarySliderOutlineColourId, juce::Colour(disc));
    slider.setColour(juce::Slider::rotarySliderFillColourId, juce::Colours::white);

    // 70 by 65: radius 30 around (35, 32.5); half-way along the travel points straight up.
    const auto image =
        drawInto(70, 65,
                 [&](juce::Graphics& g)
                 { lookAndFeel.drawRotarySlider(g, 0, 0, 70, 65, 0.5f, -halfPi, halfPi, slider); });

    // The disc spans x 5..65 and y 2.5..62.5.
    EXPECT_EQ(argbAt(image, 4, 32), 0u);
    EXPECT_EQ(argbAt(image, 65, 32), 0u);
    EXPECT_EQ(argbAt(image, 35, 63), 0u);
    EXPECT_EQ(argbAt(image, 35, 1), 0u);
    EXPECT_EQ(argbAt(image, 6, 32), disc);
    EXPECT_EQ(argbAt(image, 63, 32), disc);
    EXPECT_EQ(argbAt(image, 35, 61), disc);

    // The pointer: 4.8 wide (x 32.6..37.4), from 2.4 (0.1 beyond the rim) down to 17.5.
    const uint32 white = 0xffffffff;
    for (int y : {3, 10, 16})
        for (int x = 33; x <= 36; ++x)
            EXPECT_EQ(argbAt(image, x, y), white) << x << "," << y;
    EXPECT_EQ(argbAt(image, 31, 10), disc);
    EXPECT_EQ(argbAt(image, 38, 10), disc);
    EXPECT_EQ(argbAt(image, 35, 18), disc);
    EXPECT_NEAR(image.getPixelAt(32, 10).getRed(), 0.4 * 255, 8); // 0.4 of the pixel is pointer
    EXPECT_NEAR(image.getPixelAt(37, 10).getRed(), 0.4 * 255, 8);
    EXPECT_NEAR(image.getPixelAt(35, 17).getRed(), 0.5 * 255, 8); // the pointer starts at 17.5
}

TEST_F(LookAndFeelTest, RotaryPointerTurnsFromTheStartToTheEndAngle)
{
    juce::Slider slider;
    slider.setColour(juce::Slider::rotarySliderOutlineColourId, juce::Colour(0xff0000ffu));
    slider.setColour(juce::Slider::rotarySliderFillColourId, juce::Colours::white);

    struct Case
    {
        float position;
        juce::Point<int> onPointer, offPointer;
    };
    // From -pi/2 (pointing left) to +pi/2 (pointing right), clockwise through straight up.
    const Case cases[] = {{0.0f, {10, 32}, {59, 32}}, {1.0f, {59, 32}, {10, 32}}, {0.5f, {35, 10}, {10, 32}}};

    for (const auto& c : cases)
    {
        const auto image =
            drawInto(70, 65,
                     [&](juce::Graphics& g)
                     { lookAndFeel.drawRotarySlider(g, 0, 0, 70, 65, c.position, -halfPi, halfPi, slider); });
        EXPECT_EQ(argbAt(image, c.onPointer.x, c.onPointer.y), 0xffffffffu) << c.position;
        EXPECT_EQ(argbAt(image, c.offPointer.x, c.offPointer.y), 0xff0000ffu) << c.position;
    }
}

TEST_F(LookAndFeelTest, RotaryPointerIsOpaqueAtRestDimmedWhileHoveredAndGreyWhenDisabled)
{
    const std::tuple<uint32, bool, bool, uint32> cases[] = {
        {0xffffffff, true, false, 0xffffffff},  {0xffffffff, true, true, 0xb3ffffff},
        {0x80ff0000, true, false, 0xffff0000},  {0x80ff0000, true, true, 0xb3ff0000},
        {0xffffffff, false, false, 0x80808080}, {0xffffffff, false, true, 0x80808080},
    };

    for (const auto& [fill, enabled, hovered, pointer] : cases)
        EXPECT_EQ(computeRotaryPointerColour(juce::Colour(fill), enabled, hovered).getARGB(), pointer)
            << std::hex << fill << " enabled " << enabled << " hovered " << hovered;

    // The knob draws with it: a translucent fill is opaque at rest; disabled, the pointer is
    // grey at half alpha over a disc that keeps its colour.
    juce::Slider slider;
    slider.setColour(juce::Slider::rotarySliderOutlineColourId, juce::Colour(0xff0000ffu));
    slider.setColour(juce::Slider::rotarySliderFillColourId, juce::Colour(0x80ff0000u));
    auto paint = [&](juce::Graphics& g)
    { lookAndFeel.drawRotarySlider(g, 0, 0, 70, 65, 0.5f, -halfPi, halfPi, slider); };

    EXPECT_EQ(argbAt(drawInto(70, 65, paint), 35, 10), 0xffff0000u);

    slider.setEnabled(false);
    const auto disabled = drawInto(70, 65, paint);
    const auto pointer = disabled.getPixelAt(35, 10);
    EXPECT_EQ(pointer.getAlpha(), 0xff);
    EXPECT_NEAR(pointer.getRed(), 64, 2);
    EXPECT_NEAR(pointer.getGreen(), 64, 2);
    EXPECT_NEAR(pointer.getBlue(), 191, 2);
    EXPECT_EQ(argbAt(disabled, 35, 50), 0xff0000ffu);
}

TEST_F(LookAndFeelTest, ValueBoxTakesTheSliderColoursWithTheBarStyleAlone)
{
    struct Case
    {
        juce::Slider::SliderStyle style;
        uint32 labelBackground, editorBackground;
    };
    const Case cases[] = {
        {juce::Slider::LinearBar, 0x00000000, 0xb3123456},
        {juce::Slider::LinearBarVertical, 0x80123456, 0xff123456},
        {juce::Slider::RotaryVerticalDrag, 0x80123456, 0xff123456},
    };

    for (const auto& c : cases)
    {
        juce::Slider slider;
        slider.setSliderStyle(c.style);
        slider.setColour(juce::Slider::textBoxTextColourId, juce::Colour(0xff112233u));
        slider.setColour(juce::Slider::textBoxBackgroundColourId, juce::Colour(0x80123456u));
        slider.setColour(juce::Slider::textBoxOutlineColourId, juce::Colour(0x40aabbccu));

        std::unique_ptr<juce::Label> box(lookAndFeel.createSliderTextBox(slider));
        ASSERT_NE(dynamic_cast<TarnwickSkewtideLookAndFeel::SliderLabelComp*>(box.get()), nullptr);

        EXPECT_EQ(box->findColour(juce::Label::textColourId).getARGB(), 0xff112233u);
        EXPECT_EQ(box->findColour(juce::Label::backgroundColourId).getARGB(), c.labelBackground);
        EXPECT_EQ(box->findColour(juce::Label::outlineColourId).getARGB(), 0x40aabbccu);
        EXPECT_EQ(box->findColour(juce::TextEditor::textColourId).getARGB(), 0xff112233u);
        EXPECT_EQ(box->findColour(juce::TextEditor::backgroundColourId).getARGB(), c.editorBackground);
        EXPECT_EQ(box->findColour(juce::TextEditor::outlineColourId).getARGB(), 0x40aabbccu);
    }
}

TEST_F(LookAndFeelTest, ValueBoxFontIsTheTextBoxHeightCentred)
{
    for (int height : {20, 33})
    {
        juce::Slider slider;
        slider.setTextBoxStyle(juce::Slider::TextBoxBelow, false, 60, height);
        std::unique_ptr<juce::Label> box(lookAndFeel.createSliderTextBox(slider));

        EXPECT_EQ(box->getFont().getHeight(), (float)height);
        EXPECT_EQ(box->getFont().getTypefaceName(), "FuturaTf");
        EXPECT_EQ(box->getJustificationType(), juce::Justification::centred);
        EXPECT_TRUE(box->getText().isEmpty());
    }
}

TEST_F(LookAndFeelTest, MouseWheelOverAValueBoxLeavesItsSliderAlone)
{
    juce::Slider slider;
    slider.setLookAndFeel(&lookAndFeel);
    slider.setSliderStyle(juce::Slider::RotaryVerticalDrag);
    slider.setRange(0.0, 1.0);
    slider.setValue(0.5);
    slider.setTextBoxStyle(juce::Slider::TextBoxBelow, false, 60, 20);
    slider.setSize(80, 100);

    juce::Label* valueBox = nullptr;
    for (auto* child : slider.getChildren())
        if (auto* label = dynamic_cast<juce::Label*>(child))
            valueBox = label;
    ASSERT_NE(dynamic_cast<TarnwickSkewtideLookAndFeel::SliderLabelComp*>(valueBox), nullptr);

    auto wheelOver = [](juce::Component& target, juce::Time when)
    {
        return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {5.0f, 5.0f}, {}, 0.0f,
                                0.0f, 0.0f, 0.0f, 0.0f, &target, &target, when, {5.0f, 5.0f}, when, 0, false);
    };
    const juce::MouseWheelDetails wheel{0.0f, 0.5f, false, false, false};
    const auto now = juce::Time::getCurrentTime();

    valueBox->mouseWheelMove(wheelOver(*valueBox, now), wheel);
    EXPECT_EQ(slider.getValue(), 0.5);

    // The same wheel over the knob itself does turn it.
    slider.mouseWheelMove(wheelOver(slider, now + juce::RelativeTime::seconds(1.0)), wheel);
    EXPECT_NE(slider.getValue(), 0.5);

    slider.setLookAndFeel(nullptr);
}

TEST_F(LookAndFeelTest, ButtonBaseColourChangesSaturationWithFocusAndContrastsWhilePressed)
{
    const juce::Colour colour(0xff8080c0u);
    const auto unfocused = computeButtonBaseColour(colour, false, false);
    const auto focused = computeButtonBaseColour(colour, true, false);

    EXPECT_NEAR(unfocused.getSaturation(), colour.getSaturation() * 0.9f, 0.01f);
    EXPECT_NEAR(focused.getSaturation(), colour.getSaturation() * 1.3f, 0.01f);
    EXPECT_EQ(computeButtonBaseColour(colour, false, true), unfocused.contrasting(0.2f));
    EXPECT_EQ(computeButtonBaseColour(colour, true, true), focused.contrasting(0.2f));
}

TEST_F(LookAndFeelTest, ComboBoxDrawsOutlineButtonAndArrowsOnlyWhenEnabled)
{
    juce::ComboBox box;
    box.setSize(60, 20);
    box.setColour(juce::ComboBox::backgroundColourId, juce::Colour(0xff000000u));
    box.setColour(juce::ComboBox::outlineColourId, juce::Colour(0xff00ff00u));
    box.setColour(juce::ComboBox::arrowColourId, juce::Colour(0xffff0000u));
    box.setColour(juce::ComboBox::buttonColourId, juce::Colour(0xff8080ffu));

    // The button is 20 by 20 at x = 40: the upward arrow has its tip at (50, 5) and its base
    // from (46, 9) to (54, 9); the downward arrow its base from (46, 11) to (54, 11) and its
    // tip at (50, 15). Pixels wholly inside and wholly outside them:
    const juce::Point<int> inside[] = {{49, 6},  {50, 6},  {47, 8},  {49, 8}, {52, 8},
                                       {47, 11}, {52, 11}, {49, 13}, {50, 13}};
    const juce::Point<int> outside[] = {{49, 4},  {50, 4},  {45, 8},  {54, 8},  {49, 9},
                                        {50, 10}, {45, 11}, {54, 11}, {49, 15}, {50, 15}};
    const uint32 arrow = 0xffff0000;

    auto paint = [&](juce::Graphics& g) { lookAndFeel.drawComboBox(g, 60, 20, false, 40, 0, 20, 20, box); };
    const auto enabled = drawInto(60, 20, paint);

    for (const auto& p : inside)
        EXPECT_EQ(argbAt(enabled, p.x, p.y), arrow) << p.toString();
    for (const auto& p : outside)
        EXPECT_NE(argbAt(enabled, p.x, p.y), arrow) << p.toString();

    EXPECT_EQ(argbAt(enabled, 10, 0), 0xff00ff00u);
    EXPECT_EQ(argbAt(enabled, 0, 10), 0xff00ff00u);
    EXPECT_EQ(argbAt(enabled, 10, 19), 0xff00ff00u);
    EXPECT_EQ(argbAt(enabled, 10, 10), 0xff000000u);

    box.setEnabled(false);
    const auto disabled = drawInto(60, 20, paint);

    for (const auto& p : inside)
        EXPECT_NE(argbAt(disabled, p.x, p.y), arrow) << p.toString();

    // The same outline, and the button undimmed.
    EXPECT_EQ(argbAt(disabled, 10, 0), 0xff00ff00u);
    const auto enabledButton = enabled.getPixelAt(50, 10);
    const auto disabledButton = disabled.getPixelAt(50, 10);
    EXPECT_EQ(disabledButton.getAlpha(), 0xff);
    EXPECT_NEAR(disabledButton.getRed(), enabledButton.getRed(), 3);
    EXPECT_NEAR(disabledButton.getGreen(), enabledButton.getGreen(), 3);
    EXPECT_NEAR(disabledButton.getBlue(), enabledButton.getBlue(), 3);
}

// A label being edited is drawn in tests/editor/window/LabelEditingLookTest.cpp: its text editor
// takes the keyboard focus, which only a component on screen can have.
TEST_F(DefaultLookAndFeelTest, LabelDrawsItsTextAtFullStrengthAlsoWhenDisabled)
{
    const uint32 background = 0xffffffff, text = 0xffff0000, outline = 0xff00ff00;

    juce::Label label("caption", "Hg");
    label.setSize(80, 40);
    label.setFont(TarnwickSkewtideLookAndFeel::makeFont(30.0f));
    label.setColour(juce::Label::backgroundColourId, juce::Colour(background));
    label.setColour(juce::Label::textColourId, juce::Colour(text));
    label.setColour(juce::Label::outlineColourId, juce::Colour(outline));

    auto paint = [&]()
    { return drawInto(80, 40, [&](juce::Graphics& g) { lookAndFeel.drawLabel(g, label); }); };

    const auto shown = paint();
    EXPECT_GT(countPixels(shown, text), 20);
    EXPECT_EQ(row(shown, 0, {{{outline, 'o'}}}), std::string(80, 'o'));
    EXPECT_EQ(argbAt(shown, 2, 20), background);

    // Disabled: not dimmed.
    label.setEnabled(false);
    const auto disabled = paint();
    EXPECT_GT(countPixels(disabled, text), 20);
    EXPECT_EQ(argbAt(disabled, 40, 0), outline);
}

TEST_F(LookAndFeelTest, LinearSlidersDrawTheirTrackFillAndThumbRectangles)
{
    const ColourKey key{{{0xff101010, 'b'}, {0xff2020f0, 't'}, {0xff20f020, 'f'}, {0xfff02020, 'm'}}};

    juce::Slider slider;
    slider.setColour(juce::Slider::backgroundColourId, juce::Colour(0xff101010u));
    slider.setColour(juce::Slider::trackColourId, juce::Colour(0xff2020f0u));
    slider.setColour(juce::Slider::rotarySliderFillColourId, juce::Colour(0xff20f020u));
    slider.setColour(juce::Slider::thumbColourId, juce::Colour(0xfff02020u));
    slider.setColour(juce::Slider::textBoxTextColourId, juce::Colour(0xff000000u));

    auto draw =
        [&](juce::Slider::SliderStyle style, int imageW, int imageH, int x, int width, int height, float pos)
    {
        slider.setSliderStyle(style);
        return drawInto(
            imageW, imageH,
            [&](juce::Graphics& g)
            { lookAndFeel.drawLinearSlider(g, x, 0, width, height, pos, 0.0f, 0.0f, style, slider); });
    };

    // Horizontal at x = 10, position 50.7: fill 10..49, thumb 46..51 (its left edge at pos - x + 6).
    const auto horizontal = draw(juce::Slider::LinearHorizontal, 100, 10, 10, 80, 10, 50.7f);
    EXPECT_EQ(row(horizontal, 5, key), runs({{'b', 10}, {'f', 36}, {'m', 6}, {'t', 38}, {'b', 10}}));

    // Vertical, 20 wide at x = 0: a 12-pixel track from x = 4, filled from the top down to
    // the position 40.3, the thumb 6 high from 46.
    const auto vertical = draw(juce::Slider::LinearVertical, 20, 100, 0, 20, 100, 40.3f);
    EXPECT_EQ(row(vertical, 70, key), runs({{'b', 4}, {'t', 12}, {'b', 4}}));
    EXPECT_EQ(column(vertical, 10, key), runs({{'f', 40}, {'t', 6}, {'m', 6}, {'t', 48}}));

    // Bar at x = 10 to 50.7: the thumb colour inside a half-alpha outline from 10 to 49.
    const auto bar = draw(juce::Slider::LinearBar, 100, 10, 10, 80, 10, 50.7f);
    EXPECT_EQ(row(bar, 5, key), runs({{'b', 10}, {'?', 1}, {'m', 38}, {'?', 1}, {'b', 50}}));
    EXPECT_EQ(row(bar, 0, key), runs({{'b', 10}, {'?', 40}, {'b', 50}}));

    // Vertical bar: the background and a 4-pixel vertical track, no bar.
    const auto verticalBar = draw(juce::Slider::LinearBarVertical, 20, 100, 0, 20, 100, 40.0f);
    EXPECT_EQ(row(verticalBar, 70, key), runs({{'b', 8}, {'t', 4}, {'b', 8}}));
    EXPECT_EQ(column(verticalBar, 10, key), std::string(100, 't'));
}

TEST_F(LookAndFeelTest, DisabledTwoValueSliderDimsItsTrackAndPointers)
{
    juce::Slider slider;
    slider.setSliderStyle(juce::Slider::TwoValueHorizontal);
    slider.setColour(juce::Slider::backgroundColourId, juce::Colours::transparentBlack);
    slider.setColour(juce::Slider::trackColourId, juce::Colour(0xff0000ffu));
    slider.setColour(juce::Slider::thumbColourId, juce::Colours::white);

    // 100 by 40: track rows 24..31; the minimum pointer spans (20, 20), (13, 36), (20, 36).
    auto paint = [&](juce::Graphics& g)
    {
        lookAndFeel.drawLinearSlider(g, 0, 0, 100, 40, 40.0f, 20.0f, 60.0f, juce::Slider::TwoValueHorizontal,
                                     slider);
    };

    struct Expectation
    {
        bool enabled;
        int trackAlpha, fillAlpha;
        double outlineEdgeAlpha; // 0.15 of a pixel covered by the black outline
    };
    for (const auto& e :
         {Expectation{true, 255, 179, 0.15 * 0.7 * 255}, Expectation{false, 76, 89, 0.15 * 0.35 * 255}})
    {
        slider.setEnabled(e.enabled);
        const auto image = drawInto(100, 40, paint);

        EXPECT_EQ(argbAt(image, 80, 28),
                  juce::Colour(0xff0000ffu).withAlpha((juce::uint8)e.trackAlpha).getARGB());
        EXPECT_EQ(argbAt(image, 80, 23), 0u);
        const auto fill = image.getPixelAt(17, 33);
        EXPECT_EQ(fill.getAlpha(), e.fillAlpha) << "enabled " << e.enabled;
        EXPECT_GE(fill.getRed(), 250); // white, less the image's premultiplied rounding
        EXPECT_NEAR(image.getPixelAt(20, 33).getAlpha(), e.outlineEdgeAlpha, 4.0) << "enabled " << e.enabled;
        EXPECT_EQ(image.getPixelAt(20, 33).getRed(), 0);
    }
}

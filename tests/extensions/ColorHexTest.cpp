/*
 * Checks the conversion between stored hex text and colours in both directions, and a few small
 * widget helpers. The reading tests give text to colorFromHex and look at the components or the
 * fallback, the writing test calls toHex, and the round trip joins the two. The helper tests look
 * at the state seen during and after a call, or left on a plain widget.
 */
#include "extensions/ColorHex.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "extensions/ViewHelpers.h"
#include "extensions/WithoutAnimation.h"

namespace quillet {
namespace {

struct ReadCase {
    const char* text;
    std::optional<std::array<int, 3>> rgb255;  // none: unreadable
    // Printed on a failure to tell which row it was, as the rows share the checks of one loop.
    const char* why;
};

TEST(ColorHexTest, ReadsStoredColoursLikeTheStringScanner) {
    const ReadCase cases[] = {
        {"#007AFF", std::array{0, 122, 255}, "plain"},
        {" #007aff \n", std::array{0, 122, 255}, "blanks around, lower case"},
        {"FF0000", std::array{255, 0, 0}, "without #"},
        {"#80FF0000", std::array{255, 0, 0}, "alpha pair in front is ignored"},
        {"##00#FF00", std::array{0, 255, 0}, "every # is removed"},
        {"0x0000FF", std::array{0, 0, 255}, "hexadecimal prefix"},
        {"#00FF00zz", std::array{0, 255, 0}, "stops at the first non-digit"},
        {"#112233445566", std::array{0x44, 0x55, 0x66}, "many digits keep their last six"},
        {"#123456789ABCDEF0123456", std::array{255, 255, 255}, "more than a 64-bit number saturates"},
        {"#", std::nullopt, "# alone"},
        {"", std::nullopt, "empty"},
        {"zz0000", std::nullopt, "no leading digit"},
    };
    for (const auto& c : cases) {
        const auto colour = colorFromHex(QString::fromUtf8(c.text));
        // Stops the test on a mismatch, so the components below are read only when both sides hold
        // a value.
        ASSERT_EQ(colour.has_value(), c.rgb255.has_value()) << c.why;
        if (!colour) continue;
        EXPECT_EQ(colour->red(), (*c.rgb255)[0]) << c.why;
        EXPECT_EQ(colour->green(), (*c.rgb255)[1]) << c.why;
        EXPECT_EQ(colour->blue(), (*c.rgb255)[2]) << c.why;
        EXPECT_EQ(colour->alpha(), 255) << c.why;
    }
}

TEST(ColorHexTest, ThreeDigitsAreANumberNotAShorthand) {
    // Read as the number 0x000FFF: red 0x00, green 0x0F (15), blue 0xFF. As a shorthand it would
    // be white.
    const auto colour = colorFromHex(u"FFF");
    ASSERT_TRUE(colour);
    EXPECT_FLOAT_EQ(colour->redF(), 0.0f);
    EXPECT_NEAR(colour->greenF(), 15.0 / 255.0, 1e-4);
    EXPECT_FLOAT_EQ(colour->blueF(), 1.0f);
}

TEST(ColorHexTest, UnreadableTextTakesTheCallersFallback) {
    EXPECT_EQ(colorFromHex(u"#", QColor(Qt::white)), QColor(Qt::white));
    // Black is the number 0, which must count as a colour and not as unreadable text.
    EXPECT_EQ(colorFromHex(u"#000000", QColor(Qt::white)), QColor(Qt::black));
}

TEST(ColorHexTest, WritesTruncatedUpperCaseComponents) {
    // 0.5 × 255 is 127.5, cut to 127 (7F); rounding would give 80.
    EXPECT_EQ(toHex(QColor::fromRgbF(0.5f, 0.5f, 0.5f)), QStringLiteral("#7F7F7F"));
    EXPECT_EQ(toHex(Qt::white), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(toHex(Qt::black), QStringLiteral("#000000"));
    EXPECT_EQ(toHex(QColor::fromHsvF(0.0f, 1.0f, 1.0f)), QStringLiteral("#FF0000"));
    EXPECT_EQ(toHex(QColor()), std::nullopt);
}

TEST(ColorHexTest, EveryPaletteColourSurvivesARoundTrip) {
    for (const char* stored : {"#007AFF", "#28CD41", "#5AC8FA", "#8E8E93", "#FF2D55", "#FFCC00",
                               "#AF52DE", "#FF9500", "#7F7F7F", "#010101", "#FEFEFE"}) {
        // As toHex truncates, a component that came back slightly below its whole value would be
        // written one lower, 7F as 7E.
        const auto colour = colorFromHex(QString::fromLatin1(stored));
        ASSERT_TRUE(colour) << stored;
        EXPECT_EQ(toHex(*colour), QString::fromLatin1(stored));
    }
}

TEST(ViewHelpersTest, WithoutAnimationRunsTheBodyWithAnimationsOffAndReturnsItsValue) {
    EXPECT_FALSE(animationsDisabled());
    // The body gives 7 only if it sees animations off, so one value shows both that state and the
    // returned result.
    const int value = withoutAnimation([] { return animationsDisabled() ? 7 : 0; });
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(animationsDisabled());
}

TEST(ViewHelpersTest, PointingHandAndIconOnlyHelp) {
    QWidget view;
    pointingHandCursor(&view);
    EXPECT_EQ(view.cursor().shape(), Qt::PointingHandCursor);
    iconOnlyHelp(&view, QStringLiteral("Close"));
    EXPECT_EQ(view.toolTip(), QStringLiteral("Close"));
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Close"));
}

}  // namespace
}  // namespace quillet

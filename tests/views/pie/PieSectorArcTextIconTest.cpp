#include "views/pie/PieSectorArcTextIcon.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace quillet {
namespace {

using std::numbers::pi;

// Every character 0.6 of the font size wide: lengths scale exactly.
const PieSectorArcTextIcon::Measure evenWidths = [](const QString&, double size) { return 0.6 * size; };

PieSectorArcTextIcon icon(QString text, double mid, double span, double radius, double base = 12) {
    return {std::move(text), {0, 0}, mid - span / 2, mid + span / 2, radius, base, Qt::white};
}

TEST(PieSectorArcTextIconTest, ATextThatFitsKeepsItsBaseSize) {
    // One radian keeps 0.08 free at each end: 84 points of arc at radius 100.
    const auto placement = icon(QStringLiteral("Mail"), -pi / 2, 1, 100).arcGlyphs(evenWidths);
    EXPECT_DOUBLE_EQ(placement.fontSize, 12);
    ASSERT_EQ(placement.glyphs.size(), 4u);
}

TEST(PieSectorArcTextIconTest, ATextTwiceTooLongShrinksToAboutHalfWithTheSystemFont) {
    const auto measure = PieSectorArcTextIcon::fontMeasure();
    const auto chars = PieSectorArcTextIcon::characters(QStringLiteral("Terminal"));
    const double atBase = PieSectorArcTextIcon::glyphAdvances(chars, 20, measure).total;
    ASSERT_GT(atBase, 0);
    // A 2-radian sector keeps 0.12 free at each end.
    const double radius = atBase / 2 / (2 - 0.24);
    const auto text = icon(QStringLiteral("Terminal"), -pi / 2, 2, radius, 20);
    const auto layout = text.computeLayout(chars, atBase / 2, measure);
    EXPECT_NEAR(layout.fontSize, 10, 0.6);
    EXPECT_LE(layout.totalLength, atBase / 2 + 0.01);
    EXPECT_NEAR(text.arcGlyphs(measure).fontSize, layout.fontSize, 1e-9);
}

TEST(PieSectorArcTextIconTest, NeverShrinksBelowTheMinimumAndIsThenLongerThanTheArc) {
    const auto text = icon(QStringLiteral("A very long title indeed"), -pi / 2, 0.3, 40);
    const auto placement = text.arcGlyphs(evenWidths);
    EXPECT_DOUBLE_EQ(placement.fontSize, 7);
    EXPECT_EQ(placement.glyphs.size(), 24u);
    // An inverted sector still lays out against at least one point of arc.
    EXPECT_DOUBLE_EQ(icon(QStringLiteral("AB"), 0, -1, 100).arcGlyphs(evenWidths).fontSize, 7);
}

TEST(PieSectorArcTextIconTest, DrawsNothingWithoutRadiusOrVisibleCharacters) {
    EXPECT_TRUE(icon(QStringLiteral("Mail"), -pi / 2, 1, 0).arcGlyphs(evenWidths).glyphs.empty());
    EXPECT_TRUE(icon(QStringLiteral("Mail"), -pi / 2, 1, -5).arcGlyphs(evenWidths).glyphs.empty());
    EXPECT_TRUE(icon(QStringLiteral(" \n\t "), -pi / 2, 1, 100).arcGlyphs(evenWidths).glyphs.empty());
    // Angles no turn can reach leave no place for the text either.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(icon(QStringLiteral("Mail"), inf, 1, 100).arcGlyphs(evenWidths).glyphs.empty());
    // Measuring nothing against no arc divides by nothing.
    const auto none = icon(QString(), -pi / 2, 1, 100).computeLayout({}, 0, evenWidths);
    EXPECT_DOUBLE_EQ(none.fontSize, 12);
    EXPECT_EQ(none.totalLength, 0);
    const auto zeroWidths = [](const QString&, double) { return 0.0; };
    EXPECT_DOUBLE_EQ(icon(QStringLiteral("ab"), -pi / 2, 1, 100).computeLayout({QStringLiteral("a")}, -1, zeroWidths).fontSize, 12);
    // Nothing reaches the canvas.
    QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    const QImage blank = canvas;
    QPainter painter(&canvas);
    PieSectorArcTextIcon{QStringLiteral("Mail"), {20, 20}, -pi, 0, 0, 12, Qt::white}.paint(painter);
    PieSectorArcTextIcon{QString(), {20, 20}, -pi, 0, 15, 12, Qt::white}.paint(painter);
    painter.end();
    EXPECT_EQ(canvas, blank);
    const auto trimmed = icon(QStringLiteral("  ok \n"), -pi / 2, 1, 100).arcGlyphs(evenWidths);
    ASSERT_EQ(trimmed.glyphs.size(), 2u);
    EXPECT_EQ(trimmed.glyphs[0].character, QStringLiteral("o"));
}

TEST(PieSectorArcTextIconTest, ReadsLeftToRightAboveAndBelowTheCentre) {
    struct Case {
        double mid;
        double extraTurn;
    };
    // Below the centre the glyph tops face inward, elsewhere outward; a
    // sector straight to the right takes the upper rule.
    for (const Case c : {Case{pi / 2, -pi / 2}, Case{-pi / 2, pi / 2}, Case{0, pi / 2}}) {
        SCOPED_TRACE(c.mid);
        const auto placement = icon(QStringLiteral("abc"), c.mid, 1, 100).arcGlyphs(evenWidths);
        ASSERT_EQ(placement.glyphs.size(), 3u);
        const auto& first = placement.glyphs.front();
        const auto& last = placement.glyphs.back();
        if (c.mid != 0) {
            EXPECT_LT(first.center.x(), last.center.x());
        } else {
            EXPECT_LT(first.center.y(), last.center.y());
        }
        const double theta = std::atan2(first.center.y(), first.center.x());
        EXPECT_NEAR(first.rotation, theta + c.extraTurn, 1e-9);
        // Centred on the middle angle: three glyphs 7.2 wide with 0.24 of
        // tracking after the first two put the middle one 0.12 past it.
        const QPointF middle = placement.glyphs[1].center;
        const double direction = c.mid > 0 ? -1 : 1;
        EXPECT_NEAR(std::atan2(middle.y(), middle.x()), c.mid + direction * 0.0012, 1e-9);
    }
}

TEST(PieSectorArcTextIconTest, TrackingFollowsEveryCharacterButTheLast) {
    const auto one = PieSectorArcTextIcon::glyphAdvances({QStringLiteral("A")}, 10, evenWidths);
    EXPECT_DOUBLE_EQ(one.total, 6);
    const auto three = PieSectorArcTextIcon::glyphAdvances(
        {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 10, evenWidths);
    EXPECT_DOUBLE_EQ(three.total, 18 + 2 * 0.2);
    // A character is what the reader sees, not a UTF-16 unit.
    EXPECT_EQ(PieSectorArcTextIcon::characters(QStringLiteral("e\u0301\U0001F600")).size(), 2u);
}

}  // namespace
}  // namespace quillet

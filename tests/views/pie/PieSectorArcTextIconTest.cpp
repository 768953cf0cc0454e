#include "views/pie/PieSectorArcTextIcon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include "views/design/DS.h"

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

// Texts in the scripts the letter-by-letter arc was made for keep it: their
// letters stand apart and read in the order they are stored.
TEST(PieSectorArcTextIconTest, LatinGreekCyrillicAndCjkTextsStayLetterByLetter) {
    for (const char* text : {"Quill", "Привет", "Γειά", "你好", "こんにちは", "한국어", "Mail 2 😀"}) {
        SCOPED_TRACE(text);
        const QString word = QString::fromUtf8(text);
        EXPECT_FALSE(PieSectorArcTextIcon::isShapedAsAWhole(word));
        const auto placement = icon(word, -pi / 2, 2, 120).arcGlyphs(PieSectorArcTextIcon::fontMeasure());
        EXPECT_FALSE(placement.shaped);
        EXPECT_EQ(placement.glyphs.size(), PieSectorArcTextIcon::characters(word).size());
    }
}

TEST(PieSectorArcTextIconTest, QuillIsPlacedLetterByLetterAsBefore) {
    // Each letter measured alone in the semibold system face at 12 points,
    // 0.24 of tracking after each but the last (its centre is half its
    // advance, tracking included, past the advances before it), the whole
    // centred on the middle angle; above the centre it runs clockwise with
    // the tops outward, below it against the angles with the tops inward.
    const QFontMetricsF metrics(DS::systemFont(12, QFont::DemiBold));
    const QString letters = QStringLiteral("Quill");
    std::vector<double> centres;
    double length = 0;
    for (int i = 0; i < letters.size(); ++i) {
        const double advance = metrics.horizontalAdvance(letters.mid(i, 1)) + (i + 1 < letters.size() ? 0.24 : 0);
        centres.push_back(length + advance / 2);
        length += advance;
    }
    const double radius = 110;
    for (const double mid : {-pi / 2, pi / 2, 0.0}) {
        SCOPED_TRACE(mid);
        // 1.2 radians keep 0.096 free at each end: some 111 points, ample.
        const auto placement = icon(letters, mid, 1.2, radius).arcGlyphs(PieSectorArcTextIcon::fontMeasure());
        EXPECT_DOUBLE_EQ(placement.fontSize, 12);
        ASSERT_EQ(placement.glyphs.size(), 5u);
        const double direction = std::sin(mid) > 0 ? -1 : 1;
        const double start = mid - direction * length / radius / 2;
        for (int i = 0; i < 5; ++i) {
            const auto& glyph = placement.glyphs[i];
            const double theta = start + direction * centres[i] / radius;
            EXPECT_EQ(glyph.character, letters.mid(i, 1));
            EXPECT_NEAR(glyph.center.x(), radius * std::cos(theta), 1e-9);
            EXPECT_NEAR(glyph.center.y(), radius * std::sin(theta), 1e-9);
            EXPECT_NEAR(glyph.rotation, theta + direction * pi / 2, 1e-9);
        }
    }
}

// Whether some installed font holds every character of `text`.
bool aFontHolds(const QString& text, QFontDatabase::WritingSystem system) {
    const QList<uint> characters = text.toUcs4();
    const QStringList families = QFontDatabase::families(system);
    return std::any_of(families.begin(), families.end(), [&](const QString& family) {
        const QRawFont font = QRawFont::fromFont(QFont(family));
        return std::all_of(characters.begin(), characters.end(),
                           [&](uint c) { return font.supportsCharacter(char32_t(c)); });
    });
}

// Words whose letters join or change shape with their neighbours are laid
// along the arc as written: the glyphs the text layout shapes for the whole
// word, from one font, at their shaped places, and read from the reader's
// start, the right end for Arabic and Urdu.
TEST(PieSectorArcTextIconTest, JoiningScriptsAreShapedAsAWholeInReadingOrder) {
    struct Case {
        const char* text;
        QFontDatabase::WritingSystem system;
        bool rightToLeft;
    };
    const Case cases[] = {
        {"مرحبا", QFontDatabase::Arabic, true},
        {"نہیں", QFontDatabase::Arabic, true},
        {"शुक्रिया", QFontDatabase::Devanagari, false},
        {"নমস্কার", QFontDatabase::Bengali, false},
    };
    for (const Case& c : cases)
        if (!aFontHolds(QString::fromUtf8(c.text), c.system))
            GTEST_SKIP() << "no installed font holds all the letters of " << c.text
                         << " (scripts/setup installs fonts-noto-core)";
    for (const Case& c : cases) {
        const QString word = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(PieSectorArcTextIcon::isShapedAsAWhole(word));
        EXPECT_TRUE(PieSectorArcTextIcon::isShapedAsAWhole(QStringLiteral("Go ") + word));
        for (const double mid : {-pi / 2, pi / 2}) {
            SCOPED_TRACE(mid);
            const auto placement = icon(word, mid, 1.2, 110, 14).arcGlyphs(PieSectorArcTextIcon::fontMeasure());
            EXPECT_TRUE(placement.glyphs.empty());
            ASSERT_TRUE(placement.shaped);
            const auto& glyphs = placement.shaped->glyphs;
            ASSERT_FALSE(glyphs.empty());

            // One run: the word as the text layout shapes it at that size.
            QTextLayout layout(word, PieSectorArcTextIcon::font(placement.fontSize));
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            ASSERT_EQ(runs.size(), 1);
            const QList<quint32> indexes = runs.front().glyphIndexes();
            const QList<QPointF> positions = runs.front().positions();
            ASSERT_EQ(glyphs.size(), std::size_t(indexes.size()));
            for (std::size_t i = 0; i < glyphs.size(); ++i) {
                EXPECT_EQ(glyphs[i].font, runs.front().rawFont());
                EXPECT_EQ(glyphs[i].index, indexes[i]) << i;
                EXPECT_NEAR(glyphs[i].position.x(), positions[i].x(), 1e-6) << i;
            }
            // Shaped, not the letters' own glyphs put side by side.
            const QList<quint32> own = runs.front().rawFont().glyphIndexesForString(word);
            EXPECT_NE(indexes, own);

            // The reader's start, the logical first letter, is at the right
            // end on screen for a text written from right to left.
            const auto& bend = placement.bend;
            const auto screenX = [&](int cursor) { return bend.map({line.cursorToX(cursor), bend.middle}).x(); };
            double previous = screenX(0);
            for (int cursor = 1; cursor <= word.size(); ++cursor) {
                if (!layout.isValidCursorPosition(cursor)) continue;
                const double x = screenX(cursor);
                if (c.rightToLeft) EXPECT_LT(x, previous) << cursor;
                else EXPECT_GT(x, previous) << cursor;
                previous = x;
            }
            // The shaped line runs from the arc's one end to its other.
            const double ends[] = {line.cursorToX(0), line.cursorToX(int(word.size()))};
            EXPECT_NEAR(std::min(ends[0], ends[1]), 0, 0.5);
            EXPECT_NEAR(std::max(ends[0], ends[1]), placement.shaped->width, 0.5);
            // Centred on the middle angle, which lies 0.096 in from each end.
            EXPECT_NEAR((bend.angleAt(0) + bend.angleAt(placement.shaped->width)) / 2, mid, 1e-9);
        }
    }
}

TEST(PieSectorArcTextIconTest, AShapedTextShrinksToFitLikeALetterByLetterOne) {
    const QString word = QString::fromUtf8("مرحبا بكم في كل مكان");
    const double fitted = PieSectorArcTextIcon::shapeLine(word, 14).width;
    ASSERT_GT(fitted, 0);
    // Half the arc the text takes at 14 points: it is set at about 7.
    const double radius = fitted / 2 / (1 - 0.16);
    const auto placement = icon(word, -pi / 2, 1, radius, 14).arcGlyphs(PieSectorArcTextIcon::fontMeasure());
    ASSERT_TRUE(placement.shaped);
    EXPECT_NEAR(placement.fontSize, 7, 0.5);
    EXPECT_GE(placement.fontSize, 7);
    // The same text fits at its base size on twice that arc.
    const auto roomy = icon(word, -pi / 2, 2, fitted / (2 - 0.24) + 1, 14).arcGlyphs(PieSectorArcTextIcon::fontMeasure());
    EXPECT_DOUBLE_EQ(roomy.fontSize, 14);
}

}  // namespace
}  // namespace quillet

/*
 * Checks how one sector of the pie looks and how its pictures are kept and reused. The widget
 * tests build a view from a common set of fields and read pixels from a grab; the hover animation
 * stays put until a test advances the fake scheduler. One test compares such a grab with the same
 * sector painted directly. The last group works on the picture cache alone, where fields,
 * environment, hover amount and palette decide which picture is returned.
 */
#include "views/pie/PieSegmentView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <gtest/gtest.h>

#include "platform/fake/FakeScheduler.h"
#include "support/DefaultSansFont.h"
#include "views/pie/PieSegmentPictureCache.h"

namespace quillet {
namespace {

using std::numbers::pi;

// Every view made in a test runs on the one scheduler held here, so advancing it moves them all.
// Tests change a copy of the common fields and leave the rest at the values below.
class PieSegmentViewTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeScheduler> scheduler = std::make_shared<FakeScheduler>();

    // The upper-right sector of a ring of radius 150 with a 76-point hole, a
    // red item and the paw halfway in, which puts it in the hole; its leg
    // lies about 60 points from the centre.
    static PieSegmentView::Fields fields() {
        PieSegmentView::Fields f;
        f.item.icon = QStringLiteral("");
        f.item.action = MenuAction::openURL(QStringLiteral("https://example.org"));
        f.item.color = QStringLiteral("#FF0000");
        f.startAngle = -pi / 2;
        f.endAngle = 0;
        f.appearance.radius = 150;
        f.appearance.innerRadius = 76;
        f.appearance.iconSize = 30;
        f.appearance.pawDecorationEnabled = true;
        f.appearance.pawRadialInset = 0.5;
        f.appearance.shortcutDigitOpacity = 1;
        f.layer = PieSegmentView::Layer::content;
        return f;
    }

    std::unique_ptr<PieSegmentView> make(PieSegmentView::Fields f) {
        auto view = std::make_unique<PieSegmentView>(std::move(f), scheduler);
        // The frame must belong to the same radius as the fields, 150, or the distances sampled
        // from its centre would miss the ring.
        view->setGeometry(PieSegmentView::frameFor({0, 0}, 150));
        return view;
    }

    // Turns a polar place into a pixel: y grows downwards, so -pi / 2 is twelve o'clock. The
    // widget is grabbed anew for each call, so the colour is that of its state at that moment.
    static QColor at(PieSegmentView& view, double angle, double distance) {
        const QPointF c = QRectF(view.rect()).center();
        const QPointF p(c.x() + distance * std::cos(angle), c.y() + distance * std::sin(angle));
        return view.grab().toImage().pixelColor(p.toPoint());
    }
};

TEST_F(PieSegmentViewTest, LayersSplitTheBodyFromTheContent) {
    // A spot of the body away from the icon, badge and outline.
    const double angle = -pi / 2 + 0.3, distance = 140;
    auto content = make(fields());
    EXPECT_EQ(at(*content, angle, distance).alpha(), 0);
    auto f = fields();
    f.layer = PieSegmentView::Layer::glass;
    auto glass = make(f);
    const QColor body = at(*glass, angle, distance);
    EXPECT_GT(body.alpha(), 0);
    EXPECT_GT(body.red(), body.blue());
    // The content adds nothing at this spot, as its zero alpha above shows, so both layers
    // together must give exactly the body's colour.
    f.layer = PieSegmentView::Layer::all;
    EXPECT_EQ(at(*make(f), angle, distance), body);
}

TEST_F(PieSegmentViewTest, DisabledLookFollowsTheActionUnlessForced) {
    auto f = fields();
    // With appearsDisabled left unset the action decides; once set, it wins in both directions.
    EXPECT_FALSE(PieSegmentView::isDisabled(f));
    f.item.action = MenuAction::unassigned();
    EXPECT_TRUE(PieSegmentView::isDisabled(f));
    f.appearsDisabled = false;
    EXPECT_FALSE(PieSegmentView::isDisabled(f));
    f.item.action = MenuAction::launchApp(QStringLiteral("org.example.App"));
    f.appearsDisabled = true;
    EXPECT_TRUE(PieSegmentView::isDisabled(f));
}

TEST_F(PieSegmentViewTest, HoverSpringsAndShowsThePaw) {
    auto view = make(fields());
    const double mid = -pi / 4;
    // This spot lies in the 76-point hole, where the content layer is blank at rest, so ink found
    // here later is the paw.
    EXPECT_EQ(at(*view, mid, 60).alpha(), 0);

    auto hovered = fields();
    hovered.isHovered = true;
    view->setFields(hovered);
    // Setting the fields only starts the spring; nothing has moved while the clock stands still.
    EXPECT_EQ(view->hoverAmount(), 0);
    double peak = 0;
    // Steps of 0.01 over 0.6 seconds are fine enough to catch the overshoot past 1, which one long
    // step would jump over.
    for (int i = 0; i < 60; ++i) {
        scheduler->advance(0.01);
        peak = std::max(peak, view->hoverAmount());
    }
    EXPECT_GT(peak, 1.0);
    // After a further second the spring must rest at exactly 1, not merely near it.
    scheduler->advance(1);
    EXPECT_EQ(view->hoverAmount(), 1);
    const QColor paw = at(*view, mid, 60);
    EXPECT_GT(paw.alpha(), 200);
    EXPECT_LT(paw.red(), 40);

    // With reduced motion the change is immediate.
    view->setEnvironment({false, true});
    view->setFields(fields());
    EXPECT_EQ(view->hoverAmount(), 0);
    EXPECT_EQ(at(*view, mid, 60).alpha(), 0);
}

TEST_F(PieSegmentViewTest, BadgeTakesItsColourOrWhite) {
    auto f = fields();
    f.shortcutLabel = QStringLiteral("W");
    f.appearance.shortcutDigitSizeScale = 0.6;
    // Surrounding blanks, a line break and lower-case letters must not keep the colour from being
    // read.
    f.appearance.shortcutDigitColorHex = QStringLiteral("  #00ff00\n");
    auto view = make(f);
    // The badge's centre: 14.8 along the tangent, 137.79 from the centre.
    const QPointF c = QRectF(view->rect()).center();
    const QImage image = view->grab().toImage();
    int green = 0, other = 0;
    for (int dx = -8; dx <= 8; ++dx) {
        for (int dy = -8; dy <= 8; ++dy) {
            const QColor p = image.pixelColor((c + QPointF(14.8 + dx, -137.79 + dy)).toPoint());
            if (p.alpha() < 100) continue;
            (p.green() > 200 && p.red() < 60 ? green : other)++;
        }
    }
    EXPECT_GT(green, 5);
    f.appearance.shortcutDigitColorHex = QString();
    const QImage white = make(f)->grab().toImage();
    bool sawWhite = false;
    for (int dx = -8; dx <= 8 && !sawWhite; ++dx)
        for (int dy = -8; dy <= 8 && !sawWhite; ++dy) {
            const QColor p = white.pixelColor((c + QPointF(14.8 + dx, -137.79 + dy)).toPoint());
            sawWhite = p.alpha() > 200 && p.red() > 230 && p.green() > 230 && p.blue() > 230;
        }
    EXPECT_TRUE(sawWhite);
}

TEST_F(PieSegmentViewTest, TextIconIsDrawnAlongTheArc) {
    auto f = fields();
    f.item.icon = QStringLiteral("text:MMMM");
    f.item.action = MenuAction::launchApp(QStringLiteral("org.example.App"));
    f.appearance.iconDistance = 0.5;
    f.appearance.pawDecorationEnabled = false;
    auto view = make(f);
    // The middle of the sector at the icon distance: red glyph strokes.
    const QImage image = view->grab().toImage();
    const QPointF c = QRectF(view->rect()).center();
    int red = 0;
    // 113 is the middle of the ring, (76 + 150) / 2, for an icon distance of 0.5. Each step of
    // 0.005 covers about 0.57 of a point, so the samples lie less than a pixel apart.
    for (double a = -pi / 4 - 0.1; a <= -pi / 4 + 0.1; a += 0.005) {
        const QColor p = image.pixelColor((c + QPointF(113 * std::cos(a), 113 * std::sin(a))).toPoint());
        if (p.alpha() > 150 && p.red() > 200 && p.green() < 80) ++red;
    }
    EXPECT_GT(red, 4);
}

// The sizes of the bodies of touching pixels (diagonals included) for which
// `isInk` holds, largest first.
std::vector<int> inkBodies(const QImage& image, bool (*isInk)(QColor)) {
    const int w = image.width(), h = image.height();
    // One mark per pixel, row by row. A pixel is marked when it is pushed, not when it is popped,
    // so two neighbours can't both push it and have it counted twice.
    std::vector<char> seen(std::size_t(w) * h, 0);
    std::vector<int> bodies;
    std::vector<QPoint> stack;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[std::size_t(y0) * w + x0] || !isInk(image.pixelColor(x0, y0))) continue;
            int size = 0;
            seen[std::size_t(y0) * w + x0] = 1;
            stack.push_back({x0, y0});
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                ++size;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx, y = p.y() + dy;
                        // The bounds come first, since only then is the index into seen valid. The
                        // step (0, 0) drops out here because the pixel itself is already marked.
                        if (x < 0 || y < 0 || x >= w || y >= h || seen[std::size_t(y) * w + x]) continue;
                        if (!isInk(image.pixelColor(x, y))) continue;
                        seen[std::size_t(y) * w + x] = 1;
                        stack.push_back({x, y});
                    }
            }
            bodies.push_back(size);
        }
    // Sorting through reverse iterators puts the largest first, which the caller reads as front().
    std::sort(bodies.rbegin(), bodies.rend());
    return bodies;
}

// An Urdu word is drawn joined, as it is written: its letters make one body
// of ink (the dots apart), above the centre and below it alike, also where
// the desktop's font is DejaVu Sans, which lacks two of Urdu's letters.
TEST_F(PieSegmentViewTest, ATextIconInAJoiningScriptIsDrawnAsOneJoinedWord) {
    if (!testing::takesDefaultSans(testing::dejaVuSans) && testing::isInstalled(testing::dejaVuSans))
        testing::rerunThisTest(testing::dejaVuSans);
    const QStringList arabicFamilies = QFontDatabase::families(QFontDatabase::Arabic);
    // The word's second letter, U+06C1, is the probe. With no Arabic family at all the list is
    // empty, none_of is true and the test is skipped.
    if (std::none_of(arabicFamilies.begin(), arabicFamilies.end(), [](const QString& family) {
            return QRawFont::fromFont(QFont(family)).supportsCharacter(char32_t(0x06C1));
        }))
        GTEST_SKIP() << "no installed font holds Urdu's heh goal (scripts/setup installs fonts-noto-core)";
    // One sector is centred up and to the right and one straight down, so that text on the lower
    // half of the ring is covered too.
    for (const auto& [from, to] : {std::pair{-pi / 2, 0.0}, std::pair{pi / 4, 3 * pi / 4}}) {
        SCOPED_TRACE(from);
        auto f = fields();
        f.item.icon = QStringLiteral("text:نہیں");
        f.startAngle = from;
        f.endAngle = to;
        f.appearance.iconDistance = 0.5;
        f.appearance.pawDecorationEnabled = false;
        const QImage image = make(f)->grab().toImage();
        const std::vector<int> bodies =
            inkBodies(image, [](QColor p) { return p.alpha() > 128 && p.red() > 150 && p.green() < 100; });
        ASSERT_FALSE(bodies.empty());
        int ink = 0;
        for (int size : bodies) ink += size;
        EXPECT_GT(ink, 40);
        // Whole numbers keep this exact: with 80 ink pixels the largest body needs at least 60, as
        // 4 × 60 = 3 × 80. The remaining quarter leaves room for the dots.
        EXPECT_GE(4 * bodies.front(), 3 * ink) << bodies.size() << " bodies, the largest " << bodies.front()
                                               << " of " << ink << " pixels";
    }
}

TEST_F(PieSegmentViewTest, ASectorAtAnInfiniteAngleDrawsNothingAndAHugeOneStillDraws) {
    const double inf = std::numeric_limits<double>::infinity();
    auto f = fields();
    f.item.icon = QStringLiteral("text:Mail");
    f.shortcutLabel = QStringLiteral("1");
    f.isHovered = true;
    // Badge, text icon, hover and both layers are switched on, so a blank image shows that none of
    // these parts draws at such angles.
    f.layer = PieSegmentView::Layer::all;
    for (const auto& [from, to] : {std::pair{inf, inf}, std::pair{-inf, 0.0}, std::pair{0.0, std::nan("")}}) {
        f.startAngle = from;
        f.endAngle = to;
        const QImage image = make(f)->grab().toImage();
        bool blank = true;
        for (int y = 0; y < image.height() && blank; ++y)
            for (int x = 0; x < image.width() && blank; ++x) blank = image.pixelColor(x, y).alpha() == 0;
        EXPECT_TRUE(blank) << from << " -> " << to;
    }
    // A million turns round: the body is where it was without them.
    f.startAngle = -pi / 2 + 2 * pi * 1e6;
    f.endAngle = 2 * pi * 1e6;
    auto turned = make(f);
    EXPECT_GT(at(*turned, -pi / 2 + 0.3, 140).alpha(), 0);
    // The opposite side must stay empty, or a full ring would pass as well.
    EXPECT_EQ(at(*turned, pi / 2 + 0.3, 140).alpha(), 0);
    EXPECT_FALSE(turned->sectorShape().isEmpty());
}

// Sectors at rest come from kept pictures: each must match, pixel for pixel
// up to rounding, the sector drawn live.
TEST_F(PieSegmentViewTest, AKeptPictureLooksAsTheSectorDrawnLive) {
    struct Case {
        const char* name;
        PieSegmentView::Layer layer;
        bool hovered;
        const char* icon;
        bool unassigned;
    };
    const Case cases[] = {
        {"body", PieSegmentView::Layer::glass, false, "star.fill", false},
        {"content", PieSegmentView::Layer::content, false, "star.fill", false},
        {"hovered content with paw", PieSegmentView::Layer::content, true, "text:Mail", false},
        {"disabled, whole", PieSegmentView::Layer::all, false, "folder", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = fields();
        f.layer = c.layer;
        f.isHovered = c.hovered;
        f.item.icon = QString::fromUtf8(c.icon);
        f.shortcutLabel = QStringLiteral("3");
        if (c.unassigned) f.item.action = MenuAction::unassigned();
        auto view = make(f);
        // Both images need this format: the loops below read raw 32-bit premultiplied pixels, and
        // the two must be comparable channel by channel.
        const QImage kept = view->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);

        QImage live(view->size(), QImage::Format_ARGB32_Premultiplied);
        live.fill(Qt::transparent);
        {
            QPainter painter(&live);
            // A view created hovered starts at amount 1 without any time passing, so the live
            // drawing is given 1 as well.
            PieSegmentView::paint(painter, QRectF(view->rect()).center(), f, {}, c.hovered ? 1 : 0, view->palette());
        }
        int worst = 0;
        for (int y = 0; y < live.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(kept.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(live.constScanLine(y));
            for (int x = 0; x < live.width(); ++x) {
                worst = std::max({worst, std::abs(qAlpha(a[x]) - qAlpha(b[x])), std::abs(qRed(a[x]) - qRed(b[x])),
                                  std::abs(qGreen(a[x]) - qGreen(b[x])), std::abs(qBlue(a[x]) - qBlue(b[x]))});
            }
        }
        EXPECT_LE(worst, 1);
    }
}

// A sector small enough to draw quickly.
PieSegmentView::Fields smallSector() {
    PieSegmentView::Fields f;
    f.appearance.radius = 100;
    f.appearance.innerRadius = 40;
    f.appearance.iconSize = 30;
    f.endAngle = 1;
    return f;
}

TEST(PieSegmentPictureCacheTest, SectorsThatLookAlikeShareAPictureAndTheOldestGoesFirst) {
    PieSegmentPictureCache cache(2);
    PieSegmentView::Fields f = smallSector();
    f.item.title = QStringLiteral("One");
    f.item.action = MenuAction::snippet(QStringLiteral("Kind regards"));
    // A copy of the image shares its pixels and key, so an equal cacheKey further down means the
    // same kept picture, not an equal one drawn again.
    const QImage first = cache.picture(f, {}, 0, QPalette()).image;
    EXPECT_FALSE(first.isNull());
    // Another item, another title, position and action, the same look.
    PieSegmentView::Fields twin = f;
    twin.item = OrbikItem{};
    twin.item.icon = f.item.icon;
    twin.item.title = QStringLiteral("Two");
    twin.item.sectorIndex = 5;
    twin.item.action = MenuAction::openURL(QStringLiteral("https://example.org"));
    EXPECT_EQ(cache.picture(twin, {}, 0, QPalette()).image.cacheKey(), first.cacheKey());
    EXPECT_EQ(cache.size(), 1u);

    PieSegmentView::Fields green = f;
    green.item.color = QStringLiteral("#00FF00");
    // Comparing images here compares pixels: the colour must really change the drawing.
    EXPECT_NE(cache.picture(green, {}, 0, QPalette()).image, first);
    // The third look in a cache of two; the twin's request above was the last use of the first
    // picture, before green came in.
    EXPECT_NE(cache.picture(f, {}, 1, QPalette()).image, first);
    EXPECT_EQ(cache.size(), 2u);
    // The red one at rest was the least recently used.
    EXPECT_NE(cache.picture(f, {}, 0, QPalette()).image.cacheKey(), first.cacheKey());
}

// A hovered sector keeps where it lies and what it covers, not its pixels;
// asked for its picture, it is drawn again, and that picture then serves as
// its outline.
TEST(PieSegmentPictureCacheTest, AnOutlineKeepsThePlaceAndCoverageButNoPixels) {
    PieSegmentPictureCache cache(4);
    const PieSegmentView::Fields f = smallSector();
    const auto& outline = cache.outline(f, {}, 1, QPalette());
    EXPECT_TRUE(outline.image.isNull());
    // Place and coverage are copied before the pixels are asked for, so the later comparison is
    // against what the outline alone held.
    const QRect place = outline.rect();
    const QRegion covered = outline.coverage();
    EXPECT_FALSE(covered.isEmpty());

    const auto& picture = cache.picture(f, {}, 1, QPalette());
    ASSERT_FALSE(picture.image.isNull());
    EXPECT_EQ(picture.rect(), place);
    EXPECT_EQ(picture.coverage(), covered);
    EXPECT_EQ(cache.outline(f, {}, 1, QPalette()).image.cacheKey(), picture.image.cacheKey());
    // Outline and picture are one entry that gained its pixels, not two.
    EXPECT_EQ(cache.size(), 1u);
}

// Hovered pictures keep their pixels while they are among the latest few;
// older ones keep their outline.
TEST(PieSegmentPictureCacheTest, OnlyTheLatestHoveredPicturesKeepTheirPixels) {
    PieSegmentPictureCache cache(64);
    std::vector<PieSegmentView::Fields> sectors;
    // Counting up to and including the limit gives one sector more than may keep pixels, so the
    // first loses them. The differing start angles keep the sectors from sharing a picture.
    for (std::size_t i = 0; i <= PieSegmentPictureCache::hoveredWithPixels; ++i) {
        PieSegmentView::Fields f = smallSector();
        f.startAngle = 0.1 * double(i);
        sectors.push_back(f);
    }
    const QRect oldest = cache.hovered(sectors.front(), {}, QPalette()).rect();
    for (std::size_t i = 1; i < sectors.size(); ++i) EXPECT_FALSE(cache.hovered(sectors[i], {}, QPalette()).image.isNull());

    const auto& forgotten = cache.outline(sectors.front(), {}, 1, QPalette());
    EXPECT_TRUE(forgotten.image.isNull());
    EXPECT_EQ(forgotten.rect(), oldest);
    EXPECT_FALSE(forgotten.coverage().isEmpty());
    EXPECT_FALSE(cache.hovered(sectors.front(), {}, QPalette()).image.isNull());
    // Sectors at rest are not counted among them.
    EXPECT_FALSE(cache.picture(sectors.back(), {}, 0, QPalette()).image.isNull());
}

// Each sector widget holds a copy of its own of the pie's palette: equal
// copies share pictures, other colours never do, however many have been seen.
TEST(PieSegmentPictureCacheTest, EqualPalettesSharePicturesAndOtherColoursNever) {
    // There is room for all 13 palettes, so no picture is dropped for want of space.
    PieSegmentPictureCache cache(64);
    const PieSegmentView::Fields f = smallSector();
    QPalette palette;
    palette.setColor(QPalette::WindowText, Qt::white);
    const qint64 first = cache.picture(f, {}, 0, palette).image.cacheKey();
    QPalette copy;
    copy.setColor(QPalette::WindowText, Qt::white);
    // The two palettes have equal colours but different Qt cache keys, so a shared picture shows
    // that the colours are compared and not the key.
    ASSERT_NE(copy.cacheKey(), palette.cacheKey());
    EXPECT_EQ(cache.picture(f, {}, 0, copy).image.cacheKey(), first);
    EXPECT_EQ(cache.size(), 1u);

    std::vector<QPalette> others;
    for (int i = 0; i < 12; ++i) {
        QPalette other = palette;
        other.setColor(QPalette::WindowText, QColor(20 * i, 0, 0));
        cache.picture(f, {}, 0, other);
        others.push_back(other);
    }
    for (const QPalette& other : {palette, others.back(), others.front()}) {
        // The fresh cache has nothing to reuse, so its picture is drawn from the palette given.
        // Asking for the first, the newest and the oldest of the others would show an early
        // palette being mixed up with a later one.
        PieSegmentPictureCache fresh(1);
        EXPECT_EQ(cache.picture(f, {}, 0, other).image, fresh.picture(f, {}, 0, other).image);
    }
}

}  // namespace
}  // namespace quillet

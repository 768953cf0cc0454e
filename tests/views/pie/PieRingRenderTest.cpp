#include "views/pie/PieSegmentView.h"

#include <array>
#include <cstdio>
#include <numbers>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "support/Artifacts.h"

namespace quillet {
namespace {

using std::numbers::pi;
constexpr int sectors = 6;
const QPointF ringCentre(180, 180);

struct Sector {
    const char* icon;
    const char* color;
    std::array<bool, 3> lit;  // which of red, green and blue the tint carries
};

// The green one is stored with an alpha pair and more in front, the cyan one
// with blanks and lower case: both read as the colour helper reads them.
const std::array<Sector, sectors> ring{{
    {"star.fill", "#FF0000", {true, false, false}},
    {"heart.fill", "#AABBCCDD0000FF00", {false, true, false}},
    {"bolt.fill", "#0000FF", {false, false, true}},
    {"house.fill", "#FFFF00", {true, true, false}},
    {"folder.fill", "#FF00FF", {true, false, true}},
    {"bell.fill", " #00ffff\n", {false, true, true}},
}};

double startOf(int i) { return i * 2 * pi / sectors - pi / 2; }

// The ring as the pie draws it: every body first, then every sector's content.
QImage renderRing() {
    QImage image(360, 360, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const auto layer : {PieSegmentView::Layer::glass, PieSegmentView::Layer::content}) {
        for (int i = 0; i < sectors; ++i) {
            PieSegmentView::Fields f;
            f.item.icon = QString::fromUtf8(ring[i].icon);
            f.item.color = QString::fromUtf8(ring[i].color);
            f.item.action = MenuAction::openURL(QStringLiteral("https://example.org"));
            f.startAngle = startOf(i);
            f.endAngle = startOf(i + 1);
            f.appearance.radius = 150;
            f.appearance.innerRadius = 60;
            f.appearance.iconSize = 30;
            f.appearance.liquidGlass.tintOpacity = 0.6;
            f.layer = layer;
            PieSegmentView::paint(painter, ringCentre, f, {}, 0, QPalette());
        }
    }
    return image;
}

QColor at(const QImage& image, double distance, double angle) {
    const QPointF p(ringCentre.x() + distance * std::cos(angle), ringCentre.y() + distance * std::sin(angle));
    return image.pixelColor(p.toPoint());
}

// The tint's channels stand clearly above the ones it lacks.
void expectTint(const QColor& colour, const std::array<bool, 3>& lit) {
    const int channels[] = {colour.red(), colour.green(), colour.blue()};
    for (int on = 0; on < 3; ++on) {
        for (int off = 0; off < 3; ++off) {
            if (!lit[on] || lit[off]) continue;
            EXPECT_GT(channels[on], channels[off] + 40) << on << " over " << off;
        }
    }
}

TEST(PieRingRenderTest, SixSectorsShowTheirColoursInOrderWithClearGaps) {
    const QImage image = renderRing();
    const QString path = quillet::testing::artifactPath(QStringLiteral("six-sector-ring.png"));
    EXPECT_TRUE(image.save(path));
    std::printf("six-sector ring: %s\n", qPrintable(QDir::toNativeSeparators(path)));

    for (int i = 0; i < sectors; ++i) {
        SCOPED_TRACE(ring[i].icon);
        const double mid = startOf(i) + pi / sectors;
        // The body beyond the icon, then the icon itself in the same colour.
        const QColor body = at(image, 140, mid);
        EXPECT_GT(body.alpha(), 100);
        expectTint(body, ring[i].lit);
        const QColor icon = at(image, 105, mid);
        EXPECT_EQ(icon.alpha(), 255);
        expectTint(icon, ring[i].lit);
        // The gap before the sector and the hole stay clear.
        for (double distance : {65.0, 105.0, 145.0}) {
            EXPECT_EQ(at(image, distance, startOf(i)).alpha(), 0) << distance;
        }
    }
    EXPECT_EQ(image.pixelColor(ringCentre.toPoint()).alpha(), 0);
    EXPECT_EQ(at(image, 55, 1).alpha(), 0);
}

}  // namespace
}  // namespace quillet

#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

#include <QColor>
#include <QPointF>

#include <gtest/gtest.h>

#include "extensions/ColorHex.h"
#include "models/OrbikItem.h"
#include "support/ContrastRatio.h"
#include "views/pie/CatHoldingAppIconView.h"
#include "views/pie/OrbikHighlightState.h"
#include "views/pie/OrbikView.h"
#include "views/pie/PieSegmentGeometry.h"

// How well an open pie reads over what lies behind it, measured on the
// pixels a screen shows: those of an offscreen composite or of the display.
namespace quillet::testing::PieLegibility {

// The screen's colour at a point of the pie's view.
using PixelAt = std::function<QColor(QPointF)>;

// Luma on the 0…255 scale: the grey a colour shows as.
inline double luminance(const QColor& c) { return 0.2126 * c.red() + 0.7152 * c.green() + 0.0722 * c.blue(); }

// The contrast ratio of two colours, from their relative luminances.
inline double contrast(const QColor& a, const QColor& b) { return contrastRatio(a, b); }

inline QPointF polar(QPointF from, double distance, double angle) {
    return from + distance * QPointF(std::cos(angle), std::sin(angle));
}

struct RestingSector {
    int position = 0;
    // The body on either side of the icon, halfway across the ring and
    // midway between the icon's square and the sector's edge.
    std::vector<QPointF> body;
    // Where the quick-select digit is centred.
    QPointF digit;
};

// Every sector but the highlighted one.
inline std::vector<RestingSector> restingSectors(const OrbikView& view) {
    constexpr double pi = std::numbers::pi;
    const auto& content = view.content();
    const OrbikAppearance& look = content.appearance;
    const int n = std::max<int>(1, static_cast<int>(content.items.size()));
    const double span = 2 * pi / n;
    const double across = (look.innerRadius + look.radius) / 2;
    const double iconHalfAngle = std::min(span / 2, std::asin(std::min(1.0, look.iconSize / 2 / across)));
    const double aside = (iconHalfAngle + span / 2) / 2;
    const auto highlighted = view.highlightState()->highlightedIndex();
    std::vector<RestingSector> sectors;
    for (int i = 0; i < static_cast<int>(content.items.size()); ++i) {
        if (highlighted && *highlighted == i) continue;
        const double start = -pi / 2 + look.rotationDegrees * pi / 180 + i * span;
        RestingSector sector{i, {}, {}};
        for (double side : {-aside, aside})
            sector.body.push_back(polar(content.menuCenter, across, start + span / 2 + side));
        sector.digit = content.menuCenter +
                       PieSegmentGeometry::shortcutBadgePosition(look.radius, look.radius - look.innerRadius, start,
                                                                 look.shortcutDigitInsetLeftScale,
                                                                 look.shortcutDigitInsetRightScale);
        sectors.push_back(sector);
    }
    return sectors;
}

// Where a sector's icon lies in a ring drawn about `centre`, at rest.
struct SectorIcon {
    QPointF centre;
    double innerRadius = 0;
    double radius = 0;
    double iconDistance = 0;
    double iconSize = 0;
    double startAngle = 0;
    double endAngle = 0;

    double distance() const { return innerRadius + (radius - innerRadius) * iconDistance; }
    QPointF iconCentre() const { return polar(centre, distance(), (startAngle + endAngle) / 2); }
};

// The body of the sector between its icon and its end edge, away from the
// quick-select digit at its start.
inline QColor bodyBeside(const SectorIcon& sector, const PixelAt& at) {
    const double half = (sector.endAngle - sector.startAngle) / 2;
    const double iconHalfAngle = std::min(half, std::asin(std::min(1.0, sector.iconSize / 2 / sector.distance())));
    const double mid = (sector.startAngle + sector.endAngle) / 2;
    return at(polar(sector.centre, sector.distance(), mid + (iconHalfAngle + half) / 2));
}

// How many pixels of the icon's square `accept` takes.
inline int iconPixels(const SectorIcon& sector, const PixelAt& at, const std::function<bool(const QColor&)>& accept) {
    const QPointF c = sector.iconCentre();
    const int half = static_cast<int>(sector.iconSize / 2);
    int count = 0;
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx)
            if (accept(at(c + QPointF(dx, dy)))) ++count;
    return count;
}

// Each item's icon, where `place` says its sector lies. On an opaque body,
// filled in the item's colour, it stands out from the body at 3:1; on a
// translucent one it keeps its own colour (its stored icon colour, else its
// sector's). The music note, the smallest default icon, draws some 180
// pixels at the default size.
inline void expectIconsRead(const std::vector<OrbikItem>& items, const std::function<SectorIcon(int)>& place,
                            const PixelAt& at, bool opaqueBodies) {
    constexpr int enough = 100;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        SCOPED_TRACE(items[i].title.toStdString());
        const SectorIcon sector = place(i);
        if (opaqueBodies) {
            const QColor body = bodyBeside(sector, at);
            EXPECT_GE(iconPixels(sector, at, [&](const QColor& c) { return contrast(c, body) >= 3; }), enough)
                << "pixels at 3:1 on " << body.name().toStdString();
        } else {
            const QColor own = colorFromHex(items[i].iconColor.value_or(items[i].color), Qt::magenta);
            EXPECT_GE(iconPixels(sector, at,
                                 [&](const QColor& c) {
                                     return std::abs(c.red() - own.red()) <= 8 &&
                                            std::abs(c.green() - own.green()) <= 8 &&
                                            std::abs(c.blue() - own.blue()) <= 8;
                                 }),
                      enough)
                << "pixels in " << own.name().toStdString();
        }
    }
}

// The brightest pixel around a point: a digit's strokes.
inline QColor brightestAround(QPointF centre, const PixelAt& at) {
    QColor brightest = Qt::black;
    for (int dx = -4; dx <= 4; ++dx)
        for (int dy = -5; dy <= 5; ++dy)
            if (const QColor c = at(centre + QPointF(dx, dy)); luminance(c) > luminance(brightest)) brightest = c;
    return brightest;
}

// The hub between the cat (or the icon it holds) and the ring.
inline std::vector<QPointF> hubSamples(const OrbikView& view) {
    constexpr double pi = std::numbers::pi;
    std::vector<QPointF> points;
    for (double angle : {-3 * pi / 4, -pi / 4, pi / 4, 3 * pi / 4})
        points.push_back(polar(view.content().menuCenter, 0.76 * view.content().appearance.innerRadius, angle));
    return points;
}

// Which pixels of the window behind the pie are its text: true over a
// stroke of a glyph, false over the paper, none over neither (an edge
// smoothed into the paper).
using InkAt = std::function<std::optional<bool>(QPointF)>;

struct GhostText {
    // The largest contrast, in any patch, between the mean colour shown over
    // the strokes of the text behind the pie and the mean shown over its
    // paper: 1 where nothing of the text comes through.
    double contrast = 1;
    // The patches that lay over enough of both to be measured.
    int patches = 0;
};

// How well text behind the pie reads through it: measured in small patches
// of the resting sectors' bodies and of the hub, away from icons, digits and
// edges, where the pie itself is even.
inline GhostText ghostText(const OrbikView& view, const PixelAt& shown, const InkAt& inkAt) {
    std::vector<QPointF> centres = hubSamples(view);
    for (const auto& sector : restingSectors(view)) centres.insert(centres.end(), sector.body.begin(), sector.body.end());
    constexpr int half = 4;
    constexpr int fewest = 4;
    GhostText result;
    for (const QPointF& centre : centres) {
        // Sums of red, green and blue over the strokes [1] and over the paper [0].
        double sums[2][3] = {};
        int counts[2] = {};
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx) {
                const QPointF p = centre + QPointF(dx, dy);
                const std::optional<bool> ink = inkAt(p);
                if (!ink) continue;
                const QColor c = shown(p);
                double* sum = sums[*ink ? 1 : 0];
                sum[0] += c.red();
                sum[1] += c.green();
                sum[2] += c.blue();
                ++counts[*ink ? 1 : 0];
            }
        if (counts[0] < fewest || counts[1] < fewest) continue;
        auto mean = [&](int kind) {
            return QColor(qRound(sums[kind][0] / counts[kind]), qRound(sums[kind][1] / counts[kind]),
                          qRound(sums[kind][2] / counts[kind]));
        };
        result.contrast = std::max(result.contrast, contrast(mean(1), mean(0)));
        ++result.patches;
    }
    return result;
}

// Walking in from the hub toward the cat's eyes, from above, the upper left
// and either side: the contrast of the first thing met, the head's rim,
// against the hub around it; the least of the four. Zero where no edge is met.
inline double headRimContrast(const OrbikView& view, const PixelAt& at) {
    constexpr double pi = std::numbers::pi;
    const QPointF eyes = view.hubEyesCenter();
    const auto* holding = qobject_cast<const CatHoldingAppIconView*>(view.hub());
    const double headWidth =
        holding ? CatHoldingAppIconView::eyesDiameter(holding->iconSide()) : static_cast<double>(view.hub()->width());
    double least = 1e9;
    for (double angle : {-pi / 2, -3 * pi / 4, pi, 0.0}) {
        // Just beyond the square the head fits in.
        double d = headWidth / 2 / std::max(std::abs(std::cos(angle)), std::abs(std::sin(angle))) + 8;
        const QColor hub = at(polar(eyes, d, angle));
        while (d > 0 && std::abs(luminance(at(polar(eyes, d, angle))) - luminance(hub)) < 6) --d;
        if (d <= headWidth / 4) return 0;
        double rim = contrast(at(polar(eyes, d, angle)), hub);
        for (double step = 1; step <= 2; ++step) rim = std::max(rim, contrast(at(polar(eyes, d - step, angle)), hub));
        least = std::min(least, rim);
    }
    return least;
}

}  // namespace quillet::testing::PieLegibility

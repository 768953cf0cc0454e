/*
 * Blurs images and paints blurred or tinted copies of what a callback draws. Both painting
 * functions go through renderBlurred, which records the callback in a transparent image at device
 * resolution, blurs it and draws it back in the painter's coordinates. The shadow variant then
 * runs the callback again on top, so it must draw the same thing each time.
 */
#include "views/pie/PieShadow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QImage>
#include <QPainter>

namespace quillet::PieShadow {

namespace {

// One pass of a box blur of half-width `r` along rows (or columns) of
// premultiplied ARGB pixels.
void boxPass(QImage& image, int r, bool horizontal) {
    const int w = image.width(), h = image.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    std::vector<QRgb> source(length);
    const int window = 2 * r + 1;
    for (int line = 0; line < lines; ++line) {
        auto at = [&](int i) -> QRgb& {
            return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(line))[i]
                              : reinterpret_cast<QRgb*>(image.scanLine(i))[line];
        };
        // The pass overwrites the line it reads, so it works from a copy; otherwise pixels leaving
        // the window would be subtracted with their blurred values.
        for (int i = 0; i < length; ++i) source[i] = at(i);
        long sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            if (i < 0 || i >= length) return;
            const QRgb p = source[i];
            sum[0] += sign * qAlpha(p);
            sum[1] += sign * qRed(p);
            sum[2] += sign * qGreen(p);
            sum[3] += sign * qBlue(p);
        };
        // The sum starts as the window around pixel 0. Positions outside the image add nothing
        // while the divisor stays full, so edges fade: with r = 1 an opaque line starts at 510 / 3
        // = 170.
        for (int i = -r; i <= r; ++i) add(i, 1);
        for (int i = 0; i < length; ++i) {
            at(i) = qRgba(int(sum[1] / window), int(sum[2] / window), int(sum[3] / window), int(sum[0] / window));
            add(i - r, -1);
            add(i + r + 1, 1);
        }
    }
}

}  // namespace

void blur(QImage& image, double radius) {
    if (radius <= 0 || image.isNull()) return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Three box passes approximate a Gaussian; the blur radius is taken as
    // twice its standard deviation, as the platform's shadows read.
    const double sigma = radius / 2;
    // Solves 3 * (w * w - 1) / 12 = sigma * sigma for the box width w. Radius 8 gives sigma 4, w =
    // 8.06 and r = 4, a window of 9 pixels.
    const double boxWidth = std::sqrt(12 * sigma * sigma / 3 + 1);
    const int r = std::max(1, static_cast<int>(std::lround((boxWidth - 1) / 2)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image, r, true);
        boxPass(image, r, false);
    }
}

namespace {

// Draws `draw` into an image at the device's resolution, optionally replaces
// its colour by `tint` keeping the coverage, blurs it and paints it moved by
// `offset`.
void renderBlurred(QPainter& painter, const QRectF& bounds, double radius, QPointF offset,
                   const std::function<void(QPainter&)>& draw, const QColor* tint) {
    if (bounds.isEmpty()) return;
    // The square root of the area scaling: rotation leaves it at 1, a doubled painter gives 2. The
    // floor keeps 1 / scale finite.
    const double scale = std::max(std::sqrt(std::abs(painter.deviceTransform().determinant())), 0.01);
    const double margin = radius * 2 + 2;
    const QRectF area = bounds.adjusted(-margin, -margin, margin, margin);
    const QSize pixels(std::max(1, int(std::ceil(area.width() * scale))),
                       std::max(1, int(std::ceil(area.height() * scale))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHints(painter.renderHints());
        p.scale(scale, scale);
        p.translate(-area.topLeft());
        draw(p);
        if (tint) {
            // SourceIn keeps the drawn coverage, multiplied by the tint's alpha. The fill covers
            // the area in p's coordinates, so the callback must leave the transform as it found
            // it.
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(area, *tint);
        }
    }
    blur(image, radius * scale);
    painter.save();
    painter.translate(area.topLeft() + offset);
    painter.scale(1 / scale, 1 / scale);
    painter.drawImage(QPointF(0, 0), image);
    painter.restore();
}

}  // namespace

void drawBlurred(QPainter& painter, const QRectF& bounds, double radius, const std::function<void(QPainter&)>& draw) {
    renderBlurred(painter, bounds, radius, QPointF(0, 0), draw, nullptr);
}

void drawWithShadow(QPainter& painter, const QRectF& bounds, const QColor& color, double radius, QPointF offset,
                    const std::function<void(QPainter&)>& draw) {
    if (color.alpha() > 0) renderBlurred(painter, bounds, radius, offset, draw, &color);
    draw(painter);
}

}  // namespace quillet::PieShadow

/*
 * Draws a rounded rectangle by copying up to nine pieces of a small cached picture, or directly
 * when the pieces would not match the target's pixels. paint chooses between the two, and
 * pictureOf makes and keeps the pictures. Both ways end in paintStraight, so a change to the
 * outline there reaches both. The cache is one static table without a lock, so calls have to stay
 * on one thread.
 */
#include "views/design/RoundedRectPicture.h"

#include <cmath>

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTransform>

namespace quillet::RoundedRectPicture {

namespace {

void paintStraight(QPainter& painter, const QRectF& bounds, double radius, const QColor& fill, const QColor& border,
                   double borderWidth) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (fill.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(bounds, radius, radius);
    }
    if (border.alpha() > 0 && borderWidth > 0) {
        const double inset = borderWidth / 2;
        painter.setPen(QPen(border, borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    }
    painter.restore();
}

// How far in from an edge a corner reaches, with a pixel to spare for its
// antialiasing: the pixel past it is straight.
int cornerSide(double radius, double borderWidth) { return int(std::ceil(radius + borderWidth)) + 1; }

// Key of the picture cache. Anything that alters the picture's pixels has to be a member here, or
// two different looks would share one picture.
struct Look {
    double radius;
    QRgb fill;
    QRgb border;
    double borderWidth;
    bool operator==(const Look&) const = default;
};

size_t qHash(const Look& look, size_t seed = 0) {
    return ::qHashMulti(seed, look.radius, look.fill, look.border, look.borderWidth);
}

// A picture for each look asked for: a few colours and radii, in light and
// dark.
const QImage& pictureOf(const Look& look) {
    static QHash<Look, QImage> pictures;
    if (const auto found = pictures.constFind(look); found != pictures.constEnd()) return *found;
    // The table is emptied whole when full: a 65th look drops the 64 before it. An insertion can
    // also move the entries, so a returned reference is good only until the next call.
    constexpr qsizetype mostLooks = 64;
    if (pictures.size() >= mostLooks) pictures.clear();
    // Two corners and one middle pixel: radius 12 with border 1 gives corners of 14 and a side of
    // 29.
    const int side = 2 * cornerSide(look.radius, look.borderWidth) + 1;
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and those outside the curve are not painted over.
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        paintStraight(painter, QRectF(picture.rect()), look.radius, QColor::fromRgba(look.fill),
                      QColor::fromRgba(look.border), look.borderWidth);
    }
    return *pictures.insert(look, picture);
}

}  // namespace

void paint(QPainter& painter, const QRect& bounds, double radius, const QColor& fill, const QColor& border,
           double borderWidth) {
    const int corner = cornerSide(radius, borderWidth);
    const bool laidOut = painter.transform().type() <= QTransform::TxTranslate &&
                         painter.device()->devicePixelRatioF() == 1 && bounds.width() > 2 * corner &&
                         bounds.height() > 2 * corner;
    if (!laidOut) {
        paintStraight(painter, QRectF(bounds), radius, fill, border, borderWidth);
        return;
    }
    const QImage& picture = pictureOf({radius, fill.rgba(), border.rgba(), borderWidth});
    // Three columns and three rows: the corners as drawn, the one-pixel
    // middles stretched.
    const int side = picture.width();
    const int from[4] = {0, corner, corner + 1, side};
    // right() and bottom() are the last pixel inside, hence the + 1. With corner 14, left 10 and
    // width 100, the edges are 10, 24, 96 and 110, so the middle pixel is stretched over 72.
    const int toX[4] = {bounds.left(), bounds.left() + corner, bounds.right() + 1 - corner, bounds.right() + 1};
    const int toY[4] = {bounds.top(), bounds.top() + corner, bounds.bottom() + 1 - corner, bounds.bottom() + 1};
    const bool hollow = fill.alpha() == 0;
    // A one-pixel middle stretched is the same pixel all along, blended with
    // no neighbour.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The middle lies clear of the border, so without a fill it is transparent and
            // blending it would change nothing.
            if (hollow && row == 1 && column == 1) continue;
            const QRect source(QPoint(from[column], from[row]), QPoint(from[column + 1] - 1, from[row + 1] - 1));
            const QRect target(QPoint(toX[column], toY[row]), QPoint(toX[column + 1] - 1, toY[row + 1] - 1));
            painter.drawImage(target, picture, source);
        }
    }
    painter.restore();
}

}  // namespace quillet::RoundedRectPicture

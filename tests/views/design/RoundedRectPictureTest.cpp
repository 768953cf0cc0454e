/*
 * Paints a rounded rectangle with RoundedRectPicture and again with plain QPainter calls, on two
 * equal opaque canvases, and compares the results pixel by pixel. A channel may differ by at most
 * 2, which leaves room for rounding in the blending but not for a border or corner out of place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QImage>
#include <QPainter>

#include "views/design/RoundedRectPicture.h"

namespace quillet {
namespace {

// The largest difference of any channel of any pixel.
int largestDifference(const QImage& a, const QImage& b) {
    // The loops run over the size of a, so b must be at least as large.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

QImage canvas(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(236, 236, 236));
    return image;
}

TEST(RoundedRectPictureTest, LooksAsTheRectangleDrawnStraight) {
    struct Case {
        QSize size;
        QRect bounds;
        QColor fill;
    };
    const QColor border(0, 0, 0, 40);
    const Case cases[] = {
        {{760, 540}, {10, 12, 727, 513}, QColor(0, 0, 0, 10)},
        {{120, 80}, {0, 0, 100, 60}, Qt::transparent},
        {{120, 80}, {3, 5, 29, 29}, QColor(0, 0, 0, 10)},  // too small for its corners: drawn straight
    };
    for (const Case& c : cases) {
        QImage pieces = canvas(c.size);
        {
            // The scope ends the painter before the image is compared.
            QPainter painter(&pieces);
            RoundedRectPicture::paint(painter, c.bounds, 12, c.fill, border, 0.8);
        }
        QImage straight = canvas(c.size);
        {
            QPainter painter(&straight);
            // As a widget's own rectangle clips what it paints.
            painter.setClipRect(c.bounds);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(c.fill);
            painter.drawRoundedRect(QRectF(c.bounds), 12, 12);
            painter.setPen(QPen(border, 0.8));
            painter.setBrush(Qt::NoBrush);
            // A pen 0.8 wide reaches 0.4 to each side of its path, so the path moves in by 0.4 to
            // keep the stroke within the bounds, and the radius drops from 12 to 11.6 to keep the
            // corners concentric.
            painter.drawRoundedRect(QRectF(c.bounds).adjusted(0.4, 0.4, -0.4, -0.4), 11.6, 11.6);
        }
        EXPECT_LE(largestDifference(pieces, straight), 2) << c.bounds.width() << "x" << c.bounds.height();
    }
}

}  // namespace
}  // namespace quillet

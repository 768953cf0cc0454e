#pragma once

#include <functional>

#include <QColor>
#include <QPointF>
#include <QRectF>

class QImage;
class QPainter;

namespace quillet {

// Soft shadows and glows for the pie's artwork. Qt paints no blurred shadow
// on its own, so the content is drawn into an image first, its coverage is
// tinted and blurred, and the result goes under the content.
namespace PieShadow {

// Blurs `image` in place with a Gaussian-like kernel of `radius` pixels
// (three box passes in each direction).
void blur(QImage& image, double radius);

// Paints what `draw` paints within `bounds` (in the painter's current
// coordinates), blurred by `radius`.
void drawBlurred(QPainter& painter, const QRectF& bounds, double radius, const std::function<void(QPainter&)>& draw);

// Runs `draw` (in the painter's current coordinates) within `bounds`, with a
// shadow of `color` blurred by `radius` and moved by `offset` beneath it. A
// fully transparent colour draws the content alone.
void drawWithShadow(QPainter& painter, const QRectF& bounds, const QColor& color, double radius, QPointF offset,
                    const std::function<void(QPainter&)>& draw);

}  // namespace PieShadow

}  // namespace quillet

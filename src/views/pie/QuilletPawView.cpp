/*
 * Scales unit-coordinate polygons to a square of side `size` and paints them in a fixed order: the
 * black outline and its faint edge first, the white creases last, since the fill would cover them.
 */
#include "views/pie/QuilletPawView.h"

#include <QPainter>

#include "views/pie/QuilletPawGeometry.h"
#include "views/pie/QuilletPawShape.h"

namespace quillet {

void QuilletPawView::paint(QPainter& painter) const {
    const QRectF square(0, 0, size, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = QuilletPawShape{QuilletPawGeometry::outline()}.path(square);
    painter.fillPath(outline, Qt::black);
    painter.strokePath(outline, QPen(QColor::fromRgbF(1, 1, 1, 0.24f), 0.7));
    for (const auto& crease : QuilletPawGeometry::creases())
        painter.fillPath(QuilletPawShape{crease}.path(square), Qt::white);
    painter.restore();
}

}  // namespace quillet

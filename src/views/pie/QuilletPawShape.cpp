#include "views/pie/QuilletPawShape.h"

namespace quillet {

QPainterPath QuilletPawShape::path(const QRectF& rect) const {
    QPainterPath path;
    // Fewer than three vertices enclose nothing.
    if (points.size() < 6) return path;
    // A trailing odd value has no partner and is ignored.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        const QPointF vertex(rect.x() + rect.width() * points[i], rect.y() + rect.height() * points[i + 1]);
        if (i == 0)
            path.moveTo(vertex);
        else
            path.lineTo(vertex);
    }
    path.closeSubpath();
    return path;
}

}  // namespace quillet

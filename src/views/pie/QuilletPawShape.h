#pragma once

#include <vector>

#include <QPainterPath>
#include <QRectF>

namespace quillet {

// One closed polygon given as x, y pairs in unit coordinates of the drawing
// rectangle (0 = left or top edge, 1 = right or bottom edge).
struct QuilletPawShape {
    std::vector<double> points;

    bool operator==(const QuilletPawShape&) const = default;

    QPainterPath path(const QRectF& rect) const;
};

}  // namespace quillet

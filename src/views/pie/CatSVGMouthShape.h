#pragma once

#include <QPainterPath>
#include <QRectF>

namespace quillet {

// The cat's mouth: the outline of a short stem that parts into two branches,
// in the view box of the head, so that both fitted into one rectangle put the
// mouth on the face.
struct CatSVGMouthShape {
    QPainterPath path(const QRectF& rect) const;
};

}  // namespace quillet

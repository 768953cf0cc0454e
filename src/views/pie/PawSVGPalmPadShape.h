#pragma once

#include <QPainterPath>
#include <QRectF>

namespace quillet {

// The palm pad inside the paw, in the paw's view box.
struct PawSVGPalmPadShape {
    QPainterPath path(const QRectF& rect) const;
};

}  // namespace quillet

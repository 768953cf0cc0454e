#pragma once

#include <QPainterPath>
#include <QRectF>

namespace quillet {

// The outline of a cat's paw raised upward, stretched into any rectangle from
// a view box 32 wide and 43 high, which the palm pad and the toes share.
struct PawSVGBodyShape {
    static constexpr double viewBoxWidth = 32;
    static constexpr double viewBoxHeight = 43;

    QPainterPath path(const QRectF& rect) const;
};

}  // namespace quillet

#pragma once

#include <QPainterPath>
#include <QRectF>

namespace quillet {

// The silhouette of the cat's head with its two pointed ears, stretched into
// any rectangle from a view box 99 wide and 93 high, which the mouth and the
// eyes share.
struct CatSVGHeadShape {
    static constexpr double viewBoxWidth = 99;
    static constexpr double viewBoxHeight = 93;

    QPainterPath path(const QRectF& rect) const;
};

}  // namespace quillet

#pragma once

#include <QRectF>
#include <QWidget>

namespace quillet {

// Where a rectangle worked out from the leading edge of `widget` lies on
// screen: the same in a left-to-right layout, mirrored across the widget in a
// right-to-left one. Self-drawn controls lay themselves out once this way.
inline QRectF visualRect(const QWidget& widget, const QRectF& logical) {
    if (!widget.isRightToLeft()) return logical;
    return QRectF(widget.width() - logical.right(), logical.top(), logical.width(), logical.height());
}

}  // namespace quillet

/*
 * Builds a bubble's outline, tail included, as one closed path. path() takes the body from
 * bodyRect(), limits the radius and walks the edges clockwise from the top left; addTail() puts in
 * its three points when the walk reaches the tail's side. Those points have to run in the walk's
 * direction on each edge, or the outline would cross itself.
 */
#include "views/pie/SpeechBubbleShape.h"

#include <algorithm>

namespace quillet {

namespace {

// Starts and ends follow the clockwise walk: the bottom edge starts at its right end, the left
// edge at its lower end. The four square corners serve as control points for the curves.
struct CornerPoints {
    CornerPoints(const QRectF& body, double r)
        : topStart(body.left() + r, body.top()),
          topEnd(body.right() - r, body.top()),
          rightStart(body.right(), body.top() + r),
          rightEnd(body.right(), body.bottom() - r),
          bottomStart(body.right() - r, body.bottom()),
          bottomEnd(body.left() + r, body.bottom()),
          leftStart(body.left(), body.bottom() - r),
          leftEnd(body.left(), body.top() + r),
          topLeft(body.topLeft()),
          topRight(body.topRight()),
          bottomRight(body.bottomRight()),
          bottomLeft(body.bottomLeft()) {}

    QPointF topStart, topEnd, rightStart, rightEnd, bottomStart, bottomEnd, leftStart, leftEnd;
    QPointF topLeft, topRight, bottomRight, bottomLeft;
};

// The tail's middle along its edge, kept off the rounded corners; none when
// the straight part of the edge is too short for the tail's base.
std::optional<double> tailPosition(double center, double low, double high) {
    if (high < low) return std::nullopt;
    return std::max(low, std::min(high, center));
}

void addTail(QPainterPath& path, const BubbleTail& tail, const QRectF& body, double r) {
    const double h = tail.baseHalfWidth;
    const double length = tail.length;
    const bool horizontal = tail.side == BubbleTailSide::top || tail.side == BubbleTailSide::bottom;
    // For a body from 0 to 200 with radius 10 and half-width 7, the middle stays within 17 and
    // 183, so a `baseCenter` of 0 becomes 17.
    const auto at = horizontal ? tailPosition(tail.baseCenter, body.left() + r + h, body.right() - r - h)
                               : tailPosition(tail.baseCenter, body.top() + r + h, body.bottom() - r - h);
    // With no points added, the caller's next lineTo() draws the edge straight; the room set aside
    // for the tail stays empty.
    if (!at) return;
    const double c = *at;
    switch (tail.side) {
        case BubbleTailSide::top:
            path.lineTo(c - h, body.top());
            path.lineTo(c, body.top() - length);
            path.lineTo(c + h, body.top());
            break;
        case BubbleTailSide::right:
            path.lineTo(body.right(), c - h);
            path.lineTo(body.right() + length, c);
            path.lineTo(body.right(), c + h);
            break;
        case BubbleTailSide::bottom:
            path.lineTo(c + h, body.bottom());
            path.lineTo(c, body.bottom() + length);
            path.lineTo(c - h, body.bottom());
            break;
        case BubbleTailSide::left:
            path.lineTo(body.left(), c + h);
            path.lineTo(body.left() - length, c);
            path.lineTo(body.left(), c - h);
            break;
    }
}

}  // namespace

QRectF SpeechBubbleShape::bodyRect(const QRectF& rect) const {
    if (!tail) return rect;
    const double length = tail->length;
    QRectF body = rect;
    switch (tail->side) {
        case BubbleTailSide::top:
            // A top or left tail moves the body's origin too: a height of 50 with length 9 gives a
            // body from 9 to 50. The clamp stops a tail longer than the rectangle from making the
            // size negative.
            body = QRectF(rect.x(), rect.y() + length, rect.width(), std::max(0.0, rect.height() - length));
            break;
        case BubbleTailSide::bottom:
            body.setHeight(std::max(0.0, rect.height() - length));
            break;
        case BubbleTailSide::left:
            body = QRectF(rect.x() + length, rect.y(), std::max(0.0, rect.width() - length), rect.height());
            break;
        case BubbleTailSide::right:
            body.setWidth(std::max(0.0, rect.width() - length));
            break;
    }
    return body;
}

QPainterPath SpeechBubbleShape::path(const QRectF& rect) const {
    const QRectF body = bodyRect(rect);
    // At most half the shorter side, so that opposite corners do not overlap: a body 100 by 12
    // gets 6 instead of 10.
    const double r = std::min(cornerRadius, 0.5 * std::min(body.width(), body.height()));
    QPainterPath path;
    if (!tail || tail->length <= 0 || tail->baseHalfWidth <= 0) {
        path.addRoundedRect(body, r, r);
        return path;
    }
    const CornerPoints p(body, r);
    // Has to run before the lineTo() to the same edge's end, since the tail interrupts that line.
    auto tailOn = [&](BubbleTailSide side) {
        if (tail->side == side) addTail(path, *tail, body, r);
    };
    path.moveTo(p.topStart);
    tailOn(BubbleTailSide::top);
    path.lineTo(p.topEnd);
    // With the square corner as control point, the curve leaves one edge and meets the next
    // without a kink.
    path.quadTo(p.topRight, p.rightStart);
    tailOn(BubbleTailSide::right);
    path.lineTo(p.rightEnd);
    path.quadTo(p.bottomRight, p.bottomStart);
    tailOn(BubbleTailSide::bottom);
    path.lineTo(p.bottomEnd);
    path.quadTo(p.bottomLeft, p.leftStart);
    tailOn(BubbleTailSide::left);
    path.lineTo(p.leftEnd);
    path.quadTo(p.topLeft, p.topStart);
    path.closeSubpath();
    return path;
}

}  // namespace quillet

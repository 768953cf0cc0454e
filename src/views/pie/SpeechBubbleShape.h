#pragma once

#include <optional>

#include <QPainterPath>
#include <QRectF>

namespace quillet {

enum class BubbleTailSide { top, bottom, left, right };

// A speech bubble's tail: on which edge, where along it (x for top and
// bottom, y for left and right, from the view's left or top edge), how wide
// at its base and how far its tip stands out.
struct BubbleTail {
    BubbleTailSide side = BubbleTailSide::top;
    double baseCenter = 0;
    double baseHalfWidth = 0;
    double length = 0;

    bool operator==(const BubbleTail&) const = default;
};

// A rounded rectangle with an optional triangular tail whose tip touches the
// edge of the given rectangle; the body gives up the tail's length on that side.
struct SpeechBubbleShape {
    double cornerRadius = 10;
    std::optional<BubbleTail> tail;

    QPainterPath path(const QRectF& rect) const;
    QRectF bodyRect(const QRectF& rect) const;
};

}  // namespace quillet

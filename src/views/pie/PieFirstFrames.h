#pragma once

#include <cstddef>
#include <list>
#include <optional>

#include <QImage>
#include <QPalette>
#include <QRect>
#include <QRegion>
#include <QUuid>

#include "platform/DisplayAccessibility.h"
#include "views/pie/OrbikViewContent.h"

namespace quillet {

class OrbikView;

// First frames of the pie kept from one opening to the next: a menu opening
// away from the screen's edges looks the same every time, so its first frame
// is drawn once and then only shown again.
class PieFirstFrames final {
public:
    struct FirstFrame {
        QImage image;
        // For a window that cannot be translucent: the part of it that shows
        // anything, in its own coordinates. Empty for a translucent one.
        QRegion shape;
    };

    explicit PieFirstFrames(std::size_t capacity);

    // The first frame of `view` over `area` of it, for a window of that area
    // that is translucent or not: drawn now, or kept from an earlier opening
    // that looked the same. A menu whose items follow the desktop (the
    // running applications, the front application's commands) is passed as
    // `soleFrameOf`: only its latest frame is kept, which pushes out none of
    // the other menus' frames.
    const FirstFrame& frameOf(OrbikView& view, const QRect& area, bool translucent,
                              std::optional<QUuid> soleFrameOf = std::nullopt);

    std::size_t size() const { return frames_.size(); }

private:
    struct Frame {
        // With the ring centre counted from the window's corner.
        OrbikViewContent content;
        std::optional<int> highlightedIndex;
        QSize size;
        double devicePixelRatio = 1;
        bool translucent = true;
        QPalette palette;
        // Less motion shows the ring whole in the first frame, less
        // transparency opaque.
        DisplayAccessibilityOptions desktop;
        FirstFrame frame;
        std::optional<QUuid> soleFrameOf;
    };

    std::size_t capacity_;
    // Most recently used first.
    std::list<Frame> frames_;
};

}  // namespace quillet

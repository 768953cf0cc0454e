#pragma once

#include <optional>
#include <vector>

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

// The settings window's fixed size, which follows the screen, and whether a
// frame can still be seen on some screen.
namespace quillet::SettingsWindowGeometry {

// Kept free around the window on each side of the usable screen area.
inline constexpr double screenInset = 48;

// The window's smallest size where the screen has room for it.
inline constexpr QSizeF smallestContentSize{640, 520};

// The usable area less twice the inset, held within 640 × 520 and
// 1120 × 760, and no larger than the usable area leaves beside the window's
// `frame` (its title bar and borders): a small screen, or one scaled up,
// gets a window that fits it. One smaller than `leastContent`, the least
// size the content is laid out at, scrolls it, and is given room for the
// scroll bar, `scrollBarExtent` wide, the other way, where the screen has
// it. 1120 × 760 without a screen.
QSizeF fixedContentSize(const std::optional<QRectF>& visibleFrame, const QMarginsF& frame = {},
                        double scrollBarExtent = 0, QSizeF leastContent = smallestContentSize);

// True when the frame overlaps some usable area by more than 80 points in
// both directions.
bool isFrameVisibleOnAnyScreen(const QRectF& frame, const std::vector<QRectF>& visibleFrames);

}  // namespace quillet::SettingsWindowGeometry

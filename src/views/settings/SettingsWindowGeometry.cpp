/*
 * Plain arithmetic on rectangles passed in by the caller: it picks the window's content size and
 * tests whether a frame still shows.
 */
#include "views/settings/SettingsWindowGeometry.h"

#include <algorithm>

#include "views/design/ScreenFittedWindow.h"

namespace quillet::SettingsWindowGeometry {

QSizeF fixedContentSize(const std::optional<QRectF>& visibleFrame, const QMarginsF& frame, double scrollBarExtent,
                        QSizeF leastContent) {
    if (!visibleFrame) return {1120, 760};
    const QSizeF smallest = smallestContentSize;
    // 1366 × 768 gives 1270 × 672, held to 1120 × 672. 700 × 500 gives 604 × 404, raised to 640 ×
    // 520, taller than the screen, so the cap has to come after.
    const QSizeF wanted(std::clamp(visibleFrame->width() - 2 * screenInset, smallest.width(), 1120.0),
                        std::clamp(visibleFrame->height() - 2 * screenInset, smallest.height(), 760.0));
    return cappedToScreen(wanted, leastContent, *visibleFrame, frame, scrollBarExtent);
}

bool isFrameVisibleOnAnyScreen(const QRectF& frame, const std::vector<QRectF>& visibleFrames) {
    return std::any_of(visibleFrames.begin(), visibleFrames.end(), [&](const QRectF& visible) {
        const QRectF overlap = visible.intersected(frame);
        // Strict and per screen: 60 points on each of two screens do not add up.
        return overlap.width() > 80 && overlap.height() > 80;
    });
}

}  // namespace quillet::SettingsWindowGeometry

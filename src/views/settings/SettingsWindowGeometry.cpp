#include "views/settings/SettingsWindowGeometry.h"

#include <algorithm>

namespace quillet::SettingsWindowGeometry {

QSizeF fixedContentSize(const std::optional<QRectF>& visibleFrame, const QMarginsF& frame, double scrollBarExtent) {
    if (!visibleFrame) return {1120, 760};
    const QSizeF room = visibleFrame->marginsRemoved(frame).size();
    const QSizeF smallest = smallestContentSize;
    QSizeF size(std::min(std::clamp(visibleFrame->width() - 2 * screenInset, smallest.width(), 1120.0), room.width()),
                std::min(std::clamp(visibleFrame->height() - 2 * screenInset, smallest.height(), 760.0),
                         room.height()));
    if (size.height() < smallest.height())
        size.setWidth(std::min(std::max(size.width(), smallest.width() + scrollBarExtent), room.width()));
    if (size.width() < smallest.width())
        size.setHeight(std::min(std::max(size.height(), smallest.height() + scrollBarExtent), room.height()));
    return size;
}

bool isFrameVisibleOnAnyScreen(const QRectF& frame, const std::vector<QRectF>& visibleFrames) {
    return std::any_of(visibleFrames.begin(), visibleFrames.end(), [&](const QRectF& visible) {
        const QRectF overlap = visible.intersected(frame);
        return overlap.width() > 80 && overlap.height() > 80;
    });
}

}  // namespace quillet::SettingsWindowGeometry

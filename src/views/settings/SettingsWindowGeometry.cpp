#include "views/settings/SettingsWindowGeometry.h"

#include <algorithm>

namespace quillet::SettingsWindowGeometry {

QSizeF fixedContentSize(const std::optional<QRectF>& visibleFrame) {
    if (!visibleFrame) return {1120, 760};
    return {std::clamp(visibleFrame->width() - 2 * screenInset, 640.0, 1120.0),
            std::clamp(visibleFrame->height() - 2 * screenInset, 520.0, 760.0)};
}

bool isFrameVisibleOnAnyScreen(const QRectF& frame, const std::vector<QRectF>& visibleFrames) {
    return std::any_of(visibleFrames.begin(), visibleFrames.end(), [&](const QRectF& visible) {
        const QRectF overlap = visible.intersected(frame);
        return overlap.width() > 80 && overlap.height() > 80;
    });
}

}  // namespace quillet::SettingsWindowGeometry

#include "platform/Screens.h"

namespace quillet {

std::optional<ScreenInfo> Screens::screenContaining(QPointF point) const {
    const auto all = screens();
    for (const auto& screen : all) {
        // QRectF::contains includes the far edges; a point on the boundary of
        // two screens belongs to the one it starts.
        const auto& f = screen.frame;
        if (point.x() >= f.left() && point.x() < f.right() && point.y() >= f.top() && point.y() < f.bottom())
            return screen;
    }
    if (all.empty()) return std::nullopt;
    return all.front();
}

QPointF Screens::fromDevicePixels(QPoint point, const std::vector<ScreenInfo>& screens) {
    for (const auto& screen : screens) {
        const QPointF origin = screen.frame.topLeft();
        const QRectF native(origin, screen.frame.size() * screen.devicePixelRatio);
        if (point.x() >= native.left() && point.x() < native.right() && point.y() >= native.top() &&
            point.y() < native.bottom())
            return origin + (QPointF(point) - origin) / screen.devicePixelRatio;
    }
    return QPointF(point);
}

}  // namespace quillet

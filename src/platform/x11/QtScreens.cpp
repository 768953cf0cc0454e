/*
 * Answers where the screens and the pointer are from what Qt knows, except for the pointer's place
 * at a held trigger: that comes from the key grabs in device pixels and is converted by the screen
 * list of the moment.
 */
#include "platform/x11/QtScreens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "platform/x11/X11KeyGrabs.h"

namespace quillet {

std::vector<ScreenInfo> QtScreens::screens() const {
    std::vector<ScreenInfo> result;
    for (QScreen* screen : QGuiApplication::screens())
        result.push_back({QRectF(screen->geometry()), QRectF(screen->availableGeometry()), screen->devicePixelRatio()});
    return result;
}

QtScreens::QtScreens(std::shared_ptr<const X11KeyGrabs> keys) : keys_(std::move(keys)) {}

QPointF QtScreens::pointerLocation() const { return QPointF(QCursor::pos()); }

std::optional<QPointF> QtScreens::pointerLocationAtHeldTrigger() const {
    // Without key grabs, as the constructor's default leaves it, there is no such place to give.
    const auto pointer = keys_ ? keys_->pointerAtHeldTrigger() : std::nullopt;
    if (!pointer) return std::nullopt;
    return fromDevicePixels(*pointer, screens());
}

}  // namespace quillet

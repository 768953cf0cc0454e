#include "platform/x11/QtScreens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace quillet {

std::vector<ScreenInfo> QtScreens::screens() const {
    std::vector<ScreenInfo> result;
    for (QScreen* screen : QGuiApplication::screens())
        result.push_back({QRectF(screen->geometry()), QRectF(screen->availableGeometry()), screen->devicePixelRatio()});
    return result;
}

QPointF QtScreens::pointerLocation() const { return QPointF(QCursor::pos()); }

}  // namespace quillet

#include "services/commands/WindowOperations.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Accessibility.h"
#include "platform/Platform.h"
#include "services/commands/AppMenuCommandReader.h"

namespace quillet::WindowOperations {

namespace {

using A = Accessibility::Attribute;
using Error = Accessibility::Error;

using AppMenuCommandReader::messagingTimeout;

Accessibility& accessibility() { return *Platform::shared().accessibility; }

// Half-open, so that a point on the edge shared by two screens belongs to
// the one it starts.
bool contains(const QRectF& rect, QPointF point) {
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() &&
           point.y() < rect.bottom();
}

double distance(const QRectF& rect, QPointF point) {
    const double dx = std::max({0.0, rect.left() - point.x(), point.x() - rect.right()});
    const double dy = std::max({0.0, rect.top() - point.y(), point.y() - rect.bottom()});
    return std::hypot(dx, dy);
}

// A frame of `size` in the tile's rectangle `frame`: against the area's far
// edge for the right and bottom halves, at the top-left corner otherwise, so
// that what a window's size steps leave over lies at the seam between two
// tiles rather than at the screen's edge.
QRectF placedIn(WindowTile tile, const QRectF& frame, QSizeF size) {
    QPointF origin = frame.topLeft();
    if (tile == WindowTile::right) origin.setX(frame.right() - size.width());
    if (tile == WindowTile::bottom) origin.setY(frame.bottom() - size.height());
    return {origin, size};
}

// A tile places the window as it is on its own, as the desktops' own tiling
// does: out of full screen and out of the maximised state, where the window
// manager keeps it in place and gives it another frame. Full screen goes
// first: a window can be maximised under it.
void releaseFromTheScreen(const AccessibilityElement& window) {
    for (const A state : {A::fullScreen, A::maximized}) {
        if (accessibility().attributeAs<bool>(window, state) == true)
            accessibility().setAttribute(window, state, false);
    }
}

std::optional<AccessibilityElement> standard(const std::optional<AccessibilityElement>& window) {
    if (window && !window->isNull() && isStandardWindow(*window)) return window;
    return std::nullopt;
}

}  // namespace

bool isStandardWindow(const AccessibilityElement& window) {
    accessibility().setMessagingTimeout(window, messagingTimeout);
    auto subrole = accessibility().attributeAs<QString>(window, A::subrole);
    auto minimized = accessibility().attributeAs<bool>(window, A::minimized);
    return subrole == Accessibility::standardWindowSubrole && minimized != true;
}

std::optional<AccessibilityElement> targetWindow(std::int32_t pid) {
    auto app = accessibility().applicationElement(pid);
    accessibility().setMessagingTimeout(app, messagingTimeout);
    if (auto focused = standard(accessibility().attributeAs<AccessibilityElement>(app, A::focusedWindow))) return focused;
    if (auto main = standard(accessibility().attributeAs<AccessibilityElement>(app, A::mainWindow))) return main;
    auto windows = accessibility().attributeAs<std::vector<AccessibilityElement>>(app, A::windows);
    for (const auto& window : windows.value_or(std::vector<AccessibilityElement>{})) {
        if (auto found = standard(window)) return found;
    }
    return std::nullopt;
}

std::optional<bool> fullScreenState(const AccessibilityElement& window) {
    if (!accessibility().isAttributeSettable(window, A::fullScreen)) return std::nullopt;
    return accessibility().attributeAs<bool>(window, A::fullScreen).value_or(false);
}

bool canMoveAndResize(const AccessibilityElement& window) {
    return accessibility().isAttributeSettable(window, A::position) && accessibility().isAttributeSettable(window, A::size);
}

std::optional<QRectF> screenFrame(QPointF point, const std::vector<QRectF>& areas) {
    for (const auto& area : areas) {
        if (contains(area, point)) return area;
    }
    std::optional<QRectF> nearest;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& area : areas) {
        const double d = distance(area, point);
        if (!nearest || d < best) {
            nearest = area;
            best = d;
        }
    }
    return nearest;
}

QRectF tileFrame(WindowTile tile, const QRectF& area) {
    const double x = area.x(), y = area.y(), w = area.width(), h = area.height();
    const double hw = std::floor(w * 0.5), hh = std::floor(h * 0.5);
    switch (tile) {
    case WindowTile::left: return {x, y, hw, h};
    case WindowTile::right: return {x + hw, y, w - hw, h};
    case WindowTile::top: return {x, y, w, hh};
    case WindowTile::bottom: return {x, y + hh, w, h - hh};
    case WindowTile::fill:
    case WindowTile::center: return area;
    }
    return area;
}

bool tile(const AccessibilityElement& window, WindowTile tile, const std::vector<QRectF>& screens) {
    releaseFromTheScreen(window);
    auto position = accessibility().attributeAs<QPointF>(window, A::position);
    auto size = accessibility().attributeAs<QSizeF>(window, A::size);
    if (!position || !size) return false;
    auto area = screenFrame(QRectF(*position, *size).center(), screens);
    if (!area) return false;

    if (tile == WindowTile::center) {
        const QSizeF clamped(std::min(size->width(), area->width()), std::min(size->height(), area->height()));
        if (clamped != *size && accessibility().setAttribute(window, A::size, clamped) != Error::success) return false;
        // std::round takes an exact half away from zero.
        const QPointF origin(std::round(area->center().x() - clamped.width() / 2),
                             std::round(area->center().y() - clamped.height() / 2));
        return accessibility().setAttribute(window, A::position, origin) == Error::success;
    }

    const QRectF frame = tileFrame(tile, *area);
    // Asked for the size it will take, every window manager gives the same,
    // also one that would give any size asked: the far edge stays put.
    const QRectF target = placedIn(tile, frame, accessibility().fittedFrameSize(window, frame.size()));
    // Sizing before and after the move: a window too large to move into place
    // is shrunk first, and one the move pushed against an edge gets its size.
    if (accessibility().setAttribute(window, A::size, target.size()) != Error::success) return false;
    if (accessibility().setAttribute(window, A::position, target.topLeft()) != Error::success) return false;
    return accessibility().setAttribute(window, A::size, target.size()) == Error::success;
}

bool toggleFullScreen(const AccessibilityElement& window) {
    const bool inFullScreen = accessibility().attributeAs<bool>(window, A::fullScreen).value_or(false);
    return accessibility().setAttribute(window, A::fullScreen, !inFullScreen) == Error::success;
}

}  // namespace quillet::WindowOperations

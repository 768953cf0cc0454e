#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QPointF>
#include <QRectF>

#include "models/AccessibilityElement.h"
#include "models/WindowTile.h"

// What the app-commands menu does to another application's window: find the
// window to act on, ask what it allows, tile, centre and toggle full screen.
// Geometry is global, y downwards, frames include the window's decoration.
// Every call blocks on the other application: run it on the commands queue.
namespace quillet::WindowOperations {

// A normal window that is not minimised.
bool isStandardWindow(const AccessibilityElement& window);
// The focused window, else the main window, else the first standard window.
std::optional<AccessibilityElement> targetWindow(std::int32_t pid);
// Nothing when the window cannot enter or leave full screen.
std::optional<bool> fullScreenState(const AccessibilityElement& window);
// Also in full screen or maximised, as a tile first takes the window out.
bool canMoveAndResize(const AccessibilityElement& window);

// The first area containing `point`, else the nearest (ties to the earlier).
std::optional<QRectF> screenFrame(QPointF point, const std::vector<QRectF>& areas);
QRectF tileFrame(WindowTile tile, const QRectF& area);

// Takes the window out of full screen and the maximised state first, then
// places it; centring keeps the size it has out of them. Whether the last
// change was accepted.
bool tile(const AccessibilityElement& window, WindowTile tile, const std::vector<QRectF>& screens);
bool toggleFullScreen(const AccessibilityElement& window);

}  // namespace quillet::WindowOperations

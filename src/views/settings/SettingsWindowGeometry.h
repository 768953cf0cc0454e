#pragma once

#include <optional>
#include <vector>

#include <QRectF>
#include <QSizeF>

// The settings window's fixed size, which follows the screen, and whether a
// frame can still be seen on some screen.
namespace quillet::SettingsWindowGeometry {

// Kept free around the window on each side of the usable screen area.
inline constexpr double screenInset = 48;

// The usable area less twice the inset, held within 640 × 520 and
// 1120 × 760; 1120 × 760 without a screen.
QSizeF fixedContentSize(const std::optional<QRectF>& visibleFrame);

// True when the frame overlaps some usable area by more than 80 points in
// both directions.
bool isFrameVisibleOnAnyScreen(const QRectF& frame, const std::vector<QRectF>& visibleFrames);

}  // namespace quillet::SettingsWindowGeometry

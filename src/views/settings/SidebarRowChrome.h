#pragma once

#include <QColor>
#include <QPalette>
#include <QRectF>

class QPainter;

// The look every row of the settings sidebar stands on: a faint rounded fill
// that deepens under the pointer, and the accent fill with its outline when
// the row is selected.
namespace quillet::SidebarRowChrome {

QColor idleFill(const QPalette& palette);
QColor hoveredFill(const QPalette& palette);
// The fill between those and the selected fill; `selected` and `hovered` run
// from 0 to 1 so that a change can ease.
QColor fill(const QPalette& palette, double selected, double hovered);

// Paints the look into `bounds`. The outline keeps its width either way, so
// selecting a row never moves its content.
void paint(QPainter& painter, const QRectF& bounds, const QPalette& palette, double selected, double hovered);

}  // namespace quillet::SidebarRowChrome

#pragma once

#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QRectF>
#include <QSize>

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

// The look of a row at rest or under the pointer, selected or not, painted
// once for each size and kept: drawn as a picture it costs a copy, where
// its rounded shape, filled anew, had Qt split the fill over its pooled
// threads each time a row came into view.
QPixmap picture(QSize size, qreal devicePixelRatio, const QPalette& palette, bool selected, bool hovered);

}  // namespace quillet::SidebarRowChrome

#pragma once

#include <QPalette>
#include <QRectF>

class QPainter;

namespace quillet {

// The look every field shares: a rounded rectangle (radius
// DS::Metrics::fieldCornerRadius) filled with the field colour, and a border
// drawn inside its edge that reacts to hover and focus. `hover` runs from 0
// (resting) to 1 (hovered) so a control can ease between the two; focus shows
// the accent border whether hovered or not.
//
//   focused   accent at 0.9, 1.1 wide, fill fully opaque
//   hovered   label colour at 0.22, 0.8 wide, fill fully opaque
//   resting   separator colour, 0.8 wide, fill at 0.92
//
// Widgets with child widgets paint the background first and the border last
// (after the children, e.g. from an overlay); self-drawn controls use both.
void dsFieldChromeBackground(QPainter& painter, const QRectF& rect, const QPalette& palette, double hover,
                             bool isFocused);
void dsFieldChromeBorder(QPainter& painter, const QRectF& rect, const QPalette& palette, double hover,
                         bool isFocused);
void dsFieldChrome(QPainter& painter, const QRectF& rect, const QPalette& palette, double hover, bool isFocused);

}  // namespace quillet

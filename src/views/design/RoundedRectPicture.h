#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace quillet {

// A large rounded rectangle (a fill, and a border inside its edge) painted
// from a small picture of one of its own, drawn once per look and laid out
// corner by corner, its straight middles stretched: it looks as
// QPainter::drawRoundedRect draws it. Drawn straight onto a page, the
// antialiased outline of a card as tall as the window is handed out by Qt in
// dozens of small jobs to its drawing threads, which cost more than the
// drawing itself; the picture's pieces are copied by the painting thread alone.
namespace RoundedRectPicture {

// Transparent colours draw nothing. Drawn straight where a picture laid out
// pixel for pixel cannot look the same (scaled, rotated, or on a screen of
// another pixel ratio) and where `bounds` is too small to hold its corners.
void paint(QPainter& painter, const QRect& bounds, double radius, const QColor& fill, const QColor& border,
           double borderWidth);

}  // namespace RoundedRectPicture

}  // namespace quillet

#pragma once

#include <optional>
#include <span>

#include <QPainterPath>
#include <QPointF>

namespace quillet {

// The pie measures angles in radians from the positive x axis of a y-down
// space, so growing angles turn clockwise on screen. Qt's arcs take degrees
// that grow the other way; everything in the pie builds its arcs here.
namespace PiePath {

// The point at `angle` and `distance` from `center`.
QPointF pointAt(QPointF center, double distance, double angle);

// A span of angles whose start is reduced to less than one turn either way,
// the sweep kept and limited to one full turn; nothing when an end is not a
// finite number. A ring turned by a huge angle then costs no more to draw
// than one turned by a small one.
struct AngleSpan {
    double start = 0;
    double end = 0;
};
std::optional<AngleSpan> normalizedSpan(double start, double end);

// Appends a circular arc about `center` from angle `from` to angle `to`:
// through increasing angles (clockwise on screen) when `to` > `from`, through
// decreasing ones otherwise. When the path's current point is not the arc's
// first point a straight line joins them; an empty path starts at the arc.
// A sweep beyond one turn draws the circle once; a non-finite angle or radius
// adds nothing.
void arc(QPainterPath& path, QPointF center, double radius, double from, double to);

// The point (x, y) of a view box `boxWidth` × `boxHeight` fitted into `rect`
// (taken in standard form), each axis scaled on its own: artwork stretches to
// its rectangle rather than keeping its aspect ratio.
QPointF fit(const QRectF& rect, double boxWidth, double boxHeight, double x, double y);

// One step of fixed artwork: a straight line, or a cubic curve given as its
// end point, then its first and its second control point.
struct OutlineStep {
    enum class Kind { line, curve };
    Kind kind;
    QPointF end;
    QPointF control1{};
    QPointF control2{};
};

// A closed outline of view-box points fitted into `rect` (see fit()).
QPainterPath fittedOutline(const QRectF& rect, double boxWidth, double boxHeight, QPointF start,
                           std::span<const OutlineStep> steps);

}  // namespace PiePath

}  // namespace quillet

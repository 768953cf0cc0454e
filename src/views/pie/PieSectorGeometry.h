#pragma once

#include <optional>

#include <QMarginsF>
#include <QPointF>
#include <QSizeF>

// The ring's geometry in view coordinates (origin top-left, y down). Angles
// are radians from the positive x axis, growing clockwise on screen.
namespace quillet::PieSectorGeometry {

// The angles of sector i of n (n taken as 1 when there are none); sector 0
// starts at 12 o'clock when there is no rotation.
double startAngle(int index, int count, double rotationDegrees);
double endAngle(int index, int count, double rotationDegrees);
double midAngle(int index, int count, double rotationDegrees);

// The sector position under `point`: every point at or beyond the hub's edge
// lies in the sector in its direction, however far outside the ring; inside
// the hub it is sector 0 when the hub counts as the first sector, else none.
std::optional<int> hoverSectorIndex(QPointF point, QPointF center, double innerRadius, int sectorCount,
                                    double rotationDegrees, bool innerCircleHighlightsFirstSector);

// The ring centre for a pointer at `pointer` in a view of `size`: at the
// pointer, moved inward until a ring of `radius` fits, or centred in a
// direction in which it cannot fit.
QPointF ringCenter(QPointF pointer, QSizeF size, double radius);
// The same for a pie that reaches farther on some sides of its centre than
// on others: `reach` holds how far toward the left, top, right and bottom.
QPointF ringCenter(QPointF pointer, QSizeF size, QMarginsF reach);

// Where the label of a command sits: just outside a ring of `radius` on the
// line at `angle`, moved inward to stay 6 points inside `viewSize`; when the
// view is too small for that, the left or top margin wins.
QPointF commandLabelCenter(QPointF ringCenter, double radius, double angle, QSizeF labelSize, QSizeF viewSize);

}  // namespace quillet::PieSectorGeometry

/*
 * Divides a circle into equal sectors clockwise from 12 o'clock, finds the sector a point falls
 * in, and keeps the ring and its labels within a view. Angles are radians, but rotation arrives in
 * degrees. hoverSectorIndex() undoes the quarter turn and the rotation that startAngle() adds, so
 * a change to one needs the same change in the other.
 */
#include "views/pie/PieSectorGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillet::PieSectorGeometry {

namespace {

using std::numbers::pi;

// A count below 1 is taken as 1, which avoids a division by zero.
double step(int count) { return 2 * pi / std::max(count, 1); }

// Where a pie that reaches `before` and `after` past its centre goes along
// one direction of `length`; where it cannot fit, it overhangs both ends alike.
double clampIntoRange(double value, double before, double after, double length) {
    // Reaches of 60 and 40 in a length of 80 give 50: the pie runs from -10 to 90, 10 over at both
    // ends.
    if (before + after > length) return (length + before - after) * 0.5;
    if (value <= before) return before;
    if (value > length - after) return length - after;
    return value;
}

}  // namespace

double startAngle(int index, int count, double rotationDegrees) {
    return index * step(count) - pi / 2 + rotationDegrees * pi / 180;
}

double endAngle(int index, int count, double rotationDegrees) {
    return (index + 1) * step(count) - pi / 2 + rotationDegrees * pi / 180;
}

double midAngle(int index, int count, double rotationDegrees) {
    return (startAngle(index, count, rotationDegrees) + endAngle(index, count, rotationDegrees)) / 2;
}

std::optional<int> hoverSectorIndex(QPointF point, QPointF center, double innerRadius, int sectorCount,
                                    double rotationDegrees, bool innerCircleHighlightsFirstSector) {
    const double dx = point.x() - center.x();
    const double dy = point.y() - center.y();
    // Only the inner radius is tested; a point far outside the ring still selects the sector in
    // its direction.
    if (std::sqrt(dx * dx + dy * dy) < innerRadius) {
        if (innerCircleHighlightsFirstSector) return 0;
        return std::nullopt;
    }
    // y grows downwards, so this is the clockwise angle from 12 o'clock.
    double angle = std::atan2(dy, dx) + pi / 2 + (rotationDegrees * -pi) / 180;
    angle = std::fmod(angle, 2 * pi);
    // fmod keeps the sign of its dividend, hence the added turn; rounding can make that sum a full
    // turn, which the next line folds to 0.
    if (angle < 0) angle += 2 * pi;
    if (angle >= 2 * pi) angle -= 2 * pi;
    if (sectorCount < 2) return 0;
    // An infinite rotation leaves no direction; turning it into a position
    // would be undefined.
    if (!std::isfinite(angle)) return std::nullopt;
    const int index = static_cast<int>(angle / (2 * pi / sectorCount));
    return std::clamp(index, 0, sectorCount - 1);
}

QPointF ringCenter(QPointF pointer, QSizeF size, double radius) {
    return ringCenter(pointer, size, QMarginsF(radius, radius, radius, radius));
}

QPointF ringCenter(QPointF pointer, QSizeF size, QMarginsF reach) {
    return {clampIntoRange(pointer.x(), reach.left(), reach.right(), size.width()),
            clampIntoRange(pointer.y(), reach.top(), reach.bottom(), size.height())};
}

QPointF commandLabelCenter(QPointF ringCenter, double radius, double angle, QSizeF labelSize, QSizeF viewSize) {
    const double w = labelSize.width();
    const double h = labelSize.height();
    // An 80 by 20 label sits radius + 50 away at angle 0, but radius + 20 straight below.
    const double distance = radius + 10 + std::abs(std::cos(angle)) * w / 2 + std::abs(std::sin(angle)) * h / 2;
    const QPointF p = ringCenter + distance * QPointF(std::cos(angle), std::sin(angle));
    const double mx = w / 2 + 6;
    const double my = h / 2 + 6;
    // For a label too large for the view the upper limit becomes mx, so its left edge keeps the
    // margin of 6 and the right side overhangs.
    return {std::min(std::max(mx, viewSize.width() - mx), std::max(p.x(), mx)),
            std::min(std::max(my, viewSize.height() - my), std::max(p.y(), my))};
}

}  // namespace quillet::PieSectorGeometry

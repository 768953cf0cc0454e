#pragma once

#include <optional>

#include <QPainterPath>
#include <QRectF>

namespace quillet {

// The outline of one sector of the ring: a piece of an annulus pulled in from
// both side edges by a constant half gap, so that neighbours are separated by
// a band of even width, with rounded corners when a corner radius is given.
// The radii are absolute; the rectangle only supplies the centre.
struct PieSectorShape {
    double startAngle = 0;
    double endAngle = 0;
    double innerRadius = 0;
    double outerRadius = 0;
    double cornerRadius = 0;

    bool operator==(const PieSectorShape&) const = default;

    QPainterPath path(const QRectF& rect) const;

    // How far each side edge is pulled in: half the band between neighbours.
    static double halfGap(double innerRadius);

private:
    static std::optional<QPainterPath> roundedAnnularSectorPath(QPointF center, double ri, double ro,
                                                                double startAngle, double endAngle,
                                                                double cornerRadius);
};

}  // namespace quillet

/*
 * Works out where the cat's eyes go at a given size and how far the pupils turn. in() scales fixed
 * view box measures to the square and gives both eyes the one shift from pupilShift(), so they
 * look in parallel; lookOffset() separately turns a pointer position into a bounded offset.
 */
#include "views/pie/CatEyesGeometry.h"

#include <algorithm>
#include <cmath>

#include "views/pie/CatSVGHeadShape.h"

namespace quillet {

namespace {

constexpr double scleraUnits = 13.5;
constexpr double pupilUnits = 7;
const std::array<QPointF, 2> scleraCentersUnits{QPointF(29.48, 45.957), QPointF(72.4795, 45.957)};

}  // namespace

QPointF CatEyesGeometry::pupilShift(double diameter, QPointF pupilOffset) {
    const double s = diameter / CatSVGHeadShape::viewBoxWidth;
    // At rest the pupils look up and to the right.
    QPointF p(1.5 * s + pupilOffset.x(), -1.5 * s + pupilOffset.y());
    // At a scale of 1 the reach is 6.5: an offset of (10, 0) gives (11.5, -1.5), about 11.6 long,
    // which shrinks to about (6.45, -0.84) in the same direction.
    const double reach = (scleraUnits - pupilUnits) * s;
    const double length = std::hypot(p.x(), p.y());
    // The pupil disc never leaves the sclera disc.
    if (length > reach) p *= reach / length;
    return p;
}

CatEyesGeometry CatEyesGeometry::in(const QRectF& square, QPointF pupilOffset) {
    const double d = square.width();
    const double s = d / CatSVGHeadShape::viewBoxWidth;
    const double headHeight = CatSVGHeadShape::viewBoxHeight * s;
    CatEyesGeometry g;
    g.scale = s;
    g.headBox = QRectF(square.x(), square.center().y() - headHeight / 2, d, headHeight);
    g.scleraRadius = scleraUnits * s;
    g.pupilRadius = pupilUnits * s;
    g.highlightRadius = 0.3 * pupilUnits * s;
    const QPointF shift = pupilShift(d, pupilOffset);
    for (std::size_t i = 0; i < g.eyes.size(); ++i) {
        Eye& eye = g.eyes[i];
        eye.scleraCenter = g.headBox.topLeft() + scleraCentersUnits[i] * s;
        eye.pupilCenter = eye.scleraCenter + shift;
        eye.highlightCenter = eye.pupilCenter + QPointF(-0.25, -0.25) * g.pupilRadius;
    }
    return g;
}

QPointF CatEyesGeometry::lookOffset(QPointF pointer, QPointF hubCenter, double hubDiameter) {
    const QPointF d = pointer - hubCenter;
    const double dist = std::hypot(d.x(), d.y());
    // This close to the centre the direction is unsteady, and a distance of zero would be divided
    // by below.
    if (dist <= 0.5) return {};
    const double amplitude = std::max(0.1 * hubDiameter, 2.0);
    const double reach = std::max(0.5 * hubDiameter, 8.0);
    const double t = std::min(dist / reach, 1.0);
    const QPointF v = d / dist * amplitude * t;
    // The limit holds per axis. For a hub of 100, a pointer 25 to the right gives 5, one at 50 or
    // beyond gives 10 cut to 6.5, and far along a diagonal both axes reach 6.5.
    const double limit = 0.065 * hubDiameter;
    return {std::clamp(v.x(), -limit, limit), std::clamp(v.y(), -limit, limit)};
}

}  // namespace quillet

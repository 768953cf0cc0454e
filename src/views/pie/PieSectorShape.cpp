/*
 * Builds the outline of one sector as a painter path, choosing among a closed ring or disc, a
 * rounded ring piece, a sharp-cornered ring piece and a plain wedge. The angles are normalized
 * first, and when that yields no span the path stays empty. The rounded form is tried before the
 * sharp one and gives up when the sector is too small for its curves, so the sharp form is the
 * fallback.
 */
#include "views/pie/PieSectorShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "views/pie/PiePath.h"

namespace quillet {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

double length(QPointF v) { return std::hypot(v.x(), v.y()); }

// The corners of the sector once both side edges are pulled in by the half
// gap: the side edges stay parallel to the radial lines, so the inner and the
// outer arc lose different angles.
struct TrimmedCorners {
    // The angles si and ei bound the inner arc, so and eo the outer. The start edge runs from a
    // out to b, the end edge from d out to c.
    double si, ei, so, eo;
    QPointF a, b, c, d;

    // A line parallel to a radius at distance gap meets a circle of radius r at asin(gap / r) from
    // it. With radii 50 and 150 and a gap of 3.5, the inner arc loses 0.070 radians at each end
    // and the outer 0.023. Both radii must be above zero because they divide.
    TrimmedCorners(QPointF center, double ri, double ro, double a0, double a1) {
        const double gap = PieSectorShape::halfGap(ri);
        const double alphaI = std::asin(std::clamp(gap / ri, -1.0, 1.0));
        const double alphaO = std::asin(std::clamp(gap / ro, -1.0, 1.0));
        si = a0 + alphaI;
        ei = a1 - alphaI;
        so = a0 + alphaO;
        eo = a1 - alphaO;
        a = PiePath::pointAt(center, ri, si);
        b = PiePath::pointAt(center, ro, so);
        c = PiePath::pointAt(center, ro, eo);
        d = PiePath::pointAt(center, ri, ei);
    }
};

}  // namespace

// The second term keeps the gap below the inner radius, so the arcsine stays in range; it governs
// up to a radius of about 3.7.
double PieSectorShape::halfGap(double innerRadius) { return std::min(3.5, 0.95 * innerRadius); }

QPainterPath PieSectorShape::path(const QRectF& rect) const {
    const QPointF c = rect.center();
    QPainterPath path;
    const auto span = PiePath::normalizedSpan(startAngle, endAngle);
    if (!span) return path;
    const double a0 = span->start, a1 = span->end, ri = innerRadius, ro = outerRadius;

    // A full turn has no neighbour, so it gets neither side edges nor a gap.
    if (std::abs(std::abs(a1 - a0) - twoPi) < 0.0001) {
        path.moveTo(PiePath::pointAt(c, ro, a0));
        PiePath::arc(path, c, ro, a0, a0 + twoPi);
        path.closeSubpath();
        if (ri > 0) {
            // Drawn the other way round, the hole stays empty under either fill rule.
            path.moveTo(PiePath::pointAt(c, ri, a0 + twoPi));
            PiePath::arc(path, c, ri, a0 + twoPi, a0);
            path.closeSubpath();
        }
        return path;
    }

    if (ri > 0 && cornerRadius > 0.5) {
        if (auto rounded = roundedAnnularSectorPath(c, ri, ro, a0, a1, cornerRadius)) return *rounded;
    }

    if (ri > 0) {
        const TrimmedCorners t(c, ri, ro, a0, a1);
        // The gap has eaten the sector.
        if (t.ei <= t.si + 0.0001 || t.eo <= t.so + 0.0001) return path;
        path.moveTo(t.a);
        path.lineTo(t.b);
        PiePath::arc(path, c, ro, t.so, t.eo);
        path.lineTo(t.d);
        PiePath::arc(path, c, ri, t.ei, t.si);
        path.closeSubpath();
        return path;
    }

    path.moveTo(c);
    PiePath::arc(path, c, ro, a0, a1);
    path.closeSubpath();
    return path;
}

std::optional<QPainterPath> PieSectorShape::roundedAnnularSectorPath(QPointF center, double ri, double ro,
                                                                     double startAngle, double endAngle,
                                                                     double cornerRadius) {
    // The negated comparisons here and below also turn away NaN, which fails each comparison.
    if (!(endAngle - startAngle > 0.001)) return std::nullopt;
    const TrimmedCorners t(center, ri, ro, startAngle, endAngle);
    if (!(t.si + 0.0001 < t.ei && t.so + 0.0001 < t.eo)) return std::nullopt;

    const double l1 = length(t.b - t.a);
    const double l2 = length(t.c - t.d);
    if (!(l1 > 0.001 && l2 > 0.001)) return std::nullopt;

    const double deltaI = t.ei - t.si;
    const double deltaO = t.eo - t.so;
    // The factors of 0.45 leave a straight piece of each side edge between its two corners, and
    // part of the inner arc too.
    const double rho = std::min({cornerRadius, 0.42 * (ro - ri), 0.45 * l1, 0.45 * l2, 0.45 * ri * deltaI,
                                 0.5 * ro * deltaO});
    if (!(rho > 0.5)) return std::nullopt;

    // The corners at the inner edge are smaller in proportion to its radius.
    const double rhoI = rho * std::min(ri / ro, 1.0);
    // A corner's length along an arc, divided by the radius, is its angle. For rho 10 and radii 50
    // and 150, rhoI is 3.33 and both angles are 0.067.
    const double thetaO = std::min(0.45 * deltaO, rho / ro);
    const double thetaI = std::min(0.45 * deltaI, rhoI / ri);
    if (!(thetaO > 0 && thetaI > 0)) return std::nullopt;

    const QPointF e1 = (t.b - t.a) / l1;
    const QPointF e2 = (t.c - t.d) / l2;
    const QPointF p1 = t.a + rhoI * e1;
    const QPointF p2 = t.b - rho * e1;
    const QPointF q1 = PiePath::pointAt(center, ro, t.so + thetaO);
    const QPointF p3 = t.c - rho * e2;
    const QPointF p4 = t.d + rhoI * e2;
    const QPointF q4 = PiePath::pointAt(center, ri, t.ei - thetaI);

    // Each corner is a quadratic curve whose control point is the sharp corner.
    QPainterPath path;
    path.moveTo(p1);
    path.lineTo(p2);
    path.quadTo(t.b, q1);
    PiePath::arc(path, center, ro, t.so + thetaO, t.eo - thetaO);
    path.quadTo(t.c, p3);
    path.lineTo(p4);
    path.quadTo(t.d, q4);
    PiePath::arc(path, center, ri, t.ei - thetaI, t.si + thetaI);
    path.quadTo(t.a, p1);
    path.closeSubpath();
    return path;
}

}  // namespace quillet

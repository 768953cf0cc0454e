#include "views/pie/PiePath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillet::PiePath {

QPointF pointAt(QPointF center, double distance, double angle) {
    return {center.x() + distance * std::cos(angle), center.y() + distance * std::sin(angle)};
}

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

}  // namespace

std::optional<AngleSpan> normalizedSpan(double start, double end) {
    if (!std::isfinite(start) || !std::isfinite(end)) return std::nullopt;
    const double sweep = std::clamp(end - start, -twoPi, twoPi);
    // fmod leaves angles within one turn untouched, so ordinary spans keep
    // their exact values.
    const double from = std::fmod(start, twoPi);
    return AngleSpan{from, from + sweep};
}

void arc(QPainterPath& path, QPointF center, double radius, double from, double to) {
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(radius)) return;
    // More turns would only retrace the circle, one arc piece per quarter.
    to = from + std::clamp(to - from, -twoPi, twoPi);
    const QPointF first = pointAt(center, radius, from);
    if (path.elementCount() == 0)
        path.moveTo(first);
    else if (path.currentPosition() != first)
        path.lineTo(first);
    // Qt's own arcs count degrees the other way round and place their end
    // points only to about a thousandth of the radius; the gaps between
    // sectors need exact ends, so the arc is built here from cubic pieces of
    // at most a quarter turn, each meeting the circle exactly at its ends.
    const double sweep = to - from;
    if (sweep == 0 || radius == 0) return;
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-9)));
    const double step = sweep / pieces;
    const double handle = 4.0 / 3.0 * std::tan(step / 4) * radius;
    for (int i = 0; i < pieces; ++i) {
        const double a = from + i * step;
        const double b = i + 1 == pieces ? to : from + (i + 1) * step;
        const QPointF start = pointAt(center, radius, a);
        const QPointF end = pointAt(center, radius, b);
        path.cubicTo(start + handle * QPointF(-std::sin(a), std::cos(a)),
                     end - handle * QPointF(-std::sin(b), std::cos(b)), end);
    }
}

QPointF fit(const QRectF& rect, double boxWidth, double boxHeight, double x, double y) {
    const QRectF r = rect.normalized();
    return {r.x() + r.width() * x / boxWidth, r.y() + r.height() * y / boxHeight};
}

QPainterPath fittedOutline(const QRectF& rect, double boxWidth, double boxHeight, QPointF start,
                           std::span<const OutlineStep> steps) {
    const auto map = [&](QPointF p) { return fit(rect, boxWidth, boxHeight, p.x(), p.y()); };
    QPainterPath path;
    path.moveTo(map(start));
    for (const OutlineStep& step : steps) {
        if (step.kind == OutlineStep::Kind::line)
            path.lineTo(map(step.end));
        else
            path.cubicTo(map(step.control1), map(step.control2), map(step.end));
    }
    path.closeSubpath();
    return path;
}

}  // namespace quillet::PiePath

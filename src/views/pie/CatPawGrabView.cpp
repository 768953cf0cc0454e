/*
 * Paints the paw from the bottom layer up: the shadowed body with its rim, the palm pad with its
 * glow, then the toes. grabProgress acts only through grip(), whose numbers set the squash, the
 * lift and the glow, while frameSize() gives the box the shapes are fitted into. The layers share
 * one saved painter state, so they squash and lift as one and the caller's transform returns at
 * the end.
 */
#include "views/pie/CatPawGrabView.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "views/pie/PawSVGBodyShape.h"
#include "views/pie/PawSVGPalmPadShape.h"
#include "views/pie/PieShadow.h"

namespace quillet {

namespace {

// Centre and radii are in the view box units of the paw's body; the rotation is in degrees about
// the toe's own centre.
struct ToeEllipse {
    std::int64_t id;
    double cx, cy, rx, ry, rotation;
};

constexpr ToeEllipse toes[] = {
    {1, 20.0083, 7.81669, 3.38514, 2.87499, -87.6864},
    {2, 25.5518, 13.2496, 3.38514, 2.6834, -80.5711},
    {3, 12.6801, 7.36446, 3.40719, 2.75729, -94.5012},
    {4, 6.64418, 11.9006, 3.42247, 2.9067, -93.1068},
};

QColor whiteAt(double opacity) { return QColor::fromRgbF(1, 1, 1, float(opacity)); }

}  // namespace

QSizeF CatPawGrabView::frameSize() const {
    return {size, size * (PawSVGBodyShape::viewBoxHeight / PawSVGBodyShape::viewBoxWidth)};
}

// Progress outside 0 to 1 is clamped. At size 40 and progress 0.5 the scales are 1.025 and 0.96,
// the lift is 1 and the glow 0.20.
CatPawGrabView::Grip CatPawGrabView::grip() const {
    const double t = std::clamp(grabProgress, 0.0, 1.0);
    return {1 + 0.05 * t, 1 - 0.08 * t, 0.05 * size * t, 0.14 + 0.12 * t};
}

void CatPawGrabView::paint(QPainter& painter) const {
    const QSizeF frame = frameSize();
    if (frame.isEmpty()) return;
    const QRectF box(QPointF(0, 0), frame);
    const Grip g = grip();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The squash pulls the paw up from below; the lift is not itself scaled.
    painter.translate(0, -g.lift);
    // Moving the origin to the box's centre and back keeps that centre fixed while scaling;
    // otherwise the squash would pull the paw toward its top-left corner.
    painter.translate(box.center());
    painter.scale(g.scaleX, g.scaleY);
    painter.translate(-box.center());

    const QPainterPath body = PawSVGBodyShape().path(box);
    PieShadow::drawWithShadow(painter, box, QColor::fromRgbF(0, 0, 0, 0.28f), 5, QPointF(0, 2), [&](QPainter& p) {
        p.fillPath(body, pawColor);
        QPen rim(whiteAt(0.12), 0.9, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        rim.setMiterLimit(10);
        p.strokePath(body, rim);
    });

    const QPainterPath pad = PawSVGPalmPadShape().path(box);
    painter.fillPath(pad, whiteAt(0.95));
    // The glow is the pad itself blurred, so it spreads past the pad's edge.
    PieShadow::drawBlurred(painter, box, 1.2, [&](QPainter& p) { p.fillPath(pad, whiteAt(g.padGlowOpacity)); });

    const double unitX = frame.width() / PawSVGBodyShape::viewBoxWidth;
    const double unitY = frame.height() / PawSVGBodyShape::viewBoxHeight;
    for (const ToeEllipse& toe : toes) {
        painter.save();
        painter.translate(toe.cx * unitX, toe.cy * unitY);
        painter.rotate(toe.rotation);
        QPainterPath ellipse;
        ellipse.addEllipse(QPointF(0, 0), toe.rx * unitX, toe.ry * unitY);
        painter.fillPath(ellipse, whiteAt(0.95));
        painter.restore();
    }
    painter.restore();
}

}  // namespace quillet

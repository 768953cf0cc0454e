/*
 * Paints a cat's head, eyes and optional mouth as filled shapes. paintEvent() hands the widget's
 * state, with the pupil offset and the blink kept by the base class, to the static paintCat(),
 * which needs no widget and so can draw with a painter on another surface. CatEyesGeometry turns
 * the square and the offset into the boxes, centres and radii used there.
 */
#include "views/pie/PieCenterCatEyesView.h"

#include <cmath>

#include <QPainter>

#include "views/pie/CatEyesGeometry.h"
#include "views/pie/CatSVGHeadShape.h"
#include "views/pie/CatSVGMouthShape.h"

namespace quillet {

namespace {

const QColor scleraFill = QColor::fromRgbF(246 / 255.0f, 242 / 255.0f, 242 / 255.0f);
constexpr float rimOpacity = 0.6f;
constexpr double rimWidth = 1.4;

void fillDisc(QPainter& painter, QPointF center, double radius, const QColor& color) {
    QPainterPath disc;
    disc.addEllipse(center, radius, radius);
    painter.fillPath(disc, color);
}

}  // namespace

PieCenterCatEyesView::PieCenterCatEyesView(double diameter, QPointF pupilOffset, bool showsMouth,
                                           std::shared_ptr<Scheduler> scheduler, CatBlink::RandomWait randomWait,
                                           QWidget* parent)
    : BlinkingCatView(pupilOffset, std::move(scheduler), std::move(randomWait), parent),
      diameter_(diameter),
      showsMouth_(showsMouth) {
    // Rounded up so that a fractional diameter is not cut off: 50.5 gives a widget 51 wide, while
    // paintEvent() still draws at 50.5.
    const int side = static_cast<int>(std::ceil(diameter));
    setFixedSize(side, side);
}

QPointF PieCenterCatEyesView::lookOffset(QPointF pointer, QPointF hubCenter, double hubDiameter) {
    return CatEyesGeometry::lookOffset(pointer, hubCenter, hubDiameter);
}

void PieCenterCatEyesView::paintCat(QPainter& painter, const QRectF& square, QPointF pupilOffset, bool showsMouth,
                                    double eyeOpenScaleY) {
    const CatEyesGeometry g = CatEyesGeometry::in(square, pupilOffset);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    const QPainterPath head = CatSVGHeadShape().path(g.headBox);
    painter.fillPath(head, Qt::black);
    // A black head on the dark glass over a dark window would leave only the
    // eyes: its light rim is strong enough to stand out at 3:1 from the glass.
    painter.strokePath(head, QPen(QColor::fromRgbF(1, 1, 1, rimOpacity), rimWidth));
    // Half as wide as the light rim and centred on the same path, so light stays visible on both
    // sides of the dark line.
    painter.strokePath(head, QPen(QColor::fromRgbF(0, 0, 0, 0.16f), 0.7));

    // A blink squeezes both eyes toward the line through the square's centre.
    painter.save();
    // With the centre moved to the origin the scale acts about it: at 0.1 a point 10 below the
    // centre lands 1 below, and x stays as it is.
    painter.translate(square.center());
    painter.scale(1, eyeOpenScaleY);
    painter.translate(-square.center());
    for (const auto& eye : g.eyes) {
        fillDisc(painter, eye.scleraCenter, g.scleraRadius, scleraFill);
        fillDisc(painter, eye.pupilCenter, g.pupilRadius, Qt::black);
        fillDisc(painter, eye.highlightCenter, g.highlightRadius, QColor::fromRgbF(1, 1, 1, 0.92f));
    }
    // Ends the squeeze here, so the mouth keeps its shape during a blink.
    painter.restore();

    if (showsMouth) painter.fillPath(CatSVGMouthShape().path(g.headBox), Qt::white);
    painter.restore();
}

void PieCenterCatEyesView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintCat(painter, QRectF(0, 0, diameter_, diameter_), pupilOffset(), showsMouth_, blink().eyeOpenScaleY());
}

}  // namespace quillet

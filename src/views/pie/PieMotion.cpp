/*
 * Evaluates one shared cubic Bézier easing curve, which is built on the first call and kept for
 * later ones.
 */
#include "views/pie/PieMotion.h"

#include <QEasingCurve>
#include <QPointF>

namespace quillet::PieMotion {

double easeOut(double t) {
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
        return c;
    }();
    return curve.valueForProgress(t);
}

}  // namespace quillet::PieMotion

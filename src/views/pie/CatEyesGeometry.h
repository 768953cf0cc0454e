#pragma once

#include <array>

#include <QPointF>
#include <QRectF>

namespace quillet {

// Where the parts of the cat in the hub lie for a square of side D: the head
// box and both eyes (sclera, pupil and highlight), in the cat's view box of
// 99 × 93 units scaled by D / 99 and centred in the square.
struct CatEyesGeometry {
    struct Eye {
        QPointF scleraCenter;
        QPointF pupilCenter;
        QPointF highlightCenter;
    };

    QRectF headBox;
    double scale = 0;
    double scleraRadius = 0;
    double pupilRadius = 0;
    double highlightRadius = 0;
    std::array<Eye, 2> eyes{};

    // `pupilOffset` moves both pupils from their resting place (x right, y
    // down), as far as the sclera allows.
    static CatEyesGeometry in(const QRectF& square, QPointF pupilOffset);

    // The shared displacement of both pupils from their sclera centres.
    static QPointF pupilShift(double diameter, QPointF pupilOffset);

    // The pupil offset that makes eyes of diameter `hubDiameter` centred at
    // `hubCenter` look toward `pointer` (all in one y-down space).
    static QPointF lookOffset(QPointF pointer, QPointF hubCenter, double hubDiameter);
};

}  // namespace quillet

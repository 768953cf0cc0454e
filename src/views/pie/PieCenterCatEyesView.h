#pragma once

#include <memory>

#include <QPointF>

#include "views/pie/BlinkingCatView.h"

namespace quillet {

// The cat in the centre of the pie: a black head, two light eyes whose
// pupils look where the caller says, an optional white mouth, and a blink
// while it is on screen. It takes no pointer input.
class PieCenterCatEyesView final : public BlinkingCatView {
    Q_OBJECT
public:
    PieCenterCatEyesView(double diameter, QPointF pupilOffset, bool showsMouth,
                         std::shared_ptr<Scheduler> scheduler = {}, CatBlink::RandomWait randomWait = {},
                         QWidget* parent = nullptr);

    // The pupil offset for eyes of diameter `hubDiameter` centred at
    // `hubCenter` looking toward `pointer`.
    static QPointF lookOffset(QPointF pointer, QPointF hubCenter, double hubDiameter);

    // Draws the cat in `square` (its side is the diameter).
    static void paintCat(QPainter& painter, const QRectF& square, QPointF pupilOffset, bool showsMouth,
                         double eyeOpenScaleY);

    double diameter() const { return diameter_; }
    bool showsMouth() const { return showsMouth_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double diameter_;
    bool showsMouth_;
};

}  // namespace quillet

/*
 * Ties the blinking to visibility, with showEvent() starting the loop and hideEvent() ending it,
 * and asks for a repaint when the blink or the pupil offset changes.
 */
#include "views/pie/BlinkingCatView.h"

namespace quillet {

BlinkingCatView::BlinkingCatView(QPointF pupilOffset, std::shared_ptr<Scheduler> scheduler,
                                 CatBlink::RandomWait randomWait, QWidget* parent)
    : QWidget(parent), pupilOffset_(pupilOffset), blink_(std::move(scheduler), std::move(randomWait)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    blink_.changed = [this] { update(); };
}

void BlinkingCatView::setPupilOffset(QPointF offset) {
    // An unchanged offset asks for no repaint; QPointF compares approximately, so a negligible
    // difference counts as unchanged.
    if (offset == pupilOffset_) return;
    pupilOffset_ = offset;
    update();
}

void BlinkingCatView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    blink_.start();
}

void BlinkingCatView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    blink_.stop();
}

}  // namespace quillet

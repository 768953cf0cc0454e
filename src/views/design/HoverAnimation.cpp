/*
 * Turns the pointer events of a control into an amount the control can read while it paints. The
 * event filter, or the owner directly, calls setHovered, which starts the animation; its steps
 * store the amount and ask for a repaint. Both that path and finish end at the value the hovered
 * flag stands for.
 */
#include "views/design/HoverAnimation.h"

#include <cmath>

#include <QEvent>
#include <QHoverEvent>
#include <QWidget>

#include "extensions/WithoutAnimation.h"
#include "views/design/DS.h"

namespace quillet {

HoverAnimation::HoverAnimation(QWidget* control, double seconds)
    : HoverAnimation(control, seconds, DS::Motion::easeInOut()) {}

HoverAnimation::HoverAnimation(QWidget* control, double seconds, const QEasingCurve& curve)
    : QObject(control), control_(control) {
    control->installEventFilter(this);
    animation_.setDuration(int(std::lround(seconds * 1000.0)));
    animation_.setEasingCurve(curve);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        amount_ = value.toDouble();
        if (control_) control_->update();
    });
}

bool HoverAnimation::eventFilter(QObject* watched, QEvent* event) {
    // Enter and leave reach disabled controls too, so a disabled control
    // still knows whether the pointer is over it.
    if (watched == control_ && followsPointer_) {
        const auto type = event->type();
        if (area_ && (type == QEvent::HoverEnter || type == QEvent::HoverMove)) {
            setHovered(area_->contains(static_cast<QHoverEvent*>(event)->position()));
        } else if (!area_ && (type == QEvent::Enter || type == QEvent::HoverEnter)) {
            setHovered(true);
        }
        if (type == QEvent::Leave || type == QEvent::HoverLeave) setHovered(false);
    }
    // The events are only watched: the base filter returns false, so the control still gets them.
    return QObject::eventFilter(watched, event);
}

void HoverAnimation::setHovered(bool hovered) {
    if (hovered == hovered_) return;
    hovered_ = hovered;
    animation_.stop();
    if (animationsDisabled() || animation_.duration() <= 0) {
        finish();
        return;
    }
    // Starting from the current amount lets a transition reversed midway turn back without a jump:
    // left at 0.4, it runs from 0.4 to 0, over the full duration again.
    animation_.setStartValue(amount_);
    animation_.setEndValue(hovered ? 1.0 : 0.0);
    animation_.start();
}

void HoverAnimation::finish() {
    animation_.stop();
    amount_ = hovered_ ? 1.0 : 0.0;
    if (control_) control_->update();
}

}  // namespace quillet

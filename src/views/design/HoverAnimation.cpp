#include "views/design/HoverAnimation.h"

#include <cmath>

#include <QEvent>
#include <QWidget>

#include "extensions/WithoutAnimation.h"
#include "views/design/DS.h"

namespace quillet {

HoverAnimation::HoverAnimation(QWidget* control, double seconds, bool followsPointer)
    : QObject(control), control_(control) {
    if (followsPointer) control->installEventFilter(this);
    animation_.setDuration(int(std::lround(seconds * 1000.0)));
    animation_.setEasingCurve(DS::Motion::easeInOut());
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        amount_ = value.toDouble();
        if (control_) control_->update();
    });
}

bool HoverAnimation::eventFilter(QObject* watched, QEvent* event) {
    // Enter and leave reach disabled controls too, so a disabled control
    // still knows whether the pointer is over it.
    if (watched == control_) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::HoverEnter) setHovered(true);
        if (event->type() == QEvent::Leave || event->type() == QEvent::HoverLeave) setHovered(false);
    }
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

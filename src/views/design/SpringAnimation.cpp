#include "views/design/SpringAnimation.h"

#include <cmath>

namespace quillet {

SpringAnimation::SpringAnimation(const Spring& spring, QObject* parent)
    : QVariantAnimation(parent), spring_(spring) {
    setDuration(int(std::ceil(spring_.settlingDuration() * 1000.0)));
    setEasingCurve(QEasingCurve::Linear);
}

QVariant SpringAnimation::interpolated(const QVariant& from, const QVariant& to, qreal progress) const {
    // The last frame lands exactly on the target, whatever the spring's tail.
    const double seconds = progress * duration() / 1000.0;
    const double springProgress = progress >= 1.0 ? 1.0 : spring_.value(seconds);
    return QVariantAnimation::interpolated(from, to, springProgress);
}

}  // namespace quillet

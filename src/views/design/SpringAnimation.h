#pragma once

#include <QVariantAnimation>

#include "views/design/Spring.h"

namespace quillet {

// A property animation that follows a spring instead of an easing curve: it
// runs for the spring's settling time and may overshoot its end value.
class SpringAnimation final : public QVariantAnimation {
    Q_OBJECT
public:
    explicit SpringAnimation(const Spring& spring, QObject* parent = nullptr);

    const Spring& spring() const { return spring_; }

protected:
    QVariant interpolated(const QVariant& from, const QVariant& to, qreal progress) const override;

private:
    Spring spring_;
};

}  // namespace quillet

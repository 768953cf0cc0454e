#include "views/pie/CatBlink.h"

#include <cmath>

#include <QEasingCurve>
#include <QRandomGenerator>

#include "platform/Platform.h"
#include "views/design/DS.h"

namespace quillet {

namespace {

constexpr double shutScale = 0.06;
constexpr double closing = 0.055;
constexpr double opening = 0.14;

// The standard ease-out timing curve, cubic Bézier (0, 0) (0.58, 1).
const QEasingCurve& easeOut() {
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
        return c;
    }();
    return curve;
}

const QEasingCurve& easeInOut() {
    static const QEasingCurve curve = DS::Motion::easeInOut();
    return curve;
}

double uniformWait(double low, double high) {
    return low + (high - low) * QRandomGenerator::global()->generateDouble();
}

}  // namespace

CatBlink::CatBlink(std::shared_ptr<Scheduler> scheduler, RandomWait randomWait, QObject* parent)
    : QObject(parent),
      scheduler_(scheduler ? std::move(scheduler) : Platform::shared().scheduler),
      randomWait_(randomWait ? std::move(randomWait) : RandomWait(uniformWait)),
      openness_(scheduler_, 1.0) {
    openness_.changed = [this] {
        if (changed) changed();
    };
}

CatBlink::~CatBlink() { stop(); }

void CatBlink::start() {
    stop();
    // A cat put away mid-blink must not come back with its eyes shut.
    openness_.jump(1.0);
    waitThenClose();
}

void CatBlink::stop() {
    task_.cancel();
    task_ = {};
    // The frames of a blink under way, its last one included, would go on
    // asking to repaint a cat that may no longer be drawn.
    openness_.halt();
}

double CatBlink::eyeOpenScaleY() const { return openness_.value(); }

void CatBlink::waitThenClose() {
    // Whole nanoseconds, as the platform's sleep takes them.
    const double wait = std::floor(randomWait_(2.4, 5.8) * 1e9) / 1e9;
    task_ = scheduler_->postAfter(wait, [this] {
        openness_.animate(shutScale, closing, [](double t) { return easeOut().valueForProgress(t / closing); });
        // Counted from the start of closing: the eyes stay shut about 0.02 s.
        task_ = scheduler_->postAfter(0.075, [this] {
            openness_.animate(1.0, opening, [](double t) { return easeInOut().valueForProgress(t / opening); });
            waitThenClose();
        });
    });
}

}  // namespace quillet

#include "views/pie/CatBlink.h"

#include <algorithm>
#include <cmath>

#include <QRandomGenerator>

#include "platform/Platform.h"
#include "views/pie/MotionCurve.h"

namespace quillet {

namespace {

constexpr double shutScale = 0.06;

double uniformWait(double low, double high) {
    return low + (high - low) * QRandomGenerator::global()->generateDouble();
}

}  // namespace

CatBlink::CatBlink(std::shared_ptr<Scheduler> scheduler, RandomWait randomWait, QObject* parent)
    : QObject(parent),
      scheduler_(scheduler ? std::move(scheduler) : Platform::shared().scheduler),
      randomWait_(randomWait ? std::move(randomWait) : RandomWait(uniformWait)) {
    frames_.setInterval(16);
    connect(&frames_, &QTimer::timeout, this, &CatBlink::tick);
}

CatBlink::~CatBlink() { stop(); }

void CatBlink::start() {
    stop();
    waitThenClose();
}

void CatBlink::stop() {
    task_.cancel();
    task_ = {};
}

double CatBlink::eyeOpenScaleY() const {
    if (!motion_.curve || motion_.duration <= 0) return motion_.to;
    const double t = std::clamp((scheduler_->uptime() - motion_.start) / motion_.duration, 0.0, 1.0);
    return motion_.from + (motion_.to - motion_.from) * motion_.curve(t);
}

void CatBlink::waitThenClose() {
    // Whole nanoseconds, as the platform's sleep takes them.
    const double wait = std::floor(randomWait_(2.4, 5.8) * 1e9) / 1e9;
    task_ = scheduler_->postAfter(wait, [this] {
        animateTo(shutScale, 0.055, MotionCurve::easeOut);
        // Counted from the start of closing: the eyes stay shut about 0.02 s.
        task_ = scheduler_->postAfter(0.075, [this] {
            animateTo(1.0, 0.14, MotionCurve::easeInOut);
            waitThenClose();
        });
    });
}

void CatBlink::animateTo(double target, double duration, double (*curve)(double)) {
    motion_ = {eyeOpenScaleY(), target, scheduler_->uptime(), duration, curve};
    frames_.start();
    tick();
}

void CatBlink::tick() {
    if (scheduler_->uptime() >= motion_.start + motion_.duration) frames_.stop();
    if (changed) changed();
}

}  // namespace quillet

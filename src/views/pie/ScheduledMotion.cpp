/*
 * Works out a moving number on request from a start, a target, a curve and the scheduler's clock,
 * while a 16 ms timer merely announces frames.
 */
#include "views/pie/ScheduledMotion.h"

#include <algorithm>

namespace quillet {

ScheduledMotion::ScheduledMotion(std::shared_ptr<Scheduler> scheduler, double value, QObject* parent)
    : QObject(parent), scheduler_(std::move(scheduler)), from_(value), to_(value) {
    frames_.setInterval(16);
    connect(&frames_, &QTimer::timeout, this, &ScheduledMotion::tick);
}

double ScheduledMotion::value() const {
    if (!curve_ || duration_ <= 0) return to_;
    const double elapsed = scheduler_->uptime() - start_;
    if (elapsed >= duration_) return to_;
    return from_ + (to_ - from_) * curve_(std::max(elapsed, 0.0));
}

bool ScheduledMotion::isMoving() const { return curve_ && scheduler_->uptime() - start_ < duration_; }

void ScheduledMotion::animate(double target, double duration, Curve curve, double alreadyElapsed) {
    // Read before the fields below change, so an interrupted motion goes on from where it is:
    // halfway from 0 to 10 on a linear curve, it restarts at 5.
    from_ = value();
    to_ = target;
    start_ = scheduler_->uptime() - alreadyElapsed;
    duration_ = duration;
    curve_ = std::move(curve);
    frames_.start();
    tick();
}

void ScheduledMotion::jump(double target) {
    from_ = to_ = target;
    curve_ = nullptr;
    frames_.stop();
    if (changed) changed();
}

void ScheduledMotion::halt() {
    from_ = to_ = value();
    curve_ = nullptr;
    frames_.stop();
}

void ScheduledMotion::tick() {
    // The notice still goes out after the timer stops, so the owner gets to paint the final value.
    if (!isMoving()) frames_.stop();
    if (changed) changed();
}

}  // namespace quillet

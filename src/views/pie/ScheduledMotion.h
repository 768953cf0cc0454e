#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QTimer>

#include "platform/Scheduler.h"

namespace quillet {

// One animated number whose value is read from the scheduler's clock, so it
// is exact whenever it is painted and tests move it with the fake clock.
// While it moves, a frame timer calls `changed` so that the owner repaints;
// the value itself never depends on that timer.
class ScheduledMotion final : public QObject {
    Q_OBJECT
public:
    // Progress from 0 to 1 at a number of seconds after the start; may
    // overshoot 1 (springs).
    using Curve = std::function<double(double seconds)>;

    ScheduledMotion(std::shared_ptr<Scheduler> scheduler, double value, QObject* parent = nullptr);

    double value() const;
    double target() const { return to_; }
    bool isMoving() const;

    // Moves from the current value to `target` along `curve` for `duration`
    // seconds, as if started `alreadyElapsed` seconds ago.
    void animate(double target, double duration, Curve curve, double alreadyElapsed = 0);
    // Takes `target` at once.
    void jump(double target);
    // Keeps the value reached and asks for no further frame, without a
    // change notice: for a motion whose drawing is going away.
    void halt();

    const std::shared_ptr<Scheduler>& scheduler() const { return scheduler_; }

    std::function<void()> changed;

private:
    void tick();

    std::shared_ptr<Scheduler> scheduler_;
    double from_;
    double to_;
    double start_ = 0;
    double duration_ = 0;
    Curve curve_;
    QTimer frames_;
};

}  // namespace quillet

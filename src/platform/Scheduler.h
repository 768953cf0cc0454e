#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace quillet {

// A delayed task's handle. Cancelling is safe from any thread, any number of
// times, and after the task ran. Dropping the handle does not cancel.
class ScheduledTask {
public:
    ScheduledTask() = default;
    void cancel() const;
    bool isCancelled() const;
    explicit operator bool() const { return state_ != nullptr; }

    // For schedulers: a fresh handle and the flag they check before running.
    static ScheduledTask make();
    const std::shared_ptr<std::atomic<bool>>& flag() const { return state_; }

private:
    std::shared_ptr<std::atomic<bool>> state_;
};

// The main thread's run loop: everything that touches the interface or the
// services' state runs through it.
class Scheduler {
public:
    virtual ~Scheduler() = default;

    // Runs `task` on the main thread on a later turn of the loop. Callable from
    // any thread; tasks posted from one thread run in the order posted.
    virtual void post(std::function<void()> task) = 0;

    // Runs `task` on the main thread after `seconds` unless cancelled first.
    virtual ScheduledTask postAfter(double seconds, std::function<void()> task) = 0;

    // Seconds since an arbitrary fixed point, never going backwards.
    virtual double uptime() const = 0;

    // Seconds since 1 January 2001 UTC: how dates are stored.
    virtual double now() const = 0;
};

}  // namespace quillet

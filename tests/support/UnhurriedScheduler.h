#pragma once

#include <functional>
#include <utility>

#include "platform/Scheduler.h"
#include "platform/x11/QtScheduler.h"

namespace quillet::testing {

// The main queue as the real one, with a clock that stands still: a reader's
// time budget is not what the tests that use it check, and on a busy machine
// it would run out before another application has answered.
class UnhurriedScheduler final : public Scheduler {
public:
    void post(std::function<void()> task) override { queue_.post(std::move(task)); }
    ScheduledTask postAfter(double seconds, std::function<void()> task) override {
        return queue_.postAfter(seconds, std::move(task));
    }
    double uptime() const override { return 0; }
    double now() const override { return queue_.now(); }

private:
    QtScheduler queue_;
};

}  // namespace quillet::testing

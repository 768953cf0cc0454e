#pragma once

#include <chrono>

#include "platform/Scheduler.h"

namespace quillet {

// The Qt event loop of the application object as the main queue.
class QtScheduler final : public Scheduler {
public:
    void post(std::function<void()> task) override;
    ScheduledTask postAfter(double seconds, std::function<void()> task) override;
    double uptime() const override;
    double now() const override;

    // What uptime() answers, for code that keeps time without a queue.
    static double steadyUptime();
};

}  // namespace quillet

/*
 * Checks the front application and, while it is another one, posts itself to the scheduler again
 * until the deadline.
 */
#include "services/actions/FrontmostAppWaiter.h"

#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "platform/Workspace.h"
#include "logging/PieLog.h"

namespace quillet::FrontmostAppWaiter {

namespace {
constexpr double pollInterval = 0.02;
}

void poll(std::optional<std::int32_t> pid, double deadline, std::function<void()> then) {
    Platform& platform = Platform::shared();
    if (!pid) {
        then();
        return;
    }
    if (auto front = platform.workspace->frontmostApplication(); front && front->processIdentifier == *pid) {
        then();
        return;
    }
    // The front application is compared first, so even a deadline already past gets one check.
    if (platform.scheduler->uptime() < deadline) {
        // `mutable` lets the captured callback be moved into the next round.
        platform.scheduler->postAfter(pollInterval, [pid, deadline, then = std::move(then)]() mutable {
            poll(pid, deadline, std::move(then));
        });
        return;
    }
    // A callback that depends on the target being in front has to check again itself.
    qCInfo(PieLog::launcher(), "target pid %d not frontmost in time, acting anyway", *pid);
    then();
}

}  // namespace quillet::FrontmostAppWaiter

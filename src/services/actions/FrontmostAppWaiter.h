#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// Waits, without blocking, until a process is the front application.
namespace quillet::FrontmostAppWaiter {

// Runs `then` exactly once: within the call when `pid` is absent or already
// in front, else from the main queue as soon as it is, or once the scheduler
// uptime `deadline` has passed.
void poll(std::optional<std::int32_t> pid, double deadline, std::function<void()> then);

}  // namespace quillet::FrontmostAppWaiter

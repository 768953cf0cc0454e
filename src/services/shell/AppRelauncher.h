#pragma once

#include <functional>

#include "platform/Scheduler.h"

// Starts a fresh instance of the program and ends this one, so that input
// access granted while it ran takes effect.
namespace quillet::AppRelauncher {

struct Hooks {
    // Starts the new instance; false when it could not be started.
    std::function<bool()> startNewInstance;
    std::function<void()> terminate;
};

// This executable, without arguments, and the application's quit.
Hooks standardHooks();

// Ends this instance on the main queue only once the new one has started;
// otherwise logs in "ui" and keeps running, so the user is never left
// without the program.
void relaunch();
void relaunch(const Hooks& hooks, Scheduler& scheduler);

}  // namespace quillet::AppRelauncher

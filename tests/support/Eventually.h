#pragma once

#include <chrono>
#include <thread>

#include <QBasicTimer>
#include <QCoreApplication>
#include <QDeadlineTimer>

namespace quillet::testing {

// Waits on other processes are guards against a hang, never timings under
// test: generous, so a loaded machine still gets there.
inline constexpr int otherProcessGuardMs = 60000;

// How often a condition is asked again while nothing else happens: the wait
// sleeps in between, leaving the core to the processes it waits for.
inline constexpr int conditionCheckIntervalMs = 10;

// Waits for `condition` (another process catching up, an animation ending),
// handling events meanwhile, objects deleted later included. False when it
// still fails after `milliseconds`: the guard against a hang, never a timing
// under test.
template <typename F>
bool eventually(F&& condition, int milliseconds = otherProcessGuardMs) {
    const QDeadlineTimer deadline(milliseconds);
    // Wakes the wait for events below when none comes: a basic timer whose
    // events go to the application, which lets a timer it does not know
    // pass. No object of a class with virtual functions lives here: a test
    // may wait while this process has used up its descriptors, and
    // UndefinedBehaviorSanitizer, which proves the type of such an object by
    // copying it through a pipe, can then prove none and reports it as
    // something else.
    QBasicTimer nextCheck;
    nextCheck.start(conditionCheckIntervalMs, QCoreApplication::instance());
    for (;;) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (condition()) return true;
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

// The same without handling any event, for a test that checks what happens
// while they wait unread (as they do while a handler of another runs).
template <typename F>
bool eventuallyWithoutEvents(F&& condition, int milliseconds = otherProcessGuardMs) {
    const QDeadlineTimer deadline(milliseconds);
    for (;;) {
        if (condition()) return true;
        if (deadline.hasExpired()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(conditionCheckIntervalMs));
    }
}

}  // namespace quillet::testing

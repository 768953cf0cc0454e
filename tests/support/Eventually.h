#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

namespace quillet::testing {

// Waits on other processes are guards against a hang, never timings under
// test: generous, so a loaded machine still gets there.
inline constexpr int otherProcessGuardMs = 60000;

// Waits for another process (the window manager, an application on the
// accessibility bus) to catch up, handling events meanwhile. False when
// `condition` still fails after `milliseconds`: the guard against a hang,
// never a timing under test.
template <typename F>
bool eventually(F&& condition, int milliseconds = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

}  // namespace quillet::testing

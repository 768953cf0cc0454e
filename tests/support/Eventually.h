#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

namespace quillet::testing {

// Waits up to five seconds for a real display, its window manager or
// another client to catch up, letting Qt's event loop run meanwhile. Only
// tests against a real X server use it; everything timed by the program
// itself goes through the fake scheduler.
template <typename F>
bool eventually(F&& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 5000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

}  // namespace quillet::testing

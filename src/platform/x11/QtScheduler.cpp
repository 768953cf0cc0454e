#include "platform/x11/QtScheduler.h"

#include <cmath>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include "models/ReferenceDate.h"

namespace quillet {

namespace {
bool onMainThread() {
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}
}  // namespace

void QtScheduler::post(std::function<void()> task) {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(app, std::move(task), Qt::QueuedConnection);
}

ScheduledTask QtScheduler::postAfter(double seconds, std::function<void()> task) {
    ScheduledTask handle = ScheduledTask::make();
    auto flag = handle.flag();
    const int ms = std::max(0, static_cast<int>(std::lround(seconds * 1000.0)));
    auto arm = [ms, flag, task = std::move(task)]() mutable {
        // Precise timers: the pie's thresholds are tens of milliseconds.
        QTimer::singleShot(ms, Qt::PreciseTimer, QCoreApplication::instance(), [flag, task = std::move(task)] {
            if (!flag->load()) task();
        });
    };
    // Timers belong to the thread that starts them, so arm on the main thread.
    if (onMainThread())
        arm();
    else
        post(std::move(arm));
    return handle;
}

// The monotonic clock counts from boot, as the system's uptime does: a gate
// that starts at zero ("never happened") then never swallows an event that
// comes in the program's first moments.
double QtScheduler::uptime() const { return steadyUptime(); }

double QtScheduler::steadyUptime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double QtScheduler::now() const { return ReferenceDate::now(); }

}  // namespace quillet

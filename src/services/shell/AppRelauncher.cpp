/*
 * Hands the program over to a new process in a fixed order: give up the single-instance role,
 * start the process, then post this one's quit. The first two steps and the quit come in as hooks.
 */
#include "services/shell/AppRelauncher.h"

#include <QCoreApplication>
#include <QProcess>

#include "platform/Platform.h"
#include "logging/PieLog.h"
#include "services/shell/AppTermination.h"
#include "services/shell/SingleInstance.h"

namespace quillet::AppRelauncher {

Hooks standardHooks() {
    return {[] {
                // The new instance must not find this one and hand over to it.
                SingleInstance::releaseCurrent();
                const bool started = QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
                // Nothing has replaced this instance, so it takes the role back before reporting
                // the failure.
                if (!started) SingleInstance::reclaimCurrent();
                return started;
            },
            &AppTermination::terminate};
}

void relaunch() { relaunch(standardHooks(), *Platform::shared().scheduler); }

void relaunch(const Hooks& hooks, Scheduler& scheduler) {
    if (!hooks.startNewInstance()) {
        qCCritical(PieLog::ui(), "relaunch failed: %s", "the new instance did not start");
        return;
    }
    // Posted rather than called, so the quit runs from the queue and not inside the caller.
    scheduler.post(hooks.terminate);
}

}  // namespace quillet::AppRelauncher

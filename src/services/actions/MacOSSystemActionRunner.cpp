/*
 * Maps each kind of system action to its effect on this desktop: starting a program, writing a log
 * line or nothing.
 */
#include "services/actions/MacOSSystemActionRunner.h"

#include "platform/Platform.h"
#include "platform/Workspace.h"
#include "logging/PieLog.h"

namespace quillet::MacOSSystemActionRunner {

void run(MacOSSystemActionKind kind) {
    switch (kind) {
    case MacOSSystemActionKind::missionControl:
        qCInfo(PieLog::launcher(), "system action missionControl: no equivalent on this desktop, nothing to open");
        return;
    case MacOSSystemActionKind::startScreenSaver:
        // A failed start is only logged, since run() has no result to give its caller.
        if (!Platform::shared().workspace->runProgram(QStringLiteral("xdg-screensaver"), {QStringLiteral("activate")}))
            qCInfo(PieLog::launcher(), "system action startScreenSaver: xdg-screensaver is not installed");
        return;
    // Naming these kinds without a default label lets compiler warnings point out a kind added
    // later.
    case MacOSSystemActionKind::applicationWindows:
    case MacOSSystemActionKind::quickNote:
    case MacOSSystemActionKind::displaySleep:
    case MacOSSystemActionKind::lockScreen:
        return;
    }
}

}  // namespace quillet::MacOSSystemActionRunner

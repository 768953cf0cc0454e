#include "services/actions/SystemActionRunner.h"

#include "platform/DesktopShell.h"
#include "platform/Platform.h"
#include "platform/Workspace.h"
#include "logging/PieLog.h"

namespace quillet::SystemActionRunner {

void run(SystemActionKind kind) {
    switch (kind) {
    case SystemActionKind::windowOverview:
        // An item made on a desktop with an overview keeps its action on one
        // without.
        if (const auto& shell = Platform::shared().desktopShell; !shell || !shell->showOverview())
            qCInfo(PieLog::launcher(), "system action missionControl: this desktop has no overview of all windows "
                                       "that a program can open");
        return;
    case SystemActionKind::startScreenSaver:
        if (!Platform::shared().workspace->runProgram(QStringLiteral("xdg-screensaver"), {QStringLiteral("activate")}))
            qCInfo(PieLog::launcher(), "system action startScreenSaver: xdg-screensaver is not installed");
        return;
    case SystemActionKind::applicationWindows:
    case SystemActionKind::quickNote:
    case SystemActionKind::displaySleep:
    case SystemActionKind::lockScreen:
        return;
    }
}

}  // namespace quillet::SystemActionRunner

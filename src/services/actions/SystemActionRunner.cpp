/*
 * Carries out system actions and answers beforehand which of them can work on this desktop. Both
 * availability questions share one screen saver check, which looks for the same program that run()
 * later starts, so the editor, the pie and the action itself agree on the name. Actions that
 * cannot be carried out end in a log line or in nothing; run() reports no result to its caller.
 */
#include "services/actions/SystemActionRunner.h"

#include "platform/DesktopShell.h"
#include "platform/Platform.h"
#include "platform/Workspace.h"
#include "logging/PieLog.h"

namespace quillet::SystemActionRunner {

namespace {

QString screenSaverProgram() { return QStringLiteral("xdg-screensaver"); }

}  // namespace

bool canStartScreenSaver(const Workspace& workspace) { return workspace.hasProgram(screenSaverProgram()); }

bool isUnavailable(const MenuAction& action, const Workspace& workspace) {
    const auto* system = action.as<MenuAction::SystemShortcut>();
    // The order of the tests matters: the pointer is null for an action of another type, and the
    // workspace is searched for the program only once the kind is known to be the screen saver.
    return system && system->kind == SystemActionKind::startScreenSaver && !canStartScreenSaver(workspace);
}

std::vector<SystemActionKind> offeredKinds() {
    // Answered before shared() is called, which needs an installed platform.
    if (!Platform::isInstalled()) return SystemActionKinds::offeredCases(false, false);
    const Platform& platform = Platform::shared();
    // A platform may lack a desktop shell or a workspace; a null one counts as the feature being
    // absent.
    return SystemActionKinds::offeredCases(platform.desktopShell && platform.desktopShell->canShowOverview(),
                                           platform.workspace && canStartScreenSaver(*platform.workspace));
}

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
        if (!Platform::shared().workspace->runProgram(screenSaverProgram(), {QStringLiteral("activate")}))
            qCInfo(PieLog::launcher(), "system action startScreenSaver: xdg-screensaver is not installed "
                                       "(it comes with xdg-utils)");
        return;
    // These kinds are listed instead of falling under a default label, so a compiler that checks
    // switches over enumerations can point out a kind added later.
    case SystemActionKind::applicationWindows:
    case SystemActionKind::quickNote:
    case SystemActionKind::displaySleep:
    case SystemActionKind::lockScreen:
        return;
    }
}

}  // namespace quillet::SystemActionRunner

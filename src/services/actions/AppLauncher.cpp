/*
 * Carries out the action of a chosen item by testing for one kind after another and handing it to
 * the code that performs it. Launching an application first tries to bring a running one forward
 * and starts it only when that fails. Nothing is returned to the caller: an unknown application, a
 * failed start or an invalid URL ends in the log.
 */
#include "services/actions/AppLauncher.h"

#include <QUrl>

#include "platform/Clipboard.h"
#include "platform/Platform.h"
#include "platform/Workspace.h"
#include "services/actions/ApplicationResolver.h"
#include "services/actions/KeystrokeSender.h"
#include "services/actions/SystemActionRunner.h"
#include "services/actions/RunningAppFocus.h"
#include "services/actions/RunningApplications.h"
#include "logging/PieLog.h"

namespace quillet::AppLauncher {

namespace {

void launchApp(const QString& bundleIdentifier) {
    Workspace& workspace = *Platform::shared().workspace;
    const auto resolved = ApplicationResolver::resolve(bundleIdentifier, workspace);
    // A stand-in for a well-known identifier runs under its own ID.
    const QString runningIdentifier = resolved ? resolved->bundleIdentifier : bundleIdentifier;
    // A running application comes forward, also when the window manager
    // refuses focus(): only one without any window starts again.
    if (auto running = RunningApplications::lastUsed(runningIdentifier);
        running && (RunningAppFocus::focus(*running) || RunningAppFocus::activate(*running)))
        return;
    // Tested only after the running programs: one without an installed entry can still come
    // forward under the ID asked for.
    if (!resolved) {
        qCInfo(PieLog::launcher(), "launch %s: no installed application", qUtf8Printable(bundleIdentifier));
        return;
    }
    if (!workspace.openApplication(resolved->path))
        qCCritical(PieLog::launcher(), "launch %s: could not start %s", qUtf8Printable(bundleIdentifier),
                   qUtf8Printable(resolved->path));
}

void openURL(const QString& text) {
    // Strict mode rejects malformed text instead of mending it: a raw space in a path, which
    // tolerant mode would encode, makes the URL invalid here. Empty text is invalid too.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        qCInfo(PieLog::launcher(), "open URL: not a valid URL: %s", qUtf8Printable(text));
        return;
    }
    Platform::shared().workspace->openUrl(url);
}

}  // namespace

// At most one branch runs. An action of a kind not tested here does nothing and logs nothing, so a
// new kind needs its own branch.
void execute(const OrbikItem& item, std::optional<std::int32_t> targetPID) {
    const MenuAction& action = item.action;
    if (auto launch = action.as<MenuAction::LaunchApp>()) {
        launchApp(launch->bundleIdentifier);
    } else if (auto open = action.as<MenuAction::OpenURL>()) {
        openURL(open->url);
    } else if (auto keystroke = action.as<MenuAction::Keystroke>()) {
        // `targetPID` is passed on as it came, absent included.
        KeystrokeSender::perform(keystroke->keyCode, keystroke->modifiers, targetPID);
    } else if (auto system = action.as<MenuAction::SystemShortcut>()) {
        SystemActionRunner::run(system->kind);
    } else if (auto snippet = action.as<MenuAction::Snippet>()) {
        // An empty snippet would only wipe what the user had copied.
        if (!snippet->text.isEmpty()) Platform::shared().clipboard->setText(snippet->text);
    }
}

}  // namespace quillet::AppLauncher

#include "services/commands/PieSubActionRunner.h"

#include <QStringList>

#include "platform/Accessibility.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "platform/Screens.h"
#include "platform/SerialQueue.h"
#include "platform/WindowStack.h"
#include "services/actions/FrontmostAppWaiter.h"
#include "services/actions/RunningAppFocus.h"
#include "services/actions/RunningApplications.h"
#include "services/commands/AppMenuCommandReader.h"
#include "services/commands/PieSubActionResolver.h"
#include "services/commands/WindowOperations.h"
#include "logging/PieLog.h"

namespace quillet::PieSubActionRunner {

namespace {

using A = Accessibility::Attribute;
using Kind = PieSubAction::Kind;

using AppMenuCommandReader::messagingTimeout;
// Menu commands and full screen act on the front application; give the
// target this long to come forward before acting anyway.
constexpr double frontmostWait = 0.5;

Accessibility& accessibility() { return *Platform::shared().accessibility; }

std::optional<RunningApplication> runningApplication(std::int32_t pid) {
    for (auto& app : Platform::shared().workspace->runningApplications()) {
        if (app.processIdentifier == pid) return app;
    }
    return std::nullopt;
}

void bringForward(const RunningApplication& app) {
    if (!RunningAppFocus::focus(app)) RunningAppFocus::activate(app);
}

// Another process of the target's application is the target too: the focus
// goes back to none of them.
void giveFocusBack(const std::optional<RunningApplication>& previous, const RunningApplication& target) {
    if (previous && !isSameApplication(*previous, target)) RunningAppFocus::activate(*previous);
}

// A command greyed only while its program counted its window inactive is
// pressed once the window is active again, and only if it is enabled then:
// the program sees the keyboard come back as it reads its events, after
// the press is queued, and a toolkit presses no greyed item. Its window is
// asked again after each pause until this long has passed.
constexpr double activeWait = 1.0;
constexpr double activeReadPause = 0.02;

void pressOnceActive(const AppMenuCommand& command, std::int32_t pid, double deadline) {
    accessibility().setMessagingTimeout(command.element, messagingTimeout);
    const auto active = accessibility().attributeAs<bool>(command.element, A::windowActive);
    auto& scheduler = *Platform::shared().scheduler;
    if (active == false && scheduler.uptime() < deadline) {
        // Waits on the main loop's clock, not on the queue: what is queued
        // meanwhile goes ahead.
        scheduler.postAfter(activeReadPause, [command, pid, deadline] {
            PieSubActionResolver::queue()->async([command, pid, deadline] { pressOnceActive(command, pid, deadline); });
        });
        return;
    }
    const auto enabled = accessibility().attributeAs<bool>(command.element, A::enabled);
    if (active == true && enabled) PieSubActionResolver::noteEnabledWhileActive(pid, command.path, *enabled);
    // One that no longer answers is found again by the press.
    if (enabled == false) {
        const QString path = QStringList(command.path.begin(), command.path.end()).join(QStringLiteral(" \u203A "));
        qCInfo(PieLog::launcher(), "sub-action: menu item %s is greyed out in the app", qUtf8Printable(path));
        return;
    }
    press(command, pid);
}

// Runs `work` on `queue` once the target is in front or the wait is over.
void onQueueWhenFrontmost(std::shared_ptr<SerialQueue> queue, std::int32_t pid, std::function<void()> work) {
    const double deadline = Platform::shared().scheduler->uptime() + frontmostWait;
    FrontmostAppWaiter::poll(pid, deadline, [queue = std::move(queue), work = std::move(work)] { queue->async(work); });
}

}  // namespace

void perform(const PieSubAction& action, const std::optional<RunningApplication>& previousApp) {
    const auto target = runningApplication(action.pid);
    if (!target) {
        qCInfo(PieLog::launcher(), "sub-action %s: app is gone", qUtf8Printable(action.id));
        if (previousApp) RunningAppFocus::activate(*previousApp);
        return;
    }
    qCInfo(PieLog::launcher(), "sub-action %s for %s", qUtf8Printable(action.id),
           qUtf8Printable(target->bundleIdentifier.value_or(QStringLiteral("?"))));

    const std::int32_t pid = target->processIdentifier;
    // Window commands wait for the window manager on a queue of their own:
    // the menu opened next is resolved meanwhile.
    auto windows = PieSubActionResolver::windowQueue();
    if (const auto* menu = action.kind.as<Kind::MenuCommand>()) {
        bringForward(*target);
        onQueueWhenFrontmost(PieSubActionResolver::queue(), pid, [command = menu->command, pid] {
            if (!command.enabledOnceActive) return press(command, pid);
            pressOnceActive(command, pid, Platform::shared().scheduler->uptime() + activeWait);
        });
    } else if (const auto* full = action.kind.as<Kind::ToggleFullScreen>()) {
        bringForward(*target);
        onQueueWhenFrontmost(windows, pid, [window = full->window] { WindowOperations::toggleFullScreen(window); });
    } else if (const auto* tile = action.kind.as<Kind::TileWindow>()) {
        bringForward(*target);
        // The screens as they are now, when the user chose, read here on the
        // main thread: the queue never touches the interface.
        windows->async([window = tile->window, where = tile->tile, areas = workAreas()] {
            WindowOperations::tile(window, where, areas);
        });
    } else if (const auto* minimize = action.kind.as<Kind::MinimizeWindow>()) {
        giveFocusBack(previousApp, *target);
        windows->async([window = minimize->window] { accessibility().setAttribute(window, A::minimized, true); });
    } else if (const auto* close = action.kind.as<Kind::CloseWindow>()) {
        giveFocusBack(previousApp, *target);
        windows->async([window = close->window] {
            auto button = accessibility().attributeAs<AccessibilityElement>(window, A::closeButton);
            if (button && !button->isNull()) accessibility().performAction(*button, Accessibility::Action::press);
        });
    } else if (action.kind.is<Kind::HideApp>()) {
        for (const auto& process : RunningApplications::processesOf(*target))
            Platform::shared().workspace->hide(process.processIdentifier);
        giveFocusBack(previousApp, *target);
    } else if (action.kind.is<Kind::QuitApp>()) {
        for (const auto& process : RunningApplications::processesOf(*target))
            Platform::shared().workspace->terminate(process.processIdentifier);
        giveFocusBack(previousApp, *target);
    } else {
        giveFocusBack(previousApp, *target);
    }
}

void press(const AppMenuCommand& command, std::int32_t pid) {
    accessibility().setMessagingTimeout(command.element, messagingTimeout);
    const auto result = accessibility().performAction(command.element, Accessibility::Action::press);
    // A time-out may still have pressed it: pressing again could run the
    // command twice.
    if (result == Accessibility::Error::success || result == Accessibility::Error::cannotComplete) return;
    if (auto found = AppMenuCommandReader::item(pid, command.path, command.shortcut)) {
        accessibility().setMessagingTimeout(found->element, messagingTimeout);
        accessibility().performAction(found->element, Accessibility::Action::press);
        return;
    }
    const QString path = QStringList(command.path.begin(), command.path.end()).join(QStringLiteral(" \u203A "));
    qCCritical(PieLog::launcher(), "sub-action: menu item %s not found", qUtf8Printable(path));
}

std::vector<QRectF> workAreas() {
    std::vector<QRectF> areas;
    for (const auto& screen : Platform::shared().screens->screens()) areas.push_back(screen.visibleFrame);
    return areas;
}

}  // namespace quillet::PieSubActionRunner

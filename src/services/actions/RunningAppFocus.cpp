#include "services/actions/RunningAppFocus.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "platform/KeyPoster.h"
#include "platform/Platform.h"
#include "platform/SerialQueue.h"
#include "logging/PieLog.h"

namespace quillet::RunningAppFocus {

namespace {

constexpr double minimumWindowSide = 100;

// One queue per installed platform, so the raises of successive calls run
// one after another in the order of the calls.
std::shared_ptr<SerialQueue> accessibilityQueue(Platform& platform) {
    static std::mutex mutex;
    static std::weak_ptr<SerialQueueFactory> owner;
    static std::shared_ptr<SerialQueue> queue;
    std::lock_guard lock(mutex);
    if (!queue || owner.lock() != platform.queues) {
        queue = platform.queues->make(QStringLiteral("Quillet.RunningAppFocus.ax"));
        owner = platform.queues;
    }
    return queue;
}

// A window manager may only mark a window on another workspace that it is
// asked to activate: the window's workspace is shown first.
void showWorkspaceOf(WindowStack& server, const WindowInfo& window, const QString& logName) {
    const auto current = server.currentDesktop();
    if (!window.desktop || !current || *window.desktop == *current) return;
    // The window manager moves between desktops directly: no shortcut has to
    // be pressed step by step.
    qCInfo(PieLog::launcher(), "focus %s: switching directly to the window's desktop %d (%ld step(s) away)",
           qUtf8Printable(logName), *window.desktop, static_cast<long>(*window.desktop - *current));
    server.switchToDesktop(*window.desktop);
}

void raiseWindow(Platform& platform, WindowNumber window, std::int32_t ownerPID, const QString& logName) {
    if (!platform.keyPoster->isTrusted()) {
        qCInfo(PieLog::launcher(), "focus %s: XTest unavailable, skip raise", qUtf8Printable(logName));
        return;
    }
    WindowStack& server = *platform.windowStack;
    std::vector<WindowInfo> windows = server.windows();
    std::erase_if(windows, [&](const WindowInfo& w) { return w.ownerPID != ownerPID; });

    const bool anyStandardShown = std::any_of(windows.begin(), windows.end(),
                                              [](const WindowInfo& w) { return w.isStandard && !w.isMinimized; });
    auto firstMinimized = std::find_if(windows.begin(), windows.end(),
                                       [](const WindowInfo& w) { return w.isStandard && w.isMinimized; });
    if (!anyStandardShown && firstMinimized != windows.end()) {
        qCInfo(PieLog::launcher(), "focus %s: restoring minimized window", qUtf8Printable(logName));
        server.restore(firstMinimized->number);
        server.raise(firstMinimized->number);
        return;
    }

    // Its workspace was shown before the activation: a window gone since, or
    // one the window manager will not raise, is left where it is.
    auto target = std::find_if(windows.begin(), windows.end(), [&](const WindowInfo& w) { return w.number == window; });
    if (target == windows.end()) return;
    WindowNumber chosen = target->number;
    if (target->isMinimized) {
        auto shown = std::find_if(windows.begin(), windows.end(),
                                  [](const WindowInfo& w) { return w.isStandard && !w.isMinimized; });
        if (shown != windows.end()) chosen = shown->number;
    }
    server.raise(chosen);
}

// The one way an application comes forward, whichever window stands for it:
// its workspace, then the activation, then the raise on the queue. Returns
// the activation's status.
int bringForward(Platform& platform, const RunningApplication& application, const WindowInfo& window,
                 const QString& logName) {
    WindowStack& server = *platform.windowStack;
    if (application.isHidden) platform.workspace->unhide(application.processIdentifier);
    showWorkspaceOf(server, window, logName);
    if (const int status = server.activate(window.number); status != 0) return status;
    const std::int32_t pid = application.processIdentifier;
    // Keep the platform alive for the queued step even if it is replaced.
    auto keepAlive = std::make_shared<Platform>(platform);
    accessibilityQueue(platform)->async([keepAlive, window = window.number, pid, logName] {
        raiseWindow(*keepAlive, window, pid, logName);
    });
    return 0;
}

QString logNameOf(const RunningApplication& application) {
    return application.bundleIdentifier.value_or(QStringLiteral("?"));
}

}  // namespace

std::optional<WindowInfo> frontmostWindow(const std::vector<WindowInfo>& windows,
                                          const std::vector<std::int32_t>& ownerPIDs) {
    for (const WindowInfo& w : windows) {
        if (std::find(ownerPIDs.begin(), ownerPIDs.end(), w.ownerPID) == ownerPIDs.end() || w.layer != 0) continue;
        if (w.alpha && *w.alpha <= 0) continue;
        if (w.bounds.width() < minimumWindowSide || w.bounds.height() < minimumWindowSide) continue;
        return w;
    }
    return std::nullopt;
}

std::optional<WindowInfo> mostRecentWindow(const std::vector<WindowInfo>& windows,
                                           const std::vector<std::int32_t>& ownerPIDs) {
    const auto owned = [&](const WindowInfo& w) {
        return std::find(ownerPIDs.begin(), ownerPIDs.end(), w.ownerPID) != ownerPIDs.end();
    };
    auto it = std::find_if(windows.begin(), windows.end(), [&](const WindowInfo& w) { return owned(w) && w.layer == 0; });
    if (it == windows.end()) it = std::find_if(windows.begin(), windows.end(), owned);
    if (it == windows.end()) return std::nullopt;
    return *it;
}

std::optional<WindowInfo> windowToBringForward(const std::vector<WindowInfo>& windows,
                                               const std::vector<std::int32_t>& ownerPIDs) {
    if (auto window = frontmostWindow(windows, ownerPIDs)) return window;
    return mostRecentWindow(windows, ownerPIDs);
}

bool focus(const RunningApplication& application) {
    Platform& platform = Platform::shared();
    const QString logName = logNameOf(application);
    WindowStack& server = *platform.windowStack;
    if (!server.canActivateWindows()) {
        qCInfo(PieLog::launcher(), "focus %s: the window manager cannot activate windows", qUtf8Printable(logName));
        return false;
    }
    // A window too small or transparent to count still stands for a running
    // application: bringing it forward beats starting another copy.
    const auto window = windowToBringForward(server.windows(), {application.processIdentifier});
    if (!window) {
        qCInfo(PieLog::launcher(), "focus %s: no eligible window", qUtf8Printable(logName));
        return false;
    }
    if (const int status = bringForward(platform, application, *window, logName); status != 0) {
        qCInfo(PieLog::launcher(), "focus %s: activating its window failed %d", qUtf8Printable(logName), status);
        return false;
    }
    return true;
}

bool activate(const RunningApplication& application) {
    Platform& platform = Platform::shared();
    const QString logName = logNameOf(application);
    const auto window = windowToBringForward(platform.windowStack->windows(), {application.processIdentifier});
    if (!window) return false;
    if (const int status = bringForward(platform, application, *window, logName); status != 0)
        qCInfo(PieLog::launcher(), "activate %s: activating its window failed %d", qUtf8Printable(logName), status);
    return true;
}

}  // namespace quillet::RunningAppFocus

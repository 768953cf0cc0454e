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

// The desktop the window is on and how many steps away from the current one.
struct SpaceMove {
    int desktop;
    int steps;
};

std::optional<SpaceMove> spaceMove(WindowStack& server, WindowNumber window) {
    const auto windows = server.windows();
    auto it = std::find_if(windows.begin(), windows.end(), [&](const WindowInfo& w) { return w.number == window; });
    if (it == windows.end() || !it->desktop) return std::nullopt;
    const auto current = server.currentDesktop();
    if (!current) return std::nullopt;
    return SpaceMove{*it->desktop, *it->desktop - *current};
}

void switchSpace(WindowStack& server, WindowNumber window, const QString& logName) {
    const auto move = spaceMove(server, window);
    if (!move || move->steps == 0) return;
    // The window manager moves between desktops directly: no shortcut has to
    // be pressed step by step, and the current desktop is not read twice.
    qCInfo(PieLog::launcher(), "focus %s: switching directly to the window's desktop %d (%ld step(s) away)",
           qUtf8Printable(logName), move->desktop, static_cast<long>(move->steps));
    server.switchToDesktop(move->desktop);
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

    auto target = std::find_if(windows.begin(), windows.end(), [&](const WindowInfo& w) { return w.number == window; });
    if (target == windows.end()) {
        switchSpace(server, window, logName);
        return;
    }
    WindowNumber chosen = target->number;
    if (target->isMinimized) {
        auto shown = std::find_if(windows.begin(), windows.end(),
                                  [](const WindowInfo& w) { return w.isStandard && !w.isMinimized; });
        if (shown != windows.end()) chosen = shown->number;
    }
    if (!server.raise(chosen)) switchSpace(server, window, logName);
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

std::optional<WindowNumber> frontmostWindowID(const std::vector<WindowInfo>& windows, std::int32_t ownerPID) {
    if (auto window = frontmostWindow(windows, {ownerPID})) return window->number;
    return std::nullopt;
}

bool focus(const RunningApplication& application) {
    Platform& platform = Platform::shared();
    const QString logName = application.bundleIdentifier.value_or(QStringLiteral("?"));
    WindowStack& server = *platform.windowStack;
    if (!server.canActivateWindows()) {
        qCInfo(PieLog::launcher(), "focus %s: the window manager cannot activate windows", qUtf8Printable(logName));
        return false;
    }
    const auto window = frontmostWindowID(server.windows(), application.processIdentifier);
    if (!window) {
        qCInfo(PieLog::launcher(), "focus %s: no eligible window", qUtf8Printable(logName));
        return false;
    }
    if (application.isHidden) platform.workspace->unhide(application.processIdentifier);
    if (const int status = server.activate(*window); status != 0) {
        qCInfo(PieLog::launcher(), "focus %s: activating its window failed %d", qUtf8Printable(logName), status);
        return false;
    }
    const std::int32_t pid = application.processIdentifier;
    // Keep the platform alive for the queued step even if it is replaced.
    auto keepAlive = std::make_shared<Platform>(platform);
    accessibilityQueue(platform)->async([keepAlive, window = *window, pid, logName] {
        raiseWindow(*keepAlive, window, pid, logName);
    });
    return true;
}

bool activate(const RunningApplication& application) {
    Platform& platform = Platform::shared();
    WindowStack& server = *platform.windowStack;
    const auto window = mostRecentWindow(server.windows(), {application.processIdentifier});
    if (!window) return false;
    if (application.isHidden) platform.workspace->unhide(application.processIdentifier);
    if (window->isMinimized) server.restore(window->number);
    if (const int status = server.activate(window->number); status != 0)
        qCInfo(PieLog::launcher(), "activate %s: activating its window failed %d",
               qUtf8Printable(application.bundleIdentifier.value_or(QStringLiteral("?"))), status);
    return true;
}

}  // namespace quillet::RunningAppFocus

/*
 * Answers window requests from a list the test fills, and records the requests for it to check.
 * Raising, restoring and switching desktops work on shared state under one mutex: a switch changes
 * which windows raise() accepts afterwards.
 */
#include "platform/fake/FakeWindowServer.h"

#include <algorithm>

namespace quillet {

std::vector<WindowInfo> FakeWindowServer::windows() const {
    std::lock_guard lock(mutex_);
    return list;
}

int FakeWindowServer::activate(WindowNumber window) {
    std::lock_guard lock(mutex_);
    // Recorded whatever status is returned; neither the list nor the current desktop changes.
    activated.push_back(window);
    return activateStatus;
}

bool FakeWindowServer::raise(WindowNumber window) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(list.begin(), list.end(), [&](const WindowInfo& w) { return w.number == window; });
    if (it == list.end() || std::count(unraisable.begin(), unraisable.end(), window) > 0) return false;
    // Desktops are compared only when both are known. With desktop 0 current, a window on 2 is
    // refused until switchToDesktop(2), while one without a desktop passes. Refused raises are not
    // recorded.
    if (it->desktop && desktop && *it->desktop != *desktop) return false;
    raised.push_back(window);
    return true;
}

void FakeWindowServer::restore(WindowNumber window) {
    std::lock_guard lock(mutex_);
    restored.push_back(window);
    for (auto& w : list)
        if (w.number == window) w.isMinimized = false;
}

std::optional<int> FakeWindowServer::currentDesktop() const {
    std::lock_guard lock(mutex_);
    return desktop;
}

void FakeWindowServer::switchToDesktop(int target) {
    std::lock_guard lock(mutex_);
    switchedTo.push_back(target);
    desktop = target;
}

WindowInfo& FakeWindowServer::addWindow(WindowNumber number, std::int32_t ownerPID, std::optional<int> onDesktop) {
    std::lock_guard lock(mutex_);
    WindowInfo window;
    window.number = number;
    window.ownerPID = ownerPID;
    window.bounds = QRectF(100, 100, 800, 600);
    window.desktop = onDesktop;
    list.push_back(window);
    // A reference into the vector, for adjusting the new window; adding another may move the
    // elements and invalidate it.
    return list.back();
}

}  // namespace quillet

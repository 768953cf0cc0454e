/*
 * Plays a window manager over a list the test arranges. Requests that would change something are
 * written to `requests` as text before their outcome is decided, so their order can be checked
 * across kinds; the per-kind vectors hold the window or desktop numbers alone. Switching desktops
 * and moving windows both affect which raises succeed later.
 */
#include "platform/fake/FakeWindowStack.h"

#include <algorithm>

namespace quillet {

std::vector<WindowInfo> FakeWindowStack::windows() const {
    std::lock_guard lock(mutex_);
    return list;
}

int FakeWindowStack::activate(WindowNumber window) {
    std::lock_guard lock(mutex_);
    requests << QStringLiteral("activate %1").arg(window);
    activated.push_back(window);
    return activateStatus;
}

bool FakeWindowStack::raise(WindowNumber window) {
    std::lock_guard lock(mutex_);
    // Logged ahead of the checks: a refused raise of window 11 leaves "raise 11" in `requests` but
    // nothing in `raised`.
    requests << QStringLiteral("raise %1").arg(window);
    auto it = std::find_if(list.begin(), list.end(), [&](const WindowInfo& w) { return w.number == window; });
    if (it == list.end() || std::count(unraisable.begin(), unraisable.end(), window) > 0) return false;
    if (it->desktop && desktop && *it->desktop != *desktop) return false;
    raised.push_back(window);
    return true;
}

bool FakeWindowStack::exists(WindowNumber window) const {
    std::lock_guard lock(mutex_);
    // Looks at `destroyed` alone, not at `list`: a window that was never added exists, and a
    // destroyed one stays in windows() until the test removes it.
    return std::find(destroyed.begin(), destroyed.end(), window) == destroyed.end();
}

void FakeWindowStack::restore(WindowNumber window) {
    std::lock_guard lock(mutex_);
    requests << QStringLiteral("restore %1").arg(window);
    restored.push_back(window);
    for (auto& w : list)
        if (w.number == window) w.isMinimized = false;
}

std::optional<int> FakeWindowStack::currentDesktop() const {
    std::lock_guard lock(mutex_);
    return desktop;
}

void FakeWindowStack::switchToDesktop(int target) {
    std::lock_guard lock(mutex_);
    requests << QStringLiteral("switch %1").arg(target);
    switchedTo.push_back(target);
    desktop = target;
}

void FakeWindowStack::moveToDesktop(WindowNumber window, int target) {
    std::lock_guard lock(mutex_);
    requests << QStringLiteral("move %1 to %2").arg(window).arg(target);
    // With desktop 0 current, a window on 2 cannot be raised; moving it to 0 lets the next raise()
    // through. An unknown number is logged and changes nothing.
    for (auto& w : list)
        if (w.number == window) w.desktop = target;
}

WindowInfo& FakeWindowStack::addWindow(WindowNumber number, std::int32_t ownerPID, std::optional<int> onDesktop) {
    std::lock_guard lock(mutex_);
    WindowInfo window;
    window.number = number;
    window.ownerPID = ownerPID;
    window.bounds = QRectF(100, 100, 800, 600);
    window.desktop = onDesktop;
    list.push_back(window);
    return list.back();
}

}  // namespace quillet

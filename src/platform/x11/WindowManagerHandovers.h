#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Scheduler.h"
#include "platform/x11/WindowManagerSettling.h"

namespace quillet {

class ManagerSelectionWatcher;
class X11Connection;

// What a window manager is known by on the display.
struct WindowManagerNames {
    // The selection, followed by the screen's number.
    const char* selectionPrefix = "WM_S";
    // The root window's property that names the window manager's check
    // window, which names itself with the same.
    const char* checkProperty = "_NET_SUPPORTING_WM_CHECK";
};

// Follows the window manager of the screen, the owner of WM_Sn, and tells
// once another one that took over has settled, and a couple of times after
// (WindowManagerSettling): its keys and the old one's are worth looking at
// then, not as the selection changes hands.
class WindowManagerHandovers final {
public:
    // `connection` serves this watch only: it reads its events.
    WindowManagerHandovers(std::shared_ptr<X11Connection> connection, std::shared_ptr<Scheduler> scheduler,
                           WindowManagerNames names = {});
    ~WindowManagerHandovers();
    WindowManagerHandovers(const WindowManagerHandovers&) = delete;
    WindowManagerHandovers& operator=(const WindowManagerHandovers&) = delete;

    // Runs whenever the keys are worth looking at again.
    std::function<void()> onSettled;

private:
    void ownerChanged();
    WindowManagerSettling::Reading read();

    std::shared_ptr<X11Connection> connection_;
    WindowManagerNames names_;
    std::unique_ptr<ManagerSelectionWatcher> watcher_;
    WindowManagerSettling settling_;
    unsigned long owner_ = 0;
    // Replaced window managers' selection windows, until they are gone.
    std::vector<unsigned long> oldManagers_;
};

}  // namespace quillet

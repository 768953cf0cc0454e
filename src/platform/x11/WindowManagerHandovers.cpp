#include "platform/x11/WindowManagerHandovers.h"

#include <algorithm>

#include "platform/x11/ManagerSelectionWatcher.h"
#include "platform/x11/X11Connection.h"

namespace quillet {

WindowManagerHandovers::WindowManagerHandovers(std::shared_ptr<X11Connection> connection,
                                               std::shared_ptr<Scheduler> scheduler, WindowManagerNames names)
    : connection_(std::move(connection)),
      names_(names),
      settling_(std::move(scheduler), [this] { return read(); },
                [this] {
                    if (onSettled) onSettled();
                }) {
    if (!connection_ || !connection_->display()) return;
    watcher_ = std::make_unique<ManagerSelectionWatcher>(connection_, names_.selectionPrefix, nullptr, nullptr,
                                                         [this] { ownerChanged(); });
    owner_ = watcher_->manager();
}

WindowManagerHandovers::~WindowManagerHandovers() = default;

void WindowManagerHandovers::ownerChanged() {
    const unsigned long owner = watcher_->manager();
    // One that restarts in place may make its window under the old id again:
    // it is no old window manager then.
    if (owner_ && owner_ != owner && !std::ranges::count(oldManagers_, owner_)) oldManagers_.push_back(owner_);
    std::erase(oldManagers_, owner);
    owner_ = owner;
    settling_.changed();
}

WindowManagerSettling::Reading WindowManagerHandovers::read() {
    std::erase_if(oldManagers_, [this](unsigned long window) { return !connection_->windowExists(window); });
    WindowManagerSettling::Reading reading{oldManagers_, owner_};
    reading.checkWindow = connection_->cardinal(connection_->root(), names_.checkProperty).value_or(0);
    // The check window of a window manager that ended goes with it, while
    // the root window may still name it.
    reading.checkWindowUp =
        reading.checkWindow && connection_->cardinal(reading.checkWindow, names_.checkProperty) == reading.checkWindow;
    // Another change that came meanwhile waits in Xlib's queue.
    watcher_->readQueuedEventsSoon();
    return reading;
}

}  // namespace quillet

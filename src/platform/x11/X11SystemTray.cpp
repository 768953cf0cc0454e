#include "platform/x11/X11SystemTray.h"

#include <utility>

#include "platform/x11/ManagerSelectionWatcher.h"

namespace quillet {

X11SystemTray::X11SystemTray(std::shared_ptr<X11Connection> connection) {
    tray_ = std::make_unique<ManagerSelectionWatcher>(std::move(connection), "_NET_SYSTEM_TRAY_S", nullptr, nullptr,
                                                      [this] { update(); });
    told_ = state();
}

X11SystemTray::~X11SystemTray() = default;

bool X11SystemTray::isRunning() const { return tray_->hasManager(); }

// A window the tray let go of (as a tray that ends does) goes back to the
// root; one it hides in it, it unmaps.
bool X11SystemTray::showsIcon() const { return tray_->hasManager() && tray_->clientTakenIn(); }

void X11SystemTray::followIcon(WId window) {
    tray_->followClient(window);
    told_ = state();
}

void X11SystemTray::update() {
    const State now = state();
    if (now == told_) return;
    told_ = now;
    emit changed();
}

}  // namespace quillet

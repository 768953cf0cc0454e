#include "platform/x11/X11SystemTray.h"

#include <utility>

#include "platform/x11/ManagerSelectionWatcher.h"
#include "platform/x11/QtTrayIconWindow.h"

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

void X11SystemTray::followIcon() {
    if (!qtIcon_) {
        qtIcon_ = std::make_unique<QtTrayIconWindow>();
        // Qt's word on the icon may have changed too, whatever the tray's.
        connect(qtIcon_.get(), &QtTrayIconWindow::remade, this, [this] {
            followRemadeWindow();
            emit changed();
        });
        connect(qtIcon_.get(), &QtTrayIconWindow::missing, this, [this] {
            if (!followsIcon_) return;
            followsIcon_ = false;
            followWindow(0);
            emit changed();
        });
    }
    // Where Qt sees a tray from the start and has no window for it, a
    // status-notifier host takes the icon, as a rule: Qt's word counts at
    // once, not only once that is sure.
    const std::optional<WId> window = qtIcon_->hearsQt() ? qtIcon_->window() : std::nullopt;
    followsIcon_ = window.has_value();
    followWindow(window.value_or(0));
}

void X11SystemTray::forgetIcon() {
    qtIcon_.reset();
    followsIcon_ = false;
    followWindow(0);
}

// A tray that came may have been seen before Qt heard of it, which it makes
// the window for: until missing() says it stays so, none shows.
void X11SystemTray::followRemadeWindow() {
    const std::optional<WId> window = qtIcon_->window();
    if (window) followsIcon_ = true;
    followWindow(window.value_or(0));
}

void X11SystemTray::followWindow(WId window) {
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

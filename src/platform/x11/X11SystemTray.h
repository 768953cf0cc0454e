#pragma once

#include <memory>

#include "platform/SystemTray.h"

namespace quillet {

class ManagerSelectionWatcher;
class X11Connection;

// The tray as the system tray protocol has it: the owner of the screen's
// _NET_SYSTEM_TRAY_Sn selection, which takes an icon's window in by
// reparenting it into a window of its own and maps it there (XEMBED). Both
// are followed as they happen, whatever the panel, docked or not.
class X11SystemTray final : public SystemTray {
    Q_OBJECT
public:
    // `connection` serves this tray only: it reads its events.
    explicit X11SystemTray(std::shared_ptr<X11Connection> connection);
    ~X11SystemTray() override;

    bool isRunning() const override;
    void followIcon(WId window) override;
    bool showsIcon() const override;

private:
    struct State {
        bool running = false;
        bool showing = false;
        bool operator==(const State&) const = default;
    };
    State state() const { return {isRunning(), showsIcon()}; }
    void update();

    std::unique_ptr<ManagerSelectionWatcher> tray_;
    State told_;
};

}  // namespace quillet

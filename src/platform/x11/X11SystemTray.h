#pragma once

#include <memory>

#include <QtGui/qwindowdefs.h>

#include "platform/SystemTray.h"

namespace quillet {

class ManagerSelectionWatcher;
class QtTrayIconWindow;
class X11Connection;

// The tray as the system tray protocol has it: the owner of the screen's
// _NET_SYSTEM_TRAY_Sn selection, which takes an icon's window in by
// reparenting it into a window of its own and maps it there (XEMBED). Both
// are followed as they happen, whatever the panel, docked or not; the icon's
// window is the one Qt shows the icon in.
class X11SystemTray final : public SystemTray {
    Q_OBJECT
public:
    // `connection` serves this tray only: it reads its events.
    explicit X11SystemTray(std::shared_ptr<X11Connection> connection);
    ~X11SystemTray() override;

    bool isRunning() const override;
    void followIcon() override;
    void forgetIcon() override;
    bool followsIcon() const override { return followsIcon_; }
    bool showsIcon() const override;

    // Follows `window` as the icon's, in place of the one followed before;
    // 0 follows none. What it finds is there once this returns.
    void followWindow(WId window);

private:
    struct State {
        bool running = false;
        bool following = false;
        bool showing = false;
        bool operator==(const State&) const = default;
    };
    State state() const { return {isRunning(), followsIcon(), showsIcon()}; }
    void followRemadeWindow();
    void update();

    std::unique_ptr<ManagerSelectionWatcher> tray_;
    // There while the icon is followed.
    std::unique_ptr<QtTrayIconWindow> qtIcon_;
    bool followsIcon_ = false;
    State told_;
};

}  // namespace quillet

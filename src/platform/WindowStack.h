#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QRectF>

namespace quillet {

using WindowNumber = std::uint32_t;

// One top-level window as the window manager lists it.
struct WindowInfo {
    WindowNumber number = 0;
    std::int32_t ownerPID = 0;
    // 0 for ordinary windows; panels, docks, the desktop and splash screens
    // live on other layers.
    int layer = 0;
    // Opacity from 0 to 1, when the window declares one.
    std::optional<double> alpha;
    QRectF bounds;
    // An ordinary application window (not a dialog, toolbar or menu).
    bool isStandard = true;
    bool isMinimized = false;
    // The workspace the window lives on; none when it is on every workspace.
    std::optional<int> desktop;

    bool operator==(const WindowInfo&) const = default;
};

// Windows of every application and the workspaces they live on.
class WindowStack {
public:
    virtual ~WindowStack() = default;

    // Whether the window manager lets us bring windows forward at all.
    virtual bool canActivateWindows() const = 0;
    // Every managed window, front to back, on every workspace, minimized ones
    // included.
    virtual std::vector<WindowInfo> windows() const = 0;
    // Makes the window's application frontmost with the window focused, the
    // way a pager or task bar does. Returns 0 or the failure's code.
    virtual int activate(WindowNumber window) = 0;
    // Raises the window where it is; false when it cannot be raised there
    // (gone, or on another workspace).
    virtual bool raise(WindowNumber window) = 0;
    // Brings a minimized window back.
    virtual void restore(WindowNumber window) = 0;
    // Whether the display still has the window: another program may have
    // destroyed one of ours.
    virtual bool exists(WindowNumber window) const = 0;
    virtual std::optional<int> currentDesktop() const = 0;
    virtual void switchToDesktop(int desktop) = 0;
    // Moves the window to `desktop`, as a pager does; the user stays on the
    // workspace they are on.
    virtual void moveToDesktop(WindowNumber window, int desktop) = 0;
};

}  // namespace quillet

#pragma once

#include <memory>

#include "platform/WindowStack.h"

namespace quillet {

class X11Connection;

// Windows through the window manager's EWMH hints: the stacking list for the
// order, the active-window request for focus (as a pager sends it, so it is
// honoured), and the desktop hints for workspaces. Safe from any thread.
class X11WindowStack final : public WindowStack {
public:
    explicit X11WindowStack(std::shared_ptr<X11Connection> connection);

    bool canActivateWindows() const override;
    std::vector<WindowInfo> windows() const override;
    int activate(WindowNumber window) override;
    bool raise(WindowNumber window) override;
    void restore(WindowNumber window) override;
    bool exists(WindowNumber window) const override;
    std::optional<int> currentDesktop() const override;
    void switchToDesktop(int desktop) override;
    void moveToDesktop(WindowNumber window, int desktop) override;

private:
    std::optional<int> desktopOf(WindowNumber window) const;

    std::shared_ptr<X11Connection> x11_;
};

}  // namespace quillet

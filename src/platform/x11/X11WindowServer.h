#pragma once

#include <memory>

#include "platform/WindowServer.h"

namespace quillet {

class X11Connection;

// Windows through the window manager's EWMH hints: the stacking list for the
// order, the active-window request for focus (as a pager sends it, so it is
// honoured), and the desktop hints for workspaces. Safe from any thread.
class X11WindowServer final : public WindowServer {
public:
    explicit X11WindowServer(std::shared_ptr<X11Connection> connection);

    bool canActivateWindows() const override;
    std::vector<WindowInfo> windows() const override;
    int activate(WindowNumber window) override;
    bool raise(WindowNumber window) override;
    void restore(WindowNumber window) override;
    std::optional<int> currentDesktop() const override;
    void switchToDesktop(int desktop) override;

private:
    std::optional<int> desktopOf(WindowNumber window) const;

    std::shared_ptr<X11Connection> x11_;
};

}  // namespace quillet

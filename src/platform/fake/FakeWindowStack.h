#pragma once

#include <mutex>

#include <QStringList>

#include "platform/WindowStack.h"

namespace quillet {

// A window list the test arranges; records activations, raises, restores,
// workspace switches and moves of windows to other workspaces.
class FakeWindowStack final : public WindowStack {
public:
    bool canActivateWindows() const override { return supportsActivation; }
    std::vector<WindowInfo> windows() const override;
    int activate(WindowNumber window) override;
    bool raise(WindowNumber window) override;
    void restore(WindowNumber window) override;
    bool exists(WindowNumber window) const override;
    std::optional<int> currentDesktop() const override;
    void switchToDesktop(int desktop) override;
    void moveToDesktop(WindowNumber window, int desktop) override;

    // Adds an ordinary 800 x 600 window at the back of the list.
    WindowInfo& addWindow(WindowNumber number, std::int32_t ownerPID, std::optional<int> desktop = 0);

    bool supportsActivation = true;
    // What activate() answers.
    int activateStatus = 0;
    // Raising fails for windows on another workspace, as on a real desktop,
    // and for the windows listed here.
    std::vector<WindowNumber> unraisable;
    // Windows another program destroyed: every other window exists.
    std::vector<WindowNumber> destroyed;
    std::vector<WindowInfo> list;
    std::optional<int> desktop = 0;

    std::vector<WindowNumber> activated;
    std::vector<WindowNumber> raised;
    std::vector<WindowNumber> restored;
    std::vector<int> switchedTo;
    // Every request in the order made, refused ones too: "activate 11",
    // "raise 11", "restore 11", "switch 2", "move 11 to 2". A window manager
    // may ignore an activation of a window on another workspace, so the
    // order counts.
    QStringList requests;

private:
    // The raise runs on a background queue in the real program.
    mutable std::recursive_mutex mutex_;
};

}  // namespace quillet

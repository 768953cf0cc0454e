#pragma once

#include "platform/SystemTray.h"

namespace quillet {

// A tray the test starts, ends, and has take the icon in or hide it; it
// follows the icon once asked, unless the test says it cannot, as where the
// toolkit's window is not found. Every change is announced.
class FakeSystemTray final : public SystemTray {
    Q_OBJECT
public:
    bool isRunning() const override { return running_; }
    void followIcon() override { asked_ = true; }
    void forgetIcon() override { asked_ = false; }
    bool followsIcon() const override { return asked_ && canFollow_; }
    bool showsIcon() const override { return followsIcon() && running_ && showing_; }

    bool isAskedToFollow() const { return asked_; }
    void setCanFollow(bool canFollow) {
        canFollow_ = canFollow;
        emit changed();
    }
    void setRunning(bool running) {
        running_ = running;
        emit changed();
    }
    // Takes the icon in, or lets it go or hides it.
    void setShowing(bool showing) {
        showing_ = showing;
        emit changed();
    }

private:
    bool running_ = false;
    bool showing_ = false;
    bool asked_ = false;
    bool canFollow_ = true;
};

}  // namespace quillet

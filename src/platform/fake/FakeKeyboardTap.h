#pragma once

#include "platform/KeyboardTap.h"

namespace quillet {

// A keyboard tap that a test types into. It can lack the permission, be deaf
// (created before the permission was granted), or find a combination held by
// another program.
class FakeKeyboardTap final : public KeyboardTap {
public:
    bool install(const std::vector<HotkeyConfig>& combinations, Callback callback) override;
    void setEnabled(bool enabled) override;
    std::vector<HeldTrigger> heldElsewhere() const override { return held_; }
    void checkHolders() override;
    void uninstall() override;
    bool isInstalled() const override { return installed_; }
    bool deliversKeyEvents() const override { return installed_ && enabled_ && !deaf; }
    // The tests type Fn/Globe like any other key.
    bool seesFnKey() const override { return true; }

    bool permissionGranted = true;
    bool deaf = false;
    // Combinations another program holds, as the tap finds them when it is
    // installed or checks its holders again: one taken since it was
    // installed is taken beside the tap's, as X lets an XInput2 grab be.
    std::vector<HeldTrigger> heldByOthers;

    // Feeds an event through the installed, enabled tap; true when consumed.
    // Without a tap every event passes, and so do the keys of a combination
    // held elsewhere.
    bool send(const TapEvent& event);
    bool isEnabled() const { return enabled_; }
    const std::vector<HotkeyConfig>& combinations() const { return combinations_; }
    int enableCount() const { return enableCount_; }

private:
    bool installed_ = false;
    bool enabled_ = false;
    int enableCount_ = 0;
    std::vector<HotkeyConfig> combinations_;
    std::vector<HeldTrigger> held_;
    Callback callback_;
};

}  // namespace quillet

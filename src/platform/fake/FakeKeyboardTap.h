#pragma once

#include "platform/KeyboardTap.h"

namespace quillet {

// A keyboard tap that a test types into. It can lack the permission, be deaf
// (created before the permission was granted).
class FakeKeyboardTap final : public KeyboardTap {
public:
    bool install(const std::vector<HotkeyConfig>& combinations, Callback callback) override;
    void setEnabled(bool enabled) override;
    void uninstall() override;
    bool isInstalled() const override { return installed_; }
    bool deliversKeyEvents() const override { return installed_ && enabled_ && !deaf; }
    // The tests type Fn/Globe like any other key.
    bool seesFnKey() const override { return true; }

    bool permissionGranted = true;
    bool deaf = false;

    // Feeds an event through the installed, enabled tap; true when consumed.
    // Without a tap every event passes.
    bool send(const TapEvent& event);
    bool isEnabled() const { return enabled_; }
    const std::vector<HotkeyConfig>& combinations() const { return combinations_; }
    int enableCount() const { return enableCount_; }

private:
    bool installed_ = false;
    bool enabled_ = false;
    int enableCount_ = 0;
    std::vector<HotkeyConfig> combinations_;
    Callback callback_;
};

}  // namespace quillet

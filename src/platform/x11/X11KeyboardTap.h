#pragma once

#include <memory>
#include <vector>

#include "platform/KeyboardTap.h"
#include "platform/x11/X11KeyGrabs.h"

namespace quillet {

class PieWindowSystem;

// The keyboard tap on X11: X shows no client the keys of others, so the tap
// grabs the combinations it is given (Super+Tab and its family) and sees the
// key events those grabs bring, ahead of the hotkeys. Fn does not exist for
// X11.
class X11KeyboardTap final : public KeyboardTap {
public:
    // `pieKeys`, when given, holds the keyboard for the pie from each press
    // of a combination the tap keeps.
    explicit X11KeyboardTap(std::shared_ptr<X11KeyGrabs> grabs, std::shared_ptr<PieWindowSystem> pieKeys = nullptr);
    ~X11KeyboardTap() override;

    bool install(const std::vector<HotkeyConfig>& combinations, Callback callback) override;
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    std::vector<HeldTrigger> heldElsewhere() const override;
    void checkHolders() override;
    void uninstall() override;
    bool isInstalled() const override { return installed_; }
    bool deliversKeyEvents() const override { return installed_ && enabled_; }
    // The keyboard handles Fn/Globe itself and sends X no event for it.
    bool seesFnKey() const override { return false; }

private:
    bool handle(const X11KeyGrabs::KeyEvent& event);

    std::shared_ptr<X11KeyGrabs> grabs_;
    std::shared_ptr<PieWindowSystem> pieKeys_;
    int listener_ = 0;
    bool installed_ = false;
    bool enabled_ = false;
    Callback callback_;
    struct Grab {
        HotkeyConfig combination;
        int xKeycode;
        unsigned modifiers;
    };
    std::vector<Grab> grabbed_;
    // Combinations another client holds: the tap never sees their keys.
    struct Held {
        Grab grab;
        TriggerHold hold;
    };
    std::vector<Held> held_;
};

}  // namespace quillet

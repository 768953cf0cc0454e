/*
 * Lets code that knows only PieMenuWindow drive an OrbikWindowController. Queries and commands go
 * straight through and the adapter keeps no state of its own, so a caller reads what the
 * controller says at that moment. Events come back through callbacks that the constructor sets on
 * the controller.
 */
#pragma once

#include "services/shell/PieMenuWindow.h"
#include "views/pie/OrbikWindowController.h"

namespace quillet {

// The pie window controller as the shell drives it.
class OrbikWindowAdapter final : public PieMenuWindow {
public:
    OrbikWindowAdapter();

    bool isVisible() const override { return controller_.isVisible(); }
    std::optional<QUuid> displayedMenuId() const override { return controller_.displayedMenuId(); }
    std::optional<HotkeyConfig> chordNavigationHotkey() const override { return controller_.chordNavigationHotkey(); }
    bool chordNavigationIgnoreUntilMainKeyUp() const override {
        return controller_.chordNavigationIgnoreUntilMainKeyUp();
    }
    void setChordNavigationIgnoreUntilMainKeyUp(bool ignore) override {
        controller_.setChordNavigationIgnoreUntilMainKeyUp(ignore);
    }
    void show(const Orbik& menu, std::optional<std::vector<OrbikItem>> itemsOverride,
              std::optional<HotkeyConfig> navigationHotkeyForChordRepeat,
              std::optional<OrbikAppCommands> appCommands) override;
    void hide() override { controller_.hide(); }
    void advanceRunningAppsSelection() override { controller_.advanceRunningAppsSelection(); }
    void scheduleClickModeModifierChordReleaseDismissal(const HotkeyConfig& hotkey,
                                                        std::function<void()> onReleased) override {
        controller_.scheduleClickModeModifierChordReleaseDismissal(hotkey, std::move(onReleased));
    }
    std::optional<OrbikSelection> currentSelection() const override { return controller_.currentSelection(); }

    // The reference is good only as long as the adapter lives. Replacing one of the four callbacks
    // set in the constructor through it would cut that event off from the adapter's own callback.
    OrbikWindowController& controller() { return controller_; }

private:
    // Its callbacks hold the adapter's address, so the adapter must stay where it was constructed.
    OrbikWindowController controller_;
};

}  // namespace quillet

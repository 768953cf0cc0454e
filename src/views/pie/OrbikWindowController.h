#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QPointer>
#include <QUuid>

#include "models/HotkeyConfig.h"
#include "models/Orbik.h"
#include "models/OrbikItem.h"
#include "models/OrbikSelection.h"
#include "models/PieSubAction.h"
#include "platform/Platform.h"
#include "platform/PieWindowSystem.h"
#include "models/OrbikAppCommands.h"
#include "services/shell/PieMenuWindow.h"
#include "views/pie/OrbikSelectionModel.h"

namespace quillet {

class OrbikView;
class OverlayPanel;

// Opens and closes the pie. Each opening makes a new overlay panel over the
// usable area of the screen under the pointer with the ring at the pointer,
// takes the keyboard without taking the focus, and reports choices through
// the callbacks; it never runs an item and never closes after a choice; its
// owner does both.
class OrbikWindowController final : public PieMenuWindow {
public:
    using AppCommands = OrbikAppCommands;

    // On the installed platform, with the stored configuration's haptic switch.
    OrbikWindowController();
    // `hapticFeedbackEnabled` reads the configuration's switch at the moment
    // of each opening and each advance.
    OrbikWindowController(Platform platform, std::function<bool()> hapticFeedbackEnabled);
    ~OrbikWindowController() override;
    OrbikWindowController(const OrbikWindowController&) = delete;
    OrbikWindowController& operator=(const OrbikWindowController&) = delete;

    void show(const Orbik& menu, std::optional<std::vector<OrbikItem>> itemsOverride = std::nullopt,
              std::optional<HotkeyConfig> navigationHotkeyForChordRepeat = std::nullopt,
              std::optional<AppCommands> appCommands = std::nullopt) override;
    // Closes the pie; calls onHide every time, also when nothing was open.
    void hide() override;

    // The open pie's panel; null while closed.
    OverlayPanel* window() const;
    OrbikView* view() const;
    bool isVisible() const override;
    std::optional<QUuid> displayedMenuId() const override { return model_.displayedMenuId(); }
    const std::vector<OrbikItem>& displayedItems() const { return model_.displayedItems(); }
    std::shared_ptr<OrbikHighlightState> highlightState() const { return model_.highlightState(); }

    std::optional<HotkeyConfig> chordNavigationHotkey() const override { return model_.chordNavigationHotkey; }
    bool chordNavigationIgnoreUntilMainKeyUp() const override { return model_.chordNavigationIgnoreUntilMainKeyUp; }
    void setChordNavigationIgnoreUntilMainKeyUp(bool ignore) override {
        model_.chordNavigationIgnoreUntilMainKeyUp = ignore;
    }
    bool isChordRepeatSuppressed() const { return model_.isChordRepeatSuppressed(); }
    void noteChordTriggerKeyReleased() { model_.noteChordTriggerKeyReleased(); }

    std::optional<OrbikSelection> currentSelection() const override { return model_.currentSelection(); }
    void advanceRunningAppsSelection() override { model_.advanceRunningAppsSelection(); }
    void scheduleClickModeModifierChordReleaseDismissal(const HotkeyConfig& hotkey,
                                                        std::function<void()> onReleased) override {
        model_.scheduleClickModeModifierChordReleaseDismissal(hotkey, std::move(onReleased));
    }

private:
    // Hands a choice made with the pointer or a key to the owner's callback.
    void reportChoice(const OrbikSelection& choice);
    void removeMonitors();
    void dropWindow();

    Platform platform_;
    OrbikSelectionModel model_;
    QPointer<OverlayPanel> window_;
    QPointer<OrbikView> view_;
    std::optional<PieWindowSystem::MonitorToken> localMonitor_;
    std::optional<PieWindowSystem::MonitorToken> screenParamsObserver_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quillet

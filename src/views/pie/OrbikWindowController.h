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
#include "views/pie/OrbikSelectionModel.h"

namespace quillet {

class OrbikView;
class OverlayPanel;

// Opens and closes the pie. Each opening makes a new overlay panel over the
// usable area of the screen under the pointer with the ring at the pointer,
// takes the keyboard without taking the focus, and reports choices through
// the callbacks; it never runs an item and never closes after a choice; its
// owner does both.
class OrbikWindowController final {
public:
    using AppCommands = OrbikAppCommands;

    // On the installed platform, with the stored configuration's haptic switch.
    OrbikWindowController();
    // `hapticFeedbackEnabled` reads the configuration's switch at the moment
    // of each opening and each advance.
    OrbikWindowController(Platform platform, std::function<bool()> hapticFeedbackEnabled);
    ~OrbikWindowController();
    OrbikWindowController(const OrbikWindowController&) = delete;
    OrbikWindowController& operator=(const OrbikWindowController&) = delete;

    void show(const Orbik& menu, std::optional<std::vector<OrbikItem>> itemsOverride = std::nullopt,
              std::optional<HotkeyConfig> navigationHotkeyForChordRepeat = std::nullopt,
              std::optional<AppCommands> appCommands = std::nullopt);
    // Closes the pie; calls onHide every time, also when nothing was open.
    void hide();

    // The open pie's panel; null while closed.
    OverlayPanel* window() const;
    OrbikView* view() const;
    bool isVisible() const;
    std::optional<QUuid> displayedMenuId() const { return model_.displayedMenuId(); }
    const std::vector<OrbikItem>& displayedItems() const { return model_.displayedItems(); }
    std::shared_ptr<OrbikHighlightState> highlightState() const { return model_.highlightState(); }

    std::optional<HotkeyConfig> chordNavigationHotkey() const { return model_.chordNavigationHotkey; }
    bool chordNavigationIgnoreUntilMainKeyUp() const { return model_.chordNavigationIgnoreUntilMainKeyUp; }
    void setChordNavigationIgnoreUntilMainKeyUp(bool ignore) { model_.chordNavigationIgnoreUntilMainKeyUp = ignore; }
    bool isChordRepeatSuppressed() const { return model_.isChordRepeatSuppressed(); }
    void noteChordTriggerKeyReleased() { model_.noteChordTriggerKeyReleased(); }

    std::optional<OrbikSelection> currentSelection() const { return model_.currentSelection(); }
    void advanceRunningAppsSelection() { model_.advanceRunningAppsSelection(); }
    void scheduleClickModeModifierChordReleaseDismissal(const HotkeyConfig& hotkey, std::function<void()> onReleased) {
        model_.scheduleClickModeModifierChordReleaseDismissal(hotkey, std::move(onReleased));
    }

    std::function<void(const OrbikItem&)> onItemSelected;
    std::function<void(const PieSubAction&)> onCommandSelected;
    std::function<void(const std::optional<OrbikItem>&)> onHoverChanged;
    std::function<void()> onHide;

private:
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

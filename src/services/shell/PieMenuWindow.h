#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QUuid>

#include "models/HotkeyConfig.h"
#include "models/Orbik.h"
#include "models/OrbikItem.h"
#include "models/OrbikSelection.h"
#include "models/OrbikAppCommands.h"

namespace quillet {

// What the shell drives of the pie window: opening a menu at the pointer,
// closing it, moving its highlight and watching the trigger's modifiers.
// The pie counts as visible while its panel exists and is shown.
class PieMenuWindow {
public:
    virtual ~PieMenuWindow() = default;

    virtual bool isVisible() const = 0;
    // The configured menu on screen; none while closed.
    virtual std::optional<QUuid> displayedMenuId() const = 0;
    virtual std::optional<HotkeyConfig> chordNavigationHotkey() const = 0;
    virtual bool chordNavigationIgnoreUntilMainKeyUp() const = 0;
    virtual void setChordNavigationIgnoreUntilMainKeyUp(bool ignore) = 0;

    // Shows nothing when there is no item to show.
    virtual void show(const Orbik& menu, std::optional<std::vector<OrbikItem>> itemsOverride,
                      std::optional<HotkeyConfig> navigationHotkeyForChordRepeat,
                      std::optional<OrbikAppCommands> appCommands) = 0;
    virtual void hide() = 0;
    // Draws ahead, in the background, the first frame that show() with the
    // same arguments opens with, so that the opening only shows it.
    virtual void prepare(const Orbik& menu, std::optional<std::vector<OrbikItem>> itemsOverride,
                         std::optional<OrbikAppCommands> appCommands) = 0;
    // Brings the open pie's application commands up to date, one for each
    // sector it shows; a list of another length is not taken.
    virtual void updateAppCommands(std::vector<PieSubAction> commands) = 0;
    virtual void advanceRunningAppsSelection() = 0;
    // Calls `onReleased` once the trigger's modifiers are no longer all held.
    virtual void scheduleClickModeModifierChordReleaseDismissal(const HotkeyConfig& hotkey,
                                                                std::function<void()> onReleased) = 0;
    // Brings the hover up to date with where the pointer is now: a release of
    // the trigger can be handled before the pointer's last movement.
    virtual void catchUpWithPointer() = 0;
    virtual std::optional<OrbikSelection> currentSelection() const = 0;

    // Reported on the main thread: a sector clicked or picked by its key, a
    // command likewise, the item now under the pointer (none over the hub or
    // outside), and every hiding of the pie, whatever hid it.
    std::function<void(const OrbikItem&)> onItemSelected;
    std::function<void(const PieSubAction&)> onCommandSelected;
    std::function<void(const std::optional<OrbikItem>&)> onHoverChanged;
    std::function<void()> onHide;
};

}  // namespace quillet

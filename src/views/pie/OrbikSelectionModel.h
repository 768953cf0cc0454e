#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QUuid>

#include "models/HotkeyConfig.h"
#include "models/Orbik.h"
#include "models/OrbikItem.h"
#include "models/OrbikSelection.h"
#include "models/PieSubAction.h"
#include "platform/PieWindowSystem.h"
#include "platform/Scheduler.h"
#include "models/OrbikAppCommands.h"
#include "views/pie/OrbikHighlightState.h"

namespace quillet {

class Haptics;

// What an open pie shows and how the keyboard moves through it: the displayed
// items and their quick-select labels, the shared highlight, the repeated
// trigger and the watch on the trigger's modifiers. The window controller owns
// one and puts it on screen; nothing here needs a display.
class OrbikSelectionModel final {
public:
    OrbikSelectionModel(std::shared_ptr<Scheduler> scheduler, std::shared_ptr<Haptics> haptics,
                        std::shared_ptr<PieWindowSystem> windowSystem, std::function<bool()> hapticFeedbackEnabled);
    ~OrbikSelectionModel();
    OrbikSelectionModel(const OrbikSelectionModel&) = delete;
    OrbikSelectionModel& operator=(const OrbikSelectionModel&) = delete;

    // The items a menu opens with, before sorting: one per command when
    // commands are given, else the override, else the menu's own items.
    static std::vector<OrbikItem> itemsToShow(const Orbik& menu,
                                              const std::optional<std::vector<OrbikItem>>& itemsOverride,
                                              const std::optional<OrbikAppCommands>& appCommands);
    // The sector highlighted as the menu opens: the first of the running
    // applications, so that a release switches to the one used before.
    static std::optional<int> initialHighlight(const Orbik& menu);
    // Virtual key code -> the position whose automatic label that key carries
    // on a US keyboard, so a key chooses by its place on other layouts too.
    static const std::map<std::int64_t, int>& quickSelectIndexByKeyCode();

    // Drops the repeated-trigger state and any release watch.
    void resetChordAndWatch();
    // Starts an opening; `items` must be in sector order.
    void open(const Orbik& menu, std::vector<OrbikItem> items, std::optional<std::vector<PieSubAction>> commands,
              std::optional<HotkeyConfig> chordHotkey);
    // The open pie's commands as they are now, with the items made of them,
    // in sector order; the highlight stays where it is.
    void replaceCommands(std::vector<OrbikItem> items, std::vector<PieSubAction> commands);
    // Ends the opening: everything open() set up is dropped.
    void close();

    bool isOpen() const { return highlightState_ != nullptr; }
    const std::vector<OrbikItem>& displayedItems() const { return displayedItems_; }
    const std::vector<std::optional<QString>>& displayedShortcutLabels() const { return displayedShortcutLabels_; }
    const std::optional<std::vector<PieSubAction>>& displayedCommands() const { return displayedCommands_; }
    const std::optional<QUuid>& displayedMenuId() const { return displayedMenuId_; }
    const std::shared_ptr<OrbikHighlightState>& highlightState() const { return highlightState_; }
    bool hapticFeedbackEnabled() const { return hapticFeedbackEnabled_ ? hapticFeedbackEnabled_() : false; }

    std::optional<HotkeyConfig> chordNavigationHotkey;
    // While set, presses of the chord hotkey are ignored; cleared by the first
    // release of its key.
    bool chordNavigationIgnoreUntilMainKeyUp = false;

    std::optional<OrbikSelection> currentSelection() const;
    // Reports the choice of the sector at `index`; the pie stays open.
    void selectDisplayed(int index);
    // The next sector; a repeat within 18 ms of the last accepted one is dropped.
    void advanceRunningAppsSelection();
    // Answers true when the key was used.
    bool handleKeyEvent(const PieKeyEvent& event);

    bool isChordRepeatSuppressed() const { return chordNavigationHotkey && chordNavigationIgnoreUntilMainKeyUp; }
    void noteChordTriggerKeyReleased();

    // Calls `onReleased` once when the hotkey's modifiers are no longer all
    // held, checked from the next turn of the main queue while this opening
    // is still on screen.
    void scheduleClickModeModifierChordReleaseDismissal(const HotkeyConfig& hotkey, std::function<void()> onReleased);

    // An item or command was chosen by its key.
    std::function<void(const OrbikSelection&)> onSelect;
    // Escape was pressed.
    std::function<void()> onDismiss;
    // Whether the opening's window is on screen.
    std::function<bool()> isVisible;

private:
    struct ScheduledWatch {
        std::uint64_t required = 0;
        std::function<void()> onReleased;
    };
    void dropScheduledWatch();
    // Installs the watch scheduled, now rather than on its turn.
    void installScheduledWatch();
    void installModifierChordReleaseMonitors(std::uint64_t required, std::function<void()> onReleased);
    void removeModifierChordReleaseMonitors();
    std::optional<int> positionForLabel(const QString& text) const;

    std::shared_ptr<Scheduler> scheduler_;
    std::shared_ptr<Haptics> haptics_;
    std::shared_ptr<PieWindowSystem> windowSystem_;
    std::function<bool()> hapticFeedbackEnabled_;

    std::vector<PieWindowSystem::MonitorToken> modifierChordReleaseMonitors_;
    ScheduledTask modifierChordReleaseWorkItem_;
    // The watch scheduled for the open pie and not installed yet.
    std::optional<ScheduledWatch> scheduledWatch_;
    double lastChordAdvanceUptime_ = 0;
    std::shared_ptr<OrbikHighlightState> highlightState_;
    std::optional<std::vector<PieSubAction>> displayedCommands_;
    std::vector<OrbikItem> displayedItems_;
    std::vector<std::optional<QString>> displayedShortcutLabels_;
    std::optional<QUuid> displayedMenuId_;
    // Counts openings and closings, so that a watch scheduled for one opening
    // never acts on a later one.
    std::uint64_t opening_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quillet

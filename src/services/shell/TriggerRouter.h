#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <QUuid>

#include "models/HotkeyConfig.h"
#include "models/Orbik.h"
#include "models/OrbikItem.h"
#include "models/PieConfiguration.h"
#include "models/PieSubAction.h"
#include "platform/Scheduler.h"
#include "platform/Workspace.h"

namespace quillet {

class AppCommandsService;
class PieMenuWindow;
class SnippetPreview;
class TrackpadTriggers;

// Turns every trigger into one of four outcomes (open a menu, move the open
// pie's highlight, close it and give the focus back, or run the highlighted
// sector) and hands what the user chose to the actions. Hotkeys act by
// press, hold and release; a trackpad tap toggles. Main thread only.
class TriggerRouter final {
public:
    // A keystroke or snippet needs its application in front again first.
    static constexpr double restoreDelay = 0.15;

    struct Environment {
        std::shared_ptr<Scheduler> scheduler;
        // Read at every event, so a trigger always meets the stored menus;
        // never copied there, so a press costs the same with any number of
        // menus.
        std::function<const PieConfiguration&()> configuration;
        std::function<std::optional<RunningApplication>()> frontmostApplication;
        std::function<std::optional<QString>()> ownAppId;
        // Brings an application forward, without options.
        std::function<void(const RunningApplication&)> activate;
        // Runs an item's action; a keystroke goes to the process given.
        std::function<void(const OrbikItem&, std::optional<std::int32_t>)> execute;
        std::function<std::vector<OrbikItem>(const Orbik&)> runningAppsItems;
        // The caption over a snippet's text, in the interface language.
        std::function<QString()> snippetCaption;
    };

    // The installed platform, the stored configuration and the actions.
    static Environment standardEnvironment();

    // Takes the pie's four callbacks for itself.
    TriggerRouter(PieMenuWindow& pie, AppCommandsService& appCommands, TrackpadTriggers& trackpad,
                  SnippetPreview& snippetPreview, Environment environment);
    TriggerRouter(const TriggerRouter&) = delete;
    TriggerRouter& operator=(const TriggerRouter&) = delete;

    // Among menus sharing a key combination: the one on screen, else the
    // lowest-numbered one with an assigned hotkey. `displayedMenuId` only
    // while the pie is visible.
    static std::optional<std::size_t> resolveMenuIndex(const std::vector<std::uint32_t>& candidates,
                                                       const std::vector<Orbik>& menus,
                                                       const std::optional<QUuid>& displayedMenuId);

    void handleHotkeyPressed(const std::vector<std::uint32_t>& candidateIndices);
    void handleHotkeyReleased(const std::vector<std::uint32_t>& candidateIndices);
    void handleTrackpadGesture(int fingerCount);
    // Listens for the finger counts of `configuration`, restarting the
    // trackpad only when they changed.
    void setupTrackpadGesture(const PieConfiguration& configuration);
    // Closes an open built-in menu that was just switched off.
    void dismissRunningAppsMenuIfDisabled(const PieConfiguration& configuration);

    // The pie's callbacks, as the constructor installs them.
    void itemSelected(const OrbikItem& item);
    void commandSelected(const PieSubAction& action);
    void hoverChanged(const std::optional<OrbikItem>& item);
    void pieHidden();

    // Reads the menu commands of an application that just came to the front.
    void prefetchAppCommands(const RunningApplication& application);
    // Another application came to the front (or was in front at start):
    // its commands are read, and the menus that change with it (its
    // commands, the running applications in their new order) have their
    // first frames drawn ahead.
    void frontApplicationChanged(const RunningApplication& application);

    const std::optional<RunningApplication>& previousApp() const { return previousApp_; }
    const std::optional<QUuid>& pendingAppCommandsToken() const { return pendingAppCommandsToken_; }
    const std::set<int>& activeTrackpadFingerCounts() const { return activeTrackpadFingerCounts_; }

private:
    std::optional<std::size_t> resolve(const std::vector<std::uint32_t>& candidates,
                                       const std::vector<Orbik>& menus) const;
    void toggleOrbik(const Orbik& menu, const HotkeyConfig& triggerHotkey);
    void armModifierReleaseDismissal(const HotkeyConfig& trigger);
    void handleClickModeModifierChordReleased();
    void restoreAndExecute(const OrbikItem& item);
    void showAppCommands(const Orbik& menu, const HotkeyConfig& triggerHotkey);
    // The App commands menu as it opens over the application: turned as the
    // application's command set says.
    Orbik appCommandsMenu(const Orbik& menu, const RunningApplication& application) const;
    // Whether a trigger can open the menu at `index`: switched on, with a
    // hotkey or a tap.
    bool opensByTrigger(const PieConfiguration& configuration, std::size_t index) const;
    void appCommandsArrived(const QUuid& token, std::vector<PieSubAction> commands);
    void performCommand(const PieSubAction& action);
    void giveFocusBack();

    PieMenuWindow& pie_;
    AppCommandsService& appCommands_;
    TrackpadTriggers& trackpad_;
    SnippetPreview& snippetPreview_;
    Environment env_;

    std::optional<RunningApplication> previousApp_;
    std::optional<QUuid> pendingAppCommandsToken_;
    std::set<int> activeTrackpadFingerCounts_;
    // Callbacks handed out hold the router through this, weakly.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace quillet
